/*
 * Shows how much of each game is seen and caught, lists what is still to catch, and marks,
 * exports, imports and prints from there. The records stay with the store of the main window:
 * changes go through it, and its signals lead back to ShowRecords, which fills the bars and the
 * list again. The combo boxes hold the choice of rows; Chosen reads them and FillStillList builds
 * the list from them. MakeControls has to run before anything is shown or filled, because the
 * other methods use its controls without testing for them.
 */
#include "collection/Faunalog_Collection.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <ctime>
#include <string>

#include "collection/ChecklistPrinting.h"
#include "collection/ImportQuestion.h"
#include "collection/StillToCatchModel.h"
#include "common/CreatureWindow.h"
#include "common/Faunalog_Module.h"
#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "common/ScreenCentre.h"
#include "data/FileReplacement.h"
#include "data/MarksCsv.h"
#include "data/MarksImport.h"
#include "data/RecordChanges.h"
#include "data/RecordText.h"
#include "data/SaveImport.h"

namespace {

using TColumn = TStillToCatchModel::TColumn;

// The user's choices and the window's place, in the user's settings.
QSettings UserSettings() {
    // Each call makes a new object, but Qt shares the values between objects for the same
    // settings, so what one temporary sets the next one reads.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
}
const QString GeometryKey = QStringLiteral("CollectionForm/Geometry");
const QString GameKey = QStringLiteral("CollectionForm/Game");
const QString ShowKey = QStringLiteral("CollectionForm/Show");
const QString OrderKey = QStringLiteral("CollectionForm/Order");
const QString WayKey = QStringLiteral("CollectionForm/Way");
const QString FolderKey = QStringLiteral("CollectionForm/Folder");
const QString SaveFolderKey = QStringLiteral("CollectionForm/SaveFolder");

QString GameText(TGame game) {
    return QString::fromLatin1(GameName(game));
}

QString Utf8Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A file name as the system takes it.
std::string FileBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QProgressBar* MakeBar(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    // The count and then its whole percentage: 30 in a range up to 150 reads "30 (20%)".
    bar->setFormat(QStringLiteral("%v (%p%)"));
    bar->setTextVisible(true);
    return bar;
}

// A bar of count out of total. A bar of nothing out of nothing stays empty: Qt shows a range
// of 0 to 0 as busy.
void SetBar(QProgressBar* bar, int count, int total, const QString& spoken) {
    bar->setRange(0, std::max(total, 1));
    // Qt ignores a value outside the range and would leave the bar at its old one, so the count is
    // clamped: 5 out of 3 fills the bar at 3. The spoken text still gives the count as it came.
    bar->setValue(std::clamp(count, 0, std::max(total, 1)));
    bar->setAccessibleName(spoken);
    bar->setToolTip(spoken);
}

QComboBox* MakeChoice(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

// The buddy gets the focus when the label's underlined letter is pressed with Alt. Its accessible
// name is the caption without the mark for that letter, so "Sort &by" is spoken as "Sort by".
QLabel* MakeBuddyLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    buddy->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);  // Enter clicks the button that has the focus
    return button;
}

}  // namespace

TCollectionForm::TCollectionForm(TCreatureWindow& faunalog, TMyDataModule& dataModule,
                                 QWidget* parent)
    : TMadeWhenShown(parent, Qt::Window), Faunalog(faunalog), DataModule(dataModule) {
    setObjectName(QStringLiteral("CollectionForm"));
    setWindowTitle(QStringLiteral("Collection"));
    // A mark ticked or notes saved in any window, or the file read again, show here at once,
    // from what the store holds.
    const auto show = Guarded(this, [this] {
        // A hidden window lets the signal pass, as its controls may not be made yet. Nothing is
        // lost by that, because FormShow reads the records again at the next show.
        if (isVisible()) {
            ShowRecords();
        }
    });
    connect(&Faunalog.Records(), &TRecords::RecordChanged, this, [show](int, bool marksChanged) {
        if (marksChanged) {
            show();
        }
    });
    // How each creature is got follows from the places, which only a reading can change.
    connect(&Faunalog.Records(), &TRecords::Reloaded, this, [this, show] {
        // Dropped even while the window is hidden, and before show() runs: FillStillList keeps
        // using Ways for the same game as long as it is set, and would go on showing the places of
        // the old reading.
        Ways.reset();
        show();
    });
}

