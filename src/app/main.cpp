#include <iostream>
#include <string>

#include "app/commands.h"

int main(int argc, char** argv) {
    CommandArgs args(argv + 1, argv + argc);
    if (args.empty() || args[0].starts_with("--")) return RunGameCommand(args);
    return RunSubcommand(args);
}
