/*
 * Passes the arguments on and returns RunPcFaunalog's result as the exit code.
 */
#include "app/PcFaunalog.h"

int main(int argc, char** argv) {
    return RunPcFaunalog(argc, argv);
}
