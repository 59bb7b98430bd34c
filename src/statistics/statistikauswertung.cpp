// The four evaluations: one family of statements that differ by tables,
// columns and messages (TAuswertungArt), run by one procedure.

#include "base/exceptionname.h"
#include "base/onerror.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "db/fbdatabase.h"
#include "db/vavoraror.h"
#include "db/zniboquery.h"
#include "statistics/statistik.h"

#include <QDir>

namespace {

// A message of a failing step: with the exception's class and text in an
// error box, or its text alone with the stop icon.
struct TStatistikMeldung {
    // Null means the step has no message of its own; Basis then lets the exception end the run.
    const char *Text = nullptr;
    bool MitKlasse = true;

    void Show(const std::exception &e) const
    {
        if (MitKlasse)
            MsgBox(QString::fromUtf8(Text) + u'\n' + ExceptionClassName(e) + QStringLiteral(" - ") + ExceptionText(e),
                   MB_OK | MB_ICONERROR);
        else
            MsgBox(QString::fromUtf8(Text), MB_OK | MB_ICONSTOP);
    }
};

const char *const kDokumentNetto =
    "AU.ENDBETRAG1NETTO + AU.ENDBETRAG2NETTO + AU.ENDBETRAG0NETTO + AU.ENDBETRAG3NETTO";

} // namespace

// Holds everything in which the evaluations differ, so Statement, Basis and the pass methods keep
// one flow for all four. The texts are SQL fragments, and column names read from a result must
// match the aliases in them.
struct TAuswertungArt {
    TStatistikOption Option;
    // These lines already contain the WHERE, so each condition appended later starts with AND.
    QStringList Tabellen;   // FROM and join lines
    bool Positionen;        // only shown and priced positions
    const char *BasisSelect;
    const char *BasisSumme; // the base total's column
    const char *Netto;      // net amount of one row of the tables
    const char *NettoTyp;   // its type: the base total's parameter takes it
    const char *NettoName;
    const char *Menge;
    const char *Ertrag;
    // The main columns must bring LFDNR and the number and name fields that ZeilenSchreiben reads;
    // the comparison needs only LFDNR. Each GROUP BY has to cover the plain columns selected with
    // it.
    const char *Zeilen, *VerglZeilen, *GroupBy, *VerglGroupBy;
    bool VerglSummenSortiert; // the comparison's totals statement is ordered too
    const char *Markiert;     // the marked-only condition; none for article groups
    const char *Schluessel;
    const char *NummerFeld;
    const char *NameFeld;     // none: the customer's display name (GetName)
    const char *ArtWort;
    bool KundenAuswahl;       // STATAUSWAHL is emptied at the end as well
    TStatistikMeldung BasisFehler, VerglBasisFehler; // none: the error ends the run
    TStatistikMeldung Durchgang, Zeile, VerglDurchgang, VerglZeile;
};