TCollectionForm::~TCollectionForm() {
    // A window destroyed while visible has had no hideEvent, and one sent later by a base class
    // destructor would no longer reach the override here. A window already hidden kept its place
    // and choices in hideEvent.
    if (isVisible()) {
        KeepPlaceAndChoices();
    }
}

void TCollectionForm::MakeControls() {
    CreateProgressBox();
    CreateStillBox();
    CreateButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBox);
    layout->addWidget(StillBox, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {ExportButton, ImportButton, ImportSaveButton, PrintChecklistButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    layout->addWidget(StatusText);
    // Before ConnectHandlers, so that setting the four combo boxes to the kept choices does not
    // fill the list once for each of them.
    ReadChoices();
    ConnectHandlers();
    resize(760, 640);
}

void TCollectionForm::CreateProgressBox() {
    ProgressBox = new QGroupBox(QStringLiteral("Progress"), this);
    ProgressBox->setObjectName(QStringLiteral("ProgressBox"));
    auto* grid = new QGridLayout(ProgressBox);
    const QString headings[] = {QStringLiteral("Seen"), QStringLiteral("Caught"),
                                QStringLiteral("In game"), QStringLiteral("Without trade")};
    for (int column = 0; column < 4; ++column) {
        grid->addWidget(new QLabel(headings[column], ProgressBox), 0, column + 1);
    }
    // Row 0 is for all creatures together and row k + 1 for AllGames[k]. ShowProgress counts on
    // this order when it looks up the game of a row as AllGames[k - 1].
    ProgressRows[0].Name = QStringLiteral("All");
    for (size_t k = 0; k < AllGames.size(); ++k) {
        ProgressRows[k + 1].Name = GameText(AllGames[k]);
    }
    int line = 1;
    for (TProgressRow& row : ProgressRows) {
        auto* name = new QLabel(row.Name, ProgressBox);
        // The object names are made from the row's name, as in "AllLabel" and "AllSeenBar", so
        // each control in the grid can be found by its own.
        name->setObjectName(row.Name + QStringLiteral("Label"));
        row.SeenBar = MakeBar(ProgressBox, row.Name + QStringLiteral("SeenBar"));
        row.CaughtBar = MakeBar(ProgressBox, row.Name + QStringLiteral("CaughtBar"));
        row.InGame = new QLabel(ProgressBox);
        row.InGame->setObjectName(row.Name + QStringLiteral("InGame"));
        row.InGame->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, line, 0);
        grid->addWidget(row.SeenBar, line, 1);
        grid->addWidget(row.CaughtBar, line, 2);
        grid->addWidget(row.InGame, line, 3);
        if (line > 1) {
            row.WithoutTrade = new QLabel(ProgressBox);
            row.WithoutTrade->setObjectName(row.Name + QStringLiteral("WithoutTrade"));
            row.WithoutTrade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(row.WithoutTrade, line, 4);
        }
        ++line;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

void TCollectionForm::CreateStillBox() {
    StillBox = new QGroupBox(QStringLiteral("Still to catch"), this);
    StillBox->setObjectName(QStringLiteral("StillBox"));
    QStringList games;
    for (const TGame game : AllGames) {
        games << GameText(game);
    }
    // In the order of TStillShown, TStillOrder and, after any way, TWay.
    GameCombo = MakeChoice(StillBox, "GameCombo", games);
    ShowCombo = MakeChoice(StillBox, "ShowCombo",
                           {QStringLiteral("Not seen"), QStringLiteral("Seen, not caught"),
                            QStringLiteral("Not caught")});
    OrderCombo =
        MakeChoice(StillBox, "OrderCombo",
                   {QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Place"),
                    QStringLiteral("Rarity"), QStringLiteral("How got")});
    WayCombo = MakeChoice(StillBox, "WayCombo",
                          {QStringLiteral("Any way"), QStringLiteral("Found here"),
                           QStringLiteral("By evolving"), QStringLiteral("By trade")});
    auto* choices = new QHBoxLayout;
    choices->addWidget(MakeBuddyLabel(StillBox, "GameLabel", QStringLiteral("&Game"), GameCombo));
    choices->addWidget(GameCombo);
    choices->addSpacing(12);
    choices->addWidget(MakeBuddyLabel(StillBox, "ShowLabel", QStringLiteral("&Show"), ShowCombo));
    choices->addWidget(ShowCombo);
    choices->addSpacing(12);
    choices->addWidget(
        MakeBuddyLabel(StillBox, "OrderLabel", QStringLiteral("Sort &by"), OrderCombo));
    choices->addWidget(OrderCombo);
    choices->addSpacing(12);
    choices->addWidget(MakeBuddyLabel(StillBox, "WayLabel", QStringLiteral("&Way"), WayCombo));
    choices->addWidget(WayCombo);
    choices->addStretch(1);

    StillList = new QTreeView(StillBox);
    StillList->setObjectName(QStringLiteral("StillList"));
    StillList->setAccessibleName(QStringLiteral("Still to catch"));
    // The list is the model's parent and deletes it along with itself.
    StillModel = new TStillToCatchModel(StillList);
    StillList->setModel(StillModel);
    StillList->setRootIsDecorated(false);
    StillList->setUniformRowHeights(true);
    StillList->setAllColumnsShowFocus(true);
    StillList->setSelectionMode(QAbstractItemView::SingleSelection);
    StillList->setToolTip(QStringLiteral(
        "Enter or a double click shows the creature, Space marks it caught; a heading sorts"));
    // The window sees the list's key presses before the list does, which is how eventFilter gets
    // at Space.
    StillList->installEventFilter(this);
    QHeaderView* header = StillList->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    // These two columns share the width left over by the other three, whose widths FitColumns
    // sets.
    header->setSectionResizeMode(TColumn::PlaceColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(TColumn::HowColumn, QHeaderView::Stretch);
    StillCount = new QLabel(StillBox);
    StillCount->setObjectName(QStringLiteral("StillCount"));
    CaughtButton = MakeButton(StillBox, "CaughtButton", QStringLiteral("Mark &caught"));
    CaughtButton->setToolTip(QStringLiteral("Marks the creature of the list caught (Space)"));

    auto* layout = new QVBoxLayout(StillBox);
    layout->addLayout(choices);
    layout->addWidget(StillList, 1);
    auto* under = new QHBoxLayout;
    under->addWidget(StillCount, 1);
    under->addWidget(CaughtButton);
    layout->addLayout(under);
}

void TCollectionForm::CreateButtons() {
    ExportButton = MakeButton(this, "ExportButton", QString::fromUtf8("&Export marks and notes…"));
    ImportButton = MakeButton(this, "ImportButton", QString::fromUtf8("&Import marks and notes…"));
    ImportSaveButton =
        MakeButton(this, "ImportSaveButton", QString::fromUtf8("Import ga&me save…"));
    ImportSaveButton->setAccessibleName(QStringLiteral("Import game save"));
    PrintChecklistButton =
        MakeButton(this, "PrintChecklistButton", QStringLiteral("&Print checklist"));
    CloseButton = MakeButton(this, "CloseButton", QStringLiteral("Close"));
    StatusText = new QLabel(this);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    StatusText->setTextFormat(Qt::PlainText);  // it names the user's files
    StatusText->setWordWrap(true);
    StatusText->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TCollectionForm::ConnectHandlers() {
    for (QComboBox* combo : {GameCombo, ShowCombo, OrderCombo, WayCombo}) {
        // The signal comes only when the index changes, so choosing the same item again does not
        // fill the list anew. StillListHeaderClick has to allow for that.
        connect(combo, &QComboBox::currentIndexChanged, this,
                Guarded(this, [this] { FillStillList(); }));
    }
    connect(StillList, &QTreeView::activated, this, [this](const QModelIndex& row) {
        RunHandler(this, [this, &row] { StillListActivated(row); });
    });
    connect(StillList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { StillListHeaderClick(column); });
    connect(CaughtButton, &QPushButton::clicked, this, Guarded(this, [this] { MarkCaught(); }));
    connect(ExportButton, &QPushButton::clicked, this,
            Guarded(this, [this] { ExportButtonClick(); }));
    connect(ImportButton, &QPushButton::clicked, this,
            Guarded(this, [this] { ImportButtonClick(); }));
    connect(ImportSaveButton, &QPushButton::clicked, this,
            Guarded(this, [this] { ImportSaveButtonClick(); }));
    connect(PrintChecklistButton, &QPushButton::clicked, this,
            Guarded(this, [this] { PrintChecklistButtonClick(); }));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

void TCollectionForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show comes through here, not just the first, so a window opened again starts from a
    // fresh reading of the data file.
    RunHandler(this, [this] { FormShow(); });
}

void TCollectionForm::hideEvent(QHideEvent* event) {
    KeepPlaceAndChoices();
    QWidget::hideEvent(event);
}

// The window stands where the user left it, in the middle of the screen the first time, and
// always inside the screen.
void TCollectionForm::FormShow() {
    // Only the first show takes the place from the settings. Later ones leave the window where it
    // stood when it was hidden. With nothing kept yet the bytes are empty, restoreGeometry gives
    // false, and the window goes to the middle.
    if (!Placed) {
        Placed = true;
        if (!restoreGeometry(UserSettings().value(GeometryKey).toByteArray())) {
            MoveToScreenCentre(this);
        }
    }
    // The kept place may come from a larger screen, or from one no longer connected.
    KeepInsideScreen(this);
    ReadDataFile();
}

// Space on the list marks its creature caught.
bool TCollectionForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StillList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            RunHandler(this, [this] { MarkCaught(); });
            // The key ends here, so the list does not also act on it in its own way. Space
            // together with Ctrl or Shift goes on to the list as usual.
            return true;
        }
    }
    return TMadeWhenShown::eventFilter(watched, event);
}

void TCollectionForm::ReadDataFile() {
    // Only whether the reading worked counts here; the copy it gives is dropped, and ShowRecords
    // points at the store's own collection. After a failure, of which the user has been told by
    // then, the bars and the list are emptied so that no old marks stay in view.
    if (ReadCollectionNow()) {
        ShowRecords();
    } else {
        Collection = nullptr;
        Ways.reset();
        ShowProgress();
        FillStillList();
    }
    // Comes last because the width of the name column is measured on the collection just set.
    FitColumns();
}

// The window shows the store's own collection, which lives as long as the main window: it is
// not copied for each mark.
void TCollectionForm::ShowRecords() {
    // The deleter does nothing, because the store owns the collection and this pointer must never
    // free it. It is a shared_ptr so that it can be handed to the model like Ways.
    Collection = std::shared_ptr<const TCollection>(&Faunalog.Records().Collection(), [](auto*) {});
    ShowProgress();
    FillStillList();
}

// Another window or program may have changed the data file meanwhile.
void TCollectionForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event also comes when the window loses the focus, hence the second test. The result of
    // Refresh is not looked at, so a missing file opens no message box each time the user comes
    // back to the window; new data arrives through the Reloaded signal.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        RunHandler(this, [this] { Faunalog.Records().Refresh(); });
    }
}

