/*
 * Turns selected delivery notes into collective invoices. GenerateKunAtrTree groups the notes by
 * customer, and Ausfuehren builds one invoice per group, each in its own transaction. TSamRGBau
 * must run in order: Kopf creates the invoice the positions refer to, Summen records which
 * positions it has merged, Lieferscheine copies the rest and marks the notes as done, and
 * Abschluss calculates the totals. An ordinary error costs only the current invoice, while a tax
 * mismatch answered with Yes ends the run. SamRGLieferscheine separately lists the notes that are
 * still open.
 */
#include "posting/sammelrechnung.h"

#include "base/assertion.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "db/sqltimestamp.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "model/datumsteile.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "model/replacefields.h"
#include "posting/atrpostree.h"
#include "posting/belegneu.h"
#include "posting/fibuzeile.h"
#include "schema/boundstatement.h"
#include "schema/markobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"
#include "schema/btsetupobj.h"

#include <algorithm>
#include <map>

namespace {

// The run stops at a tax-mode mismatch: the invoice goes, the run ends.
struct TSteuerAbbruch {};

// A column the object does not have reads as an empty text, the same as an empty value.
QString Feld(const TZNDBObject &objekt, const char *spalte)
{
    const TField *feld = objekt.FindField(QLatin1String(spalte));
    return feld ? feld->AsString() : QString();
}

// A column missing on either side is skipped without an error, so a misspelt name here copies
// nothing and goes unnoticed.
void Kopiere(TZNDBObject &ziel, const TZNDBObject &quelle, std::initializer_list<const char *> spalten)
{
    for (const char *spalte : spalten)
        if (TField *feld = ziel.FindField(QLatin1String(spalte)))
            if (const TField *wert = quelle.FindField(QLatin1String(spalte)))
                feld->SetAsVariant(wert->AsVariant());
}

bool TextGleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An article sum of the summing mode (TSRArt).
struct TSRArt {
    qint64 ArtikelLfdnr = 0, LagerLfdnr = 0;
    QString Artikelnr, Bezeichnung, Steuersatz;
    TBcd EPreis, Rabatt, Menge;
    bool ArtGebucht = false;
    int Sernr = 0;
    // Keys of the merged positions, filled right after the sum is created and therefore not empty.
    // SummeSchreiben uses the first as the template for the new row.
    QList<qint64> Quellen;

    // Positions merge only when all these values agree. The same article at 10.00 and at 9.50
    // gives two sums, as does a booked beside an unbooked position. Number and description ignore
    // case, the tax code does not.
    bool Passt(const TCustomQAtrpos &p) const
    {
        return p.Get_ARTIKELLFDNR() == ArtikelLfdnr && p.Get_LAGERLFDNR() == LagerLfdnr
               && p.Get_ARTGEBUCHT() == ArtGebucht && p.Get_STEUERSATZ() == Steuersatz
               && TextGleich(p.Get_ARTIKELNR(), Artikelnr) && TextGleich(p.Get_BEZEICHNUNG(), Bezeichnung)
               && p.Get_BCD_EPREIS() == EPreis && p.Get_BCD_RABATT() == Rabatt;
    }
};

// Builds the invoice of one group inside the running transaction.
class TSamRGBau {
public:
    // Invoice, options and group are kept as references, so they must outlive the builder. A
    // builder serves one invoice: its position counter, sums and key map start empty.
    TSamRGBau(TCustomAtrBst &rechnung, const TSamRGOptionen &o, const TSRKun &gruppe, bool gemischt,
              std::function<void(const QString &)> protokoll, std::function<void()> schritt)
        : R(rechnung), O(o), Gruppe(gruppe), Gemischt(gemischt), Protokoll(std::move(protokoll)),
          Schritt(std::move(schritt)),
          Ls(OpTake<TAtrBst>(rechnung)), LsPos(OpTake<TQAtrpos>(rechnung)), Quelle(OpTake<TQAtrpos>(rechnung)),
          NeuPos(OpTake<TQAtrpos>(rechnung)),
          Kunde(OpTake<TAdressen>(rechnung))
    {
        NeuPos->OpenEmpty();
    }

