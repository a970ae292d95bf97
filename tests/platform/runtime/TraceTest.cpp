/*
 * Captures standard output and error to check that each trace prints the source file's base name,
 * its line and the message, and that errors go to standard error only.
 */
#include "platform/runtime/Trace.h"

#include <gtest/gtest.h>

namespace pf::rt {
namespace {

TEST(Trace, PrintsFileBaseNameLineAndMessage)
{
    testing::internal::CaptureStdout();
    // PF_TRACE records the line it stands on, so the expected number is the next line and the two
    // must stay adjacent.
    int line = __LINE__ + 1;
    PF_TRACE("Warning: something");
    trace("/a/b/Unit.cpp", 809, "x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "TraceTest.cpp:" + std::to_string(line) + ": Warning: something\nUnit.cpp:809: x\n");
}

TEST(Trace, ErrorsGoToStandardErrorOnly)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int line = __LINE__ + 1;
    PF_TRACE_ERROR("Could not open x");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TraceTest.cpp:" + std::to_string(line) + ": Could not open x\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

} // namespace
} // namespace pf::rt
