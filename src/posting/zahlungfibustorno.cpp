// The removal of a payment's accounting lines (opzahlung.h): the lines that
// name the payment (its own, the dunning fee and interest it paid, the cash
// discount of the item it settled), and only those: another payment of the
// same document, day and voucher keeps its lines. Lines written before a
// line named its payment are found as they were then: the payment's own
// line and the lines that came with it on its day under its voucher
// ("Skonto", "Mahngebühr: ", "Mahnzinsen: ").

#include "posting/opzahlung.h"

#include "db/sqltimestamp.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "posting/fibuzeile.h"
#include "schema/boundstatement.h"


namespace {

const QString kZsGebuehr = QStringLiteral("Mahngebühr: ");
const QString kZsZinsen = QStringLiteral("Mahnzinsen: ");

// The lines of the payment's document and kind, on its day, under its voucher.
struct TZsTag {
    TZNDBProvider &Provider;
    qint64 Auftrag;
    QString Buchart, Beleg;
    TBindings Werte;
    QString Wo;
};

TZsTag ZsTag(bool verkauf, TZNDBProvider &provider, const TQUmsatz &zahlung)
{
    const QDate tag = zahlung.Get_ZAHLDATUM().date();
    const auto zeit = [](const QDate &d) {
        return QVariant::fromValue(TSQLTimeStamp::FromDateTime(QDateTime(d, QTime(0, 0))));
    };
    TZsTag t{provider, zahlung.Get_AUFTRAGLFDNR(), verkauf ? QStringLiteral("KD-ZE") : QStringLiteral("LFR-ZA"),
             zahlung.Get_BELEG().left(FibuBelegBreite), {},
             QStringLiteral("AUFTRAGLFDNR=:AUFTRAG and BUCHART=:BUCHART and DATUM>=:VON and DATUM<:BIS and BELEG is "
                            "not distinct from :BELEG and UMSATZLFDNR is null")};
    t.Werte = {{QStringLiteral("AUFTRAG"), t.Auftrag},
               {QStringLiteral("BUCHART"), t.Buchart},
               {QStringLiteral("VON"), zeit(tag)},
               {QStringLiteral("BIS"), zeit(tag.addDays(1))},
               {QStringLiteral("BELEG"), t.Beleg},
               {QStringLiteral("SKONTO"), QStringLiteral("Skonto")},
               {QStringLiteral("GEBUEHR"), kZsGebuehr},
               {QStringLiteral("ZINSEN"), kZsZinsen}};
    return t;
}

// The fee and interest lines, and the cash-discount lines, of a payment.
const QString kZsGebuehrOderZinsen = QStringLiteral(
    "(coalesce(BUCHUNGSTEXT, '') containing :GEBUEHR or coalesce(BUCHUNGSTEXT, '') containing :ZINSEN)");
const QString kZsBegleitend = QStringLiteral(
    "(coalesce(BUCHUNGSTEXT, '') containing :SKONTO or coalesce(BUCHUNGSTEXT, '') containing :GEBUEHR or "
    "coalesce(BUCHUNGSTEXT, '') containing :ZINSEN)");

// Deletes the payment's line while it waits for the export, with the lines
// that came with it; false when it is no longer waiting. The line is the
// amount of the payment row, or that less the fee and interest it paid.
bool ZsWartendeLoeschen(const TZsTag &t, const TBcd &betrag)
{
    const QString wartend = QStringLiteral("from FIBU where %1 and %2").arg(t.Wo, kFibuWartend);
    const TBcd gebuehren =
        BcdOf(SelectValue(t.Provider, QStringLiteral("select sum(BRUTTO) %1 and %2").arg(wartend, kZsGebuehrOderZinsen),
                          t.Werte));
    TBindings werte = t.Werte;
    werte << qMakePair(QStringLiteral("BETRAG"), QVariant::fromValue(betrag))
          << qMakePair(QStringLiteral("OHNE"), QVariant::fromValue(betrag - gebuehren));
    const QVariant zeile = SelectValue(
        t.Provider,
        QStringLiteral("select first 1 LFDNR %1 and BRUTTO in (:BETRAG, :OHNE) and not %2 order by case when "
                       "BRUTTO=:BETRAG then 0 else 1 end, LFDNR")
            .arg(wartend, kZsBegleitend),
        werte);
    // The line found may have been handed over since: then nothing is deleted.
    if (!zeile.isValid()
        || ExecBound(t.Provider, QStringLiteral("delete from FIBU where LFDNR=:LFDNR and %1").arg(kFibuWartend),
                     {{QStringLiteral("LFDNR"), zeile}})
               == 0)
        return false;
    ExecBound(t.Provider, QStringLiteral("delete %1 and %2").arg(wartend, kZsBegleitend), t.Werte);
    return true;
}

// Reverses the lines that came with the payment and reached accounting,
// as far as their reversals do not net them to zero yet (in FIBU and in the
// archive); the fee and interest so reversed.
TBcd ZsBegleitendeUmkehren(const TZsTag &t, const QDateTime &datum, TFibuSchreiber &schreiber)
{
    TBcd gebuehren;
    for (const TFibuZeile &z : FibuNetto(t.Provider, t.Wo + QStringLiteral(" and ") + kZsBegleitend, t.Werte)) {
        schreiber.Einfuegen(FibuStornoZeile(z, datum));
        if (z.Buchungstext.startsWith(kZsGebuehr) || z.Buchungstext.startsWith(kZsZinsen))
            gebuehren += z.Brutto;
    }
    return gebuehren;
}

// The lines that name the payment: those still waiting go, the others
// (handed over, or on their way) are reversed as far as their reversals do
// not net them to zero yet. False when no line names it.
bool ZsEigeneZeilen(TZNDBProvider &provider, const TQUmsatz &zahlung)
{
    const qint64 lfdnr = zahlung.Get_LFDNR();
    const TBindings werte{{QStringLiteral("UMSATZ"), lfdnr}};
    if (!SelectValue(provider,
                     QStringLiteral("select 1 from RDB$DATABASE where exists (select 1 from FIBU where "
                                    "UMSATZLFDNR=:UMSATZ) or exists (select 1 from FIBUARCHIV where UMSATZLFDNR=:UMSATZ)"),
                     werte)
             .isValid())
        return false;
    ExecBound(provider, QStringLiteral("delete from FIBU where UMSATZLFDNR=:UMSATZ and %1").arg(kFibuWartend), werte);
    TFibuSchreiber schreiber(provider);
    for (const TFibuZeile &z : FibuNetto(provider, QStringLiteral("UMSATZLFDNR=:UMSATZ"), werte)) {
        TFibuZeile storno = FibuStornoZeile(z, zahlung.Get_ZAHLDATUM());
        storno.UmsatzLfdnr = lfdnr;
        schreiber.Einfuegen(storno);
    }
    return true;
}

} // namespace

