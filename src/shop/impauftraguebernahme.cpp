/*
 * Makes a real order document out of a staged row. UebernehmeAuftrag turns away rows already taken
 * over, has the parser restore the order, checks it and then calls Uebernehmen, where addresses,
 * header, positions, extra lines and the mark on the row share one transaction. An order that
 * cannot be stored correctly is given up by an exception, which undoes that order and lets the
 * caller go on with the next row. The counters live in FAbgleich and add up over the rows;
 * FGekuerzt and FGewarnt start anew with each order.
 */
#include "shop/impauftraguebernahme.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "model/atrbstobj.h"
#include "model/atrnummer.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "posting/atrpostree.h"
#include "posting/belegneu.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"
#include "shop/impauftragkunde.h"
#include "shop/impauftragparser.h"
#include "shop/imptextkuerzung.h"
#include "shop/xmlatrimportmod.h"
#include "shop/xmlbags.h"

#include <QScopeGuard>

// Raised inside Uebernehmen to give up the whole order; UebernehmeAuftrag catches it, counts an
// error and logs the text.
TESSARO_EXCEPTION(EImpUebernahme, Exception)

namespace {

// Day zero of Delphi's TDateTime, which stands for a date that was not set; Kopf does not take it
// over.
const QDate kOhneDatum(1899, 12, 30);

QString Feld(const char *name) { return QLatin1String(name); }

// "J", "N" or "0" as stored, or empty for a value that is none.
QString SteuerInklModus(const QString &text)
{
    // " j " gives "J". Anything unknown gives an empty text, on which Kopf keeps the next best
    // source.
    const QString modus = text.trimmed().toUpper();
    return modus == u"J" || modus == u"N" || modus == u"0" ? modus : QString();
}

QString Steuerkuerzel(const QString &key)
{
    const QString k = key.trimmed();
    // A key of one character is right-aligned to two places: "7" becomes " 7", while "12" stays as
    // it is.
    return k.size() == 1 ? QLatin1Char(' ') + k : k;
}

// A quantity as the log shows it: German, without trailing zeros.
QString MengeText(const TBcd &menge)
{
    return menge.ToString(-1, u',');
}

bool NurZiffern(const QString &text)
{
    // An empty text counts as no number; without this test the loop would let it pass.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

QDateTime Tag(const QDate &datum) { return QDateTime(datum, QTime(0, 0)); }

QDateTime BelegDatum(const TCustomAtrBst &beleg)
{
    const QDateTime datum = beleg.Get_DATUM();
    // A document without a date is reckoned as of today when its tax rate is looked up.
    return datum.isValid() ? datum : ModelToday();
}

} // namespace

// ---- settings and helpers --------------------------------------------------------------------------

TImpUebernahmeEinstellungen TImpUebernahmeEinstellungen::Lesen()
{
    TBTSetup &setup = SysSetup();
    TImpUebernahmeEinstellungen e;
    e.AtrArt = setup.ReadInteger(QStringLiteral("AtrXMLImpAtrArt"));
    e.Nummernkreis = setup.ReadBool(QStringLiteral("AtrXMLImpAtrNummernkreis"));
    e.DatumUebern = setup.ReadBool(QStringLiteral("AtrXMLImpAuftragnrUebern"));
    e.AdrFromKunde = setup.ReadBool(QStringLiteral("AtrXMLImpAtrAdrFromKunde"));
    e.ArtikelNeu = setup.ReadBool(QStringLiteral("AtrXMLImpArtikelNeu"));
    e.ArtikelExists = setup.ReadBool(QStringLiteral("AtrXMLImpArtikelExists"));
    // The one switch read with a default: without a stored setting it is on.
    e.ArtBezText = setup.ReadBoolDef(QStringLiteral("ArtBezText"), true);
    return e;
}

int ImpAuftragArt(int einstellung, const TXMLAuftrag &auftrag)
{
    if (!auftrag.Get_ValueWritten(Feld("AUFTRAGART")))
        return einstellung;
    bool ok = false;
    const int art = auftrag.GetValue(Feld("AUFTRAGART")).trimmed().toInt(&ok);
    // The order's own kind wins only when it is a whole number from 1 to 6, or 9. With 7, 0 or a
    // word the setting applies.
    return ok && ((art >= 1 && art <= 6) || art == 9) ? art : einstellung;
}

QString ImpSteuersatzVonProzent(const TBcd &rate)
{
    // A rate below 1 is taken as a fraction: 0,19 is looked up as 19, and 19 stays 19.
    const TBcd prozent = rate < TBcd(1) ? rate * TBcd(100) : rate;
    const QDateTime heute = ModelToday();
    TBTGStSatz &liste = BTGStSatz();
    // Rates are compared as they stand today, rounded to four places. The first key that matches
    // wins, and no match gives an empty text, which the callers treat differently.
    for (int i = 0; i < liste.count(); ++i)
        if (const TBTGStSatzItem *item = liste.Get_Items(i); item->SteuerAt(heute).Round(4) == prozent.Round(4))
            return item->STEUERSATZ;
    return QString();
}

// ---- one order -----------------------------------------------------------------------------------

// What one order works on; everything it holds in edit is given up when it ends.
struct TImpAuftragUebernahme::TLauf {
    const TXMLAuftrag *Auftrag = nullptr;
    TZNObjHandle<TAuftrag> Beleg;
    TZNObjHandle<TQAtrpos> Positionen;
    TZNObjHandle<TQArtikel> Artikel;
    TAPRootNode Root;

