#pragma once
// A definition file of the master-data import: the source format, the
// mapping and the mode, as an INI file of our own (sections "Quelle",
// "Zuordnung", "Modus"), marked with the kind it was saved for in the
// section and key IMPART. A file without the section "Quelle" and a known
// format is not ours.
//
//   SaveImpDefinition(datei, definition, iaKunden);   // IMPART=vqImpKunden
//   if (ImpArtBeforeLoad(datei, iaKunden))             // asks when marked for another kind
//       definition = LoadImpDefinition(datei);         // raises EImpDefinition

#include "tools/impart.h"
#include "tools/impquelle.h"

#include <QStringList>

TESSARO_EXCEPTION(EImpDefinition, Exception)

struct TImpDefinition {
    TImpQuellFormat Quelle;
    QStringList Zuordnung; // "FIELD=source" for each mapped field
    TImportMode Modus = imAppend;
};

// Writes the file whole (a new file replaces the old one once complete),
// marked for the kind.
void SaveImpDefinition(const QString &datei, const TImpDefinition &definition, TImpArt art);
// Raises EImpDefinition ("Die Definitionsdatei "<name>" ist ungültig.") for
// a file that is missing or not ours.
TImpDefinition LoadImpDefinition(const QString &datei);

// The file's IMPART mark; empty when it has none.
QString ReadImpArtWert(const QString &datei);
void WriteImpArt(const QString &datei, TImpArt art);
// Whether the file may be loaded for the kind: a file without mark or with
// the kind's mark may; a file marked for another kind asks "Die Datei ist
// schon als "<kind name>" gekennzeichnet! ..." and Yes marks it for this
// kind, No leaves it unloaded.
bool ImpArtBeforeLoad(const QString &datei, TImpArt art);
