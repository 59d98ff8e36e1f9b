#include "collection/StillToCatchModel.h"

#include "common/RecordTextQt.h"
#include "data/RecordText.h"

void TStillToCatchModel::SetRows(std::shared_ptr<const TCollection> collection, TGame game,
                                 std::vector<size_t> rows) {
    beginResetModel();
    Collection = std::move(collection);
    Game = game;
    Rows = std::move(rows);
    endResetModel();
}

int TStillToCatchModel::RowOf(int number) const {
    for (size_t row = 0; row < Rows.size(); ++row) {
        if (Collection->Entries[Rows[row]].Number == number) {
            return int(row);
        }
    }
    return -1;
}

int TStillToCatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Rows.size());
}

int TStillToCatchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TStillToCatchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= Rows.size()) {
        return {};
    }
    const TCollectionEntry& entry = Collection->Entries[Rows[size_t(index.row())]];
    if (role == CreatureNumberRole) {
        return entry.Number;
    }
    if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && index.column() == PlaceColumn)) {
        return {};
    }
    switch (index.column()) {
        case NumberColumn:
            return FromRecordText(PadNumber(entry.Number));
        case NameColumn:
            return FromRecordText(entry.Name);
        case PlaceColumn:
            return FromRecordText(entry.PlaceIn(Game));
        case RarityColumn:
            return FromRecordText(RarityText(entry.RarityIn(Game)));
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
        default:
            return {};
    }
}
