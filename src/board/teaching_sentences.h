#pragma once
// The teaching hint's sentences for a step of the rater, put together from the words of
// texts/teaching_texts.h: the technique's name, the units to look at, the digits.

#include <string>
#include <string_view>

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

}  // namespace Fenwold::Sudoku
