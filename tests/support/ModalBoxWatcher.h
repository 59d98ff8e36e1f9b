#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers every message box that the code under test opens, while the watcher lives:
// it notes the box's caption and text and presses the given button.
class ModalBoxWatcher : public QObject {
  public:
    explicit ModalBoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : Answer(answer) {
        connect(&Poll, &QTimer::timeout, this, [this] { AnswerOpenBox(); });
        Poll.start(5);
    }

    QStringList Texts;
    QStringList Captions;

  private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        Texts << box->text();
        Captions << box->windowTitle();
        QAbstractButton* button = box->button(Answer);
        if (!button) {
            button = box->buttons().value(0);
        }
        button->click();
    }

    QMessageBox::StandardButton Answer;
    QTimer Poll;
};
