#pragma once
// TFBSecurityService: the user list of a Firebird server, read and changed
// through the server's service manager ("server:service_mgr") with an
// administrator's login.
//
// The server's answers become EDatabaseError with a German text that names
// the server; the administrator's password and the passwords of new users
// never appear in a message.

#include "base/dberror.h"

#include <QString>
#include <vector>

struct TFBUserInfo {
    QString UserName;
    QString FirstName;
    QString MiddleName;
    QString LastName;
    int UserID = -1;  // -1: not given
    int GroupID = -1; // -1: not given
};

class TFBSecurityService {
public:
    // `server` as in "server:path" ("host" or "host/port"); empty reaches the
    // service manager of this process's own engine.
    TFBSecurityService(const QString &server, const QString &user, const QString &password);
    // Detaches.
    ~TFBSecurityService();
    TFBSecurityService(const TFBSecurityService &) = delete;
    TFBSecurityService &operator=(const TFBSecurityService &) = delete;

    const QString &Server() const { return FServer; }
    // "server:service_mgr", or "service_mgr" without a server.
    QString ServiceName() const;

    void Attach();
    // Never raises.
    void Detach();
    bool Active() const { return FHandle != 0; }

    // Every user of the server's security database (attaches when needed).
    std::vector<TFBUserInfo> DisplayUsers();
    // Adds a user with its password; the server refuses an existing name.
    void AddUser(const TFBUserInfo &user, const QString &password);
    void DeleteUser(const QString &userName);

private:
    // Starts an action and waits for its end.
    void RunAction(const QByteArray &request, const QString &failure);
    QByteArray ReadUserListBytes(const QString &failure);
    QString Failure(const QString &what) const;

    QString FServer;
    QString FUser;
    QString FPassword;
    unsigned int FHandle = 0;
};

// The user entries of the bytes a display-user action answers (the payloads
// of all isc_info_svc_get_users answers, joined). Raises EDatabaseError for
// an entry it cannot read.
std::vector<TFBUserInfo> ParseFBUserList(const QByteArray &bytes);
