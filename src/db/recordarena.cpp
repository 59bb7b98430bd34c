#include "db/recordarena.h"

#include <algorithm>

char *TRecordArena::Allocate(size_t bytes, size_t alignment)
{
    // The heap's blocks start on a 16-byte boundary.
    size_t at = (FUsed + alignment - 1) & ~(alignment - 1);
    if (FBlocks.empty() || at + bytes > FBlocks.back().Size) {
        // A dataset of a few rows takes a small block; many rows take larger ones.
        const size_t grown = FBlocks.empty() ? kFirstBlockSize : std::min(FBlocks.back().Size * 2, kBlockSize);
        const size_t size = std::max(grown, bytes);
        FBlocks.push_back({std::make_unique_for_overwrite<char[]>(size), size});
        at = 0;
    }
    FUsed = at + bytes;
    return FBlocks.back().Data.get() + at;
}

void TRecordArena::Reset()
{
    if (FBlocks.size() > 1)
        FBlocks.erase(FBlocks.begin() + 1, FBlocks.end());
    FUsed = 0;
}
