/*
 * Turns a GameRecord into one line of space-separated key=value tokens and reads such a line back.
 * An insert writes only its time, credits and coins; a game also writes its bet, the paid spin,
 * and only those later tokens whose fields differ from their defaults. fromLine checks each known
 * key against its range, passes over unknown keys and fails the whole record on any bad value. It
 * then decides from which required keys were seen whether the line is an insert, a game or
 * neither.
 */
#include "GameRecord.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

namespace zandor {

namespace {

// Each symbol is written as one lowercase hex digit of its low four bits; getSpin reads back only
// values 1 to 13.
constexpr char kDigits[] = "0123456789abcdef";

// Splits text at sep; empty pieces are kept.
std::vector<std::string_view> split(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    for (;;) {
        // Each separator found yields the piece before it; when none is left, substr with npos
        // takes the rest, so "a::b" gives "a", "", "b" and an empty text gives one empty piece.
        const auto at = text.find(sep);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// The whole text must be the number: "12x", a leading '+', a space or a value that overflows T all
// fail.
template <class T>
bool number(std::string_view text, T& out)
{
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// On success a value outside low..high is still stored in out, but false makes the caller drop the
// whole record.
template <class T>
bool number(std::string_view text, T& out, T low, T high)
{
    return number(text, out) && out >= low && out <= high;
}

// Writes "symbols:win:multiplier:scatters:awarded:lines", each line as "line.symbol.count.pay"
// joined by commas. A spin with no winning lines still ends in ':', so getSpin always finds six
// fields.
void putSpin(std::string& out, const SpinRecord& s)
{
    for (std::uint8_t sym : s.symbols)
        out += kDigits[sym & 15];
    out += ':' + std::to_string(s.win) + ':' + std::to_string(s.multiplier) + ':' + std::to_string(s.scatters) + ':' +
           std::to_string(s.awarded) + ':';
    bool first = true;
    for (const auto& l : s.lines) {
        if (!first)
            out += ',';
        first = false;
        out += std::to_string(l.line) + '.' + std::to_string(l.symbol) + '.' + std::to_string(l.count) + '.' +
               std::to_string(l.pay);
    }
}

bool getSpin(std::string_view text, SpinRecord& s)
{
    const auto f = split(text, ':');
    if (f.size() != 6 || f[0].size() != 15)
        return false;
    for (int i = 0; i < 15; ++i) {
        const char ch = f[0][i];
        const int v = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (v < 1 || v > 13)
            return false;
        s.symbols[i] = static_cast<std::uint8_t>(v);
    }
    // The explicit int16_t argument is needed because the int literal bounds would otherwise clash
    // with the field's type when T is deduced.
    if (!number(f[1], s.win, 0, INT32_MAX) || !number<std::int16_t>(f[2], s.multiplier, 1, 10) ||
        !number<std::int16_t>(f[3], s.scatters, 0, 15) || !number<std::int16_t>(f[4], s.awarded, 0, 1000))
        return false;
    // No winning lines: the trailing field is empty and the spin is complete.
    if (f[5].empty())
        return true;
    for (std::string_view item : split(f[5], ',')) {
        const auto p = split(item, '.');
        SpinRecord::Line l;
        if (p.size() != 4 || !number<std::int16_t>(p[0], l.line, 1, 25) || !number<std::int16_t>(p[1], l.symbol, 1, 13) ||
            !number<std::int16_t>(p[2], l.count, 1, 5) || !number(p[3], l.pay, 0, INT32_MAX))
            return false;
        s.lines.push_back(l);
    }
    return true;
}

} // namespace

std::string GameRecord::toLine() const
{
    std::string out;
    // An insert carries no bet or spin, so only these four keys are written; fromLine tells it
    // apart by the missing l, c and s.
    if (isInsert())
        return "t=" + std::to_string(time) + " cb=" + std::to_string(creditBefore) + " in=" + std::to_string(coinsIn) +
               " ca=" + std::to_string(creditAfter);
    out.reserve(160 + 40 * freeSpins.size());
    out += "t=" + std::to_string(time) + " l=" + std::to_string(lines) + " c=" + std::to_string(coinsPerLine) +
           " cb=" + std::to_string(creditBefore) + " in=" + std::to_string(coinsIn) +
           " ca=" + std::to_string(creditAfter) + " s=";
    putSpin(out, spin);
    for (const SpinRecord& f : freeSpins) {
        out += " f=";
        putSpin(out, f);
    }
    // Optional tokens appear only when set; a line without them leaves fromLine's defaults, such
    // as jackpotTier -1 and gambleCollected -1.
    if (jackpotTier >= 0)
        out += " j=" + std::to_string(jackpotTier) + ':' + std::to_string(jackpot);
    if (gambleStake > 0)
        out += " gs=" + std::to_string(gambleStake);
    for (const GambleCard& g : gamble) {
        out += " g=";
        out += g.guess;
        if (g.guess == 'S')
            out += std::to_string(g.suit);
        // A suit guess writes its suit after the letter, so a won suit guess on card 3 leaving a
        // stake of 40 reads "g=S2:3:1:40".
        out += ':' + std::to_string(g.card) + ':' + (g.won ? '1' : '0') + ':' + std::to_string(g.stakeAfter);
    }
    if (gambleCollected >= 0)
        out += " gc=" + std::to_string(gambleCollected);
    if (takeWin > 0)
        out += " tw=" + std::to_string(takeWin);
    if (collectedAtExit)
        out += " gx=1";
    return out;
}

std::optional<GameRecord> GameRecord::fromLine(const std::string& text)
{
    GameRecord r;
    // These note which required keys appeared. A repeated scalar key overwrites the earlier value,
    // while each "f" and "g" token appends.
    bool time = false, spin = false, lines = false, coins = false;
    for (std::string_view token : split(text, ' ')) {
        const auto eq = token.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = token.substr(0, eq);
        const std::string_view value = token.substr(eq + 1);
        bool ok = true;
        if (key == "t")
            ok = time = number(value, r.time);
        else if (key == "l")
            ok = lines = number<std::int16_t>(value, r.lines, 1, 25);
        else if (key == "c")
            ok = coins = number<std::int16_t>(value, r.coinsPerLine, 1, 1000);
        else if (key == "cb")
            ok = number(value, r.creditBefore);
        else if (key == "in")
            ok = number(value, r.coinsIn, 0, INT32_MAX);
        else if (key == "ca")
            ok = number(value, r.creditAfter);
        else if (key == "s")
            ok = spin = getSpin(value, r.spin);
        else if (key == "f")
            ok = getSpin(value, r.freeSpins.emplace_back());
        else if (key == "j") {
            const auto p = split(value, ':');
            ok = p.size() == 2 && number<std::int8_t>(p[0], r.jackpotTier, 0, 2) && number(p[1], r.jackpot, 0, INT32_MAX);
        } else if (key == "gs")
            ok = number(value, r.gambleStake, 1, INT32_MAX);
        else if (key == "g") {
            const auto p = split(value, ':');
            GambleCard g;
            ok = p.size() == 4 && !p[0].empty();
            if (ok) {
                g.guess = p[0][0];
                if (g.guess == 'S')
                    ok = number<std::int16_t>(p[0].substr(1), g.suit, 1, 4);
                else
                    ok = (g.guess == 'R' || g.guess == 'B') && p[0].size() == 1;
                // The won flag must be exactly "0" or "1"; any other text fails the card.
                ok = ok && number<std::int16_t>(p[1], g.card, 1, 4) && (p[2] == "0" || p[2] == "1") &&
                     number(p[3], g.stakeAfter, 0, INT32_MAX);
                g.won = p[2] == "1";
            }
            if (ok)
                r.gamble.push_back(g);
        } else if (key == "gc")
            ok = number(value, r.gambleCollected, 0, INT32_MAX);
        else if (key == "tw")
            ok = number(value, r.takeWin, 0, INT32_MAX);
        else if (key == "gx")
            ok = r.collectedAtExit = value == "1";
        // A key this program does not know is passed over.
        if (!ok)
            return std::nullopt;
    }
    // Time alone marks an insert. It must have put in at least one coin and carry no game token;
    // cb and ca may be absent and stay 0.
    if (time && !spin && !lines && !coins) {
        // An insert: the time, the coins put in and the credit, nothing of a game.
        const bool bare = r.freeSpins.empty() && r.jackpotTier < 0 && r.gambleStake == 0 && r.gamble.empty() &&
                          r.gambleCollected < 0 && r.takeWin == 0 && !r.collectedAtExit;
        return bare && r.coinsIn > 0 ? std::optional<GameRecord>(r) : std::nullopt;
    }
    // A game needs all four of t, s, l and c. Since l must be 1 to 25, isInsert is false for any
    // game read back.
    if (!time || !spin || !lines || !coins)
        return std::nullopt;
    return r;
}

} // namespace zandor
