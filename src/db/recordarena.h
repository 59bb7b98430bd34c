#pragma once
// TRecordArena: room for the packed rows of a dataset, handed out in large
// blocks. A dataset holding many thousands of rows would otherwise make one
// heap allocation per row (and touch fresh pages scattered over the heap);
// here the rows lie one after the other and all go at once with Reset.

#include <cstddef>
#include <memory>
#include <vector>

class TRecordArena {
public:
    TRecordArena() = default;
    TRecordArena(const TRecordArena &) = delete;
    TRecordArena &operator=(const TRecordArena &) = delete;
    TRecordArena(TRecordArena &&) = default;
    TRecordArena &operator=(TRecordArena &&) = default;

    // `bytes` of uninitialised room on a boundary of `alignment` (a power of
    // two up to 16); valid until Reset.
    char *Allocate(size_t bytes, size_t alignment = 8);
    // The room Allocate handed out last, cut to its first `bytes`: a record
    // written into room for the largest it can be gives back the rest.
    void Shrink(const char *last, size_t bytes);
    // Frees every record; the first block stays for the next rows.
    void Reset();

private:
    struct TBlock {
        std::unique_ptr<char[]> Data;
        size_t Size = 0;
    };
    // Below the heap's threshold for mapping pages of its own: freeing a
    // mapped block costs a flush of the address space on every core.
    static constexpr size_t kFirstBlockSize = 4 * 1024;
    static constexpr size_t kBlockSize = 64 * 1024;
    // How far ahead of the room handed out its next line is fetched.
    static constexpr size_t kPrefetchAhead = 192;

    static void PrefaultBlock(const TBlock &block);

    std::vector<TBlock> FBlocks;
    size_t FUsed = 0; // bytes used of the last block
};
