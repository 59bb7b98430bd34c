/*
 * Opens a company database with a fixed user and default decimals, then lets a test write rows by
 * SQL and read them back. The insert helpers draw the key from NewLfdnr and return it, so a test
 * can link one row to the next. Reads end in Value; DateTime and Decimal wrap the query in a cast
 * to text first. Arguments go into the SQL text as they stand, so they must already be valid
 * there.
 */
#include "articledb.h"

#include "base/decimalplaces.h"
#include "db/prgdata.h"
#include "model/modelcontext.h"

TArticleDatabase::TArticleDatabase()
    : Data(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile()), FClock([] { return Now(); })
{
    Data.Module().OpenDatabaseByPrgData();
    Data.Module().CheckExistsTables();
    PrgData().BenutzerKuerzel = QStringLiteral("TST");
    ResetDecimalPlaces();
}

TArticleDatabase::~TArticleDatabase()
{
    // Runs before the members are destroyed, so the shared tax rates go while Data still exists.
    FreeDefaultStSatz();
}

QDateTime TArticleDatabase::DateTime(const QString &sql)
{
    // RDB$DATABASE has exactly one row, so the bracketed query gives one value. The text carries
    // four decimals of a second; the cut to 23 characters leaves the three that "zzz" reads.
    const QVariant value = Value(QStringLiteral("select cast((%1) as varchar(30)) from RDB$DATABASE").arg(sql));
    if (!value.isValid())
        return {};
    // "2026-03-15 10:30:00.0000"
    return QDateTime::fromString(value.toString().left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

TBcd TArticleDatabase::Decimal(const QString &sql)
{
    const QVariant value = Value(QStringLiteral("select cast((%1) as varchar(40)) from RDB$DATABASE").arg(sql));
    return value.isValid() ? TBcd::Parse(value.toString()) : TBcd();
}

int TArticleDatabase::NewLfdnr()
{
    return Value(QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE")).toInt();
}

int TArticleDatabase::Artikel(const QString &artikelnr, const QString &assignments)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (%1, '%2')").arg(lfdnr).arg(artikelnr));
    // The list becomes the SET part of an update on the new row, so it may name columns freely:
    // "EKPREIS=10, VK1=12".
    if (!assignments.isEmpty())
        Exec(QStringLiteral("update ARTIKEL set %1 where LFDNR = %2").arg(assignments).arg(lfdnr));
    return lfdnr;
}

QVariant TArticleDatabase::ArtikelValue(int lfdnr, const QString &column)
{
    return Value(QStringLiteral("select %1 from ARTIKEL where LFDNR = %2").arg(column).arg(lfdnr));
}

TBcd TArticleDatabase::ArtikelDecimal(int lfdnr, const QString &column)
{
    return Decimal(QStringLiteral("select %1 from ARTIKEL where LFDNR = %2").arg(column).arg(lfdnr));
}

int TArticleDatabase::Lager(const QString &name)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (%1, '%2')").arg(lfdnr).arg(name));
    return lfdnr;
}

int TArticleDatabase::Adresse(const QString &nr, const QString &art)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART) values (%1, '%2', '%3')").arg(lfdnr).arg(nr, art));
    return lfdnr;
}

int TArticleDatabase::Stuecklistenzeile(int hauptartikel, int komponente, const QString &menge,
                                        const QString &sortierung)
{
    const int lfdnr = NewLfdnr();
    // MENGE is placed unquoted and needs a decimal point; an empty SORTIERUNG is written as null,
    // not as ''.
    Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE, SORTIERUNG) "
                        "values (%1, %2, %3, %4, %5)")
             .arg(lfdnr)
             .arg(hauptartikel)
             .arg(komponente)
             .arg(menge, sortierung.isEmpty() ? QStringLiteral("null") : u'\'' + sortierung + u'\''));
    return lfdnr;
}

void TArticleDatabase::SteuersaetzeAnlegen()
{
    Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                        "(%1, ' 1', 19, 16, '2007-01-01');"
                        "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                        "(%2, ' 2', 7, 7, '1983-01-01')")
             .arg(NewLfdnr())
             .arg(NewLfdnr()));
    // Comes after the inserts because it reads the rates from STSATZ.
    CreateDefaultStSatz();
}