// Gives a copy, unlike ShowRecords, so that what is exported, planned or printed stays the same
// while a dialog is open, even if the store changes meanwhile. When it gives nothing, the user has
// already seen the error, and callers just return.
std::optional<TCollection> TCollectionForm::ReadCollectionNow() {
    if (!Faunalog.Records().Refresh()) {
        ShowErrorBox(this, DataFileMissingText);
        return std::nullopt;
    }
    return Faunalog.Records().Collection();
}

void TCollectionForm::ShowProgress() {
    const TCollection none;
    // Without a collection an empty one is shown, so the bars and counts are overwritten and not
    // left at their last values.
    const TCollection& collection = Collection ? *Collection : none;
    for (size_t k = 0; k < ProgressRows.size(); ++k) {
        const TProgressRow& row = ProgressRows[k];
        const TProgress& progress = k == 0 ? collection.All : collection.In(AllGames[k - 1]);
        const QString of = k == 0 ? QStringLiteral("of %1 creatures").arg(progress.InGame)
                                  : QStringLiteral("of %1 in the game").arg(progress.InGame);
        SetBar(row.SeenBar, progress.Seen, progress.InGame,
               QStringLiteral("%1: %2 seen %3").arg(row.Name).arg(progress.Seen).arg(of));
        SetBar(row.CaughtBar, progress.Caught, progress.InGame,
               QStringLiteral("%1: %2 caught %3").arg(row.Name).arg(progress.Caught).arg(of));
        row.InGame->setText(QString::number(progress.InGame));
        row.InGame->setAccessibleName(
            QStringLiteral("%1: %2 in the game").arg(row.Name).arg(progress.InGame));
        // The pointer is null for row 0 alone, so k is at least 1 here and k - 1 cannot wrap
        // around.
        if (row.WithoutTrade) {
            const int count = WithoutTradeCount(collection, AllGames[k - 1]);
            row.WithoutTrade->setText(QString::number(count));
            row.WithoutTrade->setAccessibleName(
                QStringLiteral("%1: %2 to be had without a trade").arg(row.Name).arg(count));
        }
    }
}

