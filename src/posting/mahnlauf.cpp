#include "posting/mahnlauf.h"

#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "model/mahntermine.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "schema/boundstatement.h"

#include <QScopeGuard>

namespace {

// The columns of a sales item the run and its interest read. The run takes
// them from one select of just these columns (the open-item object reads
// every column of the item, its document and its address); a single item
// takes them from the object's row. The address shown is the document's, or
// the address's own for an item without document, as the object shows it.
struct TMahnPosten {
    qint64 Lfdnr = 0;
    qint64 AuftragLfdnr = 0;
    qint64 KundenLfdnr = 0;
    bool Uneinbringlich = false;
    bool Mahnsperre = false;
    TMahnTermine Termine;
    int ZahlungIn = 0;
    TBcd OffenerBetrag, Mahngebuehr, MahnzinsBetrag, Skontobetrag;
    QString Kundennr, Vorname, Name, Name2, Auftragnr;
};

TMahnPosten MahnPosten(const TCustomOffpos &op)
{
    TMahnPosten p;
    p.Lfdnr = op.Get_LFDNR();
    p.AuftragLfdnr = op.Get_AUFTRAGLFDNR();
    p.KundenLfdnr = op.Get_KUNDENLFDNR();
    p.Uneinbringlich = op.Get_UNEINBRINGLICH();
    p.Mahnsperre = op.Get_ADRMAHNSPERRE();
    p.Termine = MahnTermine(op);
    p.ZahlungIn = op.Get_ZAHLUNGIN();
    p.OffenerBetrag = op.Get_BCD_OFFENERBETRAG();
    p.Mahngebuehr = op.Get_BCD_MAHNGEBUEHR();
    p.MahnzinsBetrag = op.Get_BCD_MAHNZINSBETRAG();
    p.Skontobetrag = op.Get_BCD_SKONTOBETRAG();
    p.Kundennr = op.Get_clcKUNDENNR();
    p.Vorname = op.Get_clcVORNAME();
    p.Name = op.Get_clcNAME();
    p.Name2 = op.Get_clcNAME2();
    p.Auftragnr = op.Get_ATRAUFTRAGNR();
    return p;
}

// The sales items in the order of the open-item object under the run's order
// (the document's customer number, then the invoice date), the record number
// settling ties; the columns in the order MahnlaufPostenLesen reads them.
const char *const kMahnlaufPosten =
    "select OFFPOS.LFDNR, OFFPOS.AUFTRAGLFDNR, OFFPOS.KUNDENLFDNR, OFFPOS.UNEINBRINGLICH, ADR.MAHNSPERRE, "
    "OFFPOS.MAHNDATUM1, OFFPOS.MAHNDATUM2, OFFPOS.MAHNDATUM3, OFFPOS.MAHNDATUM4, OFFPOS.MAHNDATUM5, ATR.VALUTA, "
    "OFFPOS.RGDATUM, OFFPOS.ZAHLBARBIS, ADR.MAHNTAGE1, ADR.MAHNTAGE2, ADR.MAHNTAGE3, ADR.MAHNTAGE4, "
    "OFFPOS.ZAHLUNGIN, OFFPOS.OFFENERBETRAG, OFFPOS.MAHNGEBUEHR, OFFPOS.MAHNZINSBETRAG, OFFPOS.SKONTOBETRAG, "
    "ATR.AUFTRAGNR, ATR.KUNDENNR, ATR.VORNAME, ATR.NAME, ATR.NAME2, ADR.NR, ADR.VORNAME, ADR.NAME, ADR.NAME2 "
    "from OFFPOS left outer join AUFTRAG ATR on OFFPOS.AUFTRAGLFDNR=ATR.LFDNR "
    "left outer join ADRESSEN ADR on OFFPOS.KUNDENLFDNR=ADR.LFDNR where OFFPOS.ART='A' "
    "order by ATR.KUNDENNR collate ISO8859_1, OFFPOS.RGDATUM, OFFPOS.LFDNR";

// Read through the fields as the object reads its own: the same NULLs, "J"
// flags and decimals.
TMahnPosten MahnlaufPostenLesen(const TDataSet &rows)
{
    int i = 0;
    const auto next = [&rows, &i]() -> const TField & { return rows.Fields()[i++]; };
    TMahnPosten p;
    p.Lfdnr = next().AsLargeInt();
    p.AuftragLfdnr = next().AsLargeInt();
    p.KundenLfdnr = next().AsLargeInt();
    p.Uneinbringlich = next().AsString() == u"J";
    p.Mahnsperre = next().AsString() == u"J";
    for (QDateTime &datum : p.Termine.Mahndatum)
        datum = next().AsDateTime();
    p.Termine.Valuta = next().AsDateTime();
    p.Termine.Rgdatum = next().AsDateTime();
    p.Termine.ZahlbarBis = next().AsDateTime();
    for (int &tage : p.Termine.Mahntage)
        tage = next().AsInteger();
    p.ZahlungIn = next().AsInteger();
    p.OffenerBetrag = next().AsBcd();
    p.Mahngebuehr = next().AsBcd();
    p.MahnzinsBetrag = next().AsBcd();
    p.Skontobetrag = next().AsBcd();
    p.Auftragnr = next().AsString();
    const bool beleg = p.AuftragLfdnr != 0;
    QString *anschrift[] = {&p.Kundennr, &p.Vorname, &p.Name, &p.Name2};
    for (QString *feld : anschrift) {
        const QString wert = next().AsString();
        if (beleg)
            *feld = wert;
    }
    for (QString *feld : anschrift) {
        const QString wert = next().AsString();
        if (!beleg)
            *feld = wert;
    }
    return p;
}

std::vector<TMahnPosten> MahnlaufPosten(TZNDBProvider &provider)
{
    TBoundStatement abfrage(provider, QString::fromLatin1(kMahnlaufPosten));
    TDataSet &rows = abfrage.Query().Dataset();
    rows.Open();
    const auto close = qScopeGuard([&rows] { rows.Close(); });
    std::vector<TMahnPosten> posten;
    for (; !rows.Eof(); rows.Next())
        posten.push_back(MahnlaufPostenLesen(rows));
    return posten;
}

int MahnlaufStufe(const TMahnPosten &p, const QDateTime &heute, QDateTime &faelligAm)
{
    faelligAm = QDateTime();
    if (p.Mahnsperre || p.KundenLfdnr == 0)
        return 0;
    const int stufe = FaelligeMahnstufe(p.Termine, heute, faelligAm);
    return stufe >= 1 && stufe <= 5 ? stufe : 0;
}

TMahnZins MahnZinsen(const TMahnPosten &p, const TBcd &satz, const QDateTime &bis)
{
    TMahnZins zins;
    zins.Satz = satz;
    const QDateTime basis = MahnDatumGesetzt(p.Termine.Valuta) ? p.Termine.Valuta
                                                               : p.Termine.Rgdatum.addDays(p.ZahlungIn);
    zins.Tage = MahnZinsTage(bis, basis);
    zins.Betrag = p.OffenerBetrag == TBcd() ? p.MahnzinsBetrag
                                            : MyRoundGPreis(MahnZinsBetrag(p.OffenerBetrag, zins.Tage, satz));
    return zins;
}

// The customer's collected items: the highest level due and the total.
struct TMLKOP {
    int Stufe = 0;
    TBcd Summe;
};

// An item found due in the first pass, with what the second pass needs.
struct TKandidat {
    TMahnlaufZeile Zeile;
    bool Skonto = false;
};

struct TMahnlaufDurchgang {
    TCustomOffpos &Op;
    const TMahnParaStufen &Stufen;
    const TMahnlaufFortschritt &Fortschritt;
    const QDateTime Heute;
    std::map<qint64, TMLKOP> Kunden;
    std::vector<TKandidat> Kandidaten;
    std::size_t Posten = 0;
    bool SkontoGefragt = false;
    bool SkontoLoeschen = false;

