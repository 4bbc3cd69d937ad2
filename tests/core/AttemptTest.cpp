// A skipped step: the handler carries on, and the skip is reported once for
// each place in the program.
#include "core/Attempt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace zandor;

namespace {

// Records each report as its source line and message, so a test can tell which call site reported.
class RecordingLog : public SkippedStepLog {
public:
    void skipped(const std::source_location& where, const char* what) override
    {
        lines.push_back(std::to_string(where.line()) + " " + what);
    }
    std::vector<std::string> lines;
};

class AttemptTest : public ::testing::Test {
protected:
    // The previous log is kept and TearDown puts it back, so each test's log is used only inside
    // that test.
    void SetUp() override { previous = SkippedStepLog::set(&log); }
    void TearDown() override { SkippedStepLog::set(previous); }
    RecordingLog log;
    SkippedStepLog* previous = nullptr;
};

TEST_F(AttemptTest, AFailedStepIsSkippedAndReportedOncePerPlace)
{
    int ran = 0;
    int line = 0;
    for (int k = 0; k < 3; ++k) {
        // The attempt on the next line is the same call site in all three iterations, so only one
        // report is expected.
        line = __LINE__ + 1;
        attempt([&] { throw std::runtime_error("disk gone"); });
        ++ran;
    }
    EXPECT_EQ(ran, 3); // the handler went on each time
    EXPECT_EQ(log.lines, (std::vector<std::string>{std::to_string(line) + " disk gone"}));

    // A different call site gets a report of its own even though the one above already reported.
    const int other = __LINE__ + 1;
    attempt([] { throw std::logic_error("no window"); });
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines.back(), std::to_string(other) + " no window");
}

TEST_F(AttemptTest, AStepThatSucceedsRunsAndReportsNothing)
{
    int ran = 0;
    attempt([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AttemptTest, ALogThatFailsDoesNotStopTheHandler)
{
    class BrokenLog : public SkippedStepLog {
    public:
        // A log that throws while reporting must not let that exception out of attempt.
        void skipped(const std::source_location&, const char*) override { throw std::runtime_error("log gone"); }
    } broken;
    SkippedStepLog::set(&broken);
    bool after = false;
    attempt([] { throw std::runtime_error("first"); });
    after = true;
    EXPECT_TRUE(after);
}

} // namespace
