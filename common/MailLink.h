#pragma once

#include <QString>

// Opens the author's mail link from the data folder's internet shortcut "MAILTH~1.URL" with
// the user's mail program. Only a "mailto:" link is ever opened; a missing or unusable
// shortcut does nothing and shows nothing.
void OpenMailLink(const QString& dataLocation);
