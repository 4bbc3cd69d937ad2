/*
 * Writes a small text report of held memory to the file named by ZANDOR_MEMORY_REPORT, once a
 * second from a timer; text() gathers counts from the art library, the sound bank and the history,
 * plus the glibc heap figures from mallinfo2.
 */
#include "MemoryReport.h"

#include "ArtLibrary.h"
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/sound/SoundBank.h"

#include <QSaveFile>

#include <cstdlib>
#include <malloc.h>
#include <sstream>

namespace zandor {

MemoryReport::MemoryReport(const ArtLibrary& art, const SoundBank& bank, GameHistory& history)
    : art_(art), bank_(bank), history_(history)
{
    const char* file = std::getenv("ZANDOR_MEMORY_REPORT");
    // When the variable is unset or empty, no file is kept and the timer never starts, so nothing
    // is ever written.
    if (!file || !*file)
        return;
    file_ = file;
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] { write(); });
    timer_.start();
}

std::string MemoryReport::text() const
{
    std::ostringstream out;
    out << "art_pictures " << art_.pictures() << "\n";
    out << "art_owned_bytes " << art_.ownedBytes() << "\n";
    out << "art_in_place_bytes " << art_.inPlaceBytes() << "\n";
    out << "art_sheets_held " << art_.sheetsHeld() << "\n";
    out << "bank_copied_bytes " << bank_.copiedBytes() << "\n";
    out << "history_games " << history_.games().size() << "\n";
    const struct mallinfo2 heap = mallinfo2();
    out << "malloc_heap_bytes " << heap.arena << "\n";         // from the main heap, in use or free
    out << "malloc_mmapped_bytes " << heap.hblkhd << "\n";     // large blocks mapped on their own
    out << "malloc_in_use_bytes " << heap.uordblks << "\n";    // of the heap, in use
    out << "malloc_free_bytes " << heap.fordblks << "\n";      // of the heap, free
    return out.str();
}

void MemoryReport::write() const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a reader
    // sees either a whole report or the previous one; a failed open just skips this tick.
    QSaveFile f(QString::fromStdString(file_));
    if (!f.open(QIODevice::WriteOnly))
        return;
    const std::string t = text();
    f.write(t.data(), qint64(t.size()));
    f.commit();
}

} // namespace zandor
