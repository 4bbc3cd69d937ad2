/*
 * Keeps each slot's text in a plain map, so tests can read the texts, the set-aside texts and the
 * write count directly.
 */
#pragma once
// Histories held in memory, with the texts set aside kept apart.
#include "HistoryStore.h"

#include <map>

namespace zandor {

class MemoryHistoryStore : public HistoryStore {
public:
    std::optional<std::string> read(int slot) override
    {
        const auto it = texts.find(slot);
        if (it == texts.end())
            return std::nullopt;
        return it->second;
    }
    bool write(int slot, const std::string& text) override
    {
        // Counts every write, including one that puts back the same text.
        ++writes;
        texts[slot] = text;
        return true;
    }
    void remove(int slot) override { texts.erase(slot); }
    void setAside(int slot) override
    {
        // A slot with no text is left as it is; setting aside overwrites any earlier set-aside
        // text of that slot.
        if (const auto it = texts.find(slot); it != texts.end()) {
            setAsideTexts[slot] = it->second;
            texts.erase(it);
        }
    }

    std::map<int, std::string> texts;
    std::map<int, std::string> setAsideTexts;
    int writes = 0;
};

} // namespace zandor
