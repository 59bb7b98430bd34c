/*
 * Computes a year's invoice, open item and payment figures by month into one user's rows of a work
 * table, and writes marks for that year's invoices. A fill replaces the user's twelve rows, reads
 * the year totals, then groups each source by month and updates the matching rows, with shares
 * taken from those totals. Reads go through one shared query pointer, so a step copies its rows
 * out and closes the query before the next read. The displayed data set is closed during the fill
 * and reopened as its last step. Fill and marking join a running transaction of the caller and
 * otherwise open their own.
 */
#include "statistics/rezastatistik.h"

#include "base/formatfloat.h"
#include "base/onerror.h"
#include "base/zdmsgbox.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "db/zniboquery.h"

namespace {

// The last line is a plain condition, so a caller can append a further AND or a GROUP BY directly
// behind it.
const char *const kRechnungen[] = {"FROM AUFTRAG", "WHERE AUFTRAGART >= 4", "AND ART = 'A'", "AND GEBUCHT = 'J'",
                                   "AND JAHR = :pJahr"};

// Puts a select list in front of the shared filter, so the sums, the monthly groups, the count and
// the marking cover the same invoices. The year is bound, which keeps the text the same for both
// years of a fill.
TStatistikSQL RechnungenSQL(const char *select, int jahr)
{
    TStatistikSQL sql = TStatistikSQL::Of({select});
    for (const char *line : kRechnungen)
        sql.Add(QLatin1String(line));
    return sql.Bind(QStringLiteral("pJahr"), jahr);
}

// value * 100 / base with four decimals; 0 when the base is 0.
TBcd Anteil(const TBcd &value, const TBcd &base)
{
    // A value of 250 on a base of 2000 gives 12.5, and 1 on 3 gives 33.3333. The test for zero
    // keeps a year without sales from dividing by zero.
    return base.IsZero() ? TBcd() : (value * TBcd(100) / base).Round(4);
}

// NULL for a month without (or with zero) sales, so its cell stays empty.
QVariant OhneNull(const TBcd &value)
{
    // The NULL also matters to the last update of FillUmsatz, which divides by last year's
    // amounts: a NULL divisor gives NULL there, where a stored 0 would be a division by zero.
    return value.IsZero() ? QVariant() : QVariant::fromValue(value);
}

QVariant Bcd(const TBcd &value)
{
    return QVariant::fromValue(value);
}

} // namespace

// The user's code is read once here, so the object keeps working on the same user's rows for its
// whole life.
TdmReZaStatistik::TdmReZaStatistik(TFBDatabase &database)
    : qryStatistik(std::make_unique<TZNIBOQuery>(&database)), FDatabase(database),
      FKuerzel(PrgData().BenutzerKuerzel), qryCheck(std::make_unique<TZNIBOQuery>(&database)),
      qryMarkAuftr(std::make_unique<TZNIBOQuery>(&database))
{
}

// Defined here because the header only forward-declares TZNIBOQuery, and the unique_ptr members
// need the complete type to delete it.
TdmReZaStatistik::~TdmReZaStatistik() = default;

void TdmReZaStatistik::Open(TZNIBOQuery &query, const TStatistikSQL &sql)
{
    // The hook comes before the statement is applied, so a handler that throws keeps it from
    // running.
    if (OnStatement)
        OnStatement(sql);
    sql.ApplyTo(query);
    query.Open();
}

// The key is the SQL text without its values. The monthly updates of one kind differ only in their
// parameters and therefore share one query, while a changed text gets a query of its own. The
// queries stay in FQueries as long as this object lives.
TZNIBOQuery &TdmReZaStatistik::Query(const TStatistikSQL &sql)
{
    // One query per statement, so each stays prepared over its rows and fills.
    std::unique_ptr<TZNIBOQuery> &query = FQueries[sql.Lines.Text()];
    if (!query)
        query = std::make_unique<TZNIBOQuery>(&FDatabase);
    return *query;
}

// Moves qryRead to the query of this statement, which FQueries owns. A caller must take what it
// needs and close it before the next Read, because afterwards qryRead may point elsewhere.
void TdmReZaStatistik::Read(const TStatistikSQL &sql)
{
    qryRead = &Query(sql);
    Open(*qryRead, sql);
}

