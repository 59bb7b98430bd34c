#pragma once
// The registry access object with reads that fall back to a default when the
// value is missing from the open key.

#include "base/zdregistry.h"

class TZNRegistry : public TzdRegistry {
public:
    using TzdRegistry::TzdRegistry;

    bool ReadBoolDef(const QString &name, bool defaultValue);
    QString ReadStringDef(const QString &name, const QString &defaultValue);
};
