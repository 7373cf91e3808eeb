/*
 * Returns two paths that are macros, fixed at compile time.
 */
#include "support/project_paths.h"

const char* infoDirectory() {
    return INFO_DIRECTORY;
}

const char* gameProgram() {
    return GAME_PROGRAM;
}
