/*
 * Sorts a stored password into empty form, hash or unreadable text, from which the answers to the
 * log-in follow.
 */
#include "shell/passwordcheck.h"

#include "base/diagnosissink.h"
#include "schema/userpassword.h"

bool StoredPasswordIsEmpty(const QString &stored)
{
    return IsEmptyPasswordForm(stored);
}

bool StoredPasswordMatches(const QString &stored, const QString &typed, const QString &owner)
{
    if (IsEmptyPasswordForm(stored))
        return typed.isEmpty();
    if (IsPasswordHash(stored))
        return PasswordMatches(stored, typed);
    // Neither empty nor a hash: no entry can match, and the diagnosis gets the owner, not the
    // stored text.
    WriteDiagnosis(QStringLiteral("Passwort"),
                   QStringLiteral("Das gespeicherte Passwort (%1) ist nicht lesbar und gilt als falsch.").arg(owner));
    return false;
}

bool PasswordRehashDue(const QString &stored)
{
    return IsPasswordHash(stored) && NeedsRehash(stored);
}
