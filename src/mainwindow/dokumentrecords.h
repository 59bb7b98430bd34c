#pragma once
// The document-folder kinds of the program's table objects: addresses by
// their kind (customer, supplier, staff), documents by their side, articles,
// open items by their document's side. An address or document of no kind
// (any other ART) and every other table object have no folder.

#include "forms/dokumentrecord.h"

#include <optional>

class TZNDBObject;

std::optional<TDokumentRecord> ModelDokumentRecord(const TZNDBObject &object);
// Installs ModelDokumentRecord as the program's reader; returns the one before.
TDokumentRecordReader InstallModelDokumentRecords();
