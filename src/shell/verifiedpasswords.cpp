/*
 * Keeps one entry per user and right: Remember replaces an earlier one, Forget ignores a missing
 * one, and IsVerified answers false without one.
 */
#include "shell/verifiedpasswords.h"

void TVerifiedPasswords::Remember(qint64 user, int ident, const QString &stored)
{
    FEntries.insert({user, ident}, stored);
}

void TVerifiedPasswords::Forget(qint64 user, int ident)
{
    FEntries.remove({user, ident});
}

bool TVerifiedPasswords::IsVerified(qint64 user, int ident, const QString &stored) const
{
    const auto found = FEntries.constFind({user, ident});
    return found != FEntries.constEnd() && *found == stored;
}