    void Schritt() const
    {
        if (Fortschritt.Schritt)
            Fortschritt.Schritt();
    }

    // First pass: the due test of every item, the customers' totals and
    // highest levels, and the row of every item that may be listed. The
    // second pass works on these rows: the due test gives the same answer
    // for the same item, so the items are read once.
    void Sammeln(const std::vector<TMahnPosten> &posten)
    {
        for (const TMahnPosten &p : posten) {
            Schritt();
            ++Posten;
            QDateTime faelligAm;
            const int stufe = p.Uneinbringlich ? 0 : MahnlaufStufe(p, Heute, faelligAm);
            if (stufe == 0 || !Stufen.count(stufe))
                continue;
            TMLKOP &kunde = Kunden[p.KundenLfdnr];
            kunde.Summe = kunde.Summe + p.OffenerBetrag + p.Mahngebuehr + p.MahnzinsBetrag;
            kunde.Stufe = std::max(kunde.Stufe, stufe);
            Kandidaten.push_back({Zeile(p, stufe, faelligAm), p.Skontobetrag > TBcd()});
        }
    }

    // Whether the customer's total reaches the minimum of its highest level.
    bool KundeGemahnt(qint64 kundenLfdnr) const
    {
        const auto kunde = Kunden.find(kundenLfdnr);
        if (kunde == Kunden.end())
            return false;
        const auto stufe = Stufen.find(kunde->second.Stufe);
        return stufe == Stufen.end() || kunde->second.Summe >= stufe->second.Mindestbetrag;
    }

    void SkontoFrage()
    {
        if (SkontoGefragt)
            return;
        SkontoGefragt = true;
        SkontoLoeschen =
            MsgBoxKeepingData(nullptr,
                              QStringLiteral("Es existiert ein fälliger offener Posten bei dem Sie noch Skonto gewährt "
                                             "haben.\r\nSollen bei dieser und allen weiteren fälligen Mahnungen der "
                                             "Skontobetrag auf 0 gesetzt werden?"),
                              QStringLiteral("Mahnlauf: Skonto löschen?"), MB_YESNO | MB_ICONQUESTION, mrNo)
            == mrYes;
    }

