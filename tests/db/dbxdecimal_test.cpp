// Decimals through Qt's Firebird driver stay exact: written as parameters,
// written by the server itself, read back through the driver's double and
// compared with the server's own text of the stored value.

#include "dbxtestdb.h"

#include "base/bcd.h"
#include "base/dberror.h"
#include "db/sqldataset.h"

namespace {

// One column of TYPEN with the texts written to it. The position in Values matters: it decides the
// row's ID, and the check finds the expected value again through that ID.
struct TScaleCase {
    const char *Column;
    int Scale;
    QStringList Values;
};

QString Nines(int digits)
{
    return QString(digits, u'9');
}

// Largest and smallest value of the scale, negatives, tenths and friends.
QStringList LimitValues(int scale)
{
    // The integer part gives up as many digits as the scale takes, so the total stays at 15: scale
    // 2 gives 9999999999999.99, scale 6 gives 999999999.999999.
    const QString max = Nines(15 - scale) + u'.' + Nines(scale);
    // Needs a scale of at least 1: scale 2 puts one zero before the 1 and gives 0.01, scale 6 puts
    // five and gives 0.000001.
    const QString min = QStringLiteral("0.") + QString(scale - 1, u'0') + u'1';
    return {max, u'-' + max, min, u'-' + min, "0.1", "-0.1", "0.7", "0.3", "1.2", "2.675", "0",
            Nines(15 - scale - 1) + QStringLiteral(".1"), QStringLiteral("123456789.") + QString(scale, u'5')};
}

// The column names go straight into the SQL text, so each must exist in TYPEN with the scale given
// beside it.
const TScaleCase kScales[] = {
    {"N2", 2, LimitValues(2)},
    {"N3", 3, LimitValues(3)},
    {"N4", 4, LimitValues(4)},
    {"N6", 6, LimitValues(6)},
};

} // namespace

// Each value is stored twice, the parameter row under IDs from 1 and the literal row under the
// same ID plus 1000. Both rows must then read back alike, as a decimal and as the server's text.
TEST_F(DbxTest, DecimalsAreExactAtTheLimitsOfEveryScale)
{
    for (const TScaleCase &scale : kScales) {
        SCOPED_TRACE(scale.Column);
        const QString column = QString::fromLatin1(scale.Column);
        // The IDs start again at 1 for each column, and the row count at the end covers the whole
        // table, so rows of the previous scale have to go first.
        Connection->ExecuteDirect("delete from TYPEN");
        TSQLDataSet insert(Connection.get());
        insert.SetCommandText(QStringLiteral("insert into TYPEN (ID, %1) values (:ID, :V)").arg(column));
        int id = 0;
        for (const QString &text : scale.Values) {
            // Some texts have more decimals than the column, such as 2.675 for N2. Rounding here
            // gives both ways of writing the same value, so a difference can only come from the
            // way it travelled.
            const TBcd value = TBcd::Parse(text).Round(scale.Scale);
            // Once as a parameter, once as the server's own literal.
            insert.Params().ParamByName("ID").SetValue(++id);
            insert.Params().ParamByName("V").SetAsBcd(value);
            insert.ExecSQL();
            // The offset of 1000 keeps the two groups apart as long as a list has fewer than 1000
            // values; the lists here have 13.
            Connection->ExecuteDirect(QStringLiteral("insert into TYPEN (ID, %1) values (%2, %3)")
                                          .arg(column)
                                          .arg(1000 + id)
                                          .arg(value.ToString(scale.Scale)));
        }
        TSQLDataSet select(Connection.get());
        select.SetCommandText(
            QStringLiteral("select ID, %1, cast(%1 as varchar(30)) from TYPEN order by ID").arg(column));
        select.Open();
        int rows = 0;
        for (; !select.Eof(); select.Next(), ++rows) {
            const int row = select.Fields()[0].AsInteger();
            // Turns the ID back into a list position: row 3 and row 1003 both give index 2.
            const QString text = scale.Values[(row > 1000 ? row - 1000 : row) - 1];
            const TBcd expected = TBcd::Parse(text).Round(scale.Scale);
            SCOPED_TRACE(text.toStdString() + (row > 1000 ? " (literal)" : " (parameter)"));
            EXPECT_EQ(select.Fields()[1].AsBcd(), expected);
            EXPECT_EQ(select.Fields()[2].AsString(), expected.ToString(scale.Scale));
        }
        // The checks in the loop run once per row read, so without this count an empty or short
        // result would pass.
        EXPECT_EQ(rows, 2 * scale.Values.size());
    }
}