namespace {

const char *const kKundenSelect = "SELECT COUNT(*) AS MENGE, SUM(AU.ENDBETRAG1NETTO + AU.ENDBETRAG2NETTO + "
                                  "AU.ENDBETRAG0NETTO + AU.ENDBETRAG3NETTO) AS SUMME, SUM(AU.ERTRAG) AS ERTRAG";

// The one evaluation without a name column, so ZeilenSchreiben asks GetName for each row. It is
// also the one with messages for a failing base total, which keeps such an error from leaving
// Basis.
const TAuswertungArt &Kunden()
{
    static const TAuswertungArt art{
        TStatistikOption::Kunden,
        {QStringLiteral("FROM AUFTRAG AU,ADRESSEN AD"), QStringLiteral("WHERE AU.KUNDENLFDNR = AD.LFDNR")},
        false, kKundenSelect, "SUMME", kDokumentNetto, "NUMERIC(18,4)", "SUMME", "COUNT(*)", "SUM(AU.ERTRAG)",
        "AD.LFDNR, AD.NAME , AD.VORNAME ,AD.NR AS KUNDENNR, AD.SUCHBEGRIFF",
        "AD.LFDNR, AD.NAME , AD.VORNAME ,AD.NR AS KUNDENNR, AD.SUCHBEGRIFF",
        "AD.LFDNR, AD.NAME , AD.VORNAME, AD.NR, AD.SUCHBEGRIFF", "AD.LFDNR, AD.NAME , AD.VORNAME, AD.NR, AD.SUCHBEGRIFF",
        false,
        "AND AD.LFDNR IN (SELECT MADRESSENLFDNR FROM MARK WHERE BENUTZERKUERZEL = :BENUTZERKUERZEL AND "
        "MADRESSENLFDNR IS NOT NULL)",
        "AD.LFDNR", "KUNDENNR", nullptr, "Kunden", true,
        {"dmStatistik.qryKunden.Open"}, {"dmStatistik.qryVerglKunden.Open"},
        {"dmStatistik.qryKunden.Active := true"}, {"Fehler : frm Statistik, proc KundenAuswertung open Dataset", false},
        {"dmStatistik.qryVerglKunden.Active := true"},
        {"Fehler : frm Statistik, proc KundenAuswertung qryVerglKunden.open", false}};
    return art;
}

// A document joins once for each GRZUORD row of its customer, so a customer in two groups counts
// in both. The base total uses the same joins and counts the document twice too, which keeps the
// shares consistent.
const TAuswertungArt &Kundengruppen()
{
    static const TAuswertungArt art{
        TStatistikOption::Kundengruppen,
        {QStringLiteral("FROM AUFTRAG AU, GRZUORD ZU, GRUPPEN GR"), QStringLiteral("WHERE AU.KUNDENLFDNR = ZU.KUNDENLFDNR"),
         QStringLiteral("AND ZU.GRUPPELFDNR = GR.LFDNR")},
        false, kKundenSelect, "SUMME", kDokumentNetto, "NUMERIC(18,4)", "SUMME", "COUNT(*)", "SUM(AU.ERTRAG)",
        "GR.LFDNR, GR.KURZBEZ, GR.BEZEICHNUNG", "GR.LFDNR, GR.KURZBEZ, GR.BEZEICHNUNG",
        "GR.LFDNR, GR.KURZBEZ, GR.BEZEICHNUNG", "GR.LFDNR, GR.KURZBEZ, GR.BEZEICHNUNG", false,
        "AND GR.LFDNR IN (SELECT MGRUPPENLFDNR FROM MARK WHERE BENUTZERKUERZEL = :BENUTZERKUERZEL AND "
        "MGRUPPENLFDNR IS NOT NULL)",
        "GR.LFDNR", "KURZBEZ", "BEZEICHNUNG", "Kunden", true, {}, {},
        {"Fehler : frm Statistik,proc KundenGruppenAuswertungMain"},
        {"Fehler : frm Statistik,proc KundenGruppenAuswertungMain"},
        {"Fehler : frm Statistik, proc KundenGruppenAuswertungVergl"},
        {"Fehler : frm Statistik, proc KundenGruppenAuswertungVergl"}};
    return art;
}

// Works on positions rather than documents: the quantity is the sum of MENGE, and net and ERTRAG
// come from ATRPOS. The comparison leaves out ARTIKELNR, since its rows are matched by LFDNR
// alone.
const TAuswertungArt &Artikel()
{
    static const TAuswertungArt art{
        TStatistikOption::Artikel,
        {QStringLiteral("FROM ATRPOS AP, ARTIKEL A, AUFTRAG AU"), QStringLiteral("WHERE AP.ARTIKELLFDNR = A.LFDNR"),
         QStringLiteral("AND AP.AUFTRAGLFDNR = AU.LFDNR")},
        true, "SELECT SUM(AP.GPREISNETTO) AS GESSUMME, SUM(MENGE) AS GESMENGE, SUM(AP.ERTRAG) AS GESERTRAG",
        "GESSUMME", "AP.GPREISNETTO", "NUMERIC(18,6)", "NETTO", "SUM(MENGE)", "SUM(AP.ERTRAG)", "A.BEZEICHNUNG,A.LFDNR,A.ARTIKELNR",
        "A.BEZEICHNUNG,A.LFDNR", "A.BEZEICHNUNG,A.LFDNR,A.ARTIKELNR", "A.BEZEICHNUNG,A.LFDNR", true,
        "AND A.LFDNR IN (SELECT MARTIKELLFDNR FROM MARK WHERE BENUTZERKUERZEL = :BENUTZERKUERZEL AND "
        "MARTIKELLFDNR IS NOT NULL)",
        "A.LFDNR", "ARTIKELNR", "BEZEICHNUNG", "Artikel", false, {}, {},
        {"Fehler : frm Statistik, proc ArtikelAuswertung qryArtikelAuswertung.open", false},
        {"Fehler : frm Statistik, proc ArtikelAuswertung qryArtikelAuswertung.open", false},
        {"Fehler : frm Statistik, proc ArtikelAuswertung qryVerglArtikelAuswertung.open", false},
        {"Fehler : frm Statistik, proc ArtikelAuswertung qryVerglArtikelAuswertung.open", false}};
    return art;
}

// The quantity is the number of positions, not a sum of MENGE as for articles. With no Markiert
// text, the marked-only setting has no effect here.
const TAuswertungArt &Artikelgruppen()
{
    static const TAuswertungArt art{
        TStatistikOption::Artikelgruppen,
        {QStringLiteral("FROM ATRPOS AP, ARTIKEL A, AUFTRAG AU, ARTGRUP AG"),
         QStringLiteral("WHERE AP.ARTIKELLFDNR = A.LFDNR"), QStringLiteral("AND AG.LFDNR = A.GRUPPELFDNR"),
         QStringLiteral("AND AP.AUFTRAGLFDNR = AU.LFDNR")},
        true, "SELECT SUM(AP.GPREISNETTO) AS GESSUMME", "GESSUMME", "AP.GPREISNETTO", "NUMERIC(18,6)", "NETTO", "COUNT(*)",
        "SUM(AP.ERTRAG)", "AG.BEZEICHNUNG,AG.LFDNR,AG.GRUPPE", "AG.BEZEICHNUNG,AG.LFDNR",
        "AG.BEZEICHNUNG,AG.LFDNR,AG.GRUPPE", "AG.BEZEICHNUNG,AG.LFDNR", true, nullptr, "AG.LFDNR", "GRUPPE",
        "BEZEICHNUNG", "Artikelgruppen", false, {}, {},
        {"Fehler : frm Statistik, proc ArtikelGruppenAuswertung qryArtikelAuswertung.open", false},
        {"Fehler : frm Statistik, proc ArtikelGruppenAuswertung qryArtikelAuswertung.open", false},
        {"Fehler : frm Statistik, proc ArtikelGruppenAuswertung qryVerglArtikelAuswertung.open", false},
        {"Fehler : frm Statistik, proc ArtikelGruppenAuswertung qryVerglArtikelAuswertung.open", false}};
    return art;
}

const QString kStatistikUser = QStringLiteral("BENUTZERKUERZEL");

// The tables, their joins and, for positions, only those shown and priced.
void AddTabellen(TStatistikSQL &sql, const TAuswertungArt &a)
{
    for (const QString &line : a.Tabellen)
        sql.Add(line);
    if (a.Positionen)
        sql.Add(QStringLiteral("AND AP.POSITIONANZEIGEN = 'J'")).Add(QStringLiteral("AND AP.PREISANZEIGEN    = 'J'"));
}

// Reads the query's current row, so the query must be open on one. The aliases come from
// Statement, and the order here is quantity, net, ERTRAG and share.
TStatistikSummen SummenOf(const TZNIBOQuery &query, const char *nettoName)
{
    return {query.FieldByName(QStringLiteral("MENGE")).AsBcd(), query.FieldByName(QLatin1String(nettoName)).AsBcd(),
            query.FieldByName(QStringLiteral("SUMERTRAG")).AsBcd(), query.FieldByName(QStringLiteral("PROZENT")).AsBcd()};
}

} // namespace

