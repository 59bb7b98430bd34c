#pragma once
// TArtikelSuche: finding the article for a text typed into a position of a
// document, and the typing-time lists of articles whose number, EAN or
// description starts with what was typed so far.
//
//   TArtikelSuche suche(provider);
//   const qint64 artikel = suche.FindArtikelnr(QStringLiteral("a-100"));  // 0: none
//   const TArtikelListe liste = suche.Liste(TArtikelListeArt::Artikelnr, QStringLiteral("10"), 50);
//
// The exact lookups ignore letter case and stop at the first hit (of two
// numbers that differ only in case, the one typed exactly); the
// number is tried, in this order, as search number (SUCHARTIKELNR), as the
// article's EAN, as a further EAN code (ARTEAN), as the article's supplier
// article number and as the supplier article number of a price row. A
// list counts first and reads its rows only when the count does not exceed
// the maximum, so a short prefix over a large article table costs one
// count. A "%" or "_" in a prefix is a wildcard, as in every list filter;
// in an exact lookup it is a plain character.
//
// Every text reaches SQL as a bound parameter, cut at its column's size.
// The statements are prepared on first use and kept for the object's life.
// Database errors pass to the caller. Main thread only.

#include <QList>
#include <QString>
#include <map>
#include <memory>

class TBoundStatement;
class TZNDBProvider;
class TZNReadTransaction;

enum class TArtikelListeArt { Artikelnr, EAN, Bezeichnung };

// One entry of a typing-time list: the text put into the cell, and what is
// shown beside it.
struct TArtikelListenEintrag {
    QString Text;
    QString Beschreibung;
    bool operator==(const TArtikelListenEintrag &) const = default;
};

struct TArtikelListe {
    // How many match the prefix.
    int Anzahl = 0;
    // Filled only when 0 < Anzahl <= the maximum; sorted by Text.
    QList<TArtikelListenEintrag> Eintraege;
};

class TArtikelSuche {
public:
    explicit TArtikelSuche(TZNDBProvider &provider);
    ~TArtikelSuche();
    TArtikelSuche(const TArtikelSuche &) = delete;
    TArtikelSuche &operator=(const TArtikelSuche &) = delete;

    // The article of a typed number (the five lookups); 0 when none.
    qint64 FindArtikelnr(const QString &text);
    // The article of a typed EAN: the article's own, then a further code; 0 when none.
    qint64 FindEAN(const QString &text);
    // The article of a typed description; 0 when none.
    qint64 FindBezeichnung(const QString &text);

    // How many entries the list of the prefix would hold.
    int Anzahl(TArtikelListeArt art, const QString &prefix);
    // The count and, when it is above 0 and at most the maximum, the entries.
    TArtikelListe Liste(TArtikelListeArt art, const QString &prefix, int maximum);

private:
    qint64 Erster(const QString &sql, const QString &wert);
    TBoundStatement &Statement(const QString &sql);
    QList<TArtikelListenEintrag> Eintraege(TArtikelListeArt art, const QString &prefix);

    TZNDBProvider &FProvider;
    // The lookups run per keystroke: outside the provider's transaction they
    // share one read-only transaction instead of starting and committing one
    // each (declared first, so it outlives the statements attached to it).
    std::unique_ptr<TZNReadTransaction> FLesen;
    std::map<QString, std::unique_ptr<TBoundStatement>> FStatements;
};
