/*
 * Keeps one program-wide array of pointers to the table objects now handed out, without owning
 * them. Adding fills the first empty slot or appends one, and releasing empties the slot again, so
 * the array grows no longer than the most objects recorded at once. Every function reaches the
 * array through LeakPool() and holds its lock until it returns, callbacks included, so match and
 * visit must not call back into these functions.
 */
#include "db/znleakpool.h"

#include <QMutex>

namespace {

// Objects handed out; freed entries are reused.
struct TLeakPool {
    QMutex Section;
    std::vector<TZNDBObject *> Objects;
    int LiveObjectCount = 0;
};

TLeakPool &LeakPool()
{
    // Built at the first call; C++ makes this initialization thread-safe.
    static TLeakPool pool;
    return pool;
}

} // namespace

int LiveObjectCount()
{
    QMutexLocker lock(&LeakPool().Section);
    return LeakPool().LiveObjectCount;
}

void AddLeakPool(TZNDBObject *object)
{
    TLeakPool &pool = LeakPool();
    QMutexLocker lock(&pool.Section);
    ++pool.LiveObjectCount;
    for (TZNDBObject *&entry : pool.Objects)
        if (!entry) {
            entry = object;
            return;
        }
    pool.Objects.push_back(object);
}

void ReleaseLeakPool(TZNDBObject *object)
{
    TLeakPool &pool = LeakPool();
    QMutexLocker lock(&pool.Section);
    // Only the first match is emptied, so an object added twice must be released twice.
    for (TZNDBObject *&entry : pool.Objects)
        if (entry == object) {
            entry = nullptr;
            --pool.LiveObjectCount;
            return;
        }
}

std::vector<TZNDBObject *> LeakPoolObjects()
{
    TLeakPool &pool = LeakPool();
    QMutexLocker lock(&pool.Section);
    std::vector<TZNDBObject *> objects;
    if (pool.LiveObjectCount <= 0)
        return objects;
    for (TZNDBObject *object : pool.Objects)
        if (object)
            objects.push_back(object);
    return objects;
}

TZNDBObject *FindLeakPoolObject(const std::function<bool(const TZNDBObject &)> &match)
{
    TLeakPool &pool = LeakPool();
    QMutexLocker lock(&pool.Section);
    if (pool.LiveObjectCount <= 0)
        return nullptr;
    for (TZNDBObject *object : pool.Objects)
        if (object && match(*object))
            return object;
    return nullptr;
}

bool TakeLeakPool(const std::function<void(const TZNDBObject &)> &visit)
{
    TLeakPool &pool = LeakPool();
    QMutexLocker lock(&pool.Section);
    if (pool.LiveObjectCount <= 0)
        return false;
    for (const TZNDBObject *object : pool.Objects)
        if (object)
            visit(*object);
    pool.LiveObjectCount = 0;
    pool.Objects.clear();
    return true;
}
