/*
 * Turns typed text into bound queries on ARTIKEL, ARTEAN and ARTIKELPREISE and answers with an
 * article key or a list of entries. The text is first brought into the form the columns are
 * compared in (capitals, cut to the column) and then bound as T. Exact lookups try one source
 * after another as long as the answer is 0. Lists build their count and their row queries from the
 * same prefix condition. Both ways go through Statement, which caches by SQL text and attaches new
 * queries to the shared read transaction.
 */
#include "posting/artikelsuche.h"

#include "db/znreadtransaction.h"
#include "schema/boundstatement.h"
#include "schema/btobjmodell.h"

#include <algorithm>

namespace {

// Capitals letter by letter, as the database's upper() keeps the length.
QString Gross(const QString &text)
{
    // QString::toUpper on the whole text would turn "ß" into "SS"; QChar maps one character to
    // one, so "Maß" becomes "MAß".
    QString result = text;
    for (QChar &c : result)
        c = c.toUpper();
    return result;
}

// A size of 0 or less leaves the text uncut. With a size of 5, "ABCDEFG" becomes "ABCDE".
QString Gekuerzt(const QString &text, const char *tabelle, const char *spalte)
{
    const int size = MetaFieldSize(QLatin1String(tabelle), QLatin1String(spalte));
    return size > 0 ? text.left(size) : text;
}

// The exact lookups compare the trimmed text in capitals.
QString Vergleichswert(const QString &text, const char *tabelle, const char *spalte)
{
    // Trimming comes before cutting, so that leading blanks do not use up the column's length.
    return Gekuerzt(Gross(text.trimmed()), tabelle, spalte);
}

bool MitPlatzhaltern(const QString &prefix) { return prefix.contains(u'%') || prefix.contains(u'_'); }

// The condition "column starts with :T"; a prefix with wildcards is a like pattern.
QString Beginnt(const QString &spalte, const QString &prefix)
{
    // The pattern gets its closing "%" in SQL, so "10%5" is compared as "10%5%". The cast gives
    // the parameter a length of its own, not the column's.
    return MitPlatzhaltern(prefix) ? spalte + QStringLiteral(" like cast(:T as varchar(80)) || '%'")
                                   : spalte + QStringLiteral(" starting with :T");
}

// Table and column name the real field for the size lookup; the condition is kept apart because an
// expression such as upper(EAN) has no field size of its own.
struct TListenSpalte {
    const char *Tabelle;
    const char *Spalte;
    const char *Bedingung; // the column as compared
};

TListenSpalte ListenSpalte(TArtikelListeArt art)
{
    // SUCHARTIKELNR is compared without upper(), so the match relies on the column already holding
    // capitals. Bezeichnung leaves the switch for the return below, which gives every path a
    // value.
    switch (art) {
    case TArtikelListeArt::Artikelnr: return {"ARTIKEL", "SUCHARTIKELNR", "SUCHARTIKELNR"};
    case TArtikelListeArt::EAN: return {"ARTIKEL", "EAN", "upper(EAN)"};
    case TArtikelListeArt::Bezeichnung: break;
    }
    return {"ARTIKEL", "BEZEICHNUNG", "upper(BEZEICHNUNG)"};
}

QString Prefixwert(TArtikelListeArt art, const QString &prefix)
{
    const TListenSpalte s = ListenSpalte(art);
    // Only the article number is trimmed. In the other lists a blank is part of the prefix: "Rad "
    // finds "Rad 26" but not "Radkappe".
    const QString wert = art == TArtikelListeArt::Artikelnr ? prefix.trimmed() : prefix;
    return Gekuerzt(Gross(wert), s.Tabelle, s.Spalte);
}

} // namespace

TArtikelSuche::TArtikelSuche(TZNDBProvider &provider)
    : FProvider(provider), FLesen(std::make_unique<TZNReadTransaction>(provider))
{
}

