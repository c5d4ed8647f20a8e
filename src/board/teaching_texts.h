#pragma once
// The teaching hint's words in each text set: every technique's name and each rung's
// sentence.

#include <string>
#include <string_view>
#include <vector>

#include "creator/rater.h"
#include "texts/text_set.h"

namespace Fenwold::Sudoku {

std::string_view TechniqueName(Technique technique, TextSet set);

// "row 4", "column 7", "box 2" (counting from 1).
std::string UnitName(const RaterUnit& unit, TextSet set);

// First rung: the technique and where to look.
std::string WhereSentence(const RaterStep& step, TextSet set);
// Second rung: what the marked pattern proves.
std::string WhatSentence(const RaterStep& step, TextSet set);
// A board with a wrong number: first and second rung.
std::string_view WrongNumberSentence(TextSet set);
std::string_view WrongNumberMarkedSentence(TextSet set);
// What each level asks for, in the difficulties' order (easy … champion): the short line
// under its name in the difficulty choice.
std::string_view LevelAsks(std::size_t level, TextSet set);

// Nothing on the ladder makes progress from here.
std::string_view NoStepSentence(TextSet set);

}  // namespace Fenwold::Sudoku
