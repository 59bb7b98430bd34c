/*
 * Appends entries to a text log, one complete open, write and close cycle per entry. Log runs
 * AssignLogfile, WriteLog and FlushLogFile in that order on the shared FLogText; WriteLog has
 * GetLogline build the line and masks secrets in it. Subclasses can override each of these steps.
 */
#include "base/zdlogfile.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/secrettext.h"
#include "base/zdfilectrl.h"

#include <QFileInfo>

namespace {

constexpr int kSeparatorWidth = 80;

} // namespace

TzdCustomLogfile::TzdCustomLogfile(const QString &fileName)
{
    SetFileName(fileName);
}

void TzdCustomLogfile::SetFileName(const QString &fileName)
{
    const QString name = fileName.isEmpty() ? QStringLiteral("Logfile.txt") : fileName;
    // Any slash marks a path, so "./a.txt" is used as it stands while "a.txt" goes to the log
    // folder.
    if (name.contains(u'/')) {
        FFileName = name;
        ForceFileDir(name);
    } else {
        FFileName = ApplicationLogPath() + name;
        ForceLogDir(ApplicationLogPath());
    }
}

void TzdCustomLogfile::Log(const QString &text)
{
    AssignLogfile();
    try {
        // WriteLog can throw, and so can an OnLog handler called from it; the file is closed
        // before the exception goes on.
        WriteLog(text);
    } catch (...) {
        FLogText.close();
        throw;
    }
    FlushLogFile();
}

void TzdCustomLogfile::Log(const QDateTime &value)
{
    Log(value.toString(DateFormat) + u' ' + value.toString(TimeFormat));
}

void TzdCustomLogfile::AssignLogfile()
{
    FLogText.close();
    FLogText.setFileName(FFileName);
    if (!OpenLogFile(FLogText, QIODevice::WriteOnly | QIODevice::Append))
        throw EFOpenError(Format(QStringLiteral("Die Protokolldatei \"%s\" kann nicht geöffnet werden."), FFileName));
}

void TzdCustomLogfile::WriteLog(const QString &text)
{
    // Runs before the line is built, so a handler that changes DateTimeMode or the formats affects
    // this very line. The file is already open, so a new file name applies from the next entry.
    if (OnLog)
        OnLog(*this);
    // The last gate before the disk: no password in any line, whoever wrote it.
    const QByteArray line = ToAnsiFileText(MaskSecrets(GetLogline(text))) + "\r\n";
    if (FLogText.write(line) != line.size())
        throw EWriteError(Format(QStringLiteral("In die Protokolldatei \"%s\" kann nicht geschrieben werden."), FFileName));
}

void TzdCustomLogfile::FlushLogFile()
{
    // The result is kept until after close, so the file is closed whether or not flushing worked.
    const bool flushed = FLogText.flush();
    FLogText.close();
    if (!flushed)
        throw EWriteError(Format(QStringLiteral("In die Protokolldatei \"%s\" kann nicht geschrieben werden."), FFileName));
}

bool TzdCustomLogfile::KillLogfile()
{
    return QFileInfo::exists(FFileName) && DeleteFile(FFileName);
}

QString TzdCustomLogfile::DltSpace()
{
    // Measured on a freshly formatted prefix, so changed formats are followed. With the default
    // formats dtmDateTime gives 10 + 1 + 8 + 2 = 21 blanks, dtmNone none.
    return QString(GetFormatDateTime(DateTimeMode).size(), u' ');
}

QString TzdCustomLogfile::GetLogline(const QString &text)
{
    if (text.isEmpty())
        return QString();
    if (text.size() == 1 && (text == u"*" || text == u"-" || text == u"="))
        return QString(kSeparatorWidth, text[0]);
    // A lone "!" is too short for this case and is logged as ordinary text.
    if (text.size() >= 2 && text.startsWith(u'!'))
        return DltSpace() + text.mid(1);
    // Every other text is logged as it stands, one character as well.
    return GetFormatDateTime(DateTimeMode) + text;
}

QString TzdCustomLogfile::GetFormatDateTime(quint8 mode)
{
    // The clock is read once, so date and time match even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    switch (mode) {
    case dtmDate:
        return now.toString(DateFormat) + QStringLiteral("  ");
    case dtmTime:
        return now.toString(TimeFormat) + QStringLiteral("  ");
    case dtmDateTime:
        return now.toString(DateFormat) + u' ' + now.toString(TimeFormat) + QStringLiteral("  ");
    default:
        return QString();
    }
}
