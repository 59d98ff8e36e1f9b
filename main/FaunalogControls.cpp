// The main window's controls with their design-time positions, sizes, fonts and captions.
// The captions of its buttons, check boxes and radio buttons underline a letter that Alt
// presses, a different one for each control of the window.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSoundEffect>
#include <QTextEdit>

#include "common/MessageBoxes.h"
#include "common/ProductInfo.h"
#include "main/Faunalog_Main.h"
#include "widgets/ColourPanel.h"
#include "widgets/ControlPlacement.h"
#include "widgets/LinkLabel.h"
#include "widgets/ListBox.h"
#include "widgets/PageControl.h"
#include "widgets/PictureBox.h"
#include "widgets/RatingsChart.h"
#include "widgets/StringGrid.h"

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");

// Each of these helpers gives the new control its parent in the constructor, and in Qt the parent
// deletes its children, so the returned pointers are not to be deleted by hand.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int width, int height) {
    return Place(new QLabel(caption, parent), name, left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, int height) {
    QPushButton* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(true);  // Enter clicks the button that has the focus
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QLineEdit* edit = Place(new QLineEdit(parent), name, left, top, width, height);
    edit->setFont(PixelFont(TimesNewRoman, 13));
    return edit;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, int left, int top, int width,
                         int height, bool readOnly) {
    QPlainTextEdit* memo = Place(new QPlainTextEdit(parent), name, left, top, width, height);
    memo->setFont(PixelFont(TimesNewRoman, 13));
    // A bar that is always there keeps the text width, and so the line breaks, the same for short
    // and long texts.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setReadOnly(readOnly);
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the
    // editable notes as well.
    memo->setTabChangesFocus(true);
    return memo;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height) {
    return Place(new QGroupBox(caption, parent), name, left, top, width, height);
}

// The right-to-left direction set here is also what FitCaptions looks at to decide that the
// control grows to the left.
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height) {
    QCheckBox* check = Place(new QCheckBox(caption, parent), name, left, top, width, height);
    check->setLayoutDirection(Qt::RightToLeft);  // the caption stands left of the box
    return check;
}

TStringGrid* MakeGrid(QWidget* parent, const char* name, int columns, int left, int top, int width,
                      int height) {
    TStringGrid* grid = Place(new TStringGrid(columns, parent), name, left, top, width, height);
    grid->setFont(PixelFont(TimesNewRoman, 13));
    return grid;
}

QComboBox* MakeTypeBox(QWidget* parent, const char* name, bool withNone, int left, int top) {
    QComboBox* box = Place(new QComboBox(parent), name, left, top, 97, 23);
    QStringList types = {"Bug",    "Dragon",  "Electric", "Evil",   "Fighting", "Fire",
                         "Flying", "Ghost",   "Grass",    "Ground", "Ice",      "Normal",
                         "Poison", "Psychic", "Rock",     "Steel",  "Water"};
    if (withNone) {
        types << QStringLiteral("None");
    }
    // Sorting after the optional entry is added puts "None" between "Ice" and "Normal", so the
    // index of a type differs between the two kinds of box: "Normal" is entry 11 without "None"
    // and 12 with it.
    types.sort();
    box->addItems(types);
    // Adding entries to an empty list selects the first one, so the selection is cleared after
    // addItems, not before.
    box->setCurrentIndex(-1);
    return box;
}

QFrame* MakePanel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QFrame* panel = Place(new QFrame(parent), name, left, top, width, height);
    // Without its own background the panel would let the window's colour fade show through.
    panel->setAutoFillBackground(true);
    return panel;
}

// Names a control by the label beside it: a drop-down list is labelled this way only.
void NameByLabel(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(CaptionShown(label->text()));
}

// Captions are never cut off: a label, check box or radio button whose caption is wider than
// its designed size grows to fit it. A check box with its caption on the left grows to the
// left, so that its box stays in place; a word-wrapped label grows downwards.
void FitCaptions(QWidget* window) {
    // The search goes through all levels below window but finds only controls that exist at the
    // time, so a page made later has to call this again for itself. A caption that already fits is
    // left alone, so a second call does not grow it further.
    QList<QWidget*> controls;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        controls << label;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            controls << button;
        }
    }
    for (QWidget* control : controls) {
        const auto* label = qobject_cast<QLabel*>(control);
        if (label && label->wordWrap()) {
            // The width stays as designed; only the height may grow, and it never shrinks. The
            // width step below must be skipped, as it would stretch the label sideways.
            control->resize(control->width(),
                            std::max(control->height(), label->heightForWidth(control->width())));
            continue;
        }
        const int extra = control->sizeHint().width() - control->width();
        if (extra <= 0) {
            continue;
        }
        // SeenCheck at x = 152 with width 97 ends at 249; if its caption needs 110, extra is 13,
        // and it moves to 139 and still ends at 249.
        const int left =
            control->layoutDirection() == Qt::RightToLeft ? control->x() - extra : control->x();
        control->setGeometry(left, control->y(), control->width() + extra, control->height());
    }
}

}  // namespace

