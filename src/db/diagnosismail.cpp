#include "db/diagnosismail.h"

#include <QProcess>
#include <QStringList>

namespace {

TMailLauncher &Launcher()
{
    static TMailLauncher launcher;
    return launcher;
}

} // namespace

QStringList XdgEmailArguments(const TDiagnosisMail &mail)
{
    const QString address = mail.Address.trimmed();
    if (address.isEmpty() || address.startsWith(u'-'))
        return {};
    QStringList arguments{QStringLiteral("--subject"), mail.Subject, QStringLiteral("--body"), mail.Body};
    if (!mail.Attachment.isEmpty())
        arguments << QStringLiteral("--attach") << mail.Attachment;
    arguments << address;
    return arguments;
}

TMailLauncher SetMailLauncher(TMailLauncher launcher)
{
    std::swap(Launcher(), launcher);
    return launcher;
}

bool LaunchDiagnosisMail(const TDiagnosisMail &mail)
{
    if (Launcher())
        return Launcher()(mail);
    const QStringList arguments = XdgEmailArguments(mail);
    return !arguments.isEmpty() && QProcess::startDetached(QStringLiteral("xdg-email"), arguments);
}
