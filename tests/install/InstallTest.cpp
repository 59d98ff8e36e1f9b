// The program as a user gets it: installed with "cmake --install" into a temporary DESTDIR
// under /usr, its desktop entry and AppStream data checked by the desktop's own validators,
// and started by a new user with an empty home folder and no settings.

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "FindControl.h"
#include "ModalBoxWatcher.h"
#include "TestDataFolder.h"
#include "data/MonsterFile.h"
#include "main/DataLocation.h"
#include "main/Faunalog_Main.h"
#include "widgets/ListBox.h"

namespace fs = std::filesystem;

namespace {

// The folder is made on the first call, which comes from the initialiser of Root just below. A
// plain global in another file could still be unbuilt at that point.
TestDataFolder& Work() {
    static TestDataFolder work;
    return work;
}

const fs::path Root = Work().Path() / "root";  // the DESTDIR
const fs::path Home = Work().Path() / "home";
const fs::path ConfigHome = Home / ".config";
// Must be the same place as XDG_DATA_HOME in initMain with Pc_Faunalog added, or the tests would
// look where the program does not write.
const fs::path UserFolder = Home / ".local/share/Pc_Faunalog";
const QString AppId = QStringLiteral(PCFAUNALOG_APP_ID);

// Takes a path relative to /usr, which has to match the --prefix given in initTestCase:
// "bin/pcfaunalog" becomes Root + "/usr/bin/pcfaunalog".
QString Installed(const QString& path) {
    return QString::fromStdString(Root.string()) + "/usr/" + path;
}

// Every file below a folder, by its path relative to the folder, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Folders themselves get no entry, so an empty subfolder makes no difference to a
        // comparison.
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            // The relative path as key lets two copies under different roots compare equal with
            // ==, and the map's sorting makes the order of the directory walk irrelevant.
            files[fs::relative(entry.path(), folder).string()] = {
                std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    return files;
}

// A missing Data.JLD gives an empty string, because operator[] adds an empty entry to the
// temporary map. A missing UserFolder throws from the directory iterator instead.
std::string UserDataFile() {
    return FilesBelow(UserFolder)["Data.JLD"];
}

}  // namespace

// The slots run in the order they are declared and build on each other: initTestCase installs, the
// first start makes UserFolder, the second start marks a record in it, and the last slot removes
// it and writes a setting. Moving a slot changes what the ones after it find.
class InstallTest : public QObject {
    Q_OBJECT
  public:
    // The installed program and the windows of this test share the new user's folders.
    static void initMain() {
        fs::create_directories(Home);
        // Qt Test calls initMain before it creates the application object, so the platform plugin
        // and the paths are settled in time. Child processes get the same values, because Run
        // takes its default environment from this process.
        qputenv("HOME", Home.c_str());
        // Inherited XDG variables would win over HOME and lead the tests into the real user's
        // folders, so each one used here is set as well.
        qputenv("XDG_CONFIG_HOME", ConfigHome.c_str());
        qputenv("XDG_DATA_HOME", (Home / ".local/share").c_str());
        qputenv("XDG_CACHE_HOME", (Home / ".cache").c_str());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }

  private slots:
    void initTestCase() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // DESTDIR is put in front of the absolute install paths, so a prefix of /usr ends up in
        // Root/usr while the install still sees /usr as its prefix.
        environment.insert("DESTDIR", QString::fromStdString(Root.string()));
        const QString output =
            Run(CMAKE_COMMAND, {"--install", BUILD_FOLDER, "--prefix", "/usr"}, environment);
        // When initTestCase fails, Qt Test skips the other slots, which would have nothing
        // installed to look at.
        QVERIFY2(Process.exitCode() == 0, qPrintable(output));
    }

    void installsTheProgramItsDataAndItsDesktopFiles() {
        for (const QString& file : QStringList{
                 "bin/pcfaunalog", "share/pc-faunalog/Data.JLD", "share/pc-faunalog/Images/251.JPG",
                 "share/applications/" + AppId + ".desktop",
                 "share/metainfo/" + AppId + ".metainfo.xml",
                 "share/icons/hicolor/scalable/apps/" + AppId + ".svg",
                 "share/man/man1/pcfaunalog.1.gz", "share/doc/pc-faunalog/copyright"}) {
            QVERIFY2(QFileInfo(Installed(file)).isFile(), qPrintable(file));
        }
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            // Both %1 marks take the size, so 48 gives "48x48". A missing or unreadable picture
            // loads as a null image of size 0x0 and fails the comparison too.
            const QImage icon(Installed(
                QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + AppId + ".png"));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    void theDesktopFilesPassTheirValidators() {
        const QString entry =
            Run("desktop-file-validate", {Installed("share/applications/" + AppId + ".desktop")});
        // The validator can print warnings and still exit with 0, so its output must be empty as
        // well.
        QVERIFY2(Process.exitCode() == 0 && entry.isEmpty(), qPrintable(entry));
        const QString metainfo =
            Run("appstreamcli",
                {"validate", "--no-net", Installed("share/metainfo/" + AppId + ".metainfo.xml")});
        // Only the exit code counts here, since appstreamcli also prints a report when all is
        // well.
        QVERIFY2(Process.exitCode() == 0, qPrintable(metainfo));
    }

    // The first start makes the user's data folder from the installed one and writes no
    // setting; the list shows every creature of it.
    void theFirstStartCopiesTheInstalledDataFolder() {
        // Holds only as long as no earlier slot starts the program.
        QVERIFY(!fs::exists(UserFolder));
        StartInstalledProgram();

        std::map<std::string, std::string> userFiles = FilesBelow(UserFolder);
        // erase returns 1 only if the file was there, so this line checks for it and also takes it
        // out of the comparison with the installed folder, which follows.
        QVERIFY(userFiles.erase("Config.JLC") == 1);  // the start-up makes the settings file
        QVERIFY(userFiles == FilesBelow(Root / "usr/share/pc-faunalog"));
        QVERIFY(!fs::exists(ConfigHome / "Pc_Faunalog.conf"));
        // Created before the window, so that it is already in place while the constructor runs.
        ModalBoxWatcher watcher;
        TFaunalog window;
        QCOMPARE(watcher.Texts, QStringList());
        QCOMPARE(window.DataFolder(), QString::fromStdString(UserFolder.string()));
        QCOMPARE(Find<TListBox>(window, "PokemonList")->count(), 251);
    }

    // A mark written between two starts is still there after the second.
    void theSecondStartKeepsTheUsersMarks() {
        // Works on the folder that the first start left behind.
        TMonsterFile file((UserFolder / "Data.JLD").string());
        // The callback returns true to go on and false to stop. Stopping at number 25 is no
        // failure, so Scan still returns true.
        QVERIFY(file.Scan([&](const TPokemonRecord& record) {
            if (record.Number != 25) {
                return true;
            }
            TPokemonRecord marked = record;
            marked.Seen = marked.Caught = 1;
            marked.Notes = "Caught in the forest";
            // Has to be called inside the callback, while record 25 is the last one read.
            file.RewriteLastRecord(marked);
            return false;
        }));
        // Taken after the mark is written, so the later comparison covers every byte of the file,
        // not just the marked record.
        const std::string marked = UserDataFile();

        StartInstalledProgram();

        QVERIFY(UserDataFile() == marked);
        TPokemonRecord pikachu;
        QVERIFY(file.Scan([&](const TPokemonRecord& record) {
            // Each record overwrites the one before, and the scan stops at 25, so that one
            // remains.
            pikachu = record;
            return record.Number != 25;
        }));
        QCOMPARE(pikachu.Notes, std::string("Caught in the forest"));
        QCOMPARE(pikachu.Seen, uint8_t(1));
    }

    // A data folder named in the settings is used as it is, even one without a data file.
    void aLocationInTheSettingsIsUsedAsItIs() {
        TestDataFolder named;
        // With these arguments the settings live in ConfigHome/Pc_Faunalog.conf, the file the
        // first start must not create. The value stays there afterwards, so a slot added below
        // would no longer have a user without settings.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Pc_Faunalog");
        store.setValue("Location", QString::fromStdString(named.Path().string()));
        // Writes the value to disk now instead of at some later turn of the event loop.
        store.sync();
        // Clears what the earlier slots left, so that the last check shows whether a new copy was
        // made.
        fs::remove_all(UserFolder);

        ModalBoxWatcher watcher;
        QCOMPARE(ReadDataLocation(nullptr, Installed("share/pc-faunalog")),
                 QString::fromStdString(named.Path().string()));
        QCOMPARE(watcher.Texts, QStringList());
        QCOMPARE(EntryNames(named.Path()), std::vector<std::string>());
        QVERIFY(!fs::exists(UserFolder));
    }

  private:
    // Waits up to two minutes and returns standard output and errors together, for use as the
    // failure message. Callers read the exit code from Process afterwards, before the next Run
    // replaces it.
    QString Run(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        Process.setProcessEnvironment(environment);
        Process.setProcessChannelMode(QProcess::MergedChannels);
        Process.start(program, arguments);
        // waitForFinished is also false when the program could not be started, and a crash shows
        // up as an exit status other than NormalExit.
        if (!Process.waitForFinished(120000) || Process.exitStatus() != QProcess::NormalExit) {
            return program + " did not finish";
        }
        return QString::fromLocal8Bit(Process.readAll());
    }

    void StartInstalledProgram() {
        // Kept outside Home, so the picture never turns up among the user's files.
        const QString shot = QString::fromStdString((Work().Path() / "shot.png").string());
        const QString output = Run(Installed("bin/pcfaunalog"), {"--screenshot", shot});
        QVERIFY2(Process.exitCode() == 0, qPrintable(output));
        // A picture that was not written loads with size 0x0 and fails here.
        QCOMPARE(QImage(shot).size(), QSize(620, 430));
    }

    QProcess Process;
};

QTEST_MAIN(InstallTest)
#include "InstallTest.moc"
