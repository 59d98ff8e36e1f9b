// make_sample_data: writes a small data folder of nine creatures, so the program has
// something to show until the full data set is in place.
//
//   make_sample_data <output folder>
//
// The folder gets Data.JLD, one picture and one sound per creature, the two list icons and
// the mail shortcut. Every run writes the same bytes: no time stamps, no randomness.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "PokemonRecord.h"
#include "RecordText.h"
#include "Windows1252.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------
// The creatures

struct Move {
    const char* Name;
    const char* Type;
    const char* LevelRB;  // for a Gold/Silver creature: its Gold/Silver level
    const char* LevelY;   // empty for a Gold/Silver creature
};

struct Machine {
    const char* No;  // "TM06", "HM01"
    const char* Name;
    const char* Type;
};

struct Stage {
    const char* Name;
    const char* Level;  // two characters: a level, "NA" for the first stage, "TS" thunder stone
};

struct Place {
    const char* Text;
    char Rarity;  // 'M', 'C', 'F', 'R', 'S', 'N' (not found) or a digit for a one-off gift
};

// Base stats as in Red/Blue/Yellow. A Gold/Silver creature uses its Special Attack as
// Special.
struct BaseStats {
    int HP, Attack, Defence, Speed, Special;
};

struct Creature {
    uint16_t Number;
    const char* Name;
    const char* Type1;
    const char* Type2;
    const char* Height;
    double Weight;  // pounds
    BaseStats Stats;
    std::array<Place, 5> Places;  // Red, Blue, Yellow, Gold, Silver
    const char* DescriptionRB;    // the texts are UTF-8 here
    const char* DescriptionY;
    std::vector<Move> Moves;
    std::vector<Machine> TMs;
    std::vector<Machine> HMs;
    std::vector<Machine> YellowTMs;
    std::vector<Machine> YellowHMs;
    std::vector<Stage> Evolutions;
    uint8_t Seen;
    uint8_t Caught;
};

const std::vector<Stage> kBulbasaurLine = {
    {"Bulbasaur", "NA"}, {"Ivysaur", "16"}, {"Venusaur", "32"}};
const std::vector<Stage> kCharmanderLine = {
    {"Charmander", "NA"}, {"Charmeleon", "16"}, {"Charizard", "36"}};
const std::vector<Stage> kSquirtleLine = {
    {"Squirtle", "NA"}, {"Wartortle", "16"}, {"Blastoise", "36"}};
const std::vector<Stage> kPikachuLine = {{"Pikachu", "NA"}, {"Raichu", "TS"}};
const std::vector<Stage> kChikoritaLine = {
    {"Chikorita", "NA"}, {"Bayleef", "16"}, {"Meganium", "32"}};

const std::vector<Machine> kBulbasaurTMs = {{"TM03", "Swords Dance", "Normal"},
                                            {"TM06", "Toxic", "Poison"},
                                            {"TM21", "Mega Drain", "Grass"},
                                            {"TM22", "Solar Beam", "Grass"}};
const std::vector<Machine> kPikachuTMs = {{"TM16", "Pay Day", "Normal"},
                                          {"TM24", "Thunderbolt", "Electric"},
                                          {"TM25", "Thunder", "Electric"},
                                          {"TM45", "Thunder Wave", "Electric"}};

const Place kTradeOnly = {"Trade only", 'N'};
const Place kTradeOrEvolve = {"Trade or evolve", 'N'};
const Place kPalletGift = {"Pallet Town (gift)", '1'};

