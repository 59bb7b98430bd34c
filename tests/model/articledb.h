#pragma once
// A company database for the article and stock objects: a copy of the
// company database the open sequence built (moduletestdb.h: its tables,
// functions, triggers and number ranges), opened by the shared data module
// with the structure read; the clock of the rules fixed at 15.03.2026 10:30,
// the user "TST" and the default decimals. Rows are put in and read back by
// SQL.

#include "schemasupport/moduletestdb.h"

#include "base/bcd.h"
#include "model/modelclock.h"

#include <QDateTime>
#include <QString>
#include <memory>

class TArticleDatabase {
public:
    TArticleDatabase();
    ~TArticleDatabase();

    static QDateTime Now() { return QDateTime(QDate(2026, 3, 15), QTime(10, 30)); }

    TZNDBProvider &Provider() { return Data.Provider(); }
    void Exec(const QString &script) { Data.Exec(script); }
    QVariant Value(const QString &sql) { return Data.Value(sql); }
    // A time stamp read exactly (sql selects one TIMESTAMP value); NULL reads as an invalid date-time.
    QDateTime DateTime(const QString &sql);
    int Count(const QString &sql) { return Value(sql).toInt(); }
    // A decimal read exactly (sql selects one NUMERIC value); NULL reads as 0.
    TBcd Decimal(const QString &sql);
    bool IsNull(const QString &sql) { return !Value(sql).isValid(); }

    int NewLfdnr();
    // An article with the number (and the assignments, "EKPREIS=10, VK1=12"); its LFDNR.
    int Artikel(const QString &artikelnr, const QString &assignments = QString());
    // The value of one column of the article.
    QVariant ArtikelValue(int lfdnr, const QString &column);
    TBcd ArtikelDecimal(int lfdnr, const QString &column);
    int Lager(const QString &name);
    int Adresse(const QString &nr, const QString &art);
    // A part-list line: MENGE of the component in the main article.
    int Stuecklistenzeile(int hauptartikel, int komponente, const QString &menge, const QString &sortierung = {});
    // The tax key " 1" at 19 percent and " 2" at 7 percent, read by the
    // company's shared tax rates (DefaultStSatz) that the price rules use.
    void SteuersaetzeAnlegen();

    TModuleTestDatabase Data;

private:
    TModelClockScope FClock;
};