    // Counts the notes posted as done; one that could not be opened or was skipped is not
    // included.
    int Eingetragen = 0;

    void Kopf()
    {
        // Comes first because the log line needs the number and the positions need the key of the
        // new invoice. Kopf itself does not post; the Post on the invoice is in Abschluss.
        NeuerBeleg(R, 9);
        Protokoll(Format(QStringLiteral("Erstelle Sammelrechnung %s für den Kunden %s"),
                         {R.Get_AUFTRAGNR().trimmed(), Gruppe.KundenNr.trimmed()}));
        // Delivery notes without customer: an invoice without address and terms.
        if (!Kunde->OpenLfdnr(Gruppe.KundenLfdnr)) {
            // Set by hand because the return below skips the customer's tax mode and price group,
            // and with them the question about the tax setting.
            R.Set_STEUERINKL(QStringLiteral("N"));
            R.Set_PREISGRUPPE(QStringLiteral("1"));
            return;
        }
        // An invoice over several customers gets no address, customer number or representative.
        // The tax mode, price group and terms below still come from the customer of the group.
        if (!Gemischt) {
            Kopiere(R, *Kunde, {"ANREDE", "TITEL", "VORNAME", "NAME", "NAME2", "NAME3", "STRASSE", "LAND", "PLZ",
                                "ORT", "VERTRETERLFDNR"});
            R.Set_KUNDENLFDNR(int(Gruppe.KundenLfdnr));
            R.FieldByName(QStringLiteral("KUNDENNR")).SetAsString(Feld(*Kunde, "NR"));
            // Key 0 means no representative, and the number is then emptied without a lookup.
            const qint64 vertreter = Kunde->FieldByName(QStringLiteral("VERTRETERLFDNR")).AsLargeInt();
            R.FieldByName(QStringLiteral("VERTRETERNR"))
                .SetAsString(vertreter != 0 ? NrFromAdressenByLfdnr(vertreter) : QString());
        }
        R.Set_STEUERINKL(Steuermodus());
        const QString gruppe = Feld(*Kunde, "PREISGRUPPE").trimmed();
        R.Set_PREISGRUPPE(gruppe.isEmpty() ? QStringLiteral("1") : gruppe);
        Kopiere(R, *Kunde, {"RABATT", "SKONTO", "SKONTOTAGE", "ZAHLUNGIN", "LFDNRZWEITADRESSE"});
        // Copied only when the customer has a value, so a blank one does not overwrite what the
        // invoice already holds.
        for (const char *spalte : {"ZAHLWEISE", "LIEFERART"})
            if (!Feld(*Kunde, spalte).trimmed().isEmpty())
                Kopiere(R, *Kunde, {spalte});
        const QString bedingungen = Feld(*Kunde, "ZAHLBEDINGUNGEN");
        // "F" puts the payment terms into the foot text and "K" into the head text; with another
        // value they are not taken over.
        if (O.ZahlBedUebernehmen == u"F")
            R.FieldByName(QStringLiteral("FUSSTEXT")).SetAsString(bedingungen);
        else if (O.ZahlBedUebernehmen == u"K")
            R.FieldByName(QStringLiteral("KOPFTEXT")).SetAsString(bedingungen);
    }

    void Summen()
    {
        // All notes are read before the first sum is written, because an article can occur on
        // several of them. Quantities 2 and 3 on two notes become one row with 5.
        for (const TSRAtr &ls : Gruppe.Lieferscheine) {
            LsPositionen(ls.Lfdnr);
            for (LsPos->First(); !LsPos->Eof(); LsPos->Next())
                if (Summierbar(*LsPos))
                    Summieren(*LsPos);
        }
        // The sums are written in the order their articles were first met, and before
        // Lieferscheine runs, so they take the lowest position numbers.
        for (const TSRArt &summe : FSummen)
            SummeSchreiben(summe);
    }

