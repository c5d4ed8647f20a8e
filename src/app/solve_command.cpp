#include <iostream>

#include "app/commands.h"

// Placeholder until this command is built.
int RunSolveCommand(const CommandArgs&) {
    PrintUsage();
    return 2;
}