void TdmReZaStatistik::Exec(const TStatistikSQL &sql)
{
    if (OnStatement)
        OnStatement(sql);
    TZNIBOQuery &query = Query(sql);
    sql.ApplyTo(query);
    query.ExecSQL();
}

// Meant for statements that name :pBENUTZERKUERZEL, as each caller's text does. That condition is
// what keeps one user's fill or delete away from the rows of the others.
TStatistikSQL TdmReZaStatistik::ForUser(std::initializer_list<const char *> lines) const
{
    return TStatistikSQL::Of(lines).Bind(QStringLiteral("pBENUTZERKUERZEL"), FKuerzel);
}

void TdmReZaStatistik::DelStatistik()
{
    Exec(ForUser({"DELETE FROM REZASTATISTIK", "WHERE BENUTZERKUERZEL = :pBENUTZERKUERZEL"}));
    Open(*qryStatistik, ForUser({"SELECT *", "FROM REZASTATISTIK", "WHERE BENUTZERKUERZEL = :pBENUTZERKUERZEL",
                                 "ORDER BY POS"}));
}

// In SQL a sum with one NULL operand is NULL, and SUM skips it. An invoice with a NULL among its
// four net totals would thus drop out of the net figures of Summen and Monate, so this has to run
// before a fill. The hook is passed on so that it can see these statements too.
void TdmReZaStatistik::CheckEndbetrag0NettoAndEndbetrag3NettoIfNull()
{
    RepairNullNetto(*qryCheck, OnStatement);
}

// Fills only the two sums. AnzahlRechnungen and Durchschnitt keep their zero until FillUmsatz sets
// them in its later loop.
TReZaJahr TdmReZaStatistik::Summen(int jahr)
{
    TReZaJahr summen;
    Read(RechnungenSQL("SELECT SUM(ERTRAG) AS Ertrag, SUM(EndBetrag1Netto + EndBetrag2Netto + "
                                 "EndBetrag0Netto + EndBetrag3Netto) as Netto",
                                 jahr));
    summen.Netto = qryRead->FieldByName(QStringLiteral("NETTO")).AsBcd();
    summen.Ertrag = qryRead->FieldByName(QStringLiteral("ERTRAG")).AsBcd();
    qryRead->Close();
    return summen;
}

// Writes net sales and earnings per month into the T0 columns, or into the T1 columns for the
// previous year. The totals passed in must belong to the same year, or the shares are wrong. A
// month without invoices yields no group, so its row is not touched here.
void TdmReZaStatistik::Monate(int jahr, bool vorjahr, const TReZaJahr &summen)
{
    TStatistikSQL sql = RechnungenSQL("SELECT MONAT as POS, Sum(ERTRAG) as Ertrag, Sum(EndBetrag1Netto + "
                                      "EndBetrag2Netto + EndBetrag0Netto + EndBetrag3Netto) as Netto",
                                      jahr);
    Read(sql.Add(QStringLiteral("GROUP BY Monat")));
    struct TMonat {
        int Pos;
        TBcd Netto, Ertrag;
    };
    // The groups are copied and the query is closed before the updates start, so no read is open
    // while the rows are written.
    std::vector<TMonat> monate;
    for (; !qryRead->Eof(); qryRead->Next())
        monate.push_back({qryRead->FieldByName(QStringLiteral("POS")).AsInteger(),
                          qryRead->FieldByName(QStringLiteral("NETTO")).AsBcd(),
                          qryRead->FieldByName(QStringLiteral("ERTRAG")).AsBcd()});
    qryRead->Close();
    for (const TMonat &m : monate) {
        TStatistikSQL update =
            vorjahr ? ForUser({"UPDATE REZASTATISTIK",
                               "SET NETTOUMSATZT1 = :pNETTOUMSATZT1, ERTRAGT1 = :pERTRAGT1,",
                               "NETTOUMSATZT1PROZ = :pNETTOUMSATZT1PROZ, ERTRAGT1PROZ = :pERTRAGT1PROZ",
                               "WHERE POS = :pPOS", "AND BENUTZERKUERZEL = :pBENUTZERKUERZEL"})
                    : ForUser({"UPDATE REZASTATISTIK",
                               "SET NETTOUMSATZT0 = :pNETTOUMSATZT0, NETTOUMSATZT0PROZ = :pNETTOUMSATZT0PROZ,",
                               "ERTRAGT0 = :pERTRAGT0, ERTRAGT0PROZ = :pERTRAGT0PROZ", "WHERE POS = :pPOS",
                               "AND BENUTZERKUERZEL = :pBENUTZERKUERZEL"});
        // The suffix must match the parameter names in the text chosen above: T1 makes
        // pNETTOUMSATZT1 and pNETTOUMSATZT1PROZ.
        const QString t = vorjahr ? QStringLiteral("T1") : QStringLiteral("T0");
        // A zero amount is stored as NULL, but its share as 0. For a month with 12000 of a year's
        // 96000 the share is 12.5.
        update.Bind(QStringLiteral("pNETTOUMSATZ") + t, OhneNull(m.Netto))
            .Bind(QStringLiteral("pNETTOUMSATZ") + t + QStringLiteral("PROZ"), Bcd(Anteil(m.Netto, summen.Netto)))
            .Bind(QStringLiteral("pERTRAG") + t, OhneNull(m.Ertrag))
            .Bind(QStringLiteral("pERTRAG") + t + QStringLiteral("PROZ"), Bcd(Anteil(m.Ertrag, summen.Ertrag)))
            .Bind(QStringLiteral("pPOS"), m.Pos);
        Exec(update);
    }
}

