#include "Faunalog_Module.h"

TMyDataModule::TMyDataModule(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("MyDataModule"));
}
