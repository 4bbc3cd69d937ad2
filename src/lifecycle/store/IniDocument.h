#pragma once
// One settings file in the INI layout of QSettings, read into memory: sections
// of keys with their values. Lines are split the way QSettings splits them (';'
// starts a comment, a backslash before a line break continues the line, the
// section "[General]" and the keys before any section are the top level), so
// that both see the same keys in the files they write, and nearly always in a
// damaged one. Where they differ, a line that cannot be read loses only itself:
// - a line break always ends a line, also inside quotes. QSettings never writes
//   one there (it writes "\n"), and a quote left open, typed by hand or cut
//   off, would otherwise take every key after it; here that line is dropped.
// - a line with a zero byte (no text has one) is dropped; after a section header
//   with one, the keys up to the next header are dropped with it rather than
//   taken into the section before.
//
// Written out again, the file holds every key that was read, in the order first
// seen, and drops comments and lines that are not keys, as QSettings does when it
// saves.
//
// Files of many thousand keys read and write in time proportional to their size:
// the document keeps the file's bytes and indexes the lines in place, by the
// names as QSettings writes them, and decodes a value only when it is asked for.
// A line that QSettings would write the same way is written back as it was;
// any other is decoded and written as QSettings writes it.
#include "IniText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace zandor {

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QByteArray data);

    // The plain text of the key, or the empty text when the key is absent or holds
    // something else (a list, a binary value). The section "" is the top level.
    QString text(const QString& section, const QString& key) const;
    // Sets the key to a plain text, adding the section and the key as needed.
    void setText(const QString& section, const QString& key, const QString& text);

    QByteArray toBytes() const;

    // The texts of keys of one section (as text() gives them) read straight from
    // a file's bytes, without building a document: for reading a few keys of a
    // large file.
    static std::vector<QString> texts(QByteArrayView data, const QString& section, const std::vector<QString>& keys);

private:
    // A key's line, in 28 bytes: where its key and value lie rather than views.
    struct Entry {
        static constexpr std::uint32_t kInNames = 1u << 31; // keyAt is a place in names_, not in data_
        static constexpr std::uint32_t kAsRead = 1u << 31;  // in valueSize: written back as it was read
        std::uint32_t keyAt = 0, keySize = 0;     // the key as written (escaped)
        std::uint32_t valueAt = 0, valueSize = 0; // the value in data_, from just after the '='
        std::uint32_t section = 0;
        std::int32_t set = -1;  // the value set since, in set_
        std::uint32_t next = 0; // the next entry of the same section, plus one
    };
    struct Section {
        QByteArrayView name; // escaped; empty for the top level
        std::uint32_t first = 0, last = 0; // its entries in the order first seen, plus one
    };
    QByteArrayView keyOf(const Entry& e) const;
    QByteArrayView rawValueOf(const Entry& e) const;

    void parse();
    // A name as QSettings writes it: the bytes themselves when they already are,
    // else the escaped form, kept in names_.
    QByteArrayView written(QByteArrayView raw);
    QByteArrayView keep(QByteArray bytes);
    std::uint32_t section(QByteArrayView name);
    // The entry of the key in the section, or -1.
    long find(std::uint32_t section, QByteArrayView key) const;
    void put(std::uint32_t section, QByteArrayView key, const Entry& entry);
    // The key table: open addressing over every section's keys, never more
    // than half full. A used slot holds the entry's index + 1 and part of its
    // key's hash, compared before the entry is looked at.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
    };
    std::size_t slotOf(std::uint32_t section, QByteArrayView key, std::uint32_t& hash) const;
    void grow();

    QByteArray data_;               // the file read; the views point into it
    std::vector<QByteArray> names_; // escaped names made here; the views point into them
    std::vector<IniText::Value> set_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::vector<Section> sections_;
    QHash<QByteArrayView, std::uint32_t> sectionIndex_; // name to its place in sections_
};

} // namespace zandor
