#include "db/zdgrantcreator.h"

#include "base/format.h"
#include "db/znmetatypes.h"
#include "db/znprovider.h"

TzdGrantCreator::TzdGrantCreator() = default;
TzdGrantCreator::~TzdGrantCreator() = default;

TZNDBProvider &TzdGrantCreator::Database() const
{
    if (!Provider)
        throw Exception(QStringLiteral("ZNDBProvider fehlt!"));
    return *Provider;
}

void TzdGrantCreator::DoStatusEvent(const QString &format, const QString &argument)
{
    if (OnStatus)
        OnStatus(Format(format, {argument}));
}

bool TzdGrantCreator::ExecSQL(const QString &sql)
{
    try {
        Database().ExecSQLWithTransaction(sql);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

int TzdGrantCreator::Count(const QString &sql, const QString &name)
{
    std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(sql, false);
    query->Params()[0].SetAsString(name);
    query->Dataset().Open();
    const int count = query->Dataset().Fields()[0].AsInteger();
    query->Dataset().Close();
    return count;
}

QStringList TzdGrantCreator::Names(const QString &sql)
{
    QStringList names;
    std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(sql, false);
    TDataSet &rows = query->Dataset();
    for (rows.Open(); !rows.Eof(); rows.Next())
        names << rows.Fields()[0].AsString().trimmed();
    rows.Close();
    return names;
}

QStringList TzdGrantCreator::KnownUsers()
{
    // The embedded engine takes any user name as it is given: nothing to check.
    const TZNDBProviderFactory *factory = Database().ActiveFactory();
    if (!factory || factory->Get_DBServer().isEmpty())
        return {};
    try {
        const QStringList users = Names(QStringLiteral("SELECT SEC$USER_NAME FROM SEC$USERS"));
        const QStringList current = Names(QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE"));
        // A user without administrator rights sees only himself.
        const bool complete = users.size() > 1 || (!current.isEmpty() && SameName(current[0], QStringLiteral("SYSDBA")));
        return complete ? users : QStringList();
    } catch (const Exception &) {
        return {};
    }
}

void TzdGrantCreator::GrantRole(const QString &user, const QStringList &knownUsers)
{
    // The server accepts a grant to a user it does not know; the program's
    // user would then start without its rights.
    const bool missing = !knownUsers.isEmpty() && !ContainsName(knownUsers, user);
    if (missing || !ExecSQL(QStringLiteral("GRANT ") + SQLName(Role) + QStringLiteral(" TO ") + SQLName(user)))
        throw EzdGrandException(
            Format(QStringLiteral("Die SQL-Role \"%0:s\" konnte dem Datenbankbenutzer \"%1:s\" nicht zugewiesen werden."),
                   {Role, user}));
}

void TzdGrantCreator::Exec()
{
    const int roles = Count(QStringLiteral("SELECT COUNT(*)\r\n\tFROM RDB$ROLES\r\n\tWHERE UPPER(RDB$ROLE_NAME) = :ROLE"),
                            Role.toUpper());
    if (roles == 0) {
        DoStatusEvent(QStringLiteral("Erzeuge Role: %s"), Role);
        ExecSQL(QStringLiteral("CREATE ROLE ") + SQLName(Role));
    }
    const QStringList knownUsers = KnownUsers();
    for (const QString &user : Users)
        GrantRole(user, knownUsers);

    const struct {
        const char *Query;
        const char *Privilege;
        const char *Prefix;
    } lists[] = {
        // Tables and views: both are relations.
        {"SELECT RDB$RELATION_NAME\r\n\tFROM RDB$RELATIONS\r\n\tWHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "ALL", ""},
        {"SELECT RDB$PROCEDURE_NAME\r\n\tFROM RDB$PROCEDURES\r\n\tWHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "EXECUTE",
         "PROCEDURE "},
    };
    for (const auto &list : lists)
        for (const QString &name : Names(QString::fromLatin1(list.Query)))
            ExecSQL(QStringLiteral("GRANT %1 ON %2%3 TO %4")
                        .arg(QLatin1String(list.Privilege), QLatin1String(list.Prefix), SQLName(name), SQLName(Role)));
}
