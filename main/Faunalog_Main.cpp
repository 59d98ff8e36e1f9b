/*
 * Builds the main window's behaviour: connects its controls, shortcuts and the record store to
 * handlers, then runs the start-up that finds the data folder, reads the settings, binds the data
 * file and fills the creature list. Windows that work beside this one are not made here; they
 * arrive later through one struct of pointers, and the buttons that open them stay disabled until
 * their pointer is set. Pages made on first showing connect their own handlers at that moment and
 * then bring their window buttons up to date. Handlers share the data folder, the record store and
 * the creature on display.
 */
#include "main/Faunalog_Main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSoundEffect>
#include <QTextEdit>

#include "common/MailLink.h"
#include "common/MessageBoxes.h"
#include "common/ProductInfo.h"
#include "common/RecordLockWait.h"
#include "common/ScreenCentre.h"
#include "data/DataFolder.h"
#include "main/Credits.h"
#include "main/DataLocation.h"
#include "main/MarkedEntryDelegate.h"
#include "main/UpdatingScope.h"
#include "widgets/ColourPanel.h"
#include "widgets/DesktopConventions.h"
#include "widgets/EnterKeyFilter.h"
#include "widgets/LinkLabel.h"
#include "widgets/ListBox.h"
#include "widgets/PictureBox.h"
#include "widgets/StringGrid.h"

namespace {

// CustomizeWindowHint switches off the platform's default caption buttons, so a window gets just
// the ones listed. Minimize and maximize must be added where they are wanted.
constexpr Qt::WindowFlags CaptionButtons = Qt::Window | Qt::CustomizeWindowHint |
                                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowCloseButtonHint;

// Shows a window that works beside the main window, in front of it.
void ShowBeside(QWidget* window) {
    // On a window that is already open show() changes nothing, so raise() and activateWindow() are
    // what bring it forward on a second click.
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// The order matters: the connections need the controls to exist, and the start-up fills those
// controls with the handlers already connected. The store begins with an empty path and gets its
// real one in FormCreate.
TFaunalog::TFaunalog(QWidget* parent) : QWidget(parent), RecordStore(std::string()) {
    // The main window is the program's first window: every window after it follows the
    // desktop's keyboard and screen-reader conventions.
    InstallDesktopConventions();
    KeepOpenOnEsc(this);  // Esc does not end the program
    setWindowFlags(CaptionButtons | Qt::WindowMinimizeButtonHint);
    setWindowTitle(MainCaption);
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

TFaunalog::~TFaunalog() = default;

// Depends on DataLocation, so during start-up it gives a usable path only after ReadDataLocation
// has run.
QString TFaunalog::DataPath(const QString& backslashName) const {
    return QString::fromStdString(
        DataFilePath(DataLocation.toStdString(), backslashName.toStdString()));
}

void TFaunalog::BringToFront() {
    raise();
    activateWindow();
    PokemonList->setFocus(Qt::OtherFocusReason);
}

// Another window or program may have changed the data file meanwhile.
void TFaunalog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses the focus; the second
    // test limits the refresh to gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        RunHandler(this, [this] { RecordStore.Refresh(); });
    }
}

void TFaunalog::ConnectHandlers() {
    // This signal carries arguments, so the lambda takes them and calls RunHandler itself instead
    // of being wrapped by Guarded.
    connect(&RecordStore, &TRecords::RecordChanged, this, [this](int number, bool marks) {
        RunHandler(this, [this, number, marks] { ShowMarksOf(number, marks); });
    });
    connect(&RecordStore, &TRecords::Reloaded, this,
            Guarded(this, [this] { ShowReloadedMarks(); }));
    connect(PokemonList, &TListBox::UserClicked, this,
            Guarded(this, [this] { PokemonListClick(); }));
    connect(PokemonImage, &TPictureBox::Clicked, this,
            Guarded(this, [this] { PokemonImageClick(); }));
    connect(Name, &QLineEdit::textChanged, this, Guarded(this, [this] { NameChange(); }));
    connect(Name, &QLineEdit::returnPressed, this, Guarded(this, [this] { NameEnter(); }));
    // Down leaves the name box for the list it filters.
    connect(new QShortcut(QKeySequence(Qt::Key_Down), Name, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, [this] { PokemonList->setFocus(Qt::TabFocusReason); });
    connect(FullListButton, &QPushButton::clicked, this,
            Guarded(this, [this] { FullListButtonClick(); }));
    connect(FindByNum, &QPushButton::clicked, this, Guarded(this, [this] { FindByNumClick(); }));
    HandleEnterAsBlank(Number, [this] { RunHandler(this, [this] { FindByNumClick(); }); });
    connect(TypeFind, &QPushButton::clicked, this, Guarded(this, [this] { TypeFindClick(); }));
    connect(SeenCheck, &QCheckBox::toggled, this, Guarded(this, [this] { SeenCheckClick(); }));
    connect(CaughtCheck, &QCheckBox::toggled, this, Guarded(this, [this] { CaughtCheckClick(); }));
    // Choosing another radio button emits toggled twice, once for the button going off and once
    // for the one going on. Testing checked gives one ColorRadioClick per choice, with the number
    // from that button's Tag property.
    for (QRadioButton* radio : {OneColour, TwoColour, ThreeColour}) {
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            if (checked) {
                ColorRadioClick(radio->property("Tag").toInt());
            }
        });
    }
    // activated is emitted for the user's choice alone, not when code sets the index, so filling
    // this box does not run the handler.
    connect(FadeDirCombo, &QComboBox::activated, this, [this] { FadeDirComboChange(); });
    for (TColourPanel* panel : {ColorOneSet, ColorTwoSet, ColorThreeSet}) {
        connect(panel, &TColourPanel::Clicked, this,
                Guarded(this, [this, panel] { ColorSelector(panel); }));
    }
    connect(LabelName, &TLinkLabel::Clicked, this, Guarded(this, [this] { LabelNameClick(); }));
    // QSoundEffect loads its file asynchronously, so a file that cannot be opened shows up here as
    // a status change, not where the source is set.
    connect(CryPlayer, &QSoundEffect::statusChanged, this, [this] {
        if (CryPlayer->status() == QSoundEffect::Error) {
            ReportUnforeseenError(
                this,
                std::runtime_error("The cry \"" + CryPlayer->source().toLocalFile().toStdString() +
                                   "\" could not be opened."));
        }
    });
    connect(AboutButton, &QPushButton::clicked, this,
            Guarded(this, [this] { AboutButtonClick(); }));
    connect(TypInfoButton, &QPushButton::clicked, this,
            Guarded(this, [this] { TypInfoButtonClick(); }));
    ConnectWindowButton(PrintButton, &TOtherWindows::PrintForm);
    ConnectWindowButton(BersionCheckButton, &TOtherWindows::VersionCheckForm);
    ConnectWindowButton(CollectionButton, &TOtherWindows::CollectionForm);
    // No window is attached yet during construction, so this call disables the buttons that exist
    // so far.
    EnableWindowButtons();
    // The desktop's usual keys, where they mean something here.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintButton->click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_F),
         [this] {
             // The name box is on page 1, which must be in front before the box can take the
             // keyboard.
             PageControl->setCurrentWidget(Page1);
             Name->setFocus(Qt::ShortcutFocusReason);
         }},
        {QKeySequence(Qt::Key_F1), [this] { AboutButton->click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_L), [this] { CollectionButton->click(); }},
    };
    // The shortcuts that call click() follow their button's state: click() on a disabled button
    // does nothing, so Ctrl+P has no effect until the print window is attached.
    for (const auto& [key, action] : keys) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    }
}

