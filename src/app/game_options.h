#pragma once
// The options of `sudoku` when it plays: in a window, or headless driven by a script.

#include <filesystem>
#include <optional>
#include <string>

#include "app/commands.h"
#include "engine/outcome.h"

namespace Fenwold::Sudoku {

struct GameOptions {
    bool headless = false;
    std::string script;             // headless only; empty: standard input
    std::filesystem::path dataDir;  // empty: the per-user data folder
    std::string language;           // empty: the system's
    bool realtime = false;          // headless frames at real time instead of a fixed 1/60 s
    int width = 540;                // window (or headless screen) size in pixels
    int height = 960;
    bool television = false;    // the screen is a television (`--tv`); 1280 × 720 unless sized
    bool sizeGiven = false;     // --size was given: the window's remembered size is not used
    bool debugConsole = false;  // --debug-console: the console even when not built in
};

// "WIDTHxHEIGHT" in pixels, each 16 to 16384. False for anything else.
bool ParseScreenSize(const std::string& text, int& width, int& height);

// A failure names an unknown option or a missing or bad value.
Outcome<GameOptions> ParseGameOptions(const CommandArgs& args);

}  // namespace Fenwold::Sudoku
