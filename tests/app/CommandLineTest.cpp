// The game's command line: --help and --version answer and end the program, Qt's
// own options pass through with their values, and anything else is an error.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace zandor;
using Action = CommandLine::Action;

TEST(CommandLineTest, EachArgumentListHasItsAction)
{
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string error;
    };
    const Case cases[] = {
        {{}, Action::Play, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"-platform", "offscreen"}, Action::Play, ""},
        {{"-platform", "offscreen", "--version"}, Action::Version, ""},
        {{"-platform"}, Action::Error, "option '-platform' needs a value"},
        {{"--fullscreen"}, Action::Error, "unknown option '--fullscreen'"},
        {{"save.ini"}, Action::Error, "unexpected argument 'save.ini'"},
        {{"--bogus", "--help"}, Action::Error, "unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.args);
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.args);
        EXPECT_EQ(line.error, c.error) << testing::PrintToString(c.args);
    }
    EXPECT_EQ(CommandLine::versionText("zandor"), "zandor 1.0\n");
}
