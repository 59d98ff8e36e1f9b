#include "common/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/ConsoleLines.h"
#include "common/ScreenCentre.h"

namespace {

// A message box stands over the middle of its window, like any dialog. While that window is
// not shown yet (during start-up), it would stand where the window is going to be, which the
// user cannot see yet and which may lie partly off the screen: the box goes to the middle of
// the screen instead.
class TMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box and places it over its window
        if (!parentWidget() || !parentWidget()->window()->isVisible()) {
            MoveToScreenCentre(this);
        }
    }
};

struct KindLook {
    QMessageBox::Icon Icon;
    const char* Caption;
};

KindLook LookOf(TMessageKind kind) {
    switch (kind) {
        case TMessageKind::Warning:
            return {QMessageBox::Warning, "Warning"};
        case TMessageKind::Error:
            return {QMessageBox::Critical, "Error"};
        case TMessageKind::Information:
            return {QMessageBox::Information, "Information"};
        case TMessageKind::Confirmation:
            break;
    }
    return {QMessageBox::Question, "Confirm"};
}

struct ButtonLook {
    QMessageBox::StandardButton Standard;
    const char* Caption;
};

ButtonLook LookOf(TMessageButton button) {
    switch (button) {
        case TMessageButton::Yes:
            return {QMessageBox::Yes, "&Yes"};
        case TMessageButton::No:
            return {QMessageBox::No, "&No"};
        case TMessageButton::Save:
            return {QMessageBox::Save, "&Save"};
        case TMessageButton::Discard:
            return {QMessageBox::Discard, "&Discard"};
        case TMessageButton::Import:
            return {QMessageBox::Yes, "&Import"};
        case TMessageButton::Cancel:
            return {QMessageBox::Cancel, "Cancel"};
        case TMessageButton::OK:
            break;
    }
    return {QMessageBox::Ok, "OK"};
}

bool MessagesToErrorOutput = false;
bool UnforeseenErrorSeen = false;

}  // namespace

void WriteMessagesToErrorOutput() {
    MessagesToErrorOutput = true;
}

bool UnforeseenErrorWritten() {
    return UnforeseenErrorSeen;
}

TMessageButton ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                           std::initializer_list<TMessageButton> buttons) {
    const KindLook look = LookOf(kind);
    if (MessagesToErrorOutput) {
        PrintError(QString::fromLatin1(look.Caption) + QStringLiteral(": ") + text);
        return *buttons.begin();
    }
    TMessageBox box(look.Icon, QString::fromLatin1(look.Caption), text, QMessageBox::NoButton,
                    parent);
    // The texts name files, records and what a server said: none of them is markup.
    box.setTextFormat(Qt::PlainText);
    for (TMessageButton button : buttons) {
        const ButtonLook buttonLook = LookOf(button);
        box.addButton(buttonLook.Standard)->setText(QString::fromLatin1(buttonLook.Caption));
    }
    box.setDefaultButton(LookOf(*buttons.begin()).Standard);
    // A box shown during start-up must not be hidden behind the splash window, which stays
    // on top of every other window: the splash goes first.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("SplashScreen")) {
            window->hide();
        }
    }
    box.exec();
    for (TMessageButton button : buttons) {
        if (box.clickedButton() == box.button(LookOf(button).Standard)) {
            return button;
        }
    }
    return *buttons.begin();
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowMessage(parent, TMessageKind::Error, text);
}

void ReportUnforeseenError(QWidget* parent, const std::exception& error) {
    if (MessagesToErrorOutput) {
        UnforeseenErrorSeen = true;
    }
    ShowErrorBox(parent, QString::fromLocal8Bit(error.what()));
}