// Counts and sums the open items per month. The share is measured against the year's net sales and
// not against the total of open items: 500 open at net sales of 10000 gives 5.
void TdmReZaStatistik::OffenePosten(int jahr, const TBcd &netto)
{
    // The alias with a blank has to stay quoted here, and the loop below looks the field up by
    // exactly that name.
    Read(TStatistikSQL::Of({"SELECT MONAT as POS, COUNT(*) AS ANZAHL, SUM(OffenerBetrag) as \"Offener Betrag\"",
                                      "FROM OFFPOS", "WHERE JAHR = :pJahr", "AND (ART = 'A' or ART = 'a')",
                                      "GROUP BY MONAT"})
                       .Bind(QStringLiteral("pJahr"), jahr));
    std::vector<std::tuple<int, int, TBcd>> monate;
    for (; !qryRead->Eof(); qryRead->Next())
        monate.emplace_back(qryRead->FieldByName(QStringLiteral("POS")).AsInteger(),
                            qryRead->FieldByName(QStringLiteral("ANZAHL")).AsInteger(),
                            qryRead->FieldByName(QStringLiteral("Offener Betrag")).AsBcd());
    qryRead->Close();
    for (const auto &[pos, anzahl, summe] : monate)
        Exec(ForUser({"UPDATE REZASTATISTIK", "SET ANZOP = :pANZOP, SUMOP = :pSUMOP, ANTEILOP = :pANTEILOP",
                      "WHERE POS = :pPOS", "AND BENUTZERKUERZEL = :pBENUTZERKUERZEL"})
                 .Bind(QStringLiteral("pANZOP"), anzahl)
                 .Bind(QStringLiteral("pSUMOP"), Bcd(summe))
                 .Bind(QStringLiteral("pANTEILOP"), Bcd(Anteil(summe, netto)))
                 .Bind(QStringLiteral("pPOS"), pos));
}

// Groups by the month and year of the payment, not of the invoice: a January payment for a
// December invoice counts in January. The base of the share is still the net sales of the invoices
// of the year, so the twelve shares need not add up to 100. Payments without a document number are
// left out.
void TdmReZaStatistik::Zahlungen(int jahr, const TBcd &netto)
{
    Read(TStatistikSQL::Of({"SELECT ZAHLMONAT AS POS,COUNT(*) AS ANZAHL, SUM(ZAHLBETRAG) AS SUMME",
                                      "FROM UMSATZ", "WHERE ZAHLJAHR = :pJahr", "AND AUFTRAGLFDNR IS NOT NULL",
                                      "GROUP BY ZAHLMONAT"})
                       .Bind(QStringLiteral("pJahr"), jahr));
    std::vector<std::tuple<int, int, TBcd>> monate;
    for (; !qryRead->Eof(); qryRead->Next())
        monate.emplace_back(qryRead->FieldByName(QStringLiteral("POS")).AsInteger(),
                            qryRead->FieldByName(QStringLiteral("ANZAHL")).AsInteger(),
                            qryRead->FieldByName(QStringLiteral("SUMME")).AsBcd());
    qryRead->Close();
    for (const auto &[pos, anzahl, summe] : monate)
        Exec(ForUser({"UPDATE REZASTATISTIK",
                      "SET ANZZAHLUNGEN = :pANZZAHLUNGEN, SUMZAHLUNGEN = :pSUMZAHLUNGEN, ANTEILZAHLUNGEN = "
                      ":pANTEILZAHLUNGEN",
                      "WHERE POS = :pPOS", "AND BENUTZERKUERZEL = :pBENUTZERKUERZEL"})
                 .Bind(QStringLiteral("pANZZAHLUNGEN"), anzahl)
                 .Bind(QStringLiteral("pSUMZAHLUNGEN"), Bcd(summe))
                 .Bind(QStringLiteral("pANTEILZAHLUNGEN"), Bcd(Anteil(summe, netto)))
                 .Bind(QStringLiteral("pPOS"), pos));
}

