/*
 * Runs the checklist printer against real files in a temporary folder and reads the finished PDF
 * back as one text per page. An empty string from PrintChecklistPdf stands for success and a
 * non-empty one carries the reason for a failure, so each test looks at that result before it
 * looks at the file. The success tests then check headings, footers, names and their order. The
 * failure test is driven by rows that prepare a folder and hand back the path to print to, and it
 * checks that nothing in the folder was added, lost or changed.
 */
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "TestDataFolder.h"
#include "collection/ChecklistPrinting.h"
#include "data/FileReplacement.h"
#include "tests/collection/ChecklistFixture.h"
#include "tests/print/PdfPages.h"

namespace fs = std::filesystem;

namespace {

QString PathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A file that can't be opened gives an empty string, since the two stream iterators are then equal
// from the start. The failure test still notices it, as an empty text matches neither of the texts
// it accepts.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How often the word stands alone in the text.
int TimesShown(const QString& text, const QString& word) {
    // The word must have white space or an end of the text on both sides, so "Mew" is not counted
    // inside "Mewtwo". Escaping the word keeps a dot or bracket in a name from acting as part of
    // the pattern.
    const QRegularExpression alone(
        QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)));
    int count = 0;
    for (auto match = alone.globalMatch(text); match.hasNext(); match.next()) {
        ++count;
    }
    return count;
}

// Red holds nine creatures, three of them caught; the texts are Windows-1252.
TCollection SmallCollection() {
    // Rattata is caught without being seen, which shows that the caught flag alone takes a
    // creature off the list: 9 less Rattata, Pikachu and the second Nidoran leaves 6. A hex escape
    // takes in every hex digit that follows it, so a letter from a to f straight after one would
    // change the byte.
    return CollectionOf({
        RedCreature(16, "Pidgey", "Route 01", 'M', true),
        RedCreature(19, "Rattata", "Route 01", 'C', false, true),
        RedCreature(21, "Spearow", "Route 01", '2'),
        RedCreature(10, "Caterpie", "Viridian Forest", 'C'),
        RedCreature(13, "Weedle", "Viridian Forest", 'F', true),
        RedCreature(25, "Pikachu", "Viridian Forest", 'R', true, true),
        RedCreature(29, "Nidoran\xF0", "Caf\xE9 Safari", 'S'),
        RedCreature(32, "Nidoran\xBA", "Caf\xE9 Safari", 'S', true, true),
        RedCreature(150, "Mewtwo", "Cerulean Cave", '1'),
    });
}

// A folder that takes no new file, as one without write permission: the call that makes the
// new file fails, since the administrator, who runs the tests on some machines, may make
// files in any folder.
class NoNewFile {
  public:
    NoNewFile() : CallBefore(OpenNewSaveFile) {
        // Returning -1 with errno set is how a POSIX open reports failure, so the caller sees what
        // a real refusal would give it.
        OpenNewSaveFile = [](const char*, int, mode_t) {
            errno = EACCES;
            return -1;
        };
    }
    // The pointer is shared by the whole program, so the earlier call must come back, or later
    // tests could not make new files either.
    ~NoNewFile() { OpenNewSaveFile = CallBefore; }
    // A copy would put the earlier call back when it died, while the first object was still meant
    // to block new files.
    NoNewFile(const NoNewFile&) = delete;
    NoNewFile& operator=(const NoNewFile&) = delete;

  private:
    TOpenCall CallBefore;
};

using Target = std::function<fs::path(const fs::path& folder)>;

}  // namespace

// QTest keeps row values as Qt meta types, so a column of Target needs this declaration, and it
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Target)

class ChecklistPrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void listsEveryCreatureStillToCatchAndNoneCaught() {
        TestDataFolder folder;
        const fs::path pdf = folder.Path() / "checklist.pdf";
        QCOMPARE(PrintChecklistPdf(SmallCollection(), TGame::Red, pdf.string()), std::string());
        const QStringList pages = PdfPageTexts(PathText(pdf));
        QCOMPARE(pages.size(), 1);
        const QString text = pages.front();
        QVERIFY2(text.contains(QStringLiteral("Still to catch in Red: 6 of 9")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
        // These literals are UTF-8 while the collection holds single Windows-1252 bytes, so a
        // match also shows that the printer converted the text.
        for (const char* place : {"Café Safari", "Cerulean Cave", "Route 01", "Viridian Forest"}) {
            QVERIFY2(text.contains(QString::fromUtf8(place)), place);
        }
        for (const char* name : {"Pidgey", "Spearow", "Caterpie", "Weedle", "Nidoranð", "Mewtwo"}) {
            QVERIFY2(TimesShown(text, QString::fromUtf8(name)) == 1, name);
        }
        for (const char* name : {"Rattata", "Pikachu", "Nidoranº"}) {
            QVERIFY2(!text.contains(QString::fromUtf8(name)), name);
        }
        // The places come in order, and each creature under its own place.
        const QStringList order = {
            QString::fromUtf8("Café Safari"), QStringLiteral("Nidoranð"),
            QStringLiteral("Cerulean Cave"),  QStringLiteral("Mewtwo"),
            QStringLiteral("Route 01"),       QStringLiteral("Pidgey"),
            QStringLiteral("Spearow"),        QStringLiteral("Viridian Forest"),
            QStringLiteral("Caterpie"),       QStringLiteral("Weedle")};
        // Each search starts where the last one matched, so a part that stands too early in the
        // text is not found again. If Mewtwo were printed under Route 01, the search for "Route
        // 01" after it would fail.
        qsizetype at = 0;
        for (const QString& part : order) {
            const qsizetype found = text.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part));
            at = found;
        }
    }

    void manyPagesListEveryCreatureOnce() {
        TestDataFolder folder;
        const fs::path pdf = folder.Path() / "checklist.pdf";
        const TCollection collection = ManyRedCreatures(251);
        QCOMPARE(PrintChecklistPdf(collection, TGame::Red, pdf.string()), std::string());
        const QStringList pages = PdfPageTexts(PathText(pdf));
        QVERIFY(pages.size() > 1);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QString footer = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size());
            QVERIFY2(pages[page].contains(footer), qPrintable(footer));
            QVERIFY(pages[page].contains(QStringLiteral("Still to catch in Red: 251 of 251")));
        }
        // The line break keeps the last word of one page apart from the first word of the next, as
        // TimesShown needs white space between them.
        const QString text = pages.join(QLatin1Char('\n'));
        for (const TCollectionEntry& entry : collection.Entries) {
            // fromStdString reads UTF-8, so the names compared here have to be plain ASCII to
            // agree with their Windows-1252 form.
            const QString name = QString::fromStdString(entry.Name);
            QVERIFY2(TimesShown(text, name) == 1, qPrintable(name));
        }
    }

    void anEmptyListPrintsOnePage() {
        TestDataFolder folder;
        const fs::path pdf = folder.Path() / "checklist.pdf";
        // The single creature is caught, so no row is left, yet the result is still a page with a
        // sentence in place of the list.
        const TCollection collection =
            CollectionOf({RedCreature(19, "Rattata", "Route 01", 'C', true, true)});
        QCOMPARE(PrintChecklistPdf(collection, TGame::Red, pdf.string()), std::string());
        const QStringList pages = PdfPageTexts(PathText(pdf));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.front().contains(QStringLiteral("Nothing is left to catch in Red.")));
        QVERIFY(!pages.front().contains(QStringLiteral("Rattata")));
    }

    // QTest runs this before the test of the same name without "_data", then runs that test once
    // for each row. The column names must match those in QFETCH.
    void aFailedWriteGivesTheReasonAndKeepsTheOlderFile_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("lockFolder");
        // The lambdas run after this function has returned, so they capture the text by value; a
        // reference would dangle.
        const std::string older = "an older checklist";
        QTest::newRow("a folder of that name") << Target([](const fs::path& folder) {
            fs::create_directory(folder / "checklist.pdf");
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the path is returned.
            std::ofstream(folder / "checklist.pdf" / "inside") << "kept";
            return folder / "checklist.pdf";
        }) << false;
        QTest::newRow("its folder missing")
            << Target([](const fs::path& folder) { return folder / "missing" / "checklist.pdf"; })
            << false;
        QTest::newRow("a folder that takes no new file") << Target([older](const fs::path& folder) {
            std::ofstream(folder / "checklist.pdf") << older;
            return folder / "checklist.pdf";
        }) << true;
        QTest::newRow("a link to the older file") << Target([older](const fs::path& folder) {
            std::ofstream(folder / "older.pdf") << older;
            // The path handed to the printer is the link. Writing through it would replace the
            // text of older.pdf, so this row expects a refusal.
            fs::create_symlink(folder / "older.pdf", folder / "checklist.pdf");
            return folder / "checklist.pdf";
        }) << false;
    }

    void aFailedWriteGivesTheReasonAndKeepsTheOlderFile() {
        QFETCH(Target, target);
        QFETCH(bool, lockFolder);
        TestDataFolder folder;
        const fs::path file = target(folder.Path());
        // Taken after the target has set up its files, so any difference later comes from the
        // printing, such as a half-written file left behind.
        const auto before = EntryNames(folder.Path());
        std::string reason;
        {
            // The optional lets one row block new files while the others run unblocked. The inner
            // block ends its life before the checks, so the real call is back by then.
            std::optional<NoNewFile> locked;
            if (lockFolder) {
                locked.emplace();
            }
            reason = PrintChecklistPdf(SmallCollection(), TGame::Red, file.string());
        }
        QVERIFY(!reason.empty());
        qInfo("%s", reason.c_str());
        QCOMPARE(EntryNames(folder.Path()), before);
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            // is_regular_file follows links, so the second condition leaves the link out;
            // older.pdf is checked under its own name.
            if (entry.is_regular_file() && !entry.is_symlink()) {
                const std::string kept = Contents(entry.path());
                QVERIFY2(kept == "an older checklist" || kept == "kept",
                         qPrintable(PathText(entry.path())));
            }
        }
    }
};

// The moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same unit.
QTEST_MAIN(ChecklistPrintingTest)
#include "ChecklistPrintingTest.moc"
