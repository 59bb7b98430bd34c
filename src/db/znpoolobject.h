#pragma once
// Taking table objects from the pools of their models and giving them back,
// and the program-wide leak list.
//
//   TKunde *kunde = GetPoolObject<TKunde>(model, nullptr, nullptr, 1, false);
//   ... kunde->Open() ...
//   DropPool(kunde);                          // kunde is none afterwards
//
// or, so that no path can forget the return:
//
//   TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
//   kunde->Open();                            // returned at the end of the scope
//
// Every object handed out is recorded in the leak list until it is given
// back; at program end TestLeak reports what is still recorded
// ("Memoryleak im Objektpool:") in the diagnosis log and a message box.
// Unidirectional objects are never pooled: made on every request, freed on
// every return.

#include "db/zndbobject.h"
#include "db/znleakpool.h"

#include <functional>
#include <memory>
#include <utility>

class TSQLGenerator;

// ---- the leak list (znleakpool.h) ---------------------------------------------------
// At program end: the recorded objects, each "<class> (von: <window>  ID:
// <LogID>)", logged ("MemoryLeak") and shown; then the list is emptied.
void TestLeak();
// LoadDisplayFormat on every object handed out (after the program's
// formats changed; the models' pools do the same for the idle ones).
void LeakLoadDisplayformat();
// The object handed out whose WorkDataset is the dataset, or none.
TZNDBObject *ZNDBObjectFromDataset(const TDataSet *dataset);

// ---- notice of a return ---------------------------------------------------------------
// Whoever keeps a pointer to an object that someone else gives back (a
// window's data set adapter) hears of the return before the object is
// released, pooled or freed, and lets go of it there. A listener is called
// once, on the returning thread, and then forgotten.
using TZNReturnListener = std::function<void(TZNDBObject &object)>;
// An id for RemoveReturnListener.
int AddReturnListener(TZNDBObject *object, TZNReturnListener listener);
// Nothing when the listener was called or removed already.
void RemoveReturnListener(int id);

// ---- taking and returning ------------------------------------------------------------
using TZNObjectFactory = std::function<std::unique_ptr<TZNDBObject>()>;
// The pooled object of the model, provider and kind (reset by Init), else a
// new one from create. Records the creator and the leak entry.
TZNDBObject *GetPoolObjectOf(TZNQuery &model, TZNDBProvider *provider, int poolKind, bool unidirectional,
                             const TZNObjectFactory &create);

// Tells the object's return listeners, releases the object (cancel, roll
// back a transaction it still owns, close), then pools it or frees it; the
// reference becomes none.
void DropPoolObject(TZNDBObject *&object);

// The class-level factory: a pooled or new object of class T.
template <class T>
T *GetPoolObject(TZNQuery &model, TZNDBProvider *provider, TSQLGenerator *generator, int poolKind,
                 bool unidirectional)
{
    TZNDBObject *object = GetPoolObjectOf(model, provider, poolKind, unidirectional, [&] {
        return std::unique_ptr<TZNDBObject>(TZNDBObject::Create<T>(model, provider, generator, unidirectional));
    });
    T *typed = dynamic_cast<T *>(object);
    if (!typed) {
        TZNDBObject *wrong = object;
        DropPoolObject(wrong);
        throw Exception(QStringLiteral("Die Pool-Art %1 der Abfrage %2 gehört zu einer anderen Klasse.")
                            .arg(poolKind)
                            .arg(model.Name));
    }
    return typed;
}

template <class T>
void DropPool(T *&object)
{
    TZNDBObject *base = object;
    object = nullptr;
    DropPoolObject(base);
}

// Holds an object taken from the pool and gives it back when it goes.
template <class T>
class TZNObjHandle {
public:
    TZNObjHandle() = default;
    explicit TZNObjHandle(T *object) : FObject(object) {}
    ~TZNObjHandle()
    {
        try {
            reset();
        } catch (...) {
            // DropPool has logged what went wrong; a destructor must not raise.
        }
    }
    TZNObjHandle(TZNObjHandle &&other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}
    TZNObjHandle &operator=(TZNObjHandle &&other)
    {
        if (this != &other) {
            reset();
            FObject = std::exchange(other.FObject, nullptr);
        }
        return *this;
    }
    TZNObjHandle(const TZNObjHandle &) = delete;
    TZNObjHandle &operator=(const TZNObjHandle &) = delete;

    T *get() const { return FObject; }
    T *operator->() const { return FObject; }
    T &operator*() const { return *FObject; }
    explicit operator bool() const { return FObject != nullptr; }
    // Gives the object back now.
    void reset()
    {
        if (FObject)
            DropPool(FObject);
    }
    // The caller takes over the duty to call DropPool.
    T *release() { return std::exchange(FObject, nullptr); }

private:
    T *FObject = nullptr;
};

template <class T>
TZNObjHandle<T> PoolHandle(T *object)
{
    return TZNObjHandle<T>(object);
}
