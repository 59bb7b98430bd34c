#pragma once
// TStatistik: the sales evaluations by customer, customer group, article and
// article group, computed into the user's work tables STATISTIK and
// STATAUSWAHL on the native connection.
//
// The statistics window fills Einstellungen and calls Starten (or one of the
// four evaluations); each evaluation
//   - empties the user's rows, reads the base total of the period (and of
//     the comparison period), runs its passes (the selection totals and the
//     top N rows, or all rows), writes one STATISTIK row per result row plus
//     an others row ("Sonstige", key 0) when asked, and writes the comparison
//     values into the same rows;
//   - runs all of that in one transaction, committed before the result
//     window is shown; a statement that fails shows its message and costs
//     only its own row, the run goes on;
//   - shows the result window modally and deletes the user's rows when it
//     closes.
// Statements are assembled line by line (statistiksql.h); every value in
// them is a bound parameter. Messages and questions go through the
// message-box functions. Every statement passes OnStatement before it runs.
//
// Main thread only. Two logins of the same user share the rows, as the work
// tables are keyed by the user abbreviation alone.

#include "base/bcd.h"
#include "statistics/statistikeinstellungen.h"
#include "statistics/statistiksql.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class TFBDatabase;
class TZNIBOQuery;
struct TAuswertungArt;

// The file the customer-group evaluation writes its comparison statement
// into while the diagnosis log is on (in ApplicationLogPath()).
inline constexpr const char16_t *VerglKundenGrSQLFile = u"qryVerglKundenGr_SQL.txt";

class TStatistik {
public:
    // On that connection, for the program data's user abbreviation.
    TStatistik(TFBDatabase &database, IStatistikErgebnisFenster &fenster);
    ~TStatistik();
    TStatistik(const TStatistik &) = delete;
    TStatistik &operator=(const TStatistik &) = delete;

    TStatistikEinstellungen Einstellungen;
    const QString &BenutzerKuerzel() const { return FKuerzel; }

    // Called with each statement's text before it runs (diagnosis; tests make one fail).
    std::function<void(const TStatistikSQL &sql)> OnStatement;
    // Called with the document count before the run starts, for the window's label.
    std::function<void(const QString &anzahl)> OnAnzahlAuftraege;

    // ---- the start button -----------------------------------------------------------
    // Revenue basis (its message when none, then nothing else), the count,
    // the NULL repair, the question about left-over rows and the evaluation
    // of the option. False when nothing ran.
    bool Starten();
    // The evaluation of the chosen option, without the checks of Starten.
    void Auswerten();
    void KundenAuswertung();
    void KundenGruppenAuswertung();
    void ArtikelAuswertung();
    void ArtikelGruppenAuswertung();

    // ---- building blocks -----------------------------------------------------------
    // Sets NULL net totals of every document to 0.00 when any is NULL; raises what the database raises.
    void CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
    // The revenue-basis condition; empty after the message when no basis is ticked.
    QString GetSQLAuftragArt();
    // The number of documents of the period and basis as text; empty after the messages on failure.
    QString CountAuftraege();
    // True when the user has no STATISTIK rows; false when there are some or the count fails.
    bool CheckTempTables();
    void ClearStatistik();
    // Empties the user's STATAUSWAHL rows; raises what the database raises.
    void ClearArtikelMark();
    // Raises what the database raises.
    void SetVergleichLfdnr(int lfdnr, const QString &art);
    void InsertStatistik(int lfdnr, int pos, const TBcd &menge, const TBcd &netto, const TBcd &brutto,
                         const TBcd &ertrag, const TBcd &prozentM, const TBcd &prozentN, const TBcd &prozentB,
                         const TBcd &prozentE, const QString &bezeichnung, const QString &internenr);
    void UpdateStatistik(int lfdnr, const TBcd &menge, const TBcd &netto, const TBcd &brutto, const TBcd &ertrag,
                         const TBcd &prozentM, const TBcd &prozentN, const TBcd &prozentB, const TBcd &prozentE);
    QString GetName(int adresse);
    QString GetRowCount() const;
    QString GetSortierung() const;
    void CalcStatistik();
    void InitVar();

    // ---- the totals of the last run (InitVar zeroes them) -----------------------------
    TBcd GPreisN, GPreisNVergl;
    QString sGPreisN, sGPreisNVergl;
    TStatistikSummen Selektion, TopSummen, Sonstige;
    TStatistikSummen VerglSelektion, VerglTopSummen, VerglSonstige;
    QString TopText;

private:
    struct TLauf;
    void Auswertung(const TAuswertungArt &art);
    bool Basis(TLauf &lauf, bool vergleich);
    void Durchgaenge(TLauf &lauf);
    void VerglDurchgaenge(TLauf &lauf);
    void ZeilenSchreiben(TLauf &lauf, int &pos);
    TStatistikSQL Statement(const TLauf &lauf, bool vergleich, bool summen) const;
    void Open(TZNIBOQuery &query, const TStatistikSQL &sql);
    int Exec(TZNIBOQuery &query, const TStatistikSQL &sql);
    void WriteVerglSQL(const TStatistikSQL &sql) const;
    TStatistikSQL ForUser(std::initializer_list<const char *> lines, const char *parameter) const;

    TFBDatabase &FDatabase;
    IStatistikErgebnisFenster &FFenster;
    QString FKuerzel;
    std::unique_ptr<TZNIBOQuery> qryCheck, qryStatAuswahl, qryInsertStatistik, qryUpdateStatistik,
        qryDeleteStatistik, qryStatistikChart, qryCheckTempTab, qryCalcDiff, qryUpdateNullVal, qryAuswertung,
        qryVerglAuswertung, qryCalcProz, qryCntAuftrag, qryGetName;
};
