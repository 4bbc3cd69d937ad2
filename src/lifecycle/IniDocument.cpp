#include "IniDocument.h"

#include <algorithm>
#include <array>

namespace zandor {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The bytes that mean something to the splitting of lines; all others are
// passed over in one step.
constexpr std::array<bool, 256> kLineSpecial = [] {
    std::array<bool, 256> special{};
    for (const char c : {'=', '\n', '\r', '\\', '"', ';', '\0'})
        special[static_cast<unsigned char>(c)] = true;
    return special;
}();

// The next logical line from pos: [start, end) with the position of its first
// '=' outside quotes (or -1), whether a quote was left open when the line ended,
// and whether it holds a zero byte (no text does). Returns false at the end of
// the data.
struct Line {
    qsizetype start = 0, end = 0, equals = -1;
    bool openQuote = false;
    bool zeroByte = false;
};

bool nextLine(QByteArrayView d, qsizetype& pos, Line& line)
{
    const qsizetype n = d.size();
    for (;;) {
        while (pos < n && isSpace(d[pos]))
            ++pos;
        if (pos >= n)
            return false;
        if (d[pos] != ';')
            break;
        // A comment runs to the end of the line.
        while (pos < n && d[pos] != '\n' && d[pos] != '\r')
            ++pos;
    }
    line = Line{pos, pos, -1, false, false};
    bool inQuotes = false;
    qsizetype i = pos;
    while (i < n) {
        const char c = d[i];
        if (!kLineSpecial[static_cast<unsigned char>(c)]) {
            ++i;
            continue;
        }
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i;
        } else if (c == '\n' || c == '\r') {
            break;
        } else if (c == '\\') {
            // The next character belongs to the escape, a line break included.
            ++i;
            if (i + 1 < n && ((d[i] == '\n' && d[i + 1] == '\r') || (d[i] == '\r' && d[i + 1] == '\n')))
                ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            break; // the rest of the line is a comment, skipped as the next line
        } else if (c == '\0') {
            line.zeroByte = true;
        }
        ++i;
    }
    line.end = i < n ? i : n;
    line.openQuote = inQuotes;
    pos = line.end;
    return true;
}

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
        v.chop(1);
    return v;
}


// Names that QSettings writes as they are: letters, digits, '_', '-', '.', and
// '\\' (which stands for '/').
constexpr std::array<bool, 256> kNameAsIs = [] {
    std::array<bool, 256> plain{};
    for (int c = 0; c < 256; ++c)
        plain[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '_' || c == '-' || c == '.' || c == '\\';
    return plain;
}();

// Values (blanks around them dropped) that QSettings writes as they are:
// printable ASCII without the characters that need escapes or quotes, and not
// a typed value (starting with '@').
constexpr std::array<bool, 256> kValueAsIs = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7E; ++c)
        plain[std::size_t(c)] = c != '\\' && c != '"' && c != ',' && c != ';' && c != '=';
    return plain;
}();

bool allIn(const std::array<bool, 256>& table, QByteArrayView bytes)
{
    for (const char c : bytes)
        if (!table[static_cast<unsigned char>(c)])
            return false;
    return true;
}

bool writtenAsIs(QByteArrayView name) { return allIn(kNameAsIs, name); }

bool valueAsIs(QByteArrayView value) { return (value.isEmpty() || value.front() != '@') && allIn(kValueAsIs, value); }

