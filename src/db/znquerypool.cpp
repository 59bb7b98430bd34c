/*
 * Keeps idle table objects for reuse, sorted by kind and tied to the provider they were made on.
 * Dropping an object in passes ownership to the pool, and fetching it passes ownership back to the
 * caller. One lock guards the slots of all pools, and objects are deleted only after it has been
 * released. A free notification on the provider makes the pool give up that provider's objects in
 * time.
 */
#include "db/znquerypool.h"

#include "base/exceptions.h"
#include "db/znprovider.h"

#include <QMutex>
#include <algorithm>

namespace {

// The process-wide lock of all pools.
QMutex &PoolSection()
{
    // A local static is built on first use, and C++ makes that initialisation thread-safe.
    static QMutex section;
    return section;
}

} // namespace

TZNQueryPool::~TZNQueryPool()
{
    FreePool();
}

// Called before kind is used as an index into FSlots.
void TZNQueryPool::CheckKind(int kind)
{
    if (kind < 0 || kind >= KindCount)
        throw ERangeError(QStringLiteral("Ungültige Pool-Art %1 (erlaubt sind 0 bis %2)").arg(kind).arg(KindCount - 1));
}

IZNPoolItem *TZNQueryPool::GetFromPool(TZNDBProvider *provider, int kind)
{
    CheckKind(kind);
    QMutexLocker lock(&PoolSection());
    for (TSlot &slot : FSlots[size_t(kind)]) {
        if (slot.Object && slot.Provider == provider) {
            IZNPoolItem *object = slot.Object;
            // Emptied under the lock, so no second thread can fetch the same object.
            slot = TSlot();
            return object;
        }
    }
    return nullptr;
}

bool TZNQueryPool::DropIntoPool(TZNDBProvider *provider, int kind, IZNPoolItem *object)
{
    CheckKind(kind);
    {
        QMutexLocker lock(&PoolSection());
        auto &slots = FSlots[size_t(kind)];
        auto free = std::find_if(slots.begin(), slots.end(), [](const TSlot &slot) { return !slot.Object; });
        // When all slots of the kind are taken, the result is false and the object still belongs
        // to the caller.
        if (free == slots.end())
            return false;
        *free = TSlot{object, provider};
    }
    if (provider)
        WatchProvider(provider);
    return true;
}

// The objects of a background thread's provider must go before it does. The
// notice is registered anew with each object, so it comes after the notices
// of the objects' own parts, which were registered when they were made.
void TZNQueryPool::WatchProvider(TZNDBProvider *provider)
{
    provider->AddFreeNotification(this, [this, provider] { FreePoolFromZNDBProvider(provider); });
}

void TZNQueryPool::UnwatchProviders(const std::vector<TZNDBProvider *> &providers)
{
    for (TZNDBProvider *provider : providers)
        provider->RemoveFreeNotification(this);
}

// Call this without holding the lock: QMutex is not recursive, so a destructor that came back to a
// pool would block forever.
void TZNQueryPool::Free(std::vector<IZNPoolItem *> objects)
{
    for (IZNPoolItem *object : objects)
        delete object;
}

void TZNQueryPool::FreePool()
{
    std::vector<IZNPoolItem *> objects;
    std::vector<TZNDBProvider *> providers;
    {
        QMutexLocker lock(&PoolSection());
        for (auto &slots : FSlots)
            for (TSlot &slot : slots) {
                if (!slot.Object)
                    continue;
                objects.push_back(slot.Object);
                // Each provider is listed once, however many of its objects are pooled; objects
                // without a provider add nothing.
                if (slot.Provider && std::find(providers.begin(), providers.end(), slot.Provider) == providers.end())
                    providers.push_back(slot.Provider);
                slot = TSlot();
            }
    }
    UnwatchProviders(providers);
    Free(std::move(objects));
}

// A null provider is allowed and frees the objects that were pooled without one.
void TZNQueryPool::FreePoolFromZNDBProvider(TZNDBProvider *provider)
{
    std::vector<IZNPoolItem *> objects;
    {
        QMutexLocker lock(&PoolSection());
        for (auto &slots : FSlots)
            for (TSlot &slot : slots)
                if (slot.Object && slot.Provider == provider) {
                    objects.push_back(slot.Object);
                    slot = TSlot();
                }
    }
    if (provider)
        UnwatchProviders({provider});
    Free(std::move(objects));
}

// The lock is held during the calls, so LoadDisplayFormat must not call back into any pool.
void TZNQueryPool::PoolLoadDisplayformat()
{
    QMutexLocker lock(&PoolSection());
    for (auto &slots : FSlots)
        for (TSlot &slot : slots)
            if (slot.Object)
                slot.Object->LoadDisplayFormat();
}

int TZNQueryPool::Count(int kind) const
{
    CheckKind(kind);
    QMutexLocker lock(&PoolSection());
    const auto &slots = FSlots[size_t(kind)];
    return int(std::count_if(slots.begin(), slots.end(), [](const TSlot &slot) { return slot.Object != nullptr; }));
}
