#pragma once

#include <QImage>

// The pictures of the splash window and the about box, drawn by the program itself.

// The splash picture, 293 × 189: the product's name and version over the program's icon.
QImage SplashPicture();

// The program's icon at the given size (a vector picture, drawn sharp at any size): an open
// field guide with a paw print on its page.
QImage ProgramIconPicture(int size);

// The flag of the United Kingdom, 32 × 20.
QImage UkFlagPicture();
