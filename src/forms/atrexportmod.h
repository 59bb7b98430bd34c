#pragma once
// TAtrExport: the order export. A definition script (DefData) lays out a
// text file: output lines holding placeholders ("#Auftrag.Auftragnr",
// "#Atrpos.Menge", any case) and command lines:
//
//   !BeginAuftrag ... !EndAuftrag   the document block, once per document of the file
//   !BeginAtrpos ... !EndAtrpos     the position block, once per position (once when there is none)
//   !EncodeXML                      every value escaped for XML, for the whole run
//   !Trim                           every value without surrounding blanks, for the whole run
//   !FormatDateTime <format>        dates from here on by the format (formatdatetime.h);
//                                   without one, the short date and long time again
//
// All four markers must be there (the last of repeated ones counts). A line
// beginning with "!" and another word is written like any output line. The
// lines before and after the document block are written once per file.
//
// Placeholders are "#" and a name registered at creation: the fields of the
// document (prefix "AUFTRAG."), its positions ("ATRPOS.", by POS), its
// customer ("KUNADRESSE."), its second address ("LFRADRESSE.", customers
// only, as the first) and the current position's article ("ARTIKEL."), then
// "ATRPOS.RECORDCOUNT" (the document's position rows of every kind) and
// "AUFTRAG.DATUMJJJJMMTT". A "#" before anything else stays as it is. An
// address's GRUPPE gives its group names ("Handel;Export"); a date that is
// NULL or the day zero gives an empty text.
//
//   TAtrExport exporter;                     // takes its five table objects from the pools
//   exporter.DefData.SetCommaText(SysSetupBin().ReadString("AtrExpDefData1"));
//   exporter.DocumentLfdnr = auftrag;        // or CopyFilter(list, order) and 0
//   exporter.FilePattern = WithBackSlash(folder) + "RG #Auftrag.Auftragnr.xml";
//   exporter.OnLog = [](TAtrExport &, const QString &line) { ... };
//   if (exporter.Execute()) Attach(exporter.ExportFileName());
//
// Files are written through a save file: what stood there before is
// replaced only when the new file is complete (or cut short by a cancel),
// never by a run that failed. A script whose XML declaration names UTF-8 is
// written in UTF-8, any other in Windows-1252, each line ending in CR LF. The
// values of a file name lose "/", "\" and ":", so no file lands outside its
// folder. AppStart (a program, or a file the desktop opens) is started after
// each file without waiting; its parameters are split as a command line and
// "#exportdatei" in each becomes the file's name.
//
// An existing file is only replaced when the user says so; a run without a
// person keeps it. Database errors reach the caller, after the progress
// window has been closed and the closing lines logged.

#include "base/stringlist.h"
#include "db/znpoolobject.h"
#include "db/znqueryslave.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class TArtikel;
class TAtrBst;
class TAtrpos;
class TField;
class TFieldReplacer;
class TKunde;
class TZNDBObject;

class TAtrExport {
public:
    using TLogEvent = std::function<void(TAtrExport &sender, const QString &text)>;

    TAtrExport();
    ~TAtrExport();
    TAtrExport(const TAtrExport &) = delete;
    TAtrExport &operator=(const TAtrExport &) = delete;

    // A document list's filter (list may be none) and the order of its grid
    // (empty: by document number).
    void CopyFilter(const TZNDBObject *list, const TOrderByData &order);

    // Runs the export. True when every document of the run went completely
    // into its file; false when the script is empty or lacks a marker (the
    // user was told), when no document matched, and when a file was left
    // out, could not be made or was cut short by a cancel.
    bool Execute();

    // 1 ... 7 for "!BeginAuftrag", "!EndAuftrag", "!BeginAtrpos",
    // "!EndAtrpos", "!EncodeXML", "!Trim", "!FormatDateTime" (any case), else 0.
    static int FindAtrExportCommand(const QString &word);
    // 1 "Atrpos.RecordCount", 2 "Auftrag.DatumJJJJMMTT" (any case), else 0.
    static int FindAtrExportField(const QString &name);
    static QStringList CommandWords();

    // The registered names (upper case, without "#"), as registered.
    QStringList FieldNames() const;
    // What a script editor offers: the command words, then "#" and each
    // registered name, sorted without regard to case.
    QStringList CompletionList() const;

    void Log(const QString &text);
    void LogFmt(const QString &format, const QVariantList &args);

    TStringList DefData;
    qint64 DocumentLfdnr = 0; // 0: every document of the copied filter
    QString FilePattern;       // folder, separator, file name; may hold placeholders
    bool MultiFiles = false;   // one file per document
    QString AppStart;
    QString AppParam;
    TLogEvent OnLog;

    int ErrorCount() const { return FErrorCount; }
    // The last file name built, placeholders replaced.
    const QString &ExportFileName() const { return FExportFileName; }

private:
    struct TLine {
        int Command = 0; // FindAtrExportCommand of its first word, 0 for an output line
        QString Argument;
    };
    class TExportFile;

    void FillFieldlist();
    void FieldReplacerEncode(const QString &name, TField *field, QString &value);
    QString AddressGroups(const TZNDBObject &address) const;
    QString DateText(const QString &name, const TField &field);
    QString ComputedValue(int computed);

    bool ScanLines();
    bool HasUtf8Declaration() const;
    bool Names(const QString &prefix) const;
    void OpenDocuments();
    void OpenDocumentData();
    void OpenArtikel();
    void EndReading();
    QString BuildFileName();
    QString DocumentNumber() const;
    bool MayWrite(bool &stop);
    bool CreateFailed(const QString &error, bool &stop);
    bool WriteLines(TExportFile &file);
    void StartApp();
    void LogEnd();

    TZNObjHandle<TAtrBst> FAtrBst;
    TZNObjHandle<TAtrpos> FAtrpos;
    TZNObjHandle<TKunde> FKunAdresse;
    TZNObjHandle<TKunde> FLfrAdresse;
    TZNObjHandle<TArtikel> FArtikel;
    std::unique_ptr<TFieldReplacer> FReplacer;
    TField *FKunGruppe = nullptr;
    TField *FLfrGruppe = nullptr;

    std::vector<TLine> FLines;
    int FBeginAuftrag = -1, FEndAuftrag = -1, FBeginAtrpos = -1, FEndAtrpos = -1;
    bool FEncodeXML = false;
    bool FTrim = false;
    bool FInFileName = false;
    bool FReadKunAdresse = true;
    bool FReadLfrAdresse = true;
    bool FReadArtikel = true;
    QString FDateTimeFormat;
    int FErrorCount = 0;
    QString FExportFileName;
};
