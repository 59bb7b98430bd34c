#pragma once
// TzdGrantCreator: the last step of opening a database. The program's
// database users work through one SQL role, "Administrator": the creator
// makes the role when it is missing, grants it to the program's users and
// gives it every right on the user tables and views and the right to run
// the user procedures. A user the role cannot be granted to stops the start
// with EzdGrandException (of the base library's EzdException family); every
// other failed grant is skipped.
//
// The role receives its rights without the right to pass them on, and only
// on the database's own objects (system flag 0): nobody gains more through
// it than the program needs.
//
// A grant that is in place already is not made again, so opening a database
// that has everything changes nothing and runs no statement.

#include "base/zdexception.h"
#include "db/zdsqlcreator.h"

#include <QSet>
#include <QStringList>

class TZNDBProvider;

class TzdGrantCreator {
public:
    TzdGrantCreator();
    virtual ~TzdGrantCreator();
    TzdGrantCreator(const TzdGrantCreator &) = delete;
    TzdGrantCreator &operator=(const TzdGrantCreator &) = delete;

    // Runs a creator of the class; its exceptions pass to the caller.
    template <typename TCreator>
    static void Execute(TZNDBProvider &provider, TStatusEvent onStatus)
    {
        TCreator creator;
        creator.Provider = &provider;
        creator.OnStatus = std::move(onStatus);
        creator.Exec();
    }

    TZNDBProvider *Provider = nullptr;
    TStatusEvent OnStatus;
    QString Role = QStringLiteral("Administrator");
    // The program's database users, in the order they receive the role.
    QStringList Users{QStringLiteral("BRELVIK03"), QStringLiteral("BRELVIK04"), QStringLiteral("DORUVAVAZOZOV")};

    virtual void Exec();
    // One statement in a transaction of its own; false when it fails.
    bool ExecSQL(const QString &sql);

protected:
    void DoStatusEvent(const QString &format, const QString &argument);

private:
    TZNDBProvider &Database() const;
    int Count(const QString &sql, const QString &name);
    QStringList Names(const QString &sql);
    // The users a server knows, when this connection may see them all;
    // empty when that cannot be told (embedded engine, no rights).
    QStringList KnownUsers();
    void GrantRole(const QString &user, const QStringList &knownUsers);
    // The rights of the role and its grants to users, as "GRANTEE|OBJECT|P"
    // (upper case); empty when they cannot be read: then every grant is made.
    QSet<QString> GrantedRights();
    bool Granted(const QString &grantee, const QString &object, const QString &privileges) const;

    QSet<QString> FGranted;
};
