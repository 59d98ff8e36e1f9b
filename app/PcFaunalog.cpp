#include "app/PcFaunalog.h"

#include <QApplication>
#include <QAudioDevice>
#include <QBuffer>
#include <QEventLoop>
#include <QFont>
#include <QImageReader>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "about/Faunalog_About.h"
#include "about/Faunalog_Splash.h"
#include "app/ArgumentText.h"
#include "app/CollectionCommands.h"
#include "app/CommandLine.h"
#include "app/ProgramIcon.h"
#include "app/ScreenshotCommand.h"
#include "collection/Faunalog_Collection.h"
#include "common/ConsoleLines.h"
#include "common/Faunalog_Module.h"
#include "common/MessageBoxes.h"
#include "common/ProductInfo.h"
#include "main/Faunalog_Main.h"
#include "print/Faunalog_Print.h"
#include "print/PrintPdfCommand.h"
#include "reference/Faunalog_AttInfo.h"
#include "reference/Faunalog_Legend.h"
#include "reference/Faunalog_Map.h"
#include "reference/Faunalog_TypesInfo.h"
#include "update/Faunalog_VerCheck.h"

namespace {

using TAction = TCommandLine::TAction;

// The rest of the start-up after the main window, then the printout, or the message loop.
// A command without a window does nothing when start-up met an error it did not foresee.
int RunAfterMainWindow(const TCommandLine& command, TSplashScreen& splash,
                       TMyDataModule& dataModule, TFaunalog& faunalog) {
    if (command.Action == TAction::PrintPdf) {
        splash.close();
        if (UnforeseenErrorWritten()) {
            return 1;
        }
        return PrintPdfFromCommandLine(faunalog, command.Number, command.File,
                                       command.WithMachines);
    }
    TLegendForm legend;
    TAboutFaunalogBox aboutBox(faunalog.DataFolder());
    TMapForm map(faunalog);
    TVersionCheckForm versionCheck(dataModule);
    TPrintForm printForm(faunalog, dataModule);
    TAttInfoForm attackInfo(faunalog.DataFolder());
    TTypeInfoForm typeInfo;
    QObject::connect(&faunalog, &TFaunalog::TypeChartOpening, &typeInfo,
                     &TTypeInfoForm::SetCreatures);
    TCollectionForm collection(faunalog, dataModule);
    faunalog.AttachWindows({.LegendForm = &legend,
                            .AboutBox = &aboutBox,
                            .MapForm = &map,
                            .VersionCheckForm = &versionCheck,
                            .PrintForm = &printForm,
                            .AttInfoForm = &attackInfo,
                            .TypeInfoForm = &typeInfo,
                            .CollectionForm = &collection});
    splash.close();
    if (command.Action == TAction::Screenshot) {
        if (UnforeseenErrorWritten()) {
            return 1;
        }
        ScreenshotWhenPainted(faunalog, command.File);
    }
    faunalog.show();
    return QApplication::exec();
}

// The cry player opens its file on a loading thread of the sound library, which runs an event
// loop of its own. Waiting until the file is open, or found unusable, keeps that loop from
// starting after the application has gone.
void FinishOpeningCry(const QSoundEffect& player) {
    if (player.status() != QSoundEffect::Loading) {
        return;
    }
    QEventLoop loop;
    QObject::connect(&player, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // should the player never answer
    loop.exec();
}

// The first text measured waits for the desktop's font configuration to be read, several
// milliseconds with many fonts installed. Fontconfig lets any thread read it: this one does while
// the splash screen and the data module are made, so that the main window finds it read. It
// starts once the application object is made, which changes the environment that fontconfig
// reads (it takes the desktop's start-up notice out), and only for the commands that make the
// main window: the others draw no text.
std::jthread ReadFontConfigurationAside() {
    return std::jthread([] { FcInit(); });
}

// The first pictures read load the image plug-ins: the JPEG one for the creatures' pictures, and
// every other one when the style reads a picture of its own, for it asks each in turn. Opening
// those libraries takes a few milliseconds that any thread can spend: this one spends them while
// the font configuration is read, and the main window finds the plug-ins loaded. It starts once
// the splash screen has read its picture, so that the two do not wait for each other.
std::jthread LoadImagePluginsAside() {
    return std::jthread([] {
        QBuffer nothing;
        QImageReader(&nothing).canRead();  // names no format, so every plug-in is asked
    });
}

// The cry player needs the sound system's output once the start-up creature's cry is loaded:
// found then, it would hold back the main window's first painting by a few milliseconds, and
// found while the font configuration is still being read aside, it costs the start-up nothing.
void FindSoundOutput() {
    QMediaDevices::defaultAudioOutput();
}

// Answers a command line that asks only for a text; gives the exit code then.
std::optional<int> AnswerWithText(const TCommandLine& command) {
    switch (command.Action) {
        case TAction::ShowHelp:
        case TAction::ShowVersion:
            PrintLines(stdout, command.Text);
            return 0;
        case TAction::Refuse:
            PrintLines(stderr, command.Text);
            return 2;
        default:
            return std::nullopt;
    }
}

// Whether the desktop's display is named, by the environment or by an option of the GUI
// application. Without one, on a console or over ssh, the application could not start.
bool DisplayNamed(int argc, char** argv) {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (argument == option || argument.startsWith(QByteArray(option) + '=')) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void SetProgramIcon() {
    QApplication::setWindowIcon(ProgramIcon());
}

int RunPcFaunalog(int argc, char** argv) {
    // The GStreamer back end plays cries; the FFmpeg one fails on machines without sound.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    // The usage, the version and a refusal need no display.
    TCommandLine command = ReadCommandLine(ArgumentTexts(argc, argv), false);
    if (const std::optional<int> exitCode = AnswerWithText(command)) {
        return *exitCode;
    }
    // Without a display, the commands that need no window run offscreen.
    const bool displayNamed = DisplayNamed(argc, argv);
    if (!displayNamed) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(ProductVersion);
    QGuiApplication::setDesktopFileName(QStringLiteral(PCFAUNALOG_APP_ID));
    SetProgramIcon();
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    if (command.Action == TAction::Undecided) {
        command = ReadCommandLine(ArgumentTexts(argc, argv));
        if (const std::optional<int> exitCode = AnswerWithText(command)) {
            return *exitCode;
        }
    }
    if (!displayNamed && command.Action == TAction::ShowWindow) {
        PrintError(
            QStringLiteral("cannot show the window: no display is set (DISPLAY or "
                           "WAYLAND_DISPLAY). --print-pdf, --print-checklist, "
                           "--export-marks, --import-marks and --progress run without "
                           "one."));
        return 1;
    }
    if (command.Action != TAction::ShowWindow) {
        WriteMessagesToErrorOutput();
    }
    switch (command.Action) {
        case TAction::ExportMarks:
        case TAction::ImportMarks:
        case TAction::ImportSave:
        case TAction::ReadSave:
        case TAction::Progress:
        case TAction::PrintChecklist: {
            const int exitCode = RunCollectionCommand(command);
            return exitCode == 0 && UnforeseenErrorWritten() ? 1 : exitCode;
        }
        default:
            break;
    }

    std::jthread fontConfiguration = ReadFontConfigurationAside();
    TSplashScreen splash;
    std::jthread imagePlugins = LoadImagePluginsAside();
    splash.ShowAtOnce();
    TMyDataModule dataModule;
    FindSoundOutput();
    fontConfiguration.join();
    imagePlugins.join();
    TFaunalog faunalog;
    const int exitCode = RunAfterMainWindow(command, splash, dataModule, faunalog);
    FinishOpeningCry(faunalog.Cry());
    return exitCode == 0 && UnforeseenErrorWritten() ? 1 : exitCode;
}
