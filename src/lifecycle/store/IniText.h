#pragma once
// How names and values are spelled in the INI files that QSettings reads and
// writes, so that every program that shares a settings file through QSettings
// reads what this program wrote and the other way round.
//
// Names (sections and keys): letters, digits, '_', '-' and '.' as they are, '/'
// as '\' (but as %2F at the end of a name), anything else as %XX or %UXXXX.
// Values: one text, or a list of texts separated by unquoted commas. A text is
// written with C-like backslash escapes and in double quotes when it holds ';',
// ',' or '=' or starts or ends with a space; other characters are UTF-8. A text
// that starts with '@' is a typed value ("@Invalid()", "@ByteArray(...)",
// "@Variant(...)") unless it starts with "@@", which stands for a plain text
// starting with '@'.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace zandor {

class IniText {
public:
    // A value as the file holds it, escapes undone; the texts still carry their
    // '@' marks.
    struct Value {
        QStringList items; // one item unless list
        bool list = false;
        bool operator==(const Value&) const = default;
    };

    static QByteArray escapedName(const QString& name);
    static QString unescapedName(QByteArrayView raw);

    // The value of a key line, from just after the '=' to the end of the line.
    static Value unescapedValue(QByteArrayView raw);
    static QByteArray escapedValue(const Value& value);

    // A plain text as a value and back. plainText is empty for a value that is
    // not one plain text (a list, an invalid or binary value).
    static Value fromPlainText(const QString& text);
    static QString plainText(const Value& value);

private:
    static void appendEscaped(const QString& text, QByteArray& out);
};

} // namespace zandor
