// The attack table "AttackData.Txt" far outside its format. Covered elsewhere: the parser
// with long lines and long sections (AttackFileTest: SplitAttackLine.TakesLongLines,
// ParseAttackLines.TakesLongSections), a missing file
// (ReferenceFormsTest::attackWindowWithoutFileShowsEmptyPages).

#include <QScreen>
#include <QTest>

#include "Faunalog_AttInfo.h"
#include "RecordTextQt.h"
#include "StringGrid.h"
#include "TestDataFolder.h"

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
        QCOMPARE(form.Page1Grid->RowCount(), page1Rows);
        QCOMPARE(form.Page1Grid->Cell(0, 1), firstCell);
    }
};

QTEST_MAIN(AttackFileFaultsTest)
#include "AttackFileFaultsTest.moc"
