/*
 * Tells whether an address lies in a loaded file and gives such pages back to the system; this
 * works only on Linux, and elsewhere inside is false.
 */
#include "ProgramPages.h"

#include <cstdint>

#ifdef __linux__
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zandor {

bool ProgramPages::inside(const void* p)
{
#ifdef __linux__
    Dl_info where;
    return p && dladdr(p, &where) && where.dli_fname;
#else
    (void)p;
    return false;
#endif
}

void ProgramPages::release(const void* p, std::size_t bytes)
{
#ifdef __linux__
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = std::uintptr_t(p);
    // Only whole pages are released: the start rounds up and the end rounds down; with 4096-byte
    // pages, 10000 bytes from 1000 release only 4096 to 8192.
    const std::uintptr_t from = (begin + page - 1) / page * page;
    const std::uintptr_t to = (begin + bytes) / page * page;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)p;
    (void)bytes;
#endif
}

} // namespace zandor
