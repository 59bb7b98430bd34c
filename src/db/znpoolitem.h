#pragma once
// IZNPoolItem: what the pool of a query model (znquerypool.h) needs of an
// idle table object: that it can be freed and that it reloads its display
// formats. TZNDBObject is one. The model lies below the table objects built
// on it, so its pool knows them only as this.

class IZNPoolItem {
public:
    virtual ~IZNPoolItem() = default;

    virtual void LoadDisplayFormat() = 0;
};
