// The run of the order export: the scan of the script, the walk over the
// documents and their files, the writing of the lines and the program
// started on each file.

#include "forms/atrexportmod.h"

#include "base/codepage.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/formatdatetime.h"
#include "base/savefile.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "base/zdstr.h"
#include "forms/znprogressform.h"
#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "schema/fieldreplacer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <functional>

// One export file, through a TSaveFile (base/savefile.h): it replaces the
// old one at Commit only when complete; a file the disk took only in part,
// or one dropped unfinished, leaves the old one as it was. Its errors are
// kept as text for the run's log and messages.
class TAtrExport::TExportFile {
public:
    TExportFile(const QString &fileName, bool utf8) : FFile(fileName), FUtf8(utf8) {}

    bool Open() { return Try([this] { FFile.Open(); }); }
    const QString &ErrorString() const { return FError; }

    void WriteLine(const QString &line)
    {
        if (FUtf8)
            FBuffer += line.toUtf8();
        else
            AppendAnsi(FBuffer, line);
        FBuffer += "\r\n";
        if (FBuffer.size() >= kBufferSize)
            Flush();
    }

    bool Commit()
    {
        Flush();
        return Try([this] { FFile.Commit(); });
    }

private:
    static constexpr qsizetype kBufferSize = 1 << 16;

    bool Try(const std::function<void()> &step) { return SaveFileStep(FError, step); }

    // After the first failure nothing more is written: the file is failed.
    void Flush()
    {
        const QByteArray bytes = std::exchange(FBuffer, QByteArray());
        Try([&] { FFile.Write(bytes); });
    }

    TSaveFile FFile;
    bool FUtf8;
    QByteArray FBuffer;
    QString FError;
};

namespace {

const char16_t *const kMarkerWords[] = {u"!BeginAuftrag", u"!EndAuftrag", u"!BeginAtrpos", u"!EndAtrpos"};

constexpr int kCmdEncodeXML = 5;
constexpr int kCmdTrim = 6;
constexpr int kCmdFormatDateTime = 7;

// The shell's text of a failed start ("Die Datei ... konnte nicht gefunden werden.").
QString ShellExecErrorText(int code, const QString &program)
{
    try {
        HandleShellExecute(code, program);
    } catch (const std::exception &e) {
        return ExceptionText(e);
    }
    return QStringLiteral("Fehler %1").arg(code);
}

// A program named without folder is looked for on the search path, as the
// desktop's start does.
QString ProgramPath(const QString &program)
{
    if (program.contains(u'/') || QFileInfo::exists(program))
        return program;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : found;
}

} // namespace

bool TAtrExport::ScanLines()
{
    FLines.clear();
    FLines.reserve(size_t(DefData.Count()));
    FEncodeXML = FTrim = false;
    FDateTimeFormat = DefaultDateTimeFormat;
    int *markers[] = {&FBeginAuftrag, &FEndAuftrag, &FBeginAtrpos, &FEndAtrpos};
    for (int *marker : markers)
        *marker = -1;
    for (int i = 0; i < DefData.Count(); ++i) {
        const QString &text = DefData[i];
        TLine line;
        if (text.startsWith(u'!')) {
            const qsizetype blank = text.indexOf(u' ');
            line.Command = FindAtrExportCommand(blank < 0 ? text : text.left(blank));
            if (line.Command != 0 && blank >= 0)
                line.Argument = text.mid(blank + 1);
        }
        if (line.Command >= 1 && line.Command <= 4)
            *markers[line.Command - 1] = i;
        FEncodeXML = FEncodeXML || line.Command == kCmdEncodeXML;
        FTrim = FTrim || line.Command == kCmdTrim;
        FLines.push_back(line);
    }
    for (int m = 0; m < 4; ++m)
        if (*markers[m] < 0) {
            MsgBoxFmt(nullptr, QStringLiteral("Der Marker %s wurde nicht gefunden!"),
                      {QString::fromUtf16(kMarkerWords[m])}, MB_OK);
            return false;
        }
    return true;
}

