// The save moment at the end of a frame: a move is on disk before the next frame, however
// late in the frame it was made, and a store that refuses the write is tried again later.

#include <gtest/gtest.h>

#include "engine/log.h"
#include "save/save_test_scene.h"

namespace Fenwold {
namespace {

std::string TextOf(int value) { return "{\"value\":" + std::to_string(value) + ",\"items\":[]}"; }

// Makes a move in its frame hook, which runs after the save manager's own.
class LateMover : public Component {
public:
    GameLike* game = nullptr;
    int moveTo = 0;  // 0: no move this frame

protected:
    void OnFrame() override {
        if (moveTo == 0) return;
        game->value = std::exchange(moveTo, 0);
        ++game->changes;
    }
};

class SaveAtFrameEndTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    SaveTestScene game;
    LogCapture log;

    void Move(int value) {
        game.game->value = value;
        ++game.game->changes;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
};

TEST_F(SaveAtFrameEndTest, AMoveIsStoredWithEveryRecordAtTheEndOfItsFrame) {
    game.Start(store);
    Frames(3);
    EXPECT_EQ(store->transactions, 0);  // loading is no change, and nothing else happened

    Move(12);
    game.currency->value = 3;  // not a move, but every record goes with it
    game.Frame();
    EXPECT_EQ(store->values["game"], TextOf(12));
    EXPECT_EQ(store->values["currency"], TextOf(3));
    EXPECT_EQ(store->transactions, 1);
    Frames(3);
    EXPECT_EQ(store->transactions, 1);
}

TEST_F(SaveAtFrameEndTest, AMoveMadeLateInTheFrameIsStillStoredInThatFrame) {
    game.Start(store);
    auto& mover = game.scene->CreateObject("mover").AddComponent<LateMover>();
    mover.game = game.game;
    game.Frame();  // starts the mover

    mover.moveTo = 5;
    game.Frame();
    EXPECT_EQ(store->values["game"], TextOf(5));

    // A timer runs after every frame hook, and before the end of the frame.
    game.scene->Timers().After(&mover, 0, [this] { Move(6); });
    game.Frame();
    EXPECT_EQ(store->values["game"], TextOf(6));
}

TEST_F(SaveAtFrameEndTest, OneSaveAtMostPerFrameAndNoneWhenAKeySaveAlreadyHadTheMove) {
    game.Start(store);
    Move(1);
    Move(2);
    ++game.currency->changes;
    game.Frame();
    EXPECT_EQ(store->transactions, 1);
    EXPECT_EQ(store->values["game"], TextOf(2));

    // The tap's own save moment comes first in the frame and already holds the move.
    Move(3);
    game.Press(KeyCode::Mouse0);
    EXPECT_EQ(store->transactions, 2);

    // A move made after the tap's save in the same frame needs the second one.
    auto& mover = game.scene->CreateObject("mover").AddComponent<LateMover>();
    mover.game = game.game;
    game.Frame();
    mover.moveTo = 4;
    game.Press(KeyCode::Mouse0);
    EXPECT_EQ(store->transactions, 4);
    EXPECT_EQ(store->values["game"], TextOf(4));
}

TEST_F(SaveAtFrameEndTest, ARefusedSaveIsTriedAgainAtALaterFrameWithoutAnyInput) {
    game.Start(store);
    store->failWrites = "database is locked";
    Move(8);
    game.Frame();
    EXPECT_EQ(store->refusedWrites, 1);
    EXPECT_TRUE(store->values.empty());

    // Not every frame: a store held by another program would cost each frame its wait.
    const int frames = 120;  // two seconds
    Frames(frames);
    const int retries = store->refusedWrites - 1;
    const int expected = static_cast<int>(2000 / SaveManager::RetryAfter.count());
    EXPECT_GE(retries, expected - 1);
    EXPECT_LE(retries, expected + 1);
    EXPECT_EQ(log.Count("[SaveManager] The save could not be stored, the earlier stored texts "
                        "stay: database is locked"),
              1);

    store->failWrites.clear();
    Frames(static_cast<int>(SaveManager::RetryAfter.count() * 60 / 1000) + 1);
    EXPECT_EQ(store->values["game"], TextOf(8));
    EXPECT_TRUE(log.Contains("[SaveManager] Saving works again"));
    const int saves = store->transactions;
    Frames(60);
    EXPECT_EQ(store->transactions, saves);
}

TEST_F(SaveAtFrameEndTest, ARecordThatCannotBeWrittenIsNotTriedEveryFrame) {
    game.Start(store);
    game.game->recordHasHole = true;
    Move(9);
    Frames(30);
    EXPECT_EQ(log.Count("An exception occured while saving game"), 1);
    EXPECT_EQ(store->values["currency"], TextOf(CurrencyLike::InitialValue));
    EXPECT_FALSE(store->values.contains("game"));
}

TEST_F(SaveAtFrameEndTest, WithoutAStoreMovesAreNotTriedAtAll) {
    game.Start(nullptr);
    Move(3);
    Frames(10);
    EXPECT_EQ(log.Count("[SaveManager] There is no preference store; the game runs without saving"),
              1);
}

}  // namespace
}  // namespace Fenwold
