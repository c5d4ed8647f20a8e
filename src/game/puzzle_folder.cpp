/*
 * Lists the puzzle files of a folder and reads the text of one on demand. An entry carries either
 * its text or a path, and ReadPuzzleFile uses the text when there is one. Listing opens no puzzle,
 * so an unreadable file shows up only when it is read.
 */
#include "game/puzzle_folder.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/input_file.h"

namespace Fenwold::Sudoku {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

PuzzleFile PuzzleFile::FromText(std::string name, std::string contents) {
    return PuzzleFile{std::move(name), {}, std::move(contents)};
}

PuzzleFile PuzzleFile::FromPath(std::filesystem::path path) {
    // Taken before path is moved from in the next line.
    std::string name = path.filename().string();
    return PuzzleFile{std::move(name), std::move(path), std::nullopt};
}

Outcome<std::vector<PuzzleFile>> LoadPuzzleFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with('.')) continue;
        // Kept apart from ec, so an entry whose type cannot be read is skipped and does not end
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) paths.push_back(it->path());
    }
    // An error part way through fails the whole call, and the paths found so far are dropped.
    if (ec)
        return Failure{"cannot list the puzzle folder " + folder.string() + ": " + ec.message()};
    // Directory order is unspecified. Names compare as text, so "10" comes before "9".
    std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    std::vector<PuzzleFile> files;
    files.reserve(paths.size());
    for (auto& path : paths) files.push_back(PuzzleFile::FromPath(std::move(path)));
    return files;
}

Outcome<std::string> ReadPuzzleFile(const PuzzleFile& file) {
    std::string text;
    if (file.contents) {
        text = *file.contents;
    } else {
        Outcome<std::string> read = ReadInputFile(file.path, kMaxPuzzleFileBytes);
        if (!read)
            return Failure{"cannot open the puzzle file " + file.path.string() + ": " +
                           read.Reason()};
        text = std::move(*read);
    }
    // Left in place, the mark would become part of the first field, and the seed would not parse.
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace Fenwold::Sudoku
