#pragma once
// TfraGridQG5Artikel: the article window's list grid. Read-only, keyed by
// LFDNR, mark column "m", sorted by article number ascending, export right
// 20498. The four text columns take their captions from ArtText1 ...
// ArtText4: the first shows when it has a caption or none of them has one,
// each other only with a caption.

#include "forms/zngridqg5fra.h"

class TfraGridQG5Artikel : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

    // The text columns' captions and visibility from the company settings.
    void LoadTextSpalten();

protected:
    void StartCreate() override;
};
