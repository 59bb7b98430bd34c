#pragma once
// The grid frames of the open-item windows: the sales items
// (TfraGridQG5OPAtr) and the purchase items (TfraGridQG5OPBst), keyed by
// LFDNR (hidden) with the user's marks, and the payments of one item
// (TfraGridQG5OPZahlungen, neither key nor marks).

#include "forms/zngridqg5fra.h"

class TfraGridQG5OPAtr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5OPBst : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5OPZahlungen : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};
