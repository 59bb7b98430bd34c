#pragma once
// TfraGridQG5Bestellung: the list of purchase documents in the purchase
// window, keyed by LFDNR with the user's marks, sorted by document number
// until the user sorts otherwise. The frame outlives its window in the
// window's parked state (formularpoolbelege.h).

#include "forms/zngridqg5fra.h"

class TfraGridQG5Bestellung : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

    // The field of each column in the view's order (the mark column has none).
    static const QStringList &Felder();

protected:
    void StartCreate() override;
};
