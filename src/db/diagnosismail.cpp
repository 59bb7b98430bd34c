/*
 * Turns a mail into command line arguments and starts a mail program with them, judging by its
 * early exit whether it took the mail. An installed launcher replaces that whole path, while a
 * named program only replaces the executable. Both settings are process-wide and unlocked.
 */
#include "db/diagnosismail.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

// How long the mail program may take to say it has no mail program; one
// that runs longer has opened its window (and may stay until it is closed).
constexpr int kMailProgramAnswerMs = 5000;

TMailLauncher &Launcher()
{
    static TMailLauncher launcher;
    return launcher;
}

QString &MailProgram()
{
    static QString program;
    return program;
}

} // namespace

bool MailProgramTakes(const QStringList &arguments)
{
    const QString program = MailProgram().isEmpty() ? QStringLiteral("xdg-email") : MailProgram();
    // Owned by the application while it runs: the mail program's window
    // outlives this call.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, arguments);
    if (!process->waitForStarted(kMailProgramAnswerMs)) {
        // Deleting the QProcess also ends a program that is still starting.
        delete process;
        return false;
    }
    QEventLoop wait;
    QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(kMailProgramAnswerMs, &wait, &QEventLoop::quit);
    // A program that has already ended sends no further finished signal, so waiting for it would
    // last the full five seconds. User input is held back during the wait, other events still run.
    if (process->state() != QProcess::NotRunning)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // From here the process object deletes itself when the program ends.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool taken = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    process->deleteLater();
    return taken;
}

QString MailText(const QString &text)
{
    // A line end written twice over ("\r\r\n") is still one.
    static const QRegularExpression lineBreak(QStringLiteral("\r*\n|\r"));
    // The first alternative takes all CRs before an LF together, so "a\r\r\nb" gets one break;
    // "a\r\rb" has no LF and gets two.
    return QString(text).replace(lineBreak, QStringLiteral("\r\n"));
}

QStringList XdgEmailArguments(const TDiagnosisMail &mail)
{
    const QString address = mail.Address.trimmed();
    // The empty list makes LaunchDiagnosisMail return false without starting a program.
    if (address.isEmpty() || address.startsWith(u'-'))
        return {};
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.Subject,
                          QStringLiteral("--body"), MailText(mail.Body)};
    for (const QString &file : mail.Attachments)
        if (!file.isEmpty())
            arguments << QStringLiteral("--attach") << file;
    arguments << address;
    return arguments;
}

TMailLauncher SetMailLauncher(TMailLauncher launcher)
{
    std::swap(Launcher(), launcher);
    return launcher;
}

QString SetMailProgram(const QString &program)
{
    return std::exchange(MailProgram(), program);
}

bool LaunchDiagnosisMail(const TDiagnosisMail &mail)
{
    if (Launcher())
        return Launcher()(mail);
    const QStringList arguments = XdgEmailArguments(mail);
    return !arguments.isEmpty() && MailProgramTakes(arguments);
}

QString NoMailProgramText(const QString &place)
{
    return QStringLiteral("Es ist kein E-Mail-Programm eingerichtet.\r\nDie Dateien für die E-Mail liegen hier:\r\n")
           + QDir::toNativeSeparators(place);
}
