#pragma once
// Article numbers that differ only in letter case or in blanks around them
// ("A100", "a100", " A100") share one search form (SUCHARTIKELNR, which the
// database's triggers keep as trim(upper(ARTIKELNR))): a position typed as
// "a100" finds either, so a second such number would make the article a
// position takes a matter of chance. A number whose search form another
// article holds is refused wherever a number is given (copy, new article,
// import); older data may still hold two such numbers, and the position
// then takes the exact one (posting/artikelsuche.h).
//
//   const QString vorhanden = ArtikelnrSuchformVergeben(provider, nummer, artikel.Get_LFDNR());
//   if (!vorhanden.isEmpty()) ... refuse: "A100" is there already ...

#include <QString>

class TZNDBProvider;

// The number (as stored) of another article than ohneLfdnr whose search form
// is that of nummer (nummer itself when an article has it exactly); empty
// when there is none. Database errors pass.
QString ArtikelnrSuchformVergeben(TZNDBProvider &provider, const QString &nummer, qint64 ohneLfdnr);