// The list keeps the creature the user stood on when it is still to catch, or else the row
// where it stood.
void TCollectionForm::FillStillList() {
    // The creature and its row are noted before SetRows replaces the rows, after which the old
    // index could no longer be asked. Without a current row the number is -1 and the row 0, so the
    // list starts at its top.
    const QModelIndex current = StillList->currentIndex();
    const int currentNumber =
        current.isValid() ? current.data(TStillToCatchModel::CreatureNumberRole).toInt() : -1;
    const int currentRow = current.isValid() ? current.row() : 0;
    const TStillChoice choice = Chosen();
    const TGame game = choice.Game;
    std::vector<TStillRow> still;
    if (Collection) {
        still = StillToCatch(*Collection, choice);
        // How each creature is got is worked out once per game and kept, since neither a mark nor
        // another choice of Show, Sort by or Way alters it. Another game, or a reset after a
        // reading, has it worked out again.
        if (!Ways || WaysGame != game) {
            Ways = std::make_shared<const std::vector<THowGot>>(HowGotIn(*Collection, game));
            WaysGame = game;
        }
    }
    // Both numbers are taken before the rows are moved into the model, which leaves still without
    // a value to count on. The number of rows decides which row can be current; the number of
    // creatures goes into the text.
    const int count = int(still.size());
    const size_t creatures = EntryCount(still);
    StillModel->SetRows(Collection, game, Ways, std::move(still));
    // Setting the arrow from code does not count as a click on the heading, so this does not lead
    // back into StillListHeaderClick.
    StillList->header()->setSortIndicator(int(choice.Order), Qt::AscendingOrder);
    CaughtButton->setEnabled(count > 0);
    if (count > 0) {
        // When the creature has left the list, the one that moved up into its row becomes current,
        // so pressing Space again and again works down the list. With row 9 current as the last of
        // ten and nine rows left, min(9, 8) gives row 8, the new last one.
        const int kept = StillModel->RowOf(currentNumber);
        const QModelIndex row =
            StillModel->index(kept >= 0 ? kept : std::min(currentRow, count - 1), 0);
        StillList->setCurrentIndex(row);
        StillList->scrollTo(row);
    }
    if (!Collection) {
        StillCount->clear();
        return;
    }
    // The text in brackets repeats the choices in small letters, such as "not caught, by trade".
    // With any way chosen the second part is left out.
    QString shown = ShowCombo->currentText().toLower();
    if (choice.Way) {
        shown += QStringLiteral(", ") + WayCombo->currentText().toLower();
    }
    StillCount->setText(
        count == 0
            ? QStringLiteral("Nothing is left to catch in %1 (%2).").arg(GameText(game), shown)
            : QStringLiteral("%1 of the %2 creatures in %3 are still to catch (%4).")
                  .arg(creatures)
                  .arg(Collection->In(game).InGame)
                  .arg(GameText(game), shown));
}

