#pragma once
// The puzzle files of a difficulty group: a resource folder (the build's
// assets/puzzles/<group id>/) listed in name order, or texts given in memory. A listed file is
// read only when the group hands it out, so a start-up lists folders and reads nothing.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/outcome.h"

namespace Fenwold::Sudoku {

struct PuzzleFile {
    std::string name;            // for messages
    std::filesystem::path path;  // read when handed out, unless contents are given
    std::optional<std::string> contents;

    static PuzzleFile FromText(std::string name, std::string contents);
    static PuzzleFile FromPath(std::filesystem::path path);
};

// Every regular file of the folder whose name does not start with a dot, in byte order of the
// names; the reason when the folder cannot be listed.
Outcome<std::vector<PuzzleFile>> LoadPuzzleFolder(const std::filesystem::path& folder);

// The largest puzzle file read: a 25 x 25 board takes a few kilobytes.
constexpr std::size_t kMaxPuzzleFileBytes = 1 << 20;

// The file's text (a leading UTF-8 byte-order mark dropped), or the reason it cannot be
// read (also for a folder, or a file over kMaxPuzzleFileBytes).
Outcome<std::string> ReadPuzzleFile(const PuzzleFile& file);

}  // namespace Fenwold::Sudoku
