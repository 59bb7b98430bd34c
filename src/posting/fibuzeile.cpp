/*
 * Writes accounting lines to FIBU and works out what is left of lines already booked.
 * TFibuSchreiber inserts single lines, while the free functions supply the settings, tax keys and
 * day that such lines need. For a reversal, FibuNetto sums the booked lines into open remainders,
 * and FibuStornoZeile turns a remainder into its counter line. Both rely on the same text prefix
 * kFibuStorno, so a reversal cancels out against its original the next time the lines are summed.
 */
#include "posting/fibuzeile.h"

#include "base/format.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "db/sqltimestamp.h"
#include "model/modelclock.h"
#include "posting/postingerrors.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QMap>
#include <tuple>

namespace {

// An invalid moment is stored as null.
QVariant FibuZeit(const QDateTime &moment)
{
    return moment.isValid() ? QVariant::fromValue(TSQLTimeStamp::FromDateTime(moment)) : QVariant();
}

QVariant FibuBetrag(const TBcd &betrag) { return QVariant::fromValue(betrag); }

} // namespace

TFibuSchreiber::TFibuSchreiber(TZNDBProvider &provider) : FProvider(provider) {}

TFibuSchreiber::~TFibuSchreiber() = default;

qint64 TFibuSchreiber::Einfuegen(const TFibuZeile &zeile)
{
    // Both statements are made on the first line and reused for the following ones.
    if (!FInsert) {
        FNeu = std::make_unique<TBoundStatement>(FProvider, QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE"));
        FInsert = std::make_unique<TBoundStatement>(
            FProvider,
            QStringLiteral("insert into FIBU (LFDNR, DATUM, AUFTRAGLFDNR, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, "
                           "HABENKTO, SOLLKTOART, HABENKTOART, STEUERSATZ, STEUERPROZENT, STEUERBETRAG, NETTO, BRUTTO, "
                           "SKONTOPROZENT, SKONTO, FAELLIG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, UMSATZLFDNR) "
                           "values (:LFDNR, :DATUM, :AUFTRAGLFDNR, :BUCHART, :BELEG, :BUCHUNGSTEXT, :SOLLKTO, :HABENKTO, "
                           ":SOLLKTOART, :HABENKTOART, :STEUERSATZ, :STEUERPROZENT, :STEUERBETRAG, :NETTO, :BRUTTO, "
                           ":SKONTOPROZENT, :SKONTO, :FAELLIG, :JETZT, :BENUTZER, :JETZT, :BENUTZER, :UMSATZ)"));
    }
    const qint64 lfdnr = FNeu->Value().toLongLong();
    // A payment named on the line goes before the writer's own Zahlung; if both are 0, UMSATZLFDNR
    // is null.
    const qint64 zahlung = zeile.UmsatzLfdnr != 0 ? zeile.UmsatzLfdnr : Zahlung;
    // Texts and accounts are cut to their column widths, so an overlong booking text is shortened
    // instead of failing the insert. JETZT and BENUTZER each fill two columns, so created and
    // changed stamps start out equal.
    FInsert->Exec({{QStringLiteral("LFDNR"), lfdnr},
                   {QStringLiteral("DATUM"), FibuZeit(zeile.Datum)},
                   {QStringLiteral("AUFTRAGLFDNR"), zeile.AuftragLfdnr != 0 ? QVariant(zeile.AuftragLfdnr) : QVariant()},
                   {QStringLiteral("BUCHART"), zeile.Buchart},
                   {QStringLiteral("BELEG"), zeile.Beleg.left(FibuBelegBreite)},
                   {QStringLiteral("BUCHUNGSTEXT"), zeile.Buchungstext.left(FibuBuchungstextBreite)},
                   {QStringLiteral("SOLLKTO"), zeile.SollKto.left(FibuKontoBreite)},
                   {QStringLiteral("HABENKTO"), zeile.HabenKto.left(FibuKontoBreite)},
                   {QStringLiteral("SOLLKTOART"), zeile.SollKtoArt},
                   {QStringLiteral("HABENKTOART"), zeile.HabenKtoArt},
                   {QStringLiteral("STEUERSATZ"), zeile.Steuersatz.left(2)},
                   {QStringLiteral("STEUERPROZENT"), FibuBetrag(zeile.SteuerProzent)},
                   {QStringLiteral("STEUERBETRAG"), FibuBetrag(zeile.SteuerBetrag)},
                   {QStringLiteral("NETTO"), FibuBetrag(zeile.Netto)},
                   {QStringLiteral("BRUTTO"), FibuBetrag(zeile.Brutto)},
                   {QStringLiteral("SKONTOPROZENT"), FibuBetrag(zeile.SkontoProzent)},
                   {QStringLiteral("SKONTO"), FibuBetrag(zeile.Skonto)},
                   {QStringLiteral("FAELLIG"), FibuZeit(zeile.Faellig)},
                   {QStringLiteral("JETZT"), FibuZeit(ModelNow())},
                   {QStringLiteral("BENUTZER"), PrgData().BenutzerKuerzel},
                   {QStringLiteral("UMSATZ"), zahlung != 0 ? QVariant(zahlung) : QVariant()}});
    return lfdnr;
}

QString FibuAktiv()
{
    return SysSetup().ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper();
}

bool FibuBelegeAktiv()
{
    // Empty, N and HX switch the documents off, any other value switches them on. FibuAktiv trims
    // and uppercases, so " n " counts as N.
    const QString aktiv = FibuAktiv();
    return aktiv != QLatin1String("N") && aktiv != QLatin1String("HX") && !aktiv.isEmpty();
}

TBTGStSatz &FibuSteuern()
{
    BTGStSatz().AutoReload();
    return BTGStSatz();
}

const TBTGStSatzItem &FibuSteuerSchluessel(int i, const QString &fehlerFormat)
{
    // The keys are looked up with a leading blank: 1 becomes " 1". A missing key raises EOpBuchung
    // with the caller's text.
    const TBTGStSatzItem *item = FibuSteuern().FindSteuerSatz(QStringLiteral(" %1").arg(i));
    if (!item)
        throw EOpBuchung(Format(fehlerFormat, {i}));
    return *item;
}

QDateTime FibuTag(const QDateTime &datum)
{
    // Drops the time of day: 14:35 becomes 00:00 of the same day.
    return datum.isValid() ? QDateTime(datum.date(), QTime(0, 0)) : ModelToday();
}


QList<TFibuZeile> FibuNetto(TZNDBProvider &provider, const QString &bedingung,
                            const QList<QPair<QString, QVariant>> &werte)
{
    using TSchluessel = std::tuple<QString, QString, QString, QString, QString, QString, QString, QString>;
    // Lines with the same accounts, tax, document number and text form one group. AUFTRAGLFDNR and
    // BUCHART are not part of the key; the first line read supplies them.
    QMap<TSchluessel, TFibuZeile> summen;
    const QString spalten = QStringLiteral(
        "AUFTRAGLFDNR, BUCHART, SOLLKTO, SOLLKTOART, HABENKTO, HABENKTOART, STEUERSATZ, BELEG, BUCHUNGSTEXT, "
        "STEUERPROZENT, STEUERBETRAG, NETTO, BRUTTO");
    // The condition applies to current and archived lines alike. Union all keeps identical lines
    // apart; a plain union would merge two equal bookings and halve their sum. The column order
    // fixes the indexes used below.
    TBoundStatement lesen(provider, QStringLiteral("select %1 from FIBU where %2 union all select %1 from FIBUARCHIV "
                                                   "where %2")
                                        .arg(spalten, bedingung));
    for (const QList<QVariant> &z : lesen.Rows(werte)) {
        QString text = z.value(8).toString();
        // Without the prefix a reversal falls into the group of the line it reverses: 119 and -119
        // add up to 0.
        if (text.startsWith(kFibuStorno))
            text = text.mid(kFibuStorno.size());
        const TBcd prozent = BcdOf(z.value(9));
        const TSchluessel schluessel{z.value(2).toString(), z.value(3).toString(), z.value(4).toString(),
                                     z.value(5).toString(), z.value(6).toString(), z.value(7).toString(),
                                     text,                  prozent.ToString(6)};
        auto it = summen.find(schluessel);
        if (it == summen.end()) {
            TFibuZeile g;
            g.AuftragLfdnr = z.value(0).toLongLong();
            g.Buchart = z.value(1).toString();
            std::tie(g.SollKto, g.SollKtoArt, g.HabenKto, g.HabenKtoArt, g.Steuersatz, g.Beleg, g.Buchungstext,
                     std::ignore) = schluessel;
            g.SteuerProzent = prozent;
            it = summen.insert(schluessel, g);
        }
        it->SteuerBetrag += BcdOf(z.value(10));
        it->Netto += BcdOf(z.value(11));
        it->Brutto += BcdOf(z.value(12));
    }
    QList<TFibuZeile> offen;
    // One amount other than zero is enough to keep a group; fully reversed groups drop out. The
    // returned lines carry no date of their own.
    for (const TFibuZeile &g : std::as_const(summen))
        if (!g.Brutto.IsZero() || !g.Netto.IsZero() || !g.SteuerBetrag.IsZero())
            offen << g;
    return offen;
}

// Works on its own copy of the line. The accounts stay on their sides and the amounts change sign,
// so 119 debit becomes -119 debit rather than a credit.
TFibuZeile FibuStornoZeile(TFibuZeile z, const QDateTime &datum)
{
    z.Datum = datum;
    z.Buchungstext = kFibuStorno + z.Buchungstext;
    z.SteuerBetrag = -z.SteuerBetrag;
    z.Netto = -z.Netto;
    z.Brutto = -z.Brutto;
    return z;
}
