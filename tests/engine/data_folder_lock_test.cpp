#include "engine/data_folder_lock.h"

#include <gtest/gtest.h>

#include "save/temp_folder.h"

namespace Fenwold {
namespace {

// The three answers: the lock, none while another holder keeps it (a lock is per open file,
// so a second taker in this process stands for another copy), and a reason.
TEST(DataFolderLock, IsTakenOnceUntilItsHolderLetsGo) {
    TempFolder folder;
    auto first = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(first) << first.Reason();
    ASSERT_NE(*first, nullptr);

    auto second = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(second) << second.Reason();
    EXPECT_EQ(*second, nullptr);

    first->reset();
    auto third = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(third) << third.Reason();
    EXPECT_NE(*third, nullptr);
}

TEST(DataFolderLock, ALockThatCannotBeTakenSaysWhy) {
    TempFolder folder;
    std::filesystem::create_directory(folder / DataFolderLock::FileName);
    const auto inTheWay = DataFolderLock::Take(folder.Path());
    ASSERT_FALSE(inTheWay);
    EXPECT_NE(inTheWay.Reason().find("cannot open the lock"), std::string::npos)
        << inTheWay.Reason();

    const auto noFolder = DataFolderLock::Take(folder / "missing");
    ASSERT_FALSE(noFolder);
    EXPECT_NE(noFolder.Reason().find("No such file or directory"), std::string::npos)
        << noFolder.Reason();
}

}  // namespace
}  // namespace Fenwold
