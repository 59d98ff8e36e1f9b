/*
 * Runs a modal save dialog and returns the first selected path; nothing is written here, so the
 * caller creates the file under that name.
 */
#include "common/NewVerSave.h"

#include <QFileDialog>

QString ShowNewVerSave(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewVerSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Exe File (*.Exe)"));
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