// One run: the evaluation, its pass count and what the comparison found.
struct TStatistik::TLauf {
    const TAuswertungArt &Art;
    int P = 1;
    // The comparison base is 0 although the comparison period has documents.
    bool VerglBasisNull = false;
    bool VerglDokumente = false;
};

void TStatistik::KundenAuswertung() { Auswertung(Kunden()); }
void TStatistik::KundenGruppenAuswertung() { Auswertung(Kundengruppen()); }
void TStatistik::ArtikelAuswertung() { Auswertung(Artikel()); }
void TStatistik::ArtikelGruppenAuswertung() { Auswertung(Artikelgruppen()); }

// Builds the SQL for either period, as one totals row or as grouped rows. Basis must have run for
// that period first, because its total is bound as :T, the divisor of the shares.
TStatistikSQL TStatistik::Statement(const TLauf &lauf, bool vergleich, bool summen) const
{
    const TAuswertungArt &a = lauf.Art;
    const TStatistikEinstellungen &e = Einstellungen;
    const QString netto = QLatin1String(a.Netto);
    // With a base of 0 the division would fail in the database, so the share becomes a constant 0
    // and :T disappears from the text.
    const bool ohneAnteil = vergleich && lauf.VerglBasisNull;
    // A net of 50 against a base of 200 gives 50 * 100 / 200 = 25 percent. The inner brackets
    // matter for documents, whose net is four columns added: without them only the last one would
    // be multiplied.
    const QString select = QLatin1String(a.Menge) + QStringLiteral(" AS MENGE, SUM(") + netto + QStringLiteral(") AS ")
                           + QLatin1String(a.NettoName) + QStringLiteral(", ") + QLatin1String(a.Ertrag)
                           + QStringLiteral(" AS SUMERTRAG, ")
                           + (ohneAnteil ? QStringLiteral("CAST(0 AS NUMERIC(15,4)) AS PROZENT")
                                         : QStringLiteral("SUM((") + netto + QStringLiteral(") * 100 / CAST(:T AS ")
                                               + QLatin1String(a.NettoTyp) + QStringLiteral(")) AS PROZENT"));
    TStatistikSQL sql;
    if (summen) {
        sql.Add(QStringLiteral("SELECT ") + select);
    } else {
        sql.Add(QStringLiteral("SELECT"));
        // The row limit goes directly after SELECT and only into the main ranking; the comparison
        // takes its subjects from STATAUSWAHL instead.
        if (!vergleich && lauf.P == 2)
            sql.Add(GetRowCount());
        sql.Add(select + u',').Add(QLatin1String(vergleich ? a.VerglZeilen : a.Zeilen));
    }
    AddTabellen(sql, a);
    const QString basis = SQLAuftragArt(e);
    if (!vergleich) {
        if (e.NurMarkierte && a.Markiert)
            sql.Add(QLatin1String(a.Markiert)).Bind(kStatistikUser, FKuerzel);
        AddZeitraum(sql, e.Zeitraum);
        sql.Add(basis).Add(QStringLiteral("AND AU.ART = 'A'"));
    } else {
        // Rows are restricted to the keys listed for this user, while the totals statement has no
        // such condition. VerglDurchgaenge relies on that difference to find what falls to the
        // other subjects.
        if (!summen)
            sql.Add(QStringLiteral("AND ") + QLatin1String(a.Schluessel)
                    + QStringLiteral(" IN (SELECT LFDNR FROM STATAUSWAHL WHERE BENUTZERKUERZEL = :BENUTZERKUERZEL)"))
                .Bind(kStatistikUser, FKuerzel);
        AddZeitraum(sql, e.Vergleichszeitraum);
        sql.Add(QStringLiteral("AND AU.ART = 'A'")).Add(basis);
    }
    const QString orderBy = QStringLiteral("ORDER BY ") + GetSortierung() + QStringLiteral(" DESC ");
    if (!summen)
        sql.Add(QStringLiteral("GROUP BY ") + QLatin1String(vergleich ? a.VerglGroupBy : a.GroupBy)).Add(orderBy);
    else if (vergleich && a.VerglSummenSortiert)
        sql.Add(orderBy);
    if (!ohneAnteil)
        sql.Bind(QStringLiteral("T"), QVariant::fromValue(vergleich ? GPreisNVergl : GPreisN));
    return sql;
}

