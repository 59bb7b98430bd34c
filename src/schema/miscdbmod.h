#pragma once
// Shared helper queries: one number, one text or one small change from the
// company database without a table object - the counts on the buttons of
// the address and article windows, single columns by record number, the last
// stock booking of an article in a store, and a few direct updates of serial
// numbers, positions and search numbers. Each routine is one statement on
// the program's provider (PrgData().Provider) with every value bound as a
// parameter.
//
// Database errors pass on, except where a routine says otherwise. The
// statements that stamp a change write GEAENDERTAM (now) and GEAENDERTVON
// (the logged-in user). Main thread only.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TBoundStatement;
class TParam;
class TZNDBProvider;
class TZNReadTransaction;

// 0 binds an integer NULL, any other value the number.
void AutoNullToParam(TParam &param, qint64 value);

// ---- counts by one record number ----------------------------------------------------------
int CountArtikelPreiseByArtikelLfdnr(qint64 lfdnr);
int CountArtikelPreiseByKunLfrLfdnr(qint64 lfdnr);
int CountArtStLstByOArtikelLfdnr(qint64 lfdnr);
int CountArtStLstByArtikelLfdnr(qint64 lfdnr);
int CountArtbuchByArtikelLfdnr(qint64 lfdnr);
// Invoices, cash invoices and credit notes of the customer.
int CountAtrRGRBGSByKundenLfdnr(qint64 lfdnr);
// Purchase orders and cancellations of the supplier.
int CountBstBESTByKundenLfdnr(qint64 lfdnr);
int CountAnsprechByAdressenLfdnr(qint64 lfdnr);
int CountKontakteByAdressenLfdnr(qint64 lfdnr);
int CountAtrposByKundenLfdnr(qint64 lfdnr);
int CountAtrposOnAtrByArtikelLfdnr(qint64 lfdnr);
int CountAtrposOnBstByArtikelLfdnr(qint64 lfdnr);
int CountOffposByAuftragLfdnr(qint64 lfdnr);
int CountOffposByKundenLfdnr(qint64 lfdnr);
int CountArtikelByLieferantLfdnr(qint64 lfdnr);
int CountArtsernrByKundenLfdnr(qint64 lfdnr);
int CountArtsernrByLieferantenLfdnr(qint64 lfdnr);
int CountAuftragByKundenLfdnr(qint64 lfdnr);
// Articles and positions with the tax-rate key.
int CountArtikelByStSatz(const QString &steuersatz);
int CountAtrposByStSatz(const QString &steuersatz);
// The rows of a table; the name must be a plain identifier (else ERangeError).
int CountByTable(const QString &table);

// ---- links of the mail product -------------------------------------------------------------
// Mails linked to the address that are the user's or not private.
int CountEMailsAdressenZuord(qint64 adressenLfdnr);
// Tasks / appointments linked to the address that the user owns or that are
// not private; 0 also when the tables are missing.
int CountPublicAdressenAufgabenZuord(qint64 adressenLfdnr);
int CountPublicAdressenTerminZuord(qint64 adressenLfdnr);