bool TAtrExport::HasUtf8Declaration() const
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml\\s[^>]*\\bencoding\\s*=\\s*[\"']utf-8[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    for (size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i].Command == 0)
            return declaration.match(DefData[int(i)]).hasMatch();
    return false;
}

void TAtrExport::OpenDocuments()
{
    if (DocumentLfdnr != 0)
        FAtrBst->OpenLfdnr(DocumentLfdnr);
    else
        FAtrBst->Open();
}

bool TAtrExport::Names(const QString &prefix) const
{
    const QString placeholder = u'#' + prefix;
    if (FilePattern.contains(placeholder, Qt::CaseInsensitive))
        return true;
    for (size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i].Command == 0 && DefData[int(i)].contains(placeholder, Qt::CaseInsensitive))
            return true;
    return false;
}

void TAtrExport::OpenDocumentData()
{
    FAtrpos->Open();
    if (FReadKunAdresse)
        FKunAdresse->Open();
    if (FReadLfrAdresse)
        FLfrAdresse->Open();
    OpenArtikel();
}

void TAtrExport::OpenArtikel()
{
    if (FReadArtikel)
        FArtikel->Open();
}

QString TAtrExport::BuildFileName()
{
    FInFileName = true;
    const auto done = qScopeGuard([this] { FInFileName = false; });
    return FReplacer->ReplaceFields(FilePattern);
}

QString TAtrExport::DocumentNumber() const
{
    return Trim(FAtrBst->Get_AUFTRAGNR());
}

bool TAtrExport::Execute()
{
    FErrorCount = 0;
    if (Trim(DefData.Text()).isEmpty()) {
        MsgBox(nullptr, QStringLiteral("Es ist kein Definitionsscript vorhanden."), MB_OK);
        return false;
    }
    if (!ScanLines())
        return false;
    const bool utf8 = HasUtf8Declaration();
    // An object the script names nowhere is not read.
    FReadKunAdresse = Names(QStringLiteral("KUNADRESSE."));
    FReadLfrAdresse = Names(QStringLiteral("LFRADRESSE."));
    FReadArtikel = Names(QStringLiteral("ARTIKEL."));
    // One transaction for all the reading (none when the caller runs one):
    // each open would otherwise start and commit one of its own.
    FAtrBst->StartTransaction();
    auto transaction = qScopeGuard([this] { EndReading(); });
    OpenDocuments();
    if (FAtrBst->Eof())
        return false;

    StartProgressForm(QStringLiteral("Exportiere Aufträge"), DocumentLfdnr != 0 ? 1 : FAtrBst->GetCount(), 1);
    const auto end = qScopeGuard([this] { LogEnd(); });
    bool complete = true;
    while (!FAtrBst->Eof()) {
        if (!StepProgressForm()) {
            complete = false;
            break;
        }
        OpenDocumentData();
        FExportFileName = BuildFileName();
        bool stop = false;
        if (!MayWrite(stop)) {
            complete = false;
            if (stop)
                break;
            FAtrBst->Next();
            continue;
        }
        Log(MultiFiles ? Format(QStringLiteral("Exportiere Auftrag %s in die Datei %s"),
                                {DocumentNumber(), FExportFileName})
                       : Format(QStringLiteral("Exportiere alle Aufträge in die Datei %s"), {FExportFileName}));
        TExportFile file(FExportFileName, utf8);
        if (!file.Open()) {
            complete = false;
            if (CreateFailed(file.ErrorString(), stop))
                break;
            FAtrBst->Next();
            continue;
        }
        const bool written = WriteLines(file);
        if (!file.Commit()) {
            ++FErrorCount;
            Log(file.ErrorString());
            complete = false;
        } else {
            StartApp();
        }
        complete = complete && written;
        if (!MultiFiles)
            break;
        FAtrBst->Next();
    }
    return complete;
}

