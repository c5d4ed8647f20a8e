/*
 * Packs one text command and checks every packed float through a table of field and value, then
 * joins the names found at those offsets and compares them with the published list. A value in the
 * wrong slot and a name out of step with its slot therefore both fail. A second packing covers the
 * two flags when they are off.
 */
#include "platform/web/draw_format.h"

#include <gtest/gtest.h>

#include <string>

namespace Fenwold {
namespace {

TEST(DrawFormat, EveryFieldOfACommandLandsAtItsNamedPlaceAndTheNamesListThemInOrder) {
    DrawCommand c;
    c.shape = DrawShape::Text;
    c.transform = {2, 3, 4, 5, 6, 7};
    c.width = 8;
    c.height = 9;
    c.colour = {0.1f, 0.2f, 0.3f, 0.4f};
    c.radius = 10;
    c.outline = 11;
    c.text = "Судоку";
    c.fontSize = 12;
    c.bold = true;
    c.wrap = true;
    c.align = TextAlign::Right;
    c.verticalAlign = VerticalAlign::Bottom;
    const PackedDrawCommand packed = PackDrawCommand(c, 13);
    // Rows must stay in slot order, because the loop joins their names for the comparison with
    // DrawFieldNames(). The text is six Cyrillic letters of two bytes each, hence length 12.
    const std::pair<DrawField, float> expected[] = {
        {DrawField::shape, 3},       {DrawField::a, 2},
        {DrawField::b, 3},           {DrawField::c, 4},
        {DrawField::d, 5},           {DrawField::tx, 6},
        {DrawField::ty, 7},          {DrawField::width, 8},
        {DrawField::height, 9},      {DrawField::red, 0.1f},
        {DrawField::green, 0.2f},    {DrawField::blue, 0.3f},
        {DrawField::alpha, 0.4f},    {DrawField::radius, 10},
        {DrawField::outline, 11},    {DrawField::fontSize, 12},
        {DrawField::bold, 1},        {DrawField::wrap, 1},
        {DrawField::align, 2},       {DrawField::verticalAlign, 2},
        {DrawField::textOffset, 13}, {DrawField::textLength, 12},  // bytes of UTF-8
    };
    // A field added to the packed form without a row here stops the test.
    ASSERT_EQ(std::size(expected), packed.size());
    std::string names;
    for (const auto& [field, value] : expected) {
        const auto at = static_cast<std::size_t>(Offset(field));
        EXPECT_FLOAT_EQ(packed[at], value) << kDrawFieldNames[at];
        names += (names.empty() ? "" : " ") + std::string(kDrawFieldNames[at]);
    }
    EXPECT_EQ(names, DrawFieldNames());

    c.bold = c.wrap = false;
    const PackedDrawCommand plain = PackDrawCommand(c, 0);
    EXPECT_EQ(plain[static_cast<std::size_t>(Offset(DrawField::bold))], 0);
    EXPECT_EQ(plain[static_cast<std::size_t>(Offset(DrawField::wrap))], 0);
}

}  // namespace
}  // namespace Fenwold
