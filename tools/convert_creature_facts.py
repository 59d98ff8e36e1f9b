#!/usr/bin/env python3
"""Turns the PokeAPI tables of a creature-facts folder into the compact text tables of
sample-data/, from which the build writes the sample data folder.

    python3 tools/convert_creature_facts.py FACTS_FOLDER [OUTPUT_FOLDER]

The output holds facts only (names, types, sizes, stats, body shape and colour, learnsets,
machines, encounters, evolutions, move values); every text the program shows is written later
by the builder. Names are those the games of 1998-2000 print: the facts hold today's names,
and sample-data/period_names.tsv lists each one that differs (ThunderShock, not Thunder
Shock); every row of that table must be used.
Each table is tab-separated UTF-8 with one heading line, sorted, so that a new run over the
same facts gives the same bytes and a changed fact shows up as a small diff.
"""

import csv
import os
import sys
from collections import defaultdict

ENGLISH = "9"
VERSIONS = {"1": "Red", "2": "Blue", "3": "Yellow", "4": "Gold", "5": "Silver"}
GROUPS = {"1": "RB", "2": "Y", "3": "GS"}
# The habitat ids of PokeAPI's pokemon_habitats table (not part of the facts folder).
HABITATS = {"1": "cave", "2": "forest", "3": "grassland", "4": "mountain", "5": "rare",
            "6": "rough-terrain", "7": "sea", "8": "urban", "9": "waters-edge"}
# The body shapes and colours of PokeAPI's pokemon_shapes and pokemon_colors tables (not part of
# the facts folder).
SHAPES = {"1": "ball", "2": "squiggle", "3": "fish", "4": "arms", "5": "blob", "6": "upright",
          "7": "legs", "8": "quadruped", "9": "wings", "10": "tentacles", "11": "heads",
          "12": "humanoid", "13": "bug-wings", "14": "armor"}
COLOURS = {"1": "black", "2": "blue", "3": "brown", "4": "gray", "5": "green", "6": "pink",
           "7": "purple", "8": "red", "9": "white", "10": "yellow"}
# Methods whose encounter slots have a chance; all others give a fixed number of creatures.
RANDOM_METHODS = {"walk", "old-rod", "good-rod", "super-rod", "surf", "rock-smash",
                  "headbutt-low", "headbutt-normal", "headbutt-high"}


def read(folder, name):
    with open(os.path.join(folder, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def write(folder, name, heading, rows):
    with open(os.path.join(folder, name), "w", newline="", encoding="utf-8") as f:
        f.write("\t".join(heading) + "\n")
        for row in rows:
            f.write("\t".join(str(v) for v in row) + "\n")


def english(rows, key, value="name"):
    return {r[key]: r[value] for r in rows if r["local_language_id"] == ENGLISH}


class PeriodNames:
    """The names of the games of the time for those of today's names that differ, by kind
    (creature, item, move, place), from a table with the columns kind, today and period."""

    def __init__(self, path):
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f, delimiter="\t"))
        self.names = {(r["kind"], r["today"]): r["period"] for r in rows}
        self.used = set()

    def __call__(self, kind, name):
        if (kind, name) in self.names:
            self.used.add((kind, name))
            return self.names[(kind, name)]
        return name

    def check_all_used(self):
        unused = sorted(set(self.names) - self.used)
        if unused:
            sys.exit("period names never used: %s" % unused)


def place_name(name):
    """Routes with two-digit numbers ("Route 01"), sea routes as plain routes, and no region
    in front of a place ("Power Plant")."""
    for prefix in ("Sea ", "Kanto "):
        if name.startswith(prefix):
            name = name[len(prefix):]
    if name.startswith("Route ") and name[6:].isdigit():
        return "Route %02d" % int(name[6:])
    return name


def record_type_names(facts):
    """The type names as the records spell them, by type id."""
    names = english(read(facts, "type_names.csv"), "type_id")
    names["17"] = "Evil"  # dark
    names["10001"] = "???"  # Curse in Gold and Silver
    return names


