#pragma once
// The pool of idle table objects that a query model keeps (TZNQuery owns
// one): five pool kinds of 50 slots each. A slot holds an idle object and the
// provider it belongs to (none for objects of the main provider). The kind
// separates classes that share one model, so a slot only ever returns an
// object of the class that was asked for; the provider keeps a background
// thread from receiving an object bound to another connection.
//
// All pools share one process-wide lock, held only for the slot operation
// itself: objects are freed and initialised outside it.
//
// The objects are the table objects built on the model; the pool knows them
// as IZNPoolItem, the model lying below them.

#include "db/znpoolitem.h"

#include <array>
#include <vector>

class TZNDBProvider;

class TZNQueryPool {
public:
    static constexpr int KindCount = 5;
    static constexpr int SlotCount = 50;

    TZNQueryPool() = default;
    // Frees the idle objects.
    ~TZNQueryPool();
    TZNQueryPool(const TZNQueryPool &) = delete;
    TZNQueryPool &operator=(const TZNQueryPool &) = delete;

    // Takes an idle object of the provider and kind out of its slot; none
    // when there is none. A kind outside 0..4 raises ERangeError.
    IZNPoolItem *GetFromPool(TZNDBProvider *provider, int kind);
    // Puts the object into the first free slot of the kind; false when all
    // are taken (the caller frees the object then).
    bool DropIntoPool(TZNDBProvider *provider, int kind, IZNPoolItem *object);
    void FreePool();
    // Frees the idle objects of one provider (it is going away).
    void FreePoolFromZNDBProvider(TZNDBProvider *provider);
    // LoadDisplayFormat on every idle object.
    void PoolLoadDisplayformat();
    // Idle objects of a kind.
    int Count(int kind) const;

private:
    struct TSlot {
        IZNPoolItem *Object = nullptr;
        TZNDBProvider *Provider = nullptr;
    };
    static void CheckKind(int kind);
    void Free(std::vector<IZNPoolItem *> objects);
    void WatchProvider(TZNDBProvider *provider);
    void UnwatchProviders(const std::vector<TZNDBProvider *> &providers);

    std::array<std::array<TSlot, SlotCount>, KindCount> FSlots{};
};
