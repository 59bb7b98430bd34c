/*
 * Decides whether one open item may get a dunning letter, with which level and interest, and takes
 * the last level back again. The check only reads the item and returns its findings as a value;
 * the status in it selects the message for the user. Undoing writes to the item's fields and
 * leaves saving to the caller. Both look up their amounts in the table of levels passed in, where
 * a level may be missing.
 */
#include "posting/opmahnung.h"

#include "db/field.h"
#include "model/btobj.h"
#include "model/prglib.h"

namespace {

QDateTime Mahndatum(const TCustomOffpos &op, int stufe)
{
    switch (stufe) {
    case 1: return op.Get_MAHNDATUM1();
    case 2: return op.Get_MAHNDATUM2();
    case 3: return op.Get_MAHNDATUM3();
    case 4: return op.Get_MAHNDATUM4();
    default: return op.Get_MAHNDATUM5();
    }
}

void ZinsenLeeren(TCustomOffpos &op)
{
    for (const char *feld : {"MAHNZINSBETRAG", "MAHNZINSTAGE", "MAHNZINSEN"})
        op.FieldByName(QLatin1String(feld)).Clear();
}

} // namespace

TEinzelMahnung EinzelMahnungPruefen(const TCustomOffpos &op, const TMahnParaStufen &stufen, const QDateTime &bis)
{
    TEinzelMahnung m;
    if (op.Get_KUNDENLFDNR() == 0)
        m.Status = TEinzelMahnungStatus::KeinKunde;
    else if (op.Get_ADRMAHNSPERRE())
        m.Status = TEinzelMahnungStatus::Mahnsperre;
    else if (MahnDatumGesetzt(op.Get_MAHNDATUM5()))
        m.Status = TEinzelMahnungStatus::FuenfteMahnung;
    if (m.Status != TEinzelMahnungStatus::Ok)
        return m;
    m.Stufe = op.CalcMahnstufe(m.FaelligAm);
    const auto para = stufen.find(m.Stufe);
    // The level stays filled in on this refusal, so the caller can still use it. The test against
    // end() also guards the uses of para below.
    if (m.Stufe < 1 || m.Stufe > 5 || para == stufen.end()) {
        m.Status = TEinzelMahnungStatus::NichtFaellig;
        return m;
    }
    // The comparison is strict: 92.00 open plus 5.00 fee and 3.00 interest gives 100.00, which
    // passes a minimum of 100.00 and fails one of 100.01.
    const TBcd gesamt = op.Get_BCD_OFFENERBETRAG() + op.Get_BCD_MAHNGEBUEHR() + op.Get_BCD_MAHNZINSBETRAG();
    if (para->second.Mindestbetrag > gesamt) {
        m.Status = TEinzelMahnungStatus::UnterMindestbetrag;
        return m;
    }
    if (para->second.Zinsen > TBcd())
        m.Zinsen = MahnZinsen(op, para->second.Zinsen, bis);
    return m;
}

QString EinzelMahnungMeldung(TEinzelMahnungStatus status)
{
    switch (status) {
    case TEinzelMahnungStatus::KeinKunde:
        return QStringLiteral("Mahnen nicht möglich, da kein Kunde eingetragen wurde!");
    case TEinzelMahnungStatus::Mahnsperre:
        return QStringLiteral("Mahnen nicht möglich, da beim Kunden eine Mahnsperre eingetragen wurde!");
    case TEinzelMahnungStatus::FuenfteMahnung:
        return QStringLiteral("Mahnen nicht möglich, da bereits die 5. Mahnung erstellt wurde!");
    case TEinzelMahnungStatus::UnterMindestbetrag:
        return QStringLiteral("Der offene Betrag liegt unter dem Mindestbetrag. Siehe Mahnvorgaben!");
    default:
        return QString();
    }
}

TMahnungZurueck MahnungZuruecknehmen(TCustomOffpos &op, const TMahnParaStufen &stufen)
{
    int n = 5;
    // The dates decide, not the stored MAHNSTUFE, and gaps do not matter: with dates 1 and 3 set,
    // n stops at 3. Without a date n reaches 0, and the row is not put into edit mode.
    while (n >= 1 && !MahnDatumGesetzt(Mahndatum(op, n)))
        --n;
    if (n == 0)
        return TMahnungZurueck::KeinMahndatum;
    if (op.State() != TDataSetState::dsEdit && op.State() != TDataSetState::dsInsert)
        op.Edit();
    op.Set_Mahndatum(n, QDateTime());
    TMahnungZurueck ergebnis = TMahnungZurueck::Zurueckgesetzt;
    if (n == 1) {
        op.Set_BCD_MAHNGEBUEHR(TBcd());
        ZinsenLeeren(op);
        op.Set_MAHNSTUFE(0);
    } else {
        // The fee of the level the item returns to: the letter of level n
        // and its fee are undone together.
        const auto zurueck = stufen.find(n - 1);
        op.Set_BCD_MAHNGEBUEHR(zurueck != stufen.end() ? zurueck->second.Gebuehr : TBcd());
        op.Set_MAHNSTUFE(n - 1);
        const auto para = stufen.find(n);
        // The rate of level n, the one being undone, not of n - 1. Without parameters it counts as
        // zero, which clears the interest below.
        const TBcd satz = para != stufen.end() ? para->second.Zinsen : TBcd();
        if (op.Get_BCD_MAHNZINSBETRAG() != TBcd() && op.Get_MAHNZINSTAGE() != 0 && satz > TBcd()) {
            op.Set_MAHNZINSTAGE(MahnZinsTage(Mahndatum(op, n - 1), op.Get_RGDATUM()));
            // The item's own rate is left as it is; a difference from level n's rate is only
            // reported.
            if (op.Get_BCD_MAHNZINSEN() != satz)
                ergebnis = TMahnungZurueck::ZinsenAbweichend;
        } else {
            ZinsenLeeren(op);
        }
    }
    // Comes last so that it works on the fee and interest fields written above.
    op.CalcOP();
    return ergebnis;
}