def convert(facts, out, period):
    species_names = {k: period("creature", v) for k, v in
                     english(read(facts, "pokemon_species_names.csv"),
                             "pokemon_species_id").items()}
    genera = english(read(facts, "pokemon_species_names.csv"), "pokemon_species_id", "genus")
    type_names = record_type_names(facts)
    move_names = {k: period("move", v)
                  for k, v in english(read(facts, "move_names.csv"), "move_id").items()}
    item_ids = {r["identifier"]: r["id"] for r in read(facts, "items.csv")}
    item_names = english(read(facts, "item_names.csv"), "item_id")
    species = {r["id"]: r for r in read(facts, "pokemon_species.csv")}
    sizes = {r["id"]: r for r in read(facts, "pokemon.csv")}

    types = defaultdict(dict)  # (pokemon, generation) -> slot -> type name
    for r in read(facts, "derived_pokemon_types_gen1_gen2.csv"):
        types[(r["pokemon_id"], r["generation_id"])][r["slot"]] = type_names[r["type_id"]]
    stats = defaultdict(dict)  # (pokemon, generation) -> stat id -> value
    for r in read(facts, "derived_pokemon_base_stats_gen1_gen2.csv"):
        stats[(r["pokemon_id"], r["generation_id"])][r["stat_id"]] = r["base_stat"]

    evolutions = {}  # to species -> (from species, how)
    for r in read(facts, "derived_evolutions_gen1_gen2.csv"):
        if r["trigger"] == "use-item":
            how = "item:" + period("item", item_names[item_ids[r["item"]]])
        elif r["trigger"] == "trade":
            how = "trade"
        elif r["minimum_happiness_in_source"]:
            how = "happiness:" + (r["time_of_day"] or "any")
        else:
            how = "level:" + r["minimum_level"]
        evolutions[r["to_species_id"]] = (r["from_species_id"], how)

    creatures = []
    for number in sorted(species, key=int):
        s = species[number]
        generation = "1" if int(number) <= 151 else "2"
        t = types[(number, "2")]
        old = types.get((number, "1"), {})
        st = stats[(number, generation)]
        special = st["9"] if generation == "1" else "%s/%s" % (st["4"], st["5"])
        before, how = evolutions.get(number, ("", ""))
        creatures.append([number, species_names[number], genera[number], t["1"],
                          t.get("2", "None"), old.get("1", ""),
                          old.get("2", "None" if old else ""), sizes[number]["height"],
                          sizes[number]["weight"],
                          st["1"], st["2"], st["3"], st["6"], special,
                          HABITATS.get(s["habitat_id"], ""), SHAPES[s["shape_id"]],
                          COLOURS[s["color_id"]], s["evolution_chain_id"], before, how])
    write(out, "creatures.tsv",
          ["number", "name", "category", "type1", "type2", "type1_rby", "type2_rby",
           "height_dm", "weight_hg", "hp", "attack", "defence", "speed", "special", "habitat",
           "shape", "colour", "family", "evolves_from", "evolution"], creatures)

    machines = {}  # (group, move) -> machine text
    machine_rows = []
    for r in read(facts, "machines.csv"):
        if r["version_group_id"] not in GROUPS:
            continue
        n = int(r["machine_number"])
        text = "HM%02d" % (n - 100) if n > 100 else "TM%02d" % n
        group = GROUPS[r["version_group_id"]]
        machines[(group, r["move_id"])] = text
        machine_rows.append([group, text, move_names[r["move_id"]]])
    machine_rows.sort(key=lambda r: ("RB Y GS".split().index(r[0]), r[1]))
    write(out, "machines.tsv", ["games", "machine", "move"], machine_rows)

    learned = defaultdict(list)  # (pokemon, group, kind) -> [(level, order, text)]
    for r in read(facts, "pokemon_moves.csv"):
        group = GROUPS[r["version_group_id"]]
        if r["pokemon_move_method_id"] == "1":
            key = (int(r["level"]), int(r["order"] or 0))
            learned[(r["pokemon_id"], group, "level")].append(
                (key, "%s %s" % (r["level"], move_names[r["move_id"]])))
        else:
            text = machines[(group, r["move_id"])]
            learned[(r["pokemon_id"], group, "machine")].append(((text,), text))
    learn_rows = []
    for (number, group, kind), items in learned.items():
        items.sort()
        learn_rows.append([number, group, kind, ";".join(text for _, text in items)])
    learn_rows.sort(key=lambda r: (int(r[0]), "RB Y GS".split().index(r[1]), r[2]))
    write(out, "learnsets.tsv", ["number", "games", "kind", "moves"], learn_rows)

    meta = {r["move_id"]: r for r in read(facts, "move_meta.csv")}
    ailments = {r["id"]: r["identifier"] for r in read(facts, "move_meta_ailments.csv")}
    stat_ids = {r["id"]: r["identifier"] for r in read(facts, "stats.csv")}
    stat_changes = defaultdict(list)
    for r in read(facts, "move_meta_stat_changes.csv"):
        stat_changes[r["move_id"]].append("%s%+d" % (stat_ids[r["stat_id"]], int(r["change"])))
    values = {(r["move_id"], r["generation_id"]): r
              for r in read(facts, "derived_move_values_gen1_gen2.csv")}
    moves = []
    for move in sorted(move_names, key=int):
        v = values[(move, "2")]
        old = values.get((move, "1"))
        m = meta[move]
        hits = "%s-%s" % (m["min_hits"], m["max_hits"]) if m["min_hits"] else ""
        moves.append([move_names[move], "1" if old else "2", type_names[v["type_id"]],
                      type_names[old["type_id"]] if old else "", v["pp"], v["power"],
                      v["accuracy"], ailments.get(m["meta_ailment_id"], ""),
                      v["effect_chance"] or m["ailment_chance"], m["flinch_chance"],
                      " ".join(stat_changes[move]), m["drain"], m["healing"], hits])
    moves.sort(key=lambda r: r[0].lower())
    write(out, "moves.tsv",
          ["name", "generation", "type", "type_rby", "pp", "power", "accuracy", "ailment",
           "chance", "flinch", "stat_changes", "drain", "healing", "hits"], moves)

    write_encounters(facts, out, period)
    write_type_chart(facts, out, type_names)