// Asks before an existing file is replaced; false when this document's file
// is left out, stop set when the run ends here.
bool TAtrExport::MayWrite(bool &stop)
{
    if (!QFileInfo::exists(FExportFileName))
        return true;
    const int answer = MsgBoxKeepingData(
        nullptr,
        Format(QStringLiteral("Die Datei \"%s\" existiert schon.\r\nSoll sie überschrieben werden?"), {FExportFileName}),
        MB_YESNOCANCEL | MB_ICONQUESTION, mrNo);
    if (answer == mrYes)
        return true;
    if (answer == mrNo && MultiFiles) {
        ++FErrorCount;
        LogFmt(QStringLiteral("Export in Datei \"%s\" nicht durchgeführt, da schon vorhanden"), {FExportFileName});
        return false;
    }
    Log(QStringLiteral("Abbruch"));
    stop = true;
    return false;
}

// Reports a file that could not be made; true when the run ends here.
bool TAtrExport::CreateFailed(const QString &error, bool &stop)
{
    ++FErrorCount;
    const QString headline = Format(QStringLiteral("Bei Erstellen der Datei \"%s\" ist ein Fehler aufgetreten:"),
                                    {FExportFileName});
    const QString reason = QStringLiteral("EFCreateError.") + error;
    Log(headline);
    Log(reason);
    stop = true;
    if (MultiFiles) {
        if (MsgBox(nullptr,
                   headline + QStringLiteral("\r\n") + reason
                       + QStringLiteral("\r\n\r\nSoll der Export fortgeführt werden?"),
                   MB_YESNO | MB_ICONQUESTION)
            == mrYes) {
            LogFmt(QStringLiteral("Auftrag \"%s\" wurde nicht exportiert"), {DocumentNumber()});
            stop = false;
            return false;
        }
    } else {
        MsgBox(nullptr, headline + QStringLiteral("\r\n") + reason, MB_OK);
    }
    Log(QStringLiteral("Abbruch"));
    return true;
}

// The lines of one file; false when a cancel ended a shared file early.
bool TAtrExport::WriteLines(TExportFile &file)
{
    const int count = int(FLines.size());
    int i = 0;
    while (i < count) {
        const TLine &line = FLines[size_t(i)];
        if (i == FBeginAtrpos) {
            FAtrpos->First();
            OpenArtikel();
        } else if (i == FEndAtrpos) {
            FAtrpos->Next();
            OpenArtikel();
            if (!FAtrpos->Eof()) {
                i = FBeginAtrpos + 1;
                continue;
            }
        } else if (i == FEndAuftrag && !MultiFiles) {
            if (!StepProgressForm())
                return false;
            FAtrBst->Next();
            if (!FAtrBst->Eof()) {
                OpenDocumentData();
                i = FBeginAuftrag + 1;
                continue;
            }
        } else if (line.Command == kCmdFormatDateTime) {
            FDateTimeFormat = line.Argument.isEmpty() ? DefaultDateTimeFormat : line.Argument;
        } else if (line.Command == 0) {
            file.WriteLine(FReplacer->ReplaceFields(DefData[i]));
        }
        ++i;
    }
    return true;
}

void TAtrExport::StartApp()
{
    if (Trim(AppStart).isEmpty())
        return;
    QStringList arguments = QProcess::splitCommand(AppParam);
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("#exportdatei"), FExportFileName, Qt::CaseInsensitive);
    const int code = ShellExecArguments(ProgramPath(Trim(AppStart)), arguments, QString());
    if (code > 32)
        return;
    ++FErrorCount;
    LogFmt(QStringLiteral("Das Programm \"%s\" konnte nicht gestartet werden: %s"),
           {AppStart, ShellExecErrorText(code, AppStart)});
}

void TAtrExport::EndReading()
{
    // Nothing was written: ending the reading cannot lose anything, and a
    // failure to end it must not hide the error that may be on its way.
    try {
        FAtrBst->Commit();
    } catch (...) {
    }
}

void TAtrExport::LogEnd()
{
    StopProgressForm();
    // Also on the way out of a database error: nothing may escape from here.
    try {
        Log(QStringLiteral("Export abgeschlossen"));
        if (FErrorCount > 0)
            LogFmt(QStringLiteral("%s Fehler aufgetreten"), {QString::number(FErrorCount)});
    } catch (...) {
    }
}
