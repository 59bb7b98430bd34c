#pragma once
// The rules that complete a new article of the master-data import: the
// template article's values where the file left a field empty, else the
// eight defaults; the audit columns; LFDNR and number (mapped:
// right-aligned to 15, else drawn from GEN_ARTNR past the numbers in use);
// the name as text when the company's setting "ArtBezText" asks for it and
// the file gives no text; store 0 made the main store; a picture file named
// in BILD loaded into it (anything else leaves BILD empty); and after the
// insert the opening stock.
//
//   IsValidPictureFilename("bilder/schraube.jpg")   // true; "a?.jpg" false

#include "tools/impbestand.h"
#include "tools/impregeln.h"
#include "tools/impvorlage.h"

#include <memory>
#include <optional>

// No character a file name may not hold (* ? " < > |), and only printable
// ASCII, the euro sign and the German umlauts and ß. "/" separates folders.
bool IsValidPictureFilename(const QString &name);
// The picture file's content; empty when the name is no loadable picture file.
QByteArray ImpBild(const QString &name);

class TImpArtikelRegeln : public TImpBasisRegeln {
public:
    void Prepare(TImpRegelKontext &kontext) override;
    void Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext) override;
    void AfterInsert(qint64 lfdnr, const TImpNeuerSatz &satz, TImpRegelKontext &kontext) override;

private:
    bool ArtBezText();

    TImpVorlage FVorlage;
    std::optional<bool> FArtBezText; // asked at the run's first new article
    std::unique_ptr<TImpBestand> FBestand;
};
