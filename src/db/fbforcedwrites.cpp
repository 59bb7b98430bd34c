#include "db/fbforcedwrites.h"

#include "db/fberror.h"

#include <ibase.h>

void SetForcedWrites(const QString &file, const QString &user, bool on)
{
    SetForcedWrites(file, user, QString(), on);
}

void SetForcedWrites(const QString &file, const QString &user, const QString &password, bool on)
{
    const QByteArray path = file.toUtf8();
    const QByteArray userName = user.toUtf8();
    QByteArray dpb(1, char(isc_dpb_version1));
    dpb += char(isc_dpb_utf8_filename);
    dpb += char(0);
    dpb += char(isc_dpb_user_name);
    dpb += char(userName.size());
    dpb += userName;
    if (!password.isEmpty()) {
        const QByteArray secret = password.toUtf8();
        dpb += char(isc_dpb_password);
        dpb += char(secret.size());
        dpb += secret;
    }
    dpb += char(isc_dpb_force_write);
    dpb += char(1);
    dpb += char(on ? 1 : 0);
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    if (isc_attach_database(status, short(path.size()), path.constData(), &handle, short(dpb.size()),
                            dpb.constData()))
        RaiseFBError(status, QStringLiteral("Die Schreibweise der Datenbank %1 lässt sich nicht umstellen").arg(file));
    isc_detach_database(status, &handle);
}
