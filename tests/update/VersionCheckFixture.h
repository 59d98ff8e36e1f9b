#pragma once

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "FindControl.h"
#include "ModalBoxWatcher.h"
#include "common/Faunalog_Module.h"
#include "common/HttpClient.h"
#include "tests/update/LocalHttpServer.h"
#include "update/Faunalog_VerCheck.h"

inline const QString Connected = QStringLiteral("Are you connected to the Net ??");
inline const QString UpToDate = QStringLiteral("Your current Version is still up to date.");
inline const QString NewerRelease = QStringLiteral(
    "A newer verison of The Pc Faunalog Has been Released, Do you want to get it ??");
inline const QString BeginDownload = QStringLiteral("Begin File Download ??");
inline const QString BeginCaption = QStringLiteral("Begin Version Check");

// Sets a value of the user's setting store; a null value removes it.
inline void SetUpdateSetting(const QString& key, const QVariant& value) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pc_Faunalog"));
    if (value.isNull()) {
        store.remove(key);
    } else {
        store.setValue(key, value);
    }
    store.sync();
}

inline void SetUpdateHost(const QString& host) {
    SetUpdateSetting(QStringLiteral("UpdateHost"), host);
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray VersionText(int major, int minor, qsizetype size) {
    return QByteArray::number(major) + "\r\n" + QByteArray::number(minor) + "\r\n" +
           QByteArray::number(size) + "\r\n";
}

// The most body bytes the client may find waiting at once: its read buffer, and when the
// reply ends, what the network layer had read ahead of it into its own buffer of that size.
constexpr qint64 HeldAtMost = 2 * THttpClient::ReadBufferSize;

// The version window with its data module, a save dialog that answers with a chosen name in
// a temporary folder, and a local update server named by the settings, with the default
// time-out.
struct CheckFixture {
    CheckFixture() : Form(Module) {
        SetUpdateHost(Server.Host());
        SetUpdateSetting(QStringLiteral("UpdateTimeOut"), {});
        Module.NewVerSave = [this](QWidget*) {
            return ChosenName.isEmpty() ? QString() : Folder.filePath(ChosenName);
        };
        // Notes the largest block of the body that the client found waiting at once.
        QObject::connect(Module.CheckHttp, &THttpClient::Connected, &Form,
                         [this] { LastReceived = 0; });
        QObject::connect(Module.CheckHttp, &THttpClient::Status, &Form,
                         [this](const QString& text) { Statuses << text; });
        QObject::connect(Module.CheckHttp, &THttpClient::PacketReceived, &Form, [this] {
            const qint64 received = Module.CheckHttp->BytesReceived();
            LargestPacket = qMax(LargestPacket, received - LastReceived);
            LastReceived = received;
        });
        Form.show();
    }

    // Clicks "Begin Version Check" with every message box answered; gives the boxes' texts.
    QStringList Check(QMessageBox::StandardButton answer = QMessageBox::Yes) {
        ModalBoxWatcher watcher(answer);
        QTest::mouseClick(BeginCheckBut(), Qt::LeftButton);
        return watcher.Texts;
    }

    // The check has ended as a whole: nothing downloading, the button offers a new check
    // and the pointer over the status line is the normal one again.
    void VerifyEnded() const {
        QCOMPARE(BeginCheckBut()->text(), BeginCaption);
        QVERIFY(!Module.Downloading);
        QVERIFY(!ProPanel()->testAttribute(Qt::WA_SetCursor));
    }

    // The whole status line, which the panel shows as its tooltip.
    // The whole status, as the status line's tooltip shows it.
    QString Status() const {
        QTextDocument shown;
        shown.setHtml(ProPanel()->toolTip());
        return shown.toPlainText();
    }

    QStringList FilesInFolder() const { return QDir(Folder.path()).entryList(QDir::Files); }

    // The window's controls that the tests watch.
    QPushButton* BeginCheckBut() const { return Find<QPushButton>(Form, "BeginCheckBut"); }
    QLabel* ProPanel() const { return Find<QLabel>(Form, "ProPanel"); }
    QFrame* ProcBevel() const { return Find<QFrame>(Form, "ProcBevel"); }
    QProgressBar* FileProBar() const { return Find<QProgressBar>(Form, "FileProBar"); }
    QLabel* ByteRLabel() const { return Find<QLabel>(Form, "ByteRLabel"); }
    QPlainTextEdit* VersionMemo() const { return Find<QPlainTextEdit>(Form, "VersionMemo"); }

    LocalHttpServer Server;
    QTemporaryDir Folder;
    QString ChosenName;  // empty: the save dialog is cancelled
    TMyDataModule Module;
    TVersionCheckForm Form;
    QStringList Statuses;  // every status text of the client, in order
    qint64 LargestPacket = 0;
    qint64 LastReceived = 0;
};
