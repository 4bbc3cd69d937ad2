/*
 * Converts names and values between QString text and the bytes of an INI file with stateless
 * static functions. A value line is read in one pass by unescapedValue, which splits items at
 * unquoted commas, undoes backslash escapes and decodes runs of plain bytes as UTF-8. escapedValue
 * writes the items back through appendEscaped. fromPlainText and plainText add and remove the '@'
 * marks that set a plain text apart from a typed value.
 */
#include "IniText.h"

#include <QStringDecoder>

namespace zandor {

namespace {

// Indexed by a value from 0 to 15; the digits are uppercase, as in %2F.
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// UTF-8 to text, a leading U+FEFF kept (QString::fromUtf8 drops it).
QString utf8Text(QByteArrayView bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(bytes);
}

// Removes spaces and tabs from the end of text, but none before position limit.
void chopTrailingBlanks(QString& text, qsizetype limit)
{
    // limit is where the last escape or closing quote ended, so a tab written as \t at the end of
    // a text stays.
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// The escapes that stand for one character.
char simpleEscape(char c)
{
    // 0 stands for any other byte, so the result doubles as a test; \0 is read by the octal branch
    // instead.
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': return '"';
    case '?': return '?';
    case '\'': return '\'';
    case '\\': return '\\';
    default: return 0;
    }
}

bool hasTypePrefix(const QString& s)
{
    return s.startsWith(u"@ByteArray(") || s.startsWith(u"@Variant(") || s.startsWith(u"@DateTime(");
}

} // namespace

// Example: "a/b c" becomes a\b%20c, U+00E9 becomes %E9 and U+4E2D becomes %U4E2D.
QByteArray IniText::escapedName(const QString& name)
{
    QByteArray out;
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t c = name[k].unicode();
        if (c == '/' && k + 1 == name.size()) {
            // A '\\' at the end of a key would take the '=' after it into an
            // escape, and the line would no longer read as a key.
            out += "%2F";
        } else if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c / 16];
            out += kHexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

// A '%' without enough hex digits after it, and every other byte, is kept as a Latin-1 character.
QString IniText::unescapedName(QByteArrayView raw)
{
    if (raw.indexOf('%') < 0 && raw.indexOf('\\') < 0)
        return QString::fromLatin1(raw); // the common case: nothing escaped
    QString out;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < n) {
            // "%U1" at the end of a name has too few digits for the wide form, so '%', 'U' and '1'
            // are kept as they stand.
            const bool wide = raw[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const int digits = wide ? 4 : 2;
            if (first + digits <= n) {
                int code = 0;
                bool ok = true;
                for (int k = 0; k < digits && ok; ++k) {
                    const int v = hexValue(raw[first + k]);
                    ok = v >= 0;
                    code = code * 16 + v;
                }
                if (ok) {
                    out += QChar(char16_t(code));
                    i = first + digits;
                    continue;
                }
            }
        }
        out += QChar(char16_t(static_cast<unsigned char>(c)));
        ++i;
    }
    return out;
}

