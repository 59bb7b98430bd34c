/*
 * Plays the telephone line in memory. The operations answer at once from fields the test fills in,
 * and the test then raises the line's events itself through CallState, Reply, CallInfo and
 * DevState. Both halves share FCall, FRequest and FNextLine, so an event without its own handle
 * refers to the latest call or request.
 */
#include "tools/tapifakebackend.h"

#include "tools/tapiconst.h"

void TFakeTelephony::CallState(quint32 state, quint32 otherCall)
{
    // FCall starts at 0x100 and the first placed call is 0x101, so a state sent before any call
    // names a call that was not placed.
    PostLineMessage(otherCall ? otherCall : FCall, LINE_CALLSTATE, state);
}

void TFakeTelephony::Reply(quint32 code)
{
    PostLineMessage(0, LINE_REPLY, static_cast<quint32>(FRequest), code);
}

void TFakeTelephony::CallInfo(quint32 flags, const TLineCallInfo &info)
{
    // Stored before the message is queued, so a handler that asks GetCallInfo already gets the new
    // data.
    Info = info;
    PostLineMessage(FCall, LINE_CALLINFO, flags);
}

void TFakeTelephony::DevState(quint32 state)
{
    PostLineMessage(0, LINE_LINEDEVSTATE, state);
}

qint32 TFakeTelephony::Initialize(quint32 &appHandle, quint32 &deviceCount)
{
    ++Initialised;
    // Each call uses up one scripted result: a list with one error code fails the first time and
    // succeeds the second.
    const quint32 result = InitResults.isEmpty() ? 0 : InitResults.takeFirst();
    appHandle = result == 0 ? 0x4711 : 0;
    deviceCount = static_cast<quint32>(Devices.size());
    return static_cast<qint32>(result);
}

qint32 TFakeTelephony::Shutdown(quint32)
{
    return 0;
}

qint32 TFakeTelephony::NegotiateAPIVersion(quint32, quint32 device, quint32 &version)
{
    // Device numbers are positions in Devices, from 0 to size - 1.
    if (device >= static_cast<quint32>(Devices.size()))
        return static_cast<qint32>(LINEERR_BADDEVICEID);
    version = 0x00020000;
    return 0;
}

qint32 TFakeTelephony::GetDevCaps(quint32, quint32 device, quint32, TLineDevCaps &caps)
{
    if (device >= static_cast<quint32>(Devices.size()))
        return static_cast<qint32>(LINEERR_BADDEVICEID);
    caps.StringFormat = Devices[device].StringFormat;
    caps.LineName = Devices[device].Name;
    caps.Raw = caps.LineName.toLatin1();
    return 0;
}

qint32 TFakeTelephony::Open(quint32, quint32 device, quint32, quint32 &line)
{
    if (device >= static_cast<quint32>(Devices.size()))
        return static_cast<qint32>(LINEERR_BADDEVICEID);
    ++Opened;
    // The first line is 0x11; handles are not reused, so a reopened line differs from the closed
    // one.
    line = OpenLine = ++FNextLine;
    Info.hLine = line;
    return 0;
}

qint32 TFakeTelephony::Close(quint32)
{
    // A scripted refusal leaves the line open and uncounted.
    if (CloseResult != 0)
        return static_cast<qint32>(CloseResult);
    ++Closed;
    OpenLine = 0;
    return 0;
}

qint32 TFakeTelephony::MakeCall(quint32, quint32 &call, const QString &number, bool)
{
    // Recorded before the result is looked at, so a refused number appears here too.
    Dialled << number;
    FFailure.clear();
    if (MakeCallResult != 0) {
        FFailure = MakeCallFailure;
        return static_cast<qint32>(MakeCallResult);
    }
    call = ++FCall;
    return ++FRequest;
}

qint32 TFakeTelephony::Drop(quint32 call)
{
    ++Dropped;
    const qint32 request = ++FRequest;
    // The reply is queued before the idle state, and the event loop keeps that order.
    PostLineMessage(0, LINE_REPLY, static_cast<quint32>(request), 0);
    PostLineMessage(call, LINE_CALLSTATE, LINECALLSTATE_IDLE);
    return request;
}

qint32 TFakeTelephony::GetCallInfo(quint32, TLineCallInfo &info)
{
    info = Info;
    return 0;
}

qint32 TFakeTelephony::DeallocateCall(quint32)
{
    return 0;
}
