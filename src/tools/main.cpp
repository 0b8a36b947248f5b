/*
 * Passes the arguments after the program's name to `RunTools` and returns its exit code.
 */
#include "tools/launcher/Launcher.h"

int main(int argc, char** argv) {
    return airline::RunTools({argv + 1, argv + argc});
}