// current collects the item being read. The last item is appended at the end whatever it holds, so
// an empty line gives one empty text, not a list.
IniText::Value IniText::unescapedValue(QByteArrayView raw)
{
    Value value;
    QString current;
    bool inQuotes = false;
    bool currentQuoted = false;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(raw[i]))
            ++i;
    };

    skipBlanks();
    // Trailing blanks of an unquoted text are dropped, but not those that an
    // escape or a closing quote put there.
    qsizetype chopLimit = 0;
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= n)
                break;
            const char e = raw[i++];
            if (const char s = simpleEscape(e)) {
                current += QLatin1Char(s);
            } else if (e == 'x') {
                // Digits are read as long as they come and kept to 20 bits, and the low 16 bits
                // become the character: \x41 gives 'A', \x1F600 gives U+F600. A \x with no digit
                // after it adds nothing.
                if (i < n && hexValue(raw[i]) >= 0) {
                    unsigned code = 0;
                    while (i < n && hexValue(raw[i]) >= 0)
                        code = ((code << 4) | unsigned(hexValue(raw[i++]))) & 0xFFFFFu;
                    current += QChar(char16_t(code & 0xFFFF));
                }
            } else if (e >= '0' && e <= '7') {
                unsigned code = unsigned(e - '0');
                while (i < n && raw[i] >= '0' && raw[i] <= '7')
                    code = ((code << 3) | unsigned(raw[i++] - '0')) & 0xFFFFFu;
                current += QChar(char16_t(code & 0xFFFF));
            } else if (e == '\n' || e == '\r') {
                // An escaped line break continues the line.
                if (i < n && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            // Also set after an unknown escape, which is dropped together with its backslash.
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            // A quote anywhere spares the whole item from chopping, and text around the quotes
            // joins the same item: "ab"cd reads as abcd.
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            // Example: " a , b" gives the items "a" and "b"; "a," gives "a" and an empty last
            // item.
            if (!currentQuoted)
                chopTrailingBlanks(current, chopLimit);
            value.list = true;
            value.items.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // A run of ordinary bytes: UTF-8 text (no multi-byte sequence holds
            // a backslash, a quote or a comma). A U+FEFF at the start of a run
            // is a character of the text like any other, not a byte-order mark.
            qsizetype j = i + 1;
            // The run always takes its first byte, so a comma inside quotes lands here as text.
            while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            current += utf8Text(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!currentQuoted)
        chopTrailingBlanks(current, chopLimit);
    value.items.append(current);
    return value;
}

// start marks where this item begins in out, so the quotes added at the end surround only this
// item.
void IniText::appendEscaped(const QString& text, QByteArray& out)
{
    const qsizetype start = out.size();
    const bool utf8 = !hasTypePrefix(text);
    bool needsQuotes = false;
    // After \0 or a \x escape, each hex digit that follows is written as \x too: U+0000 then "12"
    // gives \0\x31\x32.
    bool escapeNextIfHex = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // A hex digit right after a numeric escape would be read as part of it.
        if (escapeNextIfHex && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0': out += "\\0"; escapeNextIfHex = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            // From 0x7F up, only type-prefixed texts are escaped. Other texts write U+007F as it
            // is and the rest as UTF-8.
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else if (c >= 0x80) {
                // Keep surrogate pairs together.
                qsizetype len = 1;
                if (QChar::isHighSurrogate(c) && k + 1 < text.size() && text[k + 1].isLowSurrogate())
                    len = 2;
                out += text.sliced(k, len).toUtf8();
                k += len - 1;
            } else {
                out += char(c);
            }
        }
    }
    // Tested on this item's written bytes: " a" gets quotes, and an empty text stays empty.
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// Items are joined by a comma and a space; unescapedValue skips that space on reading.
QByteArray IniText::escapedValue(const Value& value)
{
    QByteArray out;
    if (value.list && value.items.isEmpty())
        return "@Invalid()";
    for (qsizetype k = 0; k < value.items.size(); ++k) {
        if (k > 0)
            out += ", ";
        appendEscaped(value.items[k], out);
    }
    return out;
}

IniText::Value IniText::fromPlainText(const QString& text)
{
    // "@home" is stored as "@@home" so that it does not read as a typed value.
    return Value{{text.startsWith(u'@') ? u'@' + text : text}, false};
}

QString IniText::plainText(const Value& value)
{
    if (value.list || value.items.size() != 1)
        return {};
    const QString& s = value.items.front();
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        // 11 is the length of "@ByteArray(" and 12 adds the closing ')'. The inner characters are
        // taken as bytes and decoded as UTF-8.
        if (s.startsWith(u"@ByteArray("))
            return QString::fromUtf8(s.sliced(11, s.size() - 12).toLatin1());
        if (s.startsWith(u"@Variant(") || s.startsWith(u"@DateTime(") || s.startsWith(u"@Rect(") ||
            s.startsWith(u"@Size(") || s.startsWith(u"@Point(") || s == u"@Invalid()")
            return {};
    }
    // "@@x" gives "@x"; any other text starting with '@' is returned as it stands.
    if (s.startsWith(u"@@"))
        return s.sliced(1);
    return s;
}

} // namespace zandor
