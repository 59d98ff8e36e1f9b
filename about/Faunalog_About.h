#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TLinkLabel;

// The about box: the product's name, version and credits, with the author's name as a mail
// link. It is closed only by "Ok" (or Enter), never by Esc.
class TAboutFaunalogBox : public QDialog {
    Q_OBJECT
  public:
    // dataLocation: the data folder that holds the mail-link shortcut.
    explicit TAboutFaunalogBox(const QString& dataLocation, QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QFrame* PictureBox;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    TLinkLabel* LabelName;
    QFrame* UkPanel;
    QLabel* UkLabel;
    QLabel* UkImage;
    QPushButton* OKButton;

    void OKButtonClick();
    void LabelNameClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();

    QString DataLocation;
    bool Centred = false;
};
