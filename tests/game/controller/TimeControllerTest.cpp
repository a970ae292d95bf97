#include "game/controller/TimeController.h"

#include "game/model/GameDate.h"
#include "game/support/RulesFixture.h"
#include "platform/app/HeadlessFrames.h"

namespace maid::test {
namespace {

// The game clock on a headless frame loop at 24 frames a second, started as start-up does.
class TimeControllerTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        clock->setup();
        log.attach(EventBus::dayChange, "day");
        log.attach(EventBus::weekChange, "week");
        log.attach(EventBus::monthChange, "month");
        log.attach(EventBus::yearChange, "year");
        log.attach(EventBus::timeAdvanced, "tick");
    }

    std::shared_ptr<SaveGame> newGameStarted()
    {
        auto game = startGame();
        EventBus::newGameStarted.dispatch(game);
        return game;
    }

    pf::app::FrameLoop loop;
    pf::app::HeadlessFrames frames { loop };
    std::shared_ptr<TimeController> clock { std::make_shared<TimeController>() };
    SignalLog log;
};

TEST_F(TimeControllerTest, NothingHappensBeforeAGameIsRegistered)
{
    EventBus::requestNormalTime.dispatch();
    frames.step(30);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(clock->getDate(), nullptr);
}

TEST_F(TimeControllerTest, ARegisteredGameWaitsFrozenUntilReleasedThenTicksEveryThirdFrame)
{
    auto game = newGameStarted();
    EXPECT_EQ(clock->getDate(), game->gameDate);
    frames.step(30);
    EXPECT_TRUE(log.entries.empty());

    EventBus::requestNormalTime.dispatch();
    std::vector<int64_t> tickFrames;
    EventBus::timeAdvanced.add(Listener([&](const Dynamic&) { tickFrames.push_back(frames.frameCount()); }));
    frames.step(9);
    EXPECT_EQ(tickFrames.size(), 3u);
    EXPECT_EQ(tickFrames[1] - tickFrames[0], 3);
    EXPECT_EQ(tickFrames[2] - tickFrames[1], 3);
    EXPECT_EQ(game->gameDate->serialize(), "1:1:1:1:4");
    EXPECT_EQ(log.payloads.back().as<TimeController>(), clock);
}

TEST_F(TimeControllerTest, EveryTwentiethTickSendsTheDayBeforeTheTick)
{
    auto game = newGameStarted();
    game->gameDate->readFrom(std::string("1:1:4:7:19"));
    EventBus::requestNormalTime.dispatch();
    frames.step(6);
    EXPECT_EQ(log.entries, (std::vector<std::string> { "tick", "day", "week", "month", "tick" }));
    EXPECT_EQ(game->gameDate->serialize(), "1:2:1:1:1");
}

TEST_F(TimeControllerTest, FreezingStopsTheCalendarAndReleasingResumesIt)
{
    auto game = newGameStarted();
    EventBus::requestNormalTime.dispatch();
    frames.step(6);
    EventBus::requestFreezeTime.dispatch();
    frames.step(30);
    EXPECT_EQ(game->gameDate->serialize(), "1:1:1:1:3");
    EventBus::requestNormalTime.dispatch();
    frames.step(3);
    EXPECT_EQ(game->gameDate->serialize(), "1:1:1:1:4");

    EventBus::activeGameChanged.dispatch(game); // a registration while running freezes
    EXPECT_TRUE(clock->isFrozen());
    frames.step(30);
    EXPECT_EQ(game->gameDate->serialize(), "1:1:1:1:4");
}

TEST_F(TimeControllerTest, OnlyTheLastRegisteredCalendarReachesTheBusOnce)
{
    auto first = newGameStarted();
    EventBus::activeGameChanged.dispatch(first);
    first->gameDate->readFrom(std::string("1:1:1:1:20"));
    first->gameDate->advance();
    EXPECT_EQ(log.entries, std::vector<std::string> { "day" });

    auto second = newGameStarted();
    EXPECT_EQ(clock->getDate(), second->gameDate);
    log.entries.clear();
    first->gameDate->readFrom(std::string("1:1:1:1:20"));
    first->gameDate->advance();
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TimeControllerTest, AThrowingListenerDoesNotStopTheClock)
{
    auto game = newGameStarted();
    EventBus::timeAdvanced.add(Listener([](const Dynamic&) { throw std::runtime_error("listener failed"); }));
    EventBus::requestNormalTime.dispatch();
    ::testing::internal::CaptureStderr();
    frames.step(9);
    std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("listener failed"), std::string::npos);
    EXPECT_EQ(game->gameDate->serialize(), "1:1:1:1:4");
}

TEST_F(TimeControllerTest, RegisteringNeedsAGame)
{
    EXPECT_THROW(clock->registerGameDate(Dynamic(7)), std::runtime_error);
}

} // namespace
} // namespace maid::test
