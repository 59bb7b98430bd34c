/*
 * Assembles the SQL of the statistics as text lines with named values beside them, which ApplyTo
 * transfers to a query. The basis and period conditions refer to the alias AU and begin with AND,
 * so the statement needs a WHERE condition before them. Beside these stand the decimal arithmetic
 * for percentages and a repair that replaces NULL net amounts in AUFTRAG.
 */
#include "statistics/statistiksql.h"

#include "db/zniboquery.h"

#include <QTime>
#include <array>

TStatistikSQL TStatistikSQL::Of(std::initializer_list<const char *> lines)
{
    TStatistikSQL sql;
    for (const char *line : lines)
        sql.Add(QLatin1String(line));
    return sql;
}

// Values are appended without a check for duplicates; ApplyTo sets them in order, so the last one
// bound to a name wins.
TStatistikSQL &TStatistikSQL::Bind(const QString &name, const QVariant &value)
{
    Values.append({name, value});
    return *this;
}

void TStatistikSQL::ApplyTo(TZNIBOQuery &query) const
{
    query.Close();
    // The text is assigned only if it differs, so repeating a statement with new values leaves the
    // query's SQL untouched.
    if (query.SQL().Text() != Lines.Text())
        query.SQL().Assign(Lines);
    for (const auto &[name, value] : Values)
        query.ParamByName(name).SetValue(value);
}

QString TStatistikSQL::Dump() const
{
    QString text = Lines.Text();
    for (const auto &[name, value] : Values) {
        // A TBcd needs its own conversion, as QVariant::toString has no built-in one for this
        // type.
        const QString shown =
            value.userType() == qMetaTypeId<TBcd>() ? value.value<TBcd>().ToString() : value.toString();
        text += QStringLiteral("-- :%1 = %2\r\n").arg(name, shown);
    }
    return text;
}

// Returns an empty string when no basis is chosen, which means no restriction at all from here.
QString SQLAuftragArt(const TStatistikEinstellungen &e)
{
    static const QString rg = QStringLiteral("(AU.AUFTRAGART > 3 AND AU.GEBUCHT='J')");
    static const QString ls = QStringLiteral("(AU.AUFTRAGART = 3 AND AU.ERLEDIGT = 'N')");
    static const QString ab = QStringLiteral("(AU.AUFTRAGART = 2 AND AU.ERLEDIGT = 'N')");
    QStringList parts;
    if (e.Rechnungen)
        parts << rg;
    if (e.Lieferscheine)
        parts << ls;
    if (e.Auftragsbestaetigungen)
        parts << ab;
    if (parts.isEmpty())
        return QString();
    // One basis stands without its brackets, several are joined with "or".
    if (parts.size() == 1)
        return QStringLiteral("AND ") + parts.first().mid(1, parts.first().size() - 2);
    // The outer brackets keep the "or" together; without them the statement's other AND conditions
    // would bind to single parts only.
    return QStringLiteral("AND (") + parts.join(QStringLiteral(" or ")) + u')';
}

// The list goes into the statement as text, so the quarter is limited to a fixed entry: 0 gives
// "1,2,3" and 7 gives "10,11,12".
QString QuartalsMonate(int quartal)
{
    static const char *const monate[] = {"1,2,3", "4,5,6", "7,8,9", "10,11,12"};
    return QLatin1String(monate[qBound(1, quartal, 4) - 1]);
}

namespace {

void AddJahr(TStatistikSQL &sql, const TStatistikZeitraum &z)
{
    sql.Add(QStringLiteral("AND AU.JAHR = :JAHR")).Bind(QStringLiteral("JAHR"), z.Jahr);
}

void AddMonat(TStatistikSQL &sql, const TStatistikZeitraum &z)
{
    sql.Add(QStringLiteral("AND AU.MONAT = :MONAT")).Bind(QStringLiteral("MONAT"), z.Monat);
}

void AddDatum(TStatistikSQL &sql, const TStatistikZeitraum &z)
{
    // The last day counts whole, also for a document whose DATUM carries a time.
    sql.Add(QStringLiteral("AND AU.DATUM BETWEEN :VON AND :BIS"))
        .Bind(QStringLiteral("VON"), QDateTime(z.Von, QTime(0, 0)))
        .Bind(QStringLiteral("BIS"), QDateTime(z.Bis, QTime(23, 59, 59, 999)));
}

} // namespace

