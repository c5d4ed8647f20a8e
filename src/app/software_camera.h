#pragma once
// The headless driver's screenshots drawn by the desktop build's software renderer. Only
// programs that take screenshots call it, so the tools link no renderer.

#include "app/headless_driver.h"

namespace Fenwold::Sudoku {

#ifdef SUDOKU_HAS_WINDOW
// A camera keeping one screen, made again when the size changes.
HeadlessCamera SoftwareCamera();
#endif

}  // namespace Fenwold::Sudoku
