#include <iostream>
#include <string>

#include "app/commands.h"

int main(int argc, char** argv) {
    CommandArgs args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        PrintUsage();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        PrintVersion();
        return 0;
    }
    if (args.empty() || args[0].starts_with("--")) return RunGameCommand(args);

    const std::string name = args[0];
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