// Builds the window in an order the later steps rely on: the left side, the tabs, then the
// controls of pages 1 and 5, and only then FitCaptions and NameControls, which work on the
// controls made so far. paintEvent uses the WindowColour set here as the ground under the fade.
void TFaunalog::CreateControls() {
    setObjectName(QStringLiteral("Faunalog"));
    setFont(PixelFont(MsSansSerif, 11));
    // The controls stand at fixed places without a layout, so the window may not be resized; the
    // page control ends at x = 609 and y = 425, just inside.
    setFixedSize(620, 430);
    WindowColour = palette().color(QPalette::Button);
    move(371, 379);
    CreateLeftSide();

    PageControl = Place(new TPageControl(this), "PageControl", 304, 8, 305, 417);
    PageControl->setFont(PixelFont(TimesNewRoman, 13, true));
    PageControl->setAutoFillBackground(true);
    // Page 1 is a plain widget because CreatePage1 fills it at once. The other pages take two
    // functions, one that makes their content and one that shows data in it. Page 5 puts off only
    // its text, through WriteCredits, and has nothing to show again.
    Page1 = new QWidget;
    Page2 = new TPageMadeWhenShown([this] { CreatePage2(); }, [this] { ShowLocations(); });
    Page3 = new TPageMadeWhenShown([this] { CreatePage3(); }, [this] { ShowMachines(); });
    Page4 = new TPageMadeWhenShown([this] { CreatePage4(); }, [this] { ShowAttacksAndNotes(); });
    Page5 = new TPageMadeWhenShown([this] { WriteCredits(); }, [] {});
    Page6 = new TPageMadeWhenShown([this] { CreatePage6(); }, [this] { ShowStats(); });
    // The tabs are added in the order of this table. A tab caption takes a single & as the mark of
    // a shortcut letter, so && stands for one visible &.
    const struct {
        QWidget* page;
        const char* name;
        QString caption;
    } pages[] = {
        {Page1, "Page1", QStringLiteral("Faunalog Data on Pokémon")},
        {Page2, "Page2", QStringLiteral("Locations && Rarity")},
        {Page3, "Page3", QStringLiteral("TM's && HM's List")},
        {Page4, "Page4", QStringLiteral("Attacks && Evolutions")},
        {Page5, "Page5", QStringLiteral("Information on The Pc Faunalog")},
        {Page6, "Page6", QStringLiteral("Pokémon Stats")},
    };
    for (const auto& page : pages) {
        page.page->setObjectName(QString::fromLatin1(page.name));
        page.page->setAutoFillBackground(true);
        PageControl->addTab(page.page, page.caption);
    }
    // The pages hidden at start-up make their own controls, page 5 its credits, when first shown.
    CreatePage1();
    // Page 5 cannot wait for its first showing: paintEvent reads its radio buttons, colour panels
    // and direction list, and so needs them as soon as the window is painted.
    CreatePage5();
    FitCaptions(this);
    NameControls();
}

// Screen readers name a control by its caption; a control without one is named here, by the
// label beside it or by the group it fills.
void TFaunalog::NameControls() {
    // The table copies the pointers when the method runs, so it may hold only controls that exist
    // at start-up, those of pages 1 and 5. CreatePage2, CreatePage3, CreatePage4 and CreatePage6
    // name their own controls when they make them.
    const std::pair<QLabel*, QWidget*> labelled[] = {
        {NumberLabel, Number},     {NameLabel, Name},         {Type1Label, Type1},
        {Type2Label, Type2},       {HeightLabel, HeightData}, {WeightLabel, Weight},
        {RBInfoLebal, RBInfoMemo}, {YInfoLabel, YInfoMemo},   {FadeDirectionLabel, FadeDirCombo},
        {BeginNum, BeginPokenum},
    };
    for (const auto& [label, control] : labelled) {
        NameByLabel(label, control);
    }
    CreditsRich->setAccessibleName(AboutGroup->title());
    PokemonList->setAccessibleName(QStringLiteral("Pokémon List"));
    PokemonImage->setAccessibleName(QStringLiteral("Pokémon Picture"));
    ColorOneSet->setAccessibleName(QStringLiteral("First Colour"));
    ColorTwoSet->setAccessibleName(QStringLiteral("Second Colour"));
    ColorThreeSet->setAccessibleName(QStringLiteral("Third Colour"));
}

