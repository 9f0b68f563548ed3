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

// The block below the first huge page, kept to the end (volatile, as it is never read).
void* volatile belowBoundary = nullptr;

}  // namespace

void PrepareBattleHeap() {
    // Blocks of any size come from the heap, rather than each from a mapping of its own
    // that is faulted in afresh and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGEST_HEAP_BLOCK));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * HEAP_STEP));
    // One large block grows the heap by the step. The C library writes only at its ends,
    // so the pages between are still untouched when they are advised: a 2 MiB range that
    // already holds a small page stays in small pages. (The block goes through a volatile
    // pointer, since a block freed unused may be left out altogether.)
    const std::size_t block = LARGEST_HEAP_BLOCK - HUGE_PAGE;
    mallopt(M_TOP_PAD, static_cast<int>(HEAP_STEP - block));
    auto* const before = static_cast<char*>(::sbrk(0));
    void* volatile grown = std::malloc(block);
    const std::uintptr_t low = reinterpret_cast<std::uintptr_t>(static_cast<void*>(grown));
    auto* const after = static_cast<char*>(::sbrk(0));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after) & ~(HUGE_PAGE - 1);
    // Only advice: when the system has no huge pages to give, the pages stay small.
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    // Freed, the block stays in the heap as its free top.
    std::free(grown);
    // The pages below the first 2 MiB boundary cannot be huge. A block that fills them
    // (as the freed block began there, the next one does), never written and never freed,
    // keeps the battle's blocks above them.
    if (end > start && start > low) belowBoundary = std::malloc(start - low);
}
