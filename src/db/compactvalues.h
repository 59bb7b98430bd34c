#pragma once
// TCompactValues: the values of a row that a dataset keeps but seldom reads
// again, stored without the empty slots. A row posted into a table object
// sets a few dozen of the table's columns; kept as a full slot vector, every
// one of many thousand rows would cost 32 bytes per column.
//
// The values lie in the dataset's record arena, one row after the other:
// fresh heap pages for each row would cost a fault each. They must be
// destroyed (the row dropped, or its values expanded) before the arena is
// reset; the arena's room itself goes back only with the reset.

#include "db/recordarena.h"

#include <QVariant>
#include <vector>

class TCompactValues {
public:
    TCompactValues() = default;
    TCompactValues(TCompactValues &&other) noexcept;
    TCompactValues &operator=(TCompactValues &&other) noexcept;
    ~TCompactValues() { Destroy(); }

    // Moves the slots of `values` that hold a value (a typed NULL is a value
    // too) into room of `arena`; `values` keeps its length.
    static TCompactValues TakeFrom(std::vector<QVariant> &values, TRecordArena &arena);

    bool Empty() const { return FCount == 0; }
    QVariant Value(int slot) const;
    // The full slot vector of `slots` entries; this is empty afterwards.
    std::vector<QVariant> Expand(int slots);

private:
    struct TSlotValue {
        int Slot;
        QVariant Value;
    };
    void Destroy();

    TSlotValue *FValues = nullptr; // in slot order
    int FCount = 0;
};