// The steps depend on their order: the rows must exist before the updates, the totals before the
// shares, and both years' amounts before the differences. On an exception qryStatistik stays
// closed, since it is opened again only at the end.
void TdmReZaStatistik::FillUmsatz(int jahr)
{
    FJahr = jahr;
    // One fill writes its rows together: a failing step leaves the rows as they were.
    const bool eigeneTransaktion = !FDatabase.InTransaction();
    // Inside a caller's transaction nothing is begun, committed or rolled back here; the caller
    // then decides about the rows.
    if (eigeneTransaktion)
        FDatabase.StartTransaction();
    TOnError rollback([&] {
        if (eigeneTransaktion)
            FDatabase.Rollback();
    });
    qryStatistik->Close();
    Exec(ForUser({"DELETE FROM REZASTATISTIK", "WHERE BENUTZERKUERZEL = :pBENUTZERKUERZEL"}));
    // The later steps only update by POS, so a month without any figures still has a row for the
    // grids and the chart.
    for (int pos = 1; pos <= 12; ++pos)
        Exec(ForUser({"INSERT INTO REZASTATISTIK(POS,BENUTZERKUERZEL)", "VALUES(:pPOS,:pBENUTZERKUERZEL)"})
                 .Bind(QStringLiteral("pPOS"), pos));
    Jahr0 = Summen(jahr);
    Jahr1 = Summen(jahr - 1);
    Monate(jahr, false, Jahr0);
    Monate(jahr - 1, true, Jahr1);
    OffenePosten(jahr, Jahr0.Netto);
    Zahlungen(jahr, Jahr0.Netto);
    // The pairs hold pointers, so count and average land in Jahr0 and Jahr1 themselves and not in
    // copies.
    for (auto [summen, j] : {std::pair{&Jahr0, jahr}, std::pair{&Jahr1, jahr - 1}}) {
        Read(RechnungenSQL("select COUNT(*) AS ANZ", j));
        summen->AnzahlRechnungen = qryRead->FieldByName(QStringLiteral("ANZ")).AsInteger();
        qryRead->Close();
        // Net sales of 50000 over 40 invoices give 1250; without invoices the division is skipped.
        summen->Durchschnitt =
            summen->AnzahlRechnungen ? (summen->Netto / TBcd(summen->AnzahlRechnungen)).Round(4) : TBcd();
    }
    // Sales of 1200 after 1000 last year give (1.2 - 1) * 100 = 20. If either year's amount is
    // NULL, the difference is NULL and its cell stays empty.
    Exec(ForUser({"UPDATE REZASTATISTIK", "SET DIFFNETTOPROZ  = ((NETTOUMSATZT0/NETTOUMSATZT1)-1)*100,",
                  "DIFFERTRAGPROZ = ((ERTRAGT0/ERTRAGT1)-1)*100", "WHERE BENUTZERKUERZEL = :pBENUTZERKUERZEL",
                  "AND POS = POS"}));
    if (eigeneTransaktion)
        FDatabase.Commit();
    Open(*qryStatistik, ForUser({"SELECT *", "FROM REZASTATISTIK", "WHERE BENUTZERKUERZEL = :pBENUTZERKUERZEL",
                                 "ORDER BY POS"}));
}

