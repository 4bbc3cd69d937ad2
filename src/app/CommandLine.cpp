#include "CommandLine.h"

#include "Version.h"
#include "core/Translation.h"

#include <algorithm>
#include <array>

namespace zandor {

namespace {
// Qt's own options that take a value; the game passes them on to Qt.
constexpr std::array<const char*, 4> kQtOptions{"-platform", "-display", "-style", "-qwindowgeometry"};
} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "-?")
            return CommandLine{Action::Help, {}, {}, {}};
        if (a == "--version" || a == "-v")
            return CommandLine{Action::Version, {}, {}, {}};
        const bool qt = std::any_of(kQtOptions.begin(), kQtOptions.end(), [&](const char* o) { return a == o; });
        if (qt) {
            if (i + 1 == args.size())
                //: A command-line error; %1 is the option as typed.
                return CommandLine{
                    Action::Error, Translation::fill(ZT("CommandLine", "option '%1' needs a value"), {a}), {}, {}};
            ++i;
            if (a == "-platform")
                line.platform = args[i];
            else if (a == "-display")
                line.display = args[i];
            continue;
        }
        return CommandLine{Action::Error,
                           Translation::fill(a.size() > 1 && a[0] == '-'
                                                 //: A command-line error; %1 is the option as typed.
                                                 ? ZT("CommandLine", "unknown option '%1'")
                                                 //: A command-line error; %1 is the word as typed.
                                                 : ZT("CommandLine", "unexpected argument '%1'"),
                                             {a}),
                           {},
                           {}};
    }
    return line;
}

std::string CommandLine::helpText(const std::string& program)
{
    //: The game's --help on a terminal. %1 is the program's name; keep the
    //: options and $XDG_CONFIG_HOME/zandorslot as they are, and the lines
    //: within 72 characters.
    return Translation::fill(ZT("CommandLine",
                                "Usage: %1 [OPTION]\n"
                                "Zandor Slots: a five-reel, 25-line video slot machine.\n"
                                "\n"
                                "  -h, --help       show this help and exit\n"
                                "  -v, --version    show the version and exit\n"
                                "\n"
                                "Play with the mouse and the space bar; the options button holds the\n"
                                "player slots, the payout and the sound, and the menu the pay table and\n"
                                "the help. Records are kept in $XDG_CONFIG_HOME/zandorslot (by default\n"
                                "~/.config/zandorslot).\n"),
                             {program});
}

std::string CommandLine::versionText(const std::string& program)
{
    return program + " " + kVersion + "\n";
}

} // namespace zandor
