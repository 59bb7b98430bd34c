#pragma once
// The hand-written tier of the table objects on znqAuftrag (AUFTRAG), with the
// classes of its further kinds: TCustomAuftrag, TCustomBestellung.
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomAtrBst : public TBaseAtrBst {
public:
    using TBaseAtrBst::TBaseAtrBst;
};

class TCustomAuftrag : public TCustomAtrBst {
public:
    using TCustomAtrBst::TCustomAtrBst;
};

class TCustomBestellung : public TCustomAtrBst {
public:
    using TCustomAtrBst::TCustomAtrBst;
};
