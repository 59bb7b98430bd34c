/*
 * Builds a small company by SQL and makes the engine's output readable for comparisons. The
 * helpers draw a key from one generator, insert a row and mostly return the key, which the caller
 * hands to the next helper: a customer has to exist before its document, and a document and an
 * article before a position. The engine works on the same data module, and when it shows its
 * result the recording window reads the STATISTIK rows at once and turns them into lines of text.
 * All of this depends on the user abbreviation TST, which the constructor sets and the marks and
 * row readers repeat.
 */
#include "statistikdb.h"

#include "base/bcd.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"

#include <gtest/gtest.h>

namespace {

// Doubles apostrophes, so O'Neil becomes 'O''Neil'. An empty or null string becomes '', not NULL.
// The copy is needed because replace changes the string in place.
QString Quoted(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

// Returns at once, so the run continues as if the user had closed the window. InTransaction is
// taken before the rows are read, so that the query cannot influence it.
void TRecordingErgebnisFenster::ShowModal(const TStatistikErgebnis &ergebnis)
{
    ++Shown;
    Ergebnis = ergebnis;
    InTransaction = FData.Module().ibodMain.InTransaction();
    Rows = TStatistikDatabase::RowsOf(FData, QStringLiteral("TST"));
}

// The user has to be set and the database opened before the engine is created on the connection.
TStatistikDatabase::TStatistikDatabase() : Data(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile())
{
    PrgData().BenutzerKuerzel = QStringLiteral("TST");
    Data.Module().OpenDatabaseByPrgData();
    Statistik = std::make_unique<TStatistik>(Data.Module().ibodMain, Fenster);
}

// The engine goes first, while the window, the connection and the answers it may use still exist.
// A scripted answer left over means that an expected message never came, and fails the test.
TStatistikDatabase::~TStatistikDatabase()
{
    Statistik.reset();
    EXPECT_EQ(Answers.Remaining(), 0);
}

// All tables share this generator, so a customer and an article never have the same key and a
// mixed-up key shows in the result. RDB$DATABASE has exactly one row, so the select draws one
// value.
int TStatistikDatabase::NewLfdnr()
{
    return Data.Value(QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE")).toInt();
}

// The texts are put in by a single arg call, which fills its places in one pass: a "%1" inside a
// name is not taken for a placeholder.
int TStatistikDatabase::Kunde(const QString &nr, const QString &name, const QString &vorname, const QString &name2)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, VORNAME, NAME2, SUCHBEGRIFF) values "
                        "(%1, %2, 'K', %3, %4, %5, %6)")
             .arg(lfdnr)
             .arg(Quoted(nr), Quoted(name), Quoted(vorname), Quoted(name2), Quoted(name.toUpper())));
    return lfdnr;
}

int TStatistikDatabase::Gruppe(const QString &kurzbez, const QString &bezeichnung)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ, BEZEICHNUNG) values (%1, %2, %3)")
             .arg(lfdnr)
             .arg(Quoted(kurzbez), Quoted(bezeichnung)));
    return lfdnr;
}

void TStatistikDatabase::Zuordnen(int kunde, int gruppe)
{
    Exec(QStringLiteral("insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (%1, %2, %3)")
             .arg(NewLfdnr())
             .arg(kunde)
             .arg(gruppe));
}

int TStatistikDatabase::Artikelgruppe(const QString &gruppe, const QString &bezeichnung)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (%1, %2, %3)")
             .arg(lfdnr)
             .arg(Quoted(gruppe), Quoted(bezeichnung)));
    return lfdnr;
}

int TStatistikDatabase::Artikel(const QString &nr, const QString &bezeichnung, int gruppe)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, GRUPPELFDNR) values (%1, %2, %3, %4)")
             .arg(lfdnr)
             .arg(Quoted(nr), Quoted(bezeichnung))
             .arg(gruppe));
    return lfdnr;
}

