#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "common/CreatureWindow.h"
#include "data/ConfigRecord.h"
#include "data/DataFolder.h"

#include "data/MonsterFile.h"
#include "data/PokemonRecord.h"
#include "data/SheetData.h"
#include "data/TypeChart.h"
#include "widgets/PageControl.h"
#include "widgets/PageMadeWhenShown.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSoundEffect;
class QTextEdit;
class TColourPanel;
class TLinkLabel;
class TListBox;
class TPictureBox;
class TRatingsChart;
class TStringGrid;

// The main window: the creature list and picture on the left, six pages of data on the
// right. It owns the program-wide state of the main window: the data folder, the data file
// object and the Updating flag.
class TFaunalog : public QWidget, public TCreatureWindow {
    Q_OBJECT
  public:
    explicit TFaunalog(QWidget* parent = nullptr);
    ~TFaunalog() override;

    const QString& DataFolder() const override { return DataLocation; }
    QString DataPath(const QString& backslashName) const override;
    // Whether the program itself is filling the controls.
    bool IsUpdating() const { return Updating; }

    // The other windows, created after the main window. The button of a window that is not
    // attached stays disabled.
    struct TOtherWindows {
        QDialog* LegendForm = nullptr;
        QDialog* AboutBox = nullptr;
        QWidget* MapForm = nullptr;
        QWidget* VersionCheckForm = nullptr;
        QWidget* PrintForm = nullptr;
        QWidget* AttInfoForm = nullptr;
        QDialog* TypeInfoForm = nullptr;
        QWidget* CollectionForm = nullptr;
    };
    void AttachWindows(const TOtherWindows& windows);

    // What the other windows ask of the main window.
    std::optional<int> ListOnly(const TListRule& keep) override;
    void ShowFullList() override;
    // The shown creature stays, its entry selected, when the user keeps its unsaved notes.
    bool ShowCreature(int64_t number) override;
    void BringToFront() override;
    TRecords& Records() override { return RecordStore; }
    bool ShowSelectedAgain() override;
    bool LeaveShownCreature() override;
    // The pages not yet shown make their controls first.
    TSheetData SheetData() override;
    const QImage& ShownPicture() const override;
    // The cry player: the program waits for it to open its file before it ends.
    const QSoundEffect& Cry() const { return *CryPlayer; }

    // Pages 2 to 6 are hidden at start-up: pages 2, 3, 4 and 6 make their controls when first
    // shown, page 5 writes its credits then. Printing, and tests that reach every page's
    // controls, make them all at once.
    void MakeEveryPage();
    // Screens exactly 640 pixels wide get a maximized window with only the system menu.
    void ApplyScreenWidth(int screenWidth);

    // The data file's system calls from now on (tests put failing ones in place), and the
    // data file itself, which is open only during an operation.
    void UseFileCalls(TFileCalls& calls) { RecordStore.DataFile().UseFileCalls(calls); }
    const TMonsterFile& DataFile() const { return RecordStore.DataFile(); }

  signals:
    // The type chart is about to open: the creatures of the data file, in file order (none
    // when it cannot be opened), and the number of the creature on display, if any.
    void TypeChartOpening(const std::vector<TCreatureTypes>& creatures,
                          std::optional<uint16_t> shown);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Window-wide state.
    QString DataLocation;  // the data folder, without a trailing separator
    TRecords RecordStore;
    bool ListIsFull = false;  // the list shows every record, in file order
    bool Updating = false;    // set while the program itself fills the controls

    // Record display.
    void ClearDisplay();
    void ShowRecord(const TPokemonRecord& record);
    void LoadPicture(const QString& path);
    void LoadCry(const QString& path);
    QString CreatureFilePath(TCreatureFile file) const;
    void PokemonListClick();
    void PokemonImageClick();
    void NameChange();
    void NameEnter();
    void LabelNameClick();

    // Creature list and searches.
    enum class TMissingDataFile { KeepListQuietly, KeepListAndReport, EmptyListAndReport };
    std::optional<int> FillList(const TListRule& keep, TMissingDataFile missing);
    std::optional<int> FillFullList(TMissingDataFile missing);
    int EntryRow(int64_t number) const;
    void FullListButtonClick();
    void SelectByNumber(int64_t number);
    void FindByNumClick();
    void TypeFindClick();
    void EvolutionListClick();

    // Seen, caught and notes of the shown creature.
    void SeenCheckClick();
    void CaughtCheckClick();
    void SaveButtonClick();
    void NotesTextChanged();
    void ShowNotesCount();
    bool SaveNotes(const std::function<void()>& afterWrite = {});
    void SelectShownEntry();
    void ShowSelectedEntry();

    // Configuration.
    void ColorRadioClick(int tag);
    int ColourCount() const;  // of the fade, as the radio buttons choose it
    void FadeDirComboChange();
    TWindowSettings CollectSettings() const;
    void ColorSelector(TColourPanel* panel);

    // Stats comparison.
    void CompareEditChange();
    void CompareButtonClick();

    void AboutButtonClick();
    void LegendButtonClick();
    void TypInfoButtonClick();

    // Left side.
    QFrame* TitlePanel;
    QLabel* TitleText;
    QLabel* MotoText;
    QLabel* MyInfo;
    TLinkLabel* LabelName;
    QPushButton* AboutButton;
    TListBox* PokemonList;
    QFrame* ImagePanel;
    TPictureBox* PokemonImage;
    QPushButton* PrintButton;
    QPushButton* BersionCheckButton;
    QSoundEffect* CryPlayer;

    TPageControl* PageControl;
    QWidget* Page1;
    TPageMadeWhenShown* Page2;
    TPageMadeWhenShown* Page3;
    TPageMadeWhenShown* Page4;
    TPageMadeWhenShown* Page5;
    TPageMadeWhenShown* Page6;

