#include "Faunalog_Module.h"

#include "HttpClient.h"
#include "NewVerSave.h"

TMyDataModule::TMyDataModule(QObject* parent)
    : QObject(parent), CheckHttp(new THttpClient(this)), NewVerSave(ShowNewVerSave) {
    setObjectName(QStringLiteral("MyDataModule"));
    MyDataModuleCreate();
}

void TMyDataModule::MyDataModuleCreate() {
    Downloading = false;
}
