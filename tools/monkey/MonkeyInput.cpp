/*
 * Turns an input into one trace line and back. A single table gives each kind its word and which
 * of x, y and a follow it, so text() and parse() always agree. A nested input gets a leading
 * "nested" word.
 */
#include "MonkeyInput.h"

#include <array>
#include <sstream>

namespace zandor::monkey {

namespace {
struct Name {
    Input::Kind kind;
    const char* word;
    // 0 means the word stands alone, as for option-close.
    int fields; // 3: x y a, 2: x y, 1: a
};
constexpr std::array<Name, 11> kNames{{
    {Input::Kind::Click, "click", 2},
    {Input::Kind::Press, "press", 3},
    {Input::Kind::Release, "release", 3},
    {Input::Kind::Move, "move", 2},
    {Input::Kind::Key, "key", 1},
    {Input::Kind::Wait, "wait", 1},
    {Input::Kind::OptionClick, "option", 1},
    {Input::Kind::OptionType, "type", 1},
    {Input::Kind::OptionClose, "option-close", 0},
    {Input::Kind::AboutClick, "about", 1},
    {Input::Kind::PayClose, "paytable", 1},
}};
} // namespace

// Writes, for example, a nested press at (10, 20) with the left button as "nested press 10 20 1".
// Each of the 11 kinds has exactly one table entry, so exactly one word is written.
std::string Input::text() const
{
    std::ostringstream out;
    if (nested)
        out << "nested ";
    for (const Name& n : kNames) {
        if (n.kind != kind)
            continue;
        out << n.word;
        if (n.fields >= 2)
            out << ' ' << x << ' ' << y;
        if (n.fields == 3 || n.fields == 1)
            out << ' ' << a;
    }
    return out.str();
}

// Reads only the fields the table asks for and ignores any words after them. An empty line, an
// unknown word, or a missing or non-numeric field gives nullopt. Words split on whitespace, so
// option and option-close never match each other.
std::optional<Input> Input::parse(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    Input input;
    if (!(in >> word))
        return std::nullopt;
    if (word == "nested") {
        input.nested = true;
        if (!(in >> word))
            return std::nullopt;
    }
    for (const Name& n : kNames) {
        if (word != n.word)
            continue;
        input.kind = n.kind;
        if (n.fields >= 2 && !(in >> input.x >> input.y))
            return std::nullopt;
        if ((n.fields == 3 || n.fields == 1) && !(in >> input.a))
            return std::nullopt;
        return input;
    }
    return std::nullopt;
}

} // namespace zandor::monkey
