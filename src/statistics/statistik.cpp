/*
 * Holds the shared steps of a sales evaluation: the checks before a run, the reading and writing
 * of the user's work rows, and the choice of the evaluation. Starten leads through them and ends
 * in Auswerten, which calls one of the four evaluations. Rows have to be inserted with
 * InsertStatistik first, because UpdateStatistik and CalcStatistik only change rows that exist.
 * Work rows are found by FKuerzel, and Open and Exec report a statement to OnStatement before they
 * run it.
 */
#include "statistics/statistik.h"

#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "db/zniboquery.h"

#include <initializer_list>

namespace {

// A parameter name, not a value: it must match the :BENUTZERKUERZEL marker in each statement that
// binds it. Statements with a prefixed marker such as :P_BENUTZERKUERZEL go through ForUser, which
// takes the name as an argument.
const QString kStatistikBenutzer = QStringLiteral("BENUTZERKUERZEL");

// The eight values of one period of a STATISTIK row, as parameters named
// after their columns behind the prefix ("P_Z0MENGE" ...).
void BindWerte(TStatistikSQL &sql, const char *prefix, std::initializer_list<TBcd> werte)
{
    // The order here is the order in which callers list their values. With the prefix "P_Z0" the
    // third value is bound to P_Z0BRUTTO. The pointer advances without a bounds check, so a list
    // may hold at most eight values.
    static const char *const spalten[] = {"MENGE", "NETTO", "BRUTTO", "ERTRAG",
                                          "PROZENTM", "PROZENTN", "PROZENTB", "PROZENTE"};
    const char *const *spalte = spalten;
    for (const TBcd &wert : werte)
        sql.Bind(QLatin1String(prefix) + QLatin1String(*spalte++), QVariant::fromValue(wert));
}

} // namespace

// The database and the window are kept as references and must outlive this object. The user
// abbreviation is taken once, so all statements of one object address the same user's rows.
TStatistik::TStatistik(TFBDatabase &database, IStatistikErgebnisFenster &fenster)
    : FDatabase(database), FFenster(fenster), FKuerzel(PrgData().BenutzerKuerzel)
{
    // A query member added to the class must be added to this list too, otherwise its pointer
    // stays null.
    for (auto *query : {&qryCheck, &qryStatAuswahl, &qryInsertStatistik, &qryUpdateStatistik, &qryDeleteStatistik,
                        &qryStatistikChart, &qryCheckTempTab, &qryCalcDiff, &qryUpdateNullVal, &qryAuswertung,
                        &qryVerglAuswertung, &qryCalcProz, &qryCntAuftrag, &qryGetName})
        *query = std::make_unique<TZNIBOQuery>(&database);
}

// Defined here because the header only forward-declares TZNIBOQuery, and unique_ptr needs the
// complete type to delete it.
TStatistik::~TStatistik() = default;

void TStatistik::Open(TZNIBOQuery &query, const TStatistikSQL &sql)
{
    // The hook comes first, so an exception thrown in it keeps the statement from running and
    // reaches the caller just as a database error would.
    if (OnStatement)
        OnStatement(sql);
    sql.ApplyTo(query);
    query.Open();
}

int TStatistik::Exec(TZNIBOQuery &query, const TStatistikSQL &sql)
{
    if (OnStatement)
        OnStatement(sql);
    sql.ApplyTo(query);
    return query.ExecSQL();
}

// The parameter name is passed without its colon and must be spelled as in the lines, since the
// statements here name it differently.
TStatistikSQL TStatistik::ForUser(std::initializer_list<const char *> lines, const char *parameter) const
{
    return TStatistikSQL::Of(lines).Bind(QLatin1String(parameter), FKuerzel);
}

void TStatistik::CheckEndbetrag0NettoAndEndbetrag3NettoIfNull()
{
    // This repair does not pass through Open or Exec, so it is given the hook itself. Errors are
    // not caught here and would leave Starten as well.
    RepairNullNetto(*qryCheck, OnStatement);
}

QString TStatistik::GetSQLAuftragArt()
{
    // The empty text doubles as the failure signal: Starten stops on it, before a count could run
    // without the basis condition.
    const QString condition = SQLAuftragArt(Einstellungen);
    if (condition.isEmpty())
        MsgBox(QStringLiteral("Es muß mindestens eine Option der Umsatzbasis ausgewählt sein!"));
    return condition;
}

