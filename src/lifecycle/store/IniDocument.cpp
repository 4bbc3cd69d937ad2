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

// A name that ends in '\\' (a key line "a\\ =1" trimmed) is not: written so,
// the '\\' would take the '=' after it.
bool writtenAsIs(QByteArrayView name) { return allIn(kNameAsIs, name) && !name.endsWith('\\'); }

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

// The name of a section header as a name: empty for the top level ("[General]",
// any case), "General" for "[%General]" (how a section of that name is written).
QByteArrayView sectionName(QByteArrayView header)
{
    if (header.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (header.compare("%general", Qt::CaseInsensitive) == 0)
        return header.sliced(1);
    return header;
}

// Walks the lines of a file that can be read: onSection(name) at each section
// header (the name as it stands, see sectionName), onKey(key, value) at each key
// line (the key with the blanks around it dropped, the value from just after
// the '='). Lines that cannot be read, and the keys under a header that cannot
// be read, are passed over.
template <class OnSection, class OnKey>
void forEachLine(QByteArrayView d, OnSection onSection, OnKey onKey)
{
    if (d.startsWith("\xEF\xBB\xBF"))
        d = d.sliced(3);
    bool lostSection = false; // under a header that cannot be read: its keys would land in the wrong section
    qsizetype pos = 0;
    Line line;
    while (nextLine(d, pos, line)) {
        const QByteArrayView text = d.sliced(line.start, line.end - line.start);
        if (text.front() == '[') {
            lostSection = line.zeroByte;
            if (lostSection)
                continue;
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            onSection(sectionName(trimmed(text.sliced(1, close - 1))));
            continue;
        }
        if (line.equals < 0 || line.openQuote || line.zeroByte || lostSection)
            continue; // not a key, or a key that cannot be read: dropped
        onKey(trimmed(d.sliced(line.start, line.equals - line.start)),
              d.sliced(line.equals + 1, line.end - line.equals - 1));
    }
}

// A name as QSettings writes it, for comparing.
QByteArray writtenName(QByteArrayView raw)
{
    return writtenAsIs(raw) ? raw.toByteArray() : IniText::escapedName(IniText::unescapedName(raw));
}

// The plain text of a raw value.
QString valueText(QByteArrayView raw)
{
    if (valueAsIs(trimmed(raw)))
        return QString::fromLatin1(trimmed(raw));
    return IniText::plainText(IniText::unescapedValue(raw));
}

} // namespace

std::vector<QString> IniDocument::texts(QByteArrayView data, const QString& section, const std::vector<QString>& keys)
{
    const QByteArray wanted = IniText::escapedName(section);
    std::vector<QByteArray> names;
    for (const QString& key : keys)
        names.push_back(IniText::escapedName(key));
    std::vector<QByteArrayView> found(keys.size());
    std::vector<bool> seen(keys.size(), false);
    bool inSection = wanted.isEmpty(); // the top level comes first
    forEachLine(
        data,
        [&](QByteArrayView name) {
            inSection = writtenAsIs(name) ? name == QByteArrayView(wanted) : writtenName(name) == wanted;
        },
        [&](QByteArrayView key, QByteArrayView value) {
            if (!inSection)
                return;
            const bool asIs = writtenAsIs(key);
            const QByteArray escaped = asIs ? QByteArray() : writtenName(key);
            const QByteArrayView name = asIs ? key : QByteArrayView(escaped);
            for (std::size_t i = 0; i < names.size(); ++i)
                if (name == QByteArrayView(names[i])) {
                    found[i] = value; // a later line of the same key wins
                    seen[i] = true;
                }
        });
    std::vector<QString> out;
    out.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.push_back(seen[i] ? valueText(found[i]) : QString());
    return out;
}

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
    // Room for a key on every line (up to a million; beyond that the tables
    // grow as they fill), so that they seldom grow while reading.
    const std::size_t lines = std::min<std::size_t>(std::size_t(data_.count('\n')) + 1, 1 << 20);
    entries_.reserve(lines);
    std::size_t capacity = 64;
    while (capacity < 2 * lines)
        capacity *= 2;
    slots_.assign(capacity, Slot{});

    QByteArrayView current; // the top level until the first section
    long into = -1;         // current's place, found at its first key
    forEachLine(
        data_,
        [&](QByteArrayView name) {
            current = written(name);
            into = -1;
        },
        [&](QByteArrayView rawKey, QByteArrayView raw) {
            Entry e;
            if (writtenAsIs(rawKey)) {
                e.keyAt = std::uint32_t(rawKey.data() - data_.constData());
                e.keySize = std::uint32_t(rawKey.size());
            } else {
                names_.push_back(IniText::escapedName(IniText::unescapedName(rawKey)));
                e.keyAt = std::uint32_t(names_.size() - 1) | Entry::kInNames;
                e.keySize = std::uint32_t(names_.back().size());
            }
            e.valueAt = std::uint32_t(raw.data() - data_.constData());
            e.valueSize = std::uint32_t(raw.size()) | (valueAsIs(trimmed(raw)) ? Entry::kAsRead : 0);
            if (into < 0)
                into = long(section(current));
            e.section = std::uint32_t(into);
            put(e.section, keyOf(e), e);
        });
}