// Takes a pointer to a member of TOtherWindows, not the window itself, because the connection is
// made before the windows are attached. Windows.*window is looked up at each click and so finds
// the pointer held then.
void TFaunalog::ConnectWindowButton(QPushButton* button, QWidget* TOtherWindows::*window) {
    connect(button, &QPushButton::clicked, this,
            Guarded(this, [this, window] { ShowBeside(Windows.*window); }));
}

// MapButton was still null when AttachWindows or the constructor last set the button states, so
// they are set again now that it exists.
void TFaunalog::ConnectPage2() {
    ConnectWindowButton(MapButton, &TOtherWindows::MapForm);
    EnableWindowButtons();
}

void TFaunalog::ConnectPage4() {
    // The arrow keys move through the evolution lines; Enter, Space or a click jump.
    connect(EvolutionList, &TListBox::UserClicked, this,
            Guarded(this, [this] { EvolutionListClick(); }));
    ClickOnKeys(EvolutionList, [this] { RunHandler(this, [this] { EvolutionListClick(); }); });
    connect(SaveButton, &QPushButton::clicked, this, Guarded(this, [this] { SaveButtonClick(); }));
    connect(LegendButton, &QPushButton::clicked, this,
            Guarded(this, [this] { LegendButtonClick(); }));
    ConnectWindowButton(AttackInfo, &TOtherWindows::AttInfoForm);
    EnableWindowButtons();
}

void TFaunalog::ConnectPage6() {
    connect(CompareEdit, &QLineEdit::textChanged, this,
            Guarded(this, [this] { CompareEditChange(); }));
    HandleEnterAsBlank(CompareEdit, [this] {
        CompareEdit->setCursorPosition(int(CompareEdit->text().size()));
        RunHandler(this, [this] { CompareButtonClick(); });
    });
    connect(CompareButton, &QPushButton::clicked, this,
            Guarded(this, [this] { CompareButtonClick(); }));
}