// The number and rarity columns fit their widest texts, the name column the longest name of
// the data file, whatever the list shows; the place and how it is got share the rest.
void TCollectionForm::FitColumns() {
    const QFontMetrics metrics(StillList->font());
    QHeaderView* header = StillList->header();
    const int padding = 3 * StillList->style()->pixelMetric(QStyle::PM_HeaderMargin);
    // A column is never narrower than its heading, so with no names to measure the name column
    // still shows its own. The padding is added to whichever text is wider.
    const auto fit = [&](TColumn column, int textWidth) {
        const QString heading = StillModel->headerData(column, Qt::Horizontal).toString();
        header->resizeSection(
            column,
            std::max(textWidth, header->fontMetrics().horizontalAdvance(heading)) + padding);
    };
    int names = 0;
    if (Collection) {
        for (const TCollectionEntry& entry : Collection->Entries) {
            names = std::max(names, metrics.horizontalAdvance(FromRecordText(entry.Name)));
        }
    }
    int rarities = 0;
    // Measured from this list of codes and not from the rows, so the column keeps its width when
    // the choice changes. The text of a new code is measured only once the code is added here.
    for (const char code : {'C', 'S', 'R', 'M', 'F', 'N', '9'}) {
        rarities = std::max(rarities, metrics.horizontalAdvance(FromRecordText(RarityText(code))));
    }
    // Room for five digits, as many as the largest uint16_t has, which is the type MarkCaught
    // passes a number on as.
    fit(TColumn::NumberColumn, metrics.horizontalAdvance(QStringLiteral("00000")));
    fit(TColumn::NameColumn, names);
    fit(TColumn::RarityColumn, rarities);
}