    void Lieferscheine()
    {
        for (const TSRAtr &ls : Gruppe.Lieferscheine) {
            if (!Ls->OpenLfdnr(ls.Lfdnr))
                continue;
            Protokoll(Format(QStringLiteral("Trage Lieferschein %s ein."), {Ls->Get_AUFTRAGNR().trimmed()}));
            if (Schritt)
                Schritt();
            // False means the user chose to leave this note out: it is not marked as done and the
            // loop goes on with the next.
            if (!Lieferschein())
                continue;
            // ERLEDIGT takes the note off the list of SamRGLieferscheine, and the key links it to
            // its invoice. Both happen inside the group's transaction, so they stand or fall with
            // the invoice.
            Ls->Edit();
            Ls->Set_ERLEDIGT(true);
            Ls->Set_FORTGEFUEHRTLFDNR(int(R.Get_LFDNR()));
            Ls->Post();
            ++Eingetragen;
        }
    }

    void Abschluss()
    {
        // Reopened with the invoice key as filter, so that ExtGPreisCalc works on the positions of
        // this invoice as they were posted.
        NeuPos->Close();
        NeuPos->Set_FltAuftragLfdnr(R.Get_LFDNR());
        NeuPos->DisableFetchDynamic();
        NeuPos->Open();
        R.Edit();
        ExtGPreisCalc(R, *NeuPos, O.RoundRappen);
        R.Post();
    }

    void Abbrechen()
    {
        // The invoice object is used again for the next group, so an edit left pending by an
        // exception must not carry over. Objects in dsBrowse have nothing to cancel.
        for (TZNDBObject *objekt : {static_cast<TZNDBObject *>(&R), static_cast<TZNDBObject *>(Ls.get()),
                                    static_cast<TZNDBObject *>(NeuPos.get())})
            if (objekt->Get_Active() && objekt->State() != TDataSetState::dsBrowse)
                objekt->Cancel();
    }

private:
    QString Steuermodus()
    {
        // The first non-empty answer wins: the check, if the option asks for it, then the
        // customer's own setting. Only when both are empty does the user get the message, and "N"
        // is used.
        QString steuer;
        if (O.KunSteuerWarnung)
            steuer = PruefeKunSteuerEinst(*Kunde, QStringLiteral("K"));
        if (steuer.isEmpty())
            steuer = Feld(*Kunde, "STEUERINKL").trimmed();
        if (!steuer.isEmpty())
            return steuer;
        MsgBox(nullptr,
               QStringLiteral("Beim Kunden wurde die Einstellung \"Steuer: inkl./zzgl./ohne\" nicht vorgenommen.\r\n"
                              "Der Auftrag wird deshalb mit \"Steuer: zzgl.\" erstellt."),
               QStringLiteral("Hinweis"), MB_OK | MB_ICONINFORMATION);
        return QStringLiteral("N");
    }

    bool Summieren_() const { return O.Modus == TSamRGModus::ArtikelSum; }
    // In the summing mode blank and text lines are left out whatever the options say, since a sum
    // row can stand for several notes.
    bool MitLeerzeile() const { return O.Leerzeile && !Summieren_(); }
    bool MitTextzeile() const { return O.Textzeile && !Summieren_(); }

    void LsPositionen(qint64 lfdnr)
    {
        // LsPos is shared by Summen and Lieferschein, and each call replaces its rows. A loop over
        // it must therefore not load another note before it has finished.
        LsPos->Close();
        LsPos->Set_FltAuftragLfdnr(lfdnr);
        LsPos->DisableFetchDynamic();
        LsPos->Open();
    }

    static bool Summierbar(const TCustomQAtrpos &p)
    {
        // Hidden positions, subtotals, alternatives and components of a main article are not
        // summed. They stay out of FSummiert, so Lieferschein copies them one by one.
        return p.Get_PREISANZEIGEN() && p.Get_POSITIONANZEIGEN() && !p.isZwischensumme() && !p.isZwischensummeblock()
               && !p.isAlternativPosition() && p.Get_HAUPTARTATRPOSLFDNR() == 0;
    }

