// Errors escaping an event's handling are dropped after being reported, and an observer
// hears each one (the random-play test counts them).
#include "platform/runtime/EventDelivery.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pf::rt {
namespace {

TEST(EventDelivery, TheObserverHearsEveryDroppedErrorAndAFailingObserverIsContained)
{
    std::vector<std::string> heard;
    auto previous = setDropObserver([&heard](const std::string& message) { heard.push_back(message); });
    ::testing::internal::CaptureStderr();
    deliver([] { throw std::runtime_error("Cannot show same screen a second time"); });
    deliver([] { throw 42; });
    deliver([] {});
    setDropObserver([](const std::string&) { throw std::runtime_error("observer"); });
    deliver([] { throw std::runtime_error("later"); });
    std::string reported = ::testing::internal::GetCapturedStderr();
    setDropObserver(previous);

    EXPECT_EQ(heard,
        (std::vector<std::string> { "Cannot show same screen a second time", "an error that carries no message" }));
    EXPECT_NE(reported.find("Uncaught error: later\n"), std::string::npos);
    EXPECT_NE(reported.find("The observer of dropped errors failed as well\n"), std::string::npos);
}

} // namespace
} // namespace pf::rt
