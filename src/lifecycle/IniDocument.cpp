#include "IniDocument.h"

namespace zandor {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next logical line from pos: [start, end) with the position of its first
// '=' outside quotes (or -1). Returns false at the end of the data.
struct Line {
    qsizetype start = 0, end = 0, equals = -1;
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
    line = Line{pos, pos, -1};
    bool inQuotes = false;
    qsizetype i = pos;
    while (i < n) {
        const char c = d[i];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes)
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
        }
        ++i;
    }
    line.end = i < n ? i : n;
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

} // namespace

IniDocument::IniDocument(QByteArrayView data) { parse(data); }

void IniDocument::parse(QByteArrayView d)
{
    if (d.startsWith("\xEF\xBB\xBF"))
        d = d.sliced(3);
    QString current; // the top level until the first section
    qsizetype pos = 0;
    Line line;
    while (nextLine(d, pos, line)) {
        const QByteArrayView text = d.sliced(line.start, line.end - line.start);
        if (text.front() == '[') {
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            const QByteArrayView name = trimmed(text.sliced(1, close - 1));
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                current.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                current = QString::fromLatin1(name.sliced(1));
            else
                current = IniText::unescapedName(name);
            continue;
        }
        if (line.equals < 0)
            continue; // not a key: dropped
        const QByteArrayView key = trimmed(d.sliced(line.start, line.equals - line.start));
        const QByteArrayView raw = d.sliced(line.equals + 1, line.end - line.equals - 1);
        set(section(current), IniText::unescapedName(key), IniText::unescapedValue(raw));
    }
}

IniDocument::Section& IniDocument::section(const QString& name)
{
    for (Section& s : sections_)
        if (s.name == name)
            return s;
    sections_.push_back(Section{name, {}});
    return sections_.back();
}

void IniDocument::set(Section& s, const QString& key, IniText::Value value)
{
    for (Entry& e : s.entries)
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    s.entries.push_back(Entry{key, std::move(value)});
}

QString IniDocument::text(const QString& sectionName, const QString& key) const
{
    for (const Section& s : sections_)
        if (s.name == sectionName)
            for (const Entry& e : s.entries)
                if (e.key == key)
                    return IniText::plainText(e.value);
    return {};
}

void IniDocument::setText(const QString& sectionName, const QString& key, const QString& text)
{
    set(section(sectionName), key, IniText::fromPlainText(text));
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const Section& s : sections_) {
        if (s.entries.empty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        if (s.name.isEmpty())
            out += "General";
        else if (s.name.compare(u"general", Qt::CaseInsensitive) == 0)
            out += '%' + s.name.toLatin1();
        else
            out += IniText::escapedName(s.name);
        out += "]\n";
        for (const Entry& e : s.entries) {
            out += IniText::escapedName(e.key);
            out += '=';
            out += IniText::escapedValue(e.value);
            out += '\n';
        }
    }
    return out;
}

} // namespace zandor
