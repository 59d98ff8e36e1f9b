// The attack table "AttackData.Txt" far outside its format. Covered elsewhere: the parser
// with long lines and long sections (AttackFileTest: SplitAttackLine.TakesLongLines,
// ParseAttackLines.TakesLongSections), a missing file
// (ReferenceFormsTest::attackWindowWithoutFileShowsEmptyPages), a pipe in its place
// (DataFolderPipesTest).

#include <QScreen>
#include <QTest>

#include "FindControl.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "common/RecordTextQt.h"
#include "reference/Faunalog_AttInfo.h"
#include "widgets/StringGrid.h"

class AttackFileFaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void filesFarOutsideTheFormatAreShown_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("page1Rows");  // with the heading row
        QTest::addColumn<QString>("firstCell");
        const QByteArray longName(5000, 'N');
        QTest::newRow("a line of 20000 characters")
            << QByteArray(longName + "," + QByteArray(15000, 'e') + "\r\n/-\\\r\n") << 2
            << QString(longName);
        QByteArray longSection;
        for (int line = 0; line < 3000; ++line) {
            longSection += "Move" + QByteArray::number(line) + ",Normal,10\r\n";
        }
        QTest::newRow("a section of 3000 lines") << longSection + "/-\\\r\n" << 3001 << "Move0";
        const QByteArray odd("A\0\x81\x8d\x8f\x90\x9d", 7);
        QTest::newRow("NUL and undefined bytes") << QByteArray(odd + "," + odd + "\n/-\\\n" + odd)
                                                 << 2 << FromRecordText(odd.toStdString());
        QTest::newRow("no line ends at all") << QByteArray(70000, ',') << 3 << QString();
    }

    void filesFarOutsideTheFormatAreShown() {
        QFETCH(QByteArray, text);
        QFETCH(int, page1Rows);
        QFETCH(QString, firstCell);
        TestDataFolder folder;
        folder.WriteFile("AttackData.Txt", text.toStdString());
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        form.show();
        const auto* grid = Find<TStringGrid>(form, "Page1Grid");
        QCOMPARE(grid->RowCount(), page1Rows);
        QCOMPARE(grid->Cell(0, 1), firstCell);
    }

    // Tables past the bounds of a real one are not shown: every page keeps its heading and
    // one empty row, and an error box says why, at every showing.
    void attackTableBombsAreRefusedWithABox_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("2 MB of empty lines")
            << QByteArray(2 * 1024 * 1024, '\n') << "is larger than 1 MB";
        QTest::newRow("4097 short lines")
            << QByteArray("Acid,Poison\n").repeated(4097) << "has more than 4096 lines";
    }

    void attackTableBombsAreRefusedWithABox() {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        TestDataFolder folder;
        folder.WriteFile("AttackData.Txt", text.toStdString());
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        const QString refused =
            "The attack table \"" +
            QString::fromStdString((folder.Path() / "AttackData.Txt").string()) + "\" " + why +
            ": it is not shown.";
        ModalBoxWatcher boxes;
        for (int showing = 1; showing <= 2; ++showing) {
            form.show();
            QCOMPARE(boxes.Texts, QStringList(showing, refused));
            for (const char* name : {"Page1Grid", "Page2Grid", "Page3Grid", "Page4Grid"}) {
                const auto* grid = Find<TStringGrid>(form, name);
                QCOMPARE(grid->RowCount(), 2);
                QCOMPARE(grid->Cell(0, 1), QString());
            }
            form.hide();
        }
    }

    // The largest table within both bounds: 4096 lines of 255 characters, 1 MB.
    void theLargestTableWithinTheBoundsIsShown() {
        TestDataFolder folder;
        const QByteArray line = QByteArray(200, 'N') + "," + QByteArray(54, 'T') + "\n";
        const QByteArray text = line.repeated(4096);
        QCOMPARE(text.size(), 1024 * 1024);
        folder.WriteFile("AttackData.Txt", text.toStdString());
        TAttInfoForm form(QString::fromStdString(folder.Path().string()));
        ModalBoxWatcher boxes;
        form.show();
        QVERIFY(boxes.Texts.isEmpty());
        const auto* grid = Find<TStringGrid>(form, "Page1Grid");
        QCOMPARE(grid->RowCount(), 4098);  // the heading, the lines, the spare row
        QCOMPARE(grid->Cell(1, 4096), QString(54, 'T'));
    }
};

QTEST_MAIN(AttackFileFaultsTest)
#include "AttackFileFaultsTest.moc"
