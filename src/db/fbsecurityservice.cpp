#include "db/fbsecurityservice.h"

#include "db/fberror.h"

#include <ibase.h>

namespace {

// Parameter blocks of the attach: one-byte lengths.
void AddAttachItem(QByteArray &block, char tag, const QByteArray &value)
{
    block += tag;
    block += char(qMin<qsizetype>(value.size(), 255));
    block += value.left(255);
}

// Parameter blocks of an action: two-byte lengths, four-byte numbers, both
// little-endian.
void AddActionText(QByteArray &block, char tag, const QByteArray &value)
{
    const quint16 length = quint16(qMin<qsizetype>(value.size(), 0xFFFF));
    block += tag;
    block += char(length & 0xFF);
    block += char(length >> 8);
    block += value.left(length);
}

void AddActionNumber(QByteArray &block, char tag, qint32 value)
{
    block += tag;
    for (int shift = 0; shift < 32; shift += 8)
        block += char((quint32(value) >> shift) & 0xFF);
}

QString DecodeText(const char *bytes, qsizetype length)
{
    return QString::fromUtf8(bytes, length);
}

// Reads the entries of an answer buffer: tag, two-byte length, data; up to
// isc_info_end. Calls `item` for each; false from it ends the walk.
template <typename F>
void ForEachAnswerItem(const char *buffer, qsizetype size, F item)
{
    qsizetype pos = 0;
    while (pos < size) {
        const char tag = buffer[pos++];
        if (tag == isc_info_end)
            return;
        if (tag == isc_info_truncated || tag == isc_info_data_not_ready) {
            item(tag, nullptr, 0);
            continue;
        }
        if (pos + 2 > size)
            return;
        const qsizetype length = qsizetype(isc_vax_integer(buffer + pos, 2));
        pos += 2;
        if (pos + length > size)
            return;
        if (!item(tag, buffer + pos, length))
            return;
        pos += length;
    }
}

constexpr qsizetype kAnswerSize = 16384;

} // namespace

std::vector<TFBUserInfo> ParseFBUserList(const QByteArray &bytes)
{
    std::vector<TFBUserInfo> users;
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    const auto fail = [] {
        return EDatabaseError(QStringLiteral("Die Benutzerliste des Firebird-Servers ist nicht lesbar."));
    };
    const auto text = [&](QString &target) {
        if (end - p < 2)
            throw fail();
        const qsizetype length = qsizetype(isc_vax_integer(p, 2));
        p += 2;
        if (end - p < length)
            throw fail();
        target = DecodeText(p, length);
        p += length;
    };
    const auto number = [&](int *target) {
        if (end - p < 4)
            throw fail();
        if (target)
            *target = int(isc_vax_integer(p, 4));
        p += 4;
    };
    QString ignored;
    while (p < end) {
        const char tag = *p++;
        if (tag == isc_info_end)
            break;
        if (tag == isc_spb_sec_username) {
            users.emplace_back();
            text(users.back().UserName);
            continue;
        }
        if (users.empty())
            throw fail(); // every entry begins with the user's name
        TFBUserInfo &user = users.back();
        switch (tag) {
        case isc_spb_sec_firstname: text(user.FirstName); break;
        case isc_spb_sec_middlename: text(user.MiddleName); break;
        case isc_spb_sec_lastname: text(user.LastName); break;
        case isc_spb_sec_groupname: text(ignored); break;
        case isc_spb_sec_userid: number(&user.UserID); break;
        case isc_spb_sec_groupid: number(&user.GroupID); break;
        case isc_spb_sec_admin: number(nullptr); break;
        default: throw fail();
        }
    }
    return users;
}

TFBSecurityService::TFBSecurityService(const QString &server, const QString &user, const QString &password)
    : FServer(server.trimmed()), FUser(user), FPassword(password)
{
}

TFBSecurityService::~TFBSecurityService()
{
    Detach();
}

QString TFBSecurityService::ServiceName() const
{
    return FServer.isEmpty() ? QStringLiteral("service_mgr") : FServer + QStringLiteral(":service_mgr");
}

QString TFBSecurityService::Failure(const QString &what) const
{
    return QStringLiteral("%1 auf dem Firebird-Server %2 fehlgeschlagen")
        .arg(what, FServer.isEmpty() ? QStringLiteral("(lokal)") : FServer);
}

