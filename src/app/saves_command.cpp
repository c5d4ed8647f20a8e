#include <iostream>

#include "app/commands.h"

// Placeholder until this command is built.
int RunSavesCommand(const CommandArgs&) {
    PrintUsage();
    return 2;
}
