/*
 * Lists, adds and deletes the users of a Firebird server as actions of its service manager. A
 * listing starts the action, joins the answer's chunks and parses them only when all have arrived.
 * Adding and deleting build a request with the action byte first and tagged parameters after it,
 * start it, and read the output to its end, where errors of the running action surface.
 */
#include "db/fbsecurityservice.h"

#include "db/fbserviceanswer.h"

#include <ibase.h>

namespace {

QString DecodeUserText(const char *bytes, qsizetype length)
{
    return QString::fromUtf8(bytes, length);
}

} // namespace

// Works in one forward pass: a user name opens an entry and the items after it fill that entry, so
// their order decides whom they belong to. The items name ANNA, first name A, name BOB give two
// entries, BOB's with empty names and both IDs -1. Empty input gives an empty list.
std::vector<TFBUserInfo> ParseFBUserList(const QByteArray &bytes)
{
    std::vector<TFBUserInfo> users;
    TFBServiceAnswer reader(bytes);
    const auto fail = [] {
        return EDatabaseError(QStringLiteral("Die Benutzerliste des Firebird-Servers ist nicht lesbar."));
    };
    const auto text = [&](QString &target) {
        const char *data = nullptr;
        qsizetype length = 0;
        if (!reader.Text(data, length))
            throw fail();
        target = DecodeUserText(data, length);
    };
    const auto number = [&](int *target) {
        qint32 value = 0;
        if (!reader.Number(value))
            throw fail();
        if (target)
            *target = int(value);
    };
    // Takes the group names nobody keeps; they must still be read, or their bytes would be taken
    // for the next tag.
    QString ignored;
    while (!reader.AtEnd()) {
        const char tag = reader.Tag();
        if (tag == isc_info_end)
            break;
        if (tag == isc_spb_sec_username) {
            users.emplace_back();
            text(users.back().UserName);
            continue;
        }
        if (users.empty())
            throw fail(); // every entry begins with the user's name
        // Fetched anew for each item, since emplace_back can move the entries and leave an older
        // reference dangling.
        TFBUserInfo &user = users.back();
        switch (tag) {
        case isc_spb_sec_firstname: text(user.FirstName); break;
        case isc_spb_sec_middlename: text(user.MiddleName); break;
        case isc_spb_sec_lastname: text(user.LastName); break;
        case isc_spb_sec_groupname: text(ignored); break;
        case isc_spb_sec_userid: number(&user.UserID); break;
        case isc_spb_sec_groupid: number(&user.GroupID); break;
        case isc_spb_sec_admin: number(nullptr); break;
        // Without knowing the tag there is no telling how long its value is, so the walk cannot
        // skip it.
        default: throw fail();
        }
    }
    return users;
}

std::vector<TFBUserInfo> TFBSecurityService::DisplayUsers()
{
    const QString failure = Failure(QStringLiteral("Das Lesen der Benutzerliste"));
    Start(QByteArray(1, char(isc_action_svc_display_user)), failure);
    return ParseFBUserList(ReadUserListBytes(failure));
}

// The server hands the list over in chunks as large as the answer buffer;
// an entry may be split between two chunks, so the chunks are joined first.
// An empty chunk ends the list.
QByteArray TFBSecurityService::ReadUserListBytes(const QString &failure)
{
    QByteArray bytes;
    const QByteArray item(1, char(isc_info_svc_get_users));
    for (;;) {
        qsizetype chunk = 0;
        bool known = false;
        ForEachAnswerItem(Query(item, failure), [&](char tag, const char *data, qsizetype length) {
            if (tag != isc_info_svc_get_users)
                return true;
            known = true;
            chunk = length;
            bytes.append(data, length);
            return false;
        });
        // Kept apart from an empty chunk: an answer without the item is a failure, not the end of
        // the list. Chunks of 16000, 300 and 0 bytes take three queries and give 16300 bytes.
        if (!known)
            throw EDatabaseError(failure + QStringLiteral(": Der Server hat keine Benutzerliste geliefert."));
        if (chunk == 0)
            return bytes;
    }
}

void TFBSecurityService::AddUser(const TFBUserInfo &user, const QString &password)
{
    QByteArray request(1, char(isc_action_svc_add_user));
    AddActionText(request, isc_spb_sec_username, user.UserName.toUtf8());
    if (!password.isEmpty())
        AddActionText(request, isc_spb_sec_password, password.toUtf8());
    if (!user.FirstName.isEmpty())
        AddActionText(request, isc_spb_sec_firstname, user.FirstName.toUtf8());
    if (!user.MiddleName.isEmpty())
        AddActionText(request, isc_spb_sec_middlename, user.MiddleName.toUtf8());
    if (!user.LastName.isEmpty())
        AddActionText(request, isc_spb_sec_lastname, user.LastName.toUtf8());
    // 0 is a valid ID and is sent; only negative values count as not given.
    if (user.UserID >= 0)
        AddActionNumber(request, isc_spb_sec_userid, user.UserID);
    if (user.GroupID >= 0)
        AddActionNumber(request, isc_spb_sec_groupid, user.GroupID);
    const QString failure = Failure(QStringLiteral("Das Anlegen des Benutzers %1").arg(user.UserName));
    Start(request, failure);
    // The lines themselves are dropped; the call waits for the action to finish.
    ReadLines(failure);
}

void TFBSecurityService::DeleteUser(const QString &userName)
{
    QByteArray request(1, char(isc_action_svc_delete_user));
    AddActionText(request, isc_spb_sec_username, userName.toUtf8());
    const QString failure = Failure(QStringLiteral("Das Löschen des Benutzers %1").arg(userName));
    Start(request, failure);
    ReadLines(failure);
}
