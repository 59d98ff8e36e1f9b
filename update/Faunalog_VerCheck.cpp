/*
 * Drives the version check from a single button. A click asks for confirmation and fetches the
 * version text with the shared client; Get returns only when the transfer has ended, so the
 * handlers below run while the click is still being handled. CheckHttpSuccess judges the text and,
 * if the user agrees, starts the installer's transfer from inside the first one.
 * DataModule.Downloading tells the shared handlers which of the two transfers they serve, and
 * failures found by Fetch, the version text or the installer size end in EndFailedCheck.
 */
#include "update/Faunalog_VerCheck.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>

#include "common/Faunalog_Module.h"
#include "common/HttpClient.h"
#include "common/MessageBoxes.h"
#include "common/ScreenCentre.h"
#include "update/FitStatus.h"
#include "update/UpdateHost.h"
#include "update/VersionRule.h"
#include "widgets/ControlPlacement.h"

namespace {

// The button's caption is also the state of the check: BeginCheckButClick compares it with
// AbortCaption to choose between aborting and starting. Code that ends a check must therefore put
// BeginCaption back.
const QString BeginCaption = QStringLiteral("Begin Version Check");
const QString AbortCaption = QStringLiteral("Abort");
const QString BytesReceivedText = QStringLiteral("Bytes Received : ");

// Sizes the label for the font it has at this moment. A caller that sets another font afterwards
// has to call adjustSize again, as the headings do.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    QLabel* label = Place(new QLabel(caption, parent), name, left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TVersionCheckForm::TVersionCheckForm(TMyDataModule& dataModule, QWidget* parent)
    : TMadeWhenShown(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint),
      DataModule(dataModule) {
    setObjectName(QStringLiteral("VersionCheckForm"));
    setWindowTitle(QStringLiteral("Checking current Version"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false));
    // The controls are placed at fixed pixel positions made for this size; the lowest, the button,
    // ends at 208 + 25 = 233 of the 237.
    setFixedSize(408, 237);
}

// A check starts only from the window's button, so the handlers of the transfer wait for the
// controls too.
void TVersionCheckForm::MakeControls() {
    // The order matters: ConnectHandlers needs the button to exist, and FormCreate reads the sizes
    // that CreateControls gave.
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

void TVersionCheckForm::CreateControls() {
    const QFont headingFont = PixelFont(QStringLiteral("Times New Roman"), 13, true);
    StatusLabel = MakeLabel(this, "StatusLabel", QStringLiteral("Status"), 8, 0);
    StatusLabel->setFont(headingFont);
    StatusLabel->adjustSize();
    ProPanel = Place(new QLabel(this), "ProPanel", 8, 16, 393, 41);
    ProPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProPanel->setAlignment(Qt::AlignCenter);
    ProPanel->setTextFormat(Qt::PlainText);  // the texts come from the server too
    ProcBevel = Place(new QFrame(ProPanel), "ProcBevel", 8, 8, 377, 25);
    ProcBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    FileProLabel = MakeLabel(this, "FileProLabel", QStringLiteral("File Progress"), 8, 64);
    FileProLabel->setFont(headingFont);
    FileProLabel->adjustSize();
    FileProPanel = Place(new QFrame(this), "FileProPanel", 7, 88, 393, 41);
    FileProPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FileProBar = Place(new QProgressBar(FileProPanel), "FileProBar", 8, 8, 377, 25);
    // A provisional range; OfferDownload sets the maximum from the installer's size before a
    // download.
    FileProBar->setRange(0, 100);
    FileProBar->setValue(0);
    FileProBar->setTextVisible(false);

    InfoPanel = Place(new QFrame(this), "InfoPanel", 112, 144, 177, 57);
    InfoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    InfoLabel = MakeLabel(InfoPanel, "InfoLabel", QStringLiteral("Information"), 8, 8);
    InfoLabel->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    InfoLabel->adjustSize();
    ByteRLabel = MakeLabel(InfoPanel, "ByteRLabel", QStringLiteral("Bytes Received :"), 24, 32);

    // A hidden copy of the last version text, filled by CheckHttpSuccess. The verdict is taken
    // from the split lines, not from this control.
    VersionMemo =
        Place(new QPlainTextEdit(QStringLiteral("Memo1"), this), "VersionMemo", 296, 144, 97, 65);
    VersionMemo->setTabChangesFocus(true);
    VersionMemo->hide();

    BeginCheckBut = Place(new QPushButton(BeginCaption, this), "BeginCheckBut", 136, 208, 129, 25);
    BeginCheckBut->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    BeginCheckBut->setAutoDefault(true);  // Enter clicks it when it has the focus
}

void TVersionCheckForm::ConnectHandlers() {
    connect(BeginCheckBut, &QPushButton::clicked, this,
            Guarded(this, [this] { BeginCheckButClick(); }));
    // The client belongs to the data module, not to this window. Naming the window as the receiver
    // makes Qt drop these connections when the window is destroyed.
    THttpClient* client = DataModule.CheckHttp;
    connect(client, &THttpClient::HostResolved, this,
            Guarded(this, [this] { CheckHttpHostResolved(); }));
    connect(client, &THttpClient::Connected, this, Guarded(this, [this] { CheckHttpConnect(); }));
    connect(client, &THttpClient::Disconnected, this,
            Guarded(this, [this] { CheckHttpDisconnect(); }));
    connect(client, &THttpClient::Status, this,
            [this](const QString& text) { RunHandler(this, [&] { CheckHttpStatus(text); }); });
    connect(client, &THttpClient::PacketReceived, this,
            Guarded(this, [this] { CheckHttpPacketRecvd(); }));
    connect(client, &THttpClient::Success, this, Guarded(this, [this] { CheckHttpSuccess(); }));
}

// The button and the information panel stand in the middle of the window.
void TVersionCheckForm::FormCreate() {
    // The middle is worked out from the real widths: the button goes to (408 - 129) / 2 = 139 and
    // the panel to (408 - 177) / 2 = 115. The vertical positions stay.
    BeginCheckBut->move((width() - BeginCheckBut->width()) / 2, BeginCheckBut->y());
    InfoPanel->move((width() - InfoPanel->width()) / 2, InfoPanel->y());
}

void TVersionCheckForm::showEvent(QShowEvent* event) {
    // Only the first showing centres the window; a window that was hidden and shown again is not
    // moved back to the middle.
    if (!Centred) {
        Centred = true;
        MoveToScreenCentre(this);
    }
    QWidget::showEvent(event);
}

void TVersionCheckForm::BeginCheckButClick() {
    // This click comes in through the event loop of a Get that an earlier click is still waiting
    // for. Abort ends that loop, Get returns false, and the waiting Fetch then shows the reason
    // through EndFailedCheck.
    if (BeginCheckBut->text() == AbortCaption) {
        DataModule.CheckHttp->Abort();
        BeginCheckBut->setText(BeginCaption);
        DataModule.Downloading = false;
        return;
    }
    // Must change before the transfer starts: Fetch does not return until the transfer is over,
    // and the button has to offer the abort during that time.
    BeginCheckBut->setText(AbortCaption);
    FileProBar->setValue(0);
    ProPanel->setCursor(Qt::WaitCursor);
    SetStatus({});
    if (ShowMessage(this, TMessageKind::Confirmation,
                    QStringLiteral("Are you connected to the Net ??"),
                    {TMessageButton::Yes, TMessageButton::No}) == TMessageButton::Yes) {
        DataModule.CheckHttp->TimeOut = ReadUpdateTimeOut();
        // An earlier download leaves the client in file mode. Without this reset the version text
        // would be written to the file named in Body.
        DataModule.CheckHttp->InputFileMode = false;
        DataModule.CheckHttp->ExpectedSize = -1;
        Fetch("/version.txt");
    } else {
        BeginCheckBut->setText(BeginCaption);  // nothing to abort: the check is idle again
    }
    ProPanel->unsetCursor();
}

void TVersionCheckForm::Fetch(const char* path) {
    // The count shows what this transfer receives, also when it fails before a packet.
    ShowBytesReceived(0);
    const QString host = ReadUpdateHost();
    if (host.isEmpty()) {
        EndFailedCheck(NoUpdateHostText());
        return;
    }
    const TUpdateUrl url = MakeUpdateUrl(host.toStdString(), path);
    if (url.Url.empty()) {
        EndFailedCheck(QString::fromStdString(url.Problem));
        return;
    }
    THttpClient* client = DataModule.CheckHttp;
    // Nothing is left to do here on success, because Success was raised, and CheckHttpSuccess has
    // finished, before Get returns true.
    if (!client->Get(QUrl(QString::fromStdString(url.Url)))) {
        EndFailedCheck(client->ErrorText());
        // A file failure is also told in a box, which gets the full reason; the status line may
        // have shortened it.
        if (client->FileWriteFailed()) {
            ShowErrorBox(this, client->ErrorText());
        }
    }
}

// A failed or aborted transfer, or an unreadable version text, ends the check: the button
// offers a new check and the status line tells why.
void TVersionCheckForm::EndFailedCheck(const QString& reason) {
    DataModule.Downloading = false;
    BeginCheckBut->setText(BeginCaption);
    ProPanel->unsetCursor();
    SetStatus(reason);
}

// The status line's tooltip keeps the whole text. The frame around the status suits one line
// only: it would cross a second one, so it is left out then.
void TVersionCheckForm::SetStatus(const QString& text) {
    // The text gets 377 - 8 = 369 pixels, so that it stays clear of the edges of the sunken frame.
    const QString shown = FitStatus(text, ProPanel->fontMetrics(), ProcBevel->width() - 8);
    ProPanel->setText(shown);
    // A tooltip would take markup in the server's words for its own.
    ProPanel->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    ProcBevel->setHidden(shown.contains(QLatin1Char('\n')));
}

void TVersionCheckForm::ShowBytesReceived(qint64 count) {
    ByteRLabel->setText(BytesReceivedText + QString::number(count));
    ByteRLabel->adjustSize();
}

void TVersionCheckForm::CheckHttpHostResolved() {
    SetStatus(QStringLiteral("Host resolved"));
}

void TVersionCheckForm::CheckHttpConnect() {
    SetStatus(QStringLiteral("Connected"));
}

void TVersionCheckForm::CheckHttpDisconnect() {
    SetStatus(QStringLiteral("Dis-Connected"));
}

void TVersionCheckForm::CheckHttpStatus(const QString& text) {
    SetStatus(text);
}

void TVersionCheckForm::CheckHttpPacketRecvd() {
    const qint64 received = DataModule.CheckHttp->BytesReceived();
    ShowBytesReceived(received);
    // The bar follows the installer only. For the version text just the byte count moves, and the
    // bar stays at the 0 set by the click.
    if (DataModule.Downloading) {
        FileProBar->setValue(ProgressPosition(received, FileProBar->maximum()));
    }
}

void TVersionCheckForm::CheckHttpSuccess() {
    // The flag is set before the installer's Fetch and cleared by a failure, so finding it set
    // here means that the installer has arrived completely. The file is already in place by then.
    if (DataModule.Downloading) {
        DataModule.Downloading = false;
        BeginCheckBut->setText(BeginCaption);
        return;
    }
    // The lines are copied out of Body first, because a download started below puts a file name
    // there.
    const std::vector<std::string> lines =
        SplitVersionLines(DataModule.CheckHttp->Body.toStdString());
    VersionMemo->clear();
    for (const std::string& line : lines) {
        VersionMemo->appendPlainText(QString::fromStdString(line));
    }
    const TVersionCheck check = EvaluateVersionText(lines);
    switch (check.Verdict) {
        case TVersionVerdict::Unreadable:
            // Returns directly, since EndFailedCheck has already reset the button and a later
            // status would hide the problem.
            EndFailedCheck(QString::fromStdString(check.Problem));
            return;
        case TVersionVerdict::UpToDate:
            ShowMessage(this, TMessageKind::Information,
                        QStringLiteral("Your current Version is still up to date."));
            break;
        case TVersionVerdict::NewerRelease:
            OfferDownload(lines);
            break;
    }
    // Reached after OfferDownload as well, whether the user declined or the nested transfer has
    // ended.
    BeginCheckBut->setText(BeginCaption);
}

// Runs inside the Success signal of the version text. The client has released its reply and loop
// by then, so it accepts the new Get. Each early return leaves the button to CheckHttpSuccess,
// which resets it.
void TVersionCheckForm::OfferDownload(const std::vector<std::string>& versionLines) {
    const auto yesNo = {TMessageButton::Yes, TMessageButton::No};
    // The second question is asked only after a Yes to the first; any other answer to either one
    // leaves without a download.
    if (ShowMessage(this, TMessageKind::Information,
                    QStringLiteral("A newer verison of The Pc Faunalog Has been Released, Do "
                                   "you want to get it ??"),
                    yesNo) != TMessageButton::Yes ||
        ShowMessage(this, TMessageKind::Confirmation, QStringLiteral("Begin File Download ??"),
                    yesNo) != TMessageButton::Yes) {
        return;
    }
    // A size that cannot be read ends the download before the user chooses a file for it.
    const TInstallerSize size = ReadInstallerSize(versionLines);
    if (!size.Problem.empty()) {
        EndFailedCheck(QString::fromStdString(size.Problem));
        return;
    }
    const QString fileName = DataModule.NewVerSave(this);
    if (fileName.isEmpty()) {
        return;
    }
    THttpClient* client = DataModule.CheckHttp;
    client->InputFileMode = true;
    // In file mode Body is the target's name, and the extension is added here: "setup" is saved as
    // "setup.Exe".
    client->Body = fileName + QStringLiteral(".Exe");
    client->ExpectedSize = size.Bytes;
    // The bar counts whole kilobytes. A range of 0 to 0 would make it a busy bar, so an
    // installer of less than a kilobyte gets a range of 0 to 1.
    FileProBar->setMaximum(std::max(1, ProgressMaximum(size.Bytes)));
    // Has to be set before Fetch, because the packet and success handlers that read it run before
    // Fetch returns.
    DataModule.Downloading = true;
    Fetch("/install.exe");
}
