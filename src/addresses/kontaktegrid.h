#pragma once
// The grids of the contact lists: TfraGridQG5Kontakte (the contacts of one
// address) and TfraGridQG5Kontaktliste (all contacts, sorted by date). Both
// sum the durations in the footer as "Dauer: " with the quantity format and
// draw done contacts (ERLEDIGT "J") in grey unless selected.

#include "forms/zngridqg5fra.h"

class TfraGridQG5Kontakte : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5Kontaktliste : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

// The footer text of the durations: "Dauer: " and the sum in the program's quantity format.
QString DauerSummeText(const TBcd &summe);
