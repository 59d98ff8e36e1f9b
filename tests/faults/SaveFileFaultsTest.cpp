// The files the program replaces, the settings file at close and a downloaded installer,
// when the disk runs out of room or the name is a link, a pipe or a folder: the old file
// is kept as it was and an error box names the file and says why. Covered elsewhere: a
// settings folder that is gone at close (SettingsFileFaultsTest), a data file that is a link
// (DataFileWindowFaultsTest), an installer download that fails or is aborted
// (VersionCheckTest).

#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>

#include "FaunalogTestKit.h"
#include "ModalBoxWatcher.h"
#include "SmallDisk.h"
#include "TestDataFolder.h"
#include "common/CheckedSaveFile.h"
#include "common/Faunalog_Module.h"
#include "data/ConfigRecord.h"
#include "tests/faults/PipeInPlace.h"
#include "tests/update/LocalHttpServer.h"
#include "update/Faunalog_VerCheck.h"

namespace fs = std::filesystem;

namespace {

// A settings file that shows Pikachu at start-up.
std::string StoredSettings() {
    TConfigRecord settings;
    settings.StartNumber = 25;
    const auto bytes = EncodeConfig(settings);
    return {bytes.begin(), bytes.end()};
}

const std::string OlderInstaller = "an older installer";

QByteArray NewInstaller() {
    return QByteArray("MZ").append(QByteArray(10000, 'x'));
}

enum class Writer { Settings, Installer };

// One of the two writers with its file in a data folder, the folder's old file in place.
class WritingScene {
  public:
    WritingScene(Writer writer, const TestDataFolder& folder) : Which(writer), Folder(folder) {
        if (writer == Writer::Settings) {
            folder.WriteRecords({MakeCreature(1, "Bulbasaur"), MakeCreature(25, "Pikachu")});
            return;
        }
        Server.Replies["/version.txt"] = {200,
                                          "3\r\n1\r\n" + QByteArray::number(NewInstaller().size())};
        Server.Replies["/install.exe"] = {200, NewInstaller()};
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("Pc_Faunalog"));
        store.setValue(QStringLiteral("UpdateHost"), Server.Host());
        store.sync();
        Module.NewVerSave = [this](QWidget*) {
            return QString::fromStdString((Folder.Path() / "Setup").string());
        };
    }

    // The file the writer replaces.
    std::string Name() const { return Which == Writer::Settings ? "Config.JLC" : "Setup.Exe"; }
    QString Path() const { return QString::fromStdString((Folder.Path() / Name()).string()); }
    std::string OldContent() const {
        return Which == Writer::Settings ? StoredSettings() : OlderInstaller;
    }

    // Starts the window that writes: the main window reads its settings now.
    void Start() {
        if (Which == Writer::Settings) {
            Window = StartFaunalog(Folder);
            Find<QLineEdit>(*Window, "BeginPokenum")
                ->setText(QStringLiteral("1"));  // settings to store anew
        } else {
            Form = std::make_unique<TVersionCheckForm>(Module);
            Form->show();
        }
    }

    // Closes the main window, or checks the version and downloads the installer; gives the
    // error boxes shown.
    QStringList Write() {
        ModalBoxWatcher boxes(QMessageBox::Yes);
        if (Which == Writer::Settings) {
            Window->close();
        } else {
            QTest::mouseClick(Find<QPushButton>(*Form, "BeginCheckBut"), Qt::LeftButton);
        }
        QStringList errors;
        for (int box = 0; box < boxes.Texts.size(); ++box) {
            if (boxes.Captions[box] == QLatin1String("Error")) {
                errors << boxes.Texts[box];
            }
        }
        return errors;
    }

    // The text an error box starts with when the file could not be written.
    QString Refusal() const {
        return (Which == Writer::Settings ? QStringLiteral("The settings could not be saved: ")
                                          : QString()) +
               "Cannot write \"" + Path() + "\": ";
    }

    QStringList Requests() const { return Server.Requests; }

  private:
    Writer Which;
    const TestDataFolder& Folder;
    LocalHttpServer Server;
    TMyDataModule Module;
    std::unique_ptr<TVersionCheckForm> Form;
    std::unique_ptr<TFaunalog> Window;
};

// A folder that takes no new file, as one without write permission or on a read-only mount:
// made by taking the folder's write permission, or by failing the call that makes the save's
// new file, since the administrator, who runs the tests on some machines, may make files in
// any folder.
enum class LockedBy { FailingCall, NoWritePermission };

class FolderTakingNoNewFile {
  public:
    FolderTakingNoNewFile(LockedBy how, fs::path folder)
        : Folder(std::move(folder)), CallBefore(OpenNewSaveFile) {
        if (how == LockedBy::FailingCall) {
            OpenNewSaveFile = [](const char*, int, mode_t) {
                errno = EACCES;
                return -1;
            };
        } else {
            fs::permissions(
                Folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
        }
    }
    ~FolderTakingNoNewFile() {
        OpenNewSaveFile = CallBefore;
        fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::add);
    }
    FolderTakingNoNewFile(const FolderTakingNoNewFile&) = delete;
    FolderTakingNoNewFile& operator=(const FolderTakingNoNewFile&) = delete;

  private:
    fs::path Folder;
    TOpenCall CallBefore;
};

void AddWriterColumn() {
    QTest::addColumn<Writer>("writer");
}

}  // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(LockedBy)

class SaveFileFaultsTest : public QObject {
    Q_OBJECT
  public:
    static void initMain() {
        RedirectSettingsForTests();
        TakeMountsOfOurOwn();
    }