// ---- single values ---------------------------------------------------------------------------
// The customer's highest payment number; document 0: among payments without document.
int MaxUmsatzZahlnrByKundenLfdnrAuftragLfdnr(qint64 kundenLfdnr, qint64 auftragLfdnr);
// The address's groups as one text (procedure PRC_ADRESSGRUPPEN).
QString PrcAdressGruppen(qint64 adressenLfdnr);
// The same on a connection of its own (a posting of a thread).
QString PrcAdressGruppen(TZNDBProvider &provider, qint64 adressenLfdnr);
// The group texts of many addresses through one prepared statement (a list
// printed with its groups), all read in one read-only transaction that
// lives as long as the object (znreadtransaction.h); on the program's
// connection unless given another.
class TAdressGruppenAbfrage {
public:
    TAdressGruppenAbfrage();
    explicit TAdressGruppenAbfrage(TZNDBProvider &provider);
    ~TAdressGruppenAbfrage();
    QString Text(qint64 adressenLfdnr);

private:
    // Declared first: the statement must go before its transaction ends.
    std::unique_ptr<TZNReadTransaction> FReads;
    std::unique_ptr<TBoundStatement> FStatement;
};
// The last stock booking of the article in the store on or before the date; 0 when none.
int ArtbuchArtikelLagerBuchungsdatum(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &datum);
// The highest booking of the article (in the store when it is not 0).
int MaxLfdnrFromArtbuchByArtikelLfdnrLagerLfdnr(qint64 artikelLfdnr, qint64 lagerLfdnr);
// The stock after the last booking (store 0: the bookings without store); 0 without booking.
TBcd ArtbuchArtikelLagerBestand(qint64 artikelLfdnr, qint64 lagerLfdnr);
TBcd ArtbuchArtikelLagerBestand(TZNDBProvider &provider, qint64 artikelLfdnr, qint64 lagerLfdnr);
// Some article, position or booking has no store.
bool ExistsLagerNULL();
int LfdnrFromAuftragByAuftragnr(const QString &auftragnr);
int ArtikelLfdnrFromAtrposByLfdnr(qint64 lfdnr);
QString NrFromAdressenByLfdnr(qint64 lfdnr);
QString RabattGruppeFromArtikelByLfdnr(qint64 lfdnr);
int LfdnrFromOffposByAuftragLfdnr(qint64 auftragLfdnr);
// "K", "L", "M"; empty when there is no such address.
QString ArtFromAdressenByLfdnr(qint64 lfdnr);
// "<Name2>, <Vorname Name>, <Ort>" (the parts that are set).
QString SimpleNameFromAdressenByLfdnr(qint64 lfdnr);
int LfdnrFromArtikelByShopID(const QString &shopId);
int CountArtikelBySuchArtikelnrIsNull();
int CountArtikelBySuchArtikelnrNotValid();
bool AuftragssperreFromAdressenByLfdnr(qint64 lfdnr);
// Another address of the kind has the number (own record 0: any address).
// A failing test raises: it never answers "no duplicate" unchecked.
bool ExistsAdresseDoubleNr(const QString &nr, const QString &art, qint64 ownLfdnr);
bool ExistsArtikelDoubleNr(const QString &artikelnr, qint64 ownLfdnr);
// The sales document of a contact (KONTAKTE.AUFTRAGLFDNR := document), stamped.
void UpdateKontakteSetAuftragLfdnr(qint64 kontaktLfdnr, qint64 auftragLfdnr);
// The contact's address and its kind; false when there is no such contact.
bool AdresseFromKontakteByLfdnr(qint64 kontaktLfdnr, qint64 &adressenLfdnr, QString &art);
// "A" or "B" of a document; empty when there is none.
QString ArtFromAuftragByLfdnr(qint64 lfdnr);

// ---- changes ---------------------------------------------------------------------------------
void UpdateArtsernrSetKundenLfdnrByAuftragLfdnr(qint64 kundenLfdnr, qint64 auftragLfdnr);
void UpdateArtsernrSetLieferantenLfdnrByBestellungLfdnr(qint64 lieferantenLfdnr, qint64 bestellungLfdnr);
void UpdateArtsernrSetAtrposLfdnrKundenLfdnrByAtrposLfdnr(qint64 newAtrposLfdnr, qint64 kundenLfdnr,
                                                           qint64 oldAtrposLfdnr);
void UpdateArtsernrSetBstposLfdnrLieferantenLfdnrByBstposLfdnr(qint64 newBstposLfdnr, qint64 lieferantenLfdnr,
                                                                qint64 oldBstposLfdnr);
void UpdateArtsernrSetArtbuchLfdnrByArtikelLfdnrAtrposLfdnr(qint64 artbuchLfdnr, qint64 artikelLfdnr,
                                                             qint64 atrposLfdnr);
void UpdateArtsernrSetArtbuchLfdnrByArtikelLfdnrBstposLfdnr(qint64 artbuchLfdnr, qint64 artikelLfdnr,
                                                             qint64 bstposLfdnr);
// The same on a connection of its own; sales true: the sales position, else the purchase position.
void UpdateArtsernrSetArtbuchLfdnr(TZNDBProvider &provider, bool verkauf, qint64 artbuchLfdnr, qint64 artikelLfdnr,
                                   qint64 posLfdnr);
void ClearArtsernrByAtrposLfdnr(qint64 atrposLfdnr);
void ClearArtsernrByBstposLfdnr(qint64 bstposLfdnr);
void UpdateAtrposSetSeriennrAnzByLfdnr(qint64 atrposLfdnr, int anzahl);
void UpdateArtikelSetSuchArtikelnrWhenEmpty();
void UpdateArtikelSetSuchArtikelnr();
void DeletefromOffposByAuftragLfdnr(qint64 auftragLfdnr);
void DeleteFromArtbuchByArtikelLfdnrLagerLfdnr(qint64 artikelLfdnr, qint64 lagerLfdnr);

// ---- timing probes of the developer test window ---------------------------------------------
// The article list's count statement, once with its values as literals of
// the program's own, once bound.
void TestCountArtikel();
void TestCountParamArtikel();
