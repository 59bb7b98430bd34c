#pragma once
// The two runs of the XML-import window, GUI-free: the internet run fetches
// the order document of one shop source over HTTP or HTTPS, the folder run
// reads the ticked XML and CSV files of a folder; both stage the orders
// through TImpAuftragStaging. A stop that ends the run before anything is
// staged is a message box with the owner window (answered by the scripted
// answerer in tests); what happens while staging goes to the log.
//
//   TStringList log;
//   TAtrXMLImportLauf lauf(log, fenster);
//   lauf.OnLogStart = [&] { ZeigeLogSeite(); };
//   if (lauf.InternetLauf(2, true)) ZeigeImportierteAuftraege();
//
// The internet run moves the source's next order number on (never back)
// after a complete run. The folder run archives ("A"), deletes ("D") or
// leaves ("N") each file after its document was staged whole; a file that
// could not be staged, that broke off or held lines that could not be read
// (its whole orders staged), or that could not be archived, stays, and the
// loop ends there.

#include "base/stringlist.h"
#include "shop/atrxmlimpquelle.h"
#include "shop/impauftragstaging.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// A file of the folder list.
struct TAtrXMLImpDatei {
    QString Name;
    QDateTime Datum;
};

// The order files of the folder: "*.xml", then "*.csv" (any case), each
// sorted by name; names beginning with "." are left out. Empty when the
// folder does not exist.
QList<TAtrXMLImpDatei> AtrXMLImpDateien(const QString &ordner);

// What the folder page asks for.
struct TAtrXMLImpDateiAuftrag {
    QString Ordner;
    QString DefinitionsDatei;
    QString Modus = QStringLiteral("A"); // "A" archive, "D" delete, "N" leave
    QString ArchivOrdner;
    QString AtrNrOffset, KunNrOffset, LfrNrOffset; // as typed; 0 when no integer
    QStringList Dateien;                            // the ticked names, in list order
};

class TAtrXMLImportLauf {
public:
    TAtrXMLImportLauf(TStringList &log, QWidget *owner);

    // Called when the run starts to log (the window shows its log page).
    std::function<void()> OnLogStart;

    // Source nr (1 to 5; 0 none ticked), saving the answer to a file when
    // toFile. True when the run got through to its end: the imported
    // orders are then shown. Raises what the database raised while
    // staging; the next order number is then left as it was.
    bool InternetLauf(int nr, bool toFile);
    // True when the last file's document was staged.
    bool DateiLauf(const TAtrXMLImpDateiAuftrag &auftrag);

    TImpAuftragStaging &Staging() { return FStaging; }

private:
    // The answer of the source's address; false (said) on a failure.
    bool Anfordern(const TAtrXMLImpQuelle &quelle, QByteArray &antwort);
    // Asks the file the answer is saved to; false when cancelled.
    bool DownloadDatei(QString &datei);
    bool LeseDefinition(const QString &datei, QString &definition);
    // The file's document as XML, and the warning of its encoding (empty
    // when there is none); false (said) when it is missing, unreadable or empty.
    bool LeseDatei(const QString &pfad, QString &text, QString &warnung);
    bool DateiImportieren(const TAtrXMLImpDateiAuftrag &auftrag, const QString &name, const QString &definition);
    bool NachImport(const TAtrXMLImpDateiAuftrag &auftrag, const QString &name);
    void Stop(const QString &text);
    void Log(const QString &line) { FLog.Add(line); }

    TStringList &FLog;
    QWidget *FOwner;
    TImpAuftragStaging FStaging;
};