void StorniereZahlEingFibu(bool verkauf, TZNDBProvider &provider, const TQUmsatz &zahlung, const QString &text)
{
    if (ZsEigeneZeilen(provider, zahlung))
        return;
    const TZsTag t = ZsTag(verkauf, provider, zahlung);
    if (ZsWartendeLoeschen(t, zahlung.Get_ZAHLBETRAG()))
        return;
    // Handed over already: what came with the payment is reversed line by
    // line, the rest of it by one line of the negated amount on the
    // payment's accounts.
    TFibuSchreiber schreiber(provider);
    const TBcd gebuehren = ZsBegleitendeUmkehren(t, zahlung.Get_ZAHLDATUM(), schreiber);
    TFibuZeile z;
    z.Buchart = t.Buchart;
    z.SollKto = verkauf ? zahlung.Get_GELDKTO() : zahlung.Get_ERLOESKTO();
    z.SollKtoArt = verkauf ? QStringLiteral("S") : QStringLiteral("K");
    z.HabenKto = verkauf ? zahlung.Get_ERLOESKTO() : zahlung.Get_GELDKTO();
    z.HabenKtoArt = verkauf ? QStringLiteral("D") : QStringLiteral("S");
    z.AuftragLfdnr = zahlung.Get_AUFTRAGLFDNR();
    z.Datum = zahlung.Get_ZAHLDATUM();
    z.Brutto = gebuehren - zahlung.Get_ZAHLBETRAG();
    z.Netto = z.Brutto;
    z.Beleg = zahlung.Get_BELEG();
    if (!text.isEmpty())
        z.Buchungstext = kFibuStorno + text;
    schreiber.Einfuegen(z);
}
