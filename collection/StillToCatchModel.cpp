/*
 * Serves the list's cells from a collection, the ways its entries are got and the chosen rows,
 * which SetRows hands over together. A row holds an index, Entry, that is used in both
 * Collection->Entries and Ways, so all three must belong to the same collection and game. Until
 * the first SetRows there are no rows, and the row checks keep the null pointers from being read.
 */
#include "collection/StillToCatchModel.h"

#include "common/RecordTextQt.h"
#include "data/Location.h"
#include "data/RecordText.h"

void TStillToCatchModel::SetRows(std::shared_ptr<const TCollection> collection, TGame game,
                                 std::shared_ptr<const std::vector<THowGot>> ways,
                                 std::vector<TStillRow> rows) {
    // All four members change inside the reset, so a view never reads new rows against the old
    // collection. Views drop their current row and selection here; RowOf can find a creature again
    // by its number.
    beginResetModel();
    Collection = std::move(collection);
    Game = game;
    Ways = std::move(ways);
    Rows = std::move(rows);
    endResetModel();
}

int TStillToCatchModel::RowOf(int number) const {
    // Searches from the top, as a creature can have several rows: for numbers 4, 4, 7, asking for
    // 7 gives 2, and asking for 5 gives -1.
    for (size_t row = 0; row < Rows.size(); ++row) {
        if (Collection->Entries[Rows[row].Entry].Number == number) {
            return int(row);
        }
    }
    return -1;
}

int TStillToCatchModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(Rows.size());
}

int TStillToCatchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// A row of a place says how it is got there; another row, how it is got at its first place.
std::string TStillToCatchModel::HowText(const TStillRow& row) const {
    const THowGot& how = (*Ways)[row.Entry];
    if (row.Place || how.Way != TWay::Wild) {
        return HowGotText(how, row.Place ? row.Place->Note : "");
    }
    // Only a wild creature in a row without a place gets this far; its place text is parsed for
    // the first place's note, or an empty note when no place is found.
    const TLocation location = LocationOf(Collection->Entries[row.Entry].PlaceIn(Game));
    return HowGotText(how, location.Places.empty() ? "" : location.Places.front().Note);
}

QVariant TStillToCatchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= Rows.size()) {
        return {};
    }
    const TStillRow& row = Rows[size_t(index.row())];
    const TCollectionEntry& entry = Collection->Entries[row.Entry];
    // Answered before the column is looked at, so any cell of a row gives its creature's number.
    if (role == CreatureNumberRole) {
        return entry.Number;
    }
    // The two columns with long texts repeat them as a tooltip; the others have none.
    const bool longText = index.column() == PlaceColumn || index.column() == HowColumn;
    if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && longText)) {
        return {};
    }
    switch (index.column()) {
        case NumberColumn:
            return FromRecordText(PadNumber(entry.Number));
        case NameColumn:
            return FromRecordText(entry.Name);
        case PlaceColumn:
            return FromRecordText(row.Place ? PlaceText(*row.Place) : entry.PlaceIn(Game));
        case RarityColumn:
            return FromRecordText(RarityText(entry.RarityIn(Game)));
        case HowColumn:
            return FromRecordText(HowText(row));
        default:
            return {};
    }
}

QVariant TStillToCatchModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case NumberColumn:
            return QStringLiteral("Number");
        case NameColumn:
            return QStringLiteral("Name");
        case PlaceColumn:
            return QStringLiteral("Where");
        case RarityColumn:
            return QStringLiteral("Rarity");
        case HowColumn:
            return QStringLiteral("How got");
        default:
            return {};
    }
}
