#pragma once

#include <QString>

// The update server's host, the setting "UpdateHost" of the user's setting store, with an
// optional ":port"; "http://" before it is accepted for this computer only (for trying the
// check against a local server). Empty when no update server is configured: there is no
// default server.
QString ReadUpdateHost();

// What the check says when no update server is configured: where to name one.
QString NoUpdateHostText();

// The time-out of a transfer in milliseconds: the setting "UpdateTimeOut", in seconds (a
// number above 0 and at most 3600, fractions allowed), or 30 seconds when it is not set or
// not such a number.
int ReadUpdateTimeOut();
