/*
 * Pins how DataFolderFrom picks the folder from two values passed as arguments, so the test needs
 * no change to the environment.
 */
#include "engine/data_folder.h"

#include <gtest/gtest.h>

namespace Fenwold {
namespace {

TEST(DataFolder, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // An unset, empty or relative xdg falls back to home; with neither value the path is empty.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/fenwold-sudoku"},
        {nullptr, "/home/me", "/home/me/.local/share/fenwold-sudoku"},
        {"", "/home/me", "/home/me/.local/share/fenwold-sudoku"},
        {"relative/dir", "/home/me", "/home/me/.local/share/fenwold-sudoku"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolderFrom(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
}

}  // namespace
}  // namespace Fenwold
