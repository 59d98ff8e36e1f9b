/*
 * Shows the attack table in a tool window with four tabs, one grid to each page. At every showing
 * the file is read within its size and line bounds, parsed into pages and written into the grids.
 * The columns are then fitted to their texts, and their widths decide how wide the window becomes
 * before it is limited to the screen and centred. When the file cannot be read or is refused, the
 * same path runs with no lines, so the grids are still rebuilt, with headings and empty rows.
 */
#include "reference/Faunalog_AttInfo.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/MessageBoxes.h"
#include "common/RecordTextQt.h"
#include "common/ScreenCentre.h"
#include "data/DataFolder.h"
#include "data/RegularFile.h"
#include "reference/AttackFile.h"
#include "widgets/ControlPlacement.h"
#include "widgets/StringGrid.h"

namespace {

constexpr int ControlTop = 8;
constexpr int ControlHeight = 259;
// In the order of the fields of a TAttackRow, as one column index serves both.
const QStringList Headings{"Name", "Type", "PP", "Effect", "Learn"};

TStringGrid* MakeGrid(QWidget* page, const char* name) {
    auto* grid = new TStringGrid(AttackColumns, page);
    grid->setObjectName(QLatin1String(name));
    // The grid takes the spoken name of its page, so AddPage must have named the page first.
    grid->setAccessibleName(page->accessibleName());
    const QFont font = PixelFont(QStringLiteral("Times New Roman"), 13);
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

QWidget* AddPage(QTabWidget* control, const char* name, const QString& caption) {
    // The page is made without a parent; addTab gives it to the tab control, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    page->setAccessibleName(caption);
    control->addTab(page, caption);
    return page;
}

// The lines of the attack file; none when it cannot be read. A file past the bounds on the
// attack table is not read either, and an error box says why.
std::vector<std::string> ReadAttackLines(const QString& path, QWidget* parent) {
    TRegularFile file(path.toStdString());
    if (!file.IsOpen()) {
        return {};
    }
    // Returns the empty result as well as showing the box, so that a check can refuse and leave in
    // one statement.
    auto refuse = [&](const QString& why) {
        ShowErrorBox(parent, "The attack table \"" + path + "\" " + why + ": it is not shown.");
        return std::vector<std::string>{};
    };
    // The size is checked before the read, so that an oversized file is never loaded into memory.
    if (file.Size() > LargestAttackFile) {
        return refuse(
            QStringLiteral("is larger than %1 MB").arg(LargestAttackFile / (1024 * 1024)));
    }
    const std::string bytes = file.Read(static_cast<size_t>(file.Size()));
    // Counting comes before splitting: a file of 1 MB that held only line feeds would otherwise
    // become about a million strings.
    if (CountAttackFileLines(bytes) > MostAttackLines) {
        return refuse(QStringLiteral("has more than %1 lines").arg(MostAttackLines));
    }
    return SplitAttackFileLines(bytes);
}

}  // namespace

TAttInfoForm::TAttInfoForm(const QString& dataLocation, QWidget* parent)
    : TMadeWhenShown(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint),
      DataLocation(dataLocation) {
    setObjectName(QStringLiteral("AttInfoForm"));
    setWindowTitle(QStringLiteral("Attack Information"));
    const QFont base = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    setFont(base);
    // 492 by 267, the starting size; FormShow may widen it.
    resize(492, ControlTop + ControlHeight);
}

// The grids stay empty until the showing reads the attack file into them.
void TAttInfoForm::MakeControls() {
    AttInfoControl = new QTabWidget(this);
    AttInfoControl->setObjectName(QStringLiteral("AttInfoControl"));
    const QFont tabFont = PixelFont(QStringLiteral("Times New Roman"), 13, true);
    AttInfoControl->tabBar()->setFont(tabFont);
    Page1 = AddPage(AttInfoControl, "Page1", QStringLiteral("Acid to Earthquake"));
    Page2 = AddPage(AttInfoControl, "Page2", QStringLiteral("Eggbomb to LowKick"));
    Page3 = AddPage(AttInfoControl, "Page3", QStringLiteral("Mediate to Slash"));
    Page4 = AddPage(AttInfoControl, "Page4", QStringLiteral("Sleep Powder to Wrap"));
    Page1Grid = MakeGrid(Page1, "Page1Grid");
    Page2Grid = MakeGrid(Page2, "Page2Grid");
    Page3Grid = MakeGrid(Page3, "Page3Grid");
    Page4Grid = MakeGrid(Page4, "Page4Grid");
    // Replaces the Fixed mode set by MakeGrid, so the columns of the first page alone can be
    // dragged.
    Page1Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

std::array<TStringGrid*, 4> TAttInfoForm::Grids() const {
    // The order is that of the parsed pages: FormShow pairs grid k with page k.
    return {Page1Grid, Page2Grid, Page3Grid, Page4Grid};
}

void TAttInfoForm::resizeEvent(QResizeEvent*) {
    // The tab control keeps to the bottom edge. In a window 267 high it starts at 8; in one 200
    // high it starts at 0 and shrinks to 200.
    const int controlHeight = std::min(ControlHeight, height());
    AttInfoControl->setGeometry(0, height() - controlHeight, width(), controlHeight);
}

void TAttInfoForm::showEvent(QShowEvent*) {
    RunHandler(this, [this] { FormShow(); });
}

// Rebuilds the four pages from the file, fits the columns, widens the window when a page
// needs it (it never narrows), keeps it within the screen, centres it and turns to the
// first page.
void TAttInfoForm::FormShow() {
    const std::array<TAttackPage, AttackPages> pages = ParseAttackLines(ReadAttackLines(
        QString::fromStdString(DataFilePath(DataLocation.toStdString(), "\\AttackData.Txt")),
        this));
    const std::array<TStringGrid*, 4> grids = Grids();
    for (size_t k = 0; k < grids.size(); ++k) {
        TStringGrid& grid = *grids[k];
        grid.clearContents();
        // Row 0 is the heading row, so a page of 60 rows needs 61, and its row 0 goes to grid row
        // 1.
        grid.SetRowCount(int(pages[k].size()) + 1);
        for (int col = 0; col < AttackColumns; ++col) {
            grid.SetCell(col, 0, Headings[col]);
            grid.FitColumnTo(col, Headings[col], col == 2 ? 10 : 6);
            for (size_t row = 0; row < pages[k].size(); ++row) {
                grid.SetCell(col, int(row) + 1, FromRecordText(pages[k][row][size_t(col)]));
            }
        }
    }
    // Runs after the headings have been fitted, since it measures only the rows below them.
    for (TStringGrid* grid : grids) {
        FitColumns(*grid);
    }
    // Starting from the present width is what keeps the window from narrowing. With columns that
    // add up to 520, a page asks for 555, which replaces a width of 492.
    int wanted = width();
    for (const TStringGrid* grid : grids) {
        int pageWidth = 35;
        for (int col = 0; col < AttackColumns; ++col) {
            pageWidth += grid->ColWidth(col);
        }
        wanted = std::max(wanted, pageWidth);
    }
    FitIntoScreen(wanted);
    AttInfoControl->setCurrentWidget(Page1);
}

// The window, frame included, never gets wider or taller than the screen's available area
// (a page wider than the window scrolls), and stands in the middle of it.
void TAttInfoForm::FitIntoScreen(int wantedWidth) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->availableGeometry().size();
        // What the title bar and borders add around the contents. With 800 pixels available and 10
        // of frame, a wanted width of 900 becomes 790.
        const QSize frame = frameGeometry().size() - size();
        resize(std::min(wantedWidth, area.width() - frame.width()),
               std::min(ControlTop + ControlHeight, area.height() - frame.height()));
    } else {
        // With no screen to measure against, the wanted width is taken whole and the height stays.
        resize(wantedWidth, height());
    }
    MoveToScreenCentre(this);
}

void TAttInfoForm::FitColumns(TStringGrid& grid) {
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int col = 0; col < AttackColumns; ++col) {
            grid.WidenColumnFor(col, grid.Cell(col, row), 20);
        }
    }
}
