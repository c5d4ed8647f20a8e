#pragma once
// The draw list as the page's JavaScript reads it: each command as kDrawFloats floats, one
// per field below in this order, and its text in one UTF-8 buffer beside them. The page is
// handed DrawFieldNames() when it opens and finds every field by name, so this list is the
// only place the order is written down.

#include <array>
#include <string_view>

#include "engine/ui/draw_list.h"

// shape: DrawShape; a … ty: the transform; red … alpha: the colour; bold, wrap: 0 or 1;
// align, verticalAlign: TextAlign, VerticalAlign; textOffset, textLength: the command's
// bytes in the text buffer.
// clang-format off
#define SUDOKU_DRAW_FIELDS(X)                                                           \
    X(shape) X(a) X(b) X(c) X(d) X(tx) X(ty) X(width) X(height)                         \
    X(red) X(green) X(blue) X(alpha) X(radius) X(outline)                               \
    X(fontSize) X(bold) X(wrap) X(align) X(verticalAlign) X(textOffset) X(textLength)
// clang-format on

namespace Fenwold {

enum class DrawField : int {
#define SUDOKU_DRAW_FIELD_ENUM(name) name,
    SUDOKU_DRAW_FIELDS(SUDOKU_DRAW_FIELD_ENUM)
#undef SUDOKU_DRAW_FIELD_ENUM
};

inline constexpr std::array kDrawFieldNames = {
#define SUDOKU_DRAW_FIELD_NAME(name) std::string_view(#name),
    SUDOKU_DRAW_FIELDS(SUDOKU_DRAW_FIELD_NAME)
#undef SUDOKU_DRAW_FIELD_NAME
};
inline constexpr int kDrawFloats = static_cast<int>(kDrawFieldNames.size());

// The names separated by spaces, as the page is handed them.
inline constexpr auto kDrawFieldList = [] {
    std::array<char,
               [] {
                   std::size_t size = 0;
                   for (std::string_view name : kDrawFieldNames) size += name.size() + 1;
                   return size;
               }()>
        list{};
    std::size_t at = 0;
    for (std::string_view name : kDrawFieldNames) {
        for (char ch : name) list[at++] = ch;
        list[at++] = ' ';
    }
    list[at - 1] = '\0';
    return list;
}();
inline const char* DrawFieldNames() { return kDrawFieldList.data(); }

constexpr int Offset(DrawField field) { return static_cast<int>(field); }

// Each field its own name, in one list of kDrawFloats, the text's two last: the page reads
// the texts after the numbers, and a name that appeared twice would shadow a field.
static_assert(kDrawFieldNames[Offset(DrawField::textLength)] == "textLength");
static_assert(Offset(DrawField::textLength) == kDrawFloats - 1);
static_assert(Offset(DrawField::textOffset) == kDrawFloats - 2);
static_assert([] {
    for (std::size_t i = 0; i < kDrawFieldNames.size(); ++i)
        for (std::size_t j = i + 1; j < kDrawFieldNames.size(); ++j)
            if (kDrawFieldNames[i] == kDrawFieldNames[j]) return false;
    return true;
}());

using PackedDrawCommand = std::array<float, kDrawFloats>;

// The command's fields by name; textOffset: where its text starts in the buffer.
inline PackedDrawCommand PackDrawCommand(const DrawCommand& command, std::size_t textOffset) {
    PackedDrawCommand out{};
    const auto set = [&out](DrawField field, float value) {
        out[static_cast<std::size_t>(Offset(field))] = value;
    };
    const Affine& m = command.transform;
    set(DrawField::shape, static_cast<float>(command.shape));
    set(DrawField::a, m.a);
    set(DrawField::b, m.b);
    set(DrawField::c, m.c);
    set(DrawField::d, m.d);
    set(DrawField::tx, m.tx);
    set(DrawField::ty, m.ty);
    set(DrawField::width, command.width);
    set(DrawField::height, command.height);
    set(DrawField::red, command.colour.r);
    set(DrawField::green, command.colour.g);
    set(DrawField::blue, command.colour.b);
    set(DrawField::alpha, command.colour.a);
    set(DrawField::radius, command.radius);
    set(DrawField::outline, command.outline);
    set(DrawField::fontSize, command.fontSize);
    set(DrawField::bold, command.bold ? 1.0f : 0.0f);
    set(DrawField::wrap, command.wrap ? 1.0f : 0.0f);
    set(DrawField::align, static_cast<float>(command.align));
    set(DrawField::verticalAlign, static_cast<float>(command.verticalAlign));
    set(DrawField::textOffset, static_cast<float>(textOffset));
    set(DrawField::textLength, static_cast<float>(command.text.size()));
    return out;
}

}  // namespace Fenwold