    void Summieren(const TCustomQAtrpos &p)
    {
        auto it = std::find_if(FSummen.begin(), FSummen.end(), [&p](const TSRArt &s) { return s.Passt(p); });
        if (it == FSummen.end()) {
            TSRArt s;
            s.ArtikelLfdnr = p.Get_ARTIKELLFDNR();
            s.LagerLfdnr = p.Get_LAGERLFDNR();
            s.Artikelnr = p.Get_ARTIKELNR();
            s.Bezeichnung = p.Get_BEZEICHNUNG();
            s.Steuersatz = p.Get_STEUERSATZ();
            s.EPreis = p.Get_BCD_EPREIS();
            s.Rabatt = p.Get_BCD_RABATT();
            s.ArtGebucht = p.Get_ARTGEBUCHT();
            // Inserting can move the list's storage, so the iterator is taken from insert and not
            // kept from the search.
            it = FSummen.insert(FSummen.end(), s);
        }
        // Rounded after each addition, so the stored sum is always a rounded quantity.
        it->Menge = MyRoundMenge(it->Menge + p.Get_BCD_MENGE());
        it->Sernr += p.Get_SERIENNRANZ();
        it->Quellen << p.Get_LFDNR();
        // Lets Lieferschein skip this position; without the entry it would be on the invoice
        // twice, in the sum and as a copy.
        FSummiert << p.Get_LFDNR();
    }

    void SummeSchreiben(const TSRArt &summe)
    {
        if (!Quelle->OpenLfdnr(summe.Quellen.first()))
            return;
        // The copy brings the first source's quantity and serial count with it, which is why both
        // are replaced by the totals.
        NeuePosition(*Quelle);
        NeuPos->Set_HAUPTARTATRPOSLFDNR(0);
        NeuPos->Set_BCD_MENGE(summe.Menge);
        NeuPos->Set_SERIENNRANZ(summe.Sernr);
        TBcd preis = NeuPos->Get_BCD_EPREIS();
        // The profit is calculated from a net price. If the invoice's prices include tax, it is
        // taken out first: at 19 percent, 119.00 goes into ErtragCalc as 100.00. The stored unit
        // price is not changed.
        if (R.Get_STEUERINKL() == u"J" && !NeuPos->Get_STEUERSATZ().trimmed().isEmpty())
            preis = MyRound(Netto(preis, NeuPos->Get_STEUERSATZ(), R.Get_DATUM()), 4);
        NeuPos->Set_BCD_ERTRAG(MyRoundPreis(ErtragCalc(NeuPos->Get_BCD_EKPREIS(), preis, summe.Menge,
                                                       NeuPos->Get_BCD_RABATT(), NeuPos->Get_BCD_PREISEINHEIT())));
        ExtAtrposCalc(R, *NeuPos);
        NeuPos->Post();
        // The new row is posted before this loop, so it exists when the serial numbers of the
        // sources are pointed at it.
        for (qint64 quelle : summe.Quellen) {
            SernrUmziehen(quelle, NeuPos->Get_LFDNR(), Gruppe.KundenLfdnr);
            // A main article summed: its components follow the sum.
            FNeueLfdnr[quelle] = NeuPos->Get_LFDNR();
        }
    }

