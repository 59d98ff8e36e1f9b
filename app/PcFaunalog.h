#pragma once

// Starts the program: the application object, then the data module and the windows in
// their order, then the message loop. Returns the program's exit code.
int RunPcFaunalog(int argc, char** argv);

// Gives every window of the application the program's icon: the one installed in the
// desktop's icon theme under the application's id, else the picture built into the program.
void SetProgramIcon();