// Defined here because the header only declares the types held by the unique_ptr members, and
// deleting them needs the full types.
TArtikelSuche::~TArtikelSuche() = default;

TBoundStatement &TArtikelSuche::Statement(const QString &sql)
{
    // The index operator puts an empty pointer in for new SQL, which is filled below; if preparing
    // throws, it stays empty and the next call tries again. Values must be bound, never written
    // into the SQL, or the map would grow with each typed text.
    std::unique_ptr<TBoundStatement> &statement = FStatements[sql];
    if (!statement) {
        statement = std::make_unique<TBoundStatement>(FProvider, sql);
        FLesen->Attach(statement->Query());
    }
    return *statement;
}

qint64 TArtikelSuche::Erster(const QString &sql, const QString &wert)
{
    // Without this, blank input would match articles whose compared column is empty.
    if (wert.isEmpty())
        return 0;
    return Statement(sql).Value({{QStringLiteral("T"), wert}}).toLongLong();
}

qint64 TArtikelSuche::FindArtikelnr(const QString &text)
{
    // Older data may hold numbers that differ only in case ("A100", "a100"):
    // the one typed exactly is meant.
    const QString suchform = Vergleichswert(text, "ARTIKEL", "SUCHARTIKELNR");
    // Does not use Erster because of the second parameter, so it tests for empty text itself. E
    // carries the text as typed: for "a100" the row numbered exactly "a100" sorts as 0, before
    // "A100" with 1, and LFDNR decides among equals. left(80) keeps E within the length of the
    // cast.
    if (!suchform.isEmpty())
        if (const qint64 lfdnr =
                Statement(QStringLiteral("select first 1 LFDNR from ARTIKEL where SUCHARTIKELNR = :T order by "
                                         "iif(trim(ARTIKELNR) = cast(:E as varchar(80)), 0, 1), LFDNR"))
                    .Value({{QStringLiteral("T"), suchform}, {QStringLiteral("E"), text.trimmed().left(80)}})
                    .toLongLong())
            return lfdnr;
    if (const qint64 lfdnr = FindEAN(text))
        return lfdnr;
    // The column is trimmed in SQL because the bound value is trimmed too.
    if (const qint64 lfdnr =
            Erster(QStringLiteral("select first 1 LFDNR from ARTIKEL where upper(trim(LIEFERANTARTIKELNR)) = :T "
                                  "order by LFDNR"),
                   Vergleichswert(text, "ARTIKEL", "LIEFERANTARTIKELNR")))
        return lfdnr;
    // The result is the price row's article, not the price row's own key. When several rows match,
    // the one with the lowest LFDNR decides.
    return Erster(QStringLiteral("select first 1 ARTIKELLFDNR from ARTIKELPREISE where "
                                 "upper(trim(LIEFERANTARTIKELNR)) = :T order by LFDNR"),
                  Vergleichswert(text, "ARTIKELPREISE", "LIEFERANTARTIKELNR"));
}

qint64 TArtikelSuche::FindEAN(const QString &text)
{
    if (const qint64 lfdnr = Erster(QStringLiteral("select first 1 LFDNR from ARTIKEL where upper(EAN) = :T "
                                                   "order by LFDNR"),
                                    Vergleichswert(text, "ARTIKEL", "EAN")))
        return lfdnr;
    // The value is prepared again because the size of the EAN column is looked up per table.
    return Erster(QStringLiteral("select first 1 ARTIKELLFDNR from ARTEAN where upper(EAN) = :T"),
                  Vergleichswert(text, "ARTEAN", "EAN"));
}

qint64 TArtikelSuche::FindBezeichnung(const QString &text)
{
    // Not trimmed, unlike the number lookups: leading blanks count in the comparison.
    return Erster(QStringLiteral("select first 1 LFDNR from ARTIKEL where upper(BEZEICHNUNG) = :T order by LFDNR"),
                  Gekuerzt(Gross(text), "ARTIKEL", "BEZEICHNUNG"));
}