QString TStatistik::CountAuftraege()
{
    // The basis and the period are appended behind this WHERE, so the fixed condition has to be
    // its start.
    TStatistikSQL sql = TStatistikSQL::Of({"SELECT COUNT(LFDNR) AS ANZ", "FROM AUFTRAG AU", "WHERE AU.ART = 'A'"});
    sql.Add(SQLAuftragArt(Einstellungen));
    AddZaehlZeitraum(sql, Einstellungen.Zeitraum);
    try {
        Open(*qryCntAuftrag, sql);
        const QString anzahl = qryCntAuftrag->FieldByName(QStringLiteral("ANZ")).AsString();
        qryCntAuftrag->Close();
        return anzahl;
    } catch (const std::exception &) {
        // Two messages on failure: the complete statement text, then the step. Starten does not
        // test the empty result and goes on with the run.
        MsgBox(sql.Lines.Text());
        MsgBox(QStringLiteral("Fehler : StatistikArtKunGruppen -> CntAuftraege "));
        return QString();
    }
}

bool TStatistik::CheckTempTables()
{
    try {
        Open(*qryCheckTempTab, ForUser({"SELECT COUNT(*) as anz", "FROM STATISTIK",
                                         "WHERE BENUTZERKUERZEL = :p_BENUTZERKUERZEL"},
                                        "p_BENUTZERKUERZEL"));
        const int anzahl = qryCheckTempTab->FieldByName(QStringLiteral("anz")).AsInteger();
        qryCheckTempTab->Close();
        // True means the work table is free for this user. The catch below answers false, so a
        // failed count leads to the question in Starten instead of being taken for an empty table.
        return anzahl <= 0;
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("Fehler : frmArtikelStat -> CheckTempTables"));
        return false;
    }
}

void TStatistik::ClearStatistik()
{
    // A failed delete ends in a message and the caller is not told, unlike ClearArtikelMark, which
    // lets the exception through.
    try {
        Exec(*qryDeleteStatistik,
             ForUser({"delete from STATISTIK", "where BENUTZERKUERZEL= :P_BENUTZERKUERZEL"}, "P_BENUTZERKUERZEL"));
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("Fehler : ArtikelStatistik -> DeleteStatistik!"));
    }
}

void TStatistik::ClearArtikelMark()
{
    Exec(*qryStatAuswahl, ForUser({"DELETE FROM STATAUSWAHL", "WHERE BENUTZERKUERZEL = :BENUTZERKUERZEL"}, "BENUTZERKUERZEL"));
}

void TStatistik::SetVergleichLfdnr(int lfdnr, const QString &art)
{
    TStatistikSQL sql = TStatistikSQL::Of({"INSERT INTO STATAUSWAHL(BENUTZERKUERZEL,LFDNR,ART)", "VALUES(",
                               ":BENUTZERKUERZEL,", ":LFDNR,", ":ART", ")"});
    Exec(*qryStatAuswahl, sql.Bind(kStatistikBenutzer, FKuerzel).Bind(QStringLiteral("LFDNR"), lfdnr).Bind(QStringLiteral("ART"), art));
}

void TStatistik::InsertStatistik(int lfdnr, int pos, const TBcd &menge, const TBcd &netto, const TBcd &brutto,
                                 const TBcd &ertrag, const TBcd &prozentM, const TBcd &prozentN, const TBcd &prozentB,
                                 const TBcd &prozentE, const QString &bezeichnung, const QString &internenr)
{
    // Only the Z0 columns of the evaluated period are filled here. The Z1 columns follow through
    // UpdateStatistik, which finds the row again by LFDNR_FK and the user.
    TStatistikSQL sql = TStatistikSQL::Of(
        {"insert into statistik (LFDNR_FK,Z0MENGE,Z0NETTO,Z0BRUTTO,Z0ERTRAG,Z0PROZENTM,Z0PROZENTN,Z0PROZENTB,Z0PROZENTE,"
         "BENUTZERKUERZEL,BEZEICHNUNG,POS,INTERNENR)",
         "values (:pLfdNr,:P_Z0MENGE,:P_Z0NETTO,:P_Z0BRUTTO,:P_Z0ERTRAG,:P_Z0PROZENTM,:P_Z0PROZENTN,:P_Z0PROZENTB,"
         ":P_Z0PROZENTE,:BENUTZERKUERZEL,:P_BEZEICHNUNG,:P_POS,:P_INTERNENR)"});
    sql.Bind(QStringLiteral("pLfdNr"), lfdnr).Bind(QStringLiteral("P_POS"), pos);
    BindWerte(sql, "P_Z0", {menge, netto, brutto, ertrag, prozentM, prozentN, prozentB, prozentE});
    // The number column holds 15 characters: a longer article number or group code keeps its row.
    sql.Bind(QStringLiteral("P_BEZEICHNUNG"), bezeichnung).Bind(QStringLiteral("P_INTERNENR"), internenr.left(15));
    sql.Bind(kStatistikBenutzer, FKuerzel);
    // The exception ends here, so a caller writing many rows can carry on with the next one.
    try {
        Exec(*qryInsertStatistik, sql);
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("Fehler : StatistikArtKunGruppen -> InsertStatistik!"));
    }
}

