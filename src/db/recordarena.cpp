#include "db/recordarena.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

char *TRecordArena::Allocate(size_t bytes, size_t alignment)
{
    // The heap's blocks start on a 16-byte boundary.
    size_t at = (FUsed + alignment - 1) & ~(alignment - 1);
    if (FBlocks.empty() || at + bytes > FBlocks.back().Size) {
        // A dataset of a few rows takes a small block; many rows take larger ones.
        const size_t grown = FBlocks.empty() ? kFirstBlockSize : std::min(FBlocks.back().Size * 2, kBlockSize);
        const size_t size = std::max(grown, bytes);
        FBlocks.push_back({std::make_unique_for_overwrite<char[]>(size), size});
        PrefaultBlock(FBlocks.back());
        at = 0;
    }
    FUsed = at + bytes;
    char *room = FBlocks.back().Data.get();
    // The rows are written one by one between the source's reads, which
    // push the next lines out of the cache's sight: each would be a miss.
    if (FUsed + kPrefetchAhead < FBlocks.back().Size)
        __builtin_prefetch(room + FUsed + kPrefetchAhead, 1);
    return room + at;
}

void TRecordArena::Shrink(const char *last, size_t bytes)
{
    FUsed = size_t(last - FBlocks.back().Data.get()) + bytes;
}

// The rows fill a block from start to end: its pages are mapped in one
// call rather than one fault each (a fault costs a trip into the kernel,
// dearer still in a virtual machine). A kernel without the call faults
// as before.
void TRecordArena::PrefaultBlock(const TBlock &block)
{
    constexpr uintptr_t page = 4096;
    const auto start = (reinterpret_cast<uintptr_t>(block.Data.get()) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<uintptr_t>(block.Data.get()) + block.Size) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
}

void TRecordArena::Reset()
{
    if (FBlocks.size() > 1)
        FBlocks.erase(FBlocks.begin() + 1, FBlocks.end());
    FUsed = 0;
}
