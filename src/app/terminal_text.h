#pragma once
// Text from outside (stored save texts and ids, file names) on its way to a terminal: control
// bytes there could clear the screen or move the cursor, so they are written out as \xNN.

#include <cstddef>
#include <string>
#include <string_view>

namespace Fenwold::Sudoku {

// The text with every control byte (C0, DEL, and C1 in UTF-8) and every byte that is not
// UTF-8 written as \xNN; line breaks and tabs are kept when keepLayout is set, so
// "id<TAB>text" lines stay lines. (Not reversible: it is for reading, not for parsing.)
std::string TerminalSafe(std::string_view text, bool keepLayout = false);

// Whether a save id is plain text: 1 to MaxSaveIdLength printable ASCII characters, as the
// game's own ids ("game_manager", ...) are.
constexpr std::size_t MaxSaveIdLength = 64;
bool IsPlainSaveId(std::string_view id);

}  // namespace Fenwold::Sudoku
