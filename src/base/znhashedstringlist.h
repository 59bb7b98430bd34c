#pragma once
// A hashed name=value list with integer access, for settings kept as lines.

#include "base/zdclasses.h"

class TZNHashedStringList : public TzdHashedStringList {
public:
    using TzdHashedStringList::TzdHashedStringList;

    // The value of name=value as an integer; the default when the name is
    // missing or its value is not an integer.
    int ReadInteger(const QString &name, int defaultValue) const;
    // Sets name=value to the decimal text of value, adding the line when missing.
    void WriteInteger(const QString &name, int value);
};
