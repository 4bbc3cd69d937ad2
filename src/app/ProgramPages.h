#pragma once
// Memory that lies in the program's own file (its resources compiled in): the
// pages of it are read-only copies of the file, so they can be given back to
// the system at any time, which reads them in again, from its cache, the next
// time anything touches them. Memory anywhere else is never given back here.
#include <cstddef>

namespace zandor {

class ProgramPages {
public:
    // True for memory of the program file itself (or of a library it loaded).
    static bool inside(const void* p);
    // Gives back the whole pages within bytes from p; the pages at either end
    // that memory outside the range shares are kept.
    static void release(const void* p, std::size_t bytes);
};

} // namespace zandor
