#include "PcFaunalog.h"

#include <QApplication>
#include <QFont>

#include "Faunalog_About.h"
#include "Faunalog_Main.h"
#include "Faunalog_Module.h"
#include "Faunalog_Print.h"
#include "Faunalog_Splash.h"
#include "Faunalog_VerCheck.h"
#include "PrintPdfCommand.h"
#include "ProductInfo.h"

int RunPcFaunalog(int argc, char** argv) {
    // The GStreamer back end plays cries; the FFmpeg one fails on machines without sound.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    TSplashScreen splash;
    splash.ShowAtOnce();
    TMyDataModule dataModule;
    TFaunalog faunalog;
    if (IsPrintPdfCommand(QApplication::arguments())) {
        splash.close();
        return PrintPdfFromCommandLine(faunalog, QApplication::arguments());
    }
    TAboutFaunalogBox aboutBox(faunalog.DataLocation);
    TVersionCheckForm versionCheck(dataModule);
    TPrintForm printForm(faunalog, dataModule);
    faunalog.AttachWindows(
        {.AboutBox = &aboutBox, .VersionCheckForm = &versionCheck, .PrintForm = &printForm});
    splash.close();
    faunalog.show();
    return QApplication::exec();
}
