#pragma once

/// All of `solvanto`; answers the exit status.
int runProgram(int argc, char** argv, const char* version);
