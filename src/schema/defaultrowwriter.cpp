/*
 * Fills one of four known tables with its default rows. SetDefaultRows gets the table's
 * description from DefaultTable, may stop at once if the table has rows, and then goes row by row:
 * FindKey gives the record number or 0, and that number decides in WriteRow between update and
 * insert. Each row is committed before the next is looked up, so a failure keeps the rows before
 * it, and a repeated call without onlyWhenEmpty and overwrite adds just the missing ones.
 */
#include "schema/defaultrowwriter.h"

#include "base/exceptions.h"
#include "base/onerror.h"
#include "db/prgdata.h"
#include "db/sqlgenerator.h"
#include "db/znprovider.h"
#include "schema/btobjmodell.h"
#include "schema/defaultrows.h"

#include <QDateTime>
#include <QList>
#include <QPair>

namespace {

struct TDefaultTable {
    QString Table;
    QString KeyColumn;
    QStringList Columns; // after the key
    // Each row must hold one value more than Columns: WriteRow reads row[0] as the key and row[i +
    // 1] for Columns[i].
    QList<QStringList> Rows; // key first, then the columns
};

TDefaultTable DefaultTable(const QString &tableName)
{
    // Trimmed and in capitals, so " gruppen" finds GRUPPEN. The name later becomes part of the SQL
    // text; it can only be one of the four below, as others raise.
    const QString name = tableName.trimmed().toUpper();
    TDefaultTable table;
    table.Table = name;
    if (name == QLatin1String("LAENDER")) {
        table.KeyColumn = QStringLiteral("LANDESKUERZEL");
        table.Columns = {QStringLiteral("LANDESVORWAHL"), QStringLiteral("LAND")};
        for (const TLandDefault &row : DefaultLaender())
            table.Rows << QStringList{row.Landeskuerzel, row.Landesvorwahl, row.Land};
    } else if (name == QLatin1String("GRUPPEN")) {
        table.KeyColumn = QStringLiteral("KURZBEZ");
        table.Columns = {QStringLiteral("BEZEICHNUNG")};
        for (const TGruppeDefault &row : DefaultGruppen())
            table.Rows << QStringList{row.Kurzbez, row.Bezeichnung};
    } else if (name == QLatin1String("BRANREDE")) {
        table.KeyColumn = QStringLiteral("ANREDE");
        table.Columns = {QStringLiteral("BRIEFANREDE")};
        for (const TBrAnredeDefault &row : DefaultBrAnreden())
            table.Rows << QStringList{row.Anrede, row.Briefanrede};
    } else if (name == QLatin1String("LAGER")) {
        // The main store: stock is kept per store from the first article on.
        table.KeyColumn = QStringLiteral("LAGER");
        // Columns stays empty here, so the row consists of its key and the stamps.
        table.Rows << QStringList{QStringLiteral("Hauptlager")};
    } else {
        throw Exception(QStringLiteral("Für die Tabelle %1 gibt es keine Vorgabedaten.").arg(tableName));
    }
    return table;
}

bool HasRows(TZNDBProvider &provider, const QString &table)
{
    // Asks for one row at most, as it only matters whether there is any.
    std::unique_ptr<TZNDBQuery> query =
        provider.GetZNDBQuery(QStringLiteral("select first 1 1 from ") + table, false);
    query->Dataset().Open();
    const bool rows = !query->Dataset().IsEmpty();
    query->Dataset().Close();
    return rows;
}

// The record number of the row with the key, 0 when there is none.
int FindKey(TZNDBProvider &provider, const TDefaultTable &table, const QString &key)
{
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(
        QStringLiteral("select LFDNR from %1 where %2 = :KEYVALUE").arg(table.Table, table.KeyColumn), false);
    query->Params().ParamByName(QStringLiteral("KEYVALUE")).SetAsString(key);
    query->Dataset().Open();
    // 0 stands for "no such row" in the callers, so this relies on record numbers never being 0.
    const int lfdnr = query->Dataset().IsEmpty() ? 0 : query->Dataset().Fields()[0].AsInteger();
    query->Dataset().Close();
    return lfdnr;
}

// The change stamps a table object's post sets, for the columns this database has.
QList<QPair<QString, QVariant>> Stamps(const QString &table, bool inserting)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString kuerzel = PrgData().BenutzerKuerzel;
    QList<QPair<QString, QVariant>> stamps;
    auto add = [&](const char *column, const QVariant &value) {
        // A column missing in this database would make the whole statement fail, so its stamp is
        // left out.
        if (MetaFieldExists(table, QString::fromLatin1(column)))
            stamps << qMakePair(QString::fromLatin1(column), value);
    };
    if (inserting) {
        add("ANGELEGTAM", now);
        add("ANGELEGTVON", kuerzel);
    }
    add("GEAENDERTAM", now);
    add("GEAENDERTVON", kuerzel);
    return stamps;
}

void WriteRow(TZNDBProvider &provider, TSQLGenerator &generator, const TDefaultTable &table, const QStringList &row,
              int existing)
{
    QList<QPair<QString, QVariant>> values;
    values << qMakePair(table.KeyColumn, QVariant(row[0]));
    for (int i = 0; i < table.Columns.size(); ++i)
        values << qMakePair(table.Columns[i], QVariant(row[i + 1]));
    values << Stamps(table.Table, existing == 0);

    QStringList names, placeholders, assignments;
    for (int i = 0; i < values.size(); ++i) {
        names << values[i].first;
        // Parameter names follow the position in values: for a new GRUPPEN row KURZBEZ is :V0,
        // BEZEICHNUNG :V1, and the stamps start at :V2. The loop below binds by the same index, so
        // values must not change in between.
        placeholders << QStringLiteral(":V%1").arg(i);
        assignments << QStringLiteral("%1 = :V%2").arg(values[i].first).arg(i);
    }
    const QString sql = existing
        ? QStringLiteral("update %1 set %2 where LFDNR = :LFDNR").arg(table.Table, assignments.join(QStringLiteral(", ")))
        : QStringLiteral("insert into %1 (LFDNR, %2) values (:LFDNR, %3)")
              .arg(table.Table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    const int lfdnr = existing ? existing : generator.GetID();

    provider.StartTransaction();
    // Rolls back when a step below throws; the check avoids ending a transaction that is no longer
    // open.
    TOnError rollback([&provider] {
        if (provider.Get_InTransaction())
            provider.Rollback();
    });
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
    query->Params().ParamByName(QStringLiteral("LFDNR")).SetAsInteger(lfdnr);
    for (int i = 0; i < values.size(); ++i)
        query->Params().ParamByName(QStringLiteral("V%1").arg(i)).SetValue(values[i].second);
    query->ExecSQL();
    // The query is released before the commit, while its transaction is still open.
    query.reset();
    provider.Commit();
}

} // namespace

int SetDefaultRows(TZNDBProvider &provider, TSQLGenerator &generator, const QString &tableName, bool onlyWhenEmpty,
                   bool overwrite)
{
    const TDefaultTable table = DefaultTable(tableName);
    if (onlyWhenEmpty && HasRows(provider, table.Table))
        return 0;
    int written = 0;
    for (const QStringList &row : table.Rows) {
        const int existing = FindKey(provider, table, row[0]);
        // Skipped rows are not counted, so a result of 0 can also mean that every default row was
        // already there.
        if (existing && !overwrite)
            continue;
        WriteRow(provider, generator, table, row, existing);
        ++written;
    }
    return written;
}
