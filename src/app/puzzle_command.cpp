#include <iostream>

#include "app/commands.h"

// Placeholder until this command is built.
int RunPuzzleCommand(const CommandArgs&) {
    PrintUsage();
    return 2;
}
