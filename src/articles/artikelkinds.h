#pragma once
// What the frameworks need to know of an article object: the record
// navigator's kind (the article list opens it; an article query is shown like
// an article but opens nothing) and the document folder of its row (by
// article number). Other objects are none of these.

#include "forms/dokumentrecord.h"
#include "forms/navigatorkind.h"

#include <optional>

class TZNDBObject;

TNavigatorKind ArtikelNavigatorKind(const TZNDBObject &object);
std::optional<TDokumentRecord> ArtikelDokumentRecord(const TZNDBObject &object);
