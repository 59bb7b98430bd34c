/*
 * Gives each test its own database in SetUp and fills it by plain SQL, so the objects under test
 * read rows they did not write. The Add helpers join their fixed columns with optional further
 * ones. Further values are pasted in as SQL, so a text brings its own quotes, as in '1200'. A
 * second connection is opened on first use and kept until TearDown.
 */
#include "documentfixture.h"

#include "base/verove.h"
#include "common/dbtestsupport.h"

namespace {

// The comma is added here, so callers pass "NRKTO" and get ",NRKTO"; an empty text adds nothing
// and the statement stays valid.
QString FixtureExtra(const QString &text)
{
    return text.isEmpty() ? QString() : u',' + text;
}

} // namespace

void TDocumentFixture::SetUp()
{
    Data = std::make_unique<TTableClassDatabase>([this](TSchemaTestDatabase &db) { Alter(db); });
}

void TDocumentFixture::Alter(TSchemaTestDatabase &)
{
}

void TDocumentFixture::TearDown()
{
    // The second connection goes first, while the database it has open still exists.
    Other.reset();
    Data.reset();
}

TZNDBProvider &TDocumentFixture::OtherWorkstation()
{
    if (!Other) {
        Other = std::make_unique<TZNConnectionSet>();
        OpenDatabaseFile(*Other, Data->Db.Login.Database);
    }
    return Other->Provider();
}

void TDocumentFixture::ExecOther(const QString &sql)
{
    OtherWorkstation().GetZNDBQuery(sql, false)->ExecSQL();
}

QString TDocumentFixture::Nr(const QString &number)
{
    return ToRight(number, 12);
}

void TDocumentFixture::AddAuftrag(int lfdnr, const char *art, int auftragart, const QString &number,
                                  const QString &columns, const QString &values)
{
    Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR%1) values (%2, '%3', %4, '%5'%6)")
             .arg(FixtureExtra(columns))
             .arg(lfdnr)
             .arg(QLatin1String(art))
             .arg(auftragart)
             .arg(Nr(number), FixtureExtra(values)));
}

void TDocumentFixture::AddAdresse(int lfdnr, const char *art, const QString &nr, const QString &columns,
                                  const QString &values)
{
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR%1) values (%2, '%3', '%4'%5)")
             .arg(FixtureExtra(columns))
             .arg(lfdnr)
             .arg(QLatin1String(art), nr, FixtureExtra(values)));
}

void TDocumentFixture::AddPosition(int lfdnr, int auftragLfdnr, int pos, const char *kind, const QString &columns,
                                   const QString &values)
{
    // Quotes are added only around a real kind; a quoted 'null' would be stored as text.
    const QString art = kind ? u'\'' + QLatin1String(kind) + u'\'' : QStringLiteral("null");
    Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART%1) values (%2, %3, %4, %5%6)")
             .arg(FixtureExtra(columns))
             .arg(lfdnr)
             .arg(auftragLfdnr)
             .arg(pos)
             .arg(art, FixtureExtra(values)));
}

QList<int> TDocumentFixture::Selected(TZNDBObject &object)
{
    object.Open();
    QList<int> keys;
    for (object.First(); !object.Eof(); object.Next())
        keys << object.Get_LFDNR();
    // Sorted here, so expectations do not depend on the order the object reads its rows in.
    std::sort(keys.begin(), keys.end());
    return keys;
}