def write_encounters(facts, out, period):
    location_names = english(read(facts, "location_names.csv"), "location_id")
    area_location = {r["id"]: r["location_id"] for r in read(facts, "location_areas.csv")}
    methods = {r["id"]: r["identifier"] for r in read(facts, "encounter_methods.csv")}
    slots = {r["id"]: r for r in read(facts, "encounter_slots.csv")}
    condition_names = {r["id"]: r["identifier"]
                       for r in read(facts, "encounter_condition_values.csv")}
    conditions = defaultdict(list)
    for r in read(facts, "encounter_condition_value_map.csv"):
        conditions[r["encounter_id"]].append(condition_names[r["encounter_condition_value_id"]])

    # Chance of a creature per area, method and time of day: the sum of its slots' rates.
    chance = defaultdict(int)
    fixed = defaultdict(set)
    levels = defaultdict(list)
    for r in read(facts, "encounters.csv"):
        slot = slots[r["encounter_slot_id"]]
        method = methods[slot["encounter_method_id"]]
        location = location_names[area_location[r["location_area_id"]]]
        place = period("place", place_name(location))
        key = (r["pokemon_id"], r["version_id"], place, method)
        levels[key] += [int(r["min_level"]), int(r["max_level"])]
        if method in RANDOM_METHODS:
            times = [c for c in conditions[r["id"]] if c.startswith(("time-", "swarm-"))]
            chance[key + (r["location_area_id"], tuple(times))] += int(slot["rarity"] or 0)
        else:
            fixed[key].add((r["location_area_id"], slot["slot"], r["min_level"]))
    best = defaultdict(int)
    for key, rate in chance.items():
        best[key[:4]] = max(best[key[:4]], rate)
    rows = []
    for key in set(best) | set(fixed):
        number, version, place, method = key
        rate = best[key] if method in RANDOM_METHODS else ""
        count = "" if method in RANDOM_METHODS else len(fixed[key])
        rows.append([number, VERSIONS[version], place, method, rate, count,
                     "%d-%d" % (min(levels[key]), max(levels[key]))])
    rows.sort(key=lambda r: (int(r[0]), list(VERSIONS.values()).index(r[1]), r[2], r[3]))
    write(out, "encounters.tsv",
          ["number", "version", "place", "method", "chance", "fixed_count", "levels"], rows)


def write_type_chart(facts, out, type_names):
    """The damage factor of every attacking type on every defending type of Red, Blue and
    Yellow (generation 1) and of Gold and Silver (generation 2). type_efficacy.csv holds
    today's factors; a row of type_efficacy_past.csv holds a factor up to and including its
    generation, so a generation takes the past row of the earliest generation not before
    it."""
    # The real types (not "unknown" and "shadow", ids from 10001), in the games' order.
    types = [r for r in read(facts, "types.csv") if int(r["id"]) < 10000]
    factors = {(r["damage_type_id"], r["target_type_id"]): r["damage_factor"]
               for r in read(facts, "type_efficacy.csv")}
    past = defaultdict(list)  # (attack, defence) -> [(last generation, factor)]
    for r in read(facts, "type_efficacy_past.csv"):
        past[(r["damage_type_id"], r["target_type_id"])].append(
            (int(r["generation_id"]), r["damage_factor"]))
    rows = []
    for generation in (1, 2):
        ids = [t["id"] for t in types if int(t["generation_id"]) <= generation]
        for attack in ids:
            for defence in ids:
                valid = sorted(p for p in past[(attack, defence)] if p[0] >= generation)
                factor = valid[0][1] if valid else factors[(attack, defence)]
                rows.append([generation, type_names[attack], type_names[defence], factor])
    write(out, "type_chart.tsv", ["generation", "attack", "defence", "factor"], rows)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[2] if len(sys.argv) == 3 else os.path.join(here, "..", "sample-data")
    os.makedirs(output, exist_ok=True)
    period_names = PeriodNames(os.path.join(here, "..", "sample-data", "period_names.tsv"))
    convert(sys.argv[1], output, period_names)
    period_names.check_all_used()
