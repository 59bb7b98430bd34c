#pragma once
// TdmTAPIDial: the program's one dialling module. It holds the line access
// znTAPI (tapi.h) and the user's telephony settings, cleans numbers, puts
// the outside-line prefix in front, asks before expensive numbers, dials,
// turns the line's events into status texts and, with the diagnosis switch
// "Tapi", writes them to "TapiDebug.log" in the log folder. No widgets: the
// call window listens through ITapiDialView, without one the texts go to the
// main window's status panel.
//
//   TdmTAPIDial &dial = CreateTAPIDial();   // once; kept until FreeTAPIDial
//   dial.BeforeDialPhone(number);           // EAbort: the user said no
//   dial.DialPhone(number);                 // EAbort after its message
//
// Every refusal shows its message (status and error box) and raises EAbort;
// the question about an expensive number answered No aborts silently.

#include "base/bcd.h"
#include "tools/tapi.h"

#include <QStringList>
#include <QTime>

// What the call window does on the line's events.
class ITapiDialView {
public:
    virtual ~ITapiDialView() = default;
    virtual void StatusMsg(const QString &text) = 0;
    // Connected: the call timer restarts, waiting ends.
    virtual void CallConnected() = 0;
    // Idle again (hung up, or the line refused the call): dialling is possible.
    virtual void CallIdle() = 0;
    // The dialling failed; inUse: a call is still on the line, it can be hung up.
    virtual void DialFailed(bool inUse) = 0;
};

class TdmTAPIDial {
public:
    TdmTAPIDial();
    ~TdmTAPIDial();
    TdmTAPIDial(const TdmTAPIDial &) = delete;
    TdmTAPIDial &operator=(const TdmTAPIDial &) = delete;

    TTapi znTAPI;

    // The chosen device's name (empty without one); setting a new name
    // chooses its device (none when it is missing) and keeps it as
    // SXPTapiDevice.
    QString GetDevice();
    void SetDevice(const QString &name);
    QString GetPreDial() const;
    void SetPreDial(const QString &prefix);
    const QStringList &DangerousTels() const { return FDangerous; }

    static QString GetSimplePhoneNum(const QString &number);
    static int CheckPhoneNum(const QString &number);
    static QString GetDangerousTels();
    // The device's number in the device list, -1 when missing.
    int GetDeviceIDByName(const QString &name);

    void BeforeDialPhone(const QString &number);
    void DialPhone(const QString &number);
    // Code 0 does nothing; any other shows its text and raises EAbort.
    void CallException(int code);
    void ShowStatusMsg(const QString &text);

    void SetView(ITapiDialView *view) { FView = view; }
    ITapiDialView *View() const { return FView; }
    bool DebugSwitch() const { return FDebug; }

private:
    void DataModuleCreate();
    void FollowDeviceSetting();
    void ReadDangerousTels();
    void ConnectEvents();
    void WriteDebug(const QString &message);

    bool FDebug = false;
    QStringList FDangerous;
    ITapiDialView *FView = nullptr;
};

// The module, none before its first need.
TdmTAPIDial *dmTAPIDial();
TdmTAPIDial &CreateTAPIDial();
void FreeTAPIDial();

// False only when the user switched the line interface off (DisableTapi).
bool TAPIEnabled();
// Says how to switch it on again.
void MsgNoTApi();
// The minutes of a call for a contact's DAUER: whole minutes, the rest in
// quarters (from 7.5 s on), at least 1.
TBcd TimeToMin(const QTime &duration);
