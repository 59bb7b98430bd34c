#pragma once
// TFBSecurityService: the user list of a Firebird server, read and changed
// through the server's service manager ("server:service_mgr") with an
// administrator's login.
//
// The server's answers become EDatabaseError with a German text that names
// the server; the administrator's password and the passwords of new users
// never appear in a message.

#include "db/fbservice.h"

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

class TFBSecurityService : public TFBService {
public:
    using TFBService::TFBService;

    // Every user of the server's security database (attaches when needed).
    std::vector<TFBUserInfo> DisplayUsers();
    // Adds a user with its password; the server refuses an existing name.
    void AddUser(const TFBUserInfo &user, const QString &password);
    void DeleteUser(const QString &userName);

private:
    QByteArray ReadUserListBytes(const QString &failure);
};

// The user entries of the bytes a display-user action answers (the payloads
// of all isc_info_svc_get_users answers, joined). Raises EDatabaseError for
// an entry it cannot read.
std::vector<TFBUserInfo> ParseFBUserList(const QByteArray &bytes);