  private slots:
    // The disk runs out of room while the new file is written, at its last bytes: the old
    // file stays, no temporary file is left, and an error box says why.
    void aWriteThatRunsOutOfRoomKeepsTheOldFile_data() {
        AddWriterColumn();
        QTest::addColumn<bool>("smallDisk");  // or a bound on the size of the files written
        QTest::addColumn<QString>("why");
        QTest::newRow("settings, full disk")
            << Writer::Settings << true << "No space left on device";
        QTest::newRow("settings, size bound") << Writer::Settings << false << "File too large";
        QTest::newRow("installer, full disk")
            << Writer::Installer << true << "No space left on device";
        QTest::newRow("installer, size bound") << Writer::Installer << false << "File too large";
    }

    void aWriteThatRunsOutOfRoomKeepsTheOldFile() {
        QFETCH(Writer, writer);
        QFETCH(bool, smallDisk);
        QFETCH(QString, why);
        TestDataFolder folder;
        const SmallDisk disk(folder.Path());
        if (smallDisk && !disk.IsMounted()) {
            QSKIP("This system does not let the test mount a file system of its own");
        }
        WritingScene scene(writer, folder);
        folder.WriteFile(scene.Name(), scene.OldContent());
        scene.Start();
        QStringList errors;
        if (smallDisk) {
            disk.Fill();
            errors = scene.Write();
        } else {
            const FileSizeLimit limit(20);
            errors = scene.Write();
        }
        QCOMPARE(errors, QStringList{scene.Refusal() + why});
        QCOMPARE(folder.ReadFile(scene.Name()), scene.OldContent());
        const QStringList left = QDir(QString::fromStdString(folder.Path().string()))
                                     .entryList({QString::fromStdString(scene.Name() + "*")},
                                                QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QString::fromStdString(scene.Name())});
    }

    // Something other than a regular file under the name: nothing is written, through a
    // link or otherwise, and an error box names the file.
    void aFileThatIsNotARegularFileIsNeverWritten_data() {
        AddWriterColumn();
        QTest::addColumn<QString>("kind");
        for (Writer writer : {Writer::Settings, Writer::Installer}) {
            const char* name = writer == Writer::Settings ? "settings" : "installer";
            for (const char* kind : {"a link to another file", "a link to nothing", "a pipe"}) {
                QTest::addRow("%s, %s", name, kind) << writer << QString(kind);
            }
        }
    }

    void aFileThatIsNotARegularFileIsNeverWritten() {
        QFETCH(Writer, writer);
        QFETCH(QString, kind);
        TestDataFolder folder;
        WritingScene scene(writer, folder);
        const fs::path file = folder.Path() / scene.Name();
        const fs::path other = folder.Path() / "letter.txt";
        folder.WriteFile("letter.txt", "a letter of the user's");
        std::unique_ptr<PipeInPlace> pipe;
        if (kind == "a pipe") {
            pipe = std::make_unique<PipeInPlace>(file);
        } else {
            fs::create_symlink(kind == "a link to nothing" ? folder.Path() / "nothing" : other,
                               file);
        }
        scene.Start();
        QCOMPARE(scene.Write(), QStringList{scene.Refusal() + "it is not a regular file"});
        QCOMPARE(folder.ReadFile("letter.txt"), std::string("a letter of the user's"));
        QVERIFY(!fs::exists(folder.Path() / "nothing"));
        QCOMPARE(fs::is_symlink(file), kind != "a pipe");
        QCOMPARE(fs::is_fifo(file), kind == "a pipe");
        if (writer == Writer::Installer) {
            QCOMPARE(scene.Requests(), QStringList{"/version.txt"});
        }
        QVERIFY(!pipe || !pipe->HadToBeReleased());
    }

    // A folder that takes no new file, while the old file can be written: the settings are
    // written over the old file, the rest of it cut off; the installer, whole or not at all,
    // is not written, and the old one stays.
    void aFolderThatTakesNoNewFile_data() {
        AddWriterColumn();
        QTest::addColumn<LockedBy>("lockedBy");
        for (Writer writer : {Writer::Settings, Writer::Installer}) {
            const char* name = writer == Writer::Settings ? "settings" : "installer";
            QTest::addRow("%s, failing call", name) << writer << LockedBy::FailingCall;
            QTest::addRow("%s, no write permission", name) << writer << LockedBy::NoWritePermission;
        }
    }

    void aFolderThatTakesNoNewFile() {
        QFETCH(Writer, writer);
        QFETCH(LockedBy, lockedBy);
        if (lockedBy == LockedBy::NoWritePermission && ::geteuid() == 0) {
            QSKIP("The administrator may make files in any folder");
        }
        TestDataFolder folder;
        WritingScene scene(writer, folder);
        // Longer than the new settings: the file ends where they end.
        folder.WriteFile(scene.Name(), scene.OldContent() + "and more");
        scene.Start();
        QStringList errors;
        {
            const FolderTakingNoNewFile locked(lockedBy, folder.Path());
            errors = scene.Write();
        }
        if (writer == Writer::Settings) {
            QCOMPARE(errors, QStringList());
            const std::string stored = folder.ReadFile(scene.Name());
            const std::optional<TConfigRecord> record = DecodeConfig(
                std::span(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
            QCOMPARE(stored.size(), TConfigRecord::Size);
            QVERIFY(record.has_value());
            QCOMPARE(record->StartNumber, 1);
        } else {
            QCOMPARE(errors, QStringList{scene.Refusal() + "Permission denied"});
            QCOMPARE(folder.ReadFile(scene.Name()), scene.OldContent() + "and more");
        }
        const QStringList left = QDir(QString::fromStdString(folder.Path().string()))
                                     .entryList({QString::fromStdString(scene.Name() + "*")},
                                                QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QString::fromStdString(scene.Name())});
    }
};

QTEST_MAIN(SaveFileFaultsTest)
#include "SaveFileFaultsTest.moc"
