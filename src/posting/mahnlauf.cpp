#include "posting/mahnlauf.h"

#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"


namespace {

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
    // for the same item, so the object is read once.
    void Sammeln()
    {
        for (Op.First(); !Op.Eof(); Op.Next()) {
            Schritt();
            ++Posten;
            QDateTime faelligAm;
            const int stufe = Op.Get_UNEINBRINGLICH() ? 0 : MahnlaufStufe(Op, faelligAm);
            if (stufe == 0 || !Stufen.count(stufe))
                continue;
            TMLKOP &kunde = Kunden[Op.Get_KUNDENLFDNR()];
            kunde.Summe = kunde.Summe + Op.Get_BCD_OFFENERBETRAG() + Op.Get_BCD_MAHNGEBUEHR()
                          + Op.Get_BCD_MAHNZINSBETRAG();
            kunde.Stufe = std::max(kunde.Stufe, stufe);
            Kandidaten.push_back({Zeile(stufe, faelligAm), Op.Get_BCD_SKONTOBETRAG() > TBcd()});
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

    TMahnlaufZeile Zeile(int stufe, const QDateTime &faelligAm) const
    {
        TMahnlaufZeile z;
        z.OffposLfdnr = Op.Get_LFDNR();
        z.AuftragLfdnr = Op.Get_AUFTRAGLFDNR();
        z.KundenLfdnr = Op.Get_KUNDENLFDNR();
        z.Kundennr = Op.Get_clcKUNDENNR();
        z.Vorname = Op.Get_clcVORNAME();
        z.Name = Op.Get_clcNAME();
        z.Name2 = Op.Get_clcNAME2();
        z.Auftragnr = z.AuftragLfdnr != 0 ? Op.Get_ATRAUFTRAGNR() : QStringLiteral("< keine >");
        z.Datum = Op.Get_RGDATUM();
        z.FaelligAm = faelligAm;
        z.OffenerBetrag = Op.Get_BCD_OFFENERBETRAG();
        z.Mahnstufe = stufe;
        const TMahnParaStufe &para = Stufen.at(stufe);
        z.HatGebuehr = para.Gebuehr > TBcd();
        if (z.HatGebuehr)
            z.Mahngebuehr = para.Gebuehr;
        z.HatZinsen = para.Zinsen > TBcd();
        if (z.HatZinsen)
            z.Zinsen = MahnZinsen(Op, para.Zinsen, ModelToday());
        return z;
    }

    // Second pass: the customers' minimums, the discount question and the
    // dropped discounts (the row is made again from the changed item).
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
                if (SkontoLoeschen && Op.FindLfdnr(k.Zeile.OffposLfdnr)) {
                    OpSkontoLoeschen(Op, true);
                    Op.Post();
                    k.Zeile = Zeile(k.Zeile.Mahnstufe, k.Zeile.FaelligAm);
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
    TMahnZins zins;
    zins.Satz = satz;
    const QDateTime basis =
        MahnDatumGesetzt(op.Get_ATRVALUTA()) ? op.Get_ATRVALUTA() : op.Get_RGDATUM().addDays(op.Get_ZAHLUNGIN());
    zins.Tage = MahnZinsTage(bis, basis);
    const TBcd offen = op.Get_BCD_OFFENERBETRAG();
    zins.Betrag = offen == TBcd() ? op.Get_BCD_MAHNZINSBETRAG() : MyRoundGPreis(MahnZinsBetrag(offen, zins.Tage, satz));
    return zins;
}

int MahnlaufStufe(const TCustomOffpos &op, QDateTime &faelligAm)
{
    faelligAm = QDateTime();
    if (op.Get_ADRMAHNSPERRE() || op.Get_KUNDENLFDNR() == 0)
        return 0;
    const int stufe = op.CalcMahnstufe(faelligAm);
    return stufe >= 1 && stufe <= 5 ? stufe : 0;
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
    TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
    op->OrderBy({TZNDBObject::OrderByFieldData(QStringLiteral("ATRKUNDENNR"), false),
                 TZNDBObject::OrderByFieldData(QStringLiteral("RGDATUM"), false)},
                QStringLiteral("ISO8859_1"));
    // The next taker's Init sets the object's own order again.
    op->Open();
    if (fortschritt.Start)
        fortschritt.Start(op->GetCount() * 2);
    TMahnlaufDurchgang durchgang{*op, stufen, fortschritt, {}, {}, 0, false, false};
    durchgang.Sammeln();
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
