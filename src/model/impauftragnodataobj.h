#pragma once
// The hand-written tier of the table objects on znqImpAuftragNoData (IMPAUFTRAG).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomImpAuftragNoData : public TBaseImpAuftragNoData {
public:
    using TBaseImpAuftragNoData::TBaseImpAuftragNoData;
};
