#include "PcFaunalog.h"

#include <QApplication>
#include <QFont>

#include "Faunalog_About.h"
#include "Faunalog_AttInfo.h"
#include "Faunalog_Legend.h"
#include "Faunalog_Main.h"
#include "Faunalog_Map.h"
#include "Faunalog_Module.h"
#include "Faunalog_Print.h"
#include "Faunalog_Splash.h"
#include "Faunalog_TypesInfo.h"
#include "Faunalog_VerCheck.h"
#include "PrintPdfCommand.h"
#include "ProductInfo.h"
#include "ScreenshotCommand.h"

int RunPcFaunalog(int argc, char** argv) {
    // The GStreamer back end plays cries; the FFmpeg one fails on machines without sound.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral(PCFAUNALOG_APP_ID));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    TSplashScreen splash;
    splash.ShowAtOnce();
    TMyDataModule dataModule;
    TFaunalog faunalog;
    if (IsPrintPdfCommand(QApplication::arguments())) {
        splash.close();
        return PrintPdfFromCommandLine(faunalog, QApplication::arguments());
    }
    TLegendForm legend;
    TAboutFaunalogBox aboutBox(faunalog.DataLocation);
    TMapForm map(faunalog);
    TVersionCheckForm versionCheck(dataModule);
    TPrintForm printForm(faunalog, dataModule);
    TAttInfoForm attackInfo(faunalog.DataLocation);
    TTypeInfoForm typeInfo;
    faunalog.AttachWindows({.LegendForm = &legend,
                            .AboutBox = &aboutBox,
                            .MapForm = &map,
                            .VersionCheckForm = &versionCheck,
                            .PrintForm = &printForm,
                            .AttInfoForm = &attackInfo,
                            .TypeInfoForm = &typeInfo});
    splash.close();
    if (IsScreenshotCommand(QApplication::arguments())) {
        ScreenshotWhenPainted(faunalog, QApplication::arguments());
    }
    faunalog.show();
    return QApplication::exec();
}
