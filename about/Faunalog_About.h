#pragma once

#include <QDialog>

#include "widgets/MadeWhenShown.h"

class QFrame;
class QLabel;
class QPushButton;
class TLinkLabel;

// The about box: the product's name, version and credits, with the author's name as a mail
// link. It is closed only by "Ok" (or Enter), never by Esc.
class TAboutFaunalogBox : public TMadeWhenShown<QDialog> {
    Q_OBJECT
  public:
    // dataLocation: the data folder that holds the mail-link shortcut.
    explicit TAboutFaunalogBox(const QString& dataLocation, QWidget* parent = nullptr);

  protected:
    void MakeControls() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
    void OKButtonClick();
    void LabelNameClick();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QFrame* PictureBox = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    TLinkLabel* LabelName = nullptr;
    QFrame* UkPanel = nullptr;
    QLabel* UkLabel = nullptr;
    QLabel* UkImage = nullptr;
    QPushButton* OKButton = nullptr;

    QString DataLocation;
    bool Centred = false;
};
