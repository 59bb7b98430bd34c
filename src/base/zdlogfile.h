#pragma once
// Text log files: every entry opens the file, appends one line and closes it
// again, so the file is complete after every line even if the program stops.
// Files are Windows-1252 with CR LF, their owner's alone (0600, a folder
// made for them 0700), and no line holds a password: the value of each
// password-like key ("PASS=...") is written as "***" (base/secrettext.h).
//
// Line forms (GetLogline):
//   ""           an empty line
//   "*" "-" "="  that character 80 times, a separator line without prefix
//   "!text"      the text without "!", indented by the prefix's width, so it
//                continues the entry above
//   anything else: the prefix of DateTimeMode, then the text

#include "base/format.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>

class TzdCustomLogfile {
public:
    // Prefix modes of DateTimeMode.
    enum : quint8 { dtmNone = 0, dtmDate = 1, dtmTime = 2, dtmDateTime = 3 };

    explicit TzdCustomLogfile(const QString &fileName);
    virtual ~TzdCustomLogfile() = default;
    TzdCustomLogfile(const TzdCustomLogfile &) = delete;
    TzdCustomLogfile &operator=(const TzdCustomLogfile &) = delete;

    const QString &FileName() const { return FFileName; }
    // An empty name becomes "Logfile.txt". A name with a folder is used as it
    // stands and its folder is created; a bare name goes to the program's log
    // folder (ApplicationLogPath), which is created.
    void SetFileName(const QString &fileName);

    quint8 DateTimeMode = dtmNone;
    // Formats of the prefix (Qt notation): "dd.MM.yyyy" and "hh:mm:ss".
    QString DateFormat = QStringLiteral("dd.MM.yyyy");
    QString TimeFormat = QStringLiteral("hh:mm:ss");
    // Called before each line is written.
    std::function<void(TzdCustomLogfile &sender)> OnLog;

    // Writes one entry. Opening or writing failures raise EFOpenError or
    // EWriteError; the file is closed again in every case.
    void Log(const QString &text);
    template <typename Arg, typename... Args>
    void Log(const QString &format, const Arg &arg, const Args &...args)
    {
        Log(Format(format, arg, args...));
    }
    void Log(const QDateTime &value);

    // Deletes the file; false when it does not exist or cannot be deleted.
    virtual bool KillLogfile();
    // Blanks as wide as the current prefix.
    QString DltSpace();

    virtual QString GetLogline(const QString &text);
    // The current time for a prefix mode, followed by two blanks; empty for 0.
    virtual QString GetFormatDateTime(quint8 mode);

protected:
    virtual void AssignLogfile();
    virtual void FlushLogFile();
    virtual void WriteLog(const QString &text);

private:
    QFile FLogText;
    QString FFileName;
};

class TzdLogfile : public TzdCustomLogfile {
public:
    using TzdCustomLogfile::TzdCustomLogfile;
};