    // False: the delivery note is skipped (tax mode answered No).
    bool Lieferschein()
    {
        // FPosNr is still 0 before the first row, so the invoice does not begin with a blank line.
        if (MitLeerzeile() && FPosNr > 0)
            Textposition(QString());
        // Filled from the note's fields before the modes part, because AtrPos puts the text into
        // its sum line while the other modes give it a row of its own.
        const QString text = StringReplaceFields(O.TextzeileVorlage, *Ls);
        if (MitTextzeile() && O.Modus != TSamRGModus::AtrPos)
            Textposition(text);
        // Returns before the tax comparison: Auftragssumme works out its amounts for the invoice's
        // tax mode, so a note with another mode needs no question.
        if (O.Modus == TSamRGModus::AtrPos) {
            Auftragssumme(MitTextzeile() ? text : QString());
            return true;
        }
        if (Ls->Get_STEUERINKL() != R.Get_STEUERINKL()) {
            const int antwort = MsgBox(nullptr,
                                       Format(QStringLiteral("Auftragnr. %s kann nicht übernommen werden, da die "
                                                             "Einstellung im Feld Steuer nicht mit der in der "
                                                             "Sammelrechnung übereinstimmt.\r\nMöchten Sie das "
                                                             "Erstellen der Sammelrechnung jetzt beenden?"),
                                              {Ls->Get_AUFTRAGNR().trimmed()}),
                                       MB_YESNO | MB_ICONQUESTION);
            if (antwort != mrYes)
                return false;
            Protokoll(QStringLiteral("Steuer stimmet nicht mit Sammelrechnung überein."));
            // Leaves all the loops up to Ausfuehren, so the transaction ends without Commit and
            // the whole invoice goes, not just this note.
            throw TSteuerAbbruch{};
        }
        LsPositionen(Ls->Get_LFDNR());
        for (LsPos->First(); !LsPos->Eof(); LsPos->Next()) {
            if (FSummiert.contains(LsPos->Get_LFDNR()))
                continue;
            NeuePosition(*LsPos);
            const qint64 haupt = LsPos->Get_HAUPTARTATRPOSLFDNR();
            if (haupt != 0) {
                // A component needs the new key of its main article, so the main article must have
                // been copied or summed earlier. If main position 50 became 900, its components
                // get 900; without an entry the invoice fails.
                const auto it = FNeueLfdnr.find(haupt);
                if (it == FNeueLfdnr.end())
                    throw EBelegKopie(Format(QStringLiteral("Systemerror: Hauptartikel (Lfdnr=%s) zum "
                                                            "Stücklistenartikel %s nicht gefunden"),
                                             {QString::number(haupt), LsPos->Get_ARTIKELNR()}));
                NeuPos->Set_HAUPTARTATRPOSLFDNR(int(it->second));
            }
            // The booked state comes from the note as a whole and replaces the one copied from the
            // position.
            NeuPos->Set_ARTGEBUCHT(Ls->Get_GEBUCHT());
            ExtAtrposCalc(R, *NeuPos);
            NeuPos->Post();
            FNeueLfdnr[LsPos->Get_LFDNR()] = NeuPos->Get_LFDNR();
            SernrUmziehen(LsPos->Get_LFDNR(), NeuPos->Get_LFDNR(), Ls->Get_KUNDENLFDNR());
        }
        return true;
    }

    // "nur Auftragssummen": one line per tax rate the delivery note has.
    void Auftragssumme(const QString &text)
    {
        const bool inkl = R.Get_STEUERINKL() == u"J";
        const TBcd steuer1 = Ls->Get_BCD_STEUER1(), steuer2 = Ls->Get_BCD_STEUER2();
        // With both taxes present there are two lines. A net amount of 100.00 with 19.00 tax is
        // entered as 119.00 if the invoice includes tax, else as 100.00. The note's whole profit
        // goes on the first line and zero on the second, so it is not counted twice.
        if (!steuer1.IsZero() && !steuer2.IsZero()) {
            Summenzeile(Ls->Get_BCD_ENDBETRAG1NETTO() + (inkl ? steuer1 : TBcd()), QStringLiteral(" 1"),
                        Ls->Get_BCD_ERTRAG(), text);
            Summenzeile(Ls->Get_BCD_ENDBETRAG2NETTO() + (inkl ? steuer2 : TBcd()), QStringLiteral(" 2"), TBcd(), text);
            return;
        }
        const TBcd preis = inkl ? Ls->Get_BCD_ENDBETRAG() : Ls->Get_BCD_ENDBETRAG() - steuer1 - steuer2;
        // The leading blank belongs to the code. " 2" is chosen only when the second tax alone has
        // an amount; with no tax at all it stays " 1", unless the invoice's mode is "0".
        QString code = QStringLiteral(" 1");
        if (R.Get_STEUERINKL() == u"0")
            code = QStringLiteral(" 0");
        else if (steuer1.IsZero() && !steuer2.IsZero())
            code = QStringLiteral(" 2");
        Summenzeile(preis, code, Ls->Get_BCD_ERTRAG(), text);
    }

    void Summenzeile(const TBcd &preis, const QString &code, const TBcd &ertrag, const QString &text)
    {
        LeerePosition(QStringLiteral("Pos"), code);
        // Quantity and price unit 1 make unit price and total equal. ExtAtrposCalc is not called
        // for this row, so the net total is calculated here too.
        NeuPos->Set_BCD_MENGE(TBcd(1));
        NeuPos->Set_BCD_PREISEINHEIT(TBcd(1));
        NeuPos->Set_BCD_EPREIS(preis);
        NeuPos->Set_BCD_GPREIS(preis);
        NeuPos->Set_BCD_GPREISNETTO(R.Get_STEUERINKL() == u"J" ? MyRoundGPreis(Netto(preis, code, R.Get_DATUM()))
                                                                : preis);
        NeuPos->Set_BCD_ERTRAG(ertrag);
        NeuPos->Set_BEZEICHNUNG(text);
        NeuPos->Set_TEXT(text);
        NeuPos->Post();
    }

