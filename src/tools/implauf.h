#pragma once
// TImpLauf: the loop of a master-data import. It takes the source read
// whole, the mapping and the mode, and for every source row looks the
// row's number up, then adds, changes or deletes a record (or skips the
// row), each row in a transaction of its own on the given connection: the
// record, new groups, the record rules' writes and a stock booking commit
// together, and a row that fails leaves nothing behind while the rows
// before it stay. A failed row is counted, written to the log and skipped;
// so is a row of a text file with more fields than its title line (its
// fields would land shifted) and a new article whose number differs from
// another's only in letter case. A text longer than its field is cut to it,
// counted and logged with its row.
//
//   TImpLog log(ImpLogFileName(start));
//   TImpLauf lauf(dmBTKV->ndpfDBX, iaKunden, "AB", log);
//   lauf.OnFortschritt = [&](const TImpZaehler &z) { ...; return !cancelled; };
//   const TImpZaehler z = lauf.Run(quelle, mappings, imAppendUpdate);
//
// Every value reaches the database as a bound parameter; the update
// statement (BuildUpdateSQL) is prepared once per run, inserts once per set
// of columns.

#include "tools/impart.h"
#include "tools/impquelle.h"
#include "tools/impregeln.h"

#include <QStringList>
#include <functional>
#include <memory>

class TImpLog;
class TZNDBProviderFactory;

struct TImpZaehler {
    int Gesamt = 0;
    int Gelesen = 0;
    int Neu = 0;
    int Geaendert = 0;
    int Geloescht = 0;
    int Fehler = 0;
    int Leer = 0;
    int Doppelt = 0; // failed rows the database refused as duplicates
    int Gekuerzt = 0; // texts cut to their fields (each logged)
    bool Abgebrochen = false;
};

class TImpLauf {
public:
    TImpLauf(TZNDBProviderFactory &verbindung, TImpArt art, const QString &userKuerzel, TImpLog &log);
    ~TImpLauf();
    TImpLauf(const TImpLauf &) = delete;
    TImpLauf &operator=(const TImpLauf &) = delete;

    // Replaces the record rules (TImpBasisRegeln by default).
    void SetRegeln(std::unique_ptr<TImpRecordRules> regeln);
    // After every row; false stops the run before the next one.
    std::function<bool(const TImpZaehler &)> OnFortschritt;
    // The definition file the mapping came from, for the message that
    // refuses a file; empty when the mapping was made in the wizard.
    QString Definition;

    // Raises only when the run cannot start: EImpLauf for a file in which
    // no row gives a number or a name (imppflicht.h), which writes nothing,
    // or a statement that does not prepare. A row's failure, a number too
    // long for its column among them, is logged and counted.
    TImpZaehler Run(const TImpQuelle &quelle, const QStringList &mappings, TImportMode mode);

private:
    class TImpl;
    std::unique_ptr<TImpl> FImpl;
};
