#pragma once

#include <QIcon>

// The program's icon: the one installed in the desktop's icon theme under the application's id,
// else the picture built into the program. Neither is looked up until the icon is first drawn
// or measured, as the window system does when a window that shows it is first shown: the
// start-up loads no icon engine before then.
QIcon ProgramIcon();
