#pragma once

#include <QObject>

// The program's one non-visual container, created before the main window. It holds the
// dialogs and the network client that the windows share.
class TMyDataModule : public QObject {
    Q_OBJECT
  public:
    explicit TMyDataModule(QObject* parent = nullptr);
};