QByteArrayView IniDocument::keyOf(const Entry& e) const
{
    if (e.keyAt & Entry::kInNames)
        return names_[e.keyAt & ~Entry::kInNames];
    return QByteArrayView(data_).sliced(e.keyAt, e.keySize);
}

QByteArrayView IniDocument::rawValueOf(const Entry& e) const
{
    return QByteArrayView(data_).sliced(e.valueAt, e.valueSize & ~Entry::kAsRead);
}

std::uint32_t IniDocument::section(QByteArrayView name)
{
    if (const auto it = sectionIndex_.constFind(name); it != sectionIndex_.cend())
        return *it;
    const auto place = std::uint32_t(sections_.size());
    sectionIndex_.insert(name, place);
    sections_.push_back(Section{name, 0, 0});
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
        if (e.section == section && keyOf(e) == key)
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
        Slot& slot = slots_[slotOf(entries_[i].section, keyOf(entries_[i]), hash)];
        slot = Slot{std::uint32_t(i + 1), hash};
    }
}

void IniDocument::put(std::uint32_t section, QByteArrayView key, const Entry& entry)
{
    if (2 * (entries_.size() + 1) > slots_.size())
        grow();
    std::uint32_t hash = 0;
    Slot& slot = slots_[slotOf(section, key, hash)];
    if (slot.entry != 0) {
        // A later line of the same key wins, in the first one's place.
        Entry& e = entries_[slot.entry - 1];
        e.valueAt = entry.valueAt;
        e.valueSize = entry.valueSize;
        e.set = entry.set;
        return;
    }
    entries_.push_back(entry);
    const auto number = std::uint32_t(entries_.size());
    slot = Slot{number, hash};
    Section& s = sections_[section];
    if (s.last != 0)
        entries_[s.last - 1].next = number;
    else
        s.first = number;
    s.last = number;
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
    return valueText(rawValueOf(e));
}

void IniDocument::setText(const QString& sectionName, const QString& key, const QString& text)
{
    const std::uint32_t s = section(keep(IniText::escapedName(sectionName)));
    set_.push_back(IniText::fromPlainText(text));
    names_.push_back(IniText::escapedName(key));
    Entry e;
    e.keyAt = std::uint32_t(names_.size() - 1) | Entry::kInNames;
    e.keySize = std::uint32_t(names_.back().size());
    e.section = s;
    e.set = std::int32_t(set_.size() - 1);
    put(s, keyOf(e), e);
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    out.reserve(data_.size() + 1024);
    for (const Section& s : sections_) {
        if (s.first == 0)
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
        for (std::uint32_t i = s.first; i != 0; i = entries_[i - 1].next) {
            const Entry& e = entries_[i - 1];
            out += keyOf(e);
            out += '=';
            if (e.set >= 0)
                out += IniText::escapedValue(set_[std::size_t(e.set)]);
            else if (e.valueSize & Entry::kAsRead)
                out += trimmed(rawValueOf(e));
            else
                out += IniText::escapedValue(IniText::unescapedValue(rawValueOf(e)));
            out += '\n';
        }
    }
    return out;
}

} // namespace zandor
