#pragma once
// TdmReZaStatistik: the invoices and payments of one calendar year by month,
// computed into the user's twelve rows of the work table REZASTATISTIK on
// the native connection, and the marking of the year's invoices.
//
//   TdmReZaStatistik data(dmBTKV->ibodMain);
//   data.CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
//   data.FillUmsatz(2025);          // twelve rows, year figures in Jahr0 / Jahr1
//   data.qryStatistik ...           // the rows the window's grids and chart show
//   data.MarkAuftr(2025);           // MARK rows for the invoices not yet marked
//   data.DelStatistik();            // when the window has closed
//
// An invoice is a posted sales document of kind 4 and above. Every value
// in a statement is a bound parameter. Errors of the fill statements are
// raised to the caller (the remaining steps do not run); the marking keeps
// its own: rolled back and reported. Main thread only; two logins of the
// same user share the rows.

#include "base/bcd.h"
#include "statistics/statistiksql.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class TFBDatabase;
class TZNIBOQuery;

// The figures of one year of a fill.
struct TReZaJahr {
    TBcd Netto, Ertrag;
    int AnzahlRechnungen = 0;
    // Net sales / invoice count, four decimals; 0 without invoices.
    TBcd Durchschnitt;
};

class TdmReZaStatistik {
public:
    explicit TdmReZaStatistik(TFBDatabase &database);
    ~TdmReZaStatistik();
    TdmReZaStatistik(const TdmReZaStatistik &) = delete;
    TdmReZaStatistik &operator=(const TdmReZaStatistik &) = delete;

    // Called with each statement before it runs (diagnosis; tests make one fail).
    std::function<void(const TStatistikSQL &sql)> OnStatement;

    // Deletes the user's rows and opens qryStatistik again on them (none).
    void DelStatistik();
    // Computes the twelve rows of the year and the year figures.
    void FillUmsatz(int jahr);
    // The NULL repair of the documents' net totals.
    void CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
    // Marks every invoice of the year that the user has not marked yet; with
    // more than 500 invoices of the last fill it asks first. The number of
    // marks written; -1 when declined or failed (rolled back, reported).
    int MarkAuftr(int jahr);
    // Marks written per transaction after the first 15001.
    static constexpr int MarkCommitStep = 15000;

    const QString &BenutzerKuerzel() const { return FKuerzel; }
    int Jahr() const { return FJahr; }
    TReZaJahr Jahr0, Jahr1;

    // The user's rows ordered by month: the data set of the grids and the chart.
    std::unique_ptr<TZNIBOQuery> qryStatistik;

private:
    void Open(TZNIBOQuery &query, const TStatistikSQL &sql);
    TZNIBOQuery &Query(const TStatistikSQL &sql);
    // Opens the statement's query as qryRead.
    void Read(const TStatistikSQL &sql);
    void Exec(const TStatistikSQL &sql);
    TStatistikSQL ForUser(std::initializer_list<const char *> lines) const;
    TReZaJahr Summen(int jahr);
    void Monate(int jahr, bool vorjahr, const TReZaJahr &summen);
    void OffenePosten(int jahr, const TBcd &netto);
    void Zahlungen(int jahr, const TBcd &netto);

    TFBDatabase &FDatabase;
    QString FKuerzel;
    int FJahr = 0;
    std::unique_ptr<TZNIBOQuery> qryCheck, qryMarkAuftr;
    std::map<QString, std::unique_ptr<TZNIBOQuery>> FQueries;
    TZNIBOQuery *qryRead = nullptr;
};

// "Anzahl der Rechnungen : 12" and "Durchschnittlicher Rechnungsbetrag : 1234,56";
// with vorjahr the texts of the previous year.
QString ReZaAnzahlText(const TReZaJahr &jahr, bool vorjahr);
QString ReZaDurchschnittText(const TReZaJahr &jahr, bool vorjahr);
