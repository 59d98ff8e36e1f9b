#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "data/Collection.h"
#include "data/HowGot.h"

// The rows of the Still to catch list: the creatures of a game not caught yet, in the order
// chosen, each with its number, name, where it is found in the game (in place order, one of its
// places a row), how rarely, and how it is got there. A row's texts are made only when the view
// asks for them, so a list of many thousands is made again in the time it takes to choose them.
class TStillToCatchModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum TColumn { NumberColumn, NameColumn, PlaceColumn, RarityColumn, HowColumn, ColumnCount };
    // A row's creature number.
    static constexpr int CreatureNumberRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // The rows are of entries of the collection, each got in the game as ways says (HowGotIn).
    void SetRows(std::shared_ptr<const TCollection> collection, TGame game,
                 std::shared_ptr<const std::vector<THowGot>> ways, std::vector<TStillRow> rows);
    // The first row of the creature with that number, or -1.
    int RowOf(int number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::string HowText(const TStillRow& row) const;

    std::shared_ptr<const TCollection> Collection;
    TGame Game = TGame::Red;
    std::shared_ptr<const std::vector<THowGot>> Ways;
    std::vector<TStillRow> Rows;
};
