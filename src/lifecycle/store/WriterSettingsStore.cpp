/*
 * Wraps a SettingsStore so that writes go to a SaveWriter and reads wait for it first. Reads go to
 * the underlying store once the writer has finished the writes handed to it. For shared
 * applications, each text read is remembered in bases_ as that key's base. A write of a shared key
 * passes the writer the key's previous base with the new value, then makes the new value the next
 * base.
 */
#include "WriterSettingsStore.h"

namespace zandor {

namespace {
std::string place(const std::string& application, const std::string& section, const std::string& key)
{
    // Joins the parts with newlines into one bases_ key, so application "a", section "s" and key
    // "k" give "a\ns\nk".
    return application + '\n' + section + '\n' + key;
}
} // namespace

WriterSettingsStore::WriterSettingsStore(SaveWriter& writer, SettingsStore& store, std::set<std::string> shared)
    : writer_(writer), store_(store), shared_(std::move(shared))
{
}

std::string WriterSettingsStore::readSetting(const std::string& application, const std::string& section,
                                             const std::string& key)
{
    // Goes through readSettings so the wait and the base recording apply; front() needs the store
    // to return at least one text for the one key.
    return readSettings(application, section, {key}).front();
}

std::vector<std::string> WriterSettingsStore::readSettings(const std::string& application,
                                                           const std::string& section,
                                                           const std::vector<std::string>& keys)
{
    // Without this wait, the store could be read before this game's own queued writes reach it.
    writer_.wait();
    std::vector<std::string> texts = store_.readSettings(application, section, keys);
    // Bases are recorded only for keys that got a text; when the store returns fewer texts than
    // keys, the rest keep their old base.
    if (shared_.count(application))
        for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i)
            bases_[place(application, section, keys[i])] = texts[i];
    return texts;
}

bool WriterSettingsStore::writeSetting(const std::string& application, const std::string& section,
                                       const std::string& key, const std::string& value)
{
    return writeSettings(application, section, {{key, value}});
}

bool WriterSettingsStore::writeSettings(const std::string& application, const std::string& section,
                                        const Values& values)
{
    // Only for this call: the text each shared key had before this write, handed to the writer
    // with the values.
    std::map<std::string, std::string> bases;
    if (shared_.count(application))
        for (const auto& [key, value] : values) {
            // operator[] makes an empty entry for a key not seen before, so from this write on the
            // key has a base.
            std::string& base = bases_[place(application, section, key)];
            // A key never read here has no base: its value is written as it is.
            if (!base.empty())
                bases.emplace(key, base);
            base = value;
        }
    writer_.writeSettings(application, section, values, bases);
    // False whenever the writer has a failure to report after this hand-over.
    return !writer_.takeFailure();
}

} // namespace zandor
