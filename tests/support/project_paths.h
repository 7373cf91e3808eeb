// Where the build put the things that tests need.
#pragma once

const char* infoDirectory();
const char* gameProgram();