// The positions in the combo boxes are turned straight into enum values, so their items and the
// enums must keep the same order. A box without a current item gives -1 and is read as its first
// item. Position 0 of Way means any way and leaves the choice unset, which moves the rest by one:
// position 2, "By evolving", becomes the TWay of value 1.
TStillChoice TCollectionForm::Chosen() const {
    TStillChoice choice;
    choice.Game = AllGames[size_t(std::max(GameCombo->currentIndex(), 0))];
    choice.Shown = static_cast<TStillShown>(std::max(ShowCombo->currentIndex(), 0));
    choice.Order = static_cast<TStillOrder>(std::max(OrderCombo->currentIndex(), 0));
    if (WayCombo->currentIndex() > 0) {
        choice.Way = static_cast<TWay>(WayCombo->currentIndex() - 1);
    }
    return choice;
}

void TCollectionForm::KeepPlaceAndChoices() const {
    QSettings settings = UserSettings();
    settings.setValue(GeometryKey, saveGeometry());
    // The game is kept by name, so the setting still fits if the order of AllGames changes. The
    // other three are kept as positions, and putting their items in another order would change
    // what a kept setting means.
    settings.setValue(GameKey, GameCombo->currentText());
    settings.setValue(ShowKey, ShowCombo->currentIndex());
    settings.setValue(OrderKey, OrderCombo->currentIndex());
    settings.setValue(WayKey, WayCombo->currentIndex());
}

// The choices the user made last; at first, every creature not caught in Red by number.
void TCollectionForm::ReadChoices() {
    const QSettings settings = UserSettings();
    // A name that is missing or not in the list gives -1 from findText, and so the first game.
    GameCombo->setCurrentIndex(
        std::max(GameCombo->findText(settings.value(GameKey).toString(), Qt::MatchFixedString), 0));
    // A kept position is used only if the box has it. Show has three items, so 0 to 2 are taken,
    // and 3 or -1 falls back to the one for Both.
    const int shown = settings.value(ShowKey, int(TStillShown::Both)).toInt();
    ShowCombo->setCurrentIndex(shown >= 0 && shown < ShowCombo->count() ? shown
                                                                        : int(TStillShown::Both));
    const int order = settings.value(OrderKey, 0).toInt();
    OrderCombo->setCurrentIndex(order >= 0 && order < OrderCombo->count() ? order : 0);
    const int way = settings.value(WayKey, 0).toInt();
    WayCombo->setCurrentIndex(way >= 0 && way < WayCombo->count() ? way : 0);
    LastFolder = settings.value(FolderKey, QDir::homePath()).toString();
    SaveFolder = settings.value(SaveFolderKey, QDir::homePath()).toString();
}

// A clicked column is used as a position in OrderCombo, and FillStillList uses an order as the
// column for the arrow, so columns and orders have to run in the same sequence.
static_assert(int(TColumn::HowColumn) == int(TStillOrder::How), "a column for each order");

// A heading sorts the list by its column, as the Sort by choice of the same name does; the
// header's own turn of the arrow on a second click is undone, since every order goes one way.
void TCollectionForm::StillListHeaderClick(int column) {
    // A new column fills the list through the signal of the combo box. A second click on the same
    // one changes no index and sends no signal, so the arrow the header has just turned is set
    // back by the next line.
    OrderCombo->setCurrentIndex(column);
    StillList->header()->setSortIndicator(column, Qt::AscendingOrder);
}

