/*
 * Feeds a dataset from rows kept in a vector: opening hands over the field definitions and goes
 * back to the first row, and each fetch copies out the next one until none is left. Fetching
 * removes nothing, so the same rows can be read again after another opening.
 */
#pragma once
// TMemoryDataSet: a dataset over rows held in memory (lookups, imports, tests).

#include "db/dataset.h"

class TMemoryDataSet : public TDataSet {
public:
    void SetFieldDefs(std::vector<TFieldDef> defs) { FDefs = std::move(defs); }
    void AddRow(std::vector<QVariant> values) { FSource.push_back(std::move(values)); }
    void ClearRows() { FSource.clear(); }

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override
    {
        defs = FDefs;
        FNext = 0;
    }
    bool FetchRow(std::vector<QVariant> &values) override
    {
        if (FNext >= FSource.size())
            return false;
        values = FSource[FNext++];
        return true;
    }

private:
    std::vector<TFieldDef> FDefs;
    std::vector<std::vector<QVariant>> FSource;
    size_t FNext = 0;
};