// Sets the total that Statement divides by and tells whether it can be used. After an error that
// has a message, the total stays 0 and the result is false, the same as for a true zero.
bool TStatistik::Basis(TLauf &lauf, bool vergleich)
{
    const TAuswertungArt &a = lauf.Art;
    TStatistikSQL sql;
    sql.Add(QLatin1String(a.BasisSelect));
    AddTabellen(sql, a);
    AddZeitraum(sql, vergleich ? Einstellungen.Vergleichszeitraum : Einstellungen.Zeitraum);
    sql.Add(QStringLiteral("AND AU.ART = 'A'")).Add(SQLAuftragArt(Einstellungen));
    TZNIBOQuery &query = vergleich ? *qryVerglAuswertung : *qryAuswertung;
    const TStatistikMeldung &fehler = vergleich ? a.VerglBasisFehler : a.BasisFehler;
    TBcd summe;
    try {
        Open(query, sql);
        summe = query.FieldByName(QLatin1String(a.BasisSumme)).AsBcd();
        query.Close();
    } catch (const std::exception &e) {
        if (!fehler.Text)
            throw;
        fehler.Show(e);
    }
    (vergleich ? GPreisNVergl : GPreisN) = summe;
    (vergleich ? sGPreisNVergl : sGPreisN) = summe.ToString();
    return !summe.IsZero();
}

