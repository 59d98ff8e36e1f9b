#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class TCreatureWindow;
class TMyDataModule;

// The print window: prints the creature selected in the main window's list as a data sheet,
// optionally followed by its machines sheet, as one job.
class TPrintForm : public QWidget {
    Q_OBJECT
  public:
    TPrintForm(TCreatureWindow& faunalog, TMyDataModule& dataModule, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void PrintSetupButtonClick();
    void PrintDataClick();

    QCheckBox* TmHmCheck;
    QPushButton* PrintSetupButton;
    QPushButton* PrintData;

    TCreatureWindow& Faunalog;
    TMyDataModule& DataModule;
    bool Centred = false;
};
