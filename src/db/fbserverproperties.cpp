#include "db/fbserverproperties.h"

#include <ibase.h>

namespace {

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
    const char *p = answer.constData();
    const char *end = p + answer.size();
    while (p < end) {
        const char tag = *p++;
        if (tag == isc_info_end || tag == isc_info_truncated)
            break;
        if (tag == isc_info_svc_version) {
            if (end - p < 4)
                break;
            properties.ServiceVersion = QString::number(isc_vax_integer(p, 4));
            p += 4;
            continue;
        }
        if (end - p < 2)
            break;
        const qsizetype length = qsizetype(isc_vax_integer(p, 2));
        p += 2;
        if (end - p < length)
            break;
        if (QString *target = ServerPropertiesTarget(properties, tag))
            *target = QString::fromUtf8(p, length);
        p += length;
    }
    return properties;
}

TFBServerProperties ReadFBServerProperties(TFBService &service)
{
    const QByteArray items = QByteArray() + char(isc_info_svc_server_version) + char(isc_info_svc_implementation)
                             + char(isc_info_svc_version) + char(isc_info_svc_get_env)
                             + char(isc_info_svc_get_env_lock) + char(isc_info_svc_get_env_msg)
                             + char(isc_info_svc_user_dbpath);
    return ParseFBServerProperties(
        service.Query(items, service.Failure(QStringLiteral("Das Lesen der Servereigenschaften"))));
}
