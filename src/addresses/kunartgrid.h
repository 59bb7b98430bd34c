#pragma once
// The list grids of the articles bought per address: the customer's
// positions (hidden positions in grey and out of the sums, footer and group
// sums of quantity, amount and yield) and the supplier's (sums of quantity
// and purchase amount). Key LFDNR, no mark column.

#include "forms/zngridqg5fra.h"

class TfraGridQG5KunArt : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5LfrArt : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};