    void Textposition(const QString &text)
    {
        LeerePosition(QStringLiteral("Text"), QStringLiteral(" 1"));
        NeuPos->Set_BEZEICHNUNG(text);
        NeuPos->Set_TEXT(text);
        NeuPos->Post();
    }

    // A new row with the next position number, bound to the invoice.
    void Binden()
    {
        // One counter for copied, summed, blank and text rows: 10, 20, 30 and so on, starting anew
        // with each invoice.
        FPosNr += 10;
        NeuPos->Set_AUFTRAGLFDNR(int(R.Get_LFDNR()));
        NeuPos->Set_POS(FPosNr);
        SetDatumsteile(*NeuPos, R.Get_DATUM());
    }

    void LeerePosition(const QString &art, const QString &steuersatz)
    {
        NeuPos->Append();
        Binden();
        NeuPos->Set_ART(art);
        NeuPos->Set_STEUERSATZ(steuersatz);
        NeuPos->Set_POSITIONANZEIGEN(true);
        NeuPos->Set_PREISANZEIGEN(true);
    }

    // A copy of the source with only its own new key.
    void NeuePosition(const TCustomQAtrpos &quelle)
    {
        NeuPos->Append();
        // Assign would overwrite the new row's key with that of the source, so it is saved before
        // and put back after. Binden has to follow Assign as well, because the copy also brings
        // the source's document key and position number.
        const int lfdnr = NeuPos->Get_LFDNR();
        NeuPos->Assign(quelle);
        NeuPos->Set_LFDNR(lfdnr);
        Binden();
    }

    void SernrUmziehen(qint64 von, qint64 nach, qint64 kunde)
    {
        UpdateArtsernrSetAtrposLfdnrKundenLfdnrByAtrposLfdnr(nach, kunde, von);
        // The numbers now belong to the new position, so the old one must no longer count them.
        // The statement runs on the invoice's provider, within the same transaction.
        ExecBound(R.ZNDBProvider(), QStringLiteral("update ATRPOS set SERIENNRANZ=0 where LFDNR=:LFDNR"),
                  {{QStringLiteral("LFDNR"), von}});
    }

    TCustomAtrBst &R;
    const TSamRGOptionen &O;
    const TSRKun &Gruppe;
    bool Gemischt;
    std::function<void(const QString &)> Protokoll;
    std::function<void()> Schritt;
    TZNObjHandle<TAtrBst> Ls;
    TZNObjHandle<TQAtrpos> LsPos, Quelle, NeuPos;
    TZNObjHandle<TAdressen> Kunde;
    QList<TSRArt> FSummen;
    QList<qint64> FSummiert;
    // Old position key to new one. Several old keys may lead to the same new row when they were
    // summed.
    std::map<qint64, qint64> FNeueLfdnr;
    int FPosNr = 0;
};

} // namespace

