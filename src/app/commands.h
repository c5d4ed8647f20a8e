#pragma once
// The subcommands of the `sudoku` program. Each takes the arguments after its own name
// and returns the process exit status: 0 success, 1 failure, 2 wrong usage.

#include <string>
#include <vector>

using CommandArgs = std::vector<std::string>;

int RunPuzzleCommand(const CommandArgs& args);  // sudoku puzzle show|solution|record ...
int RunSavesCommand(const CommandArgs& args);   // sudoku saves show|export|import ...
int RunCreateCommand(const CommandArgs& args);  // sudoku create ...
int RunSolveCommand(const CommandArgs& args);   // sudoku solve ...
int RunGameCommand(const CommandArgs& args);    // sudoku [--headless] ... (the game itself)

void PrintUsage();
void PrintVersion();  // "Fenwold Sudoku 0.1"

// A subcommand by its name in args[0]: the command's status, or 2 with the usage for an
// unknown name.
int RunSubcommand(const CommandArgs& args);
