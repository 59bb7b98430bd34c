#pragma once
// The errors a posting raises on purpose, each with its German message, so
// that the caller shows it as it is or reacts to its kind.
//
//   try { BelegBuchen(*auftrag, QStringLiteral("B"), true); }
//   catch (const ELagerSperre &e) { MsgError(e.Message()); }   // nothing was written

#include "base/exceptions.h"

// Another user holds a row the posting or cancellation must change (the
// article, the store stock, the customer): all of it was rolled back.
class ELagerSperre : public Exception {
public:
    ELagerSperre(const QString &message, qint64 artikelLfdnr) : Exception(message), FArtikelLfdnr(artikelLfdnr) {}
    // The article the posting was at; 0 when it was at no article.
    qint64 ArtikelLfdnr() const { return FArtikelLfdnr; }

private:
    qint64 FArtikelLfdnr;
};

// Mode "B" on a document whose stock is posted already: nothing was written.
TESSARO_EXCEPTION(EBelegGebucht, Exception)

// What a lock conflict stopped: a posting or a cancellation.
enum class TSperrVorgang { Buchung, Stornierung };

// The text of a lock conflict at an article (number and description as the
// user knows them) or, without one, at the document.
QString LagerSperreText(const QString &artikelnr, const QString &bezeichnung,
                        TSperrVorgang vorgang = TSperrVorgang::Buchung);

// An open-item or accounting posting found its data incomplete (no address,
// a tax key missing from the tax-rate list, payments still on a document to
// be cancelled ...): the message says what, and the caller's transaction
// rolls everything back, so nothing is half-written.
TESSARO_EXCEPTION(EOpBuchung, Exception)