QList<TSRKun> GenerateKunAtrTree(const TCustomAtrBst &verbindung, const QList<qint64> &auswahl, bool zusammen,
                                 bool &gemischt)
{
    gemischt = false;
    TZNObjHandle<TAtrBst> ls = OpTake<TAtrBst>(verbindung);
    QList<TSRKun> gruppen;
    for (qint64 lfdnr : auswahl) {
        if (!ls->OpenLfdnr(lfdnr))
            continue;
        const qint64 kunde = ls->Get_KUNDENLFDNR();
        auto it = std::find_if(gruppen.begin(), gruppen.end(), [kunde](const TSRKun &g) { return g.KundenLfdnr == kunde; });
        // With zusammen, a note of another customer joins the first group, and only then is
        // gemischt set. Customers 7, 7 and 9 give one group under 7 with gemischt true; without
        // zusammen they give two groups and false.
        if (it == gruppen.end() && zusammen && !gruppen.isEmpty()) {
            it = gruppen.begin();
            gemischt = true;
        }
        if (it == gruppen.end())
            it = gruppen.insert(gruppen.end(), TSRKun{kunde, Feld(*ls, "KADRNR"), {}});
        it->Lieferscheine << TSRAtr{lfdnr, ls->Get_AUFTRAGNR()};
    }
    // Compares as text, so "10" comes before "9". The order decides which invoice is created first
    // and how the notes follow each other on it.
    const auto kleiner = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::stable_sort(gruppen.begin(), gruppen.end(),
                     [&](const TSRKun &a, const TSRKun &b) { return kleiner(a.KundenNr, b.KundenNr); });
    for (TSRKun &g : gruppen)
        std::stable_sort(g.Lieferscheine.begin(), g.Lieferscheine.end(),
                         [&](const TSRAtr &a, const TSRAtr &b) { return kleiner(a.Auftragnr, b.Auftragnr); });
    return gruppen;
}

QList<TSamRGZeile> SamRGLieferscheine(TZNDBProvider &provider, const TSamRGKriterien &k)
{
    QString sql = QStringLiteral(
        "select A.LFDNR, A.AUFTRAGNR, F.AUFTRAGNR, A.DATUM, A.KUNDENNR, A.NAME, A.VORNAME, A.ORT, K.SUCHBEGRIFF, "
        "A.ENDBETRAG, A.FREIFELD1, U.AUFTRAGNR, A.LIEFERTERMIN, A.VORLAGEAM, A.GEAENDERTAM, A.GEAENDERTVON from "
        "AUFTRAG A left join ADRESSEN K on K.LFDNR=A.KUNDENLFDNR left join AUFTRAG F on F.LFDNR=A.FORTGEFUEHRTLFDNR "
        "left join AUFTRAG U on U.LFDNR=A.URSPRUNGLFDNR where A.ART='A' and A.AUFTRAGART=3 and "
        "coalesce(A.ERLEDIGT, 'N')<>'J'");
    TBindings werte;
    // Both boxes set or both clear means no restriction; only when they differ is the booked state
    // filtered.
    if (k.Gebucht != k.Ungebucht) {
        sql += QStringLiteral(" and coalesce(A.GEBUCHT, 'N')=:GEBUCHT");
        werte.append({QStringLiteral("GEBUCHT"), k.Gebucht ? QStringLiteral("J") : QStringLiteral("N")});
    }
    if (!k.Kundennr.trimmed().isEmpty()) {
        sql += QStringLiteral(" and trim(A.KUNDENNR)=:KUNDENNR");
        werte.append({QStringLiteral("KUNDENNR"), k.Kundennr.trimmed()});
    }
    // The end day is included by testing for less than the following midnight. For 1 to 31 March,
    // BIS is 1 April 00:00, so a note of 31 March at 15:30 is found.
    if (k.Zeitraum) {
        sql += QStringLiteral(" and A.DATUM>=:VON and A.DATUM<:BIS");
        werte.append({QStringLiteral("VON"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(k.Von.startOfDay()))});
        werte.append(
            {QStringLiteral("BIS"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(k.Bis.addDays(1).startOfDay()))});
    }
    if (k.NurMarkierte) {
        sql += QStringLiteral(" and exists(select 1 from MARK M where M.MATRBSTLFDNR=A.LFDNR and "
                              "M.BENUTZERKUERZEL=:BENUTZER)");
        werte.append({QStringLiteral("BENUTZER"), UserSetup().Benutzerkuerzel()});
    }
    sql += QStringLiteral(" order by A.KUNDENNR, A.DATUM, A.AUFTRAGNR");
    QList<TSamRGZeile> zeilen;
    TBoundStatement abfrage(provider, sql);
    // The indexes follow the select list, so a column added there shifts them. AUFTRAGNR occurs
    // three times: 1 is the note, 2 the document it was continued in, 11 its origin. The joined
    // ones are empty when there is no such row.
    for (const QList<QVariant> &r : abfrage.Rows(werte)) {
        TSamRGZeile z;
        z.Lfdnr = r[0].toLongLong();
        z.Auftragnr = r[1].toString().trimmed();
        z.FortgefNr = r[2].toString().trimmed();
        z.Datum = DateTimeOf(r[3]).date();
        z.Kundennr = r[4].toString().trimmed();
        z.Name = r[5].toString();
        z.Vorname = r[6].toString();
        z.Ort = r[7].toString();
        z.Suchbegriff = r[8].toString();
        z.Endbetrag = BcdOf(r[9]);
        z.Vermerk = r[10].toString();
        z.UrsprungNr = r[11].toString().trimmed();
        z.Liefertermin = DateTimeOf(r[12]).date();
        z.VorlageAm = DateTimeOf(r[13]).date();
        z.GeaendertAm = DateTimeOf(r[14]).date();
        z.GeaendertVon = r[15].toString();
        zeilen << z;
    }
    return zeilen;
}

