#include "shell/loginparameters.h"

#include "base/zdstr.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <optional>

namespace {

std::optional<TLoginParameters> &Pending()
{
    static std::optional<TLoginParameters> pending;
    return pending;
}

// Whether the argument is a parameter of that name, with or without a value.
bool IsParam(const QString &name, const QString &argument)
{
    return argument.size() > name.size() && SameText(argument.left(name.size()), name);
}

bool HasParam(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments)
        if (IsParam(name, argument))
            return true;
    return false;
}

// The variable's value, then the variable gone: its bytes overwritten where
// they are (the block the process started with keeps a removed variable's
// text otherwise), then removed from the environment.
QString TakeEnvironmentSecret(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (char *stored = std::getenv(name))
        explicit_bzero(stored, std::strlen(stored));
    qunsetenv(name);
    return value;
}

} // namespace

TLoginParameters ReadLoginParameters(const QStringList &arguments)
{
    TLoginParameters parameters;
    parameters.User = GetParamValue(QStringLiteral("USR"), arguments);
    const QString passName = QStringLiteral("PASS");
    const QString fromEnvironment = TakeEnvironmentSecret(LoginPasswordVariable);
    parameters.Password = HasParam(passName, arguments) ? GetParamValue(passName, arguments) : fromEnvironment;
    return parameters;
}

void ClearPasswordArguments(int argc, char **argv)
{
    constexpr size_t kName = 4; // "PASS"
    for (int i = 0; i < argc; ++i) {
        char *argument = argv[i];
        if (!argument || strncasecmp(argument, "PASS", kName) != 0)
            continue;
        const size_t length = std::strlen(argument);
        if (length > kName + 1)
            explicit_bzero(argument + kName + 1, length - kName - 1);
    }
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

QStringList WithoutLoginParameters(const QStringList &arguments)
{
    QStringList rest;
    for (const QString &argument : arguments)
        if (!IsParam(QStringLiteral("USR"), argument) && !IsParam(QStringLiteral("PASS"), argument))
            rest << argument;
    return rest;
}
