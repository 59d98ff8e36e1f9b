/*
 * Builds a fixed-size box from widgets placed at pixel positions and answers its button and its
 * link. The constructor sets up only the window; the child widgets stay null until MakeControls
 * has created and connected them. Clicking "Ok" ends the dialog as accepted, while clicking the
 * author's name opens the mail link found through DataLocation. The first showing also centres the
 * box.
 */
#include "about/Faunalog_About.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "about/AboutPictures.h"
#include "common/MailLink.h"
#include "common/MessageBoxes.h"
#include "common/ProductInfo.h"
#include "common/ScreenCentre.h"
#include "widgets/ControlPlacement.h"
#include "widgets/DesktopConventions.h"
#include "widgets/LinkLabel.h"

namespace {

// The paragraph is kept in two parts because the width of this first one tells where the name, and
// so the link over it, begins.
const QString CommentsBeforeName = QStringLiteral("This fan's guide was written by ");
const QString CommentsAfterName = QStringLiteral(
    ". Pokémon and the names of its creatures are trademarks of Nintendo, Creatures Inc. and "
    "GAME FREAK inc.; this program is neither made nor endorsed by them.");

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  bool bold = false) {
    QLabel* label = Place(new QLabel(caption, parent), name, left, top);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    // The size is taken after the font is set, since bold text is wider than plain text.
    label->adjustSize();
    return label;
}

// The label takes the picture's own size, so the picture is shown unscaled.
QLabel* MakePicture(QWidget* parent, const char* name, const QImage& picture, int left, int top) {
    QLabel* label = Place(new QLabel(parent), name, left, top);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignCenter);
    label->resize(picture.size());
    return label;
}

}  // namespace

TAboutFaunalogBox::TAboutFaunalogBox(const QString& dataLocation, QWidget* parent)
    : TMadeWhenShown(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowStaysOnTopHint),
      DataLocation(dataLocation) {
    setObjectName(QStringLiteral("AboutFaunalogBox"));
    setWindowTitle(QStringLiteral("About The Pc Faunalog"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false));
    setFixedSize(362, 220);
    KeepOpenOnEsc(this);  // no cancel: Enter and "Ok" close the box
}

// CreateControls goes first: the connections need the button and the link label it makes.
void TAboutFaunalogBox::MakeControls() {
    CreateControls();
    connect(OKButton, &QPushButton::clicked, this, Guarded(this, [this] { OKButtonClick(); }));
    connect(LabelName, &TLinkLabel::Clicked, this, Guarded(this, [this] { LabelNameClick(); }));
}

void TAboutFaunalogBox::CreateControls() {
    Panel1 = Place(new QFrame(this), "Panel1", 8, 8);
    Panel1->resize(345, 177);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // sunken outside, raised inside

    // The icon is drawn at the size it is shown at, 64 pixels, and so is never scaled as a bitmap.
    ProgramIcon = MakePicture(Panel1, "ProgramIcon", ProgramIconPicture(64), 8, 8);
    // A frame of the icon's place and size, made after it and therefore lying above it, draws the
    // outline round the picture.
    PictureBox = Place(new QFrame(Panel1), "PictureBox", 8, 8);
    PictureBox->resize(64, 64);
    PictureBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette outline = PictureBox->palette();
    // A plain frame is drawn in the palette's WindowText colour, so this makes the outline black.
    outline.setColor(QPalette::WindowText, Qt::black);
    PictureBox->setPalette(outline);

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("The Pc Faunalog"), 88, 16, true);
    Version = MakeLabel(Panel1, "Version", QStringLiteral("Version 3.0"), 88, 40);
    Copyright =
        MakeLabel(Panel1, "Copyright", QStringLiteral("Copyright © 2003 ") + AuthorHandle, 8, 80);
    // The author's name is part of this text too, so that the lines wrap with room for it under
    // the link.
    Comments = Place(new QLabel(CommentsBeforeName + AuthorHandle + CommentsAfterName, Panel1),
                     "Comments", 8, 104);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->resize(329, 57);

    // The author's name in the paragraph reads as a link: the link label lies exactly over
    // it, on the paragraph's first line.
    LabelName = new TLinkLabel(AuthorHandle, Panel1);
    // The offset is measured in the paragraph's own font, so the link follows the text whatever
    // font the system supplies. It holds only while the first part fits on one line.
    Place(LabelName, "LabelName",
          Comments->x() + Comments->fontMetrics().horizontalAdvance(CommentsBeforeName),
          Comments->y());
    // Without a filled background the same name in the paragraph would show through the link.
    LabelName->setAutoFillBackground(true);
    LabelName->adjustSize();

    UkPanel = Place(new QFrame(Panel1), "UkPanel", 184, 40);
    UkPanel->resize(145, 57);
    UkPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    UkLabel = MakeLabel(UkPanel, "UkLabel", QStringLiteral("Programmed in the UK !"), 0, 4, true);
    UkLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // MakeLabel shrank the label to its text; it is widened to the panel's 145 pixels so that the
    // centring has an effect, and the height stays as measured.
    UkLabel->resize(145, UkLabel->height());
    // Centred by its position: (145 - 32) / 2 is 56.5, rounded up to 57.
    UkImage = MakePicture(UkPanel, "UkImage", UkFlagPicture(), 57, 29);

    OKButton = Place(new QPushButton(QStringLiteral("Ok"), this), "OKButton", 143, 192);
    OKButton->resize(75, 21);
    OKButton->setFont(PixelFont(QStringLiteral("Times New Roman"), 13, true));
    // As the default button it is what QDialog clicks on Enter.
    OKButton->setDefault(true);
    OKButton->setFocus();
}

void TAboutFaunalogBox::OKButtonClick() {
    done(QDialog::Accepted);
}

void TAboutFaunalogBox::LabelNameClick() {
    OpenMailLink(DataLocation, this);
}

void TAboutFaunalogBox::showEvent(QShowEvent* event) {
    // Only the first showing centres the box; shown again, it stays where the user has moved it.
    if (!Centred) {
        Centred = true;
        MoveToScreenCentre(this);
    }
    QDialog::showEvent(event);
}

// The box has no cancel: Esc leaves it open.
void TAboutFaunalogBox::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler rejects the dialog on Esc, so the key must not reach it. Other keys
    // do, Enter among them.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