    // Page 1: the creature's data.
    QGroupBox* FaunalogData;
    QLabel* NumberLabel;
    QLineEdit* Number;
    QPushButton* FindByNum;
    QLabel* NameLabel;
    QLineEdit* Name;
    QPushButton* FullListButton;
    QLabel* Type1Label;
    QComboBox* Type1;
    QPushButton* TypeFind;
    QLabel* Type2Label;
    QComboBox* Type2;
    QPushButton* TypInfoButton;
    QPushButton* CollectionButton;
    QLabel* HeightLabel;
    QLineEdit* HeightData;
    QCheckBox* SeenCheck;
    QLabel* WeightLabel;
    QLineEdit* Weight;
    QCheckBox* CaughtCheck;
    QLabel* RBInfoLebal;
    QPlainTextEdit* RBInfoMemo;
    QLabel* YInfoLabel;
    QPlainTextEdit* YInfoMemo;

    // Page 2: locations.
    QGroupBox* Location = nullptr;
    QPlainTextEdit* Red = nullptr;
    QPlainTextEdit* Blue = nullptr;
    QPlainTextEdit* Yellow = nullptr;
    QPlainTextEdit* Gold = nullptr;
    QPlainTextEdit* Silver = nullptr;
    QPushButton* MapButton = nullptr;

    // Page 3: machines.
    QGroupBox* TmBox = nullptr;
    TStringGrid* TMGrid = nullptr;
    QGroupBox* HmBox = nullptr;
    TStringGrid* HmGrid = nullptr;

    // Page 4: attacks, evolutions and notes.
    QGroupBox* AttacksBox = nullptr;
    TStringGrid* AttackGrid = nullptr;
    QPushButton* AttackInfo = nullptr;
    QGroupBox* EvolutionsBoc = nullptr;
    TListBox* EvolutionList = nullptr;
    QPushButton* LegendButton = nullptr;
    QGroupBox* NotesBox = nullptr;
    QPlainTextEdit* Notes = nullptr;
    QPushButton* SaveButton = nullptr;
    QLabel* NotesCount = nullptr;
    QString NotesShown;     // the notes as shown or last saved: the memo differs when changed
    QString NotesAccepted;  // the memo's text after its last change that was checked
    bool CheckingNotes = false;

    // Page 5: credits and configuration.
    QGroupBox* AboutGroup;
    QTextEdit* CreditsRich;
    QGroupBox* ConfigBox;
    QRadioButton* OneColour;
    QRadioButton* TwoColour;
    QRadioButton* ThreeColour;
    TColourPanel* ColorOneSet;
    TColourPanel* ColorTwoSet;
    TColourPanel* ColorThreeSet;
    QLabel* FadeDirectionLabel;
    QComboBox* FadeDirCombo;
    QLabel* BeginNum;
    QLineEdit* BeginPokenum;

    // Page 6: ratings.
    TRatingsChart* CurrentStatsChart = nullptr;
    QLabel* CompareLabel = nullptr;
    QLineEdit* CompareEdit = nullptr;
    QPushButton* CompareButton = nullptr;
    TRatingsChart* CompareChart = nullptr;

    void CreateControls();
    void CreateLeftSide();
    void CreatePage1();
    void CreatePage5();
    // The makers of the pages hidden at start-up: each makes its page's controls, names them
    // for screen readers, fits their captions and connects their handlers.
    void CreatePage2();
    void CreatePage3();
    void CreatePage4();
    void CreatePage6();
    void NameControls();
    void ConnectHandlers();
    void ConnectPage2();
    void ConnectPage4();
    void ConnectPage6();
    // A button that shows the attached window beside the main window.
    void ConnectWindowButton(QPushButton* button, QWidget* TOtherWindows::*window);
    void EnableWindowButtons();

    void FormCreate();
    void FormClose();
    void ReadSettings();
    void ApplySettings();
    void ApplyDefaultSettings();
    void ApplyWindowSettings(const TWindowSettings& settings);
    bool UpdateShownRecord(const std::function<void(TPokemonRecord&)>& change,
                           const std::function<void()>& afterWrite = {});
    // What the store says changed: the list entries and the shown creature follow it.
    void ShowMarksOf(int number, bool marksChanged);
    void ShowReloadedMarks();
    void ShowMarksOfShownRecord();
    void ShowListMarks(std::optional<int> only);
    void LoadShownPicture();
    QString ConfigPath() const;

    // The settings record read at start-up (none when there was no whole one), the parts of
    // it that the start-up applied, and the window's settings when the start-up ended.
    std::optional<TConfigRecord> StartupConfig;
    unsigned AppliedConfigParts = 0;
    TWindowSettings SettingsAfterStartup;
    // The place the settings file gave, if any, and the one inside the screen the window went
    // to when first shown.
    std::optional<QPoint> SavedPlace;
    QPoint PlaceInside;
    bool PlacedOnScreen = false;

    TOtherWindows Windows;
    std::optional<TPokemonRecord> ShownRecord;  // the creature on display, if any
    QColor WindowColour;                        // the window's base colour, under the fade
    QColor ChosenColour = Qt::black;            // what the colour chooser last gave back
    void WriteCredits();

    // What each page shows of the creature on display, or of none.
    void ShowOnEveryPage();
    void ShowData();
    void ShowLocations();
    void ShowMachines();
    void ShowAttacksAndNotes();
    void ShowStats();
    void FillMachineGrid(TStringGrid* grid, std::span<const TMachineEntry> machines,
                         const QString& yellowHeading, std::span<const TMachineEntry> yellowSlots);
    static void AddStatBars(TRatingsChart* chart, const TPokemonRecord& record);
};
