/*
 * Drives the type chart dialog through its controls and compares the texts it shows with factors
 * worked out for a handful of creatures. Each test builds its own form and hands it creatures and
 * the number on display through SetCreatures, which also picks the games. Changing the games or a
 * party place then refills the chart, the defence memo and the party table, and the tests read
 * these back by type name through the small helpers. Types sit at different rows in the two
 * generations, so lookups by name keep the expectations valid across a change of games.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "FindControl.h"
#include "reference/Faunalog_TypesInfo.h"
#include "widgets/DesktopConventions.h"
#include "widgets/StringGrid.h"

namespace {

// Chosen so that each record covers a case: Charizard has two types that multiply, Magnemite is
// Electric/Steel in one generation and plain Electric in the other, and numbers above 151 exist in
// Gold and Silver only. The last name holds markup and an ampersand, which must come out as plain
// text. "None" stands for a missing second type.
const std::vector<TCreatureTypes> Creatures = {
    {6, "Charizard", "Fire", "Flying"},     {9, "Blastoise", "Water", "None"},
    {81, "Magnemite", "Electric", "Steel"}, {94, "Gengar", "Ghost", "Poison"},
    {152, "Chikorita", "Grass", "None"},    {197, "<b>Umbreon</b> & co", "Evil", "None"},
};

// The row of the chart or the party table whose heading names that type; the chart's columns
// follow its rows.
int TypeRow(const TStringGrid* grid, const QString& type) {
    // Row 0 holds the column headings, so the types start at row 1.
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (grid->Cell(0, row) == type) {
            return row;
        }
    }
    // qFatal ends the program, so no return value is needed for a type that is missing.
    qFatal("no row %s", qPrintable(type));
}

// Cell takes the column first, so the attack picks the row and the defence the column: Fire on
// Water is read in Fire's row under Water's column. TypeRow can serve for the column too because
// both run in the same order.
QString ChartCell(const TStringGrid* grid, const QString& attack, const QString& defence) {
    return grid->Cell(TypeRow(grid, defence), TypeRow(grid, attack));
}

// How many of the party an attack hits hard, and how many resist it, as the table shows.
QStringList PartyLine(const TStringGrid* grid, const QString& attack) {
    // Column 1 counts the members hit hard and column 2 those that resist. Both come back as
    // texts, so expectations are strings such as "2" and "1".
    const int row = TypeRow(grid, attack);
    return {grid->Cell(1, row), grid->Cell(2, row)};
}

QStringList Lines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split('\n');
}

// Texts in list order, so a comparison checks the order of the entries as well as which ones are
// offered.
QStringList Choices(const QComboBox* combo) {
    QStringList texts;
    for (int k = 0; k < combo->count(); ++k) {
        texts << combo->itemText(k);
    }
    return texts;
}

void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // findText gives -1 for a text not in the list, and setCurrentIndex(-1) would clear the
    // choice; the check returns from this helper before that happens.
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Both texts must match the entries of the games list exactly, since Choose looks them up and the
// tests compare them with the current text.
const QString RedBlueYellow = "Red, Blue, Yellow";
const QString GoldSilver = "Gold, Silver";

}  // namespace

// The type chart: the factors of the games chosen, what hits the creature on display, and
// what each attack type does to the party the user picks.
class TypeChartFormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallDesktopConventions(); }  // as the main window does

    // Calls SetCreatures repeatedly on one form, because the games must follow the creature each
    // time: 6 gives the older games, 152 the newer ones, and no creature falls back to Gold and
    // Silver. The 18 rows at the end are 17 types and the heading row.
    void theChartOpensOnTheGamesOfTheCreatureOnDisplay() {
        TTypeInfoForm form;
        form.SetCreatures(Creatures, 6);
        form.show();
        auto* games = Find<QComboBox>(form, "GenerationCombo");
        QCOMPARE(Choices(games), QStringList({RedBlueYellow, GoldSilver}));
        QCOMPARE(games->currentText(), RedBlueYellow);
        form.SetCreatures(Creatures, 152);
        QCOMPARE(games->currentText(), GoldSilver);
        form.SetCreatures(Creatures, 6);
        QCOMPARE(games->currentText(), RedBlueYellow);
        form.SetCreatures(Creatures, std::nullopt);
        QCOMPARE(games->currentText(), GoldSilver);
        QCOMPARE(Find<TStringGrid>(form, "TypesGrid")->RowCount(), 18);
    }

    void eachGenerationHasItsOwnChart() {
        TTypeInfoForm form;
        form.SetCreatures(Creatures, 6);
        form.show();
        const auto* grid = Find<TStringGrid>(form, "TypesGrid");
        // 15 types and one heading line each way.
        QCOMPARE(grid->RowCount(), 16);
        QCOMPARE(grid->columnCount(), 16);
        QCOMPARE(grid->Cell(0, 0), QString());
        QCOMPARE(grid->Cell(0, 1), QString("Normal"));
        QCOMPARE(grid->Cell(1, 0), QString("Nor"));
        QCOMPARE(grid->Cell(0, 15), QString("Dragon"));
        QCOMPARE(grid->Cell(15, 0), QString("Dra"));
        QCOMPARE(grid->horizontalHeaderItem(15)->toolTip(), QString("Dragon"));
        QCOMPARE(ChartCell(grid, "Ghost", "Psychic"), QString("0"));
        QCOMPARE(ChartCell(grid, "Bug", "Poison"), QString("2"));
        QCOMPARE(ChartCell(grid, "Poison", "Bug"), QString("2"));
        // A factor of 1 is shown as an empty cell, so an empty text here means ordinary damage,
        // not a missing value.
        QCOMPARE(ChartCell(grid, "Ice", "Fire"), QString());
        QCOMPARE(ChartCell(grid, "Fire", "Water"), QString::fromUtf8("\u00BD"));
        QCOMPARE(ChartCell(grid, "Normal", "Normal"), QString());

        Choose(Find<QComboBox>(form, "GenerationCombo"), GoldSilver);
        QCOMPARE(grid->RowCount(), 18);
        QCOMPARE(grid->columnCount(), 18);
        // Steel comes in at place 9, in the middle of the chart, so the types after it move down
        // by one; Dragon, at 15 before, is no longer there.
        QCOMPARE(grid->Cell(0, 9), QString("Steel"));
        QCOMPARE(grid->Cell(9, 0), QString("Ste"));
        QCOMPARE(grid->Cell(0, 17), QString("Evil"));
        QCOMPARE(grid->horizontalHeaderItem(17)->toolTip(), QString("Evil"));
        QCOMPARE(ChartCell(grid, "Ghost", "Psychic"), QString("2"));
        QCOMPARE(ChartCell(grid, "Bug", "Poison"), QString::fromUtf8("\u00BD"));
        QCOMPARE(ChartCell(grid, "Poison", "Bug"), QString());
        QCOMPARE(ChartCell(grid, "Ice", "Fire"), QString::fromUtf8("\u00BD"));
        QCOMPARE(ChartCell(grid, "Evil", "Psychic"), QString("2"));
        QCOMPARE(ChartCell(grid, "Ice", "Steel"), QString::fromUtf8("\u00BD"));
        QCOMPARE(ChartCell(grid, "Poison", "Steel"), QString("0"));
        // A screen reader hears what each cell means.
        QCOMPARE(grid->item(TypeRow(grid, "Ghost") - 1, TypeRow(grid, "Psychic"))
                     ->data(Qt::AccessibleTextRole)
                     .toString(),
                 QString::fromUtf8("Ghost on Psychic \u00D72"));

        Choose(Find<QComboBox>(form, "GenerationCombo"), RedBlueYellow);
        // Going back must also take away the two extra columns, not just refill the cells.
        QCOMPARE(grid->columnCount(), 16);
        QCOMPARE(ChartCell(grid, "Ghost", "Psychic"), QString("0"));
    }

    // Every heading and cell shows whole, in both generations, and the grids need no scrolling.
    void theChartAndThePartyTableShowWhole() {
        TTypeInfoForm form;
        form.SetCreatures(Creatures, std::nullopt);
        form.show();
        for (const QString& games : {GoldSilver, RedBlueYellow}) {
            Choose(Find<QComboBox>(form, "GenerationCombo"), games);
            for (const char* name : {"TypesGrid", "PartyGrid"}) {
                const auto* grid = Find<TStringGrid>(form, name);
                int width = 0;
                for (int col = 0; col < grid->columnCount(); ++col) {
                    // Added up over the columns so that the total can be held against the viewport
                    // below; a sum that fits means no sideways scrolling.
                    width += grid->ColWidth(col);
                    for (int row = 0; row < grid->RowCount(); ++row) {
                        // Strictly less, so that a text as wide as its column already fails.
                        QVERIFY2(grid->fontMetrics().horizontalAdvance(grid->Cell(col, row)) <
                                     grid->ColWidth(col),
                                 qPrintable(QString("%1 %2,%3").arg(name).arg(col).arg(row)));
                    }
                }
                // Row 0 of the grid is the horizontal header, so its height is the starting value
                // and the loop adds the RowCount() - 1 rows below it.
                int height = grid->horizontalHeader()->height();
                for (int row = 0; row + 1 < grid->RowCount(); ++row) {
                    QVERIFY(grid->rowHeight(row) >= 18);
                    height += grid->rowHeight(row);
                }
                // The viewport does not include the header, which is why its height is added on
                // the right to match the sum on the left.
                QVERIFY2(
                    width <= grid->viewport()->width() &&
                        height <= grid->viewport()->height() + grid->horizontalHeader()->height(),
                    qPrintable(QString("%1 in %2: %3x%4").arg(name, games).arg(width).arg(height)));
            }
        }
        QVERIFY(form.width() <= 1000);
        QVERIFY(form.height() <= 720);
    }

    // The memo has a heading line and then one line per factor from ×4 down to ×0, so index 1 is
    // ×4, 2 is ×2 and 3 is ×½. The factors of both types multiply: Rock on Fire/Flying is 2 × 2 =
    // 4, Bug is ½ × ½ = ¼, and Ground is 2 × 0 = 0.
    void theCreatureOnDisplayShowsWhatHitsItHowHard() {
        TTypeInfoForm form;
        form.SetCreatures(Creatures, 6);
        form.show();
        const auto* memo = Find<QPlainTextEdit>(form, "DefenceMemo");
        QVERIFY(memo->isReadOnly());
        // An en dash marks a factor that no attack type has, so the line stays in place and the
        // indexes hold.
        const QString none = QString::fromUtf8("\u2013");
        QCOMPARE(Lines(memo), QStringList({"Charizard: Fire/Flying", QString::fromUtf8("×4  Rock"),
                                           QString::fromUtf8("×2  Water, Electric, Ice"),
                                           QString::fromUtf8("×½  Fighting, Fire"),
                                           QString::fromUtf8("×¼  Bug, Grass"),
                                           QString::fromUtf8("×0  Ground")}));
        Choose(Find<QComboBox>(form, "GenerationCombo"), GoldSilver);
        // Ice on Fire is ½ in these games instead of 1, so on Charizard it makes ½ × 2 = 1 and
        // leaves the list.
        QCOMPARE(Lines(memo)[2], QString::fromUtf8("×2  Water, Electric"));
        QCOMPARE(Lines(memo)[3], QString::fromUtf8("×½  Fighting, Steel, Fire"));

        // Red, Blue and Yellow have no Steel: Magnemite is the Electric creature it was there.
        form.SetCreatures(Creatures, 81);
        // The games were Gold and Silver just before; number 81 on display has set them back to
        // the older ones.
        QCOMPARE(Lines(memo),
                 QStringList({"Magnemite: Electric", "×4  " + none, QString::fromUtf8("×2  Ground"),
                              QString::fromUtf8("×½  Flying, Electric"),
                              QString::fromUtf8("×¼  ") + none, QString::fromUtf8("×0  ") + none}));

        Choose(Find<QComboBox>(form, "GenerationCombo"), GoldSilver);
        QCOMPARE(Lines(memo)[0], QString("Magnemite: Electric/Steel"));
        // Ground is 2 on Electric and 2 on Steel, hence 4 once the second type counts.
        QCOMPARE(Lines(memo)[1], QString::fromUtf8("×4  Ground"));
        // Every line shows, the longest whole.
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        // The resistances of Electric/Steel make the longest line, so it stands for the width of
        // the others.
        QVERIFY(memo->fontMetrics().horizontalAdvance(Lines(memo)[3]) < memo->viewport()->width());

        form.SetCreatures(Creatures, 197);
        QCOMPARE(Lines(memo)[0], QString("<b>Umbreon</b> & co: Evil"));
        // The creature stays on display while the games change, so the memo must say it is absent
        // instead of showing factors.
        Choose(Find<QComboBox>(form, "GenerationCombo"), RedBlueYellow);
        QCOMPARE(memo->toPlainText(),
                 QString("<b>Umbreon</b> & co is not in Red, Blue and Yellow."));
        form.SetCreatures(Creatures, std::nullopt);
        QCOMPARE(memo->toPlainText(), QString("No creature on display."));
        form.SetCreatures(Creatures, 100);  // no such record
        // A number without a record is treated like no number at all.
        QCOMPARE(memo->toPlainText(), QString("No creature on display."));
    }

    // A member counts as hit hard when its factor is above 1 and as resisting when it is below 1,
    // with 0 included. Ground on Charizard (0), Blastoise (1), Gengar (2) and Chikorita (½)
    // therefore gives 1 and 2.
    void thePartyTableCountsWhomEachAttackHitsHardAndWhoResistsIt() {
        TTypeInfoForm form;
        form.SetCreatures(Creatures, std::nullopt);
        form.show();
        const auto* table = Find<TStringGrid>(form, "PartyGrid");
        QCOMPARE(table->Cell(0, 0), QString("Attack"));
        QCOMPARE(table->Cell(1, 0), QString("Hits hard"));
        QCOMPARE(table->Cell(2, 0), QString("Resisted by"));
        QCOMPARE(table->RowCount(), 18);
        QCOMPARE(PartyLine(table, "Electric"), QStringList({"0", "0"}));
        QComboBox* first = Find<QComboBox>(form, "PartyCombo1");
        QCOMPARE(Choices(first), QStringList({"(none)", "Charizard", "Blastoise", "Magnemite",
                                              "Gengar", "Chikorita", "<b>Umbreon</b> & co"}));
        Choose(first, "Charizard");
        Choose(Find<QComboBox>(form, "PartyCombo2"), "Blastoise");
        Choose(Find<QComboBox>(form, "PartyCombo4"), "Gengar");
        Choose(Find<QComboBox>(form, "PartyCombo6"), "Chikorita");
        // Charizard and Blastoise take ×2, Chikorita ×½, and Gengar ×1 counts in neither column.
        QCOMPARE(PartyLine(table, "Electric"), QStringList({"2", "1"}));
        QCOMPARE(PartyLine(table, "Ground"), QStringList({"1", "2"}));
        QCOMPARE(PartyLine(table, "Fire"), QStringList({"1", "2"}));
        QCOMPARE(PartyLine(table, "Ice"), QStringList({"1", "1"}));
        QCOMPARE(PartyLine(table, "Evil"), QStringList({"1", "0"}));
        // A gap shows: an attack that hits more of the party hard than resist it.
        const auto colour = [&](const QString& attack) {
            // item() counts rows without the header, so it is one less than the grid's row; the
            // column needs no such shift. An empty QBrush means that no background was set.
            return table->item(TypeRow(table, attack) - 1, 1)->background();
        };
        QVERIFY(colour("Electric") != QBrush());
        QVERIFY(colour("Ground") == QBrush());

        // Red, Blue and Yellow offer and count only their own creatures.
        Choose(Find<QComboBox>(form, "GenerationCombo"), RedBlueYellow);
        QCOMPARE(table->RowCount(), 16);
        QCOMPARE(Choices(first),
                 QStringList({"(none)", "Charizard", "Blastoise", "Magnemite", "Gengar"}));
        // Charizard keeps its place through the change, while Chikorita, number 152, drops out of
        // place 6.
        QCOMPARE(first->currentText(), QString("Charizard"));
        QCOMPARE(Find<QComboBox>(form, "PartyCombo6")->currentText(), QString("(none)"));
        // The same figures as before for another reason: Charizard now takes ×2 from Ice, and
        // Chikorita, who was the one hit hard, is gone.
        QCOMPARE(PartyLine(table, "Ice"), QStringList({"1", "1"}));
        QCOMPARE(PartyLine(table, "Bug"), QStringList({"0", "1"}));
        QCOMPARE(PartyLine(table, "Ground"), QStringList({"1", "1"}));

        // A new showing keeps the party's creatures that are given again.
        form.SetCreatures({Creatures[0], Creatures[2]}, std::nullopt);
        QCOMPARE(first->currentText(), QString("Charizard"));
        // Blastoise is not among the two creatures given, so its place is emptied.
        QCOMPARE(Find<QComboBox>(form, "PartyCombo2")->currentText(), QString("(none)"));
        QCOMPARE(PartyLine(table, "Electric"), QStringList({"1", "0"}));
    }

    // Tab goes through the controls in reading order; Alt and a letter or a party place's
    // number goes to each.
    void everyControlIsReachedFromTheKeyboard() {
        TTypeInfoForm form;
        form.SetCreatures(Creatures, 6);
        form.show();
        form.activateWindow();
        // Key presses go to the focus widget, which exists only while a window of the program is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QStringList order = {"GenerationCombo", "TypesGrid",   "DefenceMemo", "PartyCombo1",
                                   "PartyCombo2",     "PartyCombo3", "PartyCombo4", "PartyCombo5",
                                   "PartyCombo6",     "PartyGrid",   "CloseButton"};
        Find<QWidget>(form, "GenerationCombo")->setFocus();
        for (const QString& name : order.mid(1)) {
            // Each press starts from wherever the last one led, so a grid that used Tab to step
            // through its own cells would fail here.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        const struct {
            Qt::Key key;
            const char* control;
        } keys[] = {
            {Qt::Key_G, "GenerationCombo"}, {Qt::Key_C, "TypesGrid"},   {Qt::Key_W, "DefenceMemo"},
            {Qt::Key_1, "PartyCombo1"},     {Qt::Key_6, "PartyCombo6"}, {Qt::Key_A, "PartyGrid"},
        };
        for (const auto& key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key.key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(key.control));
        }
        // The arrow keys choose the games.
        Find<QWidget>(form, "GenerationCombo")->setFocus();
        // Creature 6 opened the form on the first entry, so one press down reaches Gold and
        // Silver.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Find<QComboBox>(form, "GenerationCombo")->currentText(), GoldSilver);
        QCOMPARE(Find<TStringGrid>(form, "TypesGrid")->RowCount(), 18);
    }

    void closeEndsWithYes() {
        TTypeInfoForm form;
        // exec() blocks until the dialog ends, so the click is queued beforehand and runs once the
        // dialog's event loop starts.
        QTimer::singleShot(0, &form, [&form] { Find<QPushButton>(form, "CloseButton")->click(); });
        QCOMPARE(form.exec(), int(QDialogButtonBox::Yes));
        QVERIFY(!form.isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TypeChartFormTest)
#include "TypeChartFormTest.moc"
