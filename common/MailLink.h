#pragma once

#include <QString>

class QWidget;

// Opens the author's mail link from the data folder's internet shortcut "MAILTH~1.URL" with
// the user's mail program. Only a "mailto:" link is ever opened; a missing or unusable
// shortcut does nothing and shows nothing. Without a mail program, a box over parent shows
// the address, so that the user can write to it another way.
void OpenMailLink(const QString& dataLocation, QWidget* parent);
