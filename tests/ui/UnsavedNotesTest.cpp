/*
 * Drives the main window against a folder of three small records and checks what its notes memo
 * accepts, counts, stores and asks about. A test writes the records, starts the window, picks a
 * creature and changes the memo by key presses or a paste, so the window itself decides what
 * stays. Stored notes are read back from the folder, not from the window. Message boxes are noted
 * by a ModalBoxWatcher, which has to exist before the step that opens them.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"

namespace {

// The question names the creature being left, not the one about to be shown.
const QString SaveBulbasaurText = QStringLiteral("Save the notes of Bulbasaur?");

// The order matters to the tests: ReadRecords()[0] is Bulbasaur and [2] is Pikachu, although its
// number is 25. Bulbasaur gets the notes and the evolution that the tests about leaving a creature
// start from.
void WriteCreatures(const TestDataFolder& folder) {
    TPokemonRecord bulbasaur = MakeCreature(1, "Bulbasaur");
    bulbasaur.Evolutions[0] = {"Ivysaur", "16"};
    bulbasaur.Notes = "Stored";
    folder.WriteRecords(
        {bulbasaur, MakeCreature(2, "Ivysaur"), MakeCreature(25, "Pikachu", "Electric")});
}

// Types the text at the caret as the user would, one character a key press (any character,
// also one of two UTF-16 units), a line feed as the Return key.
void Type(QPlainTextEdit* memo, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            QTest::keyClick(memo, Qt::Key_Return);
            continue;
        }
        // A character outside the basic plane is a surrogate pair and has to arrive in one event,
        // as half a pair is no character.
        const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
        QApplication::sendEvent(memo, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
        QApplication::sendEvent(memo, &release);
        // The loop adds one itself, so only the second unit of a pair is skipped here.
        i += units - 1;
    }
}

// Gives the memo the whole text as one change, where Type makes one change a character. It
// overwrites the application's clipboard.
void Paste(QPlainTextEdit* memo, const QString& text) {
    QApplication::clipboard()->setText(text);
    memo->paste();
}

void ClickEvolution(TFaunalog& window, const QString& line) {
    TListBox* list = Find<TListBox>(window, "EvolutionList");
    const QList<QListWidgetItem*> items = list->findItems(line, Qt::MatchExactly);
    // Guards first(), which must not be called on an empty list. A failure returns from this
    // helper only: the test is marked as failed, but its next lines still run.
    QVERIFY2(!items.isEmpty(), qPrintable("no evolution line " + line));
    // Item rectangles are in the coordinates of the viewport, so the click goes there and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// The ways to leave the selected creature. Each has one case in the switch of the test, and the
// expected results single out Close and ShowSelectedAgain.
enum class TLeave { ListClick, FindByNumber, EvolutionJump, ShowSelectedAgain, Close };

}  // namespace

// Lets addColumn and QFETCH carry the type. The macro has to stand at global scope, so it follows
// the unnamed namespace.
Q_DECLARE_METATYPE(TLeave)

class UnsavedNotesTest : public QObject {
    Q_OBJECT
  public:
    // QTEST_MAIN calls this before it makes the application object, so the redirection is in place
    // before a window exists.
    static void initMain() { RedirectSettingsForTests(); }

  private slots:
    // The limit of 70 counts the stored form: a line break is stored as CR LF and takes two, a
    // Windows-1252 letter takes one byte. An empty reason means that nothing was left out and no
    // tooltip is expected.
    void theMemoKeepsOnlyWhatTheRecordHolds_data() {
        QTest::addColumn<QString>("before");  // the memo's text, the caret at its end
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("The notes hold 70 characters");
        const QString lacking = QStringLiteral("The notes keep the letters of Western European");
        const QString a70(70, QLatin1Char('a'));
        QTest::newRow("70 typed") << "" << a70 << false << a70 << a70.toLatin1() << "";
        QTest::newRow("71 typed") << "" << QString(71, QLatin1Char('a')) << false << a70
                                  << a70.toLatin1() << full;
        QTest::newRow("107 pasted") << "" << QString(107, QLatin1Char('b')) << true
                                    << QString(70, QLatin1Char('b')) << QByteArray(70, 'b') << full;
        QTest::newRow("line breaks")
            << ""
            << "one\ntwo" << false << "one\ntwo" << QByteArray("one\r\ntwo") << "";
        // 69 letters leave room for one byte, but a line break needs two, so it is refused whole
        // and not stored as half a pair.
        QTest::newRow("line break past the limit")
            << QString(69, QLatin1Char('a')) << "\n"
            << false << QString(69, QLatin1Char('a')) << QByteArray(69, 'a') << full;
        // 60 letters, "12345", two for the break and "678" make 70, so only the "9" is cut off.
        QTest::newRow("pasted lines cut") << QString(60, QLatin1Char('a')) << "12345\n6789" << true
                                          << QString(60, QLatin1Char('a')) + "12345\n678"
                                          << QByteArray(60, 'a') + "12345\r\n678" << full;
        QTest::newRow("Windows-1252 letters")
            << "" << QString::fromUtf8("café € Š") << false << QString::fromUtf8("café € Š")
            << QByteArray("caf\xe9 \x80 \x8a") << "";
        // Ł, ź and ☺ drop out and the rest stays, which leaves two spaces where ☺ stood between
        // them. The expected bytes are split after "\xf3" because the "d" that follows would be
        // read as another hex digit.
        QTest::newRow("letters outside it typed") << "" << QString::fromUtf8("Łódź café ☺ 5€")
                                                  << false << QString::fromUtf8("ód café  5€")
                                                  << QByteArray(
                                                         "\xf3"
                                                         "d caf\xe9  5\x80")
                                                  << lacking;
        QTest::newRow("letters outside it pasted")
            << "x" << QString::fromUtf8("中 and Ł 😀") << true << QString::fromUtf8("x and  ")
            << QByteArray("x and  ") << lacking;
    }
    void theMemoKeepsOnlyWhatTheRecordHolds() {
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(bool, pasted);
        QFETCH(QString, memo);
        QFETCH(QByteArray, stored);
        QFETCH(QString, reason);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        auto* notes = Find<QPlainTextEdit>(*window, "Notes");
        // Sets the starting text in one step, so that only the input after it is typed or pasted.
        notes->setPlainText(before);
        notes->moveCursor(QTextCursor::End);
        if (pasted) {
            Paste(notes, input);
        } else {
            Type(notes, input);
        }
        QCOMPARE(notes->toPlainText(), memo);
        QCOMPARE(notes->textCursor().position(), int(memo.size()));
        if (reason.isEmpty()) {
            QCOMPARE(notes->toolTip(), QString());
        } else {
            // Only the start is compared, so the tooltip may say more after the reason.
            QVERIFY2(notes->toolTip().startsWith(reason), qPrintable(notes->toolTip()));
        }
        // toPlainText gives a line break as one character, so each is added once more: "one\ntwo"
        // has 7 characters and counts as 8.
        const int used = int(memo.size() + memo.count(QLatin1Char('\n')));
        QCOMPARE(Find<QLabel>(*window, "NotesCount")->text(), QStringLiteral("%1/70").arg(used));

        // Stays in place until the end of the test, so the single text expected below also proves
        // that changing creatures after the save asked nothing.
        ModalBoxWatcher boxes;
        QTest::mouseClick(Find<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
        QCOMPARE(folder.ReadRecords()[2].Notes, stored.toStdString());
        ClickEntry(*window, "001");
        ClickEntry(*window, "025");
        QCOMPARE(notes->toPlainText(), memo);  // what was shown at Save comes back
        QCOMPARE(boxes.Texts, QStringList{"This Pokemon's Notes have been Amended !"});
    }

    // What is left out of a change in the middle of the notes leaves the caret after what was
    // kept, and the rest of the notes as they were.
    void aRefusedCharacterInTheMiddleKeepsTheCaret() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "025");
        auto* notes = Find<QPlainTextEdit>(*window, "Notes");
        // 68 of the 70 are used, which leaves room for two more characters.
        notes->setPlainText(QString(65, QLatin1Char('a')) + "end");
        QTextCursor caret = notes->textCursor();
        caret.setPosition(3);
        notes->setTextCursor(caret);
        Type(notes, QString::fromUtf8("é☺Ł"));
        // Only é is kept, which brings the count to 69 and the caret from 3 to 4.
        QCOMPARE(notes->toPlainText(), "aaaé" + QString(62, QLatin1Char('a')) + "end");
        QCOMPARE(notes->textCursor().position(), 4);
        // One place is left, so only the "x" of the paste goes in.
        Paste(notes, QStringLiteral("xyz"));
        QCOMPARE(notes->toPlainText(), "aaaéx" + QString(62, QLatin1Char('a')) + "end");
        QCOMPARE(notes->textCursor().position(), 5);
    }

    // Crosses five ways of leaving with three answers and adds one row a way with unchanged notes,
    // 20 rows in all. Closing and showing again keep Bulbasaur, as they move to no other creature.
    void leavingACreatureAsksAboutUnsavedNotes_data() {
        QTest::addColumn<TLeave>("leave");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("shownAfter");  // the Name shown afterwards when left
        const struct {
            const char* name;
            TLeave leave;
            const char* shownAfter;
        } ways[] = {
            {"list click", TLeave::ListClick, "Pikachu"},
            {"Find by Number", TLeave::FindByNumber, "Pikachu"},
            {"evolution jump", TLeave::EvolutionJump, "Ivysaur"},
            {"printing", TLeave::ShowSelectedAgain, "Bulbasaur"},
            {"closing", TLeave::Close, "Bulbasaur"},
        };
        const struct {
            const char* name;
            QMessageBox::StandardButton answer;
        } answers[] = {{"Save", QMessageBox::Save},
                       {"Discard", QMessageBox::Discard},
                       {"Cancel", QMessageBox::Cancel}};
        for (const auto& way : ways) {
            for (const auto& answer : answers) {
                QTest::addRow("%s, %s", way.name, answer.name)
                    << way.leave << true << answer.answer << QString(way.shownAfter);
            }
            // NoButton stands for no answer, since no question is expected in these rows.
            QTest::addRow("%s, unchanged", way.name)
                << way.leave << false << QMessageBox::NoButton << QString(way.shownAfter);
        }
    }
    void leavingACreatureAsksAboutUnsavedNotes() {
        QFETCH(TLeave, leave);
        QFETCH(bool, typed);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, shownAfter);
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        auto* notes = Find<QPlainTextEdit>(*window, "Notes");
        QCOMPARE(notes->toPlainText(), QString("Stored"));
        if (typed) {
            // With everything selected, the first key replaces "Stored" and the notes end as
            // "Typed".
            notes->selectAll();
            Type(notes, QStringLiteral("Typed"));
        }
        // Made after the typing, so it notes only the boxes that leaving opens.
        ModalBoxWatcher boxes(answer);
        bool shownAgain = false;
        switch (leave) {
            case TLeave::ListClick:
                ClickEntry(*window, "025");
                break;
            case TLeave::FindByNumber:
                Find<QLineEdit>(*window, "Number")->setText("25");
                QTest::mouseClick(Find<QPushButton>(*window, "FindByNum"), Qt::LeftButton);
                break;
            case TLeave::EvolutionJump:
                // The line is built from Bulbasaur's first evolution, {"Ivysaur", "16"}.
                ClickEvolution(*window, "L 16, Ivysaur");
                break;
            case TLeave::ShowSelectedAgain:
                shownAgain = window->ShowSelectedAgain();
                break;
            case TLeave::Close:
                window->close();
                break;
        }
        const bool cancelled = answer == QMessageBox::Cancel;
        QCOMPARE(boxes.Texts, typed ? QStringList{SaveBulbasaurText} : QStringList());
        QCOMPARE(boxes.Captions, typed ? QStringList{"Confirm"} : QStringList());
        // Discard, Cancel and the unchanged rows must all leave the stored notes alone; only Save
        // writes.
        QCOMPARE(folder.ReadRecords()[0].Notes,
                 std::string(answer == QMessageBox::Save ? "Typed" : "Stored"));
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(),
                 cancelled ? QString("Bulbasaur") : shownAfter);
        // The window goes away only when it was closed and the user did not cancel, which includes
        // closing with unchanged notes.
        QCOMPARE(window->isVisible(), leave != TLeave::Close || cancelled);
        // The result tells the caller whether it may go on: false after Cancel, true after Save,
        // Discard or unchanged notes.
        QCOMPARE(shownAgain, leave == TLeave::ShowSelectedAgain && !cancelled);
        if (cancelled) {
            QCOMPARE(notes->toPlainText(), QString("Typed"));
            // After a refused move the list has to mark Bulbasaur again, or the selection and the
            // shown record would disagree.
            if (leave != TLeave::Close) {
                QVERIFY(Find<TListBox>(*window, "PokemonList")
                            ->SelectedText()
                            .startsWith(QStringLiteral("001 - Bulbasaur")));
            }
        } else if (leave == TLeave::ShowSelectedAgain) {
            // Showing the creature again loads the record anew, so discarded typing is gone from
            // the memo too.
            QCOMPARE(notes->toPlainText(),
                     QString(answer == QMessageBox::Save ? "Typed" : "Stored"));
        }
    }

    // The count stands inside the notes box, beside the memo and under the Save button.
    void theCountFitsBesideTheNotes() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        const auto* box = Find<QWidget>(*window, "NotesBox");
        const auto* count = Find<QLabel>(*window, "NotesCount");
        const auto* notes = Find<QPlainTextEdit>(*window, "Notes");
        const auto* save = Find<QPushButton>(*window, "SaveButton");
        // The memo covers x from 8 to 232 and the button starts at 236, so the count has to find
        // its place in the column to the right.
        QCOMPARE(notes->geometry(), QRect(8, 16, 225, 57));
        QCOMPARE(save->geometry(), QRect(236, 35, 49, 21));
        // Geometry is relative to the parent, so the comparisons below mean something only if the
        // count lies in the box.
        QCOMPARE(count->parentWidget(), box);
        QVERIFY(box->rect().contains(count->geometry()));
        QVERIFY(!count->geometry().intersects(notes->geometry()));
        QVERIFY(!count->geometry().intersects(save->geometry()));
        // "Stored" has six letters.
        QCOMPARE(count->text(), QString("6/70"));
        // "70/70" stands for the full count, which must not be clipped.
        QVERIFY(count->fontMetrics().horizontalAdvance("70/70") <= count->width());
        QVERIFY(!count->accessibleName().isEmpty());
    }

    // Notes typed and then typed back as they were are not a change.
    void notesChangedBackAskNothing() {
        TestDataFolder folder;
        WriteCreatures(folder);
        auto window = StartFaunalog(folder);
        ClickEntry(*window, "001");
        auto* notes = Find<QPlainTextEdit>(*window, "Notes");
        notes->moveCursor(QTextCursor::End);
        Type(notes, QStringLiteral("x"));
        QTest::keyClick(notes, Qt::Key_Backspace);
        // Yes, no or cancel would all hide the mistake if only the shown name were checked, so the
        // list of boxes has to be empty.
        ModalBoxWatcher boxes;
        ClickEntry(*window, "025");
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(Find<QLineEdit>(*window, "Name")->text(), QString("Pikachu"));
    }
};

// Makes the application object and runs the private slots as tests. The moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(UnsavedNotesTest)
#include "UnsavedNotesTest.moc"
