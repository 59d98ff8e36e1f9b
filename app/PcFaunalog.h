#pragma once

// Starts the program: the application object, then the data module and the windows in
// their order, then the message loop. Returns the program's exit code.
int RunPcFaunalog(int argc, char** argv);
