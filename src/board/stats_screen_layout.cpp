#include <string>

#include "board/layout_kit.h"
#include "board/orientation_layout.h"
#include "board/screen_layouts.h"
#include "board/screen_theme_colors.h"
#include "board/stats_list_item.h"
#include "board/stats_screen.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/screen_back_button.h"

namespace Fenwold::Sudoku {

using namespace Layout;

namespace {
// Tall enough for a caption in two lines at a phone's smallest text, eight rows from under
// the back button to the bottom of a 9 : 16 screen.
constexpr Vec2 RowSize{1080 - 2 * Margin, 196};
constexpr float RowSpacing = 8;
constexpr float ListTop = 290;
constexpr float ColumnInset = 36;
// Landscape: the eight rows in one wide column, each with its name on the left and its
// three columns on one line to the right.
constexpr Vec2 LandscapeRow{1680, 92};
constexpr float LandscapeRowSpacing = 10;
constexpr float LandscapeNameWidth = 440;
constexpr float LandscapeColumnsLeft = 500;

// An element of a row at `share` of the row's inner width (between the insets), `y` from
// its top, `widthShare` of the inner width wide less `gap`: it follows the row's width.
void InRow(SceneObject& element, float share, float widthShare, float gap, float y, float height) {
    RectTransform& rect = RectOf(element);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {widthShare, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {-(2 * ColumnInset) * widthShare - gap, height};
    // The anchors span a share of the whole row; move by the inset and the share of the insets.
    rect.anchoredPosition = {ColumnInset - 2 * ColumnInset * share, y};
    rect.anchorMin.x = share;
    rect.anchorMax.x = share + widthShare;
}
}  // namespace

SceneObject& BuildStatsListItem(Scene& scene, SceneObject* parent) {
    SceneObject& row =
        parent ? CreateElement(*parent, "StatsListItem", {0.5f, 0}, {}, RowSize).Object()
               : scene.CreateObject("StatsListItem");
    RectOf(row).sizeDelta = RowSize;
    AddImage(row, ScreenColor::Surface, ImageShape::RoundedRectangle, 32);
    StatsListItem& item = row.AddComponent<StatsListItem>();
    item.groupNameText = &Text(row, "GroupName", "", {{0, 0}, {ColumnInset, 14}, {600, 56}}, 44,
                               ScreenColor::Text, Alignment::Left);
    InRow(item.groupNameText->Object(), 0, 1, 0, 14, 56);
    PlaceInLandscape(item.groupNameText->Object(), {0, 0.5f}, {ColumnInset, 0},
                     {LandscapeNameWidth, 56});
    // Landscape columns in the same proportions, for a television's larger captions.
    const float landscapeColumns = LandscapeRow.x - LandscapeColumnsLeft - ColumnInset;
    // Three columns: completed count, best time, average time.
    Label** captions[] = {&item.LangEndGame, &item.LangBestTime, &item.LangAverageTime};
    Label** values[] = {&item.puzzleCompletedText, &item.bestTimeText, &item.averageTimeText};
    const char* names[] = {"Completed", "BestTime", "AverageTime"};
    // The count's caption is the longest (the Turkish "Tamamlanmış oyunlar:"): its column is
    // the widest, so every caption drawn large keeps to one line.
    constexpr float shares[] = {0, 0.415f, 0.699f, 1};
    for (size_t i = 0; i < 3; ++i) {
        const float share = shares[i];
        const float widthShare = shares[i + 1] - shares[i];
        const std::string name = names[i];
        // Small enough for the longest caption, the Turkish "Tamamlanmış oyunlar:".
        *captions[i] =
            &Text(row, name + "Caption", "", {}, 24, ScreenColor::TextMuted, Alignment::Left);
        // Room for two lines of caption at a phone's smallest text.
        InRow((*captions[i])->Object(), share, widthShare, 6, 70, 72);
        *values[i] = &Text(row, name + "Text", "", {}, 40, ScreenColor::Text, Alignment::Left);
        InRow((*values[i])->Object(), share, widthShare, 6, 142, 54);
        const float x = LandscapeColumnsLeft + landscapeColumns * share;
        const float width = landscapeColumns * widthShare - 12;
        PlaceInLandscape((*captions[i])->Object(), {0, 0}, {x, 2}, {width, 40});
        PlaceInLandscape((*values[i])->Object(), {0, 0}, {x, 44}, {width, 46});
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

    ButtonParts back = CircleButton(root, "BackButton",
                                    {{0, 0}, {Margin, 150}, {LeastControl + 8, LeastControl + 8}},
                                    ScreenColor::SurfaceAlt);
    BackArrowIcon(back.button->Object(), 50, ScreenColor::Text);
    back.button->Object().AddComponent<ScreenBackButton>();
    out.backButton = back.button;
    out.titleText =
        &Text(root, "Title", "STATISTICS", Top(164, {700, 92}), TitleFont, ScreenColor::Text);
    constexpr float landscapeTop = LandscapeTop;
    PlaceInLandscape(back.button->Object(), Middle, {-LandscapeRow.x / 2 + 52, landscapeTop + 56},
                     {92, 92});
    PlaceInLandscape(out.titleText->Object(), Middle, {0, landscapeTop + 56}, {700, 92});

    out.listContainer = &CreateElement(root, "StatsList", {0.5f, 0}, {0, ListTop},
                                       {RowSize.x, 8 * RowSize.y + 7 * RowSpacing});
    auto& list = out.listContainer->Object().AddComponent<GridLayout>();
    list.columns = 1;
    list.cellSize = RowSize;
    list.spacing = {0, RowSpacing};
    constexpr float listHeight = 8 * LandscapeRow.y + 7 * LandscapeRowSpacing;
    PlaceInLandscape(out.listContainer->Object(), Middle, {0, LandscapeBottom - listHeight / 2},
                     {LandscapeRow.x, listHeight});
    GridInLandscape(list, {1, LandscapeRow, {0, LandscapeRowSpacing}});
    out.screen->statsListContainer = &out.listContainer->Object();
    out.screen->statsListItemTemplate = BuildStatsListItem;
    return out;
}

}  // namespace Fenwold::Sudoku
