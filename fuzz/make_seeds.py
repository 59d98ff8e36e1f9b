#!/usr/bin/env python3
"""Writes the seeds of fuzz/corpus/ that are taken from the sample data folder (the build
writes it to build/DataFolder): records of Data.JLD, the first lines of each section of
AttackData.Txt, the mail shortcut and a cry, and, made from records, the location texts of the
map target and the sheets of the print layout target. The other seeds are written by hand.

    python3 fuzz/make_seeds.py [DATA_FOLDER]
"""
import struct
import sys
import textwrap
from pathlib import Path

RECORD = 4448
SEEN, CAUGHT, PADDING = 4372, 4373, 4445
corpus = Path(__file__).resolve().parent / "corpus"
folder = Path(sys.argv[1] if len(sys.argv) > 1 else "build/DataFolder")
data = (folder / "Data.JLD").read_bytes()


def record(number):
    for at in range(0, len(data) - RECORD + 1, RECORD):
        if struct.unpack_from("<H", data, at)[0] == number:
            return bytearray(data[at:at + RECORD])
    raise SystemExit(f"no creature {number} in {folder}")


def text(rec, offset, capacity):
    return bytes(rec[offset + 1:offset + 1 + min(rec[offset], capacity)])


def slots(rec, start, size, count, fields, used=0):
    """The slots in use of a slot array, each as its texts; fields[used] is empty when unused."""
    rows = []
    for slot in range(count):
        row = [text(rec, start + size * slot + offset, capacity) for offset, capacity in fields]
        if row[used]:
            rows.append(row)
    return rows


def write(target, name, content):
    path = corpus / target / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)


def with_action(rec, kind, state=0, memo=0):
    """A record whose padding says what the data file target's user does with it."""
    rec = bytearray(rec)
    rec[PADDING:PADDING + 3] = bytes([kind, state, memo])
    return bytes(rec)


# The data file: single records, two records and a part, and records that the user changes.
write("data_file", "record_007", bytes(record(7)))
write("data_file", "record_016", bytes(record(16)))  # 16 makes the file 18 copies long
write("data_file", "records_150_151_and_a_part", bytes(record(150) + record(151) + record(152)[:100]))
noted = record(25)
noted[36:36 + 40] = b"Caught at the\nPower Plant, \xc3\xa9t\xc3\xa9 \xe2\x82\xac".ljust(40, b" ")
write("data_file", "record_025_notes_saved", with_action(noted, kind=2, state=2, memo=40))
write("data_file", "records_001_004_marked",
      with_action(record(1), kind=0, state=1 | 2 | 4) + with_action(record(2), kind=1, state=1)
      + with_action(record(3), kind=1, state=2) + with_action(record(4), kind=0, state=0))

# The attack table: the first five lines of each section, with the section ends.
sections, lines = [], []
for line in (folder / "AttackData.Txt").read_bytes().splitlines(keepends=True):
    if line.rstrip(b"\r\n") == b"/-\\":
        sections.append(b"".join(lines[:5]) + line)
        lines = []
    else:
        lines.append(line)
write("attack_file", "sample_sections", b"".join(sections))

write("mail_shortcut", "MAILTH~1.URL", (folder / "MAILTH~1.URL").read_bytes())
write("wave_file", "025.WAV", (folder / "Sounds" / "025.WAV").read_bytes())

# The map: a creature's five location texts, then a place text.
LOCATIONS = [284, 375, 466, 557, 648]
for number, place in [(16, b"Route 02"), (25, b"Viridian Forest"), (74, b"Mount Moon"),
                      (92, b"Lavender Town"), (129, b"Route 46")]:
    rec = record(number)
    write("map_places", f"creature_{number:03}",
          b"\n".join([text(rec, at, 90) for at in LOCATIONS] + [place]))


# The print layout: a page of 4792 × 6850 pixels at 600 dpi, a screen of 96 pixels per inch,
# measures near those of Times New Roman, then the sheet's sources (see SheetLayoutFuzz.cpp).
def settings(picture, flags):
    page = struct.pack("<HHBBB", 4792 // 2, 6850 // 2, 23, 23, 96)
    shown = struct.pack("<BHH", 1, *picture) if picture else bytes(5)
    return page + shown + bytes([67, 75, flags])


def sheet(number, picture, flags, notes=(b"Caught at the Power Plant",)):
    rec = record(number)
    wrap = lambda t: [line.encode("cp1252") for line in textwrap.wrap(t.decode("cp1252"), 40)]
    rarity = {ord(" "): b"", ord("N"): b"None - ", ord("E"): b"None - ", ord("M"): b"Many - ",
              ord("C"): b"Common - ", ord("F"): b"Few - ", ord("R"): b"Rare - ",
              ord("S"): b"Scarce - "}
    locations = [wrap(rarity.get(rec[739 + i], b"Only %c - " % rec[739 + i])
                      + text(rec, at, 90)) for i, at in enumerate(LOCATIONS)]
    attacks = slots(rec, 744, 36, 15, [(30, 2), (33, 2), (0, 20), (21, 8)])
    machines = slots(rec, 1284, 36, 50, [(0, 5), (6, 20), (27, 8)]) + [[b"", b"Yellow Tm's", b""]]
    machines += slots(rec, 3372, 36, 20, [(0, 5), (6, 20), (27, 8)])
    hms = slots(rec, 3084, 36, 8, [(0, 5), (6, 20), (27, 8)]) + [[b"", b"Yellow Hm's", b""]]
    evolutions = [b"L " + level + b", " + name
                  for name, level in slots(rec, 4272, 19, 5, [(0, 15), (16, 2)], used=1)]
    weight = b"%.1f lb" % struct.unpack_from("<d", rec, 276)[0]
    sources = [[text(rec, 2, 15)], [b"%03d" % number], [text(rec, 18, 8)], [text(rec, 27, 8)],
               [text(rec, 268, 7)], [weight], [b"Printed with The Pc Faunalog"],
               wrap(text(rec, 36, 115)), wrap(text(rec, 152, 115)), *locations, evolutions,
               list(notes), *[[b"\t".join(row) for row in rows] for rows in (attacks, machines, hms)]]
    return settings(picture, flags) + b"\n".join(
        line for lines in sources for line in [*lines, b"\f"])


write("sheet_layout", "pikachu_with_picture", sheet(25, (200, 200), flags=4 | 8))
write("sheet_layout", "mewtwo_two_collated_copies_with_machines",
      sheet(150, None, flags=4 | 16 | 32 | 64))
write("sheet_layout", "pidgey_with_many_notes", sheet(16, (200, 200), flags=4, notes=[b"x"] * 256))
