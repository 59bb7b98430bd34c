#include "shell/loginparameters.h"

#include "base/zdstr.h"

#include <QCoreApplication>
#include <optional>

namespace {

std::optional<TLoginParameters> &Pending()
{
    static std::optional<TLoginParameters> pending;
    return pending;
}

// Whether a parameter of that name is given, with or without a value.
bool HasParam(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments)
        if (argument.size() > name.size() && SameText(argument.left(name.size()), name))
            return true;
    return false;
}

} // namespace

TLoginParameters ReadLoginParameters(const QStringList &arguments)
{
    TLoginParameters parameters;
    parameters.User = GetParamValue(QStringLiteral("USR"), arguments);
    const QString passName = QStringLiteral("PASS");
    const QString fromEnvironment = qEnvironmentVariable(LoginPasswordVariable);
    qunsetenv(LoginPasswordVariable);
    parameters.Password = HasParam(passName, arguments) ? GetParamValue(passName, arguments) : fromEnvironment;
    return parameters;
}

TLoginParameters TakeStartLoginParameters()
{
    std::optional<TLoginParameters> &pending = Pending();
    if (!pending) {
        const QStringList arguments =
            QCoreApplication::instance() ? QCoreApplication::arguments().mid(1) : QStringList();
        pending = ReadLoginParameters(arguments);
    }
    const TLoginParameters taken = *pending;
    pending = TLoginParameters(); // taken once: a later log-in of this run asks
    return taken;
}

void SetStartLoginParameters(const TLoginParameters &parameters)
{
    Pending() = parameters;
}
