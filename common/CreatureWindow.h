#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "common/Records.h"
#include "data/PokemonRecord.h"
#include "data/SheetData.h"

// What the other windows ask of the main window, which shows the creature list and the record
// of one creature. The main window implements it; the other windows know it by this alone,
// since no window includes another.
class TCreatureWindow {
  public:
    virtual ~TCreatureWindow() = default;

    // The data folder, without a trailing separator: the other windows read their files
    // from it.
    virtual const QString& DataFolder() const = 0;
    // The full path of a file of the data folder, from its name such as "\Data.JLD".
    virtual QString DataPath(const QString& backslashName) const = 0;

    // The map's location search: the list shows only the records that keep keeps, in file
    // order. Gives how many, or nothing, with the list as it was, when the data file cannot
    // be opened (its error box has been shown then).
    using TListRule = std::function<bool(const TPokemonRecord&)>;
    virtual std::optional<int> ListOnly(const TListRule& keep) = 0;
    // The full list back, as a click of "Full List".
    virtual void ShowFullList() = 0;
    // A jump to a creature: selects the list entry of that number and shows the creature with
    // its picture and cry, as a click on the entry does. False, with nothing changed, when the
    // list has no such entry, or when the user keeps the shown creature's unsaved notes.
    virtual bool ShowCreature(int64_t number) = 0;
    // The main window comes to the front, its list holding the focus.
    virtual void BringToFront() = 0;

    // The record store of the data file, through which every window reads and changes marks
    // and notes, and whose signals every window follows.
    virtual TRecords& Records() = 0;

    // Printing shows the selected creature again first. False when no entry is selected, or
    // when the user keeps unsaved notes of the shown creature.
    virtual bool ShowSelectedAgain() = 0;
    // Before the shown creature is left (another one shown, a sheet printed): notes the user
    // changed and did not save are saved or discarded as the user answers. False when the
    // user cancels: the creature and its notes stay as they are.
    virtual bool LeaveShownCreature() = 0;
    // What the printed sheets hold: the creature as the window shows it, every page's part
    // included.
    virtual TSheetData SheetData() = 0;
    // The picture on display; a null picture when none is shown.
    virtual const QImage& ShownPicture() const = 0;
};
