// Any two settings files as the game's store: loading a player record from
// them never fails, and what was loaded, saved into the same files and loaded
// again, is exactly what was loaded the first time (so a value that was read
// is one the game writes, and an unreadable one left its variable alone).
//
// The input is the file of "zandorslot", then a zero byte, then the file of
// "zidazud" (a zero byte is never part of a line that is read).
#include "lifecycle/store/IniDocument.h"
#include "lifecycle/store/PlayerRecord.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {
using namespace zandor;

// The store's files in memory; each write goes through the file's bytes, as
// on disk.
class DocumentStore : public SettingsStore {
public:
    std::map<std::string, QByteArray> files;

    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) override
    {
        return readSettings(application, section, {key}).front();
    }
    std::vector<std::string> readSettings(const std::string& application, const std::string& section,
                                          const std::vector<std::string>& keys) override
    {
        std::vector<QString> names;
        for (const std::string& k : keys)
            names.push_back(QString::fromStdString(k));
        std::vector<std::string> texts;
        for (const QString& t : IniDocument::texts(files[application], QString::fromStdString(section), names))
            texts.push_back(t.toStdString());
        return texts;
    }
    bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& value) override
    {
        return writeSettings(application, section, {{key, value}});
    }
    bool writeSettings(const std::string& application, const std::string& section, const Values& values) override
    {
        IniDocument doc(files[application]);
        for (const auto& [key, value] : values)
            doc.setText(QString::fromStdString(section), QString::fromStdString(key), QString::fromStdString(value));
        files[application] = doc.toBytes();
        return true;
    }
};

// Values that no save writes, so a variable the load leaves alone shows; but
// the credit is 0, as a negative one reads as 0.
Modzandor unread()
{
    Modzandor m;
    m.howmanyspins = m.grandwon = m.majorwon = m.minorwon = -9;
    m.soundonoff = m.machinepay = m.winroll = m.reelspeed = -9;
    m.amountinvested = m.wager = m.total = m.games = -9;
    m.bank = 0;
    m.grand = m.major = m.minor = -9;
    m.currentplayer = std::string(1, '?'); // a move: GCC 12 misreads assigning a literal here (-Wrestrict)
    return m;
}

void same(const Modzandor& a, const Modzandor& b, const char* when)
{
    const bool equal = a.howmanyspins == b.howmanyspins && a.soundonoff == b.soundonoff &&
                       a.machinepay == b.machinepay && a.winroll == b.winroll && a.reelspeed == b.reelspeed &&
                       a.amountinvested == b.amountinvested && a.wager == b.wager && a.total == b.total &&
                       a.bank == b.bank && a.games == b.games && a.currentplayer == b.currentplayer &&
                       a.grandwon == b.grandwon && a.majorwon == b.majorwon && a.minorwon == b.minorwon &&
                       a.grand == b.grand && a.major == b.major && a.minor == b.minor;
    if (!equal) {
        std::fprintf(stderr, "player record: read otherwise %s (games %d/%d, name \"%s\"/\"%s\")\n", when,
                     int(a.games), int(b.games), a.currentplayer.c_str(), b.currentplayer.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype zero = input.indexOf('\0');
    DocumentStore store;
    store.files[PlayerRecord::kGame] = zero < 0 ? input : input.first(zero);
    store.files[PlayerRecord::kPools] = zero < 0 ? QByteArray() : input.sliced(zero + 1);

    for (const auto mode : {PlayerRecord::LoadMode::StartUp, PlayerRecord::LoadMode::SlotSelection}) {
        for (const char* slot : {"1", "6"}) {
            Modzandor first = unread();
            PlayerRecord(store, first).loadPlayerRecord(slot, mode);
            std::int16_t notice = 7;
            PlayerRecord(store, first).readNoticeFlag(notice);
            if (notice != 7 && notice != -1)
                std::abort();

            DocumentStore saved = store;
            PlayerRecord(saved, first).savePlayerRecord(slot);
            Modzandor again = unread();
            PlayerRecord(saved, again).loadPlayerRecord(slot, PlayerRecord::LoadMode::StartUp);
            same(first, again, "after a save");
        }
    }
    return 0;
}
