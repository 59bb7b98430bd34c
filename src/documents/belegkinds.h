#pragma once
// What the frameworks need to know of a document or open-item object: the
// record navigator's kind (the sales or purchase document list opens a
// document, by its side; an open item is shown but opens nothing) and the
// document folder of its row (documents by their side and number, open
// items by their document's). A document of neither side and other objects
// are none of these.

#include "forms/dokumentrecord.h"
#include "forms/navigatorkind.h"

#include <optional>

class TZNDBObject;

TNavigatorKind BelegNavigatorKind(const TZNDBObject &object);
std::optional<TDokumentRecord> BelegDokumentRecord(const TZNDBObject &object);
