#pragma once

#include <QString>

// The data folder named by the installer in the user's setting store: the value "Location"
// of "Pc_Faunalog". An empty text when the setting is missing. The program never writes it.
QString ReadDataLocation();
