#include "odds/thread_heaps.h"

#include <cstddef>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Address space added to every heap that is made or grown. The memory is taken only
// once used, and at most this much freed memory stays with a heap: less than one
// battle of 10,000 a side keeps while it fights.
constexpr std::size_t HEAP_RESERVE = std::size_t{8} << 20;

}  // namespace

void PrepareThreadHeaps() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_TOP_PAD, static_cast<int>(HEAP_RESERVE)); });
#endif
}
