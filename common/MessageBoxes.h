#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <initializer_list>
#include <stdexcept>

// The program's message boxes: modal, of four kinds, each with its icon and caption.

enum class TMessageKind { Warning, Error, Information, Confirmation };
enum class TMessageButton { OK, Yes, No, Save, Discard, Cancel, Import };

// Texts that several windows show.
inline const QString DataFileMissingText =
    QStringLiteral("The Program could not Find the Data File !!");
inline const QString InvalidNumberText = QStringLiteral("Not a Valid Number, Please Retry !");
// A mark left unwritten since another copy of the program held the creature's record locked.
inline QString RecordBusyText(const QString& name) {
    return QStringLiteral(
               "Another copy of the program is changing the data file, so the record "
               "of %1 was left as it was. Please try again later.")
        .arg(name);
}

// Shows the box and gives back the button pressed (the first button when the box is closed
// some other way).
TMessageButton ShowMessage(QWidget* parent, TMessageKind kind, const QString& text,
                           std::initializer_list<TMessageButton> buttons = {TMessageButton::OK});

// The error box with one "OK" button.
void ShowErrorBox(QWidget* parent, const QString& text);

// For the commands that run without a window (a printout, a screenshot), where nobody can
// answer a box: from now on every box writes its caption and text to the error output
// instead, and gives back its first button at once, so the program goes on as after an
// answer.
void WriteMessagesToErrorOutput();
// Whether an error the program did not foresee was written to the error output since then:
// the command then ends with a failure.
bool UnforeseenErrorWritten();

// The program's report of an error it did not foresee: an error box with the error's
// description. The program goes on.
void ReportUnforeseenError(QWidget* parent, const std::exception& error);

// Runs one event handler so that no error leaves it: an exception is reported with
// ReportUnforeseenError and the handler ends there.
template <class Handler>
void RunHandler(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportUnforeseenError(parent, error);
    } catch (...) {
        ReportUnforeseenError(parent, std::runtime_error("Unknown error"));
    }
}

// The same as a callable to connect to a signal.
template <class Handler>
auto Guarded(QWidget* parent, Handler handler) {
    return [parent, handler](auto&&...) { RunHandler(parent, handler); };
}
