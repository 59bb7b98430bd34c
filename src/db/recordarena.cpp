#include "db/recordarena.h"

#include <algorithm>

char *TRecordArena::Allocate(size_t bytes)
{
    bytes = (bytes + 7) & ~size_t(7);
    if (FBlocks.empty() || FUsed + bytes > FBlocks.back().Size) {
        const size_t size = std::max(kBlockSize, bytes);
        FBlocks.push_back({std::make_unique_for_overwrite<char[]>(size), size});
        FUsed = 0;
    }
    char *room = FBlocks.back().Data.get() + FUsed;
    FUsed += bytes;
    return room;
}

void TRecordArena::Reset()
{
    if (FBlocks.size() > 1)
        FBlocks.erase(FBlocks.begin() + 1, FBlocks.end());
    FUsed = 0;
}
