/*
 * Sends an empty command line, or one that begins with `--`, to the game and the rest to a
 * subcommand, after answering a lone help or version option.
 */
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
    return RunSubcommand(args);
}
