/*
 * Keeps at most one parked object per slot for reuse. DropFPO parks an object, TakeParkedFPO hands
 * it out again and empties the slot, and FreeBTPool destroys whatever is still parked.
 */
#include "forms/btpoolmod.h"

#include "db/znpoolobject.h"
#include "forms/zngridbasefra.h"

#include <array>
#include <memory>

namespace {

std::array<std::unique_ptr<TFormularPoolObject>, TFormularPoolObject::SlotCount> &FPOSlots()
{
    static std::array<std::unique_ptr<TFormularPoolObject>, TFormularPoolObject::SlotCount> slots;
    return slots;
}

bool FPOValidSlot(int slot)
{
    // Slot 0 is never used for parking; an object with that number is destroyed when dropped.
    return slot > 0 && slot < TFormularPoolObject::SlotCount;
}

} // namespace

TFormularPoolObject::~TFormularPoolObject()
{
    // A parked frame has no parent: nobody else frees it. Its destruction
    // hook runs first, as for a frame that goes with its window.
    if (GridFrame) {
        GridFrame->DestroyStep();
        delete GridFrame;
    }
    if (ZNDBObject)
        DropPool(ZNDBObject);
}

TFormularPoolObject *TakeParkedFPO(int slot)
{
    if (!FPOValidSlot(slot))
        return nullptr;
    // Ownership passes to the caller, who gives it back through DropFPO.
    return FPOSlots()[slot].release();
}

void DropFPO(TFormularPoolObject *&object)
{
    std::unique_ptr<TFormularPoolObject> parked(object);
    object = nullptr;
    if (!parked || !FPOValidSlot(parked->FormularPoolID()))
        return;
    // An object already parked in this slot is destroyed by the assignment.
    FPOSlots()[parked->FormularPoolID()] = std::move(parked);
}

TFormularPoolObject *ParkedFPO(int slot)
{
    return FPOValidSlot(slot) ? FPOSlots()[slot].get() : nullptr;
}

void RefreshParkedFPO(int slot)
{
    if (TFormularPoolObject *parked = ParkedFPO(slot); parked && parked->ZNDBObject)
        parked->ZNDBObject->Refresh(true);
}

void FreeBTPool()
{
    for (auto &slot : FPOSlots())
        slot.reset();
}