void TFBSecurityService::Attach()
{
    if (Active())
        return;
    QByteArray spb;
    spb += char(isc_spb_version);
    spb += char(isc_spb_current_version);
    // Names and passwords travel as UTF-8.
    spb += char(isc_spb_utf8_filename);
    spb += char(0);
    if (!FUser.isEmpty())
        AddAttachItem(spb, isc_spb_user_name, FUser.toUtf8());
    if (!FPassword.isEmpty())
        AddAttachItem(spb, isc_spb_password, FPassword.toUtf8());
    const QByteArray name = ServiceName().toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = 0;
    if (isc_service_attach(status, ushort(name.size()), name.constData(), &handle, ushort(spb.size()),
                           spb.constData())) {
        RaiseFBError(status, Failure(QStringLiteral("Die Anmeldung beim Dienst-Manager")));
    }
    FHandle = handle;
}

void TFBSecurityService::Detach()
{
    if (!Active())
        return;
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = FHandle;
    isc_service_detach(status, &handle);
    FHandle = 0;
}

std::vector<TFBUserInfo> TFBSecurityService::DisplayUsers()
{
    const QString failure = Failure(QStringLiteral("Das Lesen der Benutzerliste"));
    Attach();
    QByteArray request(1, char(isc_action_svc_display_user));
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = FHandle;
    if (isc_service_start(status, &handle, nullptr, ushort(request.size()), request.constData()))
        RaiseFBError(status, failure);
    return ParseFBUserList(ReadUserListBytes(failure));
}

// The server hands the list over in chunks as large as the answer buffer;
// an entry may be split between two chunks, so the chunks are joined first.
// An empty chunk ends the list.
QByteArray TFBSecurityService::ReadUserListBytes(const QString &failure)
{
    QByteArray bytes;
    QByteArray answer(kAnswerSize, '\0');
    const char item = isc_info_svc_get_users;
    for (;;) {
        ISC_STATUS_ARRAY status{};
        isc_svc_handle handle = FHandle;
        if (isc_service_query(status, &handle, nullptr, 0, nullptr, 1, &item, ushort(answer.size()), answer.data()))
            RaiseFBError(status, failure);
        qsizetype chunk = 0;
        bool known = false;
        ForEachAnswerItem(answer.constData(), answer.size(), [&](char tag, const char *data, qsizetype length) {
            if (tag != isc_info_svc_get_users)
                return true;
            known = true;
            chunk = length;
            bytes.append(data, length);
            return false;
        });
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
    if (user.UserID >= 0)
        AddActionNumber(request, isc_spb_sec_userid, user.UserID);
    if (user.GroupID >= 0)
        AddActionNumber(request, isc_spb_sec_groupid, user.GroupID);
    RunAction(request, Failure(QStringLiteral("Das Anlegen des Benutzers %1").arg(user.UserName)));
}

void TFBSecurityService::DeleteUser(const QString &userName)
{
    QByteArray request(1, char(isc_action_svc_delete_user));
    AddActionText(request, isc_spb_sec_username, userName.toUtf8());
    RunAction(request, Failure(QStringLiteral("Das Löschen des Benutzers %1").arg(userName)));
}

// The action's output is read to its end: the action has finished before the
// next one starts, and an error the server meets while it runs is raised too.
void TFBSecurityService::RunAction(const QByteArray &request, const QString &failure)
{
    Attach();
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = FHandle;
    if (isc_service_start(status, &handle, nullptr, ushort(request.size()), request.constData()))
        RaiseFBError(status, failure);
    QByteArray answer(kAnswerSize, '\0');
    const char item = isc_info_svc_line;
    for (;;) {
        if (isc_service_query(status, &handle, nullptr, 0, nullptr, 1, &item, ushort(answer.size()), answer.data()))
            RaiseFBError(status, failure);
        bool more = false;
        ForEachAnswerItem(answer.constData(), answer.size(), [&](char tag, const char *, qsizetype length) {
            if (tag == isc_info_svc_line && length > 0)
                more = true;
            if (tag == isc_info_truncated || tag == isc_info_data_not_ready)
                more = true;
            return true;
        });
        if (!more)
            return;
    }
}
