#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "data/Collection.h"

// The rows of the Still to catch list: the creatures of a game not caught yet, in the order
// chosen, each with its number, name, where it is found in the game and how rarely. A row's
// texts are made only when the view asks for them, so a list of many thousands is made again
// in the time it takes to choose them.
class TStillToCatchModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum TColumn { NumberColumn, NameColumn, PlaceColumn, RarityColumn, ColumnCount };
    // A row's creature number.
    static constexpr int CreatureNumberRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // The rows are entries of the collection, as indexes into its entries.
    void SetRows(std::shared_ptr<const TCollection> collection, TGame game,
                 std::vector<size_t> rows);
    // The row of the creature with that number, or -1.
    int RowOf(int number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::shared_ptr<const TCollection> Collection;
    TGame Game = TGame::Red;
    std::vector<size_t> Rows;
};
