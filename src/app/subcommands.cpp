/*
 * Picks a command by the first argument and passes it the rest, returning its status, or 2 for an
 * unknown name. The caller must supply at least the name.
 */
#include <iostream>
#include <string>

#include "app/commands.h"

int RunSubcommand(const CommandArgs& args) {
    const std::string& name = args[0];
    const CommandArgs rest(args.begin() + 1, args.end());
    if (name == "puzzle") return RunPuzzleCommand(rest);
    if (name == "saves") return RunSavesCommand(rest);
    if (name == "create") return RunCreateCommand(rest);
    if (name == "solve") return RunSolveCommand(rest);
    if (name == "help") {
        PrintUsage();
        return 0;
    }
    std::cerr << "sudoku: unknown command '" << name << "'\n";
    PrintUsage();
    return 2;
}
