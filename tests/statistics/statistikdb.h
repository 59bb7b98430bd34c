#pragma once
// A company for the sales statistics: a copy of the company database opened
// by the shared data module on the native connection for user "TST", with
// helpers that put customers, groups, articles and documents in by SQL, the
// statistics engine on that connection and a result window that records
// what it was shown together with the user's STATISTIK rows at that moment.

#include "base/zdmsgboxscript.h"
#include "schemasupport/moduletestdb.h"
#include "statistics/statistikeinstellungen.h"
#include "statistics/statistik.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <optional>

class TRecordingErgebnisFenster : public IStatistikErgebnisFenster {
public:
    explicit TRecordingErgebnisFenster(TModuleTestDatabase &data) : FData(data) {}
    void ShowModal(const TStatistikErgebnis &ergebnis) override;

    std::optional<TStatistikErgebnis> Ergebnis;
    // The rows as StatistikRows gives them, read while the window was shown.
    QStringList Rows;
    int Shown = 0;
    // Whether the run's transaction was still open when the window was shown.
    bool InTransaction = false;

private:
    TModuleTestDatabase &FData;
};

class TStatistikDatabase {
public:
    TStatistikDatabase();
    ~TStatistikDatabase();

    TModuleTestDatabase Data;
    TRecordingErgebnisFenster Fenster{Data};
    std::unique_ptr<TStatistik> Statistik;
    TScriptedAnswerer Answers;

    void Exec(const QString &script) { Data.Exec(script); }
    int Count(const QString &sql) { return Data.Count(sql); }
    QStringList Column(const QString &sql) { return Data.Column(sql); }

    int Kunde(const QString &nr, const QString &name, const QString &vorname = QString(),
              const QString &name2 = QString());
    int Gruppe(const QString &kurzbez, const QString &bezeichnung);
    void Zuordnen(int kunde, int gruppe);
    int Artikelgruppe(const QString &gruppe, const QString &bezeichnung);
    int Artikel(const QString &nr, const QString &bezeichnung, int gruppe);
    // A sales document of the kind with its net total (all in ENDBETRAG1NETTO)
    // and yield; posted and not done unless the assignments say otherwise.
    int Beleg(int kunde, int auftragart, const QDate &datum, const QString &netto, const QString &ertrag = "0",
              const QString &assignments = QString());
    void Position(int beleg, int artikel, const QString &menge, const QString &netto, const QString &ertrag = "0",
                  const QString &assignments = QString());
    void Markieren(const QString &column, int lfdnr);

    // The user's STATISTIK rows by POS: "POS INTERNENR BEZEICHNUNG | Z0 quantity net yield share |
    // Z1 quantity net yield share | DIFF quantity net yield percent", numbers in their shortest form.
    QStringList StatistikRows(const QString &user = QStringLiteral("TST"));
    static QStringList RowsOf(TModuleTestDatabase &data, const QString &user);

private:
    int NewLfdnr();
    int FNextNr = 1;
};

// A year period.
TStatistikZeitraum Jahr(int jahr);
