/*
 * Constants only, declared inline so that including the header from several sources still gives
 * one entity each. The result codes have the top bit set: cast to qint32 they are negative, which
 * lets one return value carry a failure, 0 for success or a positive request number, as
 * TDialCommandBackend::MakeCall does. The other groups overlap in value, 0x100 being both a call
 * state and a call-information flag, so a number has a meaning only together with the message kind
 * it came with.
 */
#pragma once
// The telephony line interface's numbers: result codes, message kinds, call
// states, call-information flags and device states, with the values the line
// interface has always had, so that the status texts, the debug log and the
// backends speak one language.

#include <QtGlobal>

// Result codes (negative as signed 32-bit numbers).
inline constexpr quint32 LINEERR_ALLOCATED = 0x80000001;
// The dial-command backend answers this for every device number but 0; as a signed number it is
// -2147483646.
inline constexpr quint32 LINEERR_BADDEVICEID = 0x80000002;
inline constexpr quint32 LINEERR_BEARERMODEUNAVAIL = 0x80000003;
// The numbering has gaps (0x80000003 is followed by 0x80000005), so a code must be looked up by
// value and cannot serve as a table index.
inline constexpr quint32 LINEERR_CALLUNAVAIL = 0x80000005;
inline constexpr quint32 LINEERR_DIALBILLING = 0x80000008;
inline constexpr quint32 LINEERR_DIALQUIET = 0x8000000B;
inline constexpr quint32 LINEERR_INCOMPATIBLEAPIVERSION = 0x8000000C;
inline constexpr quint32 LINEERR_INCOMPATIBLEEXTVERSION = 0x8000000D;
inline constexpr quint32 LINEERR_INIFILECORRUPT = 0x8000000E;
// TdmTAPIDial::DialPhone singles this code out to tell its window whether the line was merely
// taken.
inline constexpr quint32 LINEERR_INUSE = 0x8000000F;
inline constexpr quint32 LINEERR_INVALADDRESS = 0x80000010;
inline constexpr quint32 LINEERR_INVALADDRESSID = 0x80000011;
inline constexpr quint32 LINEERR_INVALADDRESSMODE = 0x80000012;
inline constexpr quint32 LINEERR_INVALAPPHANDLE = 0x80000014;
inline constexpr quint32 LINEERR_INVALAPPNAME = 0x80000015;
inline constexpr quint32 LINEERR_INVALBEARERMODE = 0x80000016;
inline constexpr quint32 LINEERR_INVALCALLHANDLE = 0x80000018;
inline constexpr quint32 LINEERR_INVALCALLPARAMS = 0x80000019;
inline constexpr quint32 LINEERR_INVALCOUNTRYCODE = 0x80000022;
inline constexpr quint32 LINEERR_INVALLINEHANDLE = 0x8000002B;
inline constexpr quint32 LINEERR_INVALLINESTATE = 0x8000002C;
inline constexpr quint32 LINEERR_INVALMEDIAMODE = 0x8000002F;
inline constexpr quint32 LINEERR_INVALPARAM = 0x80000032;
inline constexpr quint32 LINEERR_INVALPOINTER = 0x80000035;
inline constexpr quint32 LINEERR_INVALPRIVSELECT = 0x80000036;
inline constexpr quint32 LINEERR_INVALRATE = 0x80000037;
inline constexpr quint32 LINEERR_LINEMAPPERFAILED = 0x80000040;
inline constexpr quint32 LINEERR_NODEVICE = 0x80000042;
inline constexpr quint32 LINEERR_NODRIVER = 0x80000043;
inline constexpr quint32 LINEERR_NOMEM = 0x80000044;
inline constexpr quint32 LINEERR_NOTOWNER = 0x80000046;
inline constexpr quint32 LINEERR_OPERATIONFAILED = 0x80000048;
inline constexpr quint32 LINEERR_OPERATIONUNAVAIL = 0x80000049;
inline constexpr quint32 LINEERR_RATEUNAVAIL = 0x8000004A;
inline constexpr quint32 LINEERR_RESOURCEUNAVAIL = 0x8000004B;
inline constexpr quint32 LINEERR_STRUCTURETOOSMALL = 0x8000004D;
inline constexpr quint32 LINEERR_UNINITIALIZED = 0x80000050;
inline constexpr quint32 LINEERR_USERUSERINFOTOOBIG = 0x80000051;
inline constexpr quint32 LINEERR_REINIT = 0x80000052;
inline constexpr quint32 LINEERR_ADDRESSBLOCKED = 0x80000053;
inline constexpr quint32 LINEERR_NOMULTIPLEINSTANCE = 0x80000056;

// Message kinds of the line callback.
inline constexpr quint32 LINE_CALLINFO = 1;
inline constexpr quint32 LINE_CALLSTATE = 2;
inline constexpr quint32 LINE_LINEDEVSTATE = 8;
// The dial-command backend posts it with call handle 0, the request number as first parameter and
// the result code, 0 for success, as second.
inline constexpr quint32 LINE_REPLY = 12;

// One bit per state, and a state message of the dial-command backend carries exactly one of them.
inline constexpr quint32 LINECALLSTATE_IDLE = 0x1;
inline constexpr quint32 LINECALLSTATE_OFFERING = 0x2;
inline constexpr quint32 LINECALLSTATE_ACCEPTED = 0x4;
inline constexpr quint32 LINECALLSTATE_DIALTONE = 0x8;
inline constexpr quint32 LINECALLSTATE_DIALING = 0x10;
inline constexpr quint32 LINECALLSTATE_RINGBACK = 0x20;
inline constexpr quint32 LINECALLSTATE_BUSY = 0x40;
inline constexpr quint32 LINECALLSTATE_CONNECTED = 0x100;
inline constexpr quint32 LINECALLSTATE_PROCEEDING = 0x200;
inline constexpr quint32 LINECALLSTATE_ONHOLDPENDTRANSFER = 0x2000;
inline constexpr quint32 LINECALLSTATE_DISCONNECTED = 0x4000;
inline constexpr quint32 LINECALLSTATE_UNKNOWN = 0x8000;

// Bits that one message may combine: caller and called number together are 0x18000, so test them
// with & and not with ==.
inline constexpr quint32 LINECALLINFOSTATE_ORIGIN = 0x100;
inline constexpr quint32 LINECALLINFOSTATE_REASON = 0x200;
inline constexpr quint32 LINECALLINFOSTATE_CALLERID = 0x8000;
inline constexpr quint32 LINECALLINFOSTATE_CALLEDID = 0x10000;
inline constexpr quint32 LINECALLINFOSTATE_CONNECTEDID = 0x20000;
inline constexpr quint32 LINECALLINFOSTATE_REDIRECTIONID = 0x40000;
inline constexpr quint32 LINECALLINFOSTATE_REDIRECTINGID = 0x80000;

inline constexpr quint32 LINEDEVSTATE_INSERVICE = 0x40;
inline constexpr quint32 LINEDEVSTATE_OUTOFSERVICE = 0x80;
inline constexpr quint32 LINEDEVSTATE_REINIT = 0x40000;

// Plain numbers, not bits: 3 does not include 1, so compare for equality.
inline constexpr quint32 STRINGFORMAT_ASCII = 1;
inline constexpr quint32 STRINGFORMAT_UNICODE = 3;
