/*
 * Brings a staged row back to its parsed order and picks the address bags that belong to it.
 * ParseXML runs the sequence: it reads the document again only when the row's batch is not the one
 * in memory, finds the order by its position, stamps the staged values on it when not quiet, and
 * chooses the bags last. The order and bag pointers lead into objects held by FEngine, so they are
 * good until the next ParseXML or Clear.
 */
#include "shop/impauftragparser.h"

#include "base/exceptionname.h"
#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/znprovider.h"
#include "model/impauftragnodataobj.h"
#include "schema/btglobalsmod.h"
#include "shop/xmlbags.h"

namespace {

const QString kNrFeld = QStringLiteral("NR");

void AddLog(TStringList *log, const TXMLData &bag)
{
    if (log && !bag.LogText().isEmpty())
        log->Add(bag.LogText());
}

// An address the document did not give stays untouched, because ChooseBags asks Written()
// afterwards.
void NummerUndLand(TXMLAdresse &bag, const QString &nr)
{
    if (!bag.Written())
        return;
    bag.SetValue(kNrFeld, nr);
    bag.SetValue(QStringLiteral("LAND"), BTGLaender().FindKuerzelByLand(bag.GetValue(QStringLiteral("LAND"))));
}

} // namespace

TBcd ImpAuftragGesamtpreis(const TXMLAtrpos &position)
{
    const QString gpreis = QStringLiteral("GPREIS");
    if (position.Get_ValueWritten(gpreis) && !position.Get_Bcds(gpreis).IsZero())
        return position.Get_Bcds(gpreis);
    const TBcd summe = position.Get_Bcds(QStringLiteral("EPREIS")) * position.Get_Bcds(QStringLiteral("MENGE"));
    const QString einheit = QStringLiteral("PREISEINHEIT");
    const TBcd preiseinheit = position.Get_Bcds(einheit);
    // EPREIS 12,50 times MENGE 40 is 500, and a PREISEINHEIT of 100 makes it 5,00. Zero is caught
    // here, before the division; the undivided product goes back unrounded.
    if (!position.Get_ValueWritten(einheit) || preiseinheit == TBcd(1) || preiseinheit.IsZero())
        return summe;
    return MyRoundGPreis(summe / preiseinheit);
}

TImpAuftragParser::TImpAuftragParser()
{
    // The row's document was read once when it was staged, and a document
    // that broke off was gone on with then: reading it again asks nothing.
    // Only whole orders were staged; the take-over refuses any other.
    FEngine.OnParseError = TXMLAtrImport::TParseErrorMode::GoOn;
}

TImpAuftragParser::~TImpAuftragParser() = default;

void TImpAuftragParser::Clear()
{
    FXMLID = 0;
    FAuftrag = nullptr;
    FRechnung = FBeleg = FLiefer = nullptr;
}

bool TImpAuftragParser::ParseXML(const TCustomImpAuftragNoData &row, bool quiet, TStringList *log)
{
    // Cleared first, so that a false return leaves no order of an earlier row behind.
    FAuftrag = nullptr;
    FRechnung = FBeleg = FLiefer = nullptr;
    if (!row.Get_Active() || !row.ExistsDS())
        return false;
    const int xmlid = row.Get_XMLID();
    // Batch number 0 names no batch, so such a row is read anew.
    if (xmlid == 0 || xmlid != FXMLID) {
        // Forgotten before reading: after a failure the next row of the batch reads again instead
        // of using a half-filled engine.
        FXMLID = 0;
        if (!ReadDocument(row))
            return false;
        FXMLID = xmlid;
    }
    const int index = row.Get_AUFTRAGXMLPOS();
    if (index < 0 || index >= FEngine.Count())
        return false;
    FAuftrag = &FEngine.Auftrag(index);
    // This changes the order in the engine's memory, so a later quiet call for the same row sees
    // the stamped values.
    if (!quiet)
        PrepareForTakeOver(row, log);
    ChooseBags();
    return true;
}

bool TImpAuftragParser::ReadDocument(const TCustomImpAuftragNoData &row)
{
    QString dokument, definition;
    try {
        if (!FLeser)
            FLeser = std::make_unique<TImpAuftragDokumentLeser>(row.ZNDBProvider());
        // A row deleted meanwhile gives no document.
        const TImpAuftragDokument gelesen = FLeser->Lesen(row.Get_LFDNR(), row.Get_XMLID());
        dokument = gelesen.XML;
        definition = gelesen.Definition;
    } catch (const std::exception &e) {
        MsgError(QStringLiteral("Beim Auslesen der Importdaten ist ein Fehler aufgetreten:\r\n%1.%2")
                     .arg(ExceptionClassName(e), ExceptionText(e)));
        return false;
    }
    if (dokument.trimmed().isEmpty() || definition.trimmed().isEmpty())
        return false;
    return FEngine.Start(dokument, definition);
}

void TImpAuftragParser::PrepareForTakeOver(const TCustomImpAuftragNoData &row, TStringList *log)
{
    TXMLAuftrag &auftrag = *FAuftrag;
    AddLog(log, auftrag);
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        AddLog(log, auftrag.Atrpos(i));
    auftrag.SetValue(QStringLiteral("AUFTRAGNR"), row.Get_AUFTRAGNR());
    NummerUndLand(auftrag.AtrAdresse(), row.Get_KUNDENNR());
    NummerUndLand(auftrag.KunAdresse(), row.Get_KUNNR());
    NummerUndLand(auftrag.LfrAdresse(), row.Get_LFRNR());
}

void TImpAuftragParser::ChooseBags()
{
    TXMLAuftrag &auftrag = *FAuftrag;
    // The invoice address comes first because the document address falls back on it. With neither
    // address written, both point to the unwritten document bag and are not null.
    FRechnung = auftrag.KunAdresse().Written() ? &auftrag.KunAdresse() : &auftrag.AtrAdresse();
    FBeleg = auftrag.AtrAdresse().Written() ? &auftrag.AtrAdresse() : FRechnung;
    FLiefer = auftrag.LfrAdresse().Written() ? &auftrag.LfrAdresse() : nullptr;
}
