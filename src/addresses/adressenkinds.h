#pragma once
// What the frameworks need to know of an address object: the record
// navigator's kind (the customers', suppliers' or staff list opens it, by the
// address's kind) and the document folder of its row (by kind, number and
// search term). An address of another kind (a contact person's, say) has
// neither a list nor a folder; other objects are none of these.

#include "forms/dokumentrecord.h"
#include "forms/navigatorkind.h"

#include <optional>

class TZNDBObject;

TNavigatorKind AdressenNavigatorKind(const TZNDBObject &object);
std::optional<TDokumentRecord> AdressenDokumentRecord(const TZNDBObject &object);