TSamRGLauf::TSamRGLauf(TCustomAtrBst &beleg, const TSamRGOptionen &optionen) : FBeleg(beleg), FOptionen(optionen) {}

TSamRGErgebnis TSamRGLauf::Ausfuehren(const QList<qint64> &auswahl)
{
    // A transaction already open would tie the invoices together, and one failure could no longer
    // be undone without the others.
    Assert(!FBeleg.ZNDBProvider().Get_InTransaction(),
           QStringLiteral("Jede Sammelrechnung läuft in einer Transaktion für sich."));
    // Wraps the optional callback, so the builder can log without testing whether one is set.
    const auto protokoll = [this](const QString &zeile) {
        if (Protokoll)
            Protokoll(zeile);
    };
    TSamRGErgebnis ergebnis;
    bool gemischt = false;
    const QList<TSRKun> gruppen = GenerateKunAtrTree(FBeleg, auswahl, FOptionen.KunZusammen, gemischt);
    BelegNummernVorbereiten(QStringLiteral("A"), 9);
    std::unique_ptr<TMark> marken;
    for (const TSRKun &gruppe : gruppen) {
        // Created outside the try block so that the handlers can call Abbrechen on it. An
        // exception from the constructor itself therefore leaves the run.
        TSamRGBau bau(FBeleg, FOptionen, gruppe, gemischt, protokoll, Schritt);
        QString nummer;
        try {
            TObjectTransaction transaktion(FBeleg);
            bau.Kopf();
            // Kept for the error message; it is still empty if Kopf failed.
            nummer = FBeleg.Get_AUFTRAGNR().trimmed();
            if (FOptionen.Modus == TSamRGModus::ArtikelSum)
                bau.Summen();
            bau.Lieferscheine();
            bau.Abschluss();
            if (FOptionen.Markieren) {
                // Created for the first invoice that is marked and reused for the later ones.
                // Marking comes before Commit, so an error in it also drops the invoice.
                if (!marken) {
                    marken = std::make_unique<TMark>(&FBeleg.ZNDBProvider());
                    marken->Set_Benutzerkuerzel(UserSetup().Benutzerkuerzel());
                    marken->Set_ListField(QStringLiteral("MATRBSTLFDNR"));
                }
                marken->SetMark(true, FBeleg.Get_LFDNR());
            }
            transaktion.Commit();
            // Added only after Commit, so the result lists no invoice that was rolled back.
            ergebnis.Rechnungen << FBeleg.Get_LFDNR();
        } catch (const TSteuerAbbruch &) {
            // TSteuerAbbruch is no std::exception and needs its own handler. Invoices of earlier
            // groups are already committed and stay in the result; later groups are not started.
            bau.Abbrechen();
            ergebnis.Beendet = true;
            return ergebnis;
        } catch (const std::exception &e) {
            bau.Abbrechen();
            // Only this group is lost; the loop goes on with the next one.
            ++ergebnis.Fehlgeschlagen;
            protokoll(Format(QStringLiteral("Fehler: Die Sammelrechnung %s wurde nicht erstellt: %s"),
                             {nummer, QString::fromUtf8(e.what())}));
        }
        protokoll(Format(QStringLiteral("Sammelrechnung abgeschlossen. Es wurden %s Lieferscheine eingetragen.\r\n"),
                         {QString::number(bau.Eingetragen)}));
    }
    return ergebnis;
}
