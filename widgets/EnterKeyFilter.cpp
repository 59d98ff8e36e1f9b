/*
 * Runs the handler before the blank goes in, so that it sees the text without it.
 */
#include "widgets/EnterKeyFilter.h"

void HandleEnterAsBlank(QLineEdit* edit, std::function<void()> handler) {
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit, handler = std::move(handler)] {
        handler();
        edit->insert(QStringLiteral(" "));
    });
}