int TdmReZaStatistik::MarkAuftr(int jahr)
{
    // The count comes from the last fill's Jahr0, not from the year passed in, so fill that year
    // first. Exactly 500 does not ask yet, and before any fill the count is 0.
    if (Jahr0.AnzahlRechnungen > 500
        && MsgBoxFmt(nullptr,
                     QStringLiteral("Das Markieren von %d Datensätzen in der Auftragsbearbeitung kann einige Zeit in "
                                    "Anspruch nehmen!\nMöchten Sie fortfahren?"),
                     {Jahr0.AnzahlRechnungen}, MB_YESNO | MB_ICONQUESTION)
               != mrYes)
        return -1;
    const bool eigeneTransaktion = !FDatabase.InTransaction();
    try {
        if (eigeneTransaktion)
            FDatabase.StartTransaction();
        // Only invoices without the user's mark: a second marking adds nothing.
        TStatistikSQL alle = RechnungenSQL("SELECT LFDNR", jahr);
        // The outer table has no alias, so the subquery refers to it as AUFTRAG. The condition
        // looks at this user's marks only; another user's mark does not keep an invoice out.
        alle.Add(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM MARK M WHERE M.BENUTZERKUERZEL = :pBENUTZERKUERZEL "
                                "AND M.MATRBSTLFDNR = AUFTRAG.LFDNR)"))
            .Bind(QStringLiteral("pBENUTZERKUERZEL"), FKuerzel);
        Read(alle);
        // The numbers are collected first, so no read is open when the insert loop commits.
        std::vector<int> rechnungen;
        for (; !qryRead->Eof(); qryRead->Next())
            rechnungen.push_back(qryRead->FieldByName(QStringLiteral("LFDNR")).AsInteger());
        qryRead->Close();
        int anzahl = 0;
        for (int lfdnr : rechnungen) {
            TStatistikSQL mark = ForUser({"INSERT INTO MARK(LFDNR,BENUTZERKUERZEL,MARK,MATRBSTLFDNR)",
                                          "VALUES(gen_id(GEN_LFDNR,1),:pBENUTZERKUERZEL,:pMARK,:pMATRBSTLFDNR)"});
            mark.Bind(QStringLiteral("pMARK"), QStringLiteral("J")).Bind(QStringLiteral("pMATRBSTLFDNR"), lfdnr);
            // This insert runs on its own query and not through Exec, so the hook has to be called
            // here.
            if (OnStatement)
                OnStatement(mark);
            mark.ApplyTo(*qryMarkAuftr);
            qryMarkAuftr->ExecSQL();
            ++anzahl;
            // A long run is committed in steps, so it does not hold one huge transaction.
            if (eigeneTransaktion && anzahl > MarkCommitStep && (anzahl - MarkCommitStep - 1) % MarkCommitStep == 0) {
                // With a step of 15000 this commits after mark 15001, then after 30001 and 45001.
                // A later failure rolls back just the marks since the last commit, and a repeated
                // call goes on with the rest because marked invoices are filtered out.
                FDatabase.Commit();
                FDatabase.StartTransaction();
            }
        }
        if (eigeneTransaktion)
            FDatabase.Commit();
        // A result of 0 means there was nothing left to mark, as distinct from -1.
        return anzahl;
    } catch (const std::exception &) {
        // The failure may have come while the invoices were being read, or before any Read had set
        // the pointer.
        if (qryRead)
            qryRead->Close();
        if (eigeneTransaktion)
            FDatabase.Rollback();
        MsgBox(QStringLiteral("Fehler MarkAuftr -> Fehler beim Markieren der Aufträge!"));
        return -1;
    }
}

QString ReZaAnzahlText(const TReZaJahr &jahr, bool vorjahr)
{
    return (vorjahr ? QStringLiteral("Anzahl der Rechnungen Vorjahr : ") : QStringLiteral("Anzahl der Rechnungen : "))
           + QString::number(jahr.AnzahlRechnungen);
}

// The average is kept with four decimals and gets its two decimals only in this text.
QString ReZaDurchschnittText(const TReZaJahr &jahr, bool vorjahr)
{
    return (vorjahr ? QStringLiteral("Durchschnittlicher Rechnungsbetrag Vorjahr : ")
                    : QStringLiteral("Durchschnittlicher Rechnungsbetrag : "))
           + FormatFloat(QStringLiteral("0.00"), jahr.Durchschnitt);
}
