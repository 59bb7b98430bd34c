// The files of the mail import: the connection log, the log of mail links
// that stayed unresolved, and its check.

#include "importtool/mailimport/mailimport.h"

#include "importtool/mailimport/mailpdxvalues.h"

#include "base/stringlist.h"
#include "base/zdlogfile.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"

#include <QFileInfo>

namespace {

// Writes the import's two text logs and reads the link log back. LogLinkNotFound turns a link that
// LinkMails could not resolve into one fixed-width line; CheckLogFile later cuts the linked number
// out of that line by position, looks it up in the Paradox tables and writes the finding behind
// it. Heading and column widths are therefore a format shared by the two methods, and a change to
// one needs the same change in the other. RefreshConnectionProp stands apart and only records the
// connection settings.
QString LogLine(QChar c, int count = 80)
{
    return QString(count, c);
}

} // namespace

// Picks the block by the identity of the object, not by its type: anything other than
// PdxConnectionProp is logged as Firebird, with the values read from FbdConnectionProp instead of
// prop.
void TdmMailImport::RefreshConnectionProp(TConnectionProp &prop)
{
    TzdLogfile log(QFileInfo(LogfileName).absolutePath() + QStringLiteral("/MailImport_Connection.log"));
    if (&prop == &PdxConnectionProp) {
        log.Log(QStringLiteral("Paradox"));
        log.Log(LogLine(QLatin1Char('-')));
        log.Log(QStringLiteral("DatabaseName: ") + PdxConnectionProp.MailDir());
        log.Log(LogLine(QLatin1Char('=')));
        return;
    }
    // The connection opens at the run's start with these values; the log
    // names them, but never the password, not even scrambled.
    log.Log(QStringLiteral("Firebird"));
    log.Log(LogLine(QLatin1Char('-')));
    log.Log(QStringLiteral("CharSet:      ") + FbdConnectionProp.CharSet);
    log.Log(QStringLiteral("Protocol:     ") + QString::number(FbdConnectionProp.Protocol));
    log.Log(QStringLiteral("SQLDialect:   ") + QString::number(FbdConnectionProp.SQLDialect));
    log.Log(QStringLiteral("Server:       ") + FbdConnectionProp.Server);
    log.Log(QStringLiteral("DatabaseName: ") + FbdConnectionProp.ConnectionString());
    log.Log(QStringLiteral("Username:     ") + FbdConnectionProp.Username);
    log.Log(QStringLiteral("Password:     "));
    log.Log(QStringLiteral("ForcedWrites: ") + QString::number(FbdConnectionProp.ForcedWrites));
    log.Log(LogLine(QLatin1Char('=')));
}

void TdmMailImport::LogLinkNotFound(const QString &table, int mail, int linked, const QString &field)
{
    TzdLogfile log(LogfileName);
    // The heading is written once per object, ahead of its first unresolved link. A run without
    // such links writes nothing here.
    if (!FLogStarted) {
        FLogStarted = true;
        log.Log(QStringLiteral("MailDir: ") + PdxConnectionProp.MailDir());
        if (!PdxConnectionProp.UserDir().isEmpty())
            log.Log(QStringLiteral("UserDir: ") + PdxConnectionProp.UserDir());
        log.Log(QString());
        log.Log(QStringLiteral("Folgende E-Mail-Verknüpfungen konnten nicht gefunden werden."));
        log.Log(QString());
        log.Log(QStringLiteral("%1 | %2 | %3 | %4")
                    .arg(QStringLiteral("Originaltabelle"), QStringLiteral("Lfdnr").leftJustified(11),
                         QStringLiteral("Verknüpfung").leftJustified(20), QStringLiteral("Lfdnr der Verknüpfung")));
        log.Log(LogLine(QLatin1Char('='), 76));
    }
    // Columns of 15, 11, 20 and 11 characters with three blanks between them put the linked number
    // at 15+3+11+3+20+3 = 55, where CheckLogFile reads it.
    log.Log(QStringLiteral("%1   %2   %3   %4")
                .arg(table.leftJustified(15), QString::number(mail).rightJustified(11), field.leftJustified(20),
                     QString::number(linked).rightJustified(11)));
}