// Runs the main period and writes its rows. In a ranking, pass 1 fetches the total over all
// subjects and pass 2 the top rows; a total of 1000 with top rows of 700 leaves 300 for Sonstige.
void TStatistik::Durchgaenge(TLauf &lauf)
{
    const TAuswertungArt &a = lauf.Art;
    bool zeilen = false;
    for (int c = 1; c <= lauf.P; ++c) {
        const bool summen = lauf.P == 2 && c == 1;
        try {
            Open(*qryAuswertung, Statement(lauf, false, summen));
        } catch (const std::exception &e) {
            a.Durchgang.Show(e);
            continue;
        }
        if (summen) {
            Selektion = SummenOf(*qryAuswertung, a.NettoName);
            continue;
        }
        // Set only after the row statement opened; it tells the code below that the query holds
        // rows and not the totals.
        zeilen = true;
        if (lauf.P == 2)
            for (qryAuswertung->First(); !qryAuswertung->Eof(); qryAuswertung->Next())
                TopSummen += SummenOf(*qryAuswertung, a.NettoName);
    }
    Sonstige = Selektion - TopSummen;
    // After a failed row statement the totals of pass 1 can still be open.
    if (!zeilen)
        qryAuswertung->Close();
    int pos = 0;
    if (zeilen)
        ZeilenSchreiben(lauf, pos);
    // Key 0 marks the collected rest; VerglDurchgaenge updates the same row under key 0. After ten
    // rows it gets position 11.
    if (lauf.P == 2 && Einstellungen.MitSonstigen)
        InsertStatistik(0, pos + 1, Sonstige.Menge, Sonstige.Netto, 0, Sonstige.Ertrag, 0, Sonstige.Prozent, 0, 0,
                        QStringLiteral("Sonstige"), QString());
}

