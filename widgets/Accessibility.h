#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// Tells screen readers what our own controls are: the page tabs with a tab for each page,
// the ratings chart by its title with its ratings as text, pictures, colour panels, links and
// the map's places. Installed with QAccessible::installFactory.
QAccessibleInterface* FaunalogAccessibleFactory(const QString& className, QObject* object);