int TArtikelSuche::Anzahl(TArtikelListeArt art, const QString &prefix)
{
    const QString wert = Prefixwert(art, prefix);
    // An empty value would match the whole table. A prefix of blanks ends here for the article
    // number, but is a real prefix for the other kinds.
    if (wert.isEmpty())
        return 0;
    const TBindings t{{QStringLiteral("T"), wert}};
    const TListenSpalte s = ListenSpalte(art);
    int anzahl = Statement(QStringLiteral("select count(*) from ARTIKEL where ")
                           + Beginnt(QLatin1String(s.Bedingung), prefix))
                     .Value(t)
                     .toInt();
    // Further codes count singly: an article whose own EAN and two ARTEAN codes match adds 3.
    if (art == TArtikelListeArt::EAN)
        anzahl += Statement(QStringLiteral("select count(*) from ARTEAN where ") + Beginnt(QStringLiteral("upper(EAN)"), prefix))
                      .Value(t)
                      .toInt();
    return anzahl;
}

QList<TArtikelListenEintrag> TArtikelSuche::Eintraege(TArtikelListeArt art, const QString &prefix)
{
    // Has no check for an empty prefix of its own; Liste calls it only after Anzahl returned more
    // than 0, which rules that out.
    const TBindings t{{QStringLiteral("T"), Prefixwert(art, prefix)}};
    const TListenSpalte s = ListenSpalte(art);
    QList<TArtikelListenEintrag> eintraege;
    const QString von = QStringLiteral(" from ARTIKEL where ") + Beginnt(QLatin1String(s.Bedingung), prefix);
    switch (art) {
    case TArtikelListeArt::Artikelnr:
        for (const QList<QVariant> &row : Statement(QStringLiteral("select ARTIKELNR, BEZEICHNUNG") + von).Rows(t))
            eintraege.append({row.value(0).toString().trimmed(), row.value(1).toString()});
        break;
    case TArtikelListeArt::Bezeichnung:
        for (const QList<QVariant> &row : Statement(QStringLiteral("select BEZEICHNUNG, ARTIKELNR") + von).Rows(t))
            eintraege.append({row.value(0).toString().trimmed(),
                              QStringLiteral("(") + row.value(1).toString().trimmed() + QStringLiteral(")")});
        break;
    case TArtikelListeArt::EAN:
        for (const QList<QVariant> &row : Statement(QStringLiteral("select EAN, BEZEICHNUNG") + von).Rows(t))
            eintraege.append({row.value(0).toString().trimmed(), row.value(1).toString()});
        // One entry per matching code, so an article can appear several times. The join fetches
        // the number and description that ARTEAN is not asked for.
        for (const QList<QVariant> &row :
             Statement(QStringLiteral("select E.EAN, A.ARTIKELNR, A.BEZEICHNUNG from ARTEAN E join ARTIKEL A on "
                                      "A.LFDNR = E.ARTIKELLFDNR where ")
                       + Beginnt(QStringLiteral("upper(E.EAN)"), prefix))
                 .Rows(t))
            eintraege.append({row.value(0).toString().trimmed(), row.value(1).toString().trimmed()
                                                                     + QStringLiteral(" (") + row.value(2).toString()
                                                                     + QStringLiteral(")")});
        break;
    }
    // The queries have no order of their own. The stable sort keeps equal texts as they were read,
    // so an article's own EAN stands before the same code from ARTEAN.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
    });
    return eintraege;
}

TArtikelListe TArtikelSuche::Liste(TArtikelListeArt art, const QString &prefix, int maximum)
{
    TArtikelListe liste;
    liste.Anzahl = Anzahl(art, prefix);
    // With 120 matches and a maximum of 50 the caller gets Anzahl 120 and no entries, and can so
    // tell "too many" from "none".
    if (liste.Anzahl > 0 && liste.Anzahl <= maximum)
        liste.Eintraege = Eintraege(art, prefix);
    return liste;
}
