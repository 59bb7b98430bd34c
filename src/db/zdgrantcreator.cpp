/*
 * Compares the system tables with the rights the program needs and grants only the difference.
 * Exec sets the order: the role first, then the list of server users and the snapshot of existing
 * rights in FGranted, then the users, then relations, procedures and generators. Later checks look
 * in that snapshot, not in the database, so it must be filled before the first call of Granted.
 * Queries read the names, while each change runs through ExecSQL.
 */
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

// The error text is dropped and only false remains, so the caller decides its weight: GrantRole
// turns it into an exception, Exec passes over it.
bool TzdGrantCreator::ExecSQL(const QString &sql)
{
    try {
        Database().ExecSQLWithTransaction(sql);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

// The statement needs one parameter, set by position, and has to return a row. The name is bound
// as given, so a query that compares with UPPER(...) needs it in upper case.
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

QSet<QString> TzdGrantCreator::GrantedRights()
{
    QSet<QString> rights;
    try {
        // The first branch finds what the role holds, the second who holds the role. Rows with a
        // field name are left out, because a right on a single column must not pass for one on the
        // whole table.
        std::unique_ptr<TZNDBQuery> query = Database().GetZNDBQuery(
            QStringLiteral("SELECT RDB$USER, RDB$RELATION_NAME, RDB$PRIVILEGE\r\n\tFROM RDB$USER_PRIVILEGES\r\n"
                           "\tWHERE RDB$FIELD_NAME IS NULL AND\r\n"
                           "\t      ((RDB$USER = :ROLE AND RDB$USER_TYPE = 13) OR\r\n"
                           "\t       (RDB$RELATION_NAME = :ROLE AND RDB$PRIVILEGE = 'M'))"),
            false);
        query->Params().ParamByName(QStringLiteral("ROLE")).SetAsString(Role.toUpper());
        TDataSet &rows = query->Dataset();
        for (rows.Open(); !rows.Eof(); rows.Next())
            rights.insert(rows.Fields()[0].AsString().trimmed().toUpper() + u'|'
                          + rows.Fields()[1].AsString().trimmed().toUpper() + u'|'
                          + rows.Fields()[2].AsString().trimmed().toUpper());
        rows.Close();
    } catch (const Exception &) {
        // Rows read before the error are discarded too, so a partial list is not used.
        rights.clear();
    }
    return rights;
}

// Example: "SIUDR" on ARTIKEL needs five entries, from "ADMINISTRATOR|ARTIKEL|S" to
// "ADMINISTRATOR|ARTIKEL|R". If one is missing the answer is false and the whole grant is made
// again.
bool TzdGrantCreator::Granted(const QString &grantee, const QString &object, const QString &privileges) const
{
    const QString prefix = grantee.trimmed().toUpper() + u'|' + object.trimmed().toUpper() + u'|';
    for (const QChar privilege : privileges)
        if (!FGranted.contains(prefix + privilege))
            return false;
    return true;
}

void TzdGrantCreator::GrantRole(const QString &user, const QStringList &knownUsers)
{
    // The server accepts a grant to a user it does not know; the program's
    // user would then start without its rights.
    const bool missing = !knownUsers.isEmpty() && !ContainsName(knownUsers, user);
    // For a membership the role stands in the object's place. An unknown user is tested first, so
    // a grant left in the system tables does not hide that the user is gone.
    if (!missing && Granted(user, Role, QStringLiteral("M")))
        return;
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
        // The result is not looked at: without the role, the first grant to a user fails in
        // GrantRole and raises the exception there.
        ExecSQL(QStringLiteral("CREATE ROLE ") + SQLName(Role));
    }
    const QStringList knownUsers = KnownUsers();
    FGranted = GrantedRights();
    for (const QString &user : Users)
        GrantRole(user, knownUsers);

    const struct {
        const char *Query;
        const char *Privilege;
        const char *Prefix;
        // One letter per privilege as RDB$PRIVILEGE stores it. A letter the grant does not produce
        // would make Granted fail at every start and repeat the statement.
        const char *Held; // the privileges the grant gives
    } lists[] = {
        // Tables and views: both are relations.
        {"SELECT RDB$RELATION_NAME\r\n\tFROM RDB$RELATIONS\r\n\tWHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "ALL", "",
         "SIUDR"},
        {"SELECT RDB$PROCEDURE_NAME\r\n\tFROM RDB$PROCEDURES\r\n\tWHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "EXECUTE",
         "PROCEDURE ", "X"},
        // Firebird 3 lets nobody but the owner draw from a generator without
        // USAGE: every new row takes its record number from one.
        {"SELECT RDB$GENERATOR_NAME\r\n\tFROM RDB$GENERATORS\r\n\tWHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "USAGE",
         "GENERATOR ", "G"},
    };
    // Names has read and closed its list before the first grant runs. A failed grant does not keep
    // the following objects from theirs.
    for (const auto &list : lists)
        for (const QString &name : Names(QString::fromLatin1(list.Query)))
            if (!Granted(Role, name, QString::fromLatin1(list.Held)))
                ExecSQL(QStringLiteral("GRANT %1 ON %2%3 TO %4")
                        .arg(QLatin1String(list.Privilege), QLatin1String(list.Prefix), SQLName(name), SQLName(Role)));
}