// The parameter names are fixed, so a statement can hold only one period; a second would share
// :JAHR or :VON with the first.
void AddZeitraum(TStatistikSQL &sql, const TStatistikZeitraum &z)
{
    if (z.Art != TZeitraumArt::FreierZeitraum)
        AddJahr(sql, z);
    if (z.Art == TZeitraumArt::Quartal)
        sql.Add(QStringLiteral("AND AU.MONAT IN (") + QuartalsMonate(z.Quartal) + QStringLiteral(") "));
    if (z.Art == TZeitraumArt::Monat)
        AddMonat(sql, z);
    if (z.Art == TZeitraumArt::FreierZeitraum)
        AddDatum(sql, z);
}

// Selects the same documents as AddZeitraum, but places the year after the month or quarter.
void AddZaehlZeitraum(TStatistikSQL &sql, const TStatistikZeitraum &z)
{
    switch (z.Art) {
    case TZeitraumArt::Jahr:
        AddJahr(sql, z);
        break;
    case TZeitraumArt::Quartal:
        sql.Add(QStringLiteral("AND AU.MONAT IN (") + QuartalsMonate(z.Quartal) + u')');
        AddJahr(sql, z);
        break;
    case TZeitraumArt::Monat:
        AddMonat(sql, z);
        AddJahr(sql, z);
        break;
    case TZeitraumArt::FreierZeitraum:
        AddDatum(sql, z);
        break;
    }
}

// Corrects only exact ties. 2.125 at two decimals rounds to 2.13 with a rest of 0.005; twice that
// equals the step 0.01, and 213 is odd, so the result is 2.12. For 2.135 the rounded 2.14 is even
// and stays. The value counted in steps has to fit into 64 bits.
TBcd RoundHalfEven(const TBcd &value, int decimals)
{
    const TBcd rounded = value.Round(decimals);
    // Round goes half away from zero; a tie that landed on an odd digit goes back one step.
    const TBcd step = TBcd::FromScaled(1, decimals);
    const TBcd rest = (value - rounded).Abs();
    if (rest + rest != step)
        return rounded;
    if ((rounded / step).ToInt64() % 2 == 0)
        return rounded;
    return rounded.Sign() > 0 ? rounded - step : rounded + step;
}

// Gives the change against z1Netto in percent: 120 against 100 is 1.2 - 1, times 100, so 20. A
// zero base returns a default value instead of dividing.
TBcd DiffProzent(const TBcd &z0Netto, const TBcd &z1Netto)
{
    if (z1Netto.IsZero())
        return TBcd();
    return RoundHalfEven((z0Netto / z1Netto - TBcd(1)) * TBcd(100), 4);
}

// Looks for a NULL in each of the four columns first and writes nothing if there is none. One hit
// is enough to run all four updates, whose WHERE leaves filled rows alone. The optional callback
// sees each statement before it is applied.
void RepairNullNetto(TZNIBOQuery &query, const std::function<void(const TStatistikSQL &sql)> &onStatement)
{
    static const std::array<QString, 4> columns = {QStringLiteral("ENDBETRAG0NETTO"), QStringLiteral("ENDBETRAG1NETTO"),
                                                   QStringLiteral("ENDBETRAG2NETTO"), QStringLiteral("ENDBETRAG3NETTO")};
    auto prepare = [&](const TStatistikSQL &sql) {
        if (onStatement)
            onStatement(sql);
        sql.ApplyTo(query);
    };
    bool found = false;
    for (const QString &column : columns) {
        TStatistikSQL sql = TStatistikSQL::Of({"SELECT FIRST 1 LFDNR", "FROM AUFTRAG"});
        // A column name cannot be a parameter, so it is inserted as text, taken from the fixed
        // list above.
        prepare(sql.Add(QStringLiteral("WHERE %1 IS NULL").arg(column)));
        query.Open();
        found = found || !query.Eof();
        query.Close();
    }
    if (!found)
        return;
    for (const QString &column : columns) {
        TStatistikSQL sql = TStatistikSQL::Of({"UPDATE AUFTRAG"});
        prepare(sql.Add(QStringLiteral("SET %1 = 0.00").arg(column)).Add(QStringLiteral("WHERE %1 IS NULL").arg(column)));
        query.ExecSQL();
    }
}
