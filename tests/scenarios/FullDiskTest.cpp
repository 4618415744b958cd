#include "support/GameTest.h"

namespace {

using FullDisk = GameTest;

/// Nothing is changed or saved after the level's end: the writer tries its save again by itself.
TEST_F(FullDisk, AWonLevelThatCouldNotBeSavedGetsToTheDiskOnceThereIsRoomAndOutlivesAKill) {
    StartAtLevel(2);
    EXPECT_EQ(PlayEarlierRunAndKillOnAFullDisk("bot 1")["level"].Int(), 3);
    EXPECT_EQ(State()["level"].Int(), 3);
}

}  // namespace
