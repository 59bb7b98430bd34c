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

namespace {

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
    if (!FInsert) {
        FNeu = std::make_unique<TBoundStatement>(FProvider, QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE"));
        FInsert = std::make_unique<TBoundStatement>(
            FProvider,
            QStringLiteral("insert into FIBU (LFDNR, DATUM, AUFTRAGLFDNR, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, "
                           "HABENKTO, SOLLKTOART, HABENKTOART, STEUERSATZ, STEUERPROZENT, STEUERBETRAG, NETTO, BRUTTO, "
                           "SKONTOPROZENT, SKONTO, FAELLIG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON) values "
                           "(:LFDNR, :DATUM, :AUFTRAGLFDNR, :BUCHART, :BELEG, :BUCHUNGSTEXT, :SOLLKTO, :HABENKTO, "
                           ":SOLLKTOART, :HABENKTOART, :STEUERSATZ, :STEUERPROZENT, :STEUERBETRAG, :NETTO, :BRUTTO, "
                           ":SKONTOPROZENT, :SKONTO, :FAELLIG, :JETZT, :BENUTZER, :JETZT, :BENUTZER)"));
    }
    const qint64 lfdnr = FNeu->Value().toLongLong();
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
                   {QStringLiteral("BENUTZER"), PrgData().BenutzerKuerzel}});
    return lfdnr;
}

QString FibuAktiv()
{
    return SysSetup().ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper();
}

bool FibuBelegeAktiv()
{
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
    const TBTGStSatzItem *item = FibuSteuern().FindSteuerSatz(QStringLiteral(" %1").arg(i));
    if (!item)
        throw EOpBuchung(Format(fehlerFormat, {i}));
    return *item;
}

QDateTime FibuTag(const QDateTime &datum)
{
    return datum.isValid() ? QDateTime(datum.date(), QTime(0, 0)) : ModelToday();
}

