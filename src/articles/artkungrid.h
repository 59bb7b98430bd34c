#pragma once
// The grids of an article's sales and purchases: its positions with the
// document and the address of each, footer and group sums of quantity,
// amount and yield (sales: hidden positions in grey and out of the sums),
// and "Gruppe", the groups of the document's address looked up per address
// (empty without an address). Key LFDNR, no mark column.

#include "forms/zngridqg5fra.h"

#include <QHash>

class TfraGridQG5ArtKunLfr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;
    // The looked-up groups are read again (after the list was loaded).
    void GruppenVergessen() { FGruppen.clear(); }

protected:
    // The view with the "Gruppe" column unbound; free fields captioned by the prefix.
    void Gestalten(TGridView view, const char *freifeldPrefix);

private:
    QString Gruppe(int row);
    QHash<qint64, QString> FGruppen;
};

class TfraGridQG5ArtKun : public TfraGridQG5ArtKunLfr {
    Q_OBJECT
public:
    using TfraGridQG5ArtKunLfr::TfraGridQG5ArtKunLfr;

protected:
    void StartCreate() override;
};

class TfraGridQG5ArtLfr : public TfraGridQG5ArtKunLfr {
    Q_OBJECT
public:
    using TfraGridQG5ArtKunLfr::TfraGridQG5ArtKunLfr;

protected:
    void StartCreate() override;
};
