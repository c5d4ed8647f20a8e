#include <iostream>

#include "app/commands.h"

// Placeholder until this command is built.
int RunGameCommand(const CommandArgs&) {
    PrintUsage();
    return 0;
}