void TStatistik::UpdateStatistik(int lfdnr, const TBcd &menge, const TBcd &netto, const TBcd &brutto,
                                 const TBcd &ertrag, const TBcd &prozentM, const TBcd &prozentN, const TBcd &prozentB,
                                 const TBcd &prozentE)
{
    // There is no insert as a fallback: a key without a row changes nothing and gives no message,
    // as the result of Exec is not looked at.
    TStatistikSQL sql = TStatistikSQL::Of({"update statistik",
                               "set Z1MENGE = :P_Z1MENGE, Z1NETTO = :P_Z1NETTO, Z1BRUTTO = :P_Z1BRUTTO, "
                               "Z1ERTRAG = :P_Z1ERTRAG, Z1PROZENTM = :P_Z1PROZENTM, Z1PROZENTN = :P_Z1PROZENTN, "
                               "Z1PROZENTB = :P_Z1PROZENTB, Z1PROZENTE = :P_Z1PROZENTE",
                               "where LFDNR_FK        = :pLfdNr", "and BENUTZERKUERZEL = :BENUTZERKUERZEL"});
    BindWerte(sql, "P_Z1", {menge, netto, brutto, ertrag, prozentM, prozentN, prozentB, prozentE});
    sql.Bind(QStringLiteral("pLfdNr"), lfdnr).Bind(kStatistikBenutzer, FKuerzel);
    try {
        Exec(*qryUpdateStatistik, sql);
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("Fehler : ArtikelStatistik -> UpdateStatistik!"));
    }
}

QString TStatistik::GetName(int adresse)
{
    TStatistikSQL sql = TStatistikSQL::Of({"SELECT NAME, NAME2, NAME3, VORNAME, SUCHBEGRIFF", "FROM ADRESSEN", "WHERE LFDNR = :pLFDNR"});
    Open(*qryGetName, sql.Bind(QStringLiteral("pLFDNR"), adresse));
    // Reads from the open query, so all fields must be fetched before the Close below.
    auto feld = [this](const char *name) { return qryGetName->FieldByName(QLatin1String(name)).AsString(); };
    auto gefuellt = [](const QString &text) { return !text.trimmed().isEmpty(); };
    const QString name = feld("NAME"), name2 = feld("NAME2"), name3 = feld("NAME3"), vorname = feld("VORNAME");
    const QString suchbegriff = feld("SUCHBEGRIFF");
    qryGetName->Close();
    // Fields holding only blanks count as empty. NAME2 wins over everything; then comes NAME, with
    // VORNAME in front when filled, so "Muster" and "Eva" give "Eva Muster". Without either, NAME3
    // is used, and SUCHBEGRIFF last, returned even when it is empty.
    if (gefuellt(name2))
        return name2;
    if (gefuellt(name))
        return gefuellt(vorname) ? vorname + u' ' + name : name;
    return gefuellt(name3) ? name3 : suchbegriff;
}

QString TStatistik::GetRowCount() const
{
    // With ZeigeDie set and Anzahl 10 this gives "first 10", without a trailing blank, so the
    // statement has to supply the separator. The empty text sets no row limit.
    return Einstellungen.ZeigeDie ? QStringLiteral("first ") + QString::number(Einstellungen.Anzahl) : QString();
}

QString TStatistik::GetSortierung() const
{
    return Einstellungen.Menge ? QStringLiteral("1") : QStringLiteral("2");
}

