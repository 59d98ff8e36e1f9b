#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers every message box that the code under test opens, while the watcher lives:
// it notes the box's caption, text and text format, runs WhileOpen (what the user or another
// program does while the box waits), and presses the given button.
class ModalBoxWatcher : public QObject {
  public:
    explicit ModalBoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : Answer(answer) {
        connect(&Poll, &QTimer::timeout, this, [this] { AnswerOpenBox(); });
        Poll.start(5);
    }

    QStringList Texts;
    QStringList Captions;
    QList<Qt::TextFormat> Formats;
    std::function<void()> WhileOpen;

  private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        Texts << box->text();
        Captions << box->windowTitle();
        Formats << box->textFormat();
        if (WhileOpen) {
            WhileOpen();
        }
        QAbstractButton* button = box->button(Answer);
        if (!button) {
            button = box->buttons().value(0);
        }
        button->click();
    }

    QMessageBox::StandardButton Answer;
    QTimer Poll;
};
