#include <gtest/gtest.h>

#include "platform/files.h"
#include "whole_game_runner.h"

namespace {

// Four computer-run seats play 1200-day games on each board to their end:
// no hang, no crash, and the record keeps to the rules after every tick.
TEST(WholeGame, FourComputerSeatsPlayEachBoardToItsEnd) {
    for (const char* file : {R"(data\dat\path01.dat)", R"(data\dat\path02.dat)", R"(data\dat\stock.dat)"}) {
        if (!platform::FileExists(file)) {
            GTEST_SKIP() << file << " is not built";
        }
    }
    wholegame::Session session;
    for (const uint8_t mapNo : {1, 2}) {
        SCOPED_TRACE(mapNo);
        const wholegame::Result result = session.Play(mapNo, 1200, true);
        EXPECT_NE(result.end, wholegame::End::Stalled) << "day " << result.days << ", turn " << result.turns;
        EXPECT_EQ(result.broken, "");
        EXPECT_GT(result.turns, 40u);
        if (result.end == wholegame::End::DayLimit) {
            EXPECT_EQ(result.days, 1201u);
        }
        std::printf("board %d: %s after %u days, %u turns, %llu frames\n", mapNo,
                    result.end == wholegame::End::DayLimit   ? "day limit"
                    : result.end == wholegame::End::LastSeat ? "one seat left"
                    : result.end == wholegame::End::NoPerson ? "no person's seat left"
                                                             : "stalled",
                    result.days, result.turns, static_cast<unsigned long long>(result.frames));
    }
    // A short limit is reached before anyone runs out of money: the final
    // ranking opens on the day after the last.
    const wholegame::Result shortGame = session.Play(1, 100, true);
    EXPECT_EQ(shortGame.end, wholegame::End::DayLimit);
    EXPECT_EQ(shortGame.days, 101u);
    EXPECT_EQ(shortGame.broken, "");
}

}  // namespace
