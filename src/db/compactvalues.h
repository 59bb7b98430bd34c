#pragma once
// TCompactValues: the values of a row that a dataset keeps but seldom reads
// again, stored without the empty slots. A row posted into a table object
// sets a few dozen of the table's columns; kept as a full slot vector, every
// one of many thousand rows would cost 32 bytes per column.

#include <QVariant>
#include <vector>

class TCompactValues {
public:
    // Takes the slots of `values` that hold a value (a typed NULL is a value
    // too); `values` keeps its length with those slots emptied.
    static TCompactValues TakeFrom(std::vector<QVariant> &values);

    bool Empty() const { return FValues.empty(); }
    QVariant Value(int slot) const;
    // The full slot vector of `slots` entries; this stays empty.
    std::vector<QVariant> Expand(int slots);

private:
    struct TSlotValue {
        int Slot;
        QVariant Value;
    };
    std::vector<TSlotValue> FValues; // in slot order
};
