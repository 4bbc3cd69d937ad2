// Any bytes as a settings file: reading it gives texts (never a crash), the
// quick reading of a few keys agrees with the whole document, a file written
// from what was read reads back the same and is written the same again, and a
// value set in it reads back exactly, before and after writing, without
// changing any other key.
//
// The input is the file. Its last bytes, after a zero byte when there is one,
// are also the text set into it.
#include "lifecycle/store/IniDocument.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using zandor::IniDocument;

[[noreturn]] void fail(const char* what, const QString& section, const QString& key)
{
    std::fprintf(stderr, "settings file: %s at [%s] %s\n", what, qPrintable(section), qPrintable(key));
    std::abort();
}

// The sections and keys the game reads, and a few names that need escapes.
const std::vector<QString>& sections()
{
    static const std::vector<QString> names = {QString(), "player1", "player6", "notice", "General", "a b", "x/y"};
    return names;
}

const std::vector<QString>& keys()
{
    static const std::vector<QString> names = {
        "howmanyspins", "soundonoff", "machinepay", "winroll",  "reelspeed", "amountinvested", "wager",
        "total",        "bank",       "games",      "currentplayer", "grandwon", "majorwon", "minorwon",
        "grand",        "major",      "minor",      "autoplay", "a",  "k;1", "x/y", QString::fromUtf8("\xC3\xA9")};
    return names;
}

// A text that UTF-8 can carry (no lone half of a surrogate pair): only such
// texts can be written to a file and read back.
bool writable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

std::vector<QString> allTexts(const IniDocument& doc)
{
    std::vector<QString> out;
    for (const QString& s : sections())
        for (const QString& k : keys())
            out.push_back(doc.text(s, k));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const IniDocument doc(file);
    const std::vector<QString> before = allTexts(doc);

    // A few keys read straight from the bytes are the document's.
    for (std::size_t s = 0; s < sections().size(); ++s) {
        const std::vector<QString> quick = IniDocument::texts(file, sections()[s], keys());
        for (std::size_t k = 0; k < keys().size(); ++k)
            if (quick[k] != before[s * keys().size() + k])
                fail("quick read differs", sections()[s], keys()[k]);
    }

    // Written out and read again: the same texts, and the same bytes when written again.
    const QByteArray written = doc.toBytes();
    const IniDocument again(written);
    const std::vector<QString> after = allTexts(again);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (writable(before[i]) && after[i] != before[i])
            fail("text changed by writing", sections()[i / keys().size()], keys()[i % keys().size()]);
    if (again.toBytes() != written)
        fail("written differently the second time", {}, {});

    // A text set into the file.
    const qsizetype zero = file.lastIndexOf('\0');
    const QString value = QString::fromUtf8(zero >= 0 ? file.sliced(zero + 1) : file.right(24));
    const std::size_t pick = size % (sections().size() * keys().size());
    const QString& section = sections()[pick / keys().size()];
    const QString& key = keys()[pick % keys().size()];
    IniDocument changed(file);
    changed.setText(section, key, value);
    if (changed.text(section, key) != value)
        fail("set text reads otherwise", section, key);
    const IniDocument reread(changed.toBytes());
    const std::vector<QString> now = allTexts(reread);
    for (std::size_t i = 0; i < now.size(); ++i) {
        const bool isSet = i == pick;
        const QString& expected = isSet ? value : before[i];
        if (writable(expected) && now[i] != expected)
            fail(isSet ? "set text changed by writing" : "another key changed by setting one",
                 sections()[i / keys().size()], keys()[i % keys().size()]);
    }
    return 0;
}
