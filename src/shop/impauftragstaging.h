#pragma once
// TImpAuftragStaging: the staging of the XML order import. One order
// document (a shop's answer, an order file, a marketplace list turned into
// XML) runs through the import engine with its definition, and every order
// found becomes one row of IMPAUFTRAG. The orders of a document share its
// batch number (XMLID), and the first of them staged keeps the whole
// document (XMLDATA) and the definition (DEFDATA) for all of them, under the
// batch number as its record number: the imported-orders window and the
// take-over read it from there (impauftragdokument.h), and a company grows
// by a document once, not once per order. GUI-free: the XML-import window drives it, and so may any
// other caller.
//
//   TStringList log;
//   TImpAuftragStaging staging(log);
//   staging.Herkunft = QStringLiteral("S1");
//   staging.AtrNrOffset = 5000;
//   if (staging.ImportToImpAuftrag(document, definition, QString())) ...
//
// Numbers: an order number longer than the column keeps its last 12
// characters; a numeric one gets the order offset added, and like every
// other number it is right-aligned to the column when it is all digits
// (customer and delivery address numbers with their offsets, width 8).
// AUFTRAGID keeps the shop's number before the offset. An order whose
// number is already staged (trimmed, any case) is only logged. An order one
// of whose numbers is longer than its column after the offset (a cut number
// would be another's) is not staged: an error naming the order and the
// field; the run goes on with the next order, and the document counts as
// not read whole.
//
// Each order is one transaction: its row (and the document, for the first)
// are written together or not at all. A database error rolls that order back
// and leaves the run (raised): the orders before it stay staged. Texts
// longer than their column are cut to its width and counted as warnings.
// Main thread only; the company's stores and lookup lists must be open.

#include "base/stringlist.h"
#include "db/znpoolobject.h"
#include "model/btobj_documents.h"
#include "shop/xmlatrimportmod.h"

#include <QString>
#include <memory>

class TZNDBQuery;

class TImpAuftragStaging {
public:
    // Engine errors and the run's lines go to log, in the order they arise.
    explicit TImpAuftragStaging(TStringList &log);
    ~TImpAuftragStaging();
    TImpAuftragStaging(const TImpAuftragStaging &) = delete;
    TImpAuftragStaging &operator=(const TImpAuftragStaging &) = delete;

    // The origin code ("S1" to "S5", "D") and the offsets of the next runs.
    QString Herkunft;
    qint64 AtrNrOffset = 0;
    qint64 KunNrOffset = 0;
    qint64 LfrNrOffset = 0;

    // Runs the document and stages its orders; originText, when set, is
    // added to each order's BEMERKUNG as a line of its own; lesefehler are
    // the errors found in the source before it became this document (lines
    // of a marketplace list that could not be read), counted with the run's,
    // and warnungen its warnings (a mislabelled encoding) likewise.
    // True when the document was read whole and nothing went wrong; true for
    // an empty document. False when the engine failed (one error counted,
    // nothing staged), when the document broke off (one error counted; its
    // whole orders are staged, the order it broke off in is not), when an
    // order was left out for a number too long for its column, or when
    // lesefehler is not 0; a document nested deeper than any order document
    // fails the engine. Raises what the database raised while staging.
    bool ImportToImpAuftrag(const QString &orderText, const QString &definitionText, const QString &originText,
                            int lesefehler = 0, int warnungen = 0);

    // Of the last run.
    int Fehler() const { return FFehler; }
    int Warnungen() const { return FWarnungen; }
    int Importiert() const { return FImportiert; }
    // The highest numeric shop order number seen; 0 when none was numeric.
    qint64 HoechsteAuftragID() const { return FHoechsteAuftragID; }
    // The batch number shared by the document's rows; 0 when none was drawn.
    int XMLID() const { return FXMLID; }

    TXMLAtrImport &Engine() { return FEngine; }

private:
    struct TDokument {
        const QString &OrderText;
        const QString &DefinitionText;
        const QString &OriginText;
    };
    void StageAll(const TDokument &dokument);
    void WriteImpAuftrag(TXMLAuftrag &auftrag, int index, const TDokument &dokument);
    // The order's number as staged; empty when it has none or one of its
    // numbers is too long for its column (logged).
    QString PrepareNumbers(TXMLAuftrag &auftrag, QString &auftragID);
    // False, an error counted and logged naming the order and the field,
    // when the number is longer than the field's width.
    bool PasstInsFeld(const QString &auftrag, const QString &was, const QString &nummer, const QString &feld, int breite);
    // Logs why an order already staged is skipped; false when it is new.
    bool AlreadyStaged(const QString &auftragnr);
    void InsertRow(TXMLAuftrag &auftrag, int index, const QString &auftragID, const TDokument &dokument);
    void FillRow(TXMLAuftrag &auftrag, int index, const QString &auftragID, const TDokument &dokument);
    void FillAddress(const char *prefix, const TXMLAdresse &adresse, bool withContact);
    // The text into the column, cut to its width (one warning per cut).
    void Put(const QString &column, const QString &text);
    void LogOrder(const TXMLAuftrag &auftrag);
    void Log(const QString &line) { FLog.Add(line); }
    TZNDBQuery &ExistsQuery();

    TStringList &FLog;
    TXMLAtrImport FEngine;
    TZNObjHandle<TImpAuftragNoData> FImpAuftrag;
    std::unique_ptr<TZNDBQuery> FUpdate;
    std::unique_ptr<TZNDBQuery> FExists;
    int FFehler = 0;
    int FWarnungen = 0;
    int FImportiert = 0;
    int FXMLID = 0;
    bool FDokumentGeschrieben = false; // a row of the batch keeps the document
    bool FNummerZuLang = false;        // an order was left out for a number too long
    int FCutWarnings = 0;
    qint64 FHoechsteAuftragID = 0;
};

// The text right-aligned to width when it is all digits (trimmed first),
// else trimmed; numeric texts of the shop get the offset added first.
QString ImpAuftragNummer(const QString &text, qint64 offset, int width);
