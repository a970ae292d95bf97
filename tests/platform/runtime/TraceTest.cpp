#include "platform/runtime/Trace.h"

#include <gtest/gtest.h>

namespace pf::rt {
namespace {

TEST(Trace, PrintsFileBaseNameLineAndMessage)
{
    testing::internal::CaptureStdout();
    int line = __LINE__ + 1;
    PF_TRACE("Warning: something");
    trace("/a/b/Unit.cpp", 809, "x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "TraceTest.cpp:" + std::to_string(line) + ": Warning: something\nUnit.cpp:809: x\n");
}

} // namespace
} // namespace pf::rt
