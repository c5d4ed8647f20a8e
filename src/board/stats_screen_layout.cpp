#include <string>

#include "board/layout_kit.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "board/stats_list_item.h"
#include "board/stats_screen.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"
#include "ui/screen_back_button.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {
constexpr Vec2 RowSize{1080 - 2 * Margin, 176};
constexpr float RowSpacing = 16;
constexpr float ColumnInset = 36;
}  // namespace

SceneObject& BuildStatsListItem(Scene& scene, SceneObject* parent) {
    SceneObject& row =
        parent ? CreateElement(*parent, "StatsListItem", {0.5f, 0}, {}, RowSize).Object()
               : scene.CreateObject("StatsListItem");
    RectOf(row).sizeDelta = RowSize;
    AddImage(row, ScreenColor::Surface, ImageShape::RoundedRectangle, 32);
    StatsListItem& item = row.AddComponent<StatsListItem>();
    item.groupNameText = &Text(row, "GroupName", "", {{0, 0}, {ColumnInset, 20}, {600, 56}}, 44,
                               ScreenColor::Text, Alignment::Left);
    // Three columns: completed count, best time, average time.
    const float column = (RowSize.x - 2 * ColumnInset) / 3;
    Label** captions[] = {&item.LangEndGame, &item.LangBestTime, &item.LangAverageTime};
    Label** values[] = {&item.puzzleCompletedText, &item.bestTimeText, &item.averageTimeText};
    const char* names[] = {"Completed", "BestTime", "AverageTime"};
    for (size_t i = 0; i < 3; ++i) {
        const float x = ColumnInset + column * static_cast<float>(i);
        const std::string name = names[i];
        // Small enough for the longest caption, the Turkish "Tamamlanmış oyunlar:".
        *captions[i] = &Text(row, name + "Caption", "", {{0, 0}, {x, 88}, {column - 12, 34}}, 24,
                             ScreenColor::TextMuted, Alignment::Left);
        *values[i] = &Text(row, name + "Text", "", {{0, 0}, {x, 122}, {column - 12, 46}}, 40,
                           ScreenColor::Text, Alignment::Left);
    }
    return row;
}

StatsScreenLayout BuildStatsScreen(SceneObject& parent) {
    StatsScreenLayout out;
    SceneObject& root = CreateFilling(parent, "StatsScreen").Object();
    AddImage(root, ScreenColor::Background);
    out.screen = &root.AddComponent<StatsScreen>();
    out.screen->id = LayoutId::StatsScreen;
    FadeTransitions(*out.screen);

    ButtonParts back = CircleButton(root, "BackButton", {{0, 0}, {Margin, 158}, {104, 104}},
                                    ScreenColor::SurfaceAlt);
    BackArrowIcon(back.button->Object(), 50, ScreenColor::Text);
    back.button->Object().AddComponent<ScreenBackButton>();
    out.backButton = back.button;
    out.titleText =
        &Text(root, "Title", "STATISTICS", Top(164, {700, 92}), TitleFont, ScreenColor::Text);

    out.listContainer = &CreateElement(root, "StatsList", {0.5f, 0}, {0, 300},
                                       {RowSize.x, 8 * RowSize.y + 7 * RowSpacing});
    auto& list = out.listContainer->Object().AddComponent<VerticalLayout>();
    list.spacing = RowSpacing;
    list.stretchWidth = true;
    out.screen->statsListContainer = &out.listContainer->Object();
    out.screen->statsListItemTemplate = BuildStatsListItem;
    return out;
}

}  // namespace Fenwold::Sudoku
