#pragma once
// One stock booking of an article made by hand: a receipt or issue, an
// inventory booking (the counted stock of a store) or a transfer between two
// stores, and the repair of the article's total stock against its store
// stocks that ends each of them. The booking dialog (TfrmArtbuchneu) shows
// the figures of ArtbuchneuRechnen and hands its values to ArtbuchneuBuchen.
//
//   TArtbuchneu buchung{artikel, TArtbuchArt::Umbuchung, nord, sued, QStringLiteral("4"), heute, "Lagerumbuchung"};
//   switch (ArtbuchneuBuchen(buchung)) { case TArtbuchneuErgebnis::Gebucht: ... }
//
// A receipt, issue or inventory booking writes its booking, the store stock,
// the article row and the movements of a part list's components in one
// transaction; a transfer writes its two bookings, both store stocks and
// the components' transfers in one. An error rolls all of it back and is
// shown; nothing stays. The questions (serial numbers of what came in, the
// repair of the total) come after the commit. Main thread only.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

// The kinds of the dialog, as the per-user setting ArtbuchArt keeps them.
enum class TArtbuchArt { ZugangAbgang = 0, Inventur = 1, Umbuchung = 2 };

// The figures of a booking: A the store's stock, E the article's total, C
// the target store's stock (transfers), X the value entered; G the movement,
// B the store's new stock, D the target's new stock, F the new total.
struct TArtbuchneuZahlen {
    TBcd A, E, C, X;
    TBcd G, B, D, F;
    // What the dialog's first, third and "Gesamt-Bestand" fields show.
    TBcd Erstes() const;
    TBcd Drittes() const;
    TBcd Gesamt() const;
    TArtbuchArt Art = TArtbuchArt::ZugangAbgang;
};
TArtbuchneuZahlen ArtbuchneuRechnen(TArtbuchArt art, const TBcd &a, const TBcd &e, const TBcd &c, const TBcd &x);
// The same with A, C and E read from the article's newest bookings and its
// row (rounded); an unreadable or empty entry counts as 0.
TArtbuchneuZahlen ArtbuchneuRechnen(TArtbuchArt art, qint64 artikelLfdnr, qint64 lagerLfdnr, qint64 ziellagerLfdnr,
                                    const QString &eingabe);

// The dialog's field labels and the remark it proposes, by kind.
struct TArtbuchneuBeschriftung {
    const char *Erstes, *Zweites, *Drittes, *Bemerkung; // UTF-8
};
TArtbuchneuBeschriftung ArtbuchneuBeschriftung(TArtbuchArt art);

struct TArtbuchneu {
    qint64 ArtikelLfdnr = 0;
    TArtbuchArt Art = TArtbuchArt::ZugangAbgang;
    qint64 LagerLfdnr = 0;
    qint64 ZiellagerLfdnr = 0;
    QString Eingabe;
    QDateTime Datum;
    QString Bemerkung;
};

enum class TArtbuchneuErgebnis {
    Gebucht,      // booked and repaired: the dialog closes
    Verworfen,    // the user chose not to book an article without stock keeping: it closes
    Eingabe,      // refused with a message: the dialog stays open, the entered field focused
    Offen,        // nothing done (a store not in the store cache, an error shown): it stays open
};
// Books, after the question for an article without stock keeping; refuses
// an identical source and target store and a zero movement of a receipt,
// issue or transfer with their messages.
TArtbuchneuErgebnis ArtbuchneuBuchen(const TArtbuchneu &buchung);

// The article's total stock against the sum of its store stocks (each the
// newest booking there, the bookings without store included): after an
// inventory booking the bookings without store are deleted and the total
// is set to the sum without a question; otherwise "Der Bestand aller
// Lager(%s) weicht vom Artikelbestand(%s) ab. ..." decides. True when the
// total is the sum afterwards.
bool RepairArtikelbestand(qint64 artikelLfdnr, bool inventur);