void TFaunalog::MakeEveryPage() {
    for (TPageMadeWhenShown* page : {Page2, Page3, Page4, Page5, Page6}) {
        page->MakeControlsOnce();
    }
}

void TFaunalog::FormCreate() {
    // Keeps Updating set through the whole start-up, including the final CollectSettings, since
    // filling the controls emits the same signals as the user's changes.
    const TUpdatingScope updating(Updating);
    RunHandler(this, [this] {
        CaughtCheck->setEnabled(false);
        // Must come first: the data file and the two mark pictures below get their paths through
        // DataPath, which reads DataLocation.
        DataLocation = ReadDataLocation(this);
        ReadSettings();
        RecordStore.Bind(DataPath(QStringLiteral("\\Data.JLD")).toStdString());
        RecordStore.DataFile().UseLockWait(WaitForLockedRecord);
        RecordStore.Refresh();
        // The list is the delegate's parent and deletes it; setItemDelegate alone takes no
        // ownership.
        PokemonList->setItemDelegate(
            new TMarkedEntryDelegate(DataPath(QStringLiteral("\\Eye.bmp")),
                                     DataPath(QStringLiteral("\\Ball.bmp")), PokemonList));
        ClearDisplay();
        PokemonList->clear();
        FillFullList(TMissingDataFile::KeepListAndReport);
        ApplyScreenWidth(screen()->geometry().width());
        ApplySettings();
        PageControl->setCurrentWidget(Page1);
    });
    // Taken after ApplySettings and ApplyScreenWidth, so the snapshot holds the state the start-up
    // ended with.
    SettingsAfterStartup = CollectSettings();
}

void TFaunalog::ApplyScreenWidth(int screenWidth) {
    if (screenWidth != 640) {
        return;
    }
    // Any fixed or limited size is lifted first, as it would keep the window from filling the
    // screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(CaptionButtons | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    // setWindowFlags replaces the whole set, so this drops the maximize button again, and the
    // minimize button given in the constructor. It also hides a visible window, which would then
    // need show().
    setWindowFlags(CaptionButtons);
}

// The credits are written, and laid out, when their page is first shown.
void TFaunalog::WriteCredits() {
    CreditsRich->setPlainText(CreditsText);
    FormatCreditsText(*CreditsRich->document());
    // Puts the cursor back at the start, so that the credits open at their first line.
    QTextCursor start = CreditsRich->textCursor();
    start.setPosition(0);
    CreditsRich->setTextCursor(start);
}

void TFaunalog::LabelNameClick() {
    OpenMailLink(DataLocation, this);
}

void TFaunalog::AttachWindows(const TOtherWindows& windows) {
    Windows = windows;
    EnableWindowButtons();
}

// The button of a window is enabled once the window is attached; the buttons on pages not yet
// made wait for their pages.
void TFaunalog::EnableWindowButtons() {
    const std::pair<QPushButton*, const QWidget*> buttons[] = {
        {AboutButton, Windows.AboutBox},
        {LegendButton, Windows.LegendForm},
        {TypInfoButton, Windows.TypeInfoForm},
        {MapButton, Windows.MapForm},
        {AttackInfo, Windows.AttInfoForm},
        {PrintButton, Windows.PrintForm},
        {BersionCheckButton, Windows.VersionCheckForm},
        {CollectionButton, Windows.CollectionForm},
    };
    // A button pointer is null while its page has not been made, for example MapButton before page
    // 2 is shown. Disabling a button whose window is null also keeps its click handler from using
    // a null pointer.
    for (const auto& [button, window] : buttons) {
        if (button) {
            button->setEnabled(window != nullptr);
        }
    }
}

void TFaunalog::AboutButtonClick() {
    Windows.AboutBox->exec();
}

void TFaunalog::LegendButtonClick() {
    // Offset from the main window's corner: with that at (100, 50) the legend goes to (107, 75).
    // KeepInsideScreen comes after the move because it works on the new place.
    Windows.LegendForm->move(x() + 7, y() + 25);
    KeepInsideScreen(Windows.LegendForm);
    Windows.LegendForm->exec();
}

void TFaunalog::TypInfoButtonClick() {
    std::vector<TCreatureTypes> creatures;
    // A failed scan is reported but does not end the handler: the chart still opens, with the
    // creatures gathered up to then.
    if (!RecordStore.DataFile().Scan([&](const TPokemonRecord& record) {
            creatures.push_back(CreatureTypesOf(record));
            return true;
        })) {
        ShowErrorBox(this, DataFileMissingText);
    }
    // Must come before exec(), which returns only once the chart is closed; listeners need the
    // creatures before it appears. With no creature on display the number is nullopt.
    emit TypeChartOpening(
        creatures, ShownRecord ? std::optional<uint16_t>(ShownRecord->Number) : std::nullopt);
    Windows.TypeInfoForm->exec();
}
