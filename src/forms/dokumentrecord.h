#pragma once
// What the document folders need to know of a record: its kind (customer,
// sales document, article ...) and the texts its folder is named by. The
// table objects that know this (addresses, documents, articles, open items)
// live above this library: each subject module registers a reader that
// answers for its own (moduleregistry.h); for every object no reader knows,
// a record has no document folder.
//
//   ModuleRegistry().AddDokumentRecordReader([](const TZNDBObject &o) -> std::optional<TDokumentRecord> {
//       if (auto *adr = dynamic_cast<const TCustomAdressen *>(&o); adr && adr->isKunde())
//           return TDokumentRecord{daKunde, adr->Get_NR(), adr->Get_SUCHBEGRIFF()};
//       ...
//       return std::nullopt;
//   });

#include <QString>
#include <functional>
#include <optional>

class TZNDBObject;

// The record kinds in the order they are recognised.
enum TDokumentArt {
    daKunde,
    daLieferant,
    daMitarbeiter,
    daAuftrag,
    daBestellung,
    daArtikel,
    daOPAuftrag,
    daOPBestellung,
};
inline constexpr int DokumentArtCount = 8;

struct TDokumentRecord {
    TDokumentArt Art = daKunde;
    // NR, AUFTRAGNR, ARTIKELNR or ATRAUFTRAGNR as stored.
    QString Nummer;
    // The search term of an address; unused for the other kinds.
    QString Suchbegriff;
};

// How the folders of one kind are found and named.
struct TDokumentArtInfo {
    const char *SettingKey;   // base folder in the per-user blob settings
    QString KindFolder;       // below "Dokumente"
    QString RecordPrefix;     // before the number
    bool WithSuchbegriff;     // addresses: " - " and the search term follow
    QString RootCaption;      // entry of the explorer's folder choice
};
const TDokumentArtInfo &DokumentArtInfo(TDokumentArt art);

// Answers the record of the object's current row, or nothing when the
// object is none of the kinds. Called only when the object holds a row.
using TDokumentRecordReader = std::function<std::optional<TDokumentRecord>(const TZNDBObject &object)>;
// The record of the object's current row as the registered readers answer
// it; nothing without an object or a row, and for objects of none of the
// kinds.
std::optional<TDokumentRecord> ReadDokumentRecord(const TZNDBObject *object);
