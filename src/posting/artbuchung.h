#pragma once
// The stock posting of a document and the per-article movements it, the
// cancellation and the re-posting of a changed position are made of.
//
//   AtrArtBuchen(*auftrag, QStringLiteral("B"));  // stock, turnover, reservations released
//   AtrArtBuchen(*bestellung, QStringLiteral("R")); // marked as ordered
//
// Mode "B": every position of kind "Pos" (or without kind) that is to be
// posted, has an article and is not posted yet moves the article's stock
// (sales out, purchase in), writes its stock booking and store stock, adds
// the sales turnover, releases its reservation and gets its period; the
// document is then GEBUCHT and no longer RESERVIERT. Mode "R": every position
// with an article that is to be posted and not reserved yet reserves (sales)
// or marks as ordered (purchase) its quantity; the document is RESERVIERT.
// Any other mode only writes the document row back.
//
// A posting is one transaction: the caller's when one runs on the
// document's connection, else one of its own, committed at the end. The
// articles it changes are locked first, in the order of their keys, so two
// postings of the same articles follow each other and never wait for each
// other's; a row another transaction holds raises ELagerSperre naming the
// article (postingerrors.h), and nothing of the posting stays.
// The document is to be posted through BelegBuchen (belegbuchung.h), which
// checks the serial numbers first, refuses a document posted already and
// tries again after a lock conflict. Other database errors pass on.
// Quantities, prices and percents are exact decimals throughout.

#include "base/bcd.h"
#include "posting/postingerrors.h"

#include <QString>
#include <functional>

class TCustomAtrBst;
class TCustomQArtikel;
class TCustomQAtrpos;

bool AtrArtBuchen(TCustomAtrBst &beleg, const QString &modus);

// Locks the articles of the positions that betroffen picks, in the order of
// their keys, before the first of them is written: two postings or
// cancellations of the same articles then never hold one each and wait for
// the other's. A row another transaction holds raises ELagerSperre naming
// the article.
void SperreArtikel(TCustomAtrBst &beleg, TCustomQAtrpos &positionen, bool (*betroffen)(const TCustomQAtrpos &),
                   TSperrVorgang vorgang);
// Runs the step of the position the object stands on; a lock conflict in it
// raises ELagerSperre naming the position's article.
void AnPosition(const TCustomQAtrpos &position, TSperrVorgang vorgang, const std::function<void()> &schritt);

// One movement of the article (its row current in the object) by the
// signed quantity: stock, moving average purchase price (purchase), stock
// booking, store stock, link of the position's serial numbers. The net
// unit price is not used.
bool ArtUpdateBestand(TCustomAtrBst &beleg, TCustomQArtikel &artikel, const TBcd &menge, const TBcd &nettoEPreis,
                      const TBcd &ePreis, const TBcd &rabatt, const TBcd &preiseinheit, qint64 posLfdnr,
                      qint64 lagerLfdnr);
// RESERVIERT / BESTELLT plus the quantity (divided by the price unit when
// ArtBestDivPreiseinheit is set), for articles keeping stock.
bool ArtUpdateReserviert(TCustomAtrBst &beleg, TCustomQArtikel &artikel, const TBcd &menge, const TBcd &preiseinheit);
bool ArtUpdateBestellt(TCustomAtrBst &beleg, TCustomQArtikel &artikel, const TBcd &menge, const TBcd &preiseinheit);
// Subtracts the quantity and its net value (less the discount, by the
// price unit) from the turnover of an article that keeps turnover; callers
// pass the negated quantity to add.
bool ArtUpdateUmsatz(TCustomQArtikel &artikel, const TBcd &menge, const TBcd &nettoEPreis, const TBcd &rabatt,
                     const TBcd &preiseinheit);
