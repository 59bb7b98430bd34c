/*
 * Writes booking rows and store stock rows on one connection, which the constructor fixes for the
 * object's life. Buchen goes through a TArtbuch object, either the shared one or an own pooled
 * one, while the stock rows go through bound statements made on first use and kept. Neither calls
 * the other: the caller works out the new stock, books it and then passes the same value to
 * SetLagerBestand. The free functions at the end supply the company setting and the text of the
 * booking's remark.
 */
#include "posting/lagerbuchung.h"

#include "base/formatsettings.h"
#include "base/onerror.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "db/sqltimestamp.h"
#include "model/atrlib.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

namespace {

// Used as parameter names when binding, so they must match the :names in the SQL texts below.
const QString kArtikel = QStringLiteral("ARTIKELLFDNR");
const QString kLager = QStringLiteral("LAGERLFDNR");

QVariant LagerbuchungZeit(const QDateTime &moment)
{
    return QVariant::fromValue(TSQLTimeStamp::FromDateTime(moment));
}

} // namespace

TLagerbuchung::TLagerbuchung()
{
    FProvider = PrgData().Provider;
    if (!FProvider)
        throw Exception(QStringLiteral("Keine Datenbankverbindung"));
    // The shared object is taken only if it sits on this very connection; otherwise the booking
    // and its stock row would be written on different ones.
    if (AtrlibExists() && &AtrlibArtbuch().ZNDBProvider() == FProvider)
        FArtbuch = &AtrlibArtbuch();
    DivPreiseinheit = ArtBestDivPreiseinheit();
}

TLagerbuchung::TLagerbuchung(const TZNDBObject &verbindung)
{
    FThread = verbindung.ThreadMode();
    FProvider = &verbindung.ZNDBProvider();
    FGenerator = verbindung.Generator();
    // In thread mode the shared object is never used, and Artbuch takes one for the thread's
    // connection instead.
    if (!FThread && AtrlibExists() && &AtrlibArtbuch().ZNDBProvider() == FProvider)
        FArtbuch = &AtrlibArtbuch();
    DivPreiseinheit = ArtBestDivPreiseinheit();
}

// Defined here and not in the header, where TBoundStatement is only declared: unique_ptr needs the
// complete type to delete it.
TLagerbuchung::~TLagerbuchung() = default;

// Makes the statement on the first call and returns the kept one afterwards. The SQL text counts
// only that first time, so each member must be used with one fixed text.
TBoundStatement &TLagerbuchung::Statement(std::unique_ptr<TBoundStatement> &statement, const QString &sql)
{
    if (!statement)
        statement = std::make_unique<TBoundStatement>(*FProvider, sql);
    return *statement;
}

TArtbuch &TLagerbuchung::Artbuch()
{
    if (FArtbuch)
        return *FArtbuch;
    // Taken at the first booking, so an object that only writes stock rows never fetches one.
    if (!FEigenesArtbuch) {
        FEigenesArtbuch = Take<TArtbuch>();
        FEigenesArtbuch->AutoTransaction = true;
        FEigenesArtbuch->AutoLock = true;
        FEigenesArtbuch->AutoRefresh = true;
    }
    return *FEigenesArtbuch;
}

TBcd TLagerbuchung::ArtikelLagerBestand(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    return ArtbuchArtikelLagerBestand(*FProvider, artikelLfdnr, lagerLfdnr);
}

std::optional<TLagerBestandZeile> TLagerbuchung::LagerBestandZeile(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    const QList<QVariant> row =
        Statement(FSelectLagerBestand, QStringLiteral("select LFDNR, BESTAND, BESTANDMINDEST from LAGERBESTAND where "
                                                      "ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR"))
            .Row({{kArtikel, artikelLfdnr}, {kLager, lagerLfdnr}});
    // No row is told apart from a row with stock 0, because SetLagerBestand inserts in the one
    // case and updates or deletes in the other.
    if (row.isEmpty())
        return std::nullopt;
    return TLagerBestandZeile{row.value(0).toLongLong(), BcdOf(row.value(1)), BcdOf(row.value(2))};
}

void TLagerbuchung::SetLagerBestand(const TBcd &bestand, qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    // Checked here as well as in the overload, which saves the select for store 0.
    if (lagerLfdnr == 0)
        return;
    SetLagerBestand(bestand, artikelLfdnr, lagerLfdnr, LagerBestandZeile(artikelLfdnr, lagerLfdnr));
}

