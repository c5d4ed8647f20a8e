// The `sudoku` program: the subcommands run here, the game in sudoku-game beside it. The
// tools stay clear of the window, audio and web libraries, which take longer to load than
// most of them take to run.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/commands.h"

namespace {

// The game's program, beside this one (in the build folder and when installed alike).
std::filesystem::path GameProgram() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path("sudoku") : self).parent_path() / "sudoku-game";
}

// Replaces this process with the game, so its id, signals and exit status are the game's.
int RunGame(char** argv) {
    const std::string game = GameProgram().string();
    argv[0] = const_cast<char*>(game.c_str());
    execv(game.c_str(), argv);
    std::cerr << "sudoku: cannot start the game " << game << ": " << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc == 2 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        PrintUsage();
        return 0;
    }
    if (first == "--version") {
        PrintVersion();
        return 0;
    }
    if (argc < 2 || std::string(argv[1]).starts_with("--")) return RunGame(argv);
    const CommandArgs args(argv + 1, argv + argc);
    return RunSubcommand(args);
}
