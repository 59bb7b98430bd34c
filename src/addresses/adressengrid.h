#pragma once
// The list grids of the customer, supplier and staff windows: one column
// set, the number column captioned by kind, the free-field captions from the
// kind's settings; key LFDNR, mark column "m", sorted by number ascending.

#include "forms/zngridqg5fra.h"

struct TAdressenArtWerte;

class TfraGridQG5Adressen : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void DesignAdressen(const TAdressenArtWerte &werte);
};

class TfraGridQG5Kunden : public TfraGridQG5Adressen {
    Q_OBJECT
public:
    using TfraGridQG5Adressen::TfraGridQG5Adressen;

protected:
    void StartCreate() override;
};

class TfraGridQG5Lieferanten : public TfraGridQG5Adressen {
    Q_OBJECT
public:
    using TfraGridQG5Adressen::TfraGridQG5Adressen;

protected:
    void StartCreate() override;
};

class TfraGridQG5Mitarbeiter : public TfraGridQG5Adressen {
    Q_OBJECT
public:
    using TfraGridQG5Adressen::TfraGridQG5Adressen;

protected:
    void StartCreate() override;
};

// The delivery addresses of a customer: the further address's number,
// names, place, street, group, first free field and order block; key LFDNR,
// no mark column.
class TfraGridQG5Kunlief : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

// The customers of a representative: number, names, place, commission,
// contact and change dates; key LFDNR, no mark column.
class TfraGridQG5MabKun : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

// The sales documents of a representative with their commission; footer
// sums of the commission and the end amount.
class TfraGridQG5MabProvision : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

// A supplier's programme: the articles whose main supplier he is, and his
// special purchase prices.
class TfraGridQG5LPArtikel : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5LPArtikelpreise : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

// The serial numbers sold to a customer or bought from a supplier.
class TfraGridQG5AdrSernr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};
