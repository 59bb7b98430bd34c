/*
 * Stages the orders of one document as table rows and keeps the run's counts. ImportToImpAuftrag
 * resets the state, starts the engine and hands its orders to StageAll, which draws one batch
 * number for them. WriteImpAuftrag then takes each order through its checks: completeness,
 * numbers, duplicates. What passes is written by InsertRow in a transaction of its own and logged
 * afterwards. PrepareNumbers writes the final numbers into the bags, and FillRow reads them from
 * there, so that order of calls matters.
 */
#include "shop/impauftragstaging.h"

#include "base/verove.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/fieldfit.h"
#include "db/params.h"
#include "db/sqlgenerator.h"
#include "db/zndefaultgenerator.h"
#include "db/znprovider.h"
#include "model/objecttransaction.h"
#include "schema/btglobalsmod.h"
#include "shop/imptextkuerzung.h"
#include "shop/xmlbags.h"

#include <QScopeGuard>

namespace {

// These widths serve twice: ImpAuftragNummer aligns to them and PasstInsFeld refuses what exceeds
// them.
constexpr int kAuftragnrBreite = 12;
constexpr int kAdressnrBreite = 8;

// The whole text as a 64-bit integer (blanks around it allowed).
bool ReadsAsInteger(const QString &text, qint64 &value)
{
    bool ok = false;
    // Digits beyond the 64-bit range fail here and then count as text, which gets no offset.
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

QString Zahl(int value) { return QString::number(value); }

int OrderErrors(const TXMLAuftrag &auftrag)
{
    int errors = auftrag.ErrorCount() + auftrag.AtrAdresse().ErrorCount() + auftrag.KunAdresse().ErrorCount()
                 + auftrag.LfrAdresse().ErrorCount();
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        errors += auftrag.Atrpos(i).ErrorCount();
    return errors;
}

// The warnings of positions are theirs alone: they do not count for the order.
int OrderWarnings(const TXMLAuftrag &auftrag)
{
    return auftrag.WarningCount() + auftrag.AtrAdresse().WarningCount() + auftrag.KunAdresse().WarningCount()
           + auftrag.LfrAdresse().WarningCount();
}

// The address the row's own columns describe: the document address, else the customer's.
const TXMLAdresse &DocumentAddress(const TXMLAuftrag &auftrag)
{
    return auftrag.AtrAdresse().Written() ? auftrag.AtrAdresse() : auftrag.KunAdresse();
}

// The customer columns: the customer address, else the document address.
const TXMLAdresse &CustomerAddress(const TXMLAuftrag &auftrag)
{
    return auftrag.KunAdresse().Written() ? auftrag.KunAdresse() : auftrag.AtrAdresse();
}

} // namespace

// With an offset of 5000 the text "0012" becomes 5012; with an offset of 0 it becomes 12, since
// the number is written anew without its leading zeros. A text such as "A-12" gets no offset.
QString ImpAuftragNummer(const QString &text, qint64 offset, int width)
{
    QString nummer = text;
    if (qint64 value = 0; ReadsAsInteger(nummer, value))
        nummer = QString::number(value + offset);
    return NumRight(nummer, width);
}

TImpAuftragStaging::TImpAuftragStaging(TStringList &log) : FLog(log)
{
    // The list is held by reference and also given to the engine, so it must outlive this object.
    FEngine.SetTraceSink(&FLog);
    FEngine.SetErrorSink(&FLog);
    FImpAuftrag = TImpAuftragNoData::GetObjHandle();
    FImpAuftrag->AutoTransaction = true;
    FImpAuftrag->AutoLock = true;
    FImpAuftrag->AutoRefresh = true;
    // The query comes from the row object's own provider, so that the document is written within
    // the transaction InsertRow opens on that object.
    FUpdate = FImpAuftrag->ZNDBProvider().GetZNDBQuery(
        QStringLiteral("update IMPAUFTRAG set XMLDATA=:XMLDATA,DEFDATA=:DEFDATA where LFDNR=:LFDNR"));
    FUpdate->Set_Prepared(true);
}

TImpAuftragStaging::~TImpAuftragStaging() = default;

bool TImpAuftragStaging::ImportToImpAuftrag(const QString &orderText, const QString &definitionText,
                                            const QString &originText, int lesefehler, int warnungen)
{
    // The counts start from what the source already had, and everything else starts from zero, so
    // one object can run several documents in turn.
    FFehler = lesefehler;
    FWarnungen = warnungen;
    FImportiert = 0;
    FXMLID = 0;
    FHoechsteAuftragID = 0;
    FNummerZuLang = false;
    bool ok = true;
    bool ganz = true;
    if (!orderText.trimmed().isEmpty()) {
        ok = FEngine.Start(orderText, definitionText);
        // A document that broke off is an error even when its whole orders are staged.
        ganz = FEngine.ReadWhole();
        // A failed start and a broken document count as one error together, not as two.
        if (!ok || !ganz)
            ++FFehler;
    }
    // The text is asked again because a blank document never reached the engine, whose count could
    // still be that of an earlier run.
    const int gefunden = orderText.trimmed().isEmpty() ? 0 : FEngine.Count();
    if (ok)
        Log(QStringLiteral("Anzahl gefundener Aufträge: %1").arg(gefunden));
    // TDokument holds references only; the three texts and the temporary live until StageAll
    // returns.
    if (ok && gefunden > 0)
        StageAll({orderText, definitionText, originText});
    // Errors found in the fields of an order raise the count but do not make the result false.
    // Neither does an order without a number or one that is already staged.
    const bool fehlerfrei = ok && ganz && lesefehler == 0 && !FNummerZuLang;
    Log((fehlerfrei ? QStringLiteral("Import abgeschlossen.\r\n")
                    : QStringLiteral("Der Import wurde wegen eines Fehlers beendet.\r\n"))
        + QStringLiteral("Es wurden %1 Aufträge importiert. Dabei sind %2 Fehler und %3 Warnungen aufgetreten.")
              .arg(Zahl(FImportiert), Zahl(FFehler), Zahl(FWarnungen)));
    return fehlerfrei;
}

void TImpAuftragStaging::StageAll(const TDokument &dokument)
{
    // The batch number is drawn before any order is checked, so XMLID() can be set although no row
    // was written.
    FXMLID = DefaultLfdnrGenerator()->GetID();
    FDokumentGeschrieben = false;
    if (!FImpAuftrag->Get_Active())
        FImpAuftrag->OpenEmpty();
    for (int i = 0; i < FEngine.Count(); ++i)
        WriteImpAuftrag(FEngine.Auftrag(i), i, dokument);
}

void TImpAuftragStaging::WriteImpAuftrag(TXMLAuftrag &auftrag, int index, const TDokument &dokument)
{
    // No error is added here, as ImportToImpAuftrag has already counted the broken document.
    if (auftrag.Incomplete()) {
        const QString nr = auftrag.GetValue(QStringLiteral("AUFTRAGNR")).trimmed();
        Log((nr.isEmpty() ? QStringLiteral("Fehler: Ein Auftrag")
                          : QStringLiteral("Fehler: Der Auftrag %1").arg(nr))
            + QStringLiteral(" wurde nicht vollständig gelesen, da die Datei an dieser Stelle fehlerhaft ist. "
                             "Er wird nicht übertragen.\r\n"));
        return;
    }
    QString auftragID;
    const QString auftragnr = PrepareNumbers(auftrag, auftragID);
    if (auftragnr.isEmpty())
        return;
    Log(QStringLiteral("Übertrage Auftrag %1 mit %2 Positionen").arg(auftragnr.trimmed(), Zahl(auftrag.AtrposCount())));
    // Orders are written one after the other, so a number that occurs twice in one document is
    // found here the second time.
    if (AlreadyStaged(auftragnr))
        return;
    // Put counts the cuts while the row is filled and LogOrder adds them to the run, so the count
    // has to start at zero for each order.
    FCutWarnings = 0;
    InsertRow(auftrag, index, auftragID, dokument);
    LogOrder(auftrag);
    // Reached only after the commit; an order whose insert raised is not counted.
    ++FImportiert;
}

QString TImpAuftragStaging::PrepareNumbers(TXMLAuftrag &auftrag, QString &auftragID)
{
    QString nummer = auftrag.GetValue(QStringLiteral("AUFTRAGNR")).trimmed();
    if (nummer.isEmpty()) {
        Log(QStringLiteral("Es wurde keine Auftragsnummer übergeben\r\n"));
        return QString();
    }
    // The end of the number is kept: "2024-000012345" has 14 characters and becomes
    // "24-000012345".
    if (nummer.size() > kAuftragnrBreite)
        nummer = nummer.right(kAuftragnrBreite);
    auftragID = nummer;
    // Taken before the offset and before the checks below, so an order that is refused or already
    // staged counts for the highest number as well.
    if (qint64 shopNummer = 0; ReadsAsInteger(nummer, shopNummer) && shopNummer > FHoechsteAuftragID)
        FHoechsteAuftragID = shopNummer;
    // Messages name the order by the shop's number, not by the one with the offset.
    const QString shopNr = nummer;
    // The offset can make a number outgrow its column: 999999999999 plus 1 has 13 digits and is
    // refused below.
    nummer = ImpAuftragNummer(nummer, AtrNrOffset, kAuftragnrBreite);
    const QString nr = QStringLiteral("NR");
    TXMLAdresse &kunde = auftrag.KunAdresse();
    TXMLAdresse &liefer = auftrag.LfrAdresse();
    // An address that was not given has an empty number, which passes the width check.
    const QString kundeNr = kunde.Written() ? ImpAuftragNummer(kunde.GetValue(nr), KunNrOffset, kAdressnrBreite) : QString();
    const QString lieferNr = liefer.Written() ? ImpAuftragNummer(liefer.GetValue(nr), LfrNrOffset, kAdressnrBreite) : QString();
    // A number cut to its column would be another order's or customer's.
    if (!PasstInsFeld(shopNr, QStringLiteral("Auftragsnummer"), nummer, QStringLiteral("AUFTRAGNR"), kAuftragnrBreite)
        || !PasstInsFeld(shopNr, QStringLiteral("Kundennummer"), kundeNr, QStringLiteral("KUNNR"), kAdressnrBreite)
        || !PasstInsFeld(shopNr, QStringLiteral("Nummer der Lieferadresse"), lieferNr, QStringLiteral("LFRNR"),
                         kAdressnrBreite))
        return QString();
    // Written back only when all three numbers fit, so a refused order keeps the values it came
    // with.
    auftrag.SetValue(QStringLiteral("AUFTRAGNR"), nummer);
    if (kunde.Written())
        kunde.SetValue(nr, kundeNr);
    if (liefer.Written())
        liefer.SetValue(nr, lieferNr);
    return nummer;
}

bool TImpAuftragStaging::PasstInsFeld(const QString &auftrag, const QString &was, const QString &nummer,
                                      const QString &feld, int breite)
{
    // Trimmed, because the blanks of the right alignment are no part of the number.
    if (nummer.trimmed().size() <= breite)
        return true;
    ++FFehler;
    FNummerZuLang = true;
    Log(QStringLiteral("Fehler: Der Auftrag %1 wird nicht übertragen, da seine %2 %3 länger ist als die %4 Zeichen des "
                       "Feldes %5.\r\n")
            .arg(auftrag, was, nummer.trimmed())
            .arg(breite)
            .arg(feld));
    return false;
}

TZNDBQuery &TImpAuftragStaging::ExistsQuery()
{
    if (!FExists) {
        // Trimming and upper case here match what AlreadyStaged does to the parameter; changing
        // one side alone would let duplicates through.
        FExists = FImpAuftrag->ZNDBProvider().GetZNDBQuery(
            QStringLiteral("select UEBERNOMMEN from IMPAUFTRAG where upper(trim(AUFTRAGNR))=:AUFTRAGNR"));
        FExists->Set_Prepared(true);
    }
    return *FExists;
}

bool TImpAuftragStaging::AlreadyStaged(const QString &auftragnr)
{
    TZNDBQuery &exists = ExistsQuery();
    exists.Params().ParamByName(QStringLiteral("AUFTRAGNR")).SetAsString(auftragnr.trimmed().toUpper());
    TDataSet &rows = exists.Dataset();
    rows.Open();
    // The query is kept for the next order, so it is closed on every way out, an exception
    // included.
    const auto close = qScopeGuard([&rows] { rows.Close(); });
    if (rows.Eof())
        return false;
    const bool uebernommen = rows.Fields()[0].AsString() == u"J";
    Log(uebernommen ? QStringLiteral("Auftrag wurde schon übernommen\r\n")
                    : QStringLiteral("Auftrag existiert schon in der Importtabelle\r\n"));
    return true;
}

void TImpAuftragStaging::InsertRow(TXMLAuftrag &auftrag, int index, const QString &auftragID, const TDokument &dokument)
{
    TImpAuftragNoData &row = *FImpAuftrag;
    TObjectTransaction transaction(row);
    try {
        row.Insert();
        FillRow(auftrag, index, auftragID, dokument);
        // The first order staged keeps the document for the batch, under the
        // batch's number, where its readers look first.
        if (!FDokumentGeschrieben)
            row.Set_LFDNR(FXMLID);
        // The row has to exist before the document can be put into it: the update below finds it
        // by its LFDNR.
        row.Post();
        if (!FDokumentGeschrieben) {
            FUpdate->Params().ParamByName(QStringLiteral("XMLDATA")).SetAsString(dokument.OrderText);
            FUpdate->Params().ParamByName(QStringLiteral("DEFDATA")).SetAsString(dokument.DefinitionText);
            FUpdate->Params().ParamByName(QStringLiteral("LFDNR")).SetAsInteger(int(row.Get_LFDNR()));
            FUpdate->ExecSQL();
        }
        transaction.Commit();
        // Set after the commit, so that a first row which was rolled back does not pass for the
        // keeper of the document.
        FDokumentGeschrieben = true;
    } catch (...) {
        // Takes the row object out of insert mode; the transaction, left without a commit, undoes
        // the database side.
        row.Cancel();
        throw;
    }
}

void TImpAuftragStaging::FillRow(TXMLAuftrag &auftrag, int index, const QString &auftragID, const TDokument &dokument)
{
    TImpAuftragNoData &row = *FImpAuftrag;
    row.Set_ART(QStringLiteral("A"));
    Put(QStringLiteral("HERKUNFT"), Herkunft);
    Put(QStringLiteral("AUFTRAGNR"), auftrag.GetValue(QStringLiteral("AUFTRAGNR")));
    Put(QStringLiteral("AUFTRAGID"), auftragID);
    const QDate datum = auftrag.Get_DateTimes(QStringLiteral("DATUM"));
    // The day is stored with time 00:00; a missing or unreadable date leaves the column without a
    // value.
    row.Set_DATUM(datum.isValid() ? QDateTime(datum, QTime(0, 0)) : QDateTime());
    row.Set_UEBERNOMMEN(false);
    QString bemerkung = auftrag.GetValue(QStringLiteral("BEMERKUNG"));
    if (!dokument.OriginText.isEmpty())
        bemerkung += (bemerkung.isEmpty() ? QString() : QStringLiteral("\r\n")) + dokument.OriginText;
    row.Set_BEMERKUNG(bemerkung);
    row.Set_ENDBETRAG(auftrag.Get_Bcds(QStringLiteral("ENDBETRAG")));
    // When the document gives one address only, the row's own columns and the KUN columns are both
    // filled from it.
    const TXMLAdresse &adresse = DocumentAddress(auftrag);
    Put(QStringLiteral("KUNDENNR"), adresse.GetValue(QStringLiteral("NR")));
    FillAddress("", adresse, false);
    FillAddress("KUN", CustomerAddress(auftrag), true);
    if (auftrag.LfrAdresse().Written())
        FillAddress("LFR", auftrag.LfrAdresse(), true);
    row.Set_ATRPOSITIONEN(auftrag.AtrposCount());
    // The index counts every order of the document, including those that were skipped.
    // TImpAuftragParser uses it to find the order after reading the document again, so it must not
    // be replaced by a count of staged rows.
    row.Set_AUFTRAGXMLPOS(index);
    row.Set_XMLID(FXMLID);
}

void TImpAuftragStaging::FillAddress(const char *prefix, const TXMLAdresse &adresse, bool withContact)
{
    // The prefix and the field name make the column: "KUN" and "PLZ" give KUNPLZ, an empty prefix
    // gives PLZ.
    const QString vor = QLatin1String(prefix);
    static const char *const names[] = {"ANREDE", "TITEL", "VORNAME", "NAME", "NAME2", "NAME3", "STRASSE", "PLZ", "ORT"};
    for (const char *name : names)
        Put(vor + QLatin1String(name), adresse.GetValue(QLatin1String(name)));
    Put(vor + QStringLiteral("LAND"), BTGLaender().FindKuerzelByLand(adresse.GetValue(QStringLiteral("LAND"))));
    if (!withContact)
        return;
    Put(vor + QStringLiteral("NR"), adresse.GetValue(QStringLiteral("NR")));
    static const char *const contact[] = {"TELEFON1", "TELEFON2", "TELEFON3", "FAX", "EMAIL", "INTERNET"};
    for (const char *name : contact)
        Put(vor + QLatin1String(name), adresse.GetValue(QLatin1String(name)));
}

void TImpAuftragStaging::Put(const QString &column, const QString &text)
{
    TField &field = FImpAuftrag->FieldByName(column);
    // True means that the text was cut.
    if (!SetAsStringFitted(field, text))
        return;
    Log(ImpTextGekuerzt(column, field.Size()));
    ++FCutWarnings;
}

void TImpAuftragStaging::LogOrder(const TXMLAuftrag &auftrag)
{
    const auto logBag = [this](const TXMLData &bag) {
        const QString text = bag.LogText();
        if (!text.isEmpty())
            Log(text);
    };
    // The lines of the positions are logged too, but OrderWarnings leaves their warnings out of
    // the count below.
    logBag(auftrag);
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        logBag(auftrag.Atrpos(i));
    logBag(auftrag.AtrAdresse());
    logBag(auftrag.KunAdresse());
    logBag(auftrag.LfrAdresse());
    const int errors = OrderErrors(auftrag);
    const int warnings = OrderWarnings(auftrag) + FCutWarnings;
    Log(QStringLiteral("Fehler: %1").arg(errors));
    Log(QStringLiteral("Warnungen: %1\r\n").arg(warnings));
    FFehler += errors;
    FWarnungen += warnings;
}