void TFaunalog::CreateLeftSide() {
    TitlePanel = MakePanel(this, "TitlePanel", 16, 5, 137, 137);
    TitlePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    TitleText =
        MakeLabel(TitlePanel, "TitleText", QStringLiteral("The PC Faunalog"), 0, 8, 137, 57);
    QFont titleFont = PixelFont(TimesNewRoman, 24, true);
    titleFont.setUnderline(true);
    TitleText->setFont(titleFont);
    TitleText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TitleText->setWordWrap(true);
    MotoText = MakeLabel(TitlePanel, "MotoText", QStringLiteral("Got to know them all !!"), 0, 72,
                         137, 15);
    MotoText->setFont(PixelFont(TimesNewRoman, 13, true));
    MotoText->setAlignment(Qt::AlignCenter);
    // The credit line is padded on the right so that its words end left of the author's
    // handle, which lies over the right half of the line as a label of its own.
    MyInfo = MakeLabel(TitlePanel, "MyInfo", QStringLiteral("Created by                   "), 0, 90,
                       137, 13);
    MyInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // "About" comes first in the tab order, so that the window starts with the focus on it.
    AboutButton = MakeButton(TitlePanel, "AboutButton", QStringLiteral("&About"), 32, 108, 75, 25);
    AboutButton->setFont(PixelFont(TimesNewRoman, 13, true));
    // Of overlapping siblings the one made later lies on top, so this label has to come after
    // MyInfo, which spans 0 to 137 and is covered here from 87 to 126.
    LabelName = Place(new TLinkLabel(AuthorHandle, TitlePanel), "LabelName", 87, 90, 39, 13);

    PokemonList = Place(new TListBox(this), "PokemonList", 160, 5, 129, 137);
    PokemonList->setFont(PixelFont(MsSansSerif, 12));
    // All entries share one font and line height, so the list can measure a single entry and use
    // the result for all, which speeds up a long list.
    PokemonList->setUniformItemSizes(true);
    // Entries fall into text order as they are added, so a row number says nothing about the order
    // of adding.
    PokemonList->setSortingEnabled(true);

    ImagePanel = MakePanel(this, "ImagePanel", 14, 152, 277, 254);
    ImagePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // One pixel smaller than the panel on each side, 275 by 252 in 277 by 254, so that the sunken
    // frame stays visible.
    PokemonImage = Place(new TPictureBox(ImagePanel), "PokemonImage", 1, 1, 275, 252);
    PokemonImage->setToolTip(QStringLiteral("Click to Hear Pokémon Cry"));
    PokemonImage->setFocusPolicy(Qt::StrongFocus);  // Enter or Space plays the cry

    PrintButton =
        MakeButton(this, "PrintButton", QStringLiteral("&Print Data Sheet"), 40, 410, 99, 17);
    PrintButton->setFont(PixelFont(TimesNewRoman, 13, true));
    BersionCheckButton =
        MakeButton(this, "BersionCheckButton", QStringLiteral("Check &Version"), 176, 410, 91, 17);
    BersionCheckButton->setFont(PixelFont(TimesNewRoman, 13, true));

    CryPlayer = new QSoundEffect(this);
    CryPlayer->setObjectName(QStringLiteral("CryPlayer"));
}