// The same rounding is expected whether the value arrives as TBcd, double, text or 64-bit integer.
// The double 1.005 lies slightly below 1.005 in binary, so rounding its exact binary value would
// give 1.00 instead of the expected 1.01.
TEST_F(DbxTest, DecimalParametersRoundHalfAwayFromZeroToTheColumnsScale)
{
    struct {
        QVariant Value;
        const char *Stored;
    } const cases[] = {
        {QVariant::fromValue(TBcd::Parse("2.345")), "2.35"},
        {QVariant::fromValue(TBcd::Parse("-2.345")), "-2.35"},
        {QVariant::fromValue(TBcd::Parse("1.005")), "1.01"}, // the driver alone stores 1.00
        {QVariant::fromValue(TBcd::Parse("-1.005")), "-1.01"},
        {1.005, "1.01"},
        {"7.125", "7.13"},
        {"1,5", "1.50"}, // the driver alone stores 0
        {Q_INT64_C(12345), "12345.00"},
    };
    int id = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Stored);
        TSQLDataSet insert(Connection.get());
        insert.SetCommandText("insert into TYPEN (ID, N2) values (:ID, :V)");
        insert.Params().ParamByName("ID").SetValue(++id);
        insert.Params().ParamByName("V").SetValue(c.Value);
        insert.ExecSQL();
        // The cast lets the server write out what it stored, so the driver's double plays no part
        // in the comparison.
        EXPECT_EQ(Scalar(QStringLiteral("select cast(N2 as varchar(30)) from TYPEN where ID = %1").arg(id)).toString(),
                  c.Stored);
    }
}

TEST_F(DbxTest, DecimalsBeyondWhatCrossesExactlyAreRefused)
{
    // numeric(15,6) is a 64-bit integer: the server would take 16 digits, but
    // they would not come back exactly through the driver's double.
    TSQLDataSet insert(Connection.get());
    insert.SetCommandText("insert into TYPEN (ID, N6) values (1, :V)");
    // Beyond 64 bits as given, or once scaled to the column's decimals.
    for (const char *beyond : {"-1000000000.000000", "123456789012345678901234567.5", "999999999999999"}) {
        // The first value needs 16 digits at scale 6. The second is too large for 64 bits as it
        // stands. The third has only 15 digits, but times 1000000 it is about 1e21, above the
        // 64-bit limit of about 9.2e18.
        insert.Params().ParamByName("V").SetAsBcd(TBcd::Parse(QLatin1String(beyond)));
        EXPECT_THROW(insert.ExecSQL(), EDatabaseError) << beyond;
    }
    // With nine digits on each side of the point this is the largest magnitude that still passes,
    // and it runs through the same dataset that has just refused three values.
    insert.Params().ParamByName("V").SetAsBcd(TBcd::Parse("-999999999.999999"));
    EXPECT_EQ(insert.ExecSQL(), 1);
    // There is no where clause, so this relies on the refused inserts having left no row behind.
    EXPECT_EQ(Scalar("select cast(N6 as varchar(30)) from TYPEN").toString(), "-999999999.999999");
}

TEST_F(DbxTest, ComputedDecimalsBeyondWhatCrossesExactlyAreRefusedWhenRead)
{
    // Row 1 sits at the 15-digit limit, so a small sum already needs a 16th digit. Row 2 has room:
    // its doubled N4 is 24691357802.4690, exactly 15 digits.
    Connection->ExecuteDirect("insert into TYPEN (ID, N2, N4) values (1, 9999999999999.99, 99999999999.9999)");
    Connection->ExecuteDirect("insert into TYPEN (ID, N2, N4) values (2, 12345678901.23, 12345678901.2345)");
    const struct {
        int Row;
        const char *Expression;
        const char *Value; // empty: more than 15 digits, refused
    } cases[] = {
        {1, "N4 + N4", ""},       // 199999999999.9998, read as 200000000000
        {1, "N2 + 0.30", ""},     // 10000000000000.29, read as 10000000000000.3
        {1, "-N4 - N4", ""},
        {1, "N4 + 0", "99999999999.9999"},
        {2, "N4 + N4", "24691357802.4690"},
        {2, "N2 * 2", "24691357802.46"},
        {2, "N4 - N4", "0.0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expression);
        TSQLDataSet select(Connection.get());
        // The alias gives the computed column a fixed name, which the expected error message
        // repeats.
        select.SetCommandText(QStringLiteral("select %1 as WERT from TYPEN where ID = %2")
                                  .arg(QLatin1String(c.Expression))
                                  .arg(c.Row));
        if (*c.Value) {
            select.Open();
            EXPECT_EQ(select.Fields()[0].AsBcd(), TBcd::Parse(QLatin1String(c.Value)));
            continue;
        }
        try {
            // Reading the field stays inside the try block as well, so a refusal raised there
            // would also reach the message check.
            select.Open();
            ADD_FAILURE() << "read as " << select.Fields()[0].AsString().toStdString();
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(), "Der Wert der Spalte 'WERT' hat mehr als 15 Stellen und lässt sich nicht genau "
                                   "lesen.");
        }
    }
}