    TMahnlaufZeile Zeile(const TMahnPosten &p, int stufe, const QDateTime &faelligAm) const
    {
        TMahnlaufZeile z;
        z.OffposLfdnr = p.Lfdnr;
        z.AuftragLfdnr = p.AuftragLfdnr;
        z.KundenLfdnr = p.KundenLfdnr;
        z.Kundennr = p.Kundennr;
        z.Vorname = p.Vorname;
        z.Name = p.Name;
        z.Name2 = p.Name2;
        z.Auftragnr = z.AuftragLfdnr != 0 ? p.Auftragnr : QStringLiteral("< keine >");
        z.Datum = p.Termine.Rgdatum;
        z.FaelligAm = faelligAm;
        z.OffenerBetrag = p.OffenerBetrag;
        z.Mahnstufe = stufe;
        const TMahnParaStufe &para = Stufen.at(stufe);
        z.HatGebuehr = para.Gebuehr > TBcd();
        if (z.HatGebuehr)
            z.Mahngebuehr = para.Gebuehr;
        z.HatZinsen = para.Zinsen > TBcd();
        if (z.HatZinsen)
            z.Zinsen = MahnZinsen(p, para.Zinsen, Heute);
        return z;
    }

    // Second pass: the customers' minimums, the discount question and the
    // dropped discounts (the item is opened on its own and its row made
    // again from the changed item).
    void Auflisten(std::vector<TMahnlaufZeile> &liste)
    {
        // The items the first pass dropped are done at once.
        for (std::size_t i = Kandidaten.size(); i < Posten; ++i)
            Schritt();
        for (TKandidat &k : Kandidaten) {
            Schritt();
            if (!KundeGemahnt(k.Zeile.KundenLfdnr))
                continue;
            if (k.Skonto) {
                SkontoFrage();
                if (SkontoLoeschen && Op.OpenLfdnr(k.Zeile.OffposLfdnr)) {
                    OpSkontoLoeschen(Op, true);
                    Op.Post();
                    k.Zeile = Zeile(MahnPosten(Op), k.Zeile.Mahnstufe, k.Zeile.FaelligAm);
                }
            }
            liste.push_back(k.Zeile);
        }
    }
};

} // namespace

bool MahnDatumGesetzt(const QDateTime &value)
{
    return value.isValid() && value.date() != QDate(1899, 12, 30);
}

TMahnParaStufen MahnParaLesen(TCustomMahnPara &para)
{
    para.Set_FltNr(0);
    para.CheckMahnpara();
    TMahnParaStufen stufen;
    for (para.First(); !para.Eof(); para.Next())
        stufen[para.Get_NR()] = {para.Get_BCD_MAHNGEBUEHR(), para.Get_BCD_MAHNZINSEN(), para.Get_BCD_MINDESTBETRAG()};
    return stufen;
}

TMahnParaStufen MahnParaLesen()
{
    TZNObjHandle<TMahnPara> para = TMahnPara::GetObjHandle();
    return MahnParaLesen(*para);
}

TMahnZins MahnZinsen(const TCustomOffpos &op, const TBcd &satz, const QDateTime &bis)
{
    return MahnZinsen(MahnPosten(op), satz, bis);
}

int MahnlaufStufe(const TCustomOffpos &op, QDateTime &faelligAm)
{
    return MahnlaufStufe(MahnPosten(op), ModelToday(), faelligAm);
}

void OpSkontoLoeschen(TCustomOffpos &op, bool mitTage)
{
    if (op.State() != TDataSetState::dsEdit && op.State() != TDataSetState::dsInsert)
        op.Edit();
    op.Set_BCD_SKONTOBETRAG(TBcd());
    op.Set_BCD_SKONTO(TBcd());
    op.FieldByName(QStringLiteral("SKONTOBIS")).Clear();
    if (mitTage)
        op.FieldByName(QStringLiteral("SKONTOTAGE")).Clear();
    op.CalcOP();
}

void MahnlaufErstellen(std::vector<TMahnlaufZeile> &liste, const TMahnlaufFortschritt &fortschritt)
{
    liste.clear();
    const TMahnParaStufen stufen = MahnParaLesen();
    // The object serves the items whose discount is dropped; the run reads
    // the items through its own select.
    TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
    const std::vector<TMahnPosten> posten = MahnlaufPosten(op->ZNDBProvider());
    if (fortschritt.Start)
        fortschritt.Start(int(posten.size()) * 2);
    TMahnlaufDurchgang durchgang{*op, stufen, fortschritt, ModelToday(), {}, {}, 0, false, false};
    durchgang.Sammeln(posten);
    TObjectTransaction transaktion(*op);
    try {
        durchgang.Auflisten(liste);
    } catch (...) {
        // The row that failed leaves its edit before the transaction rolls back.
        if (op->State() != TDataSetState::dsBrowse)
            op->Cancel();
        throw;
    }
    transaktion.Commit();
}
