#pragma once

#include <QString>
#include <QWidget>

// The sample data folder installed with the program, found from the program's own folder.
QString InstalledDataFolder();

// The data folder: the value "Location" of the user's setting store "Pc_Faunalog", used as it
// is when it exists. Without it, the user's own data folder "Pc_Faunalog" in the user's data
// home (XDG_DATA_HOME, normally ~/.local/share), filled from the installed sample data folder
// when it holds no data file yet; a copy that fails is reported in an error box on parent.
// The program never writes the setting.
QString ReadDataLocation(QWidget* parent, const QString& installedFolder = InstalledDataFolder());
