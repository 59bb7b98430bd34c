/*
 * Holds the rules of the open-item card without widgets: the kind shown for an item, its sections
 * that can be emptied, and the values that follow when a field changes. All state lives in the
 * open-item object passed in. The functions that empty a section or recompute discount and
 * interest put the record into edit mode and leave posting to the caller.
 */
#include "documents/opkarte.h"

#include "base/znbcd.h"
#include "db/field.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/prglib.h"

namespace {

// A record already being edited or inserted is left alone, so several steps can write to it before
// one Post.
void Bearbeiten(TCustomOffpos &op)
{
    if (op.State() != TDataSetState::dsEdit && op.State() != TDataSetState::dsInsert)
        op.Edit();
}

void Leeren(TCustomOffpos &op, std::initializer_list<const char *> felder)
{
    for (const char *feld : felder)
        op.FieldByName(QLatin1String(feld)).Clear();
}

} // namespace

QString OPArtText(const TCustomOffpos &op, bool verkauf)
{
    if (!op.Get_Active() || !op.ExistsDS())
        return QString();
    if (!verkauf)
        return QStringLiteral("Bestellung");
    // The order decides: a cash invoice is reported as such even if its order is of kind 6. Kind 6
    // counts only while an order is linked.
    if (op.Get_BARRECHNUNG())
        return QStringLiteral("Barrechnung");
    if (op.Get_AUFTRAGLFDNR() != 0 && op.Get_ATRAUFTRAGART() == 6)
        return QStringLiteral("Gutschrift");
    return QStringLiteral("Rechnung");
}

bool OPSektionHatWert(const TCustomOffpos &op, TOPSektion sektion)
{
    switch (sektion) {
    // A percentage alone is enough here, whereas OPSektionFrage looks at the amount: 2 percent
    // with amount 0 has a value but yields an empty question.
    case TOPSektion::Skonto: return op.Get_BCD_SKONTO() != TBcd() || op.Get_BCD_SKONTOBETRAG() != TBcd();
    case TOPSektion::Gutschrift: return op.Get_BCD_GUTSCHRIFT() != TBcd();
    // A fee or interest that payments have paid is no longer owed.
    case TOPSektion::Mahngebuehr: return !op.Mahnkosten().GebuehrOffen.IsZero();
    case TOPSektion::Mahnzinsen: return !op.Mahnkosten().ZinsenOffen.IsZero();
    case TOPSektion::Bemerkung: return !op.Get_BEMERKUNG().trimmed().isEmpty();
    }
    return false;
}

QString OPSektionFrage(const TCustomOffpos &op, TOPSektion sektion)
{
    switch (sektion) {
    case TOPSektion::Skonto:
        return op.Get_BCD_SKONTOBETRAG() != TBcd() ? QStringLiteral("Wollen Sie Skonto wirklich löschen?") : QString();
    case TOPSektion::Gutschrift: return QStringLiteral("Wollen Sie den Gutschriftbetrag wirklich löschen?");
    case TOPSektion::Mahngebuehr: return QStringLiteral("Wollen Sie die Mahngebühr wirklich löschen?");
    case TOPSektion::Mahnzinsen: return QStringLiteral("Wollen Sie die Mahnzinsen wirklich löschen?");
    case TOPSektion::Bemerkung: return QStringLiteral("Wollen Sie die Bemerkung wirklich löschen?");
    }
    return QString();
}

void OPSektionLeeren(TCustomOffpos &op, TOPSektion sektion)
{
    Bearbeiten(op);
    switch (sektion) {
    case TOPSektion::Skonto:
        op.Set_BCD_SKONTOBETRAG(TBcd());
        op.Set_BCD_SKONTO(TBcd());
        Leeren(op, {"SKONTOBIS"});
        // Runs after the discount fields are emptied, so the item is recalculated without them.
        op.CalcOP();
        break;
    case TOPSektion::Gutschrift:
        op.Set_BCD_GUTSCHRIFT(TBcd());
        op.CalcOP();
        break;
    case TOPSektion::Mahngebuehr: op.Set_BCD_MAHNGEBUEHR(TBcd()); break;
    // Rate and days go with the amount; if they stayed, the next OPMahnzinsenGeaendert would work
    // the interest out again.
    case TOPSektion::Mahnzinsen: Leeren(op, {"MAHNZINSBETRAG", "MAHNZINSEN", "MAHNZINSTAGE", "MAHNZINSABDATUM"}); break;
    case TOPSektion::Bemerkung: Leeren(op, {"BEMERKUNG"}); break;
    }
}

void OPBetragGeaendert(TCustomOffpos &op)
{
    op.CalcOP();
}

// The reverse of OPSkontoGeaendert: the amount was typed, so the percentage follows from it.
void OPSkontobetragGeaendert(TCustomOffpos &op)
{
    Bearbeiten(op);
    op.CalcSkontoProzent();
    op.CalcOP();
}

void OPSkontoGeaendert(TCustomOffpos &op, bool skontoArtikel)
{
    Bearbeiten(op);
    // With an order value of 1000, of which 800 allow discount, 2 percent gives 16 when
    // skontoArtikel is set and an order is linked, otherwise 20.
    const TBcd basis = skontoArtikel && op.Get_AUFTRAGLFDNR() != 0 ? op.Get_BCD_ATRENDBETRAGSKONTIERBAR()
                                                                   : op.Get_BCD_AUFTRAGSWERT();
    op.Set_BCD_SKONTOBETRAG(MyRoundGPreis(basis * op.Get_BCD_SKONTO() / TBcd(100)));
    op.CalcOP();
}

void OPMahnzinsenGeaendert(TCustomOffpos &op)
{
    Bearbeiten(op);
    op.Set_BCD_MAHNZINSBETRAG(
        MyRoundGPreis(MahnZinsBetrag(op.Get_BCD_OFFENERBETRAG(), op.Get_MAHNZINSTAGE(), op.Get_BCD_MAHNZINSEN())));
}

void OPMahndatumGeaendert(TCustomOffpos &op)
{
    // Posts the changed date before the stage is worked out, then reopens the record so the stage
    // can be written. The new stage itself is not yet posted on return.
    op.Post();
    op.Edit();
    QDateTime ab;
    op.Set_MAHNSTUFE(op.CalcMahnstufe(ab));
}

void OPNeuerPosten(TCustomOffpos &op, const QString &art, qint64 adressenLfdnr)
{
    op.Insert();
    op.Set_ART(art);
    op.Set_KUNDENLFDNR(int(adressenLfdnr));
    op.Set_DATUM(ModelToday());
    op.Set_RGDATUM(ModelToday());
    // Comes after the address key is set, so the joined data are fetched for that address.
    op.RefreshJoins();
    op.Post();
}