void TFaunalog::CreatePage1() {
    FaunalogData =
        MakeGroup(Page1, "FaunalogData", QStringLiteral("Faunalog Data"), 8, 2, 281, 343);
    QWidget* box = FaunalogData;
    NumberLabel = MakeLabel(box, "NumberLabel", QStringLiteral("Number"), 8, 24, 44, 15);
    Number = MakeEdit(box, "Number", 56, 24, 57, 23);
    FindByNum = MakeButton(box, "FindByNum", QStringLiteral("Find by &Number"), 160, 24, 99, 25);
    NameLabel = MakeLabel(box, "NameLabel", QStringLiteral("Name"), 8, 56, 31, 15);
    Name = MakeEdit(box, "Name", 56, 56, 97, 23);
    FullListButton =
        MakeButton(box, "FullListButton", QStringLiteral("F&ull List"), 176, 56, 81, 25);
    Type1Label = MakeLabel(box, "Type1Label", QStringLiteral("Type1"), 8, 88, 33, 15);
    Type1 = MakeTypeBox(box, "Type1", false, 56, 88);
    TypeFind = MakeButton(box, "TypeFind", QStringLiteral("Find by &Type"), 176, 88, 81, 25);
    Type2Label = MakeLabel(box, "Type2Label", QStringLiteral("Type2"), 8, 120, 33, 15);
    Type2 = MakeTypeBox(box, "Type2", true, 56, 120);
    TypInfoButton =
        MakeButton(box, "TypInfoButton", QStringLiteral("Wea&k/Strong"), 176, 120, 81, 25);
    TypInfoButton->setToolTip(QStringLiteral("The type chart of the games, and a party's gaps"));
    // Above the marks it counts.
    CollectionButton =
        MakeButton(box, "CollectionButton", QStringLiteral("Co&llection"), 176, 150, 81, 25);
    CollectionButton->setToolTip(
        QStringLiteral("How far the collection is, and what is left to "
                       "catch (Ctrl+L)"));
    HeightLabel = MakeLabel(box, "HeightLabel", QStringLiteral("Height"), 8, 152, 37, 15);
    HeightData = MakeEdit(box, "HeightData", 56, 152, 57, 23);
    HeightData->setReadOnly(true);
    SeenCheck = MakeCheck(box, "SeenCheck", QStringLiteral("S&een Pokemon"), 152, 179, 97, 17);
    WeightLabel = MakeLabel(box, "WeightLabel", QStringLiteral("Weight"), 8, 184, 41, 15);
    Weight = MakeEdit(box, "Weight", 56, 184, 57, 23);
    Weight->setReadOnly(true);
    // Both check boxes end at x = 249 (152 + 97 and 136 + 113), which puts their boxes in one
    // column; growing to the left keeps it so.
    CaughtCheck =
        MakeCheck(box, "CaughtCheck", QStringLiteral("&Caught Pokemon"), 136, 198, 113, 17);
    RBInfoLebal =
        MakeLabel(box, "RBInfoLebal", QStringLiteral("Red && Blue Description"), 8, 216, 131, 15);
    RBInfoMemo = MakeMemo(box, "RBInfoMemo", 8, 232, 265, 41, true);
    YInfoLabel =
        MakeLabel(box, "YInfoLabel", QStringLiteral("Yellow Description"), 8, 280, 103, 15);
    YInfoMemo = MakeMemo(box, "YInfoMemo", 8, 296, 265, 41, true);
}

void TFaunalog::CreatePage2() {
    Location = MakeGroup(Page2, "Location", QStringLiteral("Locations && Rarity"), 8, 2, 281, 345);
    // Each game's caption in its colour, a shade dark enough to read on the page's grey: the
    // yellow and the silver are darkened.
    const struct {
        // A pointer to the window's own member, so that the loop below can store each new memo in
        // Red, Blue, Yellow, Gold or Silver.
        QPlainTextEdit** memo;
        const char* name;
        const char* labelName;
        QColor colour;
    } versions[] = {
        {&Red, "Red", "RedLabel", QColor(255, 0, 0)},
        {&Blue, "Blue", "BlueLabel", QColor(0, 0, 255)},
        {&Yellow, "Yellow", "YellowLabel", QColor(138, 120, 0)},
        {&Gold, "Gold", "GoldLabel", QColor(128, 128, 0)},
        {&Silver, "Silver", "SilverLabel", QColor(122, 122, 122)},
    };
    // Each game takes 64 pixels: the label at top, the memo from top + 16 to top + 57, then a gap
    // of 7. The tops are 24, 88, 152, 216 and 280, so the last memo ends at 337, inside the
    // group's height of 345.
    int top = 24;
    for (const auto& version : versions) {
        QLabel* label = MakeLabel(Location, version.labelName, QString::fromLatin1(version.name), 8,
                                  top, 60, 15);
        // The label gets a changed copy of its palette, so the colour reaches this caption only
        // and not the memo or the other games.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, version.colour);
        label->setPalette(palette);
        *version.memo = MakeMemo(Location, version.name, 8, top + 16, 265, 41, true);
        NameByLabel(label, *version.memo);
        top += 64;
    }
    MapButton = MakeButton(Location, "MapButton", QStringLiteral("View &Map"), 192, 14, 81, 23);
    FitCaptions(Page2);
    ConnectPage2();
}

