#pragma once
// TPackedRecordFormat: how a dataset's packed records read. A client dataset
// whose provider's source packs its rows this way takes each record as one
// copy of its bytes and reads it through the same format, instead of one
// QVariant per column taken from the source and packed again.

#include "db/directvalue.h"

#include <QVariant>
#include <cstddef>
#include <memory>

class TPackedRecordFormat {
public:
    virtual ~TPackedRecordFormat() = default;

    // A copy that reads the records after their source has gone on or closed.
    virtual std::unique_ptr<TPackedRecordFormat> Clone() const = 0;
    virtual int ColumnCount() const = 0;
    // The bytes of `record`, all in one block from its start.
    virtual size_t RecordSize(const char *record) const = 0;
    // Column `index` of `record` (NULL: an empty QVariant).
    virtual QVariant Value(const char *record, int index) const = 0;
    // The value in the kind `value` asks for (directvalue.h); false when the
    // column reads otherwise.
    virtual bool Direct(const char *record, int index, TDirectValue &value) const = 0;
};
