#pragma once
// TDialCommandBackend: dialling without a line system. One device,
// "Wählbefehl", stands for the user's dial command (setting TelWaehlbefehl:
// a program with its arguments; the number follows as one more argument and
// never passes through a command interpreter). Without a dial command the
// number goes to the desktop as a "tel:" address, which a softphone or a
// phone link takes. A started command reports the call as dialling and then
// idle: nothing comes back from the program about the call itself. A start
// that fails answers LINEERR_OPERATIONUNAVAIL with a German reason naming
// the command.

#include "tools/telephonybackend.h"

#include <functional>

class TDialCommandBackend : public TelephonyBackend {
public:
    // The dial command as the user set it; the default reads TelWaehlbefehl.
    using TCommandSource = std::function<QString()>;
    explicit TDialCommandBackend(TCommandSource command = {});

    static QString DeviceName();

    qint32 Initialize(quint32 &appHandle, quint32 &deviceCount) override;
    qint32 Shutdown(quint32 appHandle) override;
    qint32 NegotiateAPIVersion(quint32 appHandle, quint32 device, quint32 &version) override;
    qint32 GetDevCaps(quint32 appHandle, quint32 device, quint32 version, TLineDevCaps &caps) override;
    qint32 Open(quint32 appHandle, quint32 device, quint32 version, quint32 &line) override;
    qint32 Close(quint32 line) override;
    qint32 MakeCall(quint32 line, quint32 &call, const QString &number, bool voice) override;
    qint32 Drop(quint32 call) override;
    qint32 GetCallInfo(quint32 call, TLineCallInfo &info) override;
    qint32 DeallocateCall(quint32 call) override;
    QString LastFailure() const override { return FLastFailure; }

private:
    bool Start(const QString &number);

    TCommandSource FCommand;
    QString FLastFailure;
    quint32 FCall = 0;
    qint32 FRequest = 0;
};
