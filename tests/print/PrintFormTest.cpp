/*
 * Drives the print window as a user would, then reads the printed PDF back to check its text, page
 * order, paper size and measured gaps. init() builds a data folder, stores its place in the
 * settings and makes the data module, main window and print window on top of it; cleanup() takes
 * them down in reverse. A click on a print button returns when its dialogs are closed, so the
 * objects that answer those dialogs must exist before the click. The command line route prints
 * through the same main window, without dialogs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>
#include <functional>
#include <memory>

#include "FindControl.h"
#include "ModalBoxWatcher.h"
#include "PrintDialogAnswer.h"
#include "TestDataFolder.h"
#include "TestSettings.h"
#include "app/CommandLine.h"
#include "common/Faunalog_Module.h"
#include "main/Faunalog_Main.h"
#include "main/SheetFromWindow.h"
#include "print/Faunalog_Print.h"
#include "print/PrintPdfCommand.h"
#include "tests/print/PdfPages.h"
#include "widgets/ListBox.h"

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
    // The rarity codes come out as words in front of the place: 'R' is expected on the sheet as
    // "Rare - Pallet Town" and '1' as "Only 1 - Pallet Town".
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
    // Level and name change places in print: this entry is looked for as "L 16, Ivysaur".
    r.Evolutions[1] = {"Ivysaur", "16"};
    r.Seen = 1;
    // The notes tests tell this stored text from the text typed into the window, so the two must
    // stay different.
    r.Notes = "Stored note";
    return r;
}

// The sheets of a printed PDF file in their order: "D" for a data sheet, "M" for a machines
// sheet.
QString PrintedSheets(const QString& pdf) {
    QString printed;
    // A missing or unreadable PDF gives no pages and so an empty string, which fails the
    // comparison with the expected letters.
    for (const QString& page : PdfPageTexts(pdf)) {
        printed += page.contains(QString::fromUtf8("Tm's & Hm's Sheet")) ? 'M' : 'D';
    }
    return printed;
}

// Answers the next dialog that shows a page setup (the printer setup, or the properties of
// the print dialog): notes the orientation and paper it shows, chooses the given ones and
// accepts it.
class PageSetupAnswer : public QObject {
  public:
    PageSetupAnswer(QPageLayout::Orientation orientation, const QString& paper)
        : Orientation(orientation), Paper(paper) {
        // The dialog blocks the test's click while it is open, but its event loop still runs
        // timers. Polling from a timer therefore reaches a dialog that code after the click could
        // not.
        connect(&Poll, &QTimer::timeout, this, [this] { AnswerOpenDialog(); });
        Poll.start(5);
    }

    bool Answered = false;
    QPageLayout::Orientation ShownOrientation = QPageLayout::Portrait;
    QString ShownPaper;

  private:
    void AnswerOpenDialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The print dialog is left to PrintDialogAnswer. When its properties open on top of it,
        // they become the active modal widget and a later tick finds them.
        if (Answered || !dialog || !dialog->isVisible() || qobject_cast<QPrintDialog*>(dialog)) {
            return;
        }
        auto* portrait = dialog->findChild<QRadioButton*>(QStringLiteral("portrait"));
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (!portrait || !landscape || !paper) {
            return;  // not a page setup
        }
        // Set before the controls are touched, so that later ticks leave further dialogs alone.
        // What the dialog shows is read next, before the choices below overwrite it.
        Answered = true;
        ShownOrientation = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        ShownPaper = paper->currentText();
        (Orientation == QPageLayout::Landscape ? landscape : portrait)->click();
        // Matches on the start of the entry, because its text may say more than the paper's name.
        // Without a match the index is -1, which clears the choice.
        paper->setCurrentIndex(paper->findText(Paper, Qt::MatchStartsWith));
        dialog->accept();
    }

    QPageLayout::Orientation Orientation;
    QString Paper;
    QTimer Poll;
};

// The size in points of a page of that paper and orientation.
QSizeF PageSize(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    // Qt gives the size upright, for example 612 x 792 points for Letter, so landscape swaps the
    // two to 792 x 612.
    const QSizeF size = QPageSize(paper).sizePoints();
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

// Compares a gap measured on a printed page with the one the layout gives, to a twentieth of
// a millimetre.
void CheckGap(const char* gap, double measured, double expected) {
    qInfo("%s: %.3f mm, expected %.3f mm", gap, measured, expected);
    // One pixel at 600 dots per inch is 0.042 mm, so a gap that is one pixel off passes and one
    // that is two off, 0.085 mm, fails. A failure returns from this helper alone: the caller goes
    // on to measure its other gaps.
    QVERIFY2(std::abs(measured - expected) < 0.05, gap);
}

// Millimetres of so many pixels of a printer at 600 dots per inch.
double PrinterPixels(double pixels) {
    // An inch is 25.4 mm, so 600 pixels give 25.4 mm and the 14 pixels of a double rule give 0.593
    // mm.
    return pixels * 25.4 / 600;
}

}  // namespace

class PrintFormTest : public QObject {
    Q_OBJECT
  public:
    // QTest calls this before it makes the application object. It has to come ahead of init(),
    // which writes a Location into the user's settings.
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // Runs before each test function and again for each of its data rows, so no row sees the
    // selection, notes or printer choices of another.
    void init() {
        Folder = std::make_unique<TestDataFolder>();
        Folder->WriteRecords({FullCreature(), MakeCreature(25, "Pikachu", "Electric")});
        QDir().mkpath(QString::fromStdString((Folder->Path() / "Images").string()));
        // The width of 120 is used again in gapsAreSixHundredthsOfAnInch, which subtracts 120 * 6
        // printer pixels for the picture. Change both together.
        QImage picture(120, 100, QImage::Format_RGB32);
        picture.fill(QColor(60, 160, 90));
        QVERIFY(picture.save(QString::fromStdString((Folder->Path() / "Images/001.JPG").string()),
                             "JPG"));
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Pc_Faunalog"));
        // The module and the window get no folder as an argument, so its place must be in the
        // settings before they are made.
        store.setValue(QStringLiteral("Location"), QString::fromStdString(Folder->Path().string()));
        store.sync();
        Module = std::make_unique<TMyDataModule>();
        Window = std::make_unique<TFaunalog>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Form = std::make_unique<TPrintForm>(*Window, *Module);
        // This is just a path, with no file behind it yet. That lets the tests use the existence
        // of the file as the sign that something was printed.
        Pdf = QString::fromStdString((Folder->Path() / "sheet.pdf").string());
    }

    void cleanup() {
        // The print window holds on to the main window and the module, so it goes first. The
        // folder goes last, after the objects that work on its files.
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
        const auto* tmHmCheck = Find<QCheckBox>(*Form, "TmHmCheck");
        const auto* printSetupButton = Find<QPushButton>(*Form, "PrintSetupButton");
        const auto* printData = Find<QPushButton>(*Form, "PrintData");
        QVERIFY(tmHmCheck->width() >= tmHmCheck->sizeHint().width());
        QVERIFY(Form->rect().contains(tmHmCheck->geometry()));
        QCOMPARE(printSetupButton->geometry(), QRect(40, 48, 97, 17));
        QCOMPARE(printData->geometry(), QRect(24, 72, 129, 17));
        for (const QPushButton* button : {printSetupButton, printData}) {
            const QRect place = button->geometry();
            // QRect::right() is left + width - 1. For the setup button that is 40 + 97 - 1 = 136,
            // leaving 179 - 1 - 136 = 42 pixels on the right against 40 on the left: just within
            // the 2 allowed.
            QVERIFY2(std::abs(place.left() - (Form->width() - 1 - place.right())) <= 2,
                     qPrintable(button->text()));
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < place.width(),
                     qPrintable(button->text()));
        }
        QVERIFY(!tmHmCheck->isChecked());
        QCOMPARE(printData->text(), QString::fromUtf8("Print Pokémon Data"));
    }

    void cancelledDialogPrintsNothing_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QList<int>>("range");
        // Ticking the box adds the machines sheet as a second page, so the second and fourth
        // numbers rise from 1 to 2 in the next row.
        QTest::newRow("unticked") << false << QList<int>{1, 1, 1, 1};
        QTest::newRow("ticked") << true << QList<int>{1, 2, 1, 2};
    }
    void cancelledDialogPrintsNothing() {
        QFETCH(bool, ticked);
        QFETCH(QList<int>, range);
        // Entry 0 is the first record that init() wrote, the one with every printed field and a
        // picture.
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        Find<QCheckBox>(*Form, "TmHmCheck")->setChecked(ticked);
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(false);
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(answer.Shown, 1);
        QCOMPARE(answer.Range, range);
        QVERIFY(answer.PageRangeOffered);
        QCOMPARE(boxes.Texts, QStringList());
        QVERIFY(!QFile::exists(Pdf));
    }

    // Said before the print dialog is filled in.
    void nothingSelectedIsReportedBeforeTheDialog() {
        ModalBoxWatcher boxes;
        // This answer would accept the dialog and print, so a count of 0 shows that the dialog was
        // never opened, not that it was cancelled.
        PrintDialogAnswer answer(true, Pdf);
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(answer.Shown, 0);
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
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        QVERIFY(Window->ShowSelectedAgain());
        // The notes box is on a page that is made when it is shown, so the page has to come up
        // before Find can look for the box.
        Find<TPageControl>(*Window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*Window, "Page4"));
        Find<QPlainTextEdit>(*Window, "Notes")->setPlainText(QStringLiteral("Typed but not saved"));
        Find<QCheckBox>(*Form, "TmHmCheck")->setChecked(ticked);
        // Discard lets the print job go on with the stored record. The sheet must then carry
        // "Stored note" and not the text typed above.
        ModalBoxWatcher boxes(QMessageBox::Discard);
        PrintDialogAnswer answer(true, Pdf);
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(boxes.Texts, QStringList{"Save the notes of Bulbasaur?"});
        QCOMPARE(Module->Printer().docName(),
                 QString::fromUtf8("Pokémon Data Sheet for Bulbasaur"));

        const QString text = PdfText(Pdf);
        // pdftotext ends each page with a form feed, so counting them counts the pages.
        QCOMPARE(text.count(QLatin1Char('\f')), pages);
        for (const char* expected :
             {"Pokémon Data Sheet for Bulbasaur", "Grass and Poison", "Pokémon's Seen", "15.2 lb",
              "Rare - Pallet Town", "Only 1 - Pallet Town", "Leech Seed", "L 16, Ivysaur",
              "Stored note", "It can go for"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        QVERIFY(!text.contains(QStringLiteral("Typed but not saved")));
        // Shows that the picture 001.JPG was found for the record with number 1.
        QVERIFY(!text.contains(QStringLiteral("Picture not Found")));
        // The machine texts must be there when the box is ticked and absent when it is not, so
        // both rows check them.
        QCOMPARE(text.contains(QStringLiteral("Yellow Tm's")), ticked);
        QCOMPARE(text.contains(QStringLiteral("Swords Dance")), ticked);
    }

    // Notes typed and not saved are saved or discarded before the print dialog, so that the
    // sheet shows what the window shows; cancelling prints nothing.
    void unsavedNotesAreAskedAboutFirst_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QString>("notesAfter");
        QTest::addColumn<QByteArray>("stored");
        // Save brings the typed text into the file and Discard brings the stored text back into
        // the window. Cancel, two rows down, changes neither: the window keeps "Typed", the file
        // keeps "Stored note" and no print dialog opens.
        QTest::newRow("Save") << QMessageBox::Save << 1 << "Typed" << QByteArray("Typed");
        QTest::newRow("Discard") << QMessageBox::Discard << 1 << "Stored note"
                                 << QByteArray("Stored note");
        QTest::newRow("Cancel") << QMessageBox::Cancel << 0 << "Typed" << QByteArray("Stored note");
    }
    void unsavedNotesAreAskedAboutFirst() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, dialogs);
        QFETCH(QString, notesAfter);
        QFETCH(QByteArray, stored);
        Window->MakeEveryPage();
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        QVERIFY(Window->ShowSelectedAgain());
        auto* notes = Find<QPlainTextEdit>(*Window, "Notes");
        notes->setPlainText(QStringLiteral("Typed"));
        ModalBoxWatcher boxes(answer);
        // The print dialog is refused in each row. The Save row still expects the typed note in
        // the file, so saving must not depend on the print job going through.
        PrintDialogAnswer dialog(false);
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(boxes.Texts, QStringList{"Save the notes of Bulbasaur?"});
        QCOMPARE(dialog.Shown, dialogs);
        QCOMPARE(notes->toPlainText(), notesAfter);
        QCOMPARE(Folder->ReadRecords()[0].Notes, stored.toStdString());
    }

    void layoutErrorLeavesNoDocument() {
        // A picture 11,000 pixels wide, 6 printer pixels each, reaches beyond a 16-bit position.
        QImage wide(11000, 10, QImage::Format_RGB32);
        // 11,000 * 6 is 66,000, while 16 bits reach 65,535 at most. The height of 10 is harmless,
        // so the width alone brings on the error.
        wide.fill(Qt::gray);
        // Takes the place of the picture that init() saved under the same name.
        QVERIFY(wide.save(QString::fromStdString((Folder->Path() / "Images/001.JPG").string())));
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        ModalBoxWatcher boxes;
        PrintDialogAnswer answer(true, Pdf);
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(boxes.Texts, QStringList{"Range check error"});
        // The dialog was accepted with this file name, so a cancelled job cannot be the reason
        // that the file is missing.
        QVERIFY(!QFile::exists(Pdf));
    }

    // Whatever the printer setup or the print dialog chose last is what later jobs print on.
    void printerKeepsWhatEitherDialogLastSet() {
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        enum TChooser { Nothing, PrinterSetup, PrintDialogProperties };
        struct Step {
            TChooser ChosenIn;
            QPageLayout::Orientation Orientation;
            QPageSize::PageSizeId Paper;
        };
        // The steps build on each other, so their order matters. The fourth sets Letter in
        // landscape from the print dialog, the fifth expects the printer setup to open with just
        // that, and the last opens neither and still expects a page of 792 x 612 points.
        const QList<Step> steps = {
            {Nothing, QPageLayout::Portrait, QPageSize::A4},
            {PrinterSetup, QPageLayout::Landscape, QPageSize::A4},
            {PrinterSetup, QPageLayout::Portrait, QPageSize::A5},
            {PrintDialogProperties, QPageLayout::Landscape, QPageSize::Letter},
            {PrinterSetup, QPageLayout::Landscape, QPageSize::Letter},
            {Nothing, QPageLayout::Landscape, QPageSize::Letter},
        };
        Step last = steps.first();
        for (const Step& step : steps) {
            // Made for the steps that choose nothing as well: there Answered must stay false,
            // which shows that no page setup came up unasked.
            PageSetupAnswer setup(step.Orientation, QPageSize::name(step.Paper));
            PrintDialogAnswer print(true, Pdf);
            if (step.ChosenIn == PrinterSetup) {
                Find<QPushButton>(*Form, "PrintSetupButton")->click();
                QVERIFY(setup.Answered);
                // The setup starts from what the printer holds, whichever dialog set it.
                QCOMPARE(setup.ShownOrientation, last.Orientation);
                QVERIFY2(setup.ShownPaper.startsWith(QPageSize::name(last.Paper)),
                         qPrintable(setup.ShownPaper));
            } else if (step.ChosenIn == PrintDialogProperties) {
                // Clicking the properties opens a second dialog on top of the print dialog. The
                // timer in setup answers it, after which the print dialog can be accepted.
                print.Choose = [](QPrintDialog& dialog) {
                    dialog.findChild<QPushButton*>(QStringLiteral("properties"))->click();
                };
            }
            QFile::remove(Pdf);  // the dialog would ask before it overwrites the file
            Find<QPushButton>(*Form, "PrintData")->click();
            QCOMPARE(setup.Answered, step.ChosenIn != Nothing);
            QCOMPARE(PdfPageSize(Pdf), PageSize(step.Paper, step.Orientation));
            // The next step compares what the printer setup shows with this one, whichever dialog
            // made the choice.
            last = step;
        }
    }

    void copiesArePrintedToAFile_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QString>("pages");  // D for a data sheet, M for a machines sheet
        QTest::newRow("one copy") << false << 1 << true << "D";
        QTest::newRow("three copies") << false << 3 << true << "DDD";
        // Two copies of two sheets give the same four pages in this row and the next. Just the
        // order tells them apart: whole sets one after the other, or the copies of each sheet
        // together.
        QTest::newRow("two collated") << true << 2 << true << "DMDM";
        QTest::newRow("two not collated") << true << 2 << false << "DDMM";
    }
    void copiesArePrintedToAFile() {
        QFETCH(bool, ticked);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QString, pages);
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        Find<QCheckBox>(*Form, "TmHmCheck")->setChecked(ticked);
        PrintDialogAnswer answer(true, Pdf);
        // Runs during the click below, while the fetched values it refers to are still alive.
        answer.Choose = [&](QPrintDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
            dialog.findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(collate);
        };
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(PrintedSheets(Pdf), pages);
    }

    // The pages chosen in the print dialog are the pages printed, also to a PDF file.
    void pagesChosenInTheDialogArePrinted_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pages");
        QTest::newRow("both") << 1 << 2 << "DM";
        QTest::newRow("the data sheet") << 1 << 1 << "D";
        QTest::newRow("the machines sheet") << 2 << 2 << "M";
    }
    void pagesChosenInTheDialogArePrinted() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pages);
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        Find<QCheckBox>(*Form, "TmHmCheck")->setChecked(true);
        PrintDialogAnswer answer(true, Pdf);
        answer.Choose = [&](QPrintDialog& dialog) {
            auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
            // A failure here leaves the lambda and not the test function, but QTest still records
            // it.
            QVERIFY(range && range->isEnabled());
            range->click();
            dialog.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(to);
            dialog.findChild<QSpinBox*>(QStringLiteral("from"))->setValue(from);
        };
        Find<QPushButton>(*Form, "PrintData")->click();
        QCOMPARE(answer.Shown, 1);
        QCOMPARE(PrintedSheets(Pdf), pages);
    }

    // The gaps of the sheet are printer pixels at 600 dots per inch, measured on the page in
    // millimetres: from the print window and from the command line alike.
    void gapsAreSixHundredthsOfAnInch_data() {
        QTest::addColumn<bool>("fromWindow");
        QTest::newRow("print window") << true;
        QTest::newRow("command line") << false;
    }
    void gapsAreSixHundredthsOfAnInch() {
        QFETCH(bool, fromWindow);
        if (fromWindow) {
            Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
            PrintDialogAnswer answer(true, Pdf);
            Find<QPushButton>(*Form, "PrintData")->click();
        } else {
            // Without a dialog the sheet goes to the same path, so the measurements below apply to
            // both rows unchanged.
            QCOMPARE(
                PrintPdfFromCommandLine(*Window, QStringLiteral("1"), Pdf.toStdString(), false), 0);
        }
        const QList<PdfWord> words = PdfWords(Pdf, 1);
        const auto millimetres = [](double points) { return points * MillimetresPerPoint; };

        const QRectF height = PhraseBox(words, QString::fromUtf8("Pokémon's Height"));
        const QRectF weight = PhraseBox(words, QString::fromUtf8("Pokémon's Weight"));
        // The two labels stand in neighbouring rows, so the distance from the bottom of one to the
        // top of the next is the gap itself: 5 pixels, or 0.212 mm.
        CheckGap("below a label row", millimetres(weight.top() - height.bottom()),
                 PrinterPixels(5));

        // The picture is 120 screen pixels wide, 6 printer pixels each; the title starts
        // where it does.
        const QRectF title = PhraseBox(words, QString::fromUtf8("Pokémon Data Sheet"));
        const QRectF number = PhraseBox(words, QString::fromUtf8("Pokémon's Number"));
        // From the title's left edge to the number label there are 720 pixels of picture and 155
        // of gap, 875 together or 37.04 mm. Taking the picture off leaves 6.56 mm to compare.
        CheckGap("right of the picture",
                 millimetres(number.left() - title.left()) - PrinterPixels(120 * 6),
                 PrinterPixels(155));

        // Left of the title only the rules are drawn: the black one 8 pixels thick, the grey
        // one 6 pixels lower, 14 pixels from the top of the black to the bottom of the grey.
        const int left = qRound(title.left() / 72 * 600) - 10;
        const QList<QPair<int, int>> rules = DarkRuns(PdfColumn(Pdf, 1, left, 600), 200);
        // The grey rule starts 6 pixels down, before the 8 pixels of the black one end, so
        // DarkRuns joins the pair into one run. Three double rules thus give three runs, not six.
        // The indexes 0 and 2 used below rely on this count.
        QCOMPARE(rules.size(), 3);  // below the picture, below the locations, above the footer
        for (const auto& [top, bottom] : rules) {
            // The last pixel belongs to the run, hence the + 1: a run from 100 to 113 is 14 pixels
            // thick.
            CheckGap("double rule", PrinterPixels(bottom + 1 - top), PrinterPixels(14));
        }
        const QRectF red = PhraseBox(words, QString::fromUtf8("Pokémon's Location & Rarity"));
        // Word boxes and pixel rows are both measured from the top of the page, so they can be
        // subtracted once both are in millimetres. second + 1 is the first row below the rule.
        CheckGap("below the first rule",
                 millimetres(red.top()) - PrinterPixels(rules[0].second + 1), PrinterPixels(46));
        const QRectF credit = PhraseBox(words, QStringLiteral("Printed by"));
        CheckGap("below the footer rule",
                 millimetres(credit.top()) - PrinterPixels(rules[2].second + 1), PrinterPixels(16));
    }

    void displayLinesAreTheMemoLines() {
        Find<TListBox>(*Window, "PokemonList")->SelectFromCode(0);
        QVERIFY(Window->ShowSelectedAgain());
        QPlainTextEdit* memo = Find<QPlainTextEdit>(*Window, "RBInfoMemo");
        // Waits until the text is laid out and wraps. With a single line, the comparison below
        // could not tell displayed lines from paragraphs.
        QTRY_VERIFY(memo->document()->firstBlock().layout()->lineCount() > 1);
        TLines shown;
        const QTextBlock block = memo->document()->firstBlock();
        // Cuts the paragraph where the layout broke it, which gives the expected lines whatever
        // the font and the width of the box.
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            shown.push_back(block.text().mid(line.textStart(), line.textLength()).toStdString());
        }
        QCOMPARE(DisplayLines(*memo), shown);

        Find<TPageControl>(*Window, "PageControl")
            ->setCurrentWidget(Find<TPageMadeWhenShown>(*Window, "Page4"));
        Find<QPlainTextEdit>(*Window, "Notes")->setPlainText(QStringLiteral("One\nTwo"));
        QCOMPARE(DisplayLines(*Find<QPlainTextEdit>(*Window, "Notes")), (TLines{"One", "Two"}));
        // A cleared document still has one empty block, but the expected result is no lines at
        // all, not one empty line.
        Find<QPlainTextEdit>(*Window, "Notes")->clear();
        QCOMPARE(DisplayLines(*Find<QPlainTextEdit>(*Window, "Notes")), TLines{});
    }

    void commandLinePrintsWithoutDialog_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("pages");
        // Rows are made before init() has run for them, so the real path is not known yet. This
        // word stands in for it until the test replaces it.
        const QString pdf = QStringLiteral("PDF");
        QTest::newRow("data sheet") << QStringList{"--print-pdf", "1", pdf} << 0 << 1;
        QTest::newRow("with machines")
            << QStringList{"--print-pdf", "001", pdf, "--machines"} << 0 << 2;
        QTest::newRow("unknown number") << QStringList{"--print-pdf", "7", pdf} << 1 << 0;
        // Text that is not a number passes ReadCommandLine and fails in the printing, with exit
        // code 1. The row without a file is refused while the arguments are read, with code 2.
        QTest::newRow("not a number") << QStringList{"--print-pdf", "abc", pdf} << 1 << 0;
        QTest::newRow("unwritable file")
            << QStringList{"--print-pdf", "1", "/nonexistent-folder/sheet.pdf"} << 1 << 0;
        QTest::newRow("missing file") << QStringList{"--print-pdf", "1"} << 2 << 0;
    }
    void commandLinePrintsWithoutDialog() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(int, pages);
        // The replacement heeds letter case, so "--print-pdf" stays as it is.
        arguments.replaceInStrings(QStringLiteral("PDF"), Pdf);
        // The program's name comes first, as it does in the arguments of a started program.
        arguments.prepend(QStringLiteral("pcfaunalog"));
        const TCommandLine command = ReadCommandLine(arguments);
        if (exitCode == 2) {
            QCOMPARE(command.Action, TCommandLine::TAction::Refuse);
            return;
        }
        QCOMPARE(command.Action, TCommandLine::TAction::PrintPdf);
        ModalBoxWatcher boxes;
        // Stands ready to accept a dialog, so that one opened by mistake is counted and does not
        // block the test.
        PrintDialogAnswer answer(true, Pdf);
        QCOMPARE(
            PrintPdfFromCommandLine(*Window, command.Number, command.File, command.WithMachines),
            exitCode);
        QCOMPARE(answer.Shown, 0);
        // Holds for the failing rows too: an error on the command line must not open a message box
        // that waits for a click.
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(QFile::exists(Pdf), pages > 0);
        if (pages > 0) {
            const QString text = PdfText(Pdf);
            QCOMPARE(text.count(QLatin1Char('\f')), pages);
            QVERIFY(text.contains(QString::fromUtf8("Pokémon Data Sheet for Bulbasaur")));
            // The command line selects the record in the main window as well, so its name field
            // shows the creature that was printed.
            QCOMPARE(Find<QLineEdit>(*Window, "Name")->text(), QString("Bulbasaur"));
        }
    }

  private:
    // Declared in the order init() fills them. Members are destroyed in reverse, so the order of
    // cleanup() also holds if the object goes while they are still set.
    std::unique_ptr<TestDataFolder> Folder;
    std::unique_ptr<TMyDataModule> Module;
    std::unique_ptr<TFaunalog> Window;
    std::unique_ptr<TPrintForm> Form;
    QString Pdf;
};

// Makes the application object and runs the slots. The class with Q_OBJECT is defined in a source
// file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(PrintFormTest)
#include "PrintFormTest.moc"
