#pragma once
// One settings file in the INI layout of QSettings, read into memory: sections
// of keys with their values. Lines are split the way QSettings splits them (a
// quoted value may run over a line break, ';' starts a comment, the section
// "[General]" and the keys before any section are the top level), so that both
// see the same keys in a file, also in a damaged one. Written out again, the file
// holds every key that was read, in the order first seen, and drops comments and
// lines that are not keys, as QSettings does when it saves.
#include "IniText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace zandor {

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QByteArrayView data);

    // The plain text of the key, or the empty text when the key is absent or holds
    // something else (a list, a binary value). The section "" is the top level.
    QString text(const QString& section, const QString& key) const;
    // Sets the key to a plain text, adding the section and the key as needed.
    void setText(const QString& section, const QString& key, const QString& text);

    QByteArray toBytes() const;

private:
    struct Entry {
        QString key;
        IniText::Value value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    void parse(QByteArrayView data);
    Section& section(const QString& name);
    void set(Section& section, const QString& key, IniText::Value value);

    std::vector<Section> sections_;
};

} // namespace zandor
