/*
 * Plays and completes games through the game manager, opens the stats screen and reads back the
 * texts of its list. Completing a game adds to its group's count and times, and showing the screen
 * turns them into one row per group, in the groups' order. The rows are pooled and used again at
 * later openings, so what a row shows has to be refreshed each time the screen opens.
 */
#include "board/stats_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/stats_list_item.h"
#include "engine/ui/drawable.h"
#include "screens_scene.h"

namespace Fenwold::Sudoku {
namespace {

using Testing::Group;
using Testing::ScreensScene;

// The rows shown, in the container's order.
std::vector<const StatsListItem*> Rows(const ScreensScene& s) {
    std::vector<const StatsListItem*> rows;
    // Rows are picked by their own active flag, which leaves out the ones parked in the pool.
    for (SceneObject* row : s.ui.stats.listContainer->Object().Children())
        if (row->ActiveSelf()) rows.push_back(row->GetComponent<StatsListItem>());
    return rows;
}

// The same, each as "name|completed|best|average".
std::vector<std::string> ShownRows(const ScreensScene& s) {
    std::vector<std::string> rows;
    for (const StatsListItem* item : Rows(s))
        rows.push_back(item->groupNameText->text + "|" + item->puzzleCompletedText->text + "|" +
                       item->bestTimeText->text + "|" + item->averageTimeText->text);
    return rows;
}

TEST(StatsScreen, OneRowPerGroupWithItsCountBestAndAverageTime) {
    ScreensScene s;
    // The display names are in capitals but the rows must read Easy and Hard, so a known group's
    // name comes from its id, not from its display name.
    s.groups = {Group("easy", "EASY"), Group("hard", "HARD"), Group("daily", "Daily")};
    s.Start();
    s.PlayFor("easy", 95.4f);
    s.Complete(95.4f);
    s.PlayFor("hard", 200);
    s.Complete(200);
    // Times of 200 and 100 seconds give a best of 01:40 and an average of 150 seconds, shown as
    // 02:30.
    s.PlayFor("hard", 100);
    s.Complete(100);
    s.screens->Show("stats");
    // Never played: 0 and no times. An id outside the eight keeps the row's name (a fresh
    // row's is empty).
    EXPECT_EQ(ShownRows(s), (std::vector<std::string>{"Easy|1|01:35|01:35", "Hard|2|01:40|02:30",
                                                      "|0|00:00|00:00"}));
}

TEST(StatsScreen, CaptionsAndNamesFollowTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* name;
        const char* completed;
        const char* best;
        const char* average;
    };
    const Case cases[] = {
        {"English", "Hard", "Puzzles Completed:", "Best Time:", "Average Time:"},
        {"Russian", "Сложно", "Завершённых игр:", "Лучшее время:", "Среднее время:"},
        {"kk", "Сложно", "Завершённых игр:", "Лучшее время:", "Среднее время:"},
        {"Turkish", "Zor", "Tamamlanmış oyunlar:", "En iyi zaman:", "Ortalama süre:"},
        {"Japanese", "Hard", "Puzzles Completed:", "Best Time:", "Average Time:"},
    };
    ScreensScene s;
    s.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language changes while the scene runs, so a value remembered from Start could not
        // satisfy all the cases.
        s.platform->language = c.language;
        s.screens->Show("stats");
        // Going back to main makes the next case a new opening of the stats screen.
        s.screens->Show("main");
        // Stops the test before the next line indexes a row that is not there.
        ASSERT_EQ(Rows(s).size(), 2u);
        const StatsListItem* row = Rows(s)[1];
        EXPECT_EQ(row->groupNameText->text, c.name);
        EXPECT_EQ(row->LangEndGame->text, c.completed);
        EXPECT_EQ(row->LangBestTime->text, c.best);
        EXPECT_EQ(row->LangAverageTime->text, c.average);
    }
}

TEST(StatsScreen, RowsComeFromThePoolWhichGrowsOnlyWhenTheGroupsNeedIt) {
    ScreensScene s;
    s.groups.clear();
    // Eight groups against four pooled rows, so the first opening has to make four more.
    for (const char* id : DifficultyIds) s.groups.push_back(Group(id, id));
    s.Start();
    const ObjectPool& pool = *s.ui.stats.screen->StatsListItemPool();
    EXPECT_EQ(pool.PoolObjects().size(), 4u);  // made at once, all parked
    EXPECT_TRUE(ShownRows(s).empty());

    s.screens->Show("stats");
    EXPECT_EQ(ShownRows(s).size(), 8u);
    EXPECT_EQ(pool.PoolObjects().size(), 8u);
    const std::vector<std::string> first = ShownRows(s);
    EXPECT_EQ(first.front(), "Easy|0|00:00|00:00");
    EXPECT_EQ(first.back(), "Champion|0|00:00|00:00");

    s.screens->Show("main");
    s.screens->Show("stats");
    EXPECT_EQ(pool.PoolObjects().size(), 8u);  // the same rows again
    EXPECT_EQ(ShownRows(s), first);
    // A reused row must not be added to the container again, or the count would pass eight.
    EXPECT_EQ(s.ui.stats.listContainer->Object().ChildCount(), 8u);
}

}  // namespace
}  // namespace Fenwold::Sudoku
