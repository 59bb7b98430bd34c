#include "db/vavoraror.h"

#include "base/codepage.h"
#include "base/dberror.h"
#include "base/exceptionname.h"
#include "base/diagnosissink.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/processinstance.h"
#include "base/secrettext.h"
#include "base/verove.h"
#include "base/zdfilectrl.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "db/appterminate.h"
#include "db/debugviewer.h"
#include "db/diagnosismail.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <mutex>

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kIniName = QStringLiteral("vavoraror.ini");
const QString kSQLSection = QStringLiteral("SQL-Commands");
const QString kXMLDeclaration = QStringLiteral(R"(<?xml version="1.0" encoding="windows-1252" standalone="yes"?>)");

// Texts from messages and data may end their lines with LF alone; the file
// is CR LF throughout, and the indentation follows every line break.
QString WithCRLF(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString result = text;
    result.replace(kCRLF, QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    result.replace(QStringLiteral("\n"), kCRLF);
    return result;
}

// The message with what the error carries beyond its text: for a server
// error its status code, as the log's readers need it to look the error up.
QString MessageOf(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const EDatabaseError *>(&e)) {
        if (db->IscCode() != 0)
            return db->Message() + QStringLiteral(" (Code:%1)").arg(db->IscCode());
        return db->Message();
    }
    if (const auto *ex = dynamic_cast<const Exception *>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

bool IsSecretParam(const QString &name)
{
    return SameText(name, QStringLiteral("User_Name")) || IsSecretName(name);
}

QString NowText(const QString &format)
{
    return QDateTime::currentDateTime().toString(format);
}

} // namespace

QString XMLLogAttribute(const QString &name, const QString &value)
{
    return name + QStringLiteral("=\"") + XMLEncode(value) + u'"';
}

QString XMLLogText(const QString &text)
{
    // XMLEncode writes every "&" of the text as "&amp;", so each "&quot;" and
    // "&apos;" of its result stands for a quote, which element text may hold.
    QString result = XMLEncode(text);
    result.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    result.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return result;
}

TVavorarorStream::TVavorarorStream(const QString &fileName) : QFile(fileName)
{
    if (!OpenLogFile(*this, QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden: %s"), fileName,
                                   errorString()));
}

TVavoraror::TVavoraror() = default;

TVavoraror::~TVavoraror()
{
    bool closed = false;
    CloseLogFile(closed);
    // Without an application there is nobody to ask.
    if (closed && QCoreApplication::instance())
        OfferMail();
}

// ---- vavoraror.ini -----------------------------------------------------------

QString TVavoraror::VavorarorIniFile() const
{
    for (const QString &folder : {PrgData().ProgrammPfad, PrgDatenPfad()}) {
        if (!folder.isEmpty() && QFileInfo(folder + kIniName).isFile())
            return folder + kIniName;
    }
    return QString();
}

void TVavoraror::ReadVavoraror()
{
    const QString fileName = VavorarorIniFile();
    if (fileName.isEmpty())
        return;
    TzdIniFile ini(fileName);
    ini.ErrorMode = TzdCustomIniFile::emIgnore; // an unreadable file counts as missing

    const QString debug = QStringLiteral("Debug");
    const QString gx = QStringLiteral("GXDebug");
    dbgOnce = ini.ReadBool(QStringLiteral("Init"), QStringLiteral("Once"));
    dbgNoMsgBox = ini.ReadBool(QStringLiteral("Log"), QStringLiteral("NoMsgBox"));
    EMail = ini.ReadString(QStringLiteral("Log"), QStringLiteral("EMail"));
    dbgActive = ini.ReadBool(debug, QStringLiteral("Active"));
    dbgDBInfo = ini.ReadBool(debug, QStringLiteral("DBInfo"));
    dbgDBTransaction = ini.ReadBool(debug, QStringLiteral("Transaction"));
    dbgTATimeout = ini.ReadBool(debug, QStringLiteral("TATimeout"));
    dbgDBLock = ini.ReadBool(debug, QStringLiteral("Lock"));
    dbgDBEdit = ini.ReadBool(debug, QStringLiteral("Edit"));
    dbgWindows = ini.ReadBool(debug, QStringLiteral("Windows"));
    dbgObjects = ini.ReadBool(debug, QStringLiteral("Objects"));
    dbgActions = ini.ReadBool(debug, QStringLiteral("Actions"));
    dbgStatusbar = ini.ReadBool(debug, QStringLiteral("Statusbar"));
    dbgListLabel = ini.ReadBool(debug, QStringLiteral("ListLabel"));
    dbgMCLogBox = ini.ReadBool(debug, QStringLiteral("MCLogBox"));
    dbgEBay = ini.ReadBool(debug, QStringLiteral("ebay"));
    dbgTapi = ini.ReadBool(debug, QStringLiteral("Tapi"));
    dbgTapiExtended = ini.ReadBool(debug, QStringLiteral("TapiExtended"));
    dbgTapiDevice = ini.ReadBool(debug, QStringLiteral("TapiDevice"));
    dbgTATimer = ini.ReadTime(debug, QStringLiteral("TATimer"), QTime());
    if (!dbgTATimer.isValid())
        dbgTATimer = ini.ReadDateTime(debug, QStringLiteral("TATimer"), QDateTime()).time();
    dbgDBGXDBPrepareDataset = ini.ReadBool(gx, QStringLiteral("PrepareDataSet"));
    dbgLogGXDB = ini.ReadBool(gx, QStringLiteral("Log"));
    SQLInSimpleConnect = ini.ReadBool(QStringLiteral("SQL"), QStringLiteral("InSimpleConnect"));

    if (!ReadSQLCommands(ini)) {
        FSQLCommands.reset();
        MsgBox(QStringLiteral("Vavoraror Fehler #1"));
        TerminateApplication();
        return;
    }
    if (dbgOnce)
        RenameForOnce(fileName);
    if (dbgActive)
        OpenLog();
}

// False when the statements do not match their checksum (or cannot be
// unscrambled): someone changed them, and none of them may run.
bool TVavoraror::ReadSQLCommands(TzdCustomIniFile &ini)
{
    FSQLCommands.reset();
    if (!ini.SectionExists(kSQLSection))
        return true;
    auto commands = std::make_unique<TStringList>();
    ini.ReadSectionValues(kSQLSection, *commands);
    if (ini.ReadBool(QStringLiteral("SQL"), QStringLiteral("CSQL"))) {
        try {
            for (int i = 0; i < commands->Count(); ++i)
                commands->SetValueFromIndex(i, Decrypt(commands->ValueFromIndex(i)));
        } catch (const Exception &) {
            return false;
        }
    }
    QString text;
    for (int i = 0; i < commands->Count(); ++i)
        text += (*commands)[i] + kCRLF;
    const qint64 checksum = StrToOrd(text);
    if (checksum != 0 && checksum != ini.ReadInt64(QStringLiteral("Init"), QStringLiteral("CS"), 0))
        return false;
    FSQLCommands = std::move(commands);
    return true;
}

// The settings serve one start only: the file gets a name nobody reads.
void TVavoraror::RenameForOnce(const QString &iniFile)
{
    const QString target = QFileInfo(iniFile).absolutePath() + QStringLiteral("/DGS")
                           + NowText(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".ok");
    if (!QFile::rename(iniFile, target))
        LogNote(Format(QStringLiteral("Die Datei %s konnte nicht in %s umbenannt werden; ihre Einstellungen gelten "
                                      "auch beim nächsten Start."),
                       iniFile, target));
}

// ---- the log file ---------------------------------------------------------------

QString TVavoraror::LogFolder() const
{
    const QString folder = ApplicationLogPath();
    if (ForceLogDir(folder))
        return folder;
    const QString personal = PrgPersonalPfad();
    if (!personal.isEmpty() && ForceLogDir(personal + QStringLiteral("Log/")))
        return personal + QStringLiteral("Log/");
    return QString();
}

// The name has whole seconds: the program and its import tool, or two
// programs of one computer, can open their logs in the same second. A name
// taken already gets a number, so that no log overwrites another one.
std::unique_ptr<TVavorarorStream> TVavoraror::CreateLogStream(const QString &stem)
{
    constexpr int kNamesPerSecond = 100;
    for (int number = 1;; ++number) {
        FLogFileName = stem + (number == 1 ? QString() : QStringLiteral(" (%1)").arg(number)) + QStringLiteral(".xml");
        try {
            return std::make_unique<TVavorarorStream>(FLogFileName);
        } catch (const Exception &) {
            if (number == kNamesPerSecond || !QFileInfo(FLogFileName).isFile())
                throw;
        }
    }
}

bool TVavoraror::OpenLog()
{
    std::lock_guard lock(FLogLock);
    if (FLogStream)
        return true;
    const QString folder = LogFolder();
    if (folder.isEmpty())
        return false;
    FIndent = 0;
    FLogID = 0;
    try {
        FLogStream = CreateLogStream(folder + QStringLiteral("DGS ") + NowText(QStringLiteral("yyyyMMdd hhmmss")));
    } catch (const Exception &) {
        // Once per run: every later entry tries again, and a box at each of
        // them would make the program unusable.
        if (!FOpenFailureShown) {
            FOpenFailureShown = true;
            MsgBox(Format(QStringLiteral("Die Protokolldatei %s kann nicht erstellt werden.\r\nEventuell fehlen die "
                                         "Benutzerrechte zum Schreiben in das Log-Verzeichnis. Daher werden keine\r\n"
                                         "Diagnoseinformationen aufgezeichnet."),
                          FLogFileName));
        }
        FLogFileName.clear();
        return false;
    }
    const TPrgData &prg = PrgData();
    WriteLog(kXMLDeclaration);
    const QString dateTime = FormatSettings().ShortDateFormat + u' ' + FormatSettings().LongTimeFormat;
    LogXMLTag(QStringLiteral("Log"),
              QStringList{XMLLogAttribute(QStringLiteral("Datum"), NowText(dateTime)),
                          XMLLogAttribute(QStringLiteral("Name"), prg.Get_CompleteName()),
                          XMLLogAttribute(QStringLiteral("Build"),
                                           prg.ReleaseDatum.date().toString(FormatSettings().ShortDateFormat)),
                          XMLLogAttribute(QStringLiteral("Computername"), PrgComputerName())}
                  .join(u' '));
    LogDBInfo();
    return true;
}

void TVavoraror::CloseLogFile(bool &closed)
{
    std::lock_guard lock(FLogLock);
    closed = bool(FLogStream);
    if (!closed)
        return;
    LogXMLEndTag(QStringLiteral("Log"));
    FLogStream.reset();
}

void TVavoraror::CloseLog()
{
    bool closed = false;
    CloseLogFile(closed);
    if (closed)
        OfferMail(); // outside the lock: other threads may go on logging meanwhile
}

void TVavoraror::OfferMail()
{
    if (Trim(EMail).isEmpty() || FLogFileName.isEmpty())
        return;
    const int answer = MsgBox(nullptr,
                              Format(QStringLiteral("Es wurden Diagnoseinformationen aufgezeichnet.\r\nSollen diese jetzt "
                                                    "per E-Mail an die Adresse\r\n%s versendet werden?"),
                                     EMail),
                              QStringLiteral("E-Mail Versand"), MB_YESNOCANCEL);
    if (answer != mrYes)
        return;
    // The mail program shows its own errors once it runs; without one the
    // user learns where the log is, to send it himself.
    if (!LaunchDiagnosisMail({Trim(EMail), Format(QStringLiteral("Diagnoseprotokoll von %s"), PrgData().Get_Produktname()),
                              QStringLiteral("Diagnoseprotokoll\r\n\r\n(Eventuelle Fehlerbeschreibung, verwendete "
                                             "Hardware nicht vergessen)"),
                              {FLogFileName}}))
        MsgBox(nullptr, NoMailProgramText(FLogFileName), MB_OK | MB_ICONINFORMATION);
}

void TVavoraror::WriteLog(const QString &text)
{
    std::lock_guard lock(FLogLock);
    if (!FLogStream && !OpenLog())
        return;
    // The last gate before the disk: no password in any entry, whoever wrote it.
    const QString masked = MaskSecrets(text);
    FLogStream->write(ToAnsi(masked + kCRLF));
    if (dbgLogGXDB)
        SendToDebugViewer(masked);
}

void TVavoraror::Log(const QString &text)
{
    std::lock_guard lock(FLogLock);
    // Opened first, so the entry gets the depth of the freshly opened log.
    if (!OpenLog())
        return;
    const QString indent(FIndent.load(), u' ');
    WriteLog(indent + WithCRLF(text).replace(kCRLF, kCRLF + indent));
}

// ---- elements ------------------------------------------------------------------------

QString TVavoraror::MakeXMLTag(const QString &name, const QString &attributes, bool selfClosing) const
{
    QString tag = u'<' + name;
    if (!attributes.isEmpty())
        tag += u' ' + attributes;
    tag += u' ' + XMLLogAttribute(QStringLiteral("Zeit"), NowText(QStringLiteral("hh:mm:ss zzz")));
    if (selfClosing)
        tag += QStringLiteral(" /");
    return tag + u'>';
}

QString TVavoraror::MakeXMLEndTag(const QString &name) const
{
    return QStringLiteral("</") + name + u'>';
}

QString TVavoraror::MakeXML(const QString &name, const QString &attributes, const QString &content) const
{
    if (content.isEmpty())
        return MakeXMLTag(name, attributes, true);
    const QString text = WithCRLF(content);
    if (!text.contains(kCRLF))
        return MakeXMLTag(name, attributes, false) + text + MakeXMLEndTag(name);
    return MakeXMLTag(name, attributes, false) + kCRLF + u' ' + QString(text).replace(kCRLF, kCRLF + u' ') + kCRLF
           + MakeXMLEndTag(name);
}

void TVavoraror::LogXMLTag(const QString &name, const QString &attributes)
{
    Log(MakeXMLTag(name, attributes, false));
    ++FIndent;
}

void TVavoraror::LogXMLEndTag(const QString &name)
{
    const int depth = FIndent.load();
    FIndent = depth > 0 ? depth - 1 : 0;
    Log(MakeXMLEndTag(name));
}

void TVavoraror::LogXML(const QString &name, const QString &attributes, const QString &content)
{
    Log(MakeXML(name, attributes, content));
}

void TVavoraror::LogNote(const QString &text)
{
    LogXML(QStringLiteral("Hinweis"), QString(), XMLLogText(text));
}

int TVavoraror::Get_LogID()
{
    return ++FLogID;
}

// ---- database information and exceptions -------------------------------------------------

void TVavoraror::LogDBInfo()
{
    const TPrgData &prg = PrgData();
    QStringList lines{
        MakeXML(QStringLiteral("DB-Server"), QString(), XMLLogText(prg.DBServer)),
        MakeXML(QStringLiteral("DB-Name"), QString(), XMLLogText(prg.DBName)),
        MakeXML(QStringLiteral("PfadZurServerDB"), QString(), XMLLogText(prg.PfadzurServerDB)),
        MakeXML(QStringLiteral("UsedDataIniPfad"), QString(), XMLLogText(prg.UsedDataIniPfad)),
        MakeXML(QStringLiteral("FoundDataini"), QString(), XMLLogText(prg.FoundDataini)),
        MakeXML(QStringLiteral("SearchedDataIni"), QString(), XMLLogText(prg.SearchedDataIni)),
    };
    // The setting would have put money through floating point; it is kept in
    // the INI but has no effect, which whoever reads the log should know.
    if (prg.UseFloatField)
        lines << MakeXML(QStringLiteral("UseFloatField"), QString(),
                         XMLLogText(QStringLiteral("1 (ohne Wirkung: Beträge und Mengen bleiben exakte Dezimalzahlen)")));
    LogXML(QStringLiteral("Databaseinfo"), QString(), lines.join(kCRLF));
}

void TVavoraror::LogExceptionBody(const std::exception &e)
{
    LogXML(QStringLiteral("Classname"), QString(), XMLLogText(ExceptionClassName(e)));
    LogXML(QStringLiteral("Message"), QString(), XMLLogText(MessageOf(e)));
}

void TVavoraror::LogExceptionEx(const std::exception &e, const QString &name, const QString &attributes,
                                const QString &extraText)
{
    LogXMLTag(name, attributes);
    LogExceptionBody(e);
    if (!extraText.isEmpty())
        Log(extraText);
    LogXMLEndTag(name);
}

void TVavoraror::LogException(const std::exception &e, const QString &remark)
{
    LogExceptionEx(e, QStringLiteral("Exception"), QString(), MakeXML(QStringLiteral("Bemerkung"), QString(), XMLLogText(remark)));
}

void TVavoraror::LogSQLConnectionParams(const TStringList &params)
{
    QStringList lines;
    for (int i = 0; i < params.Count(); ++i) {
        const QString name = params.Names(i);
        lines << (IsSecretParam(name) ? name + QStringLiteral("=***") : params[i]);
    }
    LogXML(QStringLiteral("SQLConnectionParams"), QString(), XMLLogText(lines.join(kCRLF)));
}

// ---- the instance ---------------------------------------------------------------------------

namespace {

// The instance must end (closing its log, asking about the mail) while the
// application exists, so FreeDGS ends it, not static destruction.
TProcessInstance<TVavoraror> &DGSInstance()
{
    // The holder itself is never destroyed: the accessor works to the end of
    // the process, also in the destructors of other statics.
    static auto *instance = new TProcessInstance<TVavoraror>();
    return *instance;
}

// The program data lies below the log; it reports a missing database name
// through this hook.
void LogMissingDBName()
{
    if (!DGS().dbgDBInfo) // with the switch on it is in the log already
        DGS().LogDBInfo();
}

} // namespace

TVavoraror &DGS()
{
    return DGSInstance().Get([](TVavoraror &) {
        SetDiagnosisSink([](const QString &tag, const QString &text) {
            DGS().LogXML(tag, QString(), XMLLogText(text));
        });
        SetMissingDBNameLog(LogMissingDBName);
    });
}

void FreeDGS()
{
    if (!DGSInstance().Exists())
        return;
    // The hooks first, so that no entry made meanwhile starts a new log.
    SetDiagnosisSink({});
    SetMissingDBNameLog({});
    DGSInstance().Take().reset();
}