void TStatistik::ZeilenSchreiben(TLauf &lauf, int &pos)
{
    const TAuswertungArt &a = lauf.Art;
    TZNIBOQuery &q = *qryAuswertung;
    // The rows are read before the first insert: GetName runs statements of its own.
    struct TZeile {
        int Lfdnr;
        TStatistikSummen Werte;
        QString Name, Nummer;
    };
    std::vector<TZeile> zeilen;
    for (q.First(); !q.Eof(); q.Next())
        zeilen.push_back({q.FieldByName(QStringLiteral("LFDNR")).AsInteger(), SummenOf(q, a.NettoName),
                          a.NameFeld ? q.FieldByName(QLatin1String(a.NameFeld)).AsString() : QString(),
                          q.FieldByName(QLatin1String(a.NummerFeld)).AsString()});
    q.Close();
    for (const TZeile &z : zeilen) {
        // Counted before the step that can fail, so a skipped row leaves a gap in the numbering.
        ++pos;
        QString name = z.Name;
        try {
            // A failure here or in GetName drops this row from the result, and the loop goes on
            // with the next.
            SetVergleichLfdnr(z.Lfdnr, QLatin1String(a.ArtWort));
            if (!a.NameFeld)
                name = GetName(z.Lfdnr);
        } catch (const std::exception &e) {
            a.Zeile.Show(e);
            continue;
        }
        InsertStatistik(z.Lfdnr, pos, z.Werte.Menge, z.Werte.Netto, 0, z.Werte.Ertrag, 0, z.Werte.Prozent, 0, 0, name,
                        z.Nummer);
    }
}

// Follows the same passes as Durchgaenge for the comparison period, but updates the rows inserted
// there instead of adding new ones, so it has to run second. The closing statements then fill gaps
// and compute the differences.
void TStatistik::VerglDurchgaenge(TLauf &lauf)
{
    const TAuswertungArt &a = lauf.Art;
    TZNIBOQuery &q = *qryVerglAuswertung;
    for (int c = 1; c <= lauf.P; ++c) {
        const bool summen = lauf.P == 2 && c == 1;
        const TStatistikSQL sql = Statement(lauf, true, summen);
        if (!summen && lauf.P == 2 && a.Option == TStatistikOption::Kundengruppen)
            WriteVerglSQL(sql);
        try {
            Open(q, sql);
        } catch (const std::exception &e) {
            a.VerglDurchgang.Show(e);
            continue;
        }
        if (summen) {
            VerglSelektion = SummenOf(q, a.NettoName);
            // SUM without GROUP BY returns a row even when no document matches, with NULL in it.
            // NULL therefore means no documents, while 0 means documents that add up to nothing.
            lauf.VerglDokumente = !q.FieldByName(QLatin1String(a.NettoName)).IsNull();
            q.Close();
            continue;
        }
        std::vector<std::pair<int, TStatistikSummen>> zeilen;
        for (q.First(); !q.Eof(); q.Next())
            zeilen.emplace_back(q.FieldByName(QStringLiteral("LFDNR")).AsInteger(), SummenOf(q, a.NettoName));
        q.Close();
        // Without a ranking no totals pass runs, so the presence of rows is the only sign of
        // documents.
        lauf.VerglDokumente = lauf.VerglDokumente || !zeilen.empty();
        for (const auto &[lfdnr, werte] : zeilen) {
            if (lauf.P == 2)
                VerglTopSummen += werte;
            // Matches by key: a subject with no comparison documents gets no update and is left to
            // the statement below that replaces Null by 0.
            UpdateStatistik(lfdnr, werte.Menge, werte.Netto, 0, werte.Ertrag, 0, werte.Prozent, 0, 0);
        }
    }
    VerglSonstige = VerglSelektion - VerglTopSummen;
    if (lauf.P == 2 && Einstellungen.MitSonstigen)
        UpdateStatistik(0, VerglSonstige.Menge, VerglSonstige.Netto, 0, VerglSonstige.Ertrag, 0,
                        VerglSonstige.Prozent, 0, 0);
    // Has to precede the differences, because in SQL a value minus NULL is NULL. One test on
    // z1Menge stands for all four columns.
    Exec(*qryUpdateNullVal, ForUser({"UPDATE STATISTIK", "SET z1Menge    = 0,", "z1Netto    = 0,", "z1Ertrag   = 0,",
                                     "z1ProzentN = 0", "WHERE z1Menge is Null",
                                     "and BENUTZERKUERZEL = :P_BENUTZERKUERZEL"},
                                    "P_BENUTZERKUERZEL"));
    // Main period minus comparison: a net of 120 against 100 gives 20, and a decline comes out
    // negative.
    Exec(*qryCalcDiff, ForUser({"update Statistik", "set DiffMenge   = z0Menge     - Z1Menge,",
                                "DiffNetto   = z0Netto     - z1Netto,", "DiffErtrag  = z0Ertrag    - z1Ertrag",
                                "where BenutzerKuerzel = :p_BenutzerKuerzel"},
                               "p_BenutzerKuerzel"));
    CalcStatistik();
}

