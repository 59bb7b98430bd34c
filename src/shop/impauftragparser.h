#pragma once
// TImpAuftragParser: a staged IMPAUFTRAG row read back into its order. The
// row's batch keeps the whole document (XMLDATA) and definition (DEFDATA)
// (impauftragdokument.h); the engine runs on them again and the row's order (AUFTRAGXMLPOS) becomes the
// parsed order. Rows of one document share their batch number (XMLID): the
// next row of the same batch reuses the orders in memory.
//
//   TImpAuftragParser parser;
//   if (parser.ParseXML(row, true, nullptr))      // quiet: for showing the row
//       ... parser.Auftrag()->Atrpos(i) ...
//   if (parser.ParseXML(row, false, &log))        // the take-over
//       ... parser.Rechnungsadresse() ...
//
// Not quiet, the order and its addresses get the numbers as staged (the
// offsets included) and the countries as codes, and the three bags the
// take-over uses are chosen: the invoice address (the customer address when
// the document gave one, else the document address), the document address
// (else the invoice address) and the delivery address (none when not given).
//
// A read error of the row is shown (and gives false); a document that does
// not parse at all, or a row that is gone, gives false silently. A document
// that broke off is read as far as it goes, without asking; an order it
// left incomplete is parsed as such (TXMLAuftrag::Incomplete). Main thread.

#include "shop/impauftragdokument.h"
#include "shop/xmlatrimportmod.h"

#include <QString>
#include <memory>

class TCustomImpAuftragNoData;
class TStringList;

class TImpAuftragParser {
public:
    TImpAuftragParser();
    ~TImpAuftragParser();
    TImpAuftragParser(const TImpAuftragParser &) = delete;
    TImpAuftragParser &operator=(const TImpAuftragParser &) = delete;

    // Whether the row's order is available (see the file comment); log
    // takes the bags' lines when not quiet (may be none).
    bool ParseXML(const TCustomImpAuftragNoData &row, bool quiet, TStringList *log);
    // Forgets the parsed order and the batch (the next row reads its document).
    void Clear();

    TXMLAtrImport &Engine() { return FEngine; }
    TXMLAuftrag *Auftrag() const { return FAuftrag; }
    TXMLAdresse *Rechnungsadresse() const { return FRechnung; }
    TXMLAdresse *Belegadresse() const { return FBeleg; }
    TXMLAdresse *Lieferadresse() const { return FLiefer; }

private:
    bool ReadDocument(const TCustomImpAuftragNoData &row);
    void PrepareForTakeOver(const TCustomImpAuftragNoData &row, TStringList *log);
    void ChooseBags();

    TXMLAtrImport FEngine;
    std::unique_ptr<TImpAuftragDokumentLeser> FLeser;
    int FXMLID = 0;
    TXMLAuftrag *FAuftrag = nullptr;
    TXMLAdresse *FRechnung = nullptr;
    TXMLAdresse *FBeleg = nullptr;
    TXMLAdresse *FLiefer = nullptr;
};

// The total a grid line shows for a position: GPREIS when written and not
// zero, else EPREIS x MENGE, divided by a written PREISEINHEIT other than 1
// (and other than 0, which divides nothing) and rounded as a total price.
TBcd ImpAuftragGesamtpreis(const TXMLAtrpos &position);
