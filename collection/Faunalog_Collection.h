#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "data/Collection.h"
#include "data/HowGot.h"
#include "data/MarksImport.h"
#include "widgets/MadeWhenShown.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QModelIndex;
class QPushButton;
class QTreeView;
class TCreatureWindow;
class TMyDataModule;
class TStillToCatchModel;

// The collection window: how far the user's collection is, for every record and for each
// game, and what is still to catch in the game the user picks, with where and how rarely it
// is found and how it is got there; Space on a creature of that list marks it caught. It exports
// the marks and notes to a CSV file, imports them from one, and prints the checklist of a game. It
// reads the data file whenever it is shown and whenever the main window writes a mark or notes
// while it is shown.
class TCollectionForm : public TMadeWhenShown<QWidget> {
    Q_OBJECT
  public:
    TCollectionForm(TCreatureWindow& faunalog, TMyDataModule& dataModule,
                    QWidget* parent = nullptr);
    ~TCollectionForm() override;

  protected:
    void MakeControls() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One line of the progress: all records, or a game.
    struct TProgressRow {
        QString Name;
        QProgressBar* SeenBar = nullptr;
        QProgressBar* CaughtBar = nullptr;
        QLabel* InGame = nullptr;
        QLabel* WithoutTrade = nullptr;  // none for all records
    };

    void CreateProgressBox();
    void CreateStillBox();
    void CreateButtons();
    void ConnectHandlers();

    void FormShow();
    // Reads the data file again and shows what it holds; an error box when it cannot be read.
    void ReadDataFile();
    // Shows the marks as the record store holds them.
    void ShowRecords();
    void ShowProgress();
    void FillStillList();
    void FitColumns();
    // The game, creatures, order and way chosen for the list.
    TStillChoice Chosen() const;
    // The window's place and choices, kept in the user's settings.
    void KeepPlaceAndChoices() const;
    void ReadChoices();

    void StillListActivated(const QModelIndex& row);
    void StillListHeaderClick(int column);
    // The creature of the list's current row marked caught, and seen, in every record of its
    // number, as the main window's check boxes mark it; both windows then show the marks.
    void MarkCaught();
    void ExportButtonClick();
    void ImportButtonClick();
    void ImportSaveButtonClick();
    void PrintChecklistButtonClick();
    // Asks, imports, and shows what was imported in both windows.
    void Import(const QString& source, const TImportPlan& plan);
    // A file dialog's title, its filter, the folder it opens in, and the name it proposes.
    struct TFileChoice {
        QString Title;
        QString Filter;
        QString Folder;
        QString Name;
        bool ForSaving = false;
    };
    // The file the user picks in a file dialog, once the main window's unsaved notes are saved
    // or left; empty when cancelled.
    QString ChooseFile(const TFileChoice& choice);
    // The collection as the data file holds it now; nothing, after the error box, when it
    // cannot be read.
    std::optional<TCollection> ReadCollectionNow();

    QGroupBox* ProgressBox = nullptr;
    std::array<TProgressRow, AllGames.size() + 1> ProgressRows;  // all records, then each game
    QGroupBox* StillBox = nullptr;
    QComboBox* GameCombo = nullptr;
    QComboBox* ShowCombo = nullptr;
    QComboBox* OrderCombo = nullptr;
    QComboBox* WayCombo = nullptr;
    QTreeView* StillList = nullptr;
    TStillToCatchModel* StillModel = nullptr;
    QLabel* StillCount = nullptr;
    QPushButton* CaughtButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* ImportSaveButton = nullptr;
    QPushButton* PrintChecklistButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* StatusText = nullptr;

    TCreatureWindow& Faunalog;
    TMyDataModule& DataModule;
    std::shared_ptr<const TCollection> Collection;  // as the data file held it when last read
    // How each of its entries is got in WaysGame, once the list has asked.
    std::shared_ptr<const std::vector<THowGot>> Ways;
    TGame WaysGame = TGame::Red;
    QString LastFolder;  // where the last marks file was exported
    QString SaveFolder;  // where the last game save was imported from
    bool Placed = false;
};
