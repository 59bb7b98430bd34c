#pragma once
// The hand-written tier of the table objects on znqAdressen (ADRESSEN), with the
// classes of its further kinds: TCustomKunde, TCustomMitarbeiter, TCustomLieferant.
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomAdressen : public TBaseAdressen {
public:
    using TBaseAdressen::TBaseAdressen;
};

class TCustomKunde : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
};

class TCustomMitarbeiter : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
};

class TCustomLieferant : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
};
