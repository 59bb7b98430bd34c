/*
 * Turns a TDruckMail into an argument list and hands it to the desktop's mail program.
 * SendDruckMail first looks for an installed port, which then takes the mail whole; otherwise
 * DruckMailArguments builds the list. The port is shared by the whole process.
 */
#include "printing/druckmail.h"

#include "db/diagnosismail.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

TDruckMailPort &Port()
{
    static TDruckMailPort port;
    return port;
}

bool IsSafeAddress(const QString &address)
{
    return !address.isEmpty() && !address.startsWith(u'-');
}

} // namespace

QStringList DruckMailAddresses(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QStringList addresses;
    // Blank parts are dropped too: "A; ,B" gives just A and B.
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            addresses << part.trimmed();
    return addresses;
}

QStringList DruckMailArguments(const TDruckMail &mail)
{
    QStringList arguments;
    for (const QString &cc : mail.CC)
        if (IsSafeAddress(cc))
            arguments << QStringLiteral("--cc") << cc;
    for (const QString &bcc : mail.BCC)
        if (IsSafeAddress(bcc))
            arguments << QStringLiteral("--bcc") << bcc;
    if (!mail.Subject.isEmpty())
        arguments << QStringLiteral("--subject") << mail.Subject;
    if (!mail.Body.isEmpty())
        arguments << QStringLiteral("--body") << mail.Body;
    for (const QString &file : mail.Attachments)
        arguments << QStringLiteral("--attach") << file;
    // Recipients come last, as plain arguments without an option name.
    for (const QString &to : mail.To)
        if (IsSafeAddress(to))
            arguments << to;
    return arguments;
}

TDruckMailPort SetDruckMailPort(TDruckMailPort port)
{
    // After the swap the parameter holds the former port, which the caller can put back later.
    std::swap(Port(), port);
    return port;
}

TDruckMailResult SendDruckMail(const TDruckMail &mail)
{
    if (Port())
        return Port()(mail);
    // xdg-email always opens the mail program's window: the user sends.
    if (MailProgramTakes(DruckMailArguments(mail)))
        return {};
    // Code 3 makes SendEMail show this text; the folder is taken from the first attachment only.
    return {3, NoMailProgramText(mail.Attachments.isEmpty() ? QString()
                                                             : QFileInfo(mail.Attachments.first()).absolutePath())};
}
