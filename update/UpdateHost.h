#pragma once

#include <QString>

// The update server's host, the setting "UpdateHost" of the user's setting store, with an
// optional ":port"; "http://" before it is accepted for this computer only (for trying the
// check against a local server).
inline const QString DefaultUpdateHost = QStringLiteral("updates.pc-faunalog.example");

QString ReadUpdateHost();
