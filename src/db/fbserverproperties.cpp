/*
 * Asks for seven items in one query and sorts the answer into the fields by tag, so the server's
 * order does not matter. An answer that breaks off or cannot be read raises nothing here: the
 * fields filled so far are kept.
 */
#include "db/fbserverproperties.h"

#include "db/fbserviceanswer.h"

#include <ibase.h>

namespace {

// The pointer leads into `properties` and is good only as long as that object. The service version
// has no case, being a number.
QString *ServerPropertiesTarget(TFBServerProperties &properties, char tag)
{
    switch (tag) {
    case isc_info_svc_server_version: return &properties.ServerVersion;
    case isc_info_svc_implementation: return &properties.Implementation;
    case isc_info_svc_get_env: return &properties.BaseFolder;
    case isc_info_svc_get_env_lock: return &properties.LockFolder;
    case isc_info_svc_get_env_msg: return &properties.MessageFolder;
    case isc_info_svc_user_dbpath: return &properties.SecurityDatabase;
    default: return nullptr;
    }
}

} // namespace

// The service version is a bare four-byte number; every other item a text
// with a two-byte length.
TFBServerProperties ParseFBServerProperties(const QByteArray &answer)
{
    TFBServerProperties properties;
    TFBServiceAnswer reader(answer);
    while (!reader.AtEnd()) {
        const char tag = reader.Tag();
        if (tag == isc_info_end || tag == isc_info_truncated)
            break;
        if (tag == isc_info_svc_version) {
            qint32 version = 0;
            if (!reader.Number(version))
                break;
            properties.ServiceVersion = QString::number(version);
            continue;
        }
        const char *data = nullptr;
        qsizetype length = 0;
        if (!reader.Text(data, length))
            break;
        // The text is already read at this point, so an item without a field is passed over and
        // the walk goes on.
        if (QString *target = ServerPropertiesTarget(properties, tag))
            *target = QString::fromUtf8(data, length);
    }
    return properties;
}

TFBServerProperties ReadFBServerProperties(TFBService &service)
{
    // The empty QByteArray must lead the chain: two chars joined by + would be added as numbers.
    const QByteArray items = QByteArray() + char(isc_info_svc_server_version) + char(isc_info_svc_implementation)
                             + char(isc_info_svc_version) + char(isc_info_svc_get_env)
                             + char(isc_info_svc_get_env_lock) + char(isc_info_svc_get_env_msg)
                             + char(isc_info_svc_user_dbpath);
    return ParseFBServerProperties(
        service.Query(items, service.Failure(QStringLiteral("Das Lesen der Servereigenschaften"))));
}