// FNV-1a over the section and the key's bytes, with a final mix so that the
// low bits, which pick the slot, depend on all of them.
std::uint64_t keyHash(std::uint32_t section, QByteArrayView key)
{
    std::uint64_t h = 14695981039346656037ULL ^ section;
    for (const char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

} // namespace

IniDocument::IniDocument(QByteArray data) : data_(std::move(data)) { parse(); }

QByteArrayView IniDocument::keep(QByteArray bytes)
{
    names_.push_back(std::move(bytes));
    return names_.back(); // the bytes stay where they are when the vector grows
}

QByteArrayView IniDocument::written(QByteArrayView raw)
{
    if (writtenAsIs(raw))
        return raw;
    return keep(IniText::escapedName(IniText::unescapedName(raw)));
}

void IniDocument::parse()
{
    QByteArrayView d = data_;
    if (d.startsWith("\xEF\xBB\xBF"))
        d = d.sliced(3);
    // Room for a key on every line (up to a million; beyond that the tables
    // grow as they fill), so that they seldom grow while reading.
    const std::size_t lines = std::min<std::size_t>(std::size_t(d.count('\n')) + 1, 1 << 20);
    entries_.reserve(lines);
    std::size_t capacity = 64;
    while (capacity < 2 * lines)
        capacity *= 2;
    slots_.assign(capacity, Slot{});

    QByteArrayView current; // the top level until the first section
    long into = -1;         // current's place, found at its first key
    bool lostSection = false; // under a header that cannot be read: its keys would land in the wrong section
    qsizetype pos = 0;
    Line line;
    while (nextLine(d, pos, line)) {
        const QByteArrayView text = d.sliced(line.start, line.end - line.start);
        if (text.front() == '[') {
            lostSection = line.zeroByte;
            into = -1;
            if (lostSection)
                continue;
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            const QByteArrayView name = trimmed(text.sliced(1, close - 1));
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                current = {};
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                current = name.sliced(1);
            else
                current = written(name);
            continue;
        }
        if (line.equals < 0 || line.openQuote || line.zeroByte || lostSection)
            continue; // not a key, or a key that cannot be read: dropped
        const QByteArrayView key = written(trimmed(d.sliced(line.start, line.equals - line.start)));
        const QByteArrayView raw = d.sliced(line.equals + 1, line.end - line.equals - 1);
        if (into < 0)
            into = long(section(current));
        put(std::uint32_t(into), Entry{key, raw, std::uint32_t(into), -1, valueAsIs(trimmed(raw))});
    }
}

std::uint32_t IniDocument::section(QByteArrayView name)
{
    if (const auto it = sectionIndex_.constFind(name); it != sectionIndex_.cend())
        return *it;
    const auto place = std::uint32_t(sections_.size());
    sectionIndex_.insert(name, place);
    sections_.push_back(Section{name, {}});
    return place;
}

std::size_t IniDocument::slotOf(std::uint32_t section, QByteArrayView key, std::uint32_t& hash) const
{
    const std::uint64_t h = keyHash(section, key);
    hash = std::uint32_t(h >> 32);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = h & mask;
    for (; slots_[slot].entry != 0; slot = (slot + 1) & mask) {
        if (slots_[slot].hash != hash)
            continue;
        const Entry& e = entries_[slots_[slot].entry - 1];
        if (e.section == section && e.key == key)
            break;
    }
    return slot;
}

long IniDocument::find(std::uint32_t section, QByteArrayView key) const
{
    if (slots_.empty())
        return -1;
    std::uint32_t hash = 0;
    const std::uint32_t used = slots_[slotOf(section, key, hash)].entry;
    return used == 0 ? -1 : long(used) - 1;
}

void IniDocument::grow()
{
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    slots_.swap(old);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::uint32_t hash = 0;
        Slot& slot = slots_[slotOf(entries_[i].section, entries_[i].key, hash)];
        slot = Slot{std::uint32_t(i + 1), hash};
    }
}

void IniDocument::put(std::uint32_t section, const Entry& entry)
{
    if (2 * (entries_.size() + 1) > slots_.size())
        grow();
    std::uint32_t hash = 0;
    Slot& slot = slots_[slotOf(section, entry.key, hash)];
    if (slot.entry != 0) {
        Entry& e = entries_[slot.entry - 1];
        const QByteArrayView key = e.key;
        e = entry; // a later line of the same key wins, in the first one's place
        e.key = key;
        return;
    }
    entries_.push_back(entry);
    slot = Slot{std::uint32_t(entries_.size()), hash};
    sections_[section].entries.push_back(slot.entry - 1);
}

QString IniDocument::text(const QString& sectionName, const QString& key) const
{
    const auto s = sectionIndex_.constFind(QByteArrayView(IniText::escapedName(sectionName)));
    if (s == sectionIndex_.cend())
        return {};
    const long found = find(*s, QByteArrayView(IniText::escapedName(key)));
    if (found < 0)
        return {};
    const Entry& e = entries_[std::size_t(found)];
    if (e.set >= 0)
        return IniText::plainText(set_[std::size_t(e.set)]);
    if (e.asRead)
        return QString::fromLatin1(trimmed(e.rawValue));
    return IniText::plainText(IniText::unescapedValue(e.rawValue));
}

void IniDocument::setText(const QString& sectionName, const QString& key, const QString& text)
{
    const std::uint32_t s = section(keep(IniText::escapedName(sectionName)));
    set_.push_back(IniText::fromPlainText(text));
    put(s, Entry{keep(IniText::escapedName(key)), {}, s, std::int32_t(set_.size() - 1), false});
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    out.reserve(data_.size() + 1024);
    for (const Section& s : sections_) {
        if (s.entries.empty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        if (s.name.isEmpty())
            out += "General";
        else if (s.name.compare("general", Qt::CaseInsensitive) == 0)
            out += '%' + s.name.toByteArray();
        else
            out += s.name;
        out += "]\n";
        for (const std::uint32_t i : s.entries) {
            const Entry& e = entries_[i];
            out += e.key;
            out += '=';
            if (e.set >= 0)
                out += IniText::escapedValue(set_[std::size_t(e.set)]);
            else if (e.asRead)
                out += trimmed(e.rawValue);
            else
                out += IniText::escapedValue(IniText::unescapedValue(e.rawValue));
            out += '\n';
        }
    }
    return out;
}

} // namespace zandor
