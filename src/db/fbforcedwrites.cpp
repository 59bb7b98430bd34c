/*
 * Switches a database's forced writes by attaching with the wanted setting in the parameter block
 * and detaching at once; the attachment itself carries the change, so no statement is run.
 */
#include "db/fbforcedwrites.h"

#include "db/fbattach.h"

#include <ibase.h>

void SetForcedWrites(const QString &file, const QString &user, bool on)
{
    SetForcedWrites(file, user, QString(), on);
}

void SetForcedWrites(const QString &file, const QString &user, const QString &password, bool on)
{
    const QByteArray userName = user.toUtf8();
    QByteArray dpb(1, char(isc_dpb_version1));
    // Entries are a tag, a one-byte length and the value, so "SYSDBA" is stored as tag, 6 and six
    // bytes. Name and password must each fit in 255 bytes of UTF-8. This flag has length 0 and
    // declares the texts to be UTF-8.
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
    const QString failure = QStringLiteral("Die Schreibweise der Datenbank %1 lässt sich nicht umstellen").arg(file);
    FBDetachDatabase(file, FBAttachDatabase(file, dpb, failure));
}
