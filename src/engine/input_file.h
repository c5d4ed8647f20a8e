#pragma once
// Files named on the command line, read with bounds: a folder, a device that never ends or a
// file far larger than any the tools make is answered with a clear error instead of an
// exception, a read that never ends, or memory running out.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>

#include "engine/outcome.h"

namespace Fenwold {

// The whole file, when it is no folder and holds at most maxBytes bytes; else the reason
// (for the caller to put after the file's name). Reads no more than maxBytes + 1 bytes, so
// /dev/zero ends too.
Outcome<std::string> ReadInputFile(const std::filesystem::path& path, std::size_t maxBytes);

// The file open to read as a stream (a pipe or a device is fine); the reason for a folder
// or a file that cannot be opened.
Outcome<std::ifstream> OpenInputFile(const std::filesystem::path& path);

// One line without its line break, no longer than maxLength characters: a longer line
// stops there with tooLong set, so a stream without line breaks cannot grow it without
// bound. False at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxLength, bool& tooLong);

}  // namespace Fenwold
