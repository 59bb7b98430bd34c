/*
 * Runs small, self-contained SQL statements on the company database: counts, lookups of one value
 * or row, and direct updates and deletes. Nearly all pass through a few private helpers that bind
 * the values by name and convert the result, so a null result reaches the caller as 0 or as empty
 * text. Functions without a provider argument use the program's own connection, while the
 * overloads that take one run on the connection the caller is working with. A record number of 0
 * stands for "no record", but its effect on a condition differs from function to function.
 */
#include "schema/miscdbmod.h"

#include "base/assertion.h"
#include "base/exceptions.h"
#include "base/zdstr.h"
#include "db/params.h"
#include "db/prgdata.h"
#include "db/sqltimestamp.h"
#include "db/znreadtransaction.h"
#include "schema/boundstatement.h"

#include <QRegularExpression>

namespace {

// Has to match the :LFDNR placeholder spelled out in the statements that are given this name.
const QString kMiscLfdnr = QStringLiteral("LFDNR");
// Shared by the single lookup and by TAdressGruppenAbfrage, so both read the same procedure with
// the same parameter.
const char kAdressGruppenSQL[] = "select * from prc_adressgruppen(:LFDNR)";

// Fetches the provider anew for each call instead of keeping it, and asserts before the
// dereference, so a call without a connection ends in a readable message.
TZNDBProvider &MiscProvider()
{
    Assert(PrgData().Provider, QStringLiteral("Keine Datenbankverbindung"));
    return *PrgData().Provider;
}

QVariant MiscSelect(const QString &sql, const TBindings &values = {})
{
    return SelectValue(MiscProvider(), sql, values);
}

// A null QVariant converts to 0, which is how max() over no rows arrives; the caller cannot tell
// it from a stored 0.
int MiscSelectInt(const QString &sql, const TBindings &values = {})
{
    return MiscSelect(sql, values).toInt();
}

// "select count(*) from <table> where <condition><column>=:LFDNR".
int MiscCountBy(const QString &table, const QString &condition, qint64 lfdnr)
{
    // The condition must end in a column name, because "=:LFDNR" is put directly behind it;
    // further conditions go before it, joined by "and". "AUFTRAG.KUNDENLFDNR" thus becomes
    // "AUFTRAG.KUNDENLFDNR=:LFDNR". Table and condition become SQL text, so they may only be
    // constants of the program.
    return MiscSelectInt(QStringLiteral("select count(*) from %1 where %2=:LFDNR").arg(table, condition),
                         {{kMiscLfdnr, lfdnr}});
}

int MiscCountByStSatz(const QString &table, const QString &steuersatz)
{
    return MiscSelectInt(QStringLiteral("select count(*) from %1 where STEUERSATZ=:STEUERSATZ").arg(table),
                         {{QStringLiteral("STEUERSATZ"), steuersatz}});
}

// Used for columns that refer to another record: 0 is no valid reference, so an empty variant
// takes its place.
QVariant MiscAutoNull(qint64 value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

// The change stamp of a statement that names :GEAENDERTAM and :GEAENDERTVON.
TBindings MiscStamped(TBindings values)
{
    // The time is that of the workstation's clock, not of the database server. Both names are
    // added unconditionally, so this fits only statements that contain both placeholders.
    values.append({QStringLiteral("GEAENDERTAM"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(
                                                      QDateTime::currentDateTime()))});
    values.append({QStringLiteral("GEAENDERTVON"), PrgData().BenutzerKuerzel});
    return values;
}

void MiscExec(const QString &sql, const TBindings &values = {})
{
    ExecBound(MiscProvider(), sql, values);
}

// A store 0 means the rows without a store.
QString MiscLagerCondition(qint64 lagerLfdnr)
{
    // "is NULL" needs its own text because an "=" comparison with NULL is never true. In that case
    // the condition has no :LAGERLFDNR placeholder.
    return lagerLfdnr != 0 ? QStringLiteral("LAGERLFDNR=:LAGERLFDNR") : QStringLiteral("LAGERLFDNR is NULL");
}

// Counts the events linked to an address that the current user may see: the user's own and those
// not private. The test on E in the where clause also drops links whose event no longer exists,
// since their joined columns are NULL, so the outer join counts like an inner one. Table and
// column names become SQL text and come from the two callers below as constants.
int MiscCountPublicEvents(const QString &linkTable, const QString &sourceColumn, qint64 adressenLfdnr)
{
    try {
        return MiscSelectInt(QStringLiteral("select count(*) from %1 Z left outer join EVENTDETAILS E on Z.%2=E.LFDNR "
                                            "where Z.ZIELLFDNR=:LFDNR and Z.ZIELTYP=10 and "
                                            "(E.OWNEDBY=:OWNEDBY or E.PRIVATE='F')")
                                 .arg(linkTable, sourceColumn),
                             {{kMiscLfdnr, adressenLfdnr}, {QStringLiteral("OWNEDBY"), PrgData().BenutzerKuerzel}});
    } catch (const std::exception &) {
        return 0; // the mail product's tables are missing from this company
    }
}

} // namespace

void AutoNullToParam(TParam &param, qint64 value)
{
    // The type is set before the value, so a parameter that ends up cleared still has one.
    param.SetDataType(TFieldType::ftInteger);
    if (value != 0)
        param.SetAsLargeInt(value);
    else
        param.Clear();
}

// ---- counts --------------------------------------------------------------------------------

int CountArtikelPreiseByArtikelLfdnr(qint64 lfdnr) { return MiscCountBy("ARTIKELPREISE", "ARTIKELLFDNR", lfdnr); }
int CountArtikelPreiseByKunLfrLfdnr(qint64 lfdnr) { return MiscCountBy("ARTIKELPREISE", "KUNLFRLFDNR", lfdnr); }
// A row of ARTSTLST refers to two articles. This counts by OARTIKELLFDNR and the next function by
// ARTIKELLFDNR, so neither alone tells whether an article occurs in the table.
int CountArtStLstByOArtikelLfdnr(qint64 lfdnr) { return MiscCountBy("ARTSTLST", "OARTIKELLFDNR", lfdnr); }
int CountArtStLstByArtikelLfdnr(qint64 lfdnr) { return MiscCountBy("ARTSTLST", "ARTIKELLFDNR", lfdnr); }
int CountArtbuchByArtikelLfdnr(qint64 lfdnr) { return MiscCountBy("ARTBUCH", "ARTIKELLFDNR", lfdnr); }
int CountAtrRGRBGSByKundenLfdnr(qint64 lfdnr)
{
    // The parentheses are needed: "and" binds tighter than "or", so without them the customer
    // would restrict only AUFTRAGART=6 and the other two kinds would be counted for all customers.
    return MiscCountBy("AUFTRAG", "(AUFTRAGART=4 or AUFTRAGART=5 or AUFTRAGART=6) and KUNDENLFDNR", lfdnr);
}
int CountBstBESTByKundenLfdnr(qint64 lfdnr)
{
    return MiscCountBy("AUFTRAG", "(AUFTRAGART=2 or AUFTRAGART=4) and KUNDENLFDNR", lfdnr);
}
int CountAnsprechByAdressenLfdnr(qint64 lfdnr) { return MiscCountBy("ANSPRECH", "ADRESSENLFDNR", lfdnr); }
int CountKontakteByAdressenLfdnr(qint64 lfdnr) { return MiscCountBy("KONTAKTE", "ADRESSENLFDNR", lfdnr); }
int CountAtrposByKundenLfdnr(qint64 lfdnr)
{
    // The first equation joins the two tables, and the trailing column receives the customer's
    // number. The result counts positions, so a document with three positions adds 3.
    return MiscCountBy("ATRPOS,AUFTRAG", "ATRPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR and AUFTRAG.KUNDENLFDNR", lfdnr);
}
int CountAtrposOnAtrByArtikelLfdnr(qint64 lfdnr)
{
    // Positions of both kinds of document lie in ATRPOS, and only ART of the joined AUFTRAG row
    // tells them apart: 'A' here, 'B' in the next function.
    return MiscCountBy("ATRPOS,AUFTRAG", "ATRPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR and AUFTRAG.ART='A' and ATRPOS.ARTIKELLFDNR",
                       lfdnr);
}
int CountAtrposOnBstByArtikelLfdnr(qint64 lfdnr)
{
    return MiscCountBy("ATRPOS,AUFTRAG", "ATRPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR and AUFTRAG.ART='B' and ATRPOS.ARTIKELLFDNR",
                       lfdnr);
}
int CountOffposByAuftragLfdnr(qint64 lfdnr) { return MiscCountBy("OFFPOS", "AUFTRAGLFDNR", lfdnr); }
int CountOffposByKundenLfdnr(qint64 lfdnr) { return MiscCountBy("OFFPOS", "KUNDENLFDNR", lfdnr); }
int CountArtikelByLieferantLfdnr(qint64 lfdnr) { return MiscCountBy("ARTIKEL", "LIEFERANTLFDNR", lfdnr); }
int CountArtsernrByKundenLfdnr(qint64 lfdnr) { return MiscCountBy("ARTSERNR", "KUNDENLFDNR", lfdnr); }
int CountArtsernrByLieferantenLfdnr(qint64 lfdnr) { return MiscCountBy("ARTSERNR", "LIEFERANTENLFDNR", lfdnr); }
int CountAuftragByKundenLfdnr(qint64 lfdnr) { return MiscCountBy("AUFTRAG", "KUNDENLFDNR", lfdnr); }
// The tax rate is looked up by its text as stored, not by a record number, hence the separate
// helper.
int CountArtikelByStSatz(const QString &steuersatz) { return MiscCountByStSatz("ARTIKEL", steuersatz); }
int CountAtrposByStSatz(const QString &steuersatz) { return MiscCountByStSatz("ATRPOS", steuersatz); }

int CountByTable(const QString &table)
{
    // A table name cannot be a parameter: only a plain identifier becomes SQL text.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    // "ARTIKEL" passes; "ATRPOS,AUFTRAG", a name with a blank and an empty name raise ERangeError
    // before anything reaches the database.
    if (!identifier.match(table).hasMatch())
        throw ERangeError(QStringLiteral("\"%1\" ist kein Tabellenname.").arg(table));
    return MiscSelectInt(QStringLiteral("select count(*) from ") + table);
}

int CountEMailsAdressenZuord(qint64 adressenLfdnr)
{
    // A mail counts when it belongs to the current user or is not marked private. The parentheses
    // keep the "or" from overriding the join and the address. A mail with PRIVAT NULL counts only
    // for its owner, because NULL<>'J' is not true.
    return MiscSelectInt(QStringLiteral("select count(*) from EMAILS E,ADRESSENZUORD Z where Z.ADRESSENLFDNR=:LFDNR "
                                        "and Z.ZIELTYP=60 and E.LFDNR=Z.ZIELLFDNR and (E.BENUTZERLFDNR=:BENUTZERLFDNR "
                                        "or E.PRIVAT<>'J')"),
                         {{kMiscLfdnr, adressenLfdnr}, {QStringLiteral("BENUTZERLFDNR"), PrgData().BenutzerID}});
}

int CountPublicAdressenAufgabenZuord(qint64 adressenLfdnr)
{
    // The two link tables name their event column differently, AUFGABENLFDNR here and TERMINELFDNR
    // below, but both point into EVENTDETAILS.
    return MiscCountPublicEvents(QStringLiteral("AUFGABENZUORD"), QStringLiteral("AUFGABENLFDNR"), adressenLfdnr);
}

int CountPublicAdressenTerminZuord(qint64 adressenLfdnr)
{
    return MiscCountPublicEvents(QStringLiteral("TERMINEZUORD"), QStringLiteral("TERMINELFDNR"), adressenLfdnr);
}

// ---- single values -----------------------------------------------------------------------------

int MaxUmsatzZahlnrByKundenLfdnrAuftragLfdnr(qint64 kundenLfdnr, qint64 auftragLfdnr)
{
    // Number 0 selects the payments that belong to no document. Without any matching row max() is
    // NULL and the result 0.
    const QString document = auftragLfdnr != 0 ? QStringLiteral("AUFTRAGLFDNR=:AUFTRAGLFDNR")
                                               : QStringLiteral("AUFTRAGLFDNR is null");
    return MiscSelectInt(QStringLiteral("select max(ZAHLNR) from UMSATZ where KUNDENLFDNR=:KUNDENLFDNR and ") + document,
                         {{QStringLiteral("KUNDENLFDNR"), kundenLfdnr}, {QStringLiteral("AUFTRAGLFDNR"), auftragLfdnr}});
}

QString PrcAdressGruppen(qint64 adressenLfdnr)
{
    return PrcAdressGruppen(MiscProvider(), adressenLfdnr);
}

// One lookup in the transaction that runs, or a short one: a read
// transaction of its own would cost the same and more inside a posting.
QString PrcAdressGruppen(TZNDBProvider &provider, qint64 adressenLfdnr)
{
    return SelectValue(provider, QLatin1String(kAdressGruppenSQL), {{kMiscLfdnr, adressenLfdnr}}).toString();
}

// Takes the program's connection; the assertion in MiscProvider fires before any member is built.
TAdressGruppenAbfrage::TAdressGruppenAbfrage() : TAdressGruppenAbfrage(MiscProvider()) {}

// Meant for many lookups in a row: one read transaction and one statement live as long as the
// object, and Text only binds the next number.
TAdressGruppenAbfrage::TAdressGruppenAbfrage(TZNDBProvider &provider)
    : FReads(std::make_unique<TZNReadTransaction>(provider)),
      FStatement(std::make_unique<TBoundStatement>(provider, QLatin1String(kAdressGruppenSQL)))
{
    // Has to happen before the first Text call, so that the statement's reads run in this object's
    // transaction.
    FReads->Attach(FStatement->Query());
}

// Defined here because unique_ptr needs the complete types of its members to delete them.
TAdressGruppenAbfrage::~TAdressGruppenAbfrage() = default;

QString TAdressGruppenAbfrage::Text(qint64 adressenLfdnr)
{
    return FStatement->Value({{kMiscLfdnr, adressenLfdnr}}).toString();
}

// Finds the last booking of an article in a store up to a point in time. The inner select takes
// the latest date not after the given one, the outer one the highest LFDNR on that date. With
// bookings 7 on 1 March and 9 and 12 at one same time on 5 March, 10 March gives 12, 3 March gives
// 7 and a date in February gives 0. The store is compared with "=", so 0 does not find the rows
// without a store.
int ArtbuchArtikelLagerBuchungsdatum(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &datum)
{
    return MiscSelectInt(QStringLiteral("select max(LFDNR) from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and "
                                        "LAGERLFDNR=:LAGERLFDNR and BUCHUNGSDATUM=(select max(BUCHUNGSDATUM) from ARTBUCH "
                                        "where ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR and "
                                        "BUCHUNGSDATUM<=:BUCHUNGSDATUM)"),
                         {{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr},
                          {QStringLiteral("LAGERLFDNR"), lagerLfdnr},
                          {QStringLiteral("BUCHUNGSDATUM"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(datum))}});
}

int MaxLfdnrFromArtbuchByArtikelLfdnrLagerLfdnr(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    // Here store 0 drops the condition and searches all stores, unlike MiscLagerCondition, where 0
    // means the rows without one.
    const QString lager = lagerLfdnr != 0 ? QStringLiteral(" and LAGERLFDNR=:LAGERLFDNR") : QString();
    return MiscSelectInt(QStringLiteral("select max(LFDNR) from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR") + lager,
                         {{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}, {QStringLiteral("LAGERLFDNR"), lagerLfdnr}});
}

TBcd ArtbuchArtikelLagerBestand(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    return ArtbuchArtikelLagerBestand(MiscProvider(), artikelLfdnr, lagerLfdnr);
}

// Reads the stock instead of adding it up: each booking carries the store's new stock in
// BESTANDLAGERNEU, and the booking with the highest LFDNR is taken as the current one. Entry order
// decides here, not BUCHUNGSDATUM, so a booking entered later with an earlier date still supplies
// the stock.
TBcd ArtbuchArtikelLagerBestand(TZNDBProvider &provider, qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    const QVariant bestand = SelectValue(
        provider,
        QStringLiteral("select BESTANDLAGERNEU from ARTBUCH where LFDNR=(select max(LFDNR) from ARTBUCH where "
                       "ARTIKELLFDNR=:ARTIKELLFDNR and ")
            + MiscLagerCondition(lagerLfdnr) + u')',
        {{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}, {QStringLiteral("LAGERLFDNR"), lagerLfdnr}});
    return BcdOf(bestand);
}

bool ExistsLagerNULL()
{
    // Stops at the first hit, so ATRPOS and ARTBUCH are queried only while the tables before them
    // have no such row.
    for (const char *table : {"ARTIKEL", "ATRPOS", "ARTBUCH"})
        if (MiscSelectInt(QStringLiteral("select count(*) from %1 where LAGERLFDNR is NULL").arg(QLatin1String(table))) != 0)
            return true;
    return false;
}

int LfdnrFromAuftragByAuftragnr(const QString &auftragnr)
{
    // Without the test on ART a document of another kind with the same number could be returned.
    return MiscSelectInt(QStringLiteral("select LFDNR from AUFTRAG where AUFTRAGNR=:AUFTRAGNR and ART=:ART"),
                         {{QStringLiteral("AUFTRAGNR"), auftragnr}, {QStringLiteral("ART"), QStringLiteral("A")}});
}

int ArtikelLfdnrFromAtrposByLfdnr(qint64 lfdnr)
{
    return MiscSelectInt(QStringLiteral("select ARTIKELLFDNR from ATRPOS where LFDNR=:LFDNR"), {{kMiscLfdnr, lfdnr}});
}

QString NrFromAdressenByLfdnr(qint64 lfdnr)
{
    return MiscSelect(QStringLiteral("select NR from ADRESSEN where LFDNR=:LFDNR"), {{kMiscLfdnr, lfdnr}}).toString();
}

QString RabattGruppeFromArtikelByLfdnr(qint64 lfdnr)
{
    return MiscSelect(QStringLiteral("select RABATTGRUPPE from ARTIKEL where LFDNR=:LFDNR"), {{kMiscLfdnr, lfdnr}}).toString();
}

int LfdnrFromOffposByAuftragLfdnr(qint64 auftragLfdnr)
{
    // The statement sets no order, so with several rows for one document none is preferred; only
    // the 0 for "none" is certain.
    return MiscSelectInt(QStringLiteral("select LFDNR from OFFPOS where AUFTRAGLFDNR=:LFDNR"), {{kMiscLfdnr, auftragLfdnr}});
}

QString ArtFromAdressenByLfdnr(qint64 lfdnr)
{
    return MiscSelect(QStringLiteral("select ART from ADRESSEN where LFDNR=:LFDNR"), {{kMiscLfdnr, lfdnr}}).toString();
}

QString ArtFromAuftragByLfdnr(qint64 lfdnr)
{
    return MiscSelect(QStringLiteral("select ART from AUFTRAG where LFDNR=:LFDNR"), {{kMiscLfdnr, lfdnr}}).toString();
}

// Builds one display line from four columns in a single read.
QString SimpleNameFromAdressenByLfdnr(qint64 lfdnr)
{
    const QList<QVariant> row = TBoundStatement(MiscProvider(), QStringLiteral("select NAME,NAME2,VORNAME,ORT from "
                                                                               "ADRESSEN where LFDNR=:LFDNR"))
                                    .Row({{kMiscLfdnr, lfdnr}});
    if (row.isEmpty())
        return QString();
    // The indexes follow the select list: 0 NAME, 1 NAME2, 2 VORNAME, 3 ORT.
    const QString name2 = row[1].toString(), ort = row[3].toString();
    // Each optional part brings its own comma, so an empty one leaves no gap. NAME "Muster", NAME2
    // "Einkauf" and ORT "Ulm" without a first name give "Einkauf, Muster, Ulm"; Trim removes the
    // blank before "Muster".
    return (name2.isEmpty() ? QString() : name2 + QStringLiteral(", "))
           + Trim(row[2].toString() + u' ' + row[0].toString())
           + (ort.isEmpty() ? QString() : QStringLiteral(", ") + ort);
}

int LfdnrFromArtikelByShopID(const QString &shopId)
{
    return MiscSelectInt(QStringLiteral("select LFDNR from ARTIKEL where SHOPID=:SHOPID"),
                         {{QStringLiteral("SHOPID"), shopId}});
}

int CountArtikelBySuchArtikelnrIsNull()
{
    // Articles whose own number is NULL or blank are left out, as there is nothing to build a
    // search number from. After UpdateArtikelSetSuchArtikelnrWhenEmpty the count is therefore 0.
    return MiscSelectInt(QStringLiteral("select count(*) from ARTIKEL where SUCHARTIKELNR is NULL and "
                                        "ltrim(rtrim(upper(ARTIKELNR)))<>''"));
}

int CountArtikelBySuchArtikelnrNotValid()
{
    // Finds search numbers that no longer fit the article number: for " ab12 " the expected one is
    // "AB12". Rows with a NULL search number are not counted, since a comparison with NULL is not
    // true; the function above covers those.
    return MiscSelectInt(QStringLiteral("select count(*) from ARTIKEL where SUCHARTIKELNR<>ltrim(rtrim(upper(ARTIKELNR)))"));
}

bool AuftragssperreFromAdressenByLfdnr(qint64 lfdnr)
{
    // Only "J" blocks; NULL or an unknown address reads as not blocked.
    return MiscSelect(QStringLiteral("select AUFTRAGSSPERRE from ADRESSEN where LFDNR=:LFDNR"), {{kMiscLfdnr, lfdnr}})
               .toString()
           == u"J";
}

bool ExistsAdresseDoubleNr(const QString &nr, const QString &art, qint64 ownLfdnr)
{
    // A stored record has to exclude itself, or it would be reported as its own double. With 0,
    // for a record not stored yet, all rows are compared.
    const QString own = ownLfdnr != 0 ? QStringLiteral(" and LFDNR<>:LFDNR") : QString();
    // Numbers are unique per ART only: the same number under another ART is no double.
    return MiscSelectInt(QStringLiteral("select count(*) from ADRESSEN where ART=:ART and NR=:NR") + own,
                         {{QStringLiteral("ART"), art}, {QStringLiteral("NR"), nr}, {kMiscLfdnr, ownLfdnr}})
           != 0;
}

bool ExistsArtikelDoubleNr(const QString &artikelnr, qint64 ownLfdnr)
{
    const QString own = ownLfdnr != 0 ? QStringLiteral(" and LFDNR<>:LFDNR") : QString();
    return MiscSelectInt(QStringLiteral("select count(*) from ARTIKEL where ARTIKELNR=:ARTIKELNR") + own,
                         {{QStringLiteral("ARTIKELNR"), artikelnr}, {kMiscLfdnr, ownLfdnr}})
           != 0;
}

bool AdresseFromKontakteByLfdnr(qint64 kontaktLfdnr, qint64 &adressenLfdnr, QString &art)
{
    // The outer join keeps a contact without an address: the result is then true, with number 0
    // and an empty art.
    const QList<QVariant> row =
        TBoundStatement(MiscProvider(), QStringLiteral("select K.ADRESSENLFDNR, A.ART from KONTAKTE K left outer join "
                                                       "ADRESSEN A on K.ADRESSENLFDNR=A.LFDNR where K.LFDNR=:LFDNR"))
            .Row({{kMiscLfdnr, kontaktLfdnr}});
    // On false both output arguments keep the values the caller gave them.
    if (row.isEmpty())
        return false;
    adressenLfdnr = row[0].toLongLong();
    art = row[1].toString();
    return true;
}

void UpdateKontakteSetAuftragLfdnr(qint64 kontaktLfdnr, qint64 auftragLfdnr)
{
    // An auftragLfdnr of 0 removes the link to the document.
    MiscExec(QStringLiteral("update KONTAKTE set AUFTRAGLFDNR=:AUFTRAGLFDNR,GEAENDERTAM=:GEAENDERTAM,"
                            "GEAENDERTVON=:GEAENDERTVON where LFDNR=:LFDNR"),
             MiscStamped({{QStringLiteral("AUFTRAGLFDNR"), MiscAutoNull(auftragLfdnr)}, {kMiscLfdnr, kontaktLfdnr}}));
}

// ---- changes -----------------------------------------------------------------------------------

void UpdateArtsernrSetKundenLfdnrByAuftragLfdnr(qint64 kundenLfdnr, qint64 auftragLfdnr)
{
    // The serial numbers hold no document number, so they are reached through the document's
    // positions. Those not assigned to a position of it stay as they are.
    MiscExec(QStringLiteral("update ARTSERNR set KUNDENLFDNR=:KUNDENLFDNR,GEAENDERTAM=:GEAENDERTAM,"
                            "GEAENDERTVON=:GEAENDERTVON where ATRPOSLFDNR in (select LFDNR from ATRPOS where "
                            "AUFTRAGLFDNR=:AUFTRAGLFDNR)"),
             MiscStamped({{QStringLiteral("KUNDENLFDNR"), MiscAutoNull(kundenLfdnr)},
                          {QStringLiteral("AUFTRAGLFDNR"), auftragLfdnr}}));
}

void UpdateArtsernrSetLieferantenLfdnrByBestellungLfdnr(qint64 lieferantenLfdnr, qint64 bestellungLfdnr)
{
    // The purchase side of the function above: the link is BSTPOSLFDNR, but the positions of a
    // purchase order lie in ATRPOS too, so its number is bound as AUFTRAGLFDNR.
    MiscExec(QStringLiteral("update ARTSERNR set LIEFERANTENLFDNR=:LIEFERANTENLFDNR,GEAENDERTAM=:GEAENDERTAM,"
                            "GEAENDERTVON=:GEAENDERTVON where BSTPOSLFDNR in (select LFDNR from ATRPOS where "
                            "AUFTRAGLFDNR=:AUFTRAGLFDNR)"),
             MiscStamped({{QStringLiteral("LIEFERANTENLFDNR"), MiscAutoNull(lieferantenLfdnr)},
                          {QStringLiteral("AUFTRAGLFDNR"), bestellungLfdnr}}));
}

void UpdateArtsernrSetAtrposLfdnrKundenLfdnrByAtrposLfdnr(qint64 newAtrposLfdnr, qint64 kundenLfdnr,
                                                           qint64 oldAtrposLfdnr)
{
    // The same column is set and searched in one statement, so the new value needs a parameter
    // name of its own beside the old one. A new position of 0 detaches the serial numbers.
    MiscExec(QStringLiteral("update ARTSERNR set ATRPOSLFDNR=:NEWATRPOSLFDNR,KUNDENLFDNR=:KUNDENLFDNR,"
                            "GEAENDERTAM=:GEAENDERTAM,GEAENDERTVON=:GEAENDERTVON where ATRPOSLFDNR=:ATRPOSLFDNR"),
             MiscStamped({{QStringLiteral("NEWATRPOSLFDNR"), MiscAutoNull(newAtrposLfdnr)},
                          {QStringLiteral("KUNDENLFDNR"), MiscAutoNull(kundenLfdnr)},
                          {QStringLiteral("ATRPOSLFDNR"), oldAtrposLfdnr}}));
}

void UpdateArtsernrSetBstposLfdnrLieferantenLfdnrByBstposLfdnr(qint64 newBstposLfdnr, qint64 lieferantenLfdnr,
                                                                qint64 oldBstposLfdnr)
{
    MiscExec(QStringLiteral("update ARTSERNR set BSTPOSLFDNR=:NEWBSTPOSLFDNR,LIEFERANTENLFDNR=:LIEFERANTENLFDNR,"
                            "GEAENDERTAM=:GEAENDERTAM,GEAENDERTVON=:GEAENDERTVON where BSTPOSLFDNR=:BSTPOSLFDNR"),
             MiscStamped({{QStringLiteral("NEWBSTPOSLFDNR"), MiscAutoNull(newBstposLfdnr)},
                          {QStringLiteral("LIEFERANTENLFDNR"), MiscAutoNull(lieferantenLfdnr)},
                          {QStringLiteral("BSTPOSLFDNR"), oldBstposLfdnr}}));
}

void UpdateArtsernrSetArtbuchLfdnrByArtikelLfdnrAtrposLfdnr(qint64 artbuchLfdnr, qint64 artikelLfdnr,
                                                             qint64 atrposLfdnr)
{
    // The flag picks the position column: true for ATRPOSLFDNR, false, as in the next function,
    // for BSTPOSLFDNR.
    UpdateArtsernrSetArtbuchLfdnr(MiscProvider(), true, artbuchLfdnr, artikelLfdnr, atrposLfdnr);
}

void UpdateArtsernrSetArtbuchLfdnrByArtikelLfdnrBstposLfdnr(qint64 artbuchLfdnr, qint64 artikelLfdnr,
                                                             qint64 bstposLfdnr)
{
    UpdateArtsernrSetArtbuchLfdnr(MiscProvider(), false, artbuchLfdnr, artikelLfdnr, bstposLfdnr);
}

void UpdateArtsernrSetArtbuchLfdnr(TZNDBProvider &provider, bool verkauf, qint64 artbuchLfdnr, qint64 artikelLfdnr,
                                   qint64 posLfdnr)
{
    // Runs on the caller's provider, while the user in the change stamp still comes from PrgData.
    // Only one of two fixed column names is inserted into the text. Article and position must both
    // match, so serial numbers of another article at the same position keep their booking.
    ExecBound(provider,
              QStringLiteral("update ARTSERNR set ARTBUCHLFDNR=:ARTBUCHLFDNR,GEAENDERTAM=:GEAENDERTAM,"
                             "GEAENDERTVON=:GEAENDERTVON where ARTIKELLFDNR=:ARTIKELLFDNR and %1=:POSLFDNR")
                  .arg(verkauf ? QStringLiteral("ATRPOSLFDNR") : QStringLiteral("BSTPOSLFDNR")),
              MiscStamped({{QStringLiteral("ARTBUCHLFDNR"), MiscAutoNull(artbuchLfdnr)},
                           {QStringLiteral("ARTIKELLFDNR"), artikelLfdnr},
                           {QStringLiteral("POSLFDNR"), posLfdnr}}));
}

void ClearArtsernrByAtrposLfdnr(qint64 atrposLfdnr)
{
    // Clears the sale side only; supplier, purchase position and ARTBUCHLFDNR stay. The statement
    // erases the very link it searches by, so whatever has to find these serial numbers through
    // the position must run before it.
    MiscExec(QStringLiteral("update ARTSERNR set ATRPOSLFDNR=NULL,KUNDENLFDNR=NULL,DATUMVERKAUF=NULL,"
                            "GARANTIEVERKAUF=NULL,GEAENDERTAM=:GEAENDERTAM,GEAENDERTVON=:GEAENDERTVON where "
                            "ATRPOSLFDNR=:POSLFDNR"),
             MiscStamped({{QStringLiteral("POSLFDNR"), atrposLfdnr}}));
}

void ClearArtsernrByBstposLfdnr(qint64 bstposLfdnr)
{
    // The counterpart for the purchase side, which leaves customer and sale data in place.
    MiscExec(QStringLiteral("update ARTSERNR set BSTPOSLFDNR=NULL,LIEFERANTENLFDNR=NULL,DATUMEINKAUF=NULL,"
                            "GARANTIEEINKAUF=NULL,GEAENDERTAM=:GEAENDERTAM,GEAENDERTVON=:GEAENDERTVON where "
                            "BSTPOSLFDNR=:POSLFDNR"),
             MiscStamped({{QStringLiteral("POSLFDNR"), bstposLfdnr}}));
}

void UpdateAtrposSetSeriennrAnzByLfdnr(qint64 atrposLfdnr, int anzahl)
{
    // Stores the number as the caller gives it, without counting ARTSERNR, and sets no change
    // stamp.
    MiscExec(QStringLiteral("update ATRPOS set SERIENNRANZ=:SERIENNRANZ where LFDNR=:LFDNR"),
             {{QStringLiteral("SERIENNRANZ"), anzahl}, {kMiscLfdnr, atrposLfdnr}});
}

void UpdateArtikelSetSuchArtikelnrWhenEmpty()
{
    // Fills only the gaps and leaves existing search numbers alone, even outdated ones.
    MiscExec(QStringLiteral("update ARTIKEL set SUCHARTIKELNR=ltrim(rtrim(upper(ARTIKELNR))) where SUCHARTIKELNR is NULL"));
}

void UpdateArtikelSetSuchArtikelnr()
{
    // Rewrites all articles, including those already correct; afterwards
    // CountArtikelBySuchArtikelnrNotValid finds none.
    MiscExec(QStringLiteral("update ARTIKEL set SUCHARTIKELNR=ltrim(rtrim(upper(ARTIKELNR)))"));
}

void DeletefromOffposByAuftragLfdnr(qint64 auftragLfdnr)
{
    MiscExec(QStringLiteral("delete from OFFPOS where AUFTRAGLFDNR=:LFDNR"), {{kMiscLfdnr, auftragLfdnr}});
}

void DeleteFromArtbuchByArtikelLfdnrLagerLfdnr(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    TBindings values{{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}};
    // The value is added only when the condition below names the parameter. Store 0 deletes just
    // the bookings without a store, not those of all stores.
    if (lagerLfdnr != 0)
        values.append({QStringLiteral("LAGERLFDNR"), lagerLfdnr});
    MiscExec(QStringLiteral("delete from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and ") + MiscLagerCondition(lagerLfdnr),
             values);
}

// ---- timing probes ---------------------------------------------------------------------------

namespace {

// The markers %1 and %2 take either quoted literals or parameter names, so both probes run the
// same joins and differ only in how the values arrive. The user test sits in the join to MARK
// rather than in the where clause, which keeps articles without a mark in the count.
const QString kMiscArtikelListCount = QStringLiteral(
    "select count(*) from ARTIKEL ART left outer join AUFTRAG on ART.LETZTEBESTELLUNGLFDNR=AUFTRAG.LFDNR left "
    "outer join ARTGRUP on ART.GRUPPELFDNR=ARTGRUP.LFDNR left outer join LAGER on ART.LAGERLFDNR=LAGER.LFDNR left "
    "outer join ADRESSEN on ART.LIEFERANTLFDNR=ADRESSEN.LFDNR left outer join GRUPPEN on "
    "ART.KUNDENGRUPPELFDNR=GRUPPEN.LFDNR left outer join MARK on ART.LFDNR=MARK.MARTIKELLFDNR and  "
    "MARK.BENUTZERKUERZEL=%1 where ART.BEZEICHNUNG like %2");

} // namespace

void TestCountArtikel()
{
    // The count is discarded; the call serves only to run the statement.
    MiscSelect(kMiscArtikelListCount.arg(QStringLiteral("'ADM'"), QStringLiteral("'13%'")));
}

void TestCountParamArtikel()
{
    // Bound values carry no SQL quotes, unlike the literals in the probe above, and the % at the
    // end still acts as the wildcard of "like".
    MiscSelect(kMiscArtikelListCount.arg(QStringLiteral(":BENUTZERKUERZEL"), QStringLiteral(":BEZEICHNUNG")),
               {{QStringLiteral("BENUTZERKUERZEL"), QStringLiteral("ADM")},
                {QStringLiteral("BEZEICHNUNG"), QStringLiteral("13%")}});
}
