#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPrintDialog>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

// Answers the print dialog while it lives: notes its page range and accepts or cancels it.
// Accepting it chooses printing to the given PDF file, as a user would in the dialog, after
// any other choice the test makes in it.
class PrintDialogAnswer : public QObject {
  public:
    explicit PrintDialogAnswer(bool accept, const QString& pdf = {}) : Accept(accept), Pdf(pdf) {
        connect(&Poll, &QTimer::timeout, this, [this] { AnswerOpenDialog(); });
        Poll.start(5);
    }

    std::function<void(QPrintDialog&)> Choose;
    int Shown = 0;
    QList<int> Range;  // from, to, minimum, maximum
    bool PageRangeOffered = false;

  private:
    void AnswerOpenDialog() {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        ++Shown;
        Range = {dialog->fromPage(), dialog->toPage(), dialog->minPage(), dialog->maxPage()};
        auto* pagesChoice = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        QVERIFY(pagesChoice);
        PageRangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange) ||
                           (pagesChoice->isVisible() && pagesChoice->isEnabled());
        if (!Accept) {
            dialog->reject();
            return;
        }
        if (Choose) {
            Choose(*dialog);
        }
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(Pdf);
        dialog->accept();
    }

    bool Accept;
    QString Pdf;
    QTimer Poll;
};