    // Objects still in insert or edit are cancelled here, so that the shared handles do not go
    // back with half-written rows. The members go afterwards in reverse order: Root is destroyed
    // before the document and the positions it points to.
    ~TLauf()
    {
        for (TZNDBObject *objekt : {static_cast<TZNDBObject *>(Beleg.get()), static_cast<TZNDBObject *>(Positionen.get()),
                                    static_cast<TZNDBObject *>(Artikel.get())})
            if (objekt && objekt->Get_Active() && objekt->State() != TDataSetState::dsBrowse)
                objekt->Cancel();
    }
    // Valid only after Uebernehmen has fetched the document's handle.
    TCustomAtrBst &B() const { return *Beleg; }
    QString Land() const { return Beleg->Get_LAND(); }
};

// Rows, parser, address matching and log are held by reference and must outlive this object. The
// settings are read once, here.
TImpAuftragUebernahme::TImpAuftragUebernahme(TCustomImpAuftragNoData &rows, TImpAuftragParser &parser,
                                             TImpAuftragKunde &abgleich, TStringList &log)
    : Einstellungen(TImpUebernahmeEinstellungen::Lesen()), FRows(rows), FParser(parser), FAbgleich(abgleich),
      FLog(log)
{
}

void TImpAuftragUebernahme::Log(const QString &line)
{
    FLog.Add(line);
    if (Repaint)
        Repaint();
}

QString TImpAuftragUebernahme::Zusammenfassung() const
{
    // The totals cover every row handled since the counters were last reset, not just the latest
    // one.
    const TImpUebernahmeZaehler &z = FAbgleich.Zaehler;
    QString text = QStringLiteral("Übernahme abgeschlossen\r\n%1 Aufträge übernommen\r\n%2 Aufträge konnten wegen "
                                  "Fehlern nicht angelegt werden\r\n%3 Adressen wurden aus den Stammdaten "
                                  "zugeordnet\r\n%4 Adressen wurden neu angelegt\r\n%5 Adressen konnten wegen "
                                  "fehlenden Angaben nicht angelegt werden")
                       .arg(z.Uebernommen)
                       .arg(z.Fehler)
                       .arg(z.Zugeordnet)
                       .arg(z.Angelegt)
                       .arg(z.OhneName);
    if (!FGekuerztBei.isEmpty())
        text += QStringLiteral("\r\nZu lange Texte wurden auf ihre Spaltenbreite gekürzt bei Auftrag %1")
                    .arg(FGekuerztBei.join(QStringLiteral(", ")));
    if (!FGewarntBei.isEmpty())
        text += QStringLiteral("\r\nPositionen mit Warnungen (siehe oben) hat Auftrag %1")
                    .arg(FGewarntBei.join(QStringLiteral(", ")));
    return text;
}

// True means that the row is to be left alone.
bool TImpAuftragUebernahme::SchonUebernommen()
{
    if (!FRows.Get_UEBERNOMMEN())
        return false;
    const QString nr = FRows.Get_AUFTRAGNR().trimmed();
    // The row still points to its order document, so there is nothing to ask, only to tell.
    if (!FRows.FieldByName(Feld("AUFTRAGLFDNR")).IsNull()) {
        MsgBoxFmt(nullptr,
                  QStringLiteral("Der Auftrag Nr. %s wurde schon übernommen.\r\nUm ihn neu anzulegen, muss er manuell "
                                 "gelöscht werden."),
                  {nr}, MB_OK | MB_ICONINFORMATION);
        return true;
    }
    // Any answer other than yes leaves the row as it is.
    return MsgBoxFmt(nullptr,
                     QStringLiteral("Der Auftrag Nr. %s wurde schon übernommen, ist aber nicht\r\nmehr vorhanden. Soll "
                                    "er erneut angelegt werden?"),
                     {nr}, MB_YESNO | MB_ICONQUESTION)
           != mrYes;
}

void TImpAuftragUebernahme::UebernehmeAuftrag()
{
    // The question about a repeated take-over comes last, so that no box opens when there is no
    // row.
    if (!FRows.Get_Active() || !FRows.ExistsDS() || SchonUebernommen())
        return;
    const QString nr = FRows.Get_AUFTRAGNR().trimmed();
    Log(QStringLiteral("Bearbeite Shopauftrag %1").arg(nr));
    // Not quiet: the parsed order gets the staged numbers and country codes, which Uebernehmen and
    // Kopf rely on.
    if (!FParser.ParseXML(FRows, false, &FLog)) {
        Abgelehnt(QStringLiteral("Fehler: Die Importdaten des Auftrags konnten nicht gelesen werden."));
        return;
    }
    const TXMLAuftrag &auftrag = *FParser.Auftrag();
    if (!Uebernehmbar(auftrag))
        return;
    // The address matching works on the order set here, so it has to be set before Adressen runs.
    FAbgleich.Auftrag = &auftrag;
    const int art = ImpAuftragArt(Einstellungen.AtrArt, auftrag);
    // The ranges make their procedures in transactions of their own.
    BelegNummernVorbereiten(QStringLiteral("A"), art);
    // Addresses count once their order is stored: a rolled-back order made none.
    const TImpUebernahmeZaehler vorher = FAbgleich.Zaehler;
    FGekuerzt = 0;
    FGewarnt = 0;
    TexteKuerzen(FAbgleich.Kunde());
    // The hook refers to this object, while the customer object belongs to FAbgleich and remains
    // in use; it is therefore removed on every way out.
    const auto ohneKuerzung = qScopeGuard([this] { FAbgleich.Kunde().OnBeforePost = nullptr; });
    bool gespeichert = false;
    // One refused order must not end the run: its transaction is already undone when the handler
    // logs the error.
    try {
        gespeichert = Uebernehmen(auftrag, art);
    } catch (const Exception &e) {
        ++FAbgleich.Zaehler.Fehler;
        Log(QStringLiteral("Fehler: %1.%2\r\n").arg(ExceptionClassName(e), ExceptionText(e)));
    }
    if (!gespeichert) {
        // Only these two go back. Errors and addresses without a name keep what this attempt
        // added, since they describe why it failed.
        FAbgleich.Zaehler.Zugeordnet = vorher.Zugeordnet;
        FAbgleich.Zaehler.Angelegt = vorher.Angelegt;
    } else {
        // The summary names stored orders only; for a refused one the cut texts were not kept.
        if (FGekuerzt > 0)
            FGekuerztBei << nr;
        if (FGewarnt > 0)
            FGewarntBei << nr;
    }
    // What was rolled back must not stay in the row's memory.
    if (FRows.State() != TDataSetState::dsBrowse)
        FRows.Cancel();
    // Reads the row as the database now has it, after a commit as well as after a rollback.
    FRows.RefreshRow();
}

// Used before the transaction begins, so there is nothing to undo: the refusal is counted and
// logged, and the row stays available for another try.
void TImpAuftragUebernahme::Abgelehnt(const QString &grund)
{
    ++FAbgleich.Zaehler.Fehler;
    Log(grund + QStringLiteral("\r\nDer Auftrag wird nicht übernommen und bleibt in der Importtabelle.\r\n"));
}

bool TImpAuftragUebernahme::Uebernehmbar(const TXMLAuftrag &auftrag)
{
    if (auftrag.Incomplete()) {
        Abgelehnt(QStringLiteral("Fehler: Der Auftrag wurde aus einer fehlerhaften Datei nicht vollständig gelesen."));
        return false;
    }
    // A price that cannot be read would become 0,00 on the invoice.
    QStringList zahlen;
    const auto pruefe = [&zahlen](const TXMLData &bag, const QString &wo) {
        for (const QString &feld : bag.NotNumbers())
            zahlen << QStringLiteral("Fehler: Im Feld %1%2 steht keine Zahl: \"%3\"").arg(feld, wo, bag.GetValue(feld));
    };
    pruefe(auftrag, QString());
    // Positions are named from 1 on, as the later warnings do.
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        pruefe(auftrag.Atrpos(i), QStringLiteral(" der Position %1").arg(i + 1));
    if (zahlen.isEmpty())
        return true;
    Abgelehnt(zahlen.join(QStringLiteral("\r\n")));
    return false;
}

void TImpAuftragUebernahme::TexteKuerzen(TZNDBObject &objekt)
{
    // The callback counts and logs each cut text; UebernehmeAuftrag reads the count to name the
    // order in the summary.
    ImpTexteKuerzen(objekt, [this](const QString &warnung) {
        ++FGekuerzt;
        Log(warnung);
    });
}

// True means that the transaction was committed, which includes a blocked customer for whom no
// document was made. False means that an address could not be settled; it and every exception
// leave without a commit, so nothing of the order remains.
bool TImpAuftragUebernahme::Uebernehmen(const TXMLAuftrag &auftrag, int art)
{
    // Declared before the transaction and therefore destroyed after it: the rollback comes first,
    // then the objects left in edit are cancelled.
    TLauf lauf;
    lauf.Auftrag = &auftrag;
    TObjectTransaction transaktion(FRows);
    if (!Adressen())
        return false;
    // Read after Adressen, which may just have entered the customer.
    const qint64 kunde = FRows.Get_KUNLFDNR();
    if (kunde != 0 && AuftragssperreFromAdressenByLfdnr(kunde)) {
        Log(QStringLiteral("Beim Kunden %1 ist eine Auftragssperre vorhanden. Der Auftrag wird daher nicht angelegt.")
                .arg(FRows.Get_KADRNR().trimmed()));
        // The commit keeps the addresses found or made for the row. The row is not marked as taken
        // over and no document is counted, so it can be tried again once the block is lifted.
        transaktion.Commit();
        return true;
    }
    if (auftrag.AtrposCount() == 0)
        throw EImpUebernahme(QStringLiteral("Der Auftrag enthält keine Positionen"));

    lauf.Beleg = TAuftrag::GetObjHandle();
    // The hook has to be in place before the first Post, or a text that is too long would reach
    // the database uncut.
    TexteKuerzen(*lauf.Beleg);
    TCustomAtrBst &beleg = lauf.B();
    beleg.OpenEmpty();
    beleg.Insert();
    beleg.CopyNumberZero();
    beleg.Set_AUFTRAGART(art);
    const QString nr = auftrag.GetValue(Feld("AUFTRAGNR")).trimmed();
    // The number range is used when the settings ask for it, and also when the order has no number
    // of its own.
    if (Einstellungen.Nummernkreis || nr.isEmpty()) {
        GenerateAuftragnr(beleg);
    } else {
        beleg.Set_AUFTRAGNR(ToRight(nr, beleg.FieldByName(Feld("AUFTRAGNR")).Size()));
        // Posting now shows whether the shop's number is free. If another document has it, the
        // order is kept and gets a number from the range instead.
        try {
            beleg.Post();
        } catch (const EAuftragNrVergeben &) {
            GenerateAuftragnr(beleg);
        }
    }
    beleg.Edit();
    beleg.CopyNumberZero();
    // A new document is its own origin.
    beleg.Set_URSPRUNGLFDNR(int(beleg.Get_LFDNR()));
    // The document keeps the kind of origin, (S)hop or (D)atei; the shop's
    // slot stays on the staged row, which points to the document.
    beleg.Set_HERKUNFT(FRows.Get_HERKUNFT().left(1));
    // The header comes first because the lines read it: its country and tax mode decide their tax
    // keys and prices, its price group the price written to an article.
    Kopf(lauf);
    Positionen(lauf);

    // The link and the mark are written in the transaction of the document, so a row cannot count
    // as taken over without its document, nor the document exist beside an unmarked row.
    FRows.Edit();
    FRows.Set_AUFTRAGLFDNR(int(beleg.Get_LFDNR()));
    FRows.Set_UEBERNOMMEN(true);
    FRows.RefreshJoins();
    FRows.Post();
    transaktion.Commit();
    // Counted after the commit, so a failure in it does not count as a success.
    ++FAbgleich.Zaehler.Uebernommen;
    Log(QStringLiteral("Übernommen als Auftrag %1 mit %2 Positionen\r\n")
            .arg(beleg.Get_AUFTRAGNR().trimmed())
            .arg(auftrag.AtrposCount()));
    return true;
}

// ---- addresses and header ------------------------------------------------------------------------

bool TImpAuftragUebernahme::Adressen()
{
    const TImpKundenEinstellungen &e = FAbgleich.Einstellungen;
    const TXMLAdresse *liefer = FParser.Lieferadresse();
    // An address already linked to the row is kept; a second take-over of the same row does not
    // look for the customer again.
    const bool kunde = FRows.Get_KUNLFDNR() == 0 && e.Kunde.Uebernehmen;
    const bool lieferadresse = FRows.Get_LFRLFDNR() == 0 && e.Lieferadresse.Uebernehmen && liefer;
    // True here does not promise a customer: with the settings switched off the row may go on
    // without one.
    if (!kunde && !lieferadresse)
        return true;
    FRows.Edit();
    if (kunde) {
        const qint64 lfdnr =
            FAbgleich.UebernehmeAdresse(*FParser.Rechnungsadresse(), e.Kunde.NrArt, 0, e.Kunde.ReadOnly, e.Kunde.Modus);
        // The row is left in edit on purpose here; UebernehmeAuftrag cancels it after the
        // rollback.
        if (lfdnr == 0)
            return false;
        FRows.Set_KUNLFDNR(int(lfdnr));
    }
    if (lieferadresse) {
        // An address with none of these four fields written is treated as not given, even if it
        // has a country or a telephone number.
        bool noetig = false;
        for (const char *feld : {"NAME", "NAME2", "STRASSE", "ORT"})
            noetig = noetig || liefer->Get_ValueWritten(Feld(feld));
        // The same address as the customer's is no delivery address.
        if (noetig && FRows.Get_KUNLFDNR() != 0 && FAbgleich.Kunde().OpenLfdnr(FRows.Get_KUNLFDNR()))
            noetig = !FAbgleich.CompareKunde(*liefer, false);
        if (noetig) {
            const TImpAdressEinstellung &l = e.Lieferadresse;
            const qint64 lfdnr = FAbgleich.UebernehmeAdresse(*liefer, l.NrArt, 1, l.ReadOnly, l.Modus);
            if (lfdnr == 0)
                return false;
            FRows.Set_LFRLFDNR(int(lfdnr));
        }
    }
    // The joined columns, such as KADRNR used for the header, follow from the numbers just set and
    // are read again for the steps after this one.
    FRows.RefreshJoins();
    FRows.Post();
    return true;
}

// Fills the header from the general to the particular: the definition's or customer's values come
// first, and fields written in the order itself are set later, so that they win.
void TImpAuftragUebernahme::Kopf(TLauf &lauf)
{
    TCustomAtrBst &beleg = lauf.B();
    const TXMLAuftrag &a = *lauf.Auftrag;
    const auto written = [&a](const char *name) { return a.Get_ValueWritten(Feld(name)); };
    const auto text = [&beleg](const char *name, const QString &value) { beleg.FieldByName(Feld(name)).SetAsString(value); };
    const QDate datum = a.Get_DateTimes(Feld("DATUM"));
    // Without the setting or a usable date the document keeps the date it got when it was
    // inserted.
    if (Einstellungen.DatumUebern && datum.isValid() && datum != kOhneDatum)
        beleg.Set_DATUM(Tag(datum));
    if (written("LIEFERTERMIN") && a.Get_DateTimes(Feld("LIEFERTERMIN")).isValid())
        beleg.Set_LIEFERTERMIN(Tag(a.Get_DateTimes(Feld("LIEFERTERMIN"))));
    // The definition gives the default and a valid mark in the order overrides it: "N" in the
    // definition and "j" in the order give "J". With neither, the document's own mode stays.
    QString inkl = SteuerInklModus(a.Engine().Defines().SteuerInkl);
    if (const QString eigen = SteuerInklModus(a.GetValue(Feld("STEUERINKL"))); written("STEUERINKL") && !eigen.isEmpty())
        inkl = eigen;
    if (!inkl.isEmpty())
        beleg.Set_STEUERINKL(inkl);
    const qint64 kunde = FRows.Get_KUNLFDNR();
    beleg.Set_KUNDENLFDNR(int(kunde));
    beleg.Set_KUNDENNR(FRows.Get_KADRNR());

    static const char *const adressFelder[] = {"ANREDE", "TITEL", "VORNAME", "NAME", "NAME2",
                                               "NAME3",  "STRASSE", "LAND", "PLZ", "ORT"};
    // Either the document's address is copied as the shop sent it, or the customer's master data
    // is used together with its terms. The two ways are not mixed.
    if (!Einstellungen.AdrFromKunde) {
        const TXMLAdresse &bag = *FParser.Belegadresse();
        for (const char *feld : adressFelder)
            text(feld, bag.GetValue(Feld(feld)));
        text("LIEFERART", bag.GetValue(Feld("LIEFERART")));
        QString zahlweise = bag.GetValue(Feld("ZAHLWEISE"));
        // "cod" and "cod_fee", in any case, become the program's own word; other payment names are
        // taken as they come.
        if (zahlweise.compare(u"cod", Qt::CaseInsensitive) == 0 || zahlweise.compare(u"cod_fee", Qt::CaseInsensitive) == 0)
            zahlweise = QStringLiteral("Nachnahme");
        text("ZAHLWEISE", zahlweise);
    } else if (kunde != 0 && FAbgleich.Kunde().OpenLfdnr(kunde)) {
        const TKunde &k = FAbgleich.Kunde();
        for (const char *feld : adressFelder)
            text(feld, k.FieldByName(Feld(feld)).AsString());
        // Copied only where both records know the field; a name missing on one side is passed
        // over.
        for (const char *feld : {"VERTRETERLFDNR", "VERTRETERNR", "RABATT", "SKONTO", "SKONTOTAGE", "ZAHLUNGIN",
                                 "LIEFERART", "ZAHLWEISE"})
            if (const TField *quelle = k.FindField(Feld(feld)))
                if (TField *ziel = beleg.FindField(Feld(feld)))
                    ziel->SetAsVariant(quelle->AsVariant());
        const QString gruppe = k.Get_PREISGRUPPE().trimmed();
        // A customer without a price group is given group 1.
        beleg.Set_PREISGRUPPE(gruppe.isEmpty() ? QStringLiteral("1") : gruppe);
    }
    if (FRows.Get_LFRLFDNR() != 0)
        beleg.Set_LFDNRZWEITADRESSE(FRows.Get_LFRLFDNR());
    // An order-wide value replaces the one taken from the address or the customer above.
    if (written("LIEFERART"))
        text("LIEFERART", a.GetValue(Feld("LIEFERART")));
    if (written("ZAHLWEISE"))
        text("ZAHLWEISE", a.GetValue(Feld("ZAHLWEISE")));
    // The order's own note is used when written. Otherwise the staged row's note is taken, which
    // may carry the origin text added at staging.
    text("BEMERKUNG", written("BEMERKUNG") ? a.GetValue(Feld("BEMERKUNG")) : FRows.Get_BEMERKUNG());
    // A text that is no whole number gives 0 here.
    if (written("ZAHLUNGIN"))
        beleg.Set_ZAHLUNGIN(a.GetValue(Feld("ZAHLUNGIN")).trimmed().toInt());
    if (written("SKONTO"))
        beleg.Set_SKONTO(a.Get_Bcds(Feld("SKONTO")));
    if (written("SKONTOTAGE"))
        beleg.Set_SKONTOTAGE(a.GetValue(Feld("SKONTOTAGE")).trimmed().toInt());
    // All six are set without asking whether they were written. The temporary name lives until the
    // call returns, so the pointer into it is good.
    for (int i = 1; i <= 6; ++i)
        text(QStringLiteral("FREIFELD%1").arg(i).toLatin1().constData(), a.GetValue(QStringLiteral("FREIFELD%1").arg(i)));
    // The key columns set above are resolved only now, after the last of them.
    beleg.RefreshJoins();
}

// ---- positions -----------------------------------------------------------------------------------

void TImpAuftragUebernahme::Positionen(TLauf &lauf)
{
    TCustomAtrBst &beleg = lauf.B();
    // The handles are kept in TLauf, so that an exception from any line still has their open edits
    // cancelled.
    lauf.Positionen = TQAtrpos::GetObjHandle();
    TexteKuerzen(*lauf.Positionen);
    // Limits the set to the new document, whose number exists since its Post in Uebernehmen.
    lauf.Positionen->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
    lauf.Positionen->Open();
    lauf.Artikel = TQArtikel::GetObjHandle();
    TexteKuerzen(*lauf.Artikel);
    // A purchase price from the shop leaves the sales prices as they are.
    lauf.Artikel->VKNeuberechnen = 2;
    TAPRootNode &root = lauf.Root;
    // The root works through plain pointers to objects owned by TLauf, which must stay alive until
    // SaveToDB is through.
    root.Bst = &beleg;
    root.Atrpos = lauf.Positionen.get();
    root.IsAuftrag = true;
    root.LoadSetupData();
    // The master is written by the import's settings, not by the editor's offer.
    root.PreisAbfrage = false;
    root.ClearChilds();
    const TXMLAuftrag &auftrag = *lauf.Auftrag;
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        AddAtrpos(lauf, auftrag.Atrpos(i), i + 1);
    // The extra lines follow the ordered articles, in this order: voucher, shipping, cash on
    // delivery.
    AddGutschein(lauf);
    AddVersandkosten(lauf);
    AddNachnahmekosten(lauf);
    // The sums need all lines in place. They are reckoned before the header is posted, so that it
    // is stored with them, and the lines are saved after the header they belong to.
    root.SummenCalc(true);
    beleg.Post();
    root.SaveToDB();
}

// Searches in three steps: by article number, by the article's own EAN, then by the additional
// EANs. The result is the shared article object standing on the hit, so the next search moves it
// away; null means that no article was found.
TCustomQArtikel *TImpAuftragUebernahme::FindArtikel(TLauf &lauf, const TXMLAtrpos &bag)
{
    TCustomQArtikel &artikel = *lauf.Artikel;
    const auto offen = [&artikel] { return artikel.Get_Active() && artikel.ExistsDS(); };
    artikel.Close();
    artikel.InitFilter();
    const QString nr = bag.GetValue(Feld("ARTIKELNR")).trimmed();
    // A number longer than the column is no article's: cut to the column
    // it would find another one.
    const int breite = artikel.FieldByName(Feld("ARTIKELNR")).Size();
    // A width of 0 or less is taken as no known limit. A number that is too long, or one without a
    // hit, does not end the search; the EAN is tried next.
    if (!nr.isEmpty() && (breite <= 0 || nr.size() <= breite)) {
        artikel.Set_FltArtikelnr(nr);
        artikel.Open();
        if (offen())
            return &artikel;
    }
    const QString ean = bag.GetValue(Feld("EAN")).trimmed();
    if (ean.isEmpty())
        return nullptr;
    artikel.Close();
    // Drops the number filter of the first try, which would otherwise narrow the search by EAN.
    artikel.InitFilter();
    artikel.Set_FltEAN(ean);
    artikel.Open();
    if (offen())
        return &artikel;
    // The article may be known by a further EAN kept in a table of its own, which leads to it by
    // its record number.
    TZNObjHandle<TArtEAN> weitere = TArtEAN::GetObjHandle();
    weitere->Set_FltEAN(ean);
    weitere->Open();
    if (weitere->ExistsDS() && artikel.OpenLfdnr(weitere->Get_ARTIKELLFDNR()))
        return &artikel;
    artikel.Close();
    return nullptr;
}

// The node first takes what the article offers and then what the order says, so a value in the
// order replaces the article's. Whatever cannot be carried over faithfully ends the whole order
// with an exception; lesser doubts become warnings.
void TImpAuftragUebernahme::AddAtrpos(TLauf &lauf, const TXMLAtrpos &bag, int index)
{
    TAPRootNode &root = lauf.Root;
    TCustomAtrBst &beleg = lauf.B();
    const auto written = [&bag](const char *name) { return bag.Get_ValueWritten(Feld(name)); };
    const auto value = [&bag](const char *name) { return bag.GetValue(Feld(name)); };
    TAPNode *node = root.AddAPChild(&root, true);
    TCustomQArtikel *artikel = FindArtikel(lauf, bag);
    const QString nr = value("ARTIKELNR").trimmed();
    // The settings decide separately whether known articles are updated and unknown ones created.
    // Without an article number neither happens, even if the EAN found an article.
    if (!nr.isEmpty() && ((artikel && Einstellungen.ArtikelExists) || (!artikel && Einstellungen.ArtikelNeu))) {
        WriteIntoArtikel(lauf, bag, artikel != nullptr);
        // After writing, the shared object stands on the article just posted, whether it was new
        // or not.
        artikel = lauf.Artikel.get();
    }
    // WriteArtikel also runs without an article, so the node has its number before that; the final
    // value is set after the call.
    if (!artikel)
        node->ARTIKELNR = value("ARTIKELNR");
    bool lieferantAbgelehnt = false;
    if (!node->WriteArtikel(artikel, false, lieferantAbgelehnt, true))
        throw EImpUebernahme(QStringLiteral("Der Artikel %1 wurde nicht übernommen").arg(nr));
    // A number the position's column cannot hold is not cut into another
    // article's: the position goes without one and names it in its text.
    const int breite = lauf.Positionen->FieldByName(Feld("ARTIKELNR")).Size();
    // If the column held 20 characters, a number of 25 would leave ARTIKELNR empty and be named in
    // the text further down.
    const bool zuLang = !artikel && breite > 0 && nr.size() > breite;
    if (!artikel)
        node->ARTIKELNR = zuLang ? QString() : value("ARTIKELNR");
    if (written("TEXT"))
        node->TEXT = value("TEXT");
    // A blank EAN does not wipe out the article's, whereas TEXT is taken as soon as it was
    // written, even when blank.
    if (!value("EAN").trimmed().isEmpty())
        node->EAN = value("EAN");
    if (written("BEZEICHNUNG")) {
        node->BEZEICHNUNG = value("BEZEICHNUNG");
        // The name fills the text only when neither the article nor the order gave one.
        if (Einstellungen.ArtBezText && node->TEXT.trimmed().isEmpty())
            node->TEXT = node->BEZEICHNUNG;
    }
    if (!value("LAGER").trimmed().isEmpty())
        if (const TBTGLagerItem *lager = BTGLager().FindLager(value("LAGER").trimmed())) {
            node->LAGERLFDNR = lager->LFDNR;
            node->LagerName = lager->LAGER;
        }
    if (written("PREISEINHEIT"))
        node->PreiseinheitChangeValue(bag.Get_Bcds(Feld("PREISEINHEIT")));
    if (written("MENGENEINHEIT"))
        node->MENGENEINHEIT = value("MENGENEINHEIT");
    if (written("LIEFERANTARTIKELNR"))
        node->LIEFERANTARTIKELNR = value("LIEFERANTARTIKELNR");
    if (written("STEUER")) {
        const QString key = ImpSteuersatzVonProzent(bag.Get_Bcds(Feld("STEUER")));
        // A rate no key has would leave the line at another rate: a wrong invoice.
        if (key.isEmpty())
            throw EImpUebernahme(QStringLiteral("Zum Steuersatz %1 % gibt es kein Steuerkürzel").arg(value("STEUER")));
        // The key is translated for the document's country, which Kopf has set by now.
        node->SteuersatzChangeValue(BTGStSatz().GetSteuerSatzLand(key, lauf.Land()));
    }
    // Comes after the rate, so a known key has the last word over STEUER. An unknown key is
    // ignored and what was set before stays.
    if (written("STEUERSATZ")) {
        const QString key = Steuerkuerzel(value("STEUERSATZ"));
        if (BTGStSatz().FindSteuerSatz(key))
            node->SteuersatzChangeValue(BTGStSatz().GetSteuerSatzLand(key, lauf.Land()));
    }
    if (written("MENGE")) {
        // On a credit note 3 becomes -3, and -3 stays -3, so a shop that sends negative quantities
        // is not turned round.
        TBcd menge = bag.Get_Bcds(Feld("MENGE"));
        // A credit note credits: by the document's kind, whatever gave it.
        if (beleg.isGS() && menge > TBcd())
            menge = -menge;
        node->MengeChangeValue(menge);
        // The node keeps quantities rounded, so the rounded value is compared. If the change was
        // not accepted, the order is refused rather than stored with another quantity.
        if (node->MENGE != MyRoundMenge(menge))
            throw EImpUebernahme(QStringLiteral("Die Menge der Position %1 wurde nicht übernommen").arg(nr));
    }
    if (written("EPREIS"))
        node->EPreisChangeValue(bag.Get_Bcds(Feld("EPREIS")));
    // Assigned directly and after the unit price, so that the total stated in the order replaces
    // the one reckoned from quantity and price.
    if (written("GPREIS"))
        node->GPREIS = bag.Get_Bcds(Feld("GPREIS"));
    // Added last, because TEXT and BEZEICHNUNG above could still replace the text. The ordered
    // number thus stays readable in the document.
    if (zuLang) {
        node->TEXT += (node->TEXT.isEmpty() ? QString() : QStringLiteral("\r\n"))
                      + QStringLiteral("Artikelnummer laut Bestellung: ") + nr;
        Warnung(QStringLiteral("Warnung: Die Artikelnummer \"%1\" der Position %2 ist länger als %3 Zeichen und "
                               "bezeichnet keinen Artikel; die Position bleibt ohne Artikelnummer und nennt sie in "
                               "ihrem Text.")
                    .arg(nr)
                    .arg(index)
                    .arg(breite));
    }
    // Checked on the finished node, after every source of price and quantity has had its say.
    PruefePosition(lauf, bag, *node, index);
}

void TImpAuftragUebernahme::PruefePosition(const TLauf &lauf, const TXMLAtrpos &bag, const TAPNode &node, int index)
{
    // A line without an article number is named by its description.
    const QString position = QStringLiteral("Warnung: Position %1 (%2): ")
                                 .arg(index)
                                 .arg(node.ARTIKELNR.trimmed().isEmpty() ? node.BEZEICHNUNG.trimmed()
                                                                         : QStringLiteral("Artikel ") + node.ARTIKELNR.trimmed());
    // What the order holds, not what the document made of it: a credit
    // note negates the imported quantities itself.
    const bool mengeDa = bag.Get_ValueWritten(Feld("MENGE")) && !bag.GetValue(Feld("MENGE")).trimmed().isEmpty();
    if (!mengeDa)
        Warnung(position + QStringLiteral("Die Bestellung nennt keine Menge; übernommen mit der Menge %1.")
                               .arg(MengeText(node.MENGE)));
    else if (bag.Get_Bcds(Feld("MENGE")) < TBcd() && !lauf.B().isGS())
        Warnung(position + QStringLiteral("Die Menge ist negativ (%1).").arg(MengeText(node.MENGE)));
    // Looks at the price the line ended up with, so an article without a price is reported as well
    // as a 0 in the order.
    if (node.EPREIS.IsZero())
        Warnung(position + QStringLiteral("Der Preis ist 0,00."));
}

void TImpAuftragUebernahme::Warnung(const QString &text)
{
    // A warning does not hold the order back; the count puts its number into the summary.
    ++FGewarnt;
    Log(text);
}

// Changes only the fields the order has written, so an article that exists keeps the rest. The
// order of the steps counts: the tax key comes before EPREIS, which may have to be made net with
// it.
void TImpAuftragUebernahme::WriteIntoArtikel(TLauf &lauf, const TXMLAtrpos &bag, bool found)
{
    TCustomQArtikel &a = *lauf.Artikel;
    const TCustomAtrBst &beleg = lauf.B();
    const auto written = [&bag](const char *name) { return bag.Get_ValueWritten(Feld(name)); };
    const auto value = [&bag](const char *name) { return bag.GetValue(Feld(name)); };
    const auto bcd = [&bag](const char *name) { return bag.Get_Bcds(Feld(name)); };
    // Copies a field when it was written, even if its value is blank, which then empties the
    // column.
    const auto texte = [&](std::initializer_list<const char *> felder) {
        for (const char *feld : felder)
            if (written(feld))
                a.FieldByName(Feld(feld)).SetAsString(value(feld));
    };
    // Whatever the document uses for yes and no is stored as "J" or "N"; an unwritten field is not
    // taken for a no.
    const auto janein = [&](std::initializer_list<const char *> felder) {
        for (const char *feld : felder)
            if (written(feld))
                a.FieldByName(Feld(feld)).SetAsString(XMLStrToBool(value(feld).trimmed()) ? QStringLiteral("J")
                                                                                             : QStringLiteral("N"));
    };
    if (found) {
        // FindArtikel left the object on the article, so it can be edited in place.
        a.Edit();
    } else {
        QString nr = value("ARTIKELNR").trimmed();
        // The filter of the failed search is dropped before the new record is begun.
        a.Close();
        a.InitFilter();
        a.OpenEmpty();
        a.Insert();
        a.CopyNumberZero();
        const int breite = a.FieldByName(Feld("ARTIKELNR")).Size();
        // A new article under a shortened number could meet an existing one, so the order is
        // refused instead.
        if (breite > 0 && nr.size() > breite)
            throw EImpUebernahme(
                QStringLiteral("Die Artikelnummer %1 ist länger als %2 Zeichen").arg(nr).arg(breite));
        // Numbers of digits only are right-aligned to the column; others stay as written.
        if (NurZiffern(nr))
            nr = ToRight(nr, breite);
        a.Set_ARTIKELNR(nr);
    }
    texte({"BEZEICHNUNG"});
    // The description fills a blank text first. A TEXT in the order is set right after and
    // replaces it.
    if (written("BEZEICHNUNG") && Einstellungen.ArtBezText && a.Get_TEXT().trimmed().isEmpty())
        a.Set_TEXT(value("BEZEICHNUNG"));
    texte({"TEXT", "EAN"});
    if (written("GRUPPE")) {
        const QString name = value("GRUPPE").trimmed();
        TBTGArtgrup &gruppen = BTGArtgrup();
        // The group is found by its name in any case, and the first hit counts. An unknown name
        // leaves the article's group alone.
        for (int i = 0; i < gruppen.count(); ++i)
            if (const TBTGArtgrupItem *gruppe = gruppen.Get_Items(i);
                gruppe->GRUPPE.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                a.Set_GRUPPELFDNR(int(gruppe->LFDNR));
                break;
            }
    }
    texte({"MENGENEINHEIT"});
    if (written("PREISEINHEIT"))
        a.Set_BCD_PREISEINHEIT(bcd("PREISEINHEIT"));
    if (written("EKPREIS"))
        a.EKPreisChangeValue(bcd("EKPREIS"));
    // When both are given, the net price is set after the gross one and so has the last word on
    // VK1.
    if (written("VK1BRUTTO"))
        a.VK1BruttoChangeValue(bcd("VK1BRUTTO"), true);
    if (written("VK1"))
        a.VK1ChangeValue(bcd("VK1"), true);
    // Prices of groups 2 to 4 and their quantity limits are taken separately, for example VK2 and
    // VK2ABMENGE; one may come without the other.
    for (int gruppe = 2; gruppe <= 4; ++gruppe) {
        const QString vk = QStringLiteral("VK%1").arg(gruppe), ab = vk + QStringLiteral("ABMENGE");
        if (bag.Get_ValueWritten(vk))
            a.VKChangeValue(gruppe, bag.Get_Bcds(vk));
        if (bag.Get_ValueWritten(ab))
            a.FieldByName(ab).SetAsBcd(bag.Get_Bcds(ab));
    }
    // The key is preferred and the rate is read only without it. A rate without a key is passed
    // over here, while AddAtrpos refuses the order for it.
    if (written("STEUERSATZ")) {
        a.SteuersatzChangeValue(Steuerkuerzel(value("STEUERSATZ")));
    } else if (written("STEUER")) {
        const QString key = ImpSteuersatzVonProzent(bcd("STEUER"));
        if (!key.isEmpty())
            a.SteuersatzChangeValue(key);
    }
    if (written("EPREIS")) {
        const bool inkl = beleg.Get_STEUERINKL() == u"J";
        TBcd preis = bcd("EPREIS");
        // The sales price is kept net: 119,00 at 19 percent becomes 100,00, with the rate valid on
        // the document's date. Without a tax key the price is taken unchanged.
        if (inkl && !a.Get_STEUERSATZ().trimmed().isEmpty())
            preis = MyRoundPreis(Netto(preis, a.Get_STEUERSATZ(), BelegDatum(beleg)));
        // Decides which sales price the order's unit price goes to. With a quantity limit on VK2
        // the ordered quantity picks the group; otherwise the document's price group does, and a
        // group that is not a number counts as 1.
        int gruppe = 1;
        if (!a.Get_BCD_VK2ABMENGE().IsZero()) {
            gruppe = a.GetPreisgruppefuerMenge(bcd("MENGE"));
        } else {
            bool ok = false;
            gruppe = beleg.Get_PREISGRUPPE().trimmed().toInt(&ok);
            if (!ok)
                gruppe = 1;
        }
        a.Set_BCD_VK(gruppe, preis);
        // The gross amount is set from the order itself, so that it does not have to come from the
        // rounded net price.
        if (inkl && gruppe == 1)
            a.VK1BruttoChangeValue(bcd("EPREIS"), true);
    }
    texte({"RABATTGRUPPE"});
    // The article is linked to the supplier only if one with this number exists; otherwise the
    // link stays as it was.
    if (const QString lieferant = value("LIEFERANTNR").trimmed(); written("LIEFERANTNR") && !lieferant.isEmpty()) {
        TZNObjHandle<TLieferant> lfr = TLieferant::GetObjHandle();
        lfr->Set_FltNr(lieferant);
        lfr->Open();
        if (lfr->ExistsDS())
            a.Set_LIEFERANTLFDNR(int(lfr->Get_LFDNR()));
    }
    texte({"LIEFERANTARTIKELNR"});
    if (written("GEWICHT"))
        a.GewichtChangeValue(bcd("GEWICHT"));
    if (written("PROVISION"))
        a.ProvisionChangeValue(bcd("PROVISION"));
    janein({"PROVISIONMOEGLICH"});
    texte({"FREIFELD1", "FREIFELD2", "FREIFELD3", "FREIFELD4", "FREIFELD5", "FREIFELD6"});
    janein({"UMSATZFUEHREN"});
    texte({"KTOVERWENDEN", "ERLOESKTO", "ERLOESEGMITID", "ERLOESEGOHNEID", "ERLOESAUSLAND", "EKKTO", "EKEGMITID",
           "EKEGOHNEID", "EKAUSLAND"});
    janein({"PASSIVERARTIKEL"});
    texte({"BEMERKUNG"});
    // As with the position, an unknown store changes nothing.
    if (!value("LAGER").trimmed().isEmpty())
        if (const TBTGLagerItem *lager = BTGLager().FindLager(value("LAGER").trimmed()))
            a.Set_LAGERLFDNR(int(lager->LFDNR));
    janein({"SERIENNRAKTIV"});
    // Only whole months are kept: a value of 24.5 is stored as 24.
    for (const char *feld : {"GARANTIEVERKAUFMONATE", "GARANTIEEINKAUFMONATE"})
        if (written(feld))
            a.FieldByName(Feld(feld)).SetAsInteger(bcd(feld).ToString().section(u'.', 0, 0).toInt());
    janein({"SHOPARTIKEL", "SKONTIERBAR"});
    // The article is written within the order's transaction, so refusing the order later takes
    // back the new or changed article too.
    a.Post();
}

// ---- extra lines ---------------------------------------------------------------------------------

void TImpAuftragUebernahme::ZusatzZeile(TLauf &lauf, const TZusatzZeile &zeile)
{
    TAPRootNode &root = lauf.Root;
    const TXMLAuftrag &a = *lauf.Auftrag;
    TAPNode *node = root.AddAPChild(&root, true);
    node->BEZEICHNUNG = zeile.Titel;
    if (Einstellungen.ArtBezText)
        node->TEXT = zeile.Titel;
    // Needed before the price, since the conversion below works with the node's tax key.
    node->FillSteuersatzWhenEmpty();
    node->MengeChangeValue(zeile.Menge);
    // The amount becomes a unit price of the document's own kind: a gross
    // one ("-", or the order's mark) is made net only for net prices, a
    // net one ("+") gross only for prices with tax. Converted at the
    // default key: an imported rate is set after the price.
    TBcd preis = zeile.Betrag;
    const QString art = zeile.Umrechnung.trimmed();
    // The definition's sign decides. The order's own mark is looked at only when the definition
    // has none and the caller named a field for it.
    const bool kamBrutto =
        art == u"-" || (art.isEmpty() && !zeile.BruttoFeld.isEmpty() && a.GetValue(zeile.BruttoFeld).trimmed() == u"-");
    const bool bruttoPreise = lauf.B().Get_STEUERINKL() == u"J";
    const QDateTime heute = ModelToday();
    // At a default rate of 19 percent, 5,95 marked "-" becomes 5,00 in a document with net prices,
    // and 5,00 marked "+" becomes 5,95 in one with gross prices. When sign and document agree, the
    // amount is taken as it is.
    if (kamBrutto && !bruttoPreise)
        preis = MyRoundPreis(Netto(preis, node->STEUERSATZ, heute));
    else if (art == u"+" && bruttoPreise)
        preis = MyRoundPreis(Brutto(preis, node->STEUERSATZ, heute));
    node->EPreisChangeValue(preis);
    // The line's own rate replaces the default key without the price being converted again here. A
    // rate that no key has refuses the order, as for a position.
    if (!zeile.SteuerFeld.isEmpty() && a.Get_ValueWritten(zeile.SteuerFeld)) {
        const QString key = ImpSteuersatzVonProzent(a.Get_Bcds(zeile.SteuerFeld));
        if (key.isEmpty())
            throw EImpUebernahme(
                QStringLiteral("Zum Steuersatz %1 % gibt es kein Steuerkürzel").arg(a.GetValue(zeile.SteuerFeld)));
        node->SteuersatzChangeValue(BTGStSatz().GetSteuerSatzLand(key, lauf.Land()));
    }
    // The line is kept out of the cash discount.
    node->SKONTIERBAR = false;
}

void TImpAuftragUebernahme::AddGutschein(TLauf &lauf)
{
    const TXMLAuftrag &a = *lauf.Auftrag;
    // What counts is that the field was written: an amount of 0 makes a line too.
    if (!a.Get_ValueWritten(Feld("GUTSCHEINBETRAG")))
        return;
    // A voucher of 10,00 becomes quantity -1 at a unit price of 10,00 and so takes 10,00 off the
    // sum.
    const QString titel = a.Get_ValueWritten(Feld("GUTSCHEINTITEL")) ? a.GetValue(Feld("GUTSCHEINTITEL"))
                                                                     : QStringLiteral("Gutschein");
    // The voucher is never converted; its quantity makes the line negative in every kind.
    ZusatzZeile(lauf, {titel, TBcd(-1), a.Get_Bcds(Feld("GUTSCHEINBETRAG")), Feld("GUTSCHEINSTEUER"), QString(), QString()});
}

void TImpAuftragUebernahme::AddVersandkosten(TLauf &lauf)
{
    const TXMLAuftrag &a = *lauf.Auftrag;
    // Shipping written as 0 still gets its line, so the document shows that none was charged.
    if (!a.Get_ValueWritten(Feld("VERSANDKOSTEN")))
        return;
    const QString titel = a.Get_ValueWritten(Feld("VERSANDTITEL")) ? a.GetValue(Feld("VERSANDTITEL"))
                                                                   : QStringLiteral("Versandkosten");
    // The definition's conversion sign is passed on together with the order field that may carry
    // the mark instead.
    ZusatzZeile(lauf, {titel, TBcd(1), a.Get_Bcds(Feld("VERSANDKOSTEN")), Feld("VERSANDKOSTENSTEUER"),
                       a.Engine().Defines().ConvertVersandkosten, Feld("VERSANDBRUTTO")});
}

void TImpAuftragUebernahme::AddNachnahmekosten(TLauf &lauf)
{
    const TXMLAuftrag &a = *lauf.Auftrag;
    if (!a.Get_ValueWritten(Feld("NACHNAHMEKOSTEN")))
        return;
    const QString eigen = a.GetValue(Feld("NACHNAHMETITEL"));
    // Some shops send the tail of a mangled "Nachnahmegebühr:" as the title.
    const QString titel = a.Get_ValueWritten(Feld("NACHNAHMETITEL")) && eigen.compare(u"uuml;hr:", Qt::CaseInsensitive) != 0
                              ? eigen
                              : QStringLiteral("Nachnahmegebühr");
    // No field for a tax rate is passed, so this line keeps the key filled in by default.
    ZusatzZeile(lauf, {titel, TBcd(1), a.Get_Bcds(Feld("NACHNAHMEKOSTEN")), QString(),
                       a.Engine().Defines().ConvertNachnahmekosten, Feld("NACHNAHMEBRUTTO")});
}
