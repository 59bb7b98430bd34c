#include "db/compactvalues.h"

#include <algorithm>

TCompactValues TCompactValues::TakeFrom(std::vector<QVariant> &values)
{
    TCompactValues compact;
    const auto set = std::count_if(values.begin(), values.end(), [](const QVariant &v) { return v.isValid(); });
    compact.FValues.reserve(size_t(set));
    for (size_t slot = 0; slot < values.size(); ++slot)
        if (values[slot].isValid())
            compact.FValues.push_back({int(slot), std::move(values[slot])});
    return compact;
}

QVariant TCompactValues::Value(int slot) const
{
    const auto it = std::lower_bound(FValues.begin(), FValues.end(), slot,
                                     [](const TSlotValue &value, int wanted) { return value.Slot < wanted; });
    return it != FValues.end() && it->Slot == slot ? it->Value : QVariant();
}

std::vector<QVariant> TCompactValues::Expand(int slots)
{
    std::vector<QVariant> values(size_t(std::max(slots, 0)));
    for (TSlotValue &value : FValues)
        if (value.Slot < slots)
            values[size_t(value.Slot)] = std::move(value.Value);
    FValues.clear();
    FValues.shrink_to_fit();
    return values;
}
