#pragma once

class QListWidgetItem;
struct TCollectionEntry;

// Gives a creature list entry the texts and mark of the record's marks: "025 - Pikachu   C",
// spoken "025 - Pikachu, caught".
void ShowEntryMarks(QListWidgetItem& item, const TCollectionEntry& entry);
