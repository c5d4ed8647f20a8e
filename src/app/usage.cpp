/*
 * Prints the program's usage text and its version line, both to standard output. RunSubcommand
 * uses the same usage text for "help" and after an unknown command, where the error line itself
 * goes to standard error.
 */
#include <iostream>

#include "app/commands.h"

// The list is written by hand, so a command added to RunSubcommand must be added here as well. The
// raw string prints its spacing and line breaks as typed. The solve entry shows only some options;
// that command's own help has the rest.
void PrintUsage() {
    std::cout <<
        R"(usage:
  sudoku [--data-dir DIR] [--lang NAME] [--size WxH] [--tv] [--debug-console]
                                           play in a window (--tv: seen from a sofa)
  sudoku --headless [--script FILE] [--data-dir DIR] [--lang NAME] [--realtime] [--size WxH]
         [--tv] [--debug-console]
                                           run the game without a window, driven by a script
  sudoku puzzle show FILE [--shift K]      the board as the player first sees it
  sudoku puzzle solution FILE [--shift K]  the solution in board numbers
  sudoku puzzle record FILE [--shift K] [--group ID]
                                           the save text of a fresh game from FILE
  sudoku saves show [--damaged] [--data-dir DIR]
                                           every stored save text (--damaged: the
                                           texts kept aside, with when and why)
  sudoku saves export FILE [--damaged] [--data-dir DIR]
  sudoku saves import FILE [--data-dir DIR]   (refused while the game runs)
  sudoku create --box-rows R --box-cols C [options]
                                           make puzzle files (see sudoku create --help)
  sudoku solve [--grade] [--box RxC] [FILE] count solutions of one-line puzzles
                                           (see sudoku solve --help)
  sudoku help, sudoku --help               this text
  sudoku --version                         the program's name and version
)";
}

// SUDOKU_VERSION comes from outside this function and must be something a stream can print.
void PrintVersion() { std::cout << "Fenwold Sudoku " << SUDOKU_VERSION << "\n"; }