// Works in two passes: it first collects the net values of both periods from the user's rows, then
// writes the change in percent back row by row.
void TStatistik::CalcStatistik()
{
    struct TZeile {
        int Lfdnr;
        TBcd Z0, Z1;
    };
    std::vector<TZeile> zeilen;
    Open(*qryStatistikChart, ForUser({"SELECT *", "FROM STATISTIK", "WHERE BENUTZERKUERZEL = :P_BENUTZERKUERZEL"},
                                          "P_BENUTZERKUERZEL"));
    for (; !qryStatistikChart->Eof(); qryStatistikChart->Next())
        zeilen.push_back({qryStatistikChart->FieldByName(QStringLiteral("LFDNR_FK")).AsInteger(),
                          qryStatistikChart->FieldByName(QStringLiteral("Z0NETTO")).AsBcd(),
                          qryStatistikChart->FieldByName(QStringLiteral("Z1NETTO")).AsBcd()});
    // The cursor is closed before the updates start, so the table is not changed while it is still
    // being read.
    qryStatistikChart->Close();
    for (const TZeile &zeile : zeilen) {
        // The key must be unique per user: two rows sharing one LFDNR_FK would both end up with
        // the change of the row read last. The quantity change is set to 0 in the same statement.
        TStatistikSQL sql = TStatistikSQL::Of({"update statistik ", "set diffproz=:DIFFPROZ,", "diffprozmenge=0",
                                   "where Benutzerkuerzel=:BENUTZERKUERZEL", "and LfdNr_Fk = :LFDNR_FK"});
        sql.Bind(QStringLiteral("DIFFPROZ"), QVariant::fromValue(DiffProzent(zeile.Z0, zeile.Z1)))
            .Bind(kStatistikBenutzer, FKuerzel)
            .Bind(QStringLiteral("LFDNR_FK"), zeile.Lfdnr);
        try {
            Exec(*qryCalcProz, sql);
        } catch (const std::exception &) {
            // One row without its change does not stop the others.
        }
    }
}

void TStatistik::InitVar()
{
    // Resets results only. Einstellungen stays as the window filled it, and the stored rows are
    // left to ClearStatistik.
    GPreisN = GPreisNVergl = TBcd();
    sGPreisN.clear();
    sGPreisNVergl.clear();
    Selektion = TopSummen = Sonstige = VerglSelektion = VerglTopSummen = VerglSonstige = TStatistikSummen();
    TopText.clear();
}

bool TStatistik::Starten()
{
    if (GetSQLAuftragArt().isEmpty())
        return false;
    const QString anzahl = CountAuftraege();
    if (OnAnzahlAuftraege)
        OnAnzahlAuftraege(anzahl);
    // Runs before the question about old rows, so the repair has already been made even when the
    // user then answers No.
    CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
    // The question appears only when the check returns false, and any answer but mrYes ends the
    // start. Yes deletes nothing at this point; emptying the rows is left to the evaluation.
    if (!CheckTempTables()
        && MsgBoxKeepingData(nullptr,
                             QStringLiteral("Es sind noch/schon Statistikdaten für diesen Benutzer vorhanden ! \n"
                                            "Um die Statistik durchzuführen dürfen keine Daten vorhanden sein !\n"
                                            "Möchten Sie die Daten löschen und fortfahren? Nein beendet die Statistik!"),
                             MB_YESNO | MB_ICONWARNING, mrNo)
               != mrYes) {
        MsgBox(QStringLiteral("Statistik kann nicht aufgerufen werden, da noch Daten vorhanden sind!"),
               MB_OK | MB_ICONSTOP);
        return false;
    }
    // Auswerten returns no result, so the true below means that the evaluation was called, not
    // that each of its statements succeeded.
    Auswerten();
    return true;
}

void TStatistik::Auswerten()
{
    // There is no default branch: a value outside the four options does nothing, and a compiler
    // with the matching warning enabled can report an option added without a case.
    switch (Einstellungen.Option) {
    case TStatistikOption::Kunden:
        KundenAuswertung();
        break;
    case TStatistikOption::Kundengruppen:
        KundenGruppenAuswertung();
        break;
    case TStatistikOption::Artikel:
        ArtikelAuswertung();
        break;
    case TStatistikOption::Artikelgruppen:
        ArtikelGruppenAuswertung();
        break;
    }
}
