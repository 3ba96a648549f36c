#pragma once

struct CommandLine;

/// `solvanto design`: opens the file, calculates it and writes the outputs. Answers the exit status.
int runBatch(const CommandLine& commandLine);