void TStatistik::WriteVerglSQL(const TStatistikSQL &sql) const
{
    // A statement for the support, so only while the diagnosis log is on,
    // and beside the log rather than in whatever folder is current.
    if (!DGS().dbgActive)
        return;
    const QString folder = ApplicationLogPath();
    QDir().mkpath(folder);
    TStringList lines;
    lines.SetText(sql.Dump());
    lines.SaveToFile(QDir(folder).filePath(QString::fromUtf16(VerglKundenGrSQLFile)));
}

// Controls one run: base total, main passes, optional comparison, commit, result window, clearing.
// The steps depend on this order, as the base total feeds the shares and the main rows must exist
// before the comparison updates them.
void TStatistik::Auswertung(const TAuswertungArt &art)
{
    InitVar();
    TLauf lauf{art};
    lauf.P = Einstellungen.ZeigeDie ? 2 : 1;
    TopText = GetRowCount();
    // The writes of one run go together; a result window never sees half of them.
    const bool eigeneTransaktion = !FDatabase.InTransaction();
    // Inside a caller's transaction the run joins in and leaves both commit and rollback to the
    // caller.
    if (eigeneTransaktion)
        FDatabase.StartTransaction();
    TOnError rollback([&] {
        if (eigeneTransaktion)
            FDatabase.Rollback();
    });
    auto commit = [&] {
        if (eigeneTransaktion)
            FDatabase.Commit();
    };
    try {
        ClearArtikelMark();
    } catch (const std::exception &e) {
        // Only the customer evaluation reports this error and carries on; for the others it ends
        // the run before anything is computed.
        if (art.Option != TStatistikOption::Kunden)
            throw;
        TStatistikMeldung{"ClearArtikelMark"}.Show(e);
    }
    ClearStatistik();
    // A base of 0 would be the divisor of every share, so the run stops before any result row is
    // inserted. Committing ahead of the message ends an own transaction before the box waits for
    // the user.
    if (!Basis(lauf, false)) {
        commit();
        MsgBox(QStringLiteral("Die Statistik kann nicht ausgeführt werden, da die Gesamtsumme der Nettobeträge gleich "
                              "Null ist (Division durch Null)"),
               MB_OK | MB_ICONERROR);
        return;
    }
    Durchgaenge(lauf);
    TStatistikErgebnis ergebnis;
    ergebnis.Option = art.Option;
    ergebnis.Balkendiagramm = !Einstellungen.ZeigeDie;
    ergebnis.TopAnzahl = Einstellungen.ZeigeDie ? QString::number(Einstellungen.Anzahl) : QString();
    ergebnis.TopSummen = TopSummen;
    ergebnis.MitVergleich = Einstellungen.Vergleich;
    if (Einstellungen.Vergleich) {
        // Set before VerglDurchgaenge, since Statement reads it to leave out the division. Unlike
        // in the main period, a zero base does not stop the run here.
        lauf.VerglBasisNull = !Basis(lauf, true);
        VerglDurchgaenge(lauf);
        ergebnis.VerglTopSummen = VerglTopSummen;
        // The note appears only when documents exist but add up to 0; an empty comparison period
        // passes without it.
        if (lauf.VerglBasisNull && lauf.VerglDokumente)
            ergebnis.Hinweis = QStringLiteral("Die Gesamtsumme der Nettobeträge im Vergleichszeitraum ist gleich Null; "
                                              "die Vergleichsanteile werden mit 0 angezeigt.");
    }
    // The rows are committed before the window opens, so no transaction of this run stays open
    // while the user looks at them.
    commit();
    FFenster.ShowModal(ergebnis);
    ClearStatistik();
    if (art.KundenAuswahl)
        ClearArtikelMark();
}