void TFaunalog::CreatePage3() {
    TmBox = MakeGroup(Page3, "TmBox", QStringLiteral("Tm's List"), 8, 2, 281, 217);
    TMGrid = MakeGrid(TmBox, "TMGrid", 3, 8, 16, 265, 193);
    HmBox = MakeGroup(Page3, "HmBox", QStringLiteral("Hm's List"), 8, 224, 281, 113);
    HmGrid = MakeGrid(HmBox, "HmGrid", 3, 8, 16, 265, 89);
    // SetCell takes the column first, then the row; row 0 holds the headings. Both grids have the
    // same three columns, so one loop serves them.
    for (const auto& [group, grid] : {std::pair{TmBox, TMGrid}, std::pair{HmBox, HmGrid}}) {
        grid->setAccessibleName(group->title());
        grid->SetCell(0, 0, QStringLiteral("No."));
        grid->SetCell(1, 0, QStringLiteral("Name"));
        grid->SetCell(2, 0, QStringLiteral("Type"));
    }
    FitCaptions(Page3);
}

void TFaunalog::CreatePage4() {
    AttacksBox = MakeGroup(Page4, "AttacksBox", QStringLiteral("Attacks"), 4, 2, 289, 147);
    AttackGrid = MakeGrid(AttacksBox, "AttackGrid", 4, 8, 16, 273, 105);
    AttackGrid->setShowGrid(true);
    // Interactive lets the user drag the column borders; the widths set below are only where they
    // start.
    AttackGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    AttackGrid->MakeRowsResizable();
    // The level columns fit their headings; the name and type columns widen for what they show.
    const QStringList headings = {QStringLiteral("R & B"), QStringLiteral("Yellow"),
                                  QStringLiteral("Name"), QStringLiteral("Type")};
    for (int col = 0; col < 4; ++col) {
        AttackGrid->SetCell(col, 0, headings[col]);
        if (col < 2) {
            AttackGrid->FitColumnTo(col, headings[col], 15);
        } else {
            AttackGrid->SetColWidth(col, 64);
        }
    }
    AttackInfo = MakeButton(AttacksBox, "AttackInfo", QStringLiteral("&Info"), 206, 124, 75, 19);

    EvolutionsBoc =
        MakeGroup(Page4, "EvolutionsBoc", QStringLiteral("Evolutions"), 4, 152, 289, 97);
    EvolutionList = Place(new TListBox(EvolutionsBoc, TListBox::TKeyboard::MovesOnly),
                          "EvolutionList", 8, 16, 225, 73);
    EvolutionList->setFont(PixelFont(TimesNewRoman, 13));
    LegendButton =
        MakeButton(EvolutionsBoc, "LegendButton", QStringLiteral("&Legend"), 236, 16, 49, 21);

    NotesBox = MakeGroup(Page4, "NotesBox", QStringLiteral("Notes"), 4, 252, 289, 81);
    Notes = MakeMemo(NotesBox, "Notes", 8, 16, 225, 57, false);
    SaveButton = MakeButton(NotesBox, "SaveButton", QStringLiteral("&Save"), 236, 35, 49, 21);
    NotesCount = MakeLabel(NotesBox, "NotesCount", QString(), 236, 58, 49, 15);
    NotesCount->setAlignment(Qt::AlignCenter);
    NotesCount->setAccessibleName(QStringLiteral("Characters of the notes used"));
    // Setting the text from the program raises textChanged just as typing does, so the handler is
    // connected only after SaveButton and NotesCount exist. Naming the window as receiver ends the
    // connection when the window goes.
    connect(Notes, &QPlainTextEdit::textChanged, this,
            Guarded(this, [this] { NotesTextChanged(); }));
    AttackGrid->setAccessibleName(AttacksBox->title());
    EvolutionList->setAccessibleName(EvolutionsBoc->title());
    Notes->setAccessibleName(NotesBox->title());
    FitCaptions(Page4);
    ConnectPage4();
}

