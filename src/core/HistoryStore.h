#pragma once
// Where each player slot's game history is kept: one text per slot, replaced as
// a whole. A write either leaves the new text or the old one, never a mix.
#include <optional>
#include <string>

namespace zandor {

class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // The slot's text; nothing when the slot has none (or it cannot be read).
    virtual std::optional<std::string> read(int slot) = 0;
    // Replaces the slot's text; false when it could not be kept.
    virtual bool write(int slot, const std::string& text) = 0;
    // Forgets the slot's text.
    virtual void remove(int slot) = 0;
    // Moves a text that could not be understood out of the way, kept for a look.
    virtual void setAside(int slot) = 0;
    // False for a store that keeps nothing: then no history need be recorded.
    virtual bool keeps() const { return true; }
    // False when the place the texts are kept in cannot be written to (asked of
    // the place itself: it may touch the disk).
    virtual bool canWrite() { return true; }
    // Writes that could not be kept so far (a store that writes later counts them).
    virtual int failures() const { return 0; }
    // Why the last write that failed (or the last canWrite that said no) did:
    // its error number (ENOSPC for a full disk), 0 when not known.
    virtual int lastError() const { return 0; }
};

// Keeps nothing: for programs that run the game without a player.
class NoHistoryStore : public HistoryStore {
public:
    std::optional<std::string> read(int) override { return std::nullopt; }
    bool write(int, const std::string&) override { return true; }
    void remove(int) override {}
    void setAside(int) override {}
    bool keeps() const override { return false; }
};

inline HistoryStore& noHistory()
{
    static NoHistoryStore none;
    return none;
}

} // namespace zandor
