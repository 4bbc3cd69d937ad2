// The player hears once per run when the game history cannot be kept: at the
// first read when its folder cannot be written to, or at the write after one
// that failed; the history is still recorded and the game plays on.
#include "ScriptedDialogs.h"
#include "core/MemoryHistoryStore.h"
#include "lifecycle/history/ReportingHistoryStore.h"

#include <gtest/gtest.h>

namespace zandor {
namespace {

// A memory store that can be told its place is read-only, or that its writes
// fail later (as a store writing on a thread of its own reports them).
class FailingHistoryStore : public MemoryHistoryStore {
public:
    bool canWrite() override { return writable; }
    int failures() const override { return failed; }
    bool write(int slot, const std::string& text) override
    {
        MemoryHistoryStore::write(slot, text);
        if (failLater)
            ++failed;
        return true;
    }
    bool writable = true;
    bool failLater = false;
    int failed = 0;
};

const char* const kCannotSave = "Your game history cannot be saved in /home/ann/.local/state/zandorslot.\nThe folder "
                                "cannot be written to, so the games you play now will not be kept in the game history.";

struct ReportingHistoryStoreTest : ::testing::Test {
    FailingHistoryStore store;
    test::ScriptedDialogs dialogs;
    ReportingHistoryStore reporting{store, dialogs, "/home/ann/.local/state/zandorslot"};
};

TEST_F(ReportingHistoryStoreTest, AFolderThatCannotBeWrittenToIsToldOnceAtTheFirstRead)
{
    store.writable = false;
    store.texts[1] = "zandor-history 1\n";
    EXPECT_EQ(reporting.read(1), store.texts[1]); // read as it is
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kCannotSave);
    EXPECT_EQ(dialogs.shown[0].title, "Slots_zandor");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
    for (int i = 0; i < 5; ++i) {
        reporting.write(1, "zandor-history 1\n");
        reporting.read(2);
    }
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(store.writes, 5); // still handed on
}

TEST_F(ReportingHistoryStoreTest, AFailedWriteIsToldOnceAtTheNextWrite)
{
    EXPECT_FALSE(reporting.read(1).has_value());
    EXPECT_TRUE(reporting.write(1, "zandor-history 1\n"));
    EXPECT_TRUE(dialogs.shown.empty());
    store.failLater = true;
    EXPECT_FALSE(reporting.write(1, "zandor-history 1\n"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kCannotSave);
    for (int i = 0; i < 5; ++i)
        reporting.write(1, "zandor-history 1\n");
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

} // namespace
} // namespace zandor