const std::vector<Creature> kCreatures = {
    {.Number = 1,
     .Name = "Bulbasaur",
     .Type1 = "Grass",
     .Type2 = "Poison",
     .Height = "2'04\"",
     .Weight = 15.2,
     .Stats = {45, 49, 49, 45, 65},
     .Places = {kPalletGift, kPalletGift, Place{"Cerulean City (gift)", '1'}, kTradeOnly,
                kTradeOnly},
     .DescriptionRB = "A Seed Pokémon of the Grass and Poison types and the first of its line. "
                      "It grows into Ivysaur at level 16.",
     .DescriptionY = "A Grass/Poison starter that Yellow players are handed in Cerulean City. "
                     "Ivysaur is its next form.",
     .Moves = {{"Tackle", "Normal", "1", "1"},
               {"Growl", "Normal", "1", "1"},
               {"Leech Seed", "Grass", "7", "7"},
               {"Vine Whip", "Grass", "13", "13"},
               {"Poison Powder", "Poison", "20", "20"},
               {"Razor Leaf", "Grass", "27", "27"},
               {"Solar Beam", "Grass", "48", "48"}},
     .TMs = kBulbasaurTMs,
     .HMs = {{"HM01", "Cut", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kBulbasaurLine,
     .Seen = 1,
     .Caught = 0},
    {.Number = 2,
     .Name = "Ivysaur",
     .Type1 = "Grass",
     .Type2 = "Poison",
     .Height = "3'03\"",
     .Weight = 28.7,
     .Stats = {60, 62, 63, 60, 80},
     .Places = {Place{"Evolve Bulbasaur", 'N'}, Place{"Evolve Bulbasaur", 'N'},
                Place{"Evolve Bulbasaur", 'N'}, kTradeOrEvolve, kTradeOrEvolve},
     .DescriptionRB = "Middle stage of the Bulbasaur line, a Grass and Poison Seed Pokémon. It "
                      "becomes Venusaur at level 32.",
     .DescriptionY = "Comes from Bulbasaur at level 16 and turns into Venusaur at level 32. Its "
                     "types are Grass and Poison.",
     .Moves = {{"Tackle", "Normal", "1", "1"},
               {"Growl", "Normal", "1", "1"},
               {"Leech Seed", "Grass", "7", "7"},
               {"Vine Whip", "Grass", "13", "13"},
               {"Poison Powder", "Poison", "22", "22"},
               {"Razor Leaf", "Grass", "30", "30"},
               {"Solar Beam", "Grass", "54", "54"}},
     .TMs = kBulbasaurTMs,
     .HMs = {{"HM01", "Cut", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kBulbasaurLine,
     .Seen = 0,
     .Caught = 0},
    {.Number = 3,
     .Name = "Venusaur",
     .Type1 = "Grass",
     .Type2 = "Poison",
     .Height = "6'07\"",
     .Weight = 220.5,
     .Stats = {80, 82, 83, 80, 100},
     .Places = {Place{"Evolve Ivysaur", 'N'}, Place{"Evolve Ivysaur", 'N'},
                Place{"Evolve Ivysaur", 'N'}, kTradeOrEvolve, kTradeOrEvolve},
     .DescriptionRB = "The final form of the Bulbasaur line: a Grass/Poison Seed Pokémon that "
                      "Ivysaur becomes at level 32.",
     .DescriptionY = "A heavy Grass and Poison Seed Pokémon of about 220 pounds. It does not "
                     "evolve any further.",
     .Moves = {{"Tackle", "Normal", "1", "1"},
               {"Vine Whip", "Grass", "13", "13"},
               {"Poison Powder", "Poison", "22", "22"},
               {"Razor Leaf", "Grass", "30", "30"},
               {"Growth", "Normal", "43", "43"},
               {"Sleep Powder", "Grass", "55", "55"},
               {"Solar Beam", "Grass", "65", "65"}},
     .TMs = {{"TM06", "Toxic", "Poison"},
             {"TM15", "Hyper Beam", "Normal"},
             {"TM21", "Mega Drain", "Grass"},
             {"TM22", "Solar Beam", "Grass"}},
     .HMs = {{"HM01", "Cut", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kBulbasaurLine,
     .Seen = 0,
     .Caught = 0},
    {.Number = 4,
     .Name = "Charmander",
     .Type1 = "Fire",
     .Type2 = "None",
     .Height = "2'00\"",
     .Weight = 18.7,
     .Stats = {39, 52, 43, 65, 50},
     .Places = {kPalletGift, kPalletGift, Place{"Route 24 (gift)", '1'}, kTradeOnly, kTradeOnly},
     .DescriptionRB = "A Fire-type Lizard Pokémon offered as a starter in Pallet Town. It "
                      "becomes Charmeleon at level 16.",
     .DescriptionY = "In Yellow this Fire-type Lizard Pokémon is a gift on Route 24. Charmeleon "
                     "is its next stage.",
     .Moves = {{"Scratch", "Normal", "1", "1"},
               {"Growl", "Normal", "1", "1"},
               {"Ember", "Fire", "9", "9"},
               {"Leer", "Normal", "15", "15"},
               {"Rage", "Normal", "22", "22"},
               {"Slash", "Normal", "30", "30"},
               {"Flamethrower", "Fire", "38", "38"},
               {"Fire Spin", "Fire", "46", "46"}},
     .TMs = {{"TM01", "Mega Punch", "Normal"},
             {"TM23", "Dragon Rage", "Dragon"},
             {"TM28", "Dig", "Ground"},
             {"TM38", "Fire Blast", "Fire"}},
     .HMs = {{"HM01", "Cut", "Normal"}, {"HM04", "Strength", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kCharmanderLine,
     .Seen = 0,
     .Caught = 0},
    {.Number = 7,
     .Name = "Squirtle",
     .Type1 = "Water",
     .Type2 = "None",
     .Height = "1'08\"",
     .Weight = 19.8,
     .Stats = {44, 48, 65, 43, 50},
     .Places = {kPalletGift, kPalletGift, Place{"Vermilion City (gift)", '1'}, kTradeOnly,
                kTradeOnly},
     .DescriptionRB = "A Water-type Tiny Turtle Pokémon and one of the three starters. It "
                      "evolves into Wartortle at level 16.",
     .DescriptionY = "A Water-type Tiny Turtle Pokémon that Yellow players get in Vermilion "
                     "City. Wartortle follows at level 16.",
     .Moves = {{"Tackle", "Normal", "1", "1"},
               {"Tail Whip", "Normal", "1", "1"},
               {"Bubble", "Water", "8", "8"},
               {"Water Gun", "Water", "15", "15"},
               {"Bite", "Normal", "22", "22"},
               {"Withdraw", "Water", "28", "28"},
               {"Skull Bash", "Normal", "35", "35"},
               {"Hydro Pump", "Water", "42", "42"}},
     .TMs = {{"TM11", "Bubble Beam", "Water"},
             {"TM13", "Ice Beam", "Ice"},
             {"TM14", "Blizzard", "Ice"},
             {"TM28", "Dig", "Ground"}},
     .HMs = {{"HM03", "Surf", "Water"}, {"HM04", "Strength", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kSquirtleLine,
     .Seen = 0,
     .Caught = 0},
    {.Number = 25,
     .Name = "Pikachu",
     .Type1 = "Electric",
     .Type2 = "None",
     .Height = "1'04\"",
     .Weight = 13.2,
     .Stats = {35, 55, 30, 90, 50},
     .Places = {Place{"Power Plant, Viridian Forest", 'C'},
                Place{"Power Plant, Viridian Forest", 'C'}, kPalletGift, Place{"Route 02", 'R'},
                Place{"Route 02", 'R'}},
     .DescriptionRB = "An Electric-type Mouse Pokémon of Viridian Forest and the Power Plant. A "
                      "Thunder Stone turns it into Raichu.",
     .DescriptionY = "The Electric Mouse Pokémon that starts the journey in Yellow. A Thunder "
                     "Stone makes it a Raichu.",
     .Moves = {{"Thunder Shock", "Electric", "1", "1"},
               {"Growl", "Normal", "1", "1"},
               {"Thunder Wave", "Electric", "9", "8"},
               {"Quick Attack", "Normal", "16", "11"},
               {"Agility", "Psychic", "33", "33"},
               {"Thunder", "Electric", "43", "41"}},
     .TMs = kPikachuTMs,
     .HMs = {{"HM05", "Flash", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kPikachuLine,
     .Seen = 1,
     .Caught = 1},
    {.Number = 26,
     .Name = "Raichu",
     .Type1 = "Electric",
     .Type2 = "None",
     .Height = "2'07\"",
     .Weight = 66.1,
     .Stats = {60, 90, 55, 100, 90},
     .Places = {Place{"Cerulean Cave", 'F'}, Place{"Cerulean Cave, Power Plant", 'F'},
                Place{"Evolve Pikachu", 'N'}, kTradeOrEvolve, kTradeOrEvolve},
     .DescriptionRB = "The evolved form of Pikachu, reached with a Thunder Stone. This Electric "
                      "Mouse Pokémon is the end of its line.",
     .DescriptionY = "An Electric-type Mouse Pokémon with a high Speed. It is not found wild in "
                     "Yellow: evolve a Pikachu instead.",
     .Moves = {{"Thunder Shock", "Electric", "1", "1"},
               {"Growl", "Normal", "1", "1"},
               {"Thunder Wave", "Electric", "1", "1"}},
     .TMs = kPikachuTMs,
     .HMs = {{"HM05", "Flash", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kPikachuLine,
     .Seen = 0,
     .Caught = 0},
    {.Number = 150,
     .Name = "Mewtwo",
     .Type1 = "Psychic",
     .Type2 = "None",
     .Height = "6'07\"",
     .Weight = 269.0,
     .Stats = {106, 110, 90, 130, 154},
     .Places = {Place{"Cerulean Cave B1F", '1'}, Place{"Cerulean Cave B1F", '1'},
                Place{"Cerulean Cave B1F", '1'}, kTradeOnly, kTradeOnly},
     .DescriptionRB = "A Psychic-type Genetic Pokémon with the highest Special of all. A single "
                      "one waits deep in Cerulean Cave.",
     .DescriptionY = "A lone Psychic-type Genetic Pokémon met at level 70. It has neither an "
                     "earlier nor a later form.",
     .Moves = {{"Confusion", "Psychic", "1", "1"},
               {"Disable", "Normal", "1", "1"},
               {"Swift", "Normal", "1", "1"},
               {"Barrier", "Psychic", "63", "63"},
               {"Psychic", "Psychic", "66", "66"},
               {"Recover", "Normal", "70", "70"},
               {"Mist", "Ice", "75", "75"},
               {"Amnesia", "Psychic", "81", "81"}},
     .TMs = {{"TM13", "Ice Beam", "Ice"},
             {"TM16", "Pay Day", "Normal"},
             {"TM24", "Thunderbolt", "Electric"},
             {"TM29", "Psychic", "Psychic"},
             {"TM46", "Psywave", "Psychic"}},
     .HMs = {{"HM04", "Strength", "Normal"}, {"HM05", "Flash", "Normal"}},
     // Yellow took Pay Day away from Mewtwo.
     .YellowTMs = {{"TM13", "Ice Beam", "Ice"},
                   {"TM24", "Thunderbolt", "Electric"},
                   {"TM29", "Psychic", "Psychic"},
                   {"TM46", "Psywave", "Psychic"}},
     .YellowHMs = {{"HM04", "Strength", "Normal"}, {"HM05", "Flash", "Normal"}},
     .Evolutions = {{"Mewtwo", "NA"}},
     .Seen = 0,
     .Caught = 0},
    {.Number = 152,
     .Name = "Chikorita",
     .Type1 = "Grass",
     .Type2 = "None",
     .Height = "2'11\"",
     .Weight = 14.1,
     .Stats = {45, 49, 65, 45, 49},
     .Places = {Place{"Not in this version", 'N'}, Place{"Not in this version", 'N'},
                Place{"Not in this version", 'N'}, Place{"New Bark Town (gift)", '1'},
                Place{"New Bark Town (gift)", '1'}},
     .DescriptionRB = "A Grass-type Leaf Pokémon given as a starter in New Bark Town. It grows "
                      "into Bayleef at level 16.",
     .DescriptionY = "First of a Grass line of three: Chikorita, then Bayleef at level 16, then "
                     "Meganium at level 32.",
     .Moves = {{"Tackle", "Normal", "1", ""},
               {"Growl", "Normal", "1", ""},
               {"Razor Leaf", "Grass", "8", ""},
               {"Reflect", "Psychic", "12", ""},
               {"Poison Powder", "Poison", "15", ""},
               {"Synthesis", "Grass", "22", ""},
               {"Body Slam", "Normal", "29", ""},
               {"Solar Beam", "Grass", "50", ""}},
     .TMs = {{"TM06", "Toxic", "Poison"},
             {"TM19", "Giga Drain", "Grass"},
             {"TM22", "Solar Beam", "Grass"},
             {"TM23", "Iron Tail", "Steel"}},
     .HMs = {{"HM01", "Cut", "Normal"}, {"HM05", "Flash", "Normal"}},
     .YellowTMs = {},
     .YellowHMs = {},
     .Evolutions = kChikoritaLine,
     .Seen = 0,
     .Caught = 0},
};

// ---------------------------------------------------------------------------------------
// Files

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void PutU16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void PutU32(std::string& out, uint32_t value) {
    PutU16(out, static_cast<uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<uint16_t>(value >> 16));
}

// ---------------------------------------------------------------------------------------
// Data.JLD

// The Windows-1252 bytes of a text, which must fit into a field of the given capacity.
std::string Text(std::string_view utf8, size_t capacity) {
    std::string bytes = Utf8ToWin1252(utf8);
    if (bytes.size() > capacity) {
        throw std::runtime_error("text longer than " + std::to_string(capacity) +
                                 " characters: " + std::string(utf8));
    }
    return bytes;
}

// The chart rating of a base stat: the stat divided by 25, rounded half up and kept within
// 0..6. So 45 rates 2, 65 rates 3 and 154 rates 6.
uint8_t Rating(int baseStat) {
    return static_cast<uint8_t>(std::clamp((baseStat + 12) / 25, 0, 6));
}

// Fills the first slots with the items, in order; the rest stay empty.
template <class Entry, size_t N, class Item, class Convert>
void FillSlots(std::array<Entry, N>& entries, const std::vector<Item>& items, Convert convert) {
    if (items.size() > N) {
        throw std::runtime_error("more entries than slots");
    }
    std::transform(items.begin(), items.end(), entries.begin(), convert);
}

TAttackEntry AttackEntry(const Move& move) {
    return {Text(move.Name, 20), Text(move.Type, 8), Text(move.LevelRB, 2), Text(move.LevelY, 2)};
}

TMachineEntry MachineEntry(const Machine& machine) {
    return {Text(machine.No, 5), Text(machine.Name, 20), Text(machine.Type, 8)};
}

TEvolutionEntry EvolutionEntry(const Stage& stage) {
    return {Text(stage.Name, 15), Text(stage.Level, 2)};
}

TPokemonRecord MakeRecord(const Creature& c) {
    TPokemonRecord r;
    r.Number = c.Number;
    r.Name = Text(c.Name, 15);
    r.Type1 = Text(c.Type1, 8);
    r.Type2 = Text(c.Type2, 8);
    r.DescriptionRB = Text(c.DescriptionRB, 115);
    r.DescriptionY = Text(c.DescriptionY, 115);
    r.Height = Text(c.Height, 7);
    r.Weight = c.Weight;
    const auto& [red, blue, yellow, gold, silver] = c.Places;
    r.LocationRed = Text(red.Text, 90);
    r.LocationBlue = Text(blue.Text, 90);
    r.LocationYellow = Text(yellow.Text, 90);
    r.LocationGold = Text(gold.Text, 90);
    r.LocationSilver = Text(silver.Text, 90);
    r.RarityRed = red.Rarity;
    r.RarityBlue = blue.Rarity;
    r.RarityYellow = yellow.Rarity;
    r.RarityGold = gold.Rarity;
    r.RaritySilver = silver.Rarity;
    FillSlots(r.Attacks, c.Moves, AttackEntry);
    FillSlots(r.TMs, c.TMs, MachineEntry);
    FillSlots(r.HMs, c.HMs, MachineEntry);
    FillSlots(r.YellowTMs, c.YellowTMs, MachineEntry);
    FillSlots(r.YellowHMs, c.YellowHMs, MachineEntry);
    FillSlots(r.Evolutions, c.Evolutions, EvolutionEntry);
    r.StatHP = Rating(c.Stats.HP);
    r.StatAttack = Rating(c.Stats.Attack);
    r.StatDefence = Rating(c.Stats.Defence);
    r.StatSpeed = Rating(c.Stats.Speed);
    r.StatSpecial = Rating(c.Stats.Special);
    r.Seen = c.Seen;
    r.Caught = c.Caught;
    return r;
}

void WriteDataFile(const fs::path& folder) {
    std::string bytes;
    for (const Creature& creature : kCreatures) {
        const TRecordBytes record = EncodeRecord(MakeRecord(creature));
        bytes.append(record.begin(), record.end());
    }
    WriteFile(folder / "Data.JLD", bytes);
}

// ---------------------------------------------------------------------------------------
// Pictures

QColor TypeColour(const std::string& type) {
    static const std::map<std::string, QColor> colours = {
        {"Bug", {168, 184, 32}},     {"Dragon", {112, 56, 248}},  {"Electric", {248, 208, 48}},
        {"Evil", {112, 88, 72}},     {"Fighting", {192, 48, 40}}, {"Fire", {240, 128, 48}},
        {"Flying", {168, 144, 240}}, {"Ghost", {112, 88, 152}},   {"Grass", {120, 200, 80}},
        {"Ground", {224, 192, 104}}, {"Ice", {152, 216, 216}},    {"Normal", {168, 168, 120}},
        {"Poison", {160, 64, 160}},  {"Psychic", {248, 88, 136}}, {"Rock", {184, 160, 56}},
        {"Steel", {184, 184, 208}},  {"Water", {104, 144, 240}},
    };
    return colours.at(type);
}

// A round little creature: ears, body and head in the second type's colour (a darker shade
// of the first for a single type), with the ears' size taken from the number.
void DrawFigure(QPainter& painter, const Creature& c) {
    const QColor skin =
        std::string(c.Type2) == "None" ? TypeColour(c.Type1).darker(130) : TypeColour(c.Type2);
    const int ear = 14 + c.Number % 5 * 4;
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(skin);
    painter.drawPolygon(QPolygon({QPoint(70, 80), QPoint(62, 72 - ear), QPoint(88, 70)}));
    painter.drawPolygon(QPolygon({QPoint(130, 80), QPoint(138, 72 - ear), QPoint(112, 70)}));
    painter.drawEllipse(QRect(60, 105, 80, 55));
    painter.drawEllipse(QRect(65, 60, 70, 60));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(80, 78, 14, 16));
    painter.drawEllipse(QRect(106, 78, 14, 16));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(85, 84, 5, 6));
    painter.drawEllipse(QRect(111, 84, 5, 6));
    painter.drawArc(QRect(90, 96, 20, 12), 200 * 16, 140 * 16);
}

void WritePicture(const fs::path& path, const Creature& c) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(TypeColour(c.Type1));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFigure(painter, c);
    painter.setPen(Qt::black);
    painter.setFont(QFont("Liberation Sans", 16, QFont::Bold));
    painter.drawText(QRect(0, 8, 200, 30), Qt::AlignCenter,
                     QString::fromStdString("No. " + PadNumber(c.Number)));
    painter.drawText(QRect(0, 164, 200, 30), Qt::AlignCenter, QString::fromUtf8(c.Name));
    painter.end();
    if (!image.save(QString::fromStdString(path.string()), "JPG", 90)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// ---------------------------------------------------------------------------------------
// Sounds

constexpr uint32_t kSampleRate = 22050;

// One tone of the given length, fading in and out over 10 ms so it does not click.
void AppendTone(std::string& samples, double frequency, uint32_t count) {
    const uint32_t fade = kSampleRate / 100;
    for (uint32_t i = 0; i < count; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        const double wave = std::sin(2.0 * std::numbers::pi * frequency * i / kSampleRate);
        PutU16(samples,
               static_cast<uint16_t>(static_cast<int16_t>(std::lround(12000.0 * envelope * wave))));
    }
}

// Two tones of 0.2 s each: a pitch taken from the number, then a fifth above it.
void WriteSound(const fs::path& path, const Creature& c) {
    const double pitch = 300.0 + 5.0 * c.Number;
    std::string samples;
    AppendTone(samples, pitch, kSampleRate / 5);
    AppendTone(samples, pitch * 1.5, kSampleRate / 5);

    const auto dataSize = static_cast<uint32_t>(samples.size());
    std::string wav = "RIFF";
    PutU32(wav, 36 + dataSize);
    wav += "WAVEfmt ";
    PutU32(wav, 16);               // size of the format chunk
    PutU16(wav, 1);                // PCM
    PutU16(wav, 1);                // mono
    PutU32(wav, kSampleRate);      // samples per second
    PutU32(wav, kSampleRate * 2);  // bytes per second
    PutU16(wav, 2);                // bytes per sample
    PutU16(wav, 16);               // bits per sample
    wav += "data";
    PutU32(wav, dataSize);
    WriteFile(path, wav + samples);
}

// ---------------------------------------------------------------------------------------
// List icons

// A 24-bit BMP of the image, bottom row first, each row padded to four bytes.
std::string BmpBytes(const QImage& image) {
    const auto width = static_cast<uint32_t>(image.width());
    const auto height = static_cast<uint32_t>(image.height());
    const uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const uint32_t pixelSize = rowSize * height;
    std::string bmp = "BM";
    PutU32(bmp, 54 + pixelSize);  // file size
    PutU32(bmp, 0);               // reserved
    PutU32(bmp, 54);              // offset of the pixels
    PutU32(bmp, 40);              // size of the info header
    PutU32(bmp, width);
    PutU32(bmp, height);
    PutU16(bmp, 1);   // planes
    PutU16(bmp, 24);  // bits per pixel
    PutU32(bmp, 0);   // no compression
    PutU32(bmp, pixelSize);
    PutU32(bmp, 2835);  // 72 dpi, horizontally
    PutU32(bmp, 2835);  // and vertically
    PutU32(bmp, 0);     // colours used
    PutU32(bmp, 0);     // important colours
    for (int y = image.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += static_cast<char>(qBlue(pixel));
            row += static_cast<char>(qGreen(pixel));
            row += static_cast<char>(qRed(pixel));
        }
        row.resize(rowSize, '\0');
        bmp += row;
    }
    return bmp;
}

// Icons are drawn without antialiasing, so the background keeps exactly the colour the
// list replaces by its own.
QImage Icon(QColor background) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// An eye on pure red.
QImage EyeIcon() {
    QImage image = Icon(QColor(255, 0, 0));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(1, 4, 13, 7));
    painter.setBrush(QColor(40, 90, 170));
    painter.drawEllipse(QRect(5, 5, 5, 5));
    painter.fillRect(QRect(7, 7, 2, 2), Qt::black);
    return image;
}

// A ball on pure blue: red top, white bottom, a black band and a white button.
QImage BallIcon() {
    QImage image = Icon(QColor(0, 0, 255));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(1, 1, 13, 13));
    painter.setBrush(QColor(220, 30, 30));
    painter.drawChord(QRect(1, 1, 13, 13), 0, 180 * 16);
    painter.drawLine(1, 8, 14, 8);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(6, 6, 4, 4));
    return image;
}

// ---------------------------------------------------------------------------------------

void WriteSampleFolder(const fs::path& folder) {
    fs::create_directories(folder / "Images");
    fs::create_directories(folder / "Sounds");
    WriteDataFile(folder);
    for (const Creature& creature : kCreatures) {
        const std::string number = PadNumber(creature.Number);
        WritePicture(folder / "Images" / (number + ".JPG"), creature);
        WriteSound(folder / "Sounds" / (number + ".WAV"), creature);
    }
    WriteFile(folder / "Eye.bmp", BmpBytes(EyeIcon()));
    WriteFile(folder / "Ball.bmp", BmpBytes(BallIcon()));
    WriteFile(folder / "MAILTH~1.URL", "[InternetShortcut]\r\nURL=mailto:faunalog@example.org\r\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_data <output folder>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    // Text on the pictures needs fonts, and so an application; the build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        WriteSampleFolder(folder);
    } catch (const std::exception& e) {
        std::cerr << "make_sample_data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
