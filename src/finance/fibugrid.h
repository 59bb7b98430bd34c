#pragma once
// TfraGridQG5Fibu: the grid of the two bookings windows (waiting lines of
// FIBU and the archive FIBUARCHIV): the user's marks, the record number as
// key, the booking's columns, and the amount columns captioned with the
// program's currency ("Netto EUR").

#include "forms/zngridqg5fra.h"

class TfraGridQG5Fibu : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};
