#pragma once

#include <QImage>

// The pictures of the about box, drawn by the program itself. The splash picture is drawn
// from the same icon when the program is built (render_splash).

// The program's icon at the given size (a vector picture, drawn sharp at any size): an open
// field guide with a paw print on its page.
QImage ProgramIconPicture(int size);

// The flag of the United Kingdom, 32 × 20.
QImage UkFlagPicture();
