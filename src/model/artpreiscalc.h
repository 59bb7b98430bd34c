#pragma once
// The global price recalculation of articles: the price arithmetic of one
// article and the run over all articles or those of a filter.
//
// First kind (ArtPreisGlobalRechnen): the purchase price changes by a
// percentage and then an amount; the sales prices 1 to 4 either follow it at
// their old surcharges (plus factor) or change by a percentage and/or an
// amount on a base price (the purchase price or a sales price, a base changed
// before in the same article counting with its new value); every result is
// rounded by the chosen rule. Second kind (ArtPreisSteuerRechnen): after a
// change of a tax rate, the net price 1 is computed again from the gross price
// or the other way round.
//
// The run (ArtPreisCalcLauf) reads the record numbers of the filter once, at
// its start, and then works through them in pages of 50: an article whose new
// price leaves the filter or moves in the order shifts nothing, so every
// eligible article is changed exactly once. Each article is locked, re-read,
// changed and committed by itself (the three edit switches of an article
// query object, which reads ARTIKEL without joins); an
// error of one article is reported through the hook, its edit cancelled, and
// the run goes on. The article numbered "0" (the template) is never changed.
// The run asks nothing itself: questions, marks and progress go through the
// hooks the window fills.

#include "base/bcd.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class TCustomQArtikel;
class TZNDBObject;

// "&keine Rundung" (price decimals), "auf &Zehner" (one decimal), "auf &volle
// Beträge" (whole units), "auf volle &10er Beträge" (tens).
enum class TArtPreisRundung { Keine, Zehner, VolleBetraege, Zehnerbetraege };
TBcd ArtPreisRunden(const TBcd &wert, TArtPreisRundung rundung);

// A field's text as an input: present only when it is a valid decimal.
std::optional<TBcd> ArtPreisEingabe(const QString &text);

struct TArtPreisVKAenderung {
    std::optional<TBcd> Prozent, Betrag;
    // 0 the purchase price, 1 ... 4 that sales price.
    int Basis = 0;
};

struct TArtPreisGlobal {
    std::optional<TBcd> EKProzent, EKBetrag;
    // "Laut Plus-Faktor neu berechnen" for VK 1 ... VK 4.
    std::array<bool, 4> PlusFaktor{};
    std::array<TArtPreisVKAenderung, 4> VK;
    TArtPreisRundung Rundung = TArtPreisRundung::Keine;

    // The inputs as the calculation takes them: a plus factor only with a
    // change of the purchase price, and with any plus factor no sales-price
    // change.
    TArtPreisGlobal Bereinigt() const;
};

// The prices of the current row (in edit state) by the inputs (Bereinigt);
// the row is not posted. The article's recalculation mode must be 2.
void ArtPreisGlobalRechnen(TCustomQArtikel &artikel, const TArtPreisGlobal &eingaben);

enum class TArtPreisSteuer { NettoNeu, BruttoNeu };
void ArtPreisSteuerRechnen(TCustomQArtikel &artikel, TArtPreisSteuer modus, const TBcd &steuerProz);

struct TArtPreisLaufAuftrag {
    // The object whose filter chooses the articles; none: all articles.
    const TZNDBObject *FilterVon = nullptr;
    // Only articles whose trimmed tax key is this one; empty: any.
    QString Steuerkuerzel;
    // The change of one article (in edit state).
    std::function<void(TCustomQArtikel &)> Rechnen;
};

enum class TArtPreisAntwort { Ja, Nein, Abbrechen };

struct TArtPreisLaufHooks {
    // Once, with the number of progress steps (pages).
    std::function<void(int seiten)> Beginn;
    // Before each page; false ends the run.
    std::function<bool()> Seite;
    // Asked for each eligible article when set; none processes every one.
    std::function<TArtPreisAntwort(const TCustomQArtikel &)> Frage;
    // An article answered with No.
    std::function<void(qint64 lfdnr)> Abgelehnt;
    // The text of an article's failure.
    std::function<void(const QString &zeile)> Fehler;
};

// The number of articles changed.
int ArtPreisCalcLauf(const TArtPreisLaufAuftrag &auftrag, const TArtPreisLaufHooks &hooks);

// The articles one page of the run reads.
inline constexpr int ArtPreisSeitengroesse = 50;