// Notes typed in the main window and not saved are saved or left first, as before an import,
// since the main window then shows the marks and notes of the data file.
void TCollectionForm::MarkCaught() {
    const QModelIndex row = StillList->currentIndex();
    if (!row.isValid()) {
        return;
    }
    // Number and name are read before anything is saved: leaving the shown creature or making the
    // change can fill the list anew, and row would then no longer stand for this creature.
    const int number = row.data(TStillToCatchModel::CreatureNumberRole).toInt();
    const QString name = row.siblingAtColumn(TColumn::NameColumn).data().toString();
    if (!Faunalog.LeaveShownCreature()) {
        return;
    }
    try {
        // The list is not filled here. The store's RecordChanged signal does that, for this window
        // as for any other that changes a mark.
        if (!Faunalog.Records().Change(uint16_t(number), CaughtAndSeenChange())) {
            ShowErrorBox(this, DataFileMissingText);
            return;
        }
    } catch (const TRecordBusy&) {
        ShowMessage(this, TMessageKind::Warning, RecordBusyText(name));
        return;
    }
    StatusText->setText(QStringLiteral("%1 was marked caught.").arg(name));
}

// The main window shows the creature, from its full list when the list shows only some.
void TCollectionForm::StillListActivated(const QModelIndex& row) {
    if (!row.isValid()) {
        return;
    }
    const int number = row.data(TStillToCatchModel::CreatureNumberRole).toInt();
    if (!Faunalog.ShowCreature(number)) {
        Faunalog.ShowFullList();
        // Only a creature missing from the full list as well gets the message, and the main window
        // then stays where it is.
        if (!Faunalog.ShowCreature(number)) {
            ShowErrorBox(
                this,
                QStringLiteral("The main window's list has no creature numbered %1.").arg(number));
            return;
        }
    }
    Faunalog.BringToFront();
}