void TFaunalog::CreatePage5() {
    AboutGroup =
        MakeGroup(Page5, "AboutGroup", QStringLiteral("About The Pc Faunalog"), 8, 2, 281, 193);
    // Left empty here; WriteCredits is what page 5 runs for its text when it is first shown.
    CreditsRich = Place(new QTextEdit(AboutGroup), "CreditsRich", 7, 18, 265, 166);
    CreditsRich->setFont(PixelFont(TimesNewRoman, 13));
    CreditsRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CreditsRich->setReadOnly(true);

    ConfigBox = MakeGroup(Page5, "ConfigBox", QStringLiteral("Configure The Pc Faunalog"), 8, 200,
                          281, 137);
    // Radio buttons with the same parent exclude each other, so ConfigBox must be the parent of
    // all three. ColourCount relies on this and takes three colours when neither of the first two
    // is checked.
    OneColour = Place(new QRadioButton(QStringLiteral("&One Colour"), ConfigBox), "OneColour", 8,
                      24, 89, 17);
    TwoColour = Place(new QRadioButton(QStringLiteral("T&wo Colours"), ConfigBox), "TwoColour", 8,
                      48, 89, 17);
    ThreeColour = Place(new QRadioButton(QStringLiteral("T&hree Colours"), ConfigBox),
                        "ThreeColour", 8, 72, 97, 17);
    // The tags are the numbers ColorRadioClick works with: 0 enables the first panel only, 1 the
    // first two, 2 all three. Each is one less than the ColourCount of its button.
    OneColour->setProperty("Tag", 0);
    TwoColour->setProperty("Tag", 1);
    ThreeColour->setProperty("Tag", 2);
    ColorOneSet = Place(new TColourPanel(ConfigBox), "ColorOneSet", 112, 24, 17, 17);
    ColorTwoSet = Place(new TColourPanel(ConfigBox), "ColorTwoSet", 112, 48, 17, 17);
    ColorThreeSet = Place(new TColourPanel(ConfigBox), "ColorThreeSet", 112, 72, 17, 17);
    FadeDirectionLabel = MakeLabel(ConfigBox, "FadeDirectionLabel",
                                   QStringLiteral("Fade Direction"), 144, 24, 80, 15);
    FadeDirCombo = Place(new QComboBox(ConfigBox), "FadeDirCombo", 160, 40, 89, 23);
    FadeDirCombo->setFont(PixelFont(TimesNewRoman, 13));
    // The order counts: paintEvent takes entry 0 as vertical and any other index as horizontal,
    // including the -1 set below, which means that nothing is chosen yet.
    FadeDirCombo->addItems({QStringLiteral("Vertical"), QStringLiteral("Horizontal")});
    FadeDirCombo->setCurrentIndex(-1);
    BeginNum = MakeLabel(ConfigBox, "BeginNum", QStringLiteral("Starting Pokémon Number"), 8, 104,
                         147, 15);
    // Wrapped, the label grows downwards if its caption is too wide; growing to the right from its
    // edge at 155, it would run into BeginPokenum at 160.
    BeginNum->setWordWrap(true);
    BeginPokenum = MakeEdit(ConfigBox, "BeginPokenum", 160, 104, 65, 23);
    // By default Tab follows the order of creation, which would put the three radio buttons before
    // the panels. Each call puts the second control behind the first, so the chain pairs every
    // button with its panel and must be kept in this sequence.
    setTabOrder(OneColour, ColorOneSet);
    setTabOrder(ColorOneSet, TwoColour);
    setTabOrder(TwoColour, ColorTwoSet);
    setTabOrder(ColorTwoSet, ThreeColour);
    setTabOrder(ThreeColour, ColorThreeSet);
    setTabOrder(ColorThreeSet, FadeDirCombo);
    setTabOrder(FadeDirCombo, BeginPokenum);
}

void TFaunalog::CreatePage6() {
    CurrentStatsChart = Place(new TRatingsChart(Page6), "CurrentStatsChart", 4, 8, 289, 153);
    CurrentStatsChart->AddTitleLine(QStringLiteral("Pokémon Stats for"));
    CompareLabel =
        MakeLabel(Page6, "CompareLabel", QStringLiteral("Compare against"), 24, 168, 92, 15);
    CompareEdit = MakeEdit(Page6, "CompareEdit", 120, 164, 65, 23);
    CompareButton =
        MakeButton(Page6, "CompareButton", QStringLiteral("Compa&re"), 192, 164, 75, 25);
    CompareChart = Place(new TRatingsChart(Page6), "CompareChart", 4, 192, 289, 153);
    // Stands until CompareButtonClick finds a creature; it then clears bars and title and writes
    // the title again with the name.
    CompareChart->AddTitleLine(QStringLiteral("Pokémon Stats for"));
    CompareChart->SetAutomaticMinimum(true);
    NameByLabel(CompareLabel, CompareEdit);
    CurrentStatsChart->setAccessibleName(QStringLiteral("Pokémon Stats"));
    CompareChart->setAccessibleName(QStringLiteral("Compared Pokémon Stats"));
    FitCaptions(Page6);
    ConnectPage6();
}