// Relies on zeile being the present state. With nullopt for a pair that has a row it would insert
// a second one, and with an outdated LFDNR the update or delete would find nothing. For example,
// stock 0 on a row with 7 and minimum 0 deletes it, with minimum 5 changes it to 0, and stock 12
// without a row inserts one.
void TLagerbuchung::SetLagerBestand(const TBcd &bestand, qint64 artikelLfdnr, qint64 lagerLfdnr,
                                    const std::optional<TLagerBestandZeile> &zeile)
{
    if (lagerLfdnr == 0)
        return;
    const QVariant jetzt = LagerbuchungZeit(ModelNow());
    const QString benutzer = PrgData().BenutzerKuerzel;
    if (IsZero(bestand)) {
        if (!zeile)
            return;
        // A row with a minimum falls through to the update, since deleting it would lose the
        // minimum.
        if (IsZero(zeile->BestandMindest)) {
            Statement(FDeleteLagerBestand, QStringLiteral("delete from LAGERBESTAND where LFDNR=:LFDNR"))
                .Exec({{QStringLiteral("LFDNR"), zeile->Lfdnr}});
            return;
        }
    }
    // BESTANDMINDEST is left out of the update and so keeps its value.
    if (zeile) {
        Statement(FUpdateLagerBestand, QStringLiteral("update LAGERBESTAND set BESTAND=:BESTAND, GEAENDERTAM=:JETZT, "
                                                      "GEAENDERTVON=:BENUTZER where LFDNR=:LFDNR"))
            .Exec({{QStringLiteral("BESTAND"), QVariant::fromValue(bestand)},
                   {QStringLiteral("JETZT"), jetzt},
                   {QStringLiteral("BENUTZER"), benutzer},
                   {QStringLiteral("LFDNR"), zeile->Lfdnr}});
        return;
    }
    // The record number comes from the generator inside the statement. JETZT and BENUTZER each
    // fill two columns, so a new row starts with equal created and changed marks.
    Statement(FInsertLagerBestand,
              QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST, "
                             "ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON) values (gen_id(GEN_LFDNR, 1), "
                             ":ARTIKELLFDNR, :LAGERLFDNR, :BESTAND, 0, :JETZT, :BENUTZER, :JETZT, :BENUTZER)"))
        .Exec({{kArtikel, artikelLfdnr},
               {kLager, lagerLfdnr},
               {QStringLiteral("BESTAND"), QVariant::fromValue(bestand)},
               {QStringLiteral("JETZT"), jetzt},
               {QStringLiteral("BENUTZER"), benutzer}});
}

// Writes the values as given: the stocks after the booking are not computed or checked here, and
// LAGERBESTAND is not touched. The caller must have them right, as the next ArtikelLagerBestand
// builds on this row.
qint64 TLagerbuchung::Buchen(const TArtbuchZeile &zeile)
{
    TArtbuch &buchung = Artbuch();
    buchung.OpenEmpty();
    buchung.Insert();
    // The shared object must not keep a row that could not be written.
    TOnError verwerfen([&buchung] { buchung.Cancel(); });
    buchung.Set_ARTIKELLFDNR(int(zeile.ArtikelLfdnr));
    // 0 stands for none, so the field is left unset instead of getting a 0 that refers to no
    // record. The two store fields below follow the same rule.
    if (zeile.AtrBstLfdnr != 0)
        buchung.Set_ATRBSTLFDNR(int(zeile.AtrBstLfdnr));
    buchung.Set_BUCHUNGSART(zeile.Buchungsart);
    buchung.Set_BUCHUNGSDATUM(zeile.Buchungsdatum);
    buchung.Set_BCD_BEWEGUNG(zeile.Bewegung);
    buchung.Set_BCD_BESTANDNEU(zeile.BestandNeu);
    buchung.Set_BCD_BESTANDLAGERNEU(zeile.BestandLagerNeu);
    buchung.Set_BCD_EKPREIS(zeile.EKPreis);
    // Longer remarks are cut to 70 characters without notice.
    buchung.Set_BEMERKUNG(zeile.Bemerkung.left(70));
    if (zeile.LagerLfdnr != 0)
        buchung.Set_LAGERLFDNR(int(zeile.LagerLfdnr));
    if (zeile.LagerLfdnrUmbuchung != 0)
        buchung.Set_LAGERLFDNRUMBUCHUNG(int(zeile.LagerLfdnrUmbuchung));
    buchung.Post();
    // Read after Post, while the object still stands on the new row.
    return buchung.Get_LFDNR();
}

bool ArtBestDivPreiseinheit()
{
    // The order matters: the setting is read only once the stores exist, else the result is false.
    return SetupStoresExist() && SysSetup().ReadBool(QStringLiteral("ArtBestDivPreiseinheit"));
}

// The kinds count from 1 and the tables from 0, so "A" with 4 gives "Rechnung" and "B" with 3
// "Wareneingang". Sales kinds 7 and 8 have empty names; a number outside the table or another art
// gives an empty string too. A longer table needs its upper bound raised as well.
QString AtrBstArtName(const QString &art, int auftragart)
{
    static const char *const verkauf[] = {"Angebot", "Auftragsbestätigung", "Lieferschein", "Rechnung", "Barrechnung",
                                          "Gutschrift", "", "", "Sammelrechnung"};
    static const char *const einkauf[] = {"Bestellanfrage", "Bestellung", "Wareneingang", "Bestell-Storno",
                                          "Sonstige"};
    if (art == QLatin1String("A") && auftragart >= 1 && auftragart <= 9)
        return QString::fromUtf8(verkauf[auftragart - 1]);
    if (art == QLatin1String("B") && auftragart >= 1 && auftragart <= 5)
        return QString::fromUtf8(einkauf[auftragart - 1]);
    return QString();
}

QString ArtbuchBemerkung(const QString &art, int auftragart, const QString &auftragnr, const QDateTime &datum)
{
    // "A", 4 and " 1001 " give "<Rechnung> 1001, vom " and the date without its time. A kind
    // without name leaves "<> " in front.
    return u'<' + AtrBstArtName(art, auftragart) + QStringLiteral("> ") + auftragnr.trimmed()
           + QStringLiteral(", vom ") + datum.date().toString(FormatSettings().ShortDateFormat);
}
