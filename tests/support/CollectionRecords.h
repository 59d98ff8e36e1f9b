#pragma once

// A small collection for the tests of the collection's commands and window, written as
// records of a data file.

#include <cstdint>
#include <string>
#include <vector>

#include "TestDataFolder.h"

namespace {

// A creature that lives in Red and Blue at the place given, and in no other game.
inline TPokemonRecord InRedAndBlue(uint16_t number, const std::string& name,
                                   const std::string& place, bool seen, bool caught) {
    TPokemonRecord record = MakeCreature(number, name);
    record.LocationRed = place;
    record.LocationBlue = place;
    record.LocationYellow = "Not in this game";
    record.RarityRed = 'C';
    record.Seen = seen ? 1 : 0;
    record.Caught = caught ? 1 : 0;
    return record;
}

// Four creatures: one caught with notes, one seen, one only in Blue, one not seen; and a
// fifth that is in Gold only, by trade.
inline std::vector<TPokemonRecord> CollectionRecords() {
    TPokemonRecord bulbasaur = InRedAndBlue(1, "Bulbasaur", "Pallet Town", true, true);
    bulbasaur.Notes = "The first one, \"my\" starter\r\nnamed Bud, age 1";
    TPokemonRecord squirtle = InRedAndBlue(7, "Squirtle", "Pallet Town", false, false);
    squirtle.LocationRed = "NOT IN THIS GAME";
    TPokemonRecord eevee = MakeCreature(133, "Eevee");
    eevee.LocationGold = "Trade from Bill";
    return {bulbasaur, InRedAndBlue(4, "Charmander", "Route 1", true, false), squirtle,
            InRedAndBlue(25, "Pikachu", "Viridian Forest", false, false), eevee};
}

// The same creatures without a mark or notes.
inline std::vector<TPokemonRecord> UnmarkedCollectionRecords() {
    std::vector<TPokemonRecord> records = CollectionRecords();
    for (TPokemonRecord& record : records) {
        record.Seen = record.Caught = 0;
        record.Notes.clear();
    }
    return records;
}

}  // namespace
