#pragma once
// The errors a posting raises on purpose, each with its German message, so
// that the caller shows it as it is (the program's error handler does:
// EUserMessage) or reacts to its kind.
//
//   try { BelegBuchen(*auftrag, QStringLiteral("B"), true); }
//   catch (const ELagerSperre &e) { MsgError(e.Message()); }   // nothing was written

#include "base/exceptions.h"

// Another user holds a row the posting or cancellation must change (the
// article, the store stock, the customer): all of it was rolled back.
class ELagerSperre : public EUserMessage {
public:
    ELagerSperre(const QString &message, qint64 artikelLfdnr) : EUserMessage(message), FArtikelLfdnr(artikelLfdnr) {}
    // The article the posting was at; 0 when it was at no article.
    qint64 ArtikelLfdnr() const { return FArtikelLfdnr; }

private:
    qint64 FArtikelLfdnr;
};

// Mode "B" on a document whose stock is posted already: nothing was written.
TESSARO_EXCEPTION(EBelegGebucht, EUserMessage)

// What a lock conflict stopped: a posting, a cancellation, a payment or
// the deletion of a payment.
enum class TSperrVorgang { Buchung, Stornierung, Zahlung, ZahlungLoeschen };

// The text of a lock conflict: what is held ("Der Beleg 4000"), that
// another user works on it, what was not done, and to try again.
QString SperrText(const QString &gehalten, TSperrVorgang vorgang);
// The text of a lock conflict at an article (number and description as the
// user knows them) or, without one, at a row of the document (its number
// when given).
QString LagerSperreText(const QString &artikelnr, const QString &bezeichnung,
                        TSperrVorgang vorgang = TSperrVorgang::Buchung, const QString &belegnr = QString());
// The document row itself is held.
QString BelegSperreText(const QString &belegnr, TSperrVorgang vorgang);

// The document was cancelled by another user since it was shown: the
// second cancellation changes nothing and says so.
TESSARO_EXCEPTION(EBelegStorniert, EUserMessage)
QString BelegStorniertText(const QString &belegnr);

// An open-item or accounting posting found its data incomplete (no address,
// a tax key missing from the tax-rate list, payments still on a document to
// be cancelled ...): the message says what, and the caller's transaction
// rolls everything back, so nothing is half-written.
TESSARO_EXCEPTION(EOpBuchung, EUserMessage)