// Notes typed in the main window and not saved yet are saved first, or left, as the user says;
// cancelling that question cancels the choice too.
QString TCollectionForm::ChooseFile(const TFileChoice& choice) {
    // Asked before the dialog opens, so that notes the user chooses to save are in the data file
    // by the time the caller reads it. An empty path stands for any kind of cancelling, here and
    // below.
    if (!Faunalog.LeaveShownCreature()) {
        return {};
    }
    QFileDialog dialog(this, choice.Title);
    dialog.setObjectName(QStringLiteral("MarksFileDialog"));
    dialog.setAcceptMode(choice.ForSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice.ForSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({choice.Filter, QStringLiteral("All files (*)")});
    dialog.setDirectory(choice.Folder);
    if (!choice.Name.isEmpty()) {
        // The ending of the proposed name is added to a name typed without one: with "Pc Faunalog
        // marks.csv" proposed, "mine" becomes "mine.csv". The imports propose no name and skip
        // this.
        dialog.setDefaultSuffix(QFileInfo(choice.Name).suffix());
        dialog.selectFile(choice.Name);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void TCollectionForm::ExportButtonClick() {
    const QString file = ChooseFile({QStringLiteral("Export marks and notes"),
                                     QStringLiteral("Marks and notes (*.csv)"), LastFolder,
                                     QStringLiteral("Pc Faunalog marks.csv"), true});
    if (file.isEmpty()) {
        return;
    }
    // Remembered before anything is written, so the next dialog opens in this folder even if the
    // export fails.
    LastFolder = QFileInfo(file).absolutePath();
    UserSettings().setValue(FolderKey, LastFolder);
    // Read only after the dialog, so the file gets the marks and notes as they are now, with those
    // just saved in ChooseFile.
    const std::optional<TCollection> collection = ReadCollectionNow();
    if (!collection) {
        return;
    }
    if (const std::string failure =
            ReplaceFileWhole(FileBytes(file), MarksCsv(collection->Entries));
        !failure.empty()) {
        // Both texts go into one call of arg, which fills them in together. With a call for each,
        // a "%2" in the file's name would be taken for the place of the reason.
        ShowErrorBox(this, QStringLiteral("The marks and notes could not be written to \"%1\": %2")
                               .arg(file, Utf8Text(failure)));
        return;
    }
    StatusText->setText(
        QStringLiteral("The marks and notes of %1 creatures were written to \"%2\".")
            .arg(collection->Entries.size())
            .arg(file));
}

// Nothing is changed before the user has seen what will change and said yes, and the marks as
// they are have been kept in a file of the data folder, which imported undoes the import. The
// file dialog opens in the data folder, where those files are.
void TCollectionForm::ImportButtonClick() {
    const QString file = ChooseFile({QStringLiteral("Import marks and notes"),
                                     QStringLiteral("Marks and notes (*.csv)"),
                                     Faunalog.DataFolder(),
                                     {},
                                     false});
    if (file.isEmpty()) {
        return;
    }
    // The whole file is read and checked before the collection is fetched, so a file with an error
    // in it ends the import before any plan is made.
    const auto read = ReadMarksFile(FileBytes(file));
    if (const auto* error = std::get_if<TMarksCsvError>(&read)) {
        // A line number of 0 stands for an error that belongs to no line, and the message then
        // leaves the line out.
        const QString where =
            error->Line > 0 ? QStringLiteral(", line %1").arg(error->Line) : QString();
        ShowErrorBox(this, QStringLiteral("Nothing was imported from \"%1\"%2: %3.")
                               .arg(file, where, Utf8Text(error->Reason)));
        return;
    }
    const std::optional<TCollection> collection = ReadCollectionNow();
    if (collection) {
        Import(QStringLiteral("\"%1\"").arg(file),
               PlanImport(collection->Entries, std::get<std::vector<TMarksRow>>(read)));
    }
}

// The seen and owned marks of a game's save, added to those the records have.
void TCollectionForm::ImportSaveButtonClick() {
    const QString file = ChooseFile({QStringLiteral("Import game save"),
                                     QStringLiteral("Game saves (*.sav *.srm *.sa1 *.dat)"),
                                     SaveFolder,
                                     {},
                                     false});
    if (file.isEmpty()) {
        return;
    }
    // Saves have a folder of their own in the settings, apart from the one for exports, so neither
    // dialog moves the other's starting place.
    SaveFolder = QFileInfo(file).absolutePath();
    UserSettings().setValue(SaveFolderKey, SaveFolder);
    TSaveReading read = ReadGameSaveFile(FileBytes(file));
    if (const auto* refusal = std::get_if<TSaveRefusal>(&read)) {
        ShowErrorBox(this, QStringLiteral("Nothing was imported from \"%1\": %2")
                               .arg(file, Utf8Text(refusal->Reason)));
        return;
    }
    const TGameSave& save = std::get<TGameSave>(read);
    // Fetched after the dialog and the reading, so that the plan compares the save with the marks
    // the records have at that moment.
    const std::optional<TCollection> collection = ReadCollectionNow();
    if (collection) {
        Import(QStringLiteral("\"%1\" (%2)").arg(file, Utf8Text(SaveSummary(save))),
               PlanSaveImport(collection->Entries, save));
    }
}

// Both imports end here with a finished plan. A no returns before the store is handed over, and
// the status text keeps what it said. After a yes, ImportConfirmed gets the store, the plan and
// the data folder and gives the text to show.
void TCollectionForm::Import(const QString& source, const TImportPlan& plan) {
    if (!ConfirmImport(this, source, plan)) {
        return;
    }
    StatusText->setText(ImportConfirmed(this, Faunalog.Records(), plan, Faunalog.DataFolder()));
}

void TCollectionForm::PrintChecklistButtonClick() {
    const std::optional<TCollection> collection = ReadCollectionNow();
    if (!collection) {
        return;
    }
    // Taken once, like the collection, so the pages counted for the dialog and the printout come
    // from the same rows.
    const TStillChoice choice = Chosen();
    QPrinter& printer = DataModule.Printer();
    // The count is for the printer as it was set up before the dialog. If the user picks other
    // paper there, PrintChecklist lays the checklist out again on the same printer object and goes
    // by its own count. Cancelling prints nothing.
    if (DataModule.RunPrintDialog(ChecklistPageCount(printer, *collection, choice))) {
        PrintChecklist(printer, *collection, choice);
    }
}