// JAHR and MONAT are derived from datum, 2025-03-01 giving 2025 and 3. Assignments that change
// DATUM leave these two as they are.
int TStatistikDatabase::Beleg(int kunde, int auftragart, const QDate &datum, const QString &netto,
                              const QString &ertrag, const QString &assignments)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, "
                        "GEBUCHT, ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO, ERTRAG) "
                        "values (%1, '%2', 'A', %3, %4, '%5', %6, %7, 'J', 'N', 0, %8, 0, 0, %9)")
             .arg(lfdnr)
             .arg(FNextNr++)
             .arg(auftragart)
             .arg(kunde)
             .arg(datum.toString(QStringLiteral("yyyy-MM-dd")))
             .arg(datum.year())
             .arg(datum.month())
             .arg(netto, ertrag));
    // The assignments are raw SQL and run after the insert, so they can override every value
    // above, also with NULL.
    if (!assignments.isEmpty())
        Exec(QStringLiteral("update AUFTRAG set %1 where LFDNR = %2").arg(assignments).arg(lfdnr));
    return lfdnr;
}

// POS takes the row's own key, so positions are numbered in the order of the calls. The document's
// totals are not written here; the caller gives matching amounts.
void TStatistikDatabase::Position(int beleg, int artikel, const QString &menge, const QString &netto,
                                  const QString &ertrag, const QString &assignments)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ARTIKELLFDNR, MENGE, GPREISNETTO, ERTRAG, "
                        "POSITIONANZEIGEN, PREISANZEIGEN) values (%1, %2, %1, %3, %4, %5, %6, 'J', 'J')")
             .arg(lfdnr)
             .arg(beleg)
             .arg(artikel)
             .arg(menge, netto, ertrag));
    if (!assignments.isEmpty())
        Exec(QStringLiteral("update ATRPOS set %1 where LFDNR = %2").arg(assignments).arg(lfdnr));
}

// column names the key column that fits the marked record and goes in unquoted; lfdnr is that
// record's key, while the mark gets one of its own.
void TStatistikDatabase::Markieren(const QString &column, int lfdnr)
{
    Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, %1) values (%2, 'TST', 'J', %3)")
             .arg(column)
             .arg(NewLfdnr())
             .arg(lfdnr));
}

QStringList TStatistikDatabase::RowsOf(TModuleTestDatabase &data, const QString &user)
{
    // In SQL one NULL makes the whole concatenation NULL, so each number is replaced by the word
    // NULL where it is missing. This also keeps NULL distinct from 0.
    auto number = [](const QString &column) {
        return QStringLiteral("coalesce(cast(%1 as varchar(30)), 'NULL')").arg(column);
    };
    QStringList columns;
    for (const char *column : {"Z0MENGE", "Z0NETTO", "Z0ERTRAG", "Z0PROZENTN", "Z1MENGE", "Z1NETTO", "Z1ERTRAG",
                               "Z1PROZENTN", "DIFFMENGE", "DIFFNETTO", "DIFFERTRAG", "DIFFPROZ"})
        columns << number(QLatin1String(column));
    const QStringList raw = data.Column(
        QStringLiteral("select POS || '|' || coalesce(INTERNENR, '') || '|' || "
                       "coalesce(BEZEICHNUNG, '') || '|' || %1 from STATISTIK where BENUTZERKUERZEL = '%2' "
                       "order by POS")
            .arg(columns.join(QStringLiteral(" || '|' || ")), user));
    QStringList rows;
    for (const QString &line : raw) {
        // Three text cells and twelve numbers, so a "|" inside BEZEICHNUNG would shift the groups.
        // Parsing drops trailing zeros: 300.00 becomes 300, and expected rows do not depend on the
        // scale of the columns.
        QStringList cells = line.split(u'|');
        for (qsizetype i = 3; i < cells.size(); ++i)
            if (cells[i] != QLatin1String("NULL"))
                cells[i] = TBcd::Parse(cells[i]).ToString();
        // Place, number and name; then the period, the comparison and the differences.
        rows << cells.mid(0, 3).join(u' ') + QStringLiteral(" | ") + cells.mid(3, 4).join(u' ')
                    + QStringLiteral(" | ") + cells.mid(7, 4).join(u' ') + QStringLiteral(" | ")
                    + cells.mid(11, 4).join(u' ');
    }
    return rows;
}

QStringList TStatistikDatabase::StatistikRows(const QString &user)
{
    return RowsOf(Data, user);
}

// The remaining fields keep their defaults, as a year needs none of them.
TStatistikZeitraum Jahr(int jahr)
{
    TStatistikZeitraum z;
    z.Art = TZeitraumArt::Jahr;
    z.Jahr = jahr;
    return z;
}
