#pragma once
// TFormularPoolObject: what a closed list window keeps for the next window
// of its class: its table object with the rows already read, its grid frame
// with its layout, the paging state and the stored filter texts. Reopening
// the window then shows the same list at once without reading again.
//
//   class TFPOKunden : public TFormularPoolClass<2> { ... };
//   auto *state = GetFPO<TFPOKunden>();   // the parked one, or a new one
//   ... the window works with state->ZNDBObject and state->GridFrame ...
//   DropFPO(state);                        // parks it, state becomes nullptr
//
// The pool has eight slots, one per pooled class (FormularPoolID; slot 0 is
// never used). A slot holds at most one parked object: parking a second one
// of the class frees the first. An object is either in use by one window or
// parked. A parked grid frame has no parent and belongs to the object; the
// table object is given back to its own pool when the object is freed.
// Subclasses create their table object (and further objects, which they
// free themselves) in their constructor.
//
// Main thread only.

#include <QString>
#include <QtGlobal>

class TfraGridBase;
class TZNDBObject;

class TFormularPoolObject {
public:
    static constexpr int SlotCount = 8;

    TFormularPoolObject() = default;
    // Frees the grid frame and gives the table object back to its pool.
    virtual ~TFormularPoolObject();
    TFormularPoolObject(const TFormularPoolObject &) = delete;
    TFormularPoolObject &operator=(const TFormularPoolObject &) = delete;

    // The slot of the class, 1 to 7; 0 (the base) is never parked.
    virtual int FormularPoolID() const { return 0; }
    // Runs each time the object is handed out.
    virtual void Init() {}

    TfraGridBase *GridFrame = nullptr;
    TZNDBObject *ZNDBObject = nullptr;
    // The comma text of the window's filter list as last written.
    QString FilterText;
    qint64 RecordCount = 0;
    qint64 PageRows = 0;
    qint64 Page = 0;
    qint64 LastPage = 0;
    QString PageCaption;
    // The window's free filter as text.
    QString ZNFilterText;
    // Set once a window handed its state in: a new object carries none, so
    // the paging its window read from the user's settings stays.
    bool HoldsWindowState = false;
};

// A pooled class with its slot: class TFPOKunden : public TFormularPoolClass<2>.
template <int Slot>
class TFormularPoolClass : public TFormularPoolObject {
public:
    static_assert(Slot > 0 && Slot < SlotCount);
    static constexpr int PoolID = Slot;
    int FormularPoolID() const override { return Slot; }
};

// Takes the parked object of the slot (the slot becomes empty); nullptr
// when none is parked there.
TFormularPoolObject *TakeParkedFPO(int slot);
// The parked object of the class, else a new one; Init has run.
template <class T>
T *GetFPO()
{
    TFormularPoolObject *parked = TakeParkedFPO(T::PoolID);
    T *object = dynamic_cast<T *>(parked);
    if (!object) {
        // Another class on the same slot: a programming error, never a reason to keep it.
        delete parked;
        object = new T();
    }
    object->Init();
    return object;
}
// Parks the object in its slot, freeing one parked there before, and clears
// the reference. An object of slot 0 or out of range is freed instead.
void DropFPO(TFormularPoolObject *&object);
// The object parked in the slot, still parked; nullptr when none.
TFormularPoolObject *ParkedFPO(int slot);
// Re-reads the rows of the parked object's table object, keeping it parked;
// nothing when the slot is empty or the object has none.
void RefreshParkedFPO(int slot);
// The same for the slot of a pooled class: RefreshFPO<TFPOArtikel>() after
// documents were posted behind the parked articles list.
template <class T>
void RefreshFPO()
{
    RefreshParkedFPO(T::PoolID);
}
// Frees every parked object (a company closed, many rows changed behind the
// windows' backs).
void FreeBTPool();
