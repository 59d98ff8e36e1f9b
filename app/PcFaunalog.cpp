#include "PcFaunalog.h"

#include <QApplication>
#include <QFont>

#include "Faunalog_Main.h"
#include "Faunalog_Module.h"
#include "ProductInfo.h"

int RunPcFaunalog(int argc, char** argv) {
    // The GStreamer back end plays cries; the FFmpeg one fails on machines without sound.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    TMyDataModule dataModule;
    TFaunalog faunalog;
    faunalog.show();
    return QApplication::exec();
}
