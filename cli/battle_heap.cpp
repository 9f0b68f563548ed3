// The heap of a tbs-cli run that fights a large battle. A process of its own faults in
// every page the battle's soldiers, lines and copies take, one 4 KiB page at a time: at
// 20,000 a side some 2,000 faults, a fifth of the run. Grown in one large step, advised
// for huge pages, the heap costs a few faults of 2 MiB instead.
#include "cli/cli.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The heap grows by at least this much at a time, and gives memory back to the system
// only when twice as much lies free at its top: tbs-cli fights and exits.
constexpr std::size_t HEAP_STEP = 64 * 1024 * 1024;
// Blocks up to this size come from the heap: the most the C library takes.
constexpr std::size_t LARGEST_HEAP_BLOCK = 32 * 1024 * 1024;
// The size of a huge page on x86-64 and arm64 (with 4 KiB pages).
constexpr std::uintptr_t HUGE_PAGE = 2 * 1024 * 1024;

}  // namespace

void PrepareBattleHeap() {
    // Blocks of any size come from the heap, rather than each from a mapping of its own
    // that is faulted in afresh and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGEST_HEAP_BLOCK));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * HEAP_STEP));
    mallopt(M_TOP_PAD, static_cast<int>(HEAP_STEP));
    // One block grows the heap by the step; freed, it stays as the heap's free top.
    auto* const before = static_cast<char*>(::sbrk(0));
    // (Through a volatile pointer, since a block freed unused may be left out altogether.)
    void* volatile block = std::malloc(HUGE_PAGE);
    std::free(block);
    auto* const after = static_cast<char*>(::sbrk(0));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after) & ~(HUGE_PAGE - 1);
    // Only advice: when the system has no huge pages to give, the pages stay small.
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
