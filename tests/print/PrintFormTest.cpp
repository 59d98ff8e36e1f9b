#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>
#include <memory>

#include "Faunalog_Main.h"
#include "Faunalog_Module.h"
#include "Faunalog_Print.h"
#include "ListBox.h"
#include "ModalBoxWatcher.h"
#include "PrintPdfCommand.h"
#include "SheetFromWindow.h"
#include "TestDataFolder.h"

namespace {

// A creature with something in every printed field, and its picture.
TPokemonRecord FullCreature() {
    TPokemonRecord r = MakeCreature(1, "Bulbasaur", "Grass", "Poison");
    r.Height = "2'04\"";
    r.Weight = 15.2;
    r.DescriptionRB =
        "A strange seed was planted on its back at birth. The plant sprouts and "
        "grows with this Pokemon.";
    r.DescriptionY = "It can go for days without eating a single morsel.";
    r.LocationRed = "Pallet Town";
    r.RarityRed = 'R';
    r.LocationBlue = "Pallet Town";
    r.RarityBlue = '1';
    r.LocationYellow = "Cerulean City";
    r.LocationGold = "Trade";
    r.LocationSilver = "Trade";
    r.Attacks[0] = {"Tackle", "Normal", "1", "1"};
    r.Attacks[1] = {"Leech Seed", "Grass", "7", "7"};
    r.TMs[0] = {"TM03", "Swords Dance", "Normal"};
    r.YellowTMs[0] = {"TM21", "Mega Drain", "Grass"};
    r.HMs[0] = {"HM01", "Cut", "Normal"};
    r.Evolutions[0] = {"Bulbasaur", "NA"};
    r.Evolutions[1] = {"Ivysaur", "16"};
    r.Seen = 1;
    r.Notes = "Stored note";
    return r;
}

QString PdfText(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished()) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Answers the print dialog while it lives: notes its page range and accepts or cancels it.
// Accepting it chooses printing to the given PDF file, as a user would in the dialog.
class PrintDialogAnswer : public QObject {
  public:
    explicit PrintDialogAnswer(bool accept, const QString& pdf = {}) : Accept(accept), Pdf(pdf) {
        connect(&Poll, &QTimer::timeout, this, [this] { AnswerOpenDialog(); });
        Poll.start(5);
    }

    int Shown = 0;
    QList<int> Range;  // from, to, minimum, maximum

  private:
    void AnswerOpenDialog() {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        ++Shown;
        Range = {dialog->fromPage(), dialog->toPage(), dialog->minPage(), dialog->maxPage()};
        if (Accept) {
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(file);
            file->setText(Pdf);
            dialog->accept();
        } else {
            dialog->reject();
        }
    }

    bool Accept;
    QString Pdf;
    QTimer Poll;
};

}  // namespace

class PrintFormTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        static TestDataFolder configHome;
        qputenv("XDG_CONFIG_HOME", configHome.Path().string().c_str());
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }

  private slots:
    void init() {
        Folder = std::make_unique<TestDataFolder>();
        Folder->WriteRecords({FullCreature(), MakeCreature(25, "Pikachu", "Electric")});
        QDir().mkpath(QString::fromStdString((Folder->Path() / "Images").string()));
        QImage picture(120, 100, QImage::Format_RGB32);
        picture.fill(QColor(60, 160, 90));
        QVERIFY(picture.save(QString::fromStdString((Folder->Path() / "Images/001.JPG").string()),
                             "JPG"));
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Pc_Faunalog"));
        store.setValue(QStringLiteral("Location"), QString::fromStdString(Folder->Path().string()));
        store.sync();
        Module = std::make_unique<TMyDataModule>();
        Window = std::make_unique<TFaunalog>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Form = std::make_unique<TPrintForm>(*Window, *Module);
        Pdf = QString::fromStdString((Folder->Path() / "sheet.pdf").string());
    }

    void cleanup() {
        Form.reset();
        Window.reset();
        Module.reset();
        Folder.reset();
    }

    void windowStartsUnticked() {
        QCOMPARE(Form->objectName(), QString("PrintForm"));
        QCOMPARE(Form->windowTitle(), QString("Print Data Sheet"));
        QCOMPARE(Form->size(), QSize(179, 96));
        // The caption gets the room it needs inside the window.
        QVERIFY(Form->TmHmCheck->width() >= Form->TmHmCheck->sizeHint().width());
        QVERIFY(Form->rect().contains(Form->TmHmCheck->geometry()));
        QCOMPARE(Form->PrintSetupButton->geometry(), QRect(40, 48, 97, 17));
        QCOMPARE(Form->PrintData->geometry(), QRect(24, 72, 129, 17));
        for (const QPushButton* button : {Form->PrintSetupButton, Form->PrintData}) {
            const QRect place = button->geometry();
            QVERIFY2(std::abs(place.left() - (Form->width() - 1 - place.right())) <= 2,
                     qPrintable(button->text()));
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < place.width(),
                     qPrintable(button->text()));
        }
        QVERIFY(!Form->TmHmCheck->isChecked());
        QCOMPARE(Form->PrintData->text(), QString::fromUtf8("Print Pokémon Data"));
    }

    void cancelledDialogPrintsNothing_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QList<int>>("range");
        QTest::newRow("unticked") << false << QList<int>{1, 1, 1, 1};
        QTest::newRow("ticked") << true << QList<int>{1, 2, 1, 2};
    }
    void cancelledDialogPrintsNothing() {
        QFETCH(bool, ticked);
        QFETCH(QList<int>, range);
        Form->TmHmCheck->setChecked(ticked);
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(false);
        Form->PrintData->click();
        QCOMPARE(answer.Shown, 1);
        QCOMPARE(answer.Range, range);
        QCOMPARE(boxes.Texts, QStringList());
        QVERIFY(!QFile::exists(Pdf));
    }

    void nothingSelectedIsReportedAfterTheDialog() {
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(true, Pdf);
        Form->PrintData->click();
        QCOMPARE(answer.Shown, 1);
        QCOMPARE(boxes.Texts, QStringList{QString::fromUtf8("No Pokémon was selected in the "
                                                            "Pokémon List")});
        QCOMPARE(boxes.Captions, QStringList{"Error"});
        QVERIFY(!QFile::exists(Pdf));
    }

    void printsTheStoredRecordOfTheSelection_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("pages");
        QTest::newRow("data sheet") << false << 1;
        QTest::newRow("with machines") << true << 2;
    }
    void printsTheStoredRecordOfTheSelection() {
        QFETCH(bool, ticked);
        QFETCH(int, pages);
        Window->PokemonList->SelectFromCode(0);
        Window->PokemonListClick();
        Window->Notes->setPlainText(QStringLiteral("Typed but not saved"));
        Form->TmHmCheck->setChecked(ticked);
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(true, Pdf);
        Form->PrintData->click();
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(Module->Printer().docName(),
                 QString::fromUtf8("Pokémon Data Sheet for Bulbasaur"));

        const QString text = PdfText(Pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), pages);
        for (const char* expected :
             {"Pokémon Data Sheet for Bulbasaur", "Grass and Poison", "Pokémon's Seen", "15.2 lb",
              "Rare - Pallet Town", "Only 1 - Pallet Town", "Leech Seed", "L 16, Ivysaur",
              "Stored note", "It can go for"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        QVERIFY(!text.contains(QStringLiteral("Typed but not saved")));
        QVERIFY(!text.contains(QStringLiteral("Picture not Found")));
        QCOMPARE(text.contains(QStringLiteral("Yellow Tm's")), ticked);
        QCOMPARE(text.contains(QStringLiteral("Swords Dance")), ticked);
    }

    void layoutErrorLeavesNoDocument() {
        // At 9600 dots per inch the page is taller than a 16-bit position reaches.
        Module->Printer().setResolution(9600);
        Window->PokemonList->SelectFromCode(0);
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(true, Pdf);
        Form->PrintData->click();
        QCOMPARE(boxes.Texts, QStringList{"Range check error"});
        QVERIFY(!QFile::exists(Pdf));
    }

    void displayLinesAreTheMemoLines() {
        Window->PokemonList->SelectFromCode(0);
        Window->PokemonListClick();
        QPlainTextEdit* memo = Window->RBInfoMemo;
        QTRY_VERIFY(memo->document()->firstBlock().layout()->lineCount() > 1);
        TLines shown;
        const QTextBlock block = memo->document()->firstBlock();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            shown.push_back(block.text().mid(line.textStart(), line.textLength()).toStdString());
        }
        QCOMPARE(DisplayLines(*memo), shown);

        Window->Notes->setPlainText(QStringLiteral("One\nTwo"));
        QCOMPARE(DisplayLines(*Window->Notes), (TLines{"One", "Two"}));
        Window->Notes->clear();
        QCOMPARE(DisplayLines(*Window->Notes), TLines{});
    }

    void commandLinePrintsWithoutDialog_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("pages");
        const QString pdf = QStringLiteral("PDF");
        QTest::newRow("data sheet") << QStringList{"--print-pdf", "1", pdf} << 0 << 1;
        QTest::newRow("with machines")
            << QStringList{"--print-pdf", "001", pdf, "--machines"} << 0 << 2;
        QTest::newRow("unknown number") << QStringList{"--print-pdf", "7", pdf} << 1 << 0;
        QTest::newRow("not a number") << QStringList{"--print-pdf", "abc", pdf} << 1 << 0;
        QTest::newRow("unwritable file")
            << QStringList{"--print-pdf", "1", "/nonexistent-folder/sheet.pdf"} << 1 << 0;
        QTest::newRow("missing file") << QStringList{"--print-pdf", "1"} << 2 << 0;
    }
    void commandLinePrintsWithoutDialog() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(int, pages);
        arguments.replaceInStrings(QStringLiteral("PDF"), Pdf);
        arguments.prepend(QStringLiteral("pcfaunalog"));
        QVERIFY(IsPrintPdfCommand(arguments));
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(true, Pdf);
        QCOMPARE(PrintPdfFromCommandLine(*Window, arguments), exitCode);
        QCOMPARE(answer.Shown, 0);
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(QFile::exists(Pdf), pages > 0);
        if (pages > 0) {
            const QString text = PdfText(Pdf);
            QCOMPARE(text.count(QLatin1Char('\f')), pages);
            QVERIFY(text.contains(QString::fromUtf8("Pokémon Data Sheet for Bulbasaur")));
            QCOMPARE(Window->Name->text(), QString("Bulbasaur"));
        }
        QVERIFY(!IsPrintPdfCommand({"pcfaunalog"}));
    }

  private:
    std::unique_ptr<TestDataFolder> Folder;
    std::unique_ptr<TMyDataModule> Module;
    std::unique_ptr<TFaunalog> Window;
    std::unique_ptr<TPrintForm> Form;
    QString Pdf;
};

QTEST_MAIN(PrintFormTest)
#include "PrintFormTest.moc"
