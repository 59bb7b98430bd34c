#pragma once
// The function passwords a user typed correctly during this run, kept as
// "verified" for (user, right) together with the stored form they were
// checked against - never the typed text. A verification counts only while
// the right's stored password is unchanged and only for the user who typed
// it: a new password, or another user after a switch, is asked again.

#include <QHash>
#include <QString>
#include <utility>

class TVerifiedPasswords {
public:
    void Remember(qint64 user, int ident, const QString &stored);
    void Forget(qint64 user, int ident);
    bool IsVerified(qint64 user, int ident, const QString &stored) const;
    bool IsEmpty() const { return FEntries.isEmpty(); }
    void Clear() { FEntries.clear(); }

private:
    QHash<std::pair<qint64, int>, QString> FEntries;
};