void TdmMailImport::CheckLogFile()
{
    // Lets one check run at a time; a call during a running one returns at once. TDone clears the
    // flag on every way out, the early return and exceptions included.
    if (!FChecking.testAndSetOrdered(0, 1))
        return;
    struct TDone {
        QAtomicInt &Flag;
        ~TDone() { Flag.storeRelease(0); }
    } done{FChecking};
    if (!QFileInfo::exists(LogfileName))
        return;
    TStringList lines;
    lines.LoadFromFile(LogfileName);
    // The first two lines are read below, so a shorter log stays as it is, though the closing
    // message still appears and the log is still opened.
    if (lines.Count() > 3) {
        const bool mailLine = lines[0].startsWith(QLatin1String("MailDir:"));
        const bool userLine = lines[1].startsWith(QLatin1String("UserDir:"));
        QString mailDir = mailLine ? lines[0].mid(9).trimmed() : QString();
        if (mailDir.isEmpty())
            mailDir = PdxConnectionProp.MailDir();
        QString userDir = userLine ? lines[1].mid(9).trimmed() : QString();
        if (userDir.isEmpty())
            userDir = PdxConnectionProp.UserDir();
        // Index of the column heading. With both folder lines it is 2+1+2 = 5: MailDir, UserDir,
        // blank, message, blank, heading. Without UserDir it is 4. The entries start two lines
        // further down, after the rule.
        const int header = 2 + (mailLine ? 1 : 0) + (userLine ? 2 : 1);
        // The tables in the order they are searched.
        std::vector<std::unique_ptr<TPdxTable>> tables;
        // Skips a table whose folder or file is missing. The index on LfdNr is what FindKey
        // searches below.
        auto open = [&tables](const QString &folder, const QString &name) {
            if (folder.isEmpty() || FindFileNoCase(folder, name).isEmpty())
                return;
            auto table = std::make_unique<TPdxTable>();
            table->Open(folder, name);
            table->SetIndexFieldNames({QStringLiteral("LfdNr")});
            tables.push_back(std::move(table));
        };
        open(mailDir, QStringLiteral("MailGesendet.DB"));
        open(mailDir, QStringLiteral("MailEingang.DB"));
        open(mailDir, QStringLiteral("MailAusgang.DB"));
        open(userDir, QStringLiteral("MailTrash.DB"));
        if (ImportMailArchive) {
            open(mailDir, QStringLiteral("MailGesendetArchiv.DB"));
            open(mailDir, QStringLiteral("MailEingangArchiv.DB"));
        }
        if (header < lines.Count()) {
            // The heading is 76 characters long, so cutting at 77 drops the stamp of an earlier
            // check before the new one is added.
            const QString stamped = lines[header].left(77) + QStringLiteral(" | Check vom ")
                                    + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
            lines.Put(header, stamped);
            if (header + 1 < lines.Count())
                lines.Put(header + 1, QString(stamped.size(), QLatin1Char('=')));
        }
        for (int i = header + 2; i < lines.Count(); ++i) {
            const QString line = lines[i];
            const int number = line.mid(55, 11).trimmed().toInt();
            QString result = QStringLiteral("Sorry, not found (möglicherweise ist der Original-Datensatz bereits gelöscht worden)");
            // The first table that holds the number wins, so the order of opening decides. Text
            // that is no number gives 0 and is not looked up.
            for (const auto &table : tables)
                if (number && table->FindKey({number})) {
                    result = QStringLiteral("Original-Datensatz wurde gefunden. Tabelle: \"%1\"  Benutzer.Nr: %2")
                                 .arg(table->TableName().leftJustified(15), PdxText(*table, "Benutzer").trimmed());
                    break;
                }
            // Keeps only the 66 characters of the entry itself, so a repeated check replaces the
            // earlier result.
            lines.Put(i, line.left(66) + QString(14, QLatin1Char(' ')) + result);
        }
        lines.SaveToFile(LogfileName);
    }
    MsgBox(QStringLiteral("Die Überprüfung der Logdatei ist abgeschlossen."), MB_OK | MB_ICONINFORMATION);
    ShellExec(nullptr, QStringLiteral("OPEN"), LogfileName, QString(), SW_SHOWNORMAL);
}
