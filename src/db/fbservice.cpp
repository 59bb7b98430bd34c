/*
 * Holds one attachment to a service manager and carries requests and answers over it. Query and
 * Start attach by themselves when needed; an action is begun with Start and then drained with
 * ReadLines, which queries until nothing more comes. FFindings links these steps: Start clears it,
 * a validation summary met by Start or Query fills it, and ReadLines appends it to the output and
 * empties it.
 */
#include "db/fbservice.h"

#include "db/fbattach.h"

#include "db/fberror.h"
#include "db/fbserviceanswer.h"

#include <ibase.h>
#include <utility>

namespace {

// Parameter blocks of the attach: one-byte lengths.
void AddServiceAttachItem(QByteArray &block, char tag, const QByteArray &value)
{
    block += tag;
    // The length must fit one byte, so a value of 300 bytes is sent as length 255 with its first
    // 255 bytes; both are cut alike to keep the block readable.
    block += char(qMin<qsizetype>(value.size(), 255));
    block += value.left(255);
}

// Numbers of the parameter blocks: four bytes, little-endian.
QByteArray ServiceNumberBytes(qint32 value)
{
    QByteArray bytes;
    // 300 gives the bytes 2C 01 00 00. The unsigned cast lets negative numbers pass bit by bit: -1
    // becomes four FF bytes.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += char((quint32(value) >> shift) & 0xFF);
    return bytes;
}

// The engine ends a check that found something with its summary ("Summary
// of validation errors", gfix's message 24, and the counts) as the status:
// the findings are the check's result, not its failure.
constexpr intptr_t kValidationSummary = 335740952;

} // namespace

bool TFBService::TakeFindings(const intptr_t *status)
{
    // The second element of the status holds the error code. True tells the caller not to raise,
    // as the lines are now kept in FFindings.
    if (!FBFailed(status) || status[1] != kValidationSummary)
        return false;
    FFindings = FBServerLines(status);
    return true;
}

TFBService::TFBService(const QString &server, const QString &user, const QString &password)
    : FServer(server.trimmed()), FUser(user), FPassword(password)
{
}

TFBService::~TFBService()
{
    Detach();
}

QString TFBService::ServiceName() const
{
    return FServer.isEmpty() ? QStringLiteral("service_mgr") : FServer + QStringLiteral(":service_mgr");
}

QString TFBService::Failure(const QString &what) const
{
    return QStringLiteral("%1 auf dem Firebird-Server %2 fehlgeschlagen")
        .arg(what, FServer.isEmpty() ? QStringLiteral("(lokal)") : FServer);
}

// Does nothing while attached, so a changed timeout takes effect only after a Detach. An empty
// user or password is left out of the block.
void TFBService::Attach()
{
    if (Active())
        return;
    QByteArray spb;
    spb += char(isc_spb_version);
    spb += char(isc_spb_current_version);
    // Names and passwords travel as UTF-8.
    spb += char(isc_spb_utf8_filename);
    // The length of the item before it, which has no value.
    spb += char(0);
    if (!FUser.isEmpty())
        AddServiceAttachItem(spb, isc_spb_user_name, FUser.toUtf8());
    if (!FPassword.isEmpty())
        AddServiceAttachItem(spb, isc_spb_password, FPassword.toUtf8());
    if (FConnectTimeout > 0)
        AddServiceAttachItem(spb, isc_spb_connect_timeout, ServiceNumberBytes(FConnectTimeout));
    FHandle = FBAttachService(ServiceName(), spb, Failure(QStringLiteral("Die Anmeldung beim Dienst-Manager")));
}

void TFBService::Detach()
{
    if (!Active())
        return;
    // The status is not looked at, and the handle is cleared whatever the call gave, so a later
    // Attach logs in anew.
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = FHandle;
    isc_service_detach(status, &handle);
    FHandle = 0;
}

void TFBService::AddActionText(QByteArray &request, char tag, const QByteArray &value)
{
    // One length serves both the header and the cut, so they agree for values above 65535 bytes
    // too.
    const quint16 length = quint16(qMin<qsizetype>(value.size(), 0xFFFF));
    request += tag;
    request += char(length & 0xFF);
    request += char(length >> 8);
    request += value.left(length);
}

void TFBService::AddActionNumber(QByteArray &request, char tag, qint32 value)
{
    request += tag;
    request += ServiceNumberBytes(value);
}

void TFBService::ForEachAnswerItem(const QByteArray &answer,
                                   const std::function<bool(char tag, const char *data, qsizetype length)> &item)
{
    TFBServiceAnswer reader(answer);
    while (!reader.AtEnd()) {
        const char tag = reader.Tag();
        if (tag == isc_info_end)
            return;
        // These markers carry no length, so reading a text here would take the following bytes for
        // one.
        if (tag == isc_info_truncated || tag == isc_info_data_not_ready) {
            if (!item(tag, nullptr, 0))
                return;
            continue;
        }
        const char *data = nullptr;
        qsizetype length = 0;
        if (!reader.Text(data, length) || !item(tag, data, length))
            return;
    }
}

// The buffer comes back at its full size, not cut to what the server wrote; readers must go by the
// end mark. Its 16384 bytes fit the call's 16-bit length.
QByteArray TFBService::Query(const QByteArray &items, const QString &failure)
{
    Attach();
    QByteArray answer(kFBServiceAnswerSize, '\0');
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = FHandle;
    if (isc_service_query(status, &handle, nullptr, 0, nullptr, ushort(items.size()), items.constData(),
                          ushort(answer.size()), answer.data())
        && !TakeFindings(status))
        RaiseFBError(status, failure);
    return answer;
}

void TFBService::Start(const QByteArray &request, const QString &failure)
{
    Attach();
    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = FHandle;
    // Must come before the call, which may store new findings; those of an earlier action would
    // otherwise end up in this one's output.
    FFindings.clear();
    if (isc_service_start(status, &handle, nullptr, ushort(request.size()), request.constData())
        && !TakeFindings(status))
        RaiseFBError(status, failure);
}

// Read to its end, the output also tells that the action has finished before
// the next one starts, and an error the server meets while it runs is raised.
QStringList TFBService::ReadLines(const QString &failure, const std::function<void(const QString &)> &line)
{
    QStringList lines;
    const QByteArray item(1, char(isc_info_svc_line));
    for (;;) {
        bool more = false;
        ForEachAnswerItem(Query(item, failure), [&](char tag, const char *data, qsizetype length) {
            if (tag == isc_info_svc_line && length > 0) {
                more = true;
                lines << QString::fromUtf8(data, length);
                if (line)
                    line(lines.last());
            }
            // Either marker means there is more to fetch, even when this answer brought no line.
            if (tag == isc_info_truncated || tag == isc_info_data_not_ready)
                more = true;
            // The walk goes on after a line, so that a marker behind it is seen as well.
            return true;
        });
        if (!more)
            break;
    }
    // A check's findings that came as its status end its output.
    for (const QString &finding : std::exchange(FFindings, {})) {
        // The loop owns the list taken out of FFindings, so the next ReadLines does not repeat
        // these lines.
        lines << finding;
        if (line)
            line(finding);
    }
    return lines;
}
