#pragma once
// The hand-written tier of the table objects on znqZahlweise (ZAHLWEISE).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomZahlweise : public TBaseZahlweise {
public:
    using TBaseZahlweise::TBaseZahlweise;
};
