/*
 * Keeps the valid values of a row as slot and value pairs in one arena block, constructed by hand
 * in ascending slot order, so that Value can search them by halves and Expand can rebuild the full
 * row.
 */
#include "db/compactvalues.h"

#include <algorithm>
#include <new>
#include <utility>

TCompactValues::TCompactValues(TCompactValues &&other) noexcept
    : FValues(std::exchange(other.FValues, nullptr)), FCount(std::exchange(other.FCount, 0))
{
}

TCompactValues &TCompactValues::operator=(TCompactValues &&other) noexcept
{
    if (this != &other) {
        // The pairs held so far are destroyed before the pointer is overwritten, as nothing else
        // would run their destructors.
        Destroy();
        FValues = std::exchange(other.FValues, nullptr);
        FCount = std::exchange(other.FCount, 0);
    }
    return *this;
}

void TCompactValues::Destroy()
{
    for (int i = 0; i < FCount; ++i)
        FValues[i].~TSlotValue();
    FValues = nullptr;
    FCount = 0;
}

TCompactValues TCompactValues::TakeFrom(std::vector<QVariant> &values, TRecordArena &arena)
{
    TCompactValues compact;
    const auto set = std::count_if(values.begin(), values.end(), [](const QVariant &v) { return v.isValid(); });
    if (set == 0)
        return compact;
    compact.FValues = reinterpret_cast<TSlotValue *>(arena.Allocate(sizeof(TSlotValue) * size_t(set),
                                                                    alignof(TSlotValue)));
    // A row of {A, invalid, C} gives the pairs (0, A) and (2, C) and a count of 2; going up
    // through the slots gives the order the search in Value needs.
    for (size_t slot = 0; slot < values.size(); ++slot)
        if (values[slot].isValid())
            new (&compact.FValues[compact.FCount++]) TSlotValue{int(slot), std::move(values[slot])};
    return compact;
}

QVariant TCompactValues::Value(int slot) const
{
    const TSlotValue *end = FValues + FCount;
    const TSlotValue *it = std::lower_bound(static_cast<const TSlotValue *>(FValues), end, slot,
                                            [](const TSlotValue &value, int wanted) { return value.Slot < wanted; });
    return it != end && it->Slot == slot ? it->Value : QVariant();
}

std::vector<QVariant> TCompactValues::Expand(int slots)
{
    std::vector<QVariant> values(size_t(std::max(slots, 0)));
    // Pairs whose slot lies beyond the wanted length are left behind and destroyed.
    for (int i = 0; i < FCount; ++i)
        if (FValues[i].Slot < slots)
            values[size_t(FValues[i].Slot)] = std::move(FValues[i].Value);
    Destroy();
    return values;
}
