/*
 * Checks the attack, type and legend windows as a user meets them: when their controls are made,
 * what the attack grids show, how wide the window gets, and how keys and closing behave. The
 * attack tests write an attack file into a temporary folder, show the form and read the grids back
 * as joined rows. Controls appear at the first showing and the file is read at every showing, so a
 * grid can be looked up only after show. The legend runs modally, so its checks are queued before
 * it opens.
 */
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FindControl.h"
#include "PageTurnKeys.h"
#include "TestDataFolder.h"
#include "reference/Faunalog_AttInfo.h"
#include "reference/Faunalog_Legend.h"
#include "reference/Faunalog_TypesInfo.h"
#include "widgets/DesktopConventions.h"
#include "widgets/StringGrid.h"

namespace {

// The heading is row 0 of the grid, so the expected lists start with Headings. Cell takes the
// column before the row.
QStringList Rows(const TStringGrid* grid) {
    QStringList rows;
    for (int row = 0; row < grid->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->columnCount(); ++col) {
            cells << grid->Cell(col, row);
        }
        rows << cells.join('|');
    }
    return rows;
}

const QString Headings = "Name|Type|PP|Effect|Learn";

// Measuring with the grid's own font lets the expected widths hold on systems with different
// fonts.
int TextWidth(const TStringGrid* grid, const QString& text) {
    return grid->fontMetrics().horizontalAdvance(text);
}

// Runs check once the modal window is up, then the window's own exec goes on.
void WhenShown(std::function<void()> check) {
    // A timer of zero fires when an event loop next runs, which is the loop of the modal window.
    // So this must be called before the window is opened, and the check has to close it, or the
    // call that opened it would not return.
    QTimer::singleShot(0, check);
}

}  // namespace

class ReferenceFormsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallDesktopConventions(); }  // as the main window does

    // The start-up makes every window: the hidden ones hold no controls until their first
    // showing, which makes them once for good.
    void windowsMakeTheirControlsWhenFirstShown() {
        TestDataFolder folder;
        TAttInfoForm attackInfo(QString::fromStdString(folder.Path().string()));
        TTypeInfoForm typeInfo;
        TLegendForm legend;
        const struct {
            QWidget* window;
            const char* control;
        } windows[] = {
            {&attackInfo, "AttInfoControl"},
            {&typeInfo, "TypesGrid"},
            {&legend, "StoneLegBox"},
        };
        for (const auto& entry : windows) {
            // The control is looked up anew at each call, so comparing the result with the first
            // one shows whether a later showing made it again.
            const auto control = [&] {
                return entry.window->findChild<QWidget*>(QLatin1String(entry.control));
            };
            QVERIFY2(entry.window->findChildren<QWidget*>().isEmpty(),
                     qPrintable(entry.window->objectName()));
            QVERIFY(control() == nullptr);
            entry.window->show();
            QWidget* made = control();
            QVERIFY2(made != nullptr, qPrintable(entry.window->objectName()));
            QCOMPARE(made->window(), entry.window);
            // The total is compared too, as a second set of controls could be added while the
            // first lookup still finds the old one.
            const qsizetype count = entry.window->findChildren<QWidget*>().size();
            entry.window->hide();
            entry.window->show();
            QCOMPARE(control(), made);
            QCOMPARE(entry.window->findChildren<QWidget*>().size(), count);
            entry.window->hide();
        }
    }

    void attackWindowShowsTheFileAtEveryShowing() {
        TestDataFolder folder;
        folder.WriteFile("AttackData.Txt",
                         "Acid,Poison,30,Lowers Defense,TM\r\nBite,,25\r\n/-\\\r\n"
                         "Eggbomb,Normal\r\n/-\\\r\nMist\r\n/-\\\r\nWrap\r\n/-\\\r\n");
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        // The second round proves that showing again replaces the rows instead of adding to them.
        // It also starts from a window closed on the third page, so finding Page1 current shows
        // that each showing returns to the first page.
        for (int showing = 0; showing < 2; ++showing) {
            form.show();
            QCOMPARE(Rows(Find<TStringGrid>(form, "Page1Grid")),
                     QStringList({Headings, "Acid|Poison|30|Lowers Defense|TM", "Bite|25|||"}));
            QCOMPARE(Rows(Find<TStringGrid>(form, "Page2Grid")),
                     QStringList({Headings, "Eggbomb|Normal|||"}));
            QCOMPARE(Rows(Find<TStringGrid>(form, "Page3Grid")),
                     QStringList({Headings, "Mist||||"}));
            QCOMPARE(Rows(Find<TStringGrid>(form, "Page4Grid")),
                     QStringList({Headings, "Wrap||||"}));
            auto* pages = Find<QTabWidget>(form, "AttInfoControl");
            QCOMPARE(pages->currentWidget(), Find<QWidget>(form, "Page1"));
            pages->setCurrentWidget(Find<QWidget>(form, "Page3"));
            form.close();
        }
        QCOMPARE(form.windowTitle(), QString("Attack Information"));
        QCOMPARE(Find<QTabWidget>(form, "AttInfoControl")->tabText(3),
                 QString("Sleep Powder to Wrap"));
    }

    void attackWindowWithoutFileShowsEmptyPages() {
        TestDataFolder folder;
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        form.show();
        // A missing file is no error: every page shows its heading and one empty row, as the
        // parser gives for an empty text.
        for (const char* name : {"Page1Grid", "Page2Grid", "Page3Grid", "Page4Grid"}) {
            QCOMPARE(Rows(Find<TStringGrid>(form, name)), QStringList({Headings, "||||"}));
        }
        QCOMPARE(form.width(), 492);
    }

    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the attack pages from inside a
    // grid, which would take Ctrl+PgDn and Ctrl+PgUp for itself; the focus follows into the
    // page shown.
    void ctrlKeysTurnTheAttackPagesFromInsideAGrid_data() { AddPageTurnKeyRows(4); }

    void ctrlKeysTurnTheAttackPagesFromInsideAGrid() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        TestDataFolder folder;
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        form.show();
        form.activateWindow();
        // The application has no focus widget until one of its windows is active, and the key
        // presses below are sent to that widget.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* pages = Find<QTabWidget>(form, "AttInfoControl");
        Find<TStringGrid>(form, "Page1Grid")->setFocus();
        int page = 0;
        for (int turn = 0; turn < 4; ++turn) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
            // The step has to be positive, because % keeps the sign in C++ and -1 would never
            // match a page index. One page back among four is therefore 3: from 0 to 3, then 6 % 4
            // gives 2.
            page = (page + step) % 4;
            QCOMPARE(pages->currentIndex(), page);
            QVERIFY(pages->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // Short texts keep the width of their heading; long ones widen their column.
    void attackColumnsFitTheirTexts() {
        TestDataFolder folder;
        const QString longEffect = "Confuses the target and lowers its accuracy for a while";
        folder.WriteFile("AttackData.Txt", "A,B,5,c," + longEffect.toStdString() + "\r\n/-\\\r\n");
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        form.show();
        const auto* grid = Find<TStringGrid>(form, "Page1Grid");
        QCOMPARE(grid->ColWidth(0), TextWidth(grid, "Name") + 6);
        QCOMPARE(grid->ColWidth(1), TextWidth(grid, "Type") + 6);
        // Here the heading and the cell text compete, each with its own margin, and the wider one
        // wins. If "PP" were 16 pixels wide and "5" were 7, the column would get 27, from 26 and
        // 27.
        QCOMPARE(grid->ColWidth(2),
                 std::max(TextWidth(grid, "PP") + 10, TextWidth(grid, "5") + 20));
        QCOMPARE(grid->ColWidth(4), TextWidth(grid, longEffect) + 20);
        // The second page has no texts, so its column keeps the heading width although the same
        // column on the first page was widened.
        QCOMPARE(Find<TStringGrid>(form, "Page2Grid")->ColWidth(4), TextWidth(grid, "Learn") + 6);
    }

    void attackWindowGrowsButNeverShrinks() {
        TestDataFolder folder;
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        const QString wide(40, 'W');  // wider than the window, narrower than the screen
        // The file is written after the form was made, which works because it is read on showing.
        // The long name stands on the second page, so the window must fit the widest page and not
        // just the one in front.
        folder.WriteFile("AttackData.Txt", "x\r\n/-\\\r\n" + wide.toStdString() + "\r\n/-\\\r\n");
        form.show();
        const auto* grid = Find<TStringGrid>(form, "Page2Grid");
        // The window is 35 pixels wider than the columns of its widest page together.
        int sum = 35;
        for (int col = 0; col < 5; ++col) {
            sum += grid->ColWidth(col);
        }
        QCOMPARE(grid->ColWidth(0), TextWidth(grid, wide) + 20);
        QCOMPARE(form.width(), sum);
        form.close();
        // The wide text is gone, yet the window has to keep its width. The grid pointer stays
        // valid, since the controls live on between showings. The second page now has two empty
        // rows, because the file ends right after the first separator.
        folder.WriteFile("AttackData.Txt", "x\r\n/-\\\r\n");
        form.show();
        QCOMPARE(form.width(), sum);
        QCOMPARE(Rows(grid), QStringList({Headings, "||||", "||||"}));
    }

    // A page wider than the screen: the window fills the available width, centred, and the
    // page scrolls; the columns keep their widths.
    void attackWindowStaysWithinTheScreen() {
        TestDataFolder folder;
        const QString wide(200, 'W');
        folder.WriteFile("AttackData.Txt",
                         "Acid,Poison,30,x," + wide.toStdString() + "\r\n/-\\\r\n");
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        const auto* grid = Find<TStringGrid>(form, "Page1Grid");
        // Confirms that the page really is wider than the screen here; on a wider screen the
        // checks below would say nothing about the limit.
        QVERIFY(TextWidth(grid, wide) + 20 > area.width());
        QCOMPARE(grid->ColWidth(4), TextWidth(grid, wide) + 20);
        QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        // The frame is compared, not the client area, so the window borders count towards the
        // available width.
        QCOMPARE(frame.width(), area.width());
        // One pixel of difference is allowed, because halving an odd height rounds.
        QVERIFY(std::abs(frame.center().y() - area.center().y()) <= 1);
        QVERIFY(grid->horizontalScrollBar()->isVisible());
        QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
    }

    void legendShowsBesideItsOwnerAndClosesByItsCloseBoxOrEsc() {
        QWidget owner;
        owner.setGeometry(100, 120, 300, 200);
        owner.show();
        TLegendForm legend(&owner);
        // This plain showing makes the controls, so that their texts and places can be checked
        // without a modal loop.
        legend.show();
        const auto* stoneLegBox = Find<QGroupBox>(legend, "StoneLegBox");
        const auto* otherLegBox = Find<QGroupBox>(legend, "OtherLegBox");
        QCOMPARE(Find<QLabel>(legend, "MoneLabel")->text(), QString("MS = Moon Stone"));
        QCOMPARE(Find<QLabel>(legend, "NotAvailableLabel")->text(), QString("NA = Not Available"));
        QCOMPARE(otherLegBox->title(), QString("Other Legend"));
        QCOMPARE(legend.size(), QSize(292, 178));
        QCOMPARE(stoneLegBox->geometry(), QRect(0, 8, 137, 169));
        QCOMPARE(otherLegBox->geometry(), QRect(144, 8, 145, 169));
        for (const QGroupBox* group : {stoneLegBox, otherLegBox}) {
            QVERIFY(legend.rect().contains(group->geometry()));
            for (const QLabel* label : group->findChildren<QLabel*>()) {
                QVERIFY2(group->rect().contains(label->geometry()), qPrintable(label->text()));
            }
        }
        // The legend is hidden again so that ShowBeside starts from a closed window.
        legend.hide();
        // Two owner positions show that the place is worked out at each showing: an owner at
        // 100,120 puts the legend at 107,145 and one at 250,40 puts it at 257,65.
        for (QPoint ownerAt : {QPoint(100, 120), QPoint(250, 40)}) {
            owner.move(ownerAt);
            QPoint shownAt;
            WhenShown([&] {
                // The position is taken while the legend is open. The references stay valid,
                // because ShowBeside returns only after this check has closed it.
                shownAt = legend.pos();
                legend.close();
            });
            QCOMPARE(legend.ShowBeside(owner), int(QDialog::Accepted));
            QCOMPARE(shownAt, owner.pos() + QPoint(7, 25));
            QVERIFY(!legend.isVisible());
        }
        // Esc ends the showing as the close box does.
        WhenShown([&] { QTest::keyClick(&legend, Qt::Key_Escape); });
        // A plain QDialog answers Rejected to Esc, so this also checks that the legend reports
        // Accepted however it is closed.
        QCOMPARE(legend.ShowBeside(owner), int(QDialog::Accepted));
        QVERIFY(!legend.isVisible());
    }
};

QTEST_MAIN(ReferenceFormsTest)
#include "ReferenceFormsTest.moc"
