// The line access over the fake line system: result and reply texts, the
// start that never raises, device choice and its refusals, calls, the
// dispatch of line messages to events, re-initialisation and the debug dump.

#include "base/exceptions.h"
#include "tools/tapi.h"
#include "tools/tapiconst.h"
#include "tools/tapifakebackend.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The tests drive TTapi against a fake line system with three devices. A test creates its own
// TTapi, attaches recording handlers with Listen, places a call with Call, and then makes the fake
// send line messages through Line. Those messages wait in the event queue until Deliver runs it,
// so expectations about events come after Deliver. Handlers write short texts to Events and
// DebugLines, and comparing whole lists checks the order of events and the absence of extra ones.
// The first two tests need no line system and check the text functions alone.
class TapiLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<TFakeTelephony>();
        // The positions are the device numbers that Setdevice takes, 0 to 2. The middle entry has
        // a different name format, and for it GetDevicenamen gives a substitute text while "ISDN
        // 2" stays number 2.
        fake->Devices = {{QStringLiteral("ISDN 1"), STRINGFORMAT_ASCII},
                         {QStringLiteral("Modem"), STRINGFORMAT_UNICODE},
                         {QStringLiteral("ISDN 2"), STRINGFORMAT_ASCII}};
        // The raw pointer has to be taken before the move, which leaves fake empty. The installed
        // backend owns the object, so Line is usable only until TearDown replaces that backend.
        Line = fake.get();
        SetTelephonyBackend(std::move(fake));
    }
    void TearDown() override { SetTelephonyBackend(nullptr); }

    // Line messages, and those their handlers cause.
    static void Deliver()
    {
        // A handler may itself post a further message, which a later pass then picks up. The fixed
        // number keeps the loop finite; a chain that needs more than four passes would not be
        // finished on return.
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();
    }

    // Every event as "name handle" (or "name text"), in order.
    void Listen(TTapi &tapi)
    {
        // The table holds the addresses of the event members, so one loop can give them all the
        // same kind of handler under different names.
        const std::pair<const char *, TTapi::TTapiEvent *> simple[] = {
            {"Idle", &tapi.onIdle},           {"Dialtone", &tapi.onDialtone},
            {"Dialing", &tapi.onDialing},     {"Proceeding", &tapi.onProceeding},
            {"Ringback", &tapi.onRingback},   {"Busy", &tapi.onBusy},
            {"Connected", &tapi.onConnected}, {"Disconnected", &tapi.onDisconnected},
            {"Accepted", &tapi.onAccepted},   {"Holdpendtransfer", &tapi.onHoldpendtransfer}};
        // The capture name = name copies the pointer, because a structured binding cannot be
        // captured directly before C++20. It points to a string literal, so it stays valid for as
        // long as the handler does.
        for (const auto &[name, event] : simple)
            *event = [this, name = name](TTapi &, quint32 call) {
                // The handle is written in lower-case hex without padding, the same form
                // QString::number(call, 16) gives in the expectations. Handle 31 would read "Idle
                // 1f".
                Events << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(call, 0, 16);
            };
        // This event and the next carry a text, which replaces the handle in the entry. With a
        // caller "0401" the entry is "Offering 0401".
        tapi.onOffering = [this](TTapi &, quint32, const QString &id) { Events << QStringLiteral("Offering ") + id; };
        tapi.onUnknown = [this](TTapi &, quint32, const QString &id) { Events << QStringLiteral("Unknown ") + id; };
        tapi.onReply = [this](TTapi &, qint32 code, const QString &text) {
            Events << QStringLiteral("Reply %1 %2").arg(code).arg(text);
        };
        tapi.onOrigininfo = [this](TTapi &, qint32 v, quint32) { Events << QStringLiteral("Origin %1").arg(v); };
        tapi.onReasoninfo = [this](TTapi &, qint32 v, quint32) { Events << QStringLiteral("Reason %1").arg(v); };
        const std::pair<const char *, TTapi::TIDEvent *> ids[] = {{"Caller", &tapi.onCallerinfo},
                                                                   {"Called", &tapi.onCalledinfo},
                                                                   {"Connectedid", &tapi.onConnectedinfo},
                                                                   {"Redirection", &tapi.onRedirectioninfo},
                                                                   {"Redirecting", &tapi.onRedirectinginfo}};
        for (const auto &[name, event] : ids)
            *event = [this, name = name](TTapi &, const QString &id, qint32 flags, quint32) {
                // The two-text arg fills %1 and %2 in one step, then the flags replace %3. ID
                // "0401" with flags 1 gives "Caller 0401 1".
                Events << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), id).arg(flags);
            };
        tapi.onReinit = [this](TTapi &) { Events << QStringLiteral("Reinit"); };
        // Debug messages go to a list of their own; mixed into Events they would break the exact
        // comparisons.
        tapi.onDebug = [this](TTapi &, const QString &message) { DebugLines << message; };
    }

    // A call placed on "ISDN 1".
    void Call(TTapi &tapi)
    {
        // A failing ASSERT leaves only this helper, not the test that called it, so later failures
        // in that test can be mere consequences of this one.
        ASSERT_TRUE(tapi.Getisinstalled());
        tapi.GetDevicenamen();
        tapi.Setdevicename(QStringLiteral("ISDN 1"));
        tapi.telnr = QStringLiteral("0301234");
        tapi.MakeCall();
    }

    // Runs f and returns the message of the Exception it raises. If nothing is raised, a fixed
    // text comes back, so a comparison fails with a readable value. Exceptions of other types pass
    // through and fail the test.
    template <class F>
    static QString Raised(F &&f)
    {
        try {
            f();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QStringLiteral("(nothing raised)");
    }

    TFakeTelephony *Line = nullptr;
    QStringList Events, DebugLines;
};

} // namespace

TEST(TapiTexts, ResultAndReplyTexts)
{
    const struct {
        quint32 Code;
        // An empty text here means that GetMainError knows no text for the code.
        const char *Main;
        // ReplyText appends the code in brackets as eight upper-case hex digits. Code 0 is the
        // exception and stays a plain "Ok".
        const char *Reply;
    } cases[] = {
        {0, "Ok", "Ok"},
        {LINEERR_ALLOCATED, "Die Leitung konnte nicht geöffnet werden",
         "Die Leitung konnte nicht geöffnet werden (80000001)"},
        {LINEERR_USERUSERINFOTOOBIG, "Teilnehmer-zu-Teilnemhmer Information zu groß",
         "Teilnehmer-zu-Teilnemhmer Information zu groß (80000051)"},
        // The reply's own texts win over the general ones.
        {LINEERR_INUSE, "", "Es konnte nicht angerufen werden, da die Leitung belegt ist (8000000F)"},
        {LINEERR_DIALBILLING, "", "Die Telefonnummer hat ungültige Einträge (80000008)"},
        {LINEERR_DIALQUIET, "", "Die Telefonnummer hat ungültige Einträge (8000000B)"},
        {LINEERR_ADDRESSBLOCKED, "", "Die Nummer konnte nicht gewählt werden, da das Gerät belegt ist (80000053)"},
        // Neither table lists it.
        {LINEERR_REINIT, "", "Unbekannt (80000052)"},
        {0x8000007F, "", "Unbekannt (8000007F)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GetMainError(c.Code), QString::fromUtf8(c.Main)) << c.Code;
        EXPECT_EQ(ReplyText(c.Code), QString::fromUtf8(c.Reply)) << c.Code;
    }
}

TEST(TapiTexts, ADumpPadsItsLastRow)
{
    QByteArray data;
    // The first sixteen bytes are the letters A to P and fill one row. The remaining four, for i =
    // 16 to 19, are the values 0 to 3 and start a second row.
    for (int i = 0; i < 20; ++i)
        data += char(i < 16 ? 'A' + i : i - 16);
    const QString dump = GetHexDump(data);
    const QStringList rows = dump.split(QStringLiteral("\r\n"));
    // Two rows give three parts, because the line end after the last row leaves an empty part
    // behind it.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(dump.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(rows[0], QStringLiteral("0000 : 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  : ABCDEFGHIJKLMNOP"));
    // Twelve bytes are missing from the row and each would take three characters, hence 36 blanks,
    // which keep the text column aligned. The offset is in hex, so 0010 is byte 16, and the
    // unprintable bytes appear as dots.
    EXPECT_EQ(rows[1], QStringLiteral("0010 : 00 01 02 03 ") + QString(36, QLatin1Char(' ')) + QStringLiteral(" : ...."));
    EXPECT_EQ(GetHexDump(QByteArray()), QString());
}

TEST_F(TapiLine, AFailedStartRaisesNothingAndKeepsTheReason)
{
    Line->InitResults = {LINEERR_NODRIVER, LINEERR_NODRIVER};
    TTapi tapi;
    Listen(tapi);
    EXPECT_FALSE(tapi.Getisinstalled());
    EXPECT_EQ(tapi.LastErrorText(), QStringLiteral("Es fehlt eine Komponente, oder sie ist defekt"));
    // onDebug was attached only after the construction, so this line must come from a start
    // attempted by the later Getisinstalled call.
    EXPECT_TRUE(DebugLines.contains(QStringLiteral("OpenTapi Error: Es fehlt eine Komponente, oder sie ist defekt "
                                                   "80000043")));
    EXPECT_TRUE(tapi.GetDevicenamen().isEmpty());

    // A line system that asks to start again is asked again.
    Line->InitResults = {LINEERR_REINIT, LINEERR_REINIT};
    // The same instance recovers from the earlier failure. Each scripted result serves one
    // attempt: two reinit answers give two log lines, and the attempt after them succeeds.
    EXPECT_TRUE(tapi.Getisinstalled());
    EXPECT_EQ(DebugLines.count(QStringLiteral("OpenTapi - REINIT")), 2);
    EXPECT_TRUE(DebugLines.contains(QStringLiteral("OpenTapi Ok: 3")));
}

TEST_F(TapiLine, DevicesAreChosenByNumberOrNameAndRefusedOutOfRange)
{
    TTapi tapi;
    ASSERT_TRUE(tapi.Getisinstalled());
    // A device without a readable name keeps its place.
    EXPECT_EQ(tapi.GetDevicenamen(), (QStringList{QStringLiteral("ISDN 1"), QStringLiteral("unbekannter Gerätename"),
                                                  QStringLiteral("ISDN 2")}));
    // The two values lie just outside the accepted range: 3 is one past the last of three devices,
    // and -2 is one below -1, which is accepted as "no device".
    for (int refused : {3, -2}) {
        EXPECT_EQ(Raised([&] { tapi.Setdevice(refused); }), QStringLiteral("TAPI Devicenummer ungültig"));
        EXPECT_EQ(tapi.LastErrorCode(), LINEERR_BADDEVICEID);
        EXPECT_EQ(tapi.LastErrorText(), QStringLiteral("TAPI Devicenummer ungültig"));
    }
    tapi.Setdevice(2);
    EXPECT_EQ(tapi.devicenr(), 2);
    tapi.Setdevice(-1);
    EXPECT_EQ(tapi.devicenr(), -1);
    // No device: nothing is opened.
    EXPECT_EQ(Raised([&] { tapi.MakeCall(); }), QStringLiteral("TAPI Device ist geschlossen"));
    EXPECT_EQ(tapi.LastErrorCode(), LINEERR_NODEVICE);
    // The counter still at 0 shows that the refusal comes before the backend is asked to open a
    // line.
    EXPECT_EQ(Line->Opened, 0);

    tapi.Setdevicename(QStringLiteral("ISDN 2"));
    EXPECT_EQ(tapi.devicenr(), 2);
    // An unknown name is not refused like a wrong number. It raises nothing and leaves no device
    // selected.
    tapi.Setdevicename(QStringLiteral("Weg"));
    EXPECT_EQ(tapi.devicenr(), -1);
}

TEST_F(TapiLine, OneCallAtATimeAndARefusedCallFreesItsLine)
{
    TTapi tapi;
    Call(tapi);
    EXPECT_EQ(Line->Dialled, QStringList{QStringLiteral("0301234")});
    EXPECT_NE(tapi.LineHandle(), 0u);
    EXPECT_EQ(Raised([&] { tapi.MakeCall(); }), QStringLiteral("TAPI Device ist schon verbunden"));
    EXPECT_EQ(tapi.LastErrorCode(), LINEERR_INUSE);
    // Number 0 is the device already in use, so even selecting the same device again is refused
    // while its line is open.
    EXPECT_EQ(Raised([&] { tapi.Setdevice(0); }), QStringLiteral("Altes TAPI Device wird noch benutzt"));
    tapi.LineDrop();
    Deliver();
    EXPECT_EQ(tapi.LineHandle(), 0u);

    // The refusal and its explanation are scripted separately. The raised message joins a fixed
    // heading, a line break and the backend's explanation.
    Line->MakeCallResult = LINEERR_OPERATIONUNAVAIL;
    Line->MakeCallFailure = QStringLiteral("Der Wählbefehl \"x\" konnte nicht gestartet werden.");
    EXPECT_EQ(Raised([&] { tapi.MakeCall(); }),
              QStringLiteral("TAPI MakeCall fehlgeschlagen:\r\nDer Wählbefehl \"x\" konnte nicht gestartet werden."));
    EXPECT_EQ(tapi.LastErrorCode(), LINEERR_OPERATIONUNAVAIL);
    EXPECT_EQ(tapi.LineHandle(), 0u);
    // The next call is not refused because of the line the failed one opened.
    Line->MakeCallResult = 0;
    tapi.MakeCall();
    // The fake records refused attempts too: the first call, the refused one and this one make
    // three.
    EXPECT_EQ(Line->Dialled.size(), 3);
}

TEST_F(TapiLine, CallStatesBecomeEventsAndIdleClosesOnlyItsOwnCall)
{
    TTapi tapi;
    Listen(tapi);
    Call(tapi);
    const quint32 call = tapi.CallHandle();
    const QString hex = QString::number(call, 16);
    Line->Info.CallerID = QStringLiteral("0401");
    // Eleven states are sent but ten events are expected, since 0x80 matches no event and has to
    // pass silently.
    for (quint32 state : {LINECALLSTATE_DIALTONE, LINECALLSTATE_DIALING, LINECALLSTATE_PROCEEDING,
                          LINECALLSTATE_RINGBACK, LINECALLSTATE_ACCEPTED, LINECALLSTATE_CONNECTED,
                          LINECALLSTATE_ONHOLDPENDTRANSFER, LINECALLSTATE_DISCONNECTED, LINECALLSTATE_OFFERING,
                          LINECALLSTATE_UNKNOWN, 0x80u})
        Line->CallState(state);
    Deliver();
    EXPECT_EQ(Events, (QStringList{"Dialtone " + hex, "Dialing " + hex, "Proceeding " + hex, "Ringback " + hex,
                                   "Accepted " + hex, "Connected " + hex, "Holdpendtransfer " + hex,
                                   "Disconnected " + hex, "Offering 0401", "Unknown 0401"}));

    // Idle of another call on the line: the event, nothing closed.
    Events.clear();
    Line->CallState(LINECALLSTATE_IDLE, call + 7);
    Deliver();
    EXPECT_EQ(Events, QStringList{"Idle " + QString::number(call + 7, 16)});
    EXPECT_EQ(tapi.CallHandle(), call);
    EXPECT_EQ(Line->Closed, 0);

    // Without a handle the message concerns the call that was placed. Now both handles go to 0 and
    // the line is closed exactly once.
    Line->CallState(LINECALLSTATE_IDLE);
    Deliver();
    EXPECT_EQ(tapi.CallHandle(), 0u);
    EXPECT_EQ(tapi.LineHandle(), 0u);
    EXPECT_EQ(Line->Closed, 1);
}

TEST_F(TapiLine, RepliesCompleteThePendingRequestAndAFailureClosesTheLine)
{
    TTapi tapi;
    Listen(tapi);
    Call(tapi);
    Line->Reply(0);
    Deliver();
    EXPECT_EQ(Events, QStringList{QStringLiteral("Reply 0 Ok")});
    EXPECT_NE(tapi.LineHandle(), 0u);

    // A reply to a request this instance does not wait for is not its own.
    Events.clear();
    // Posted directly and not through Line->Reply, so that the request number can be one the
    // instance never issued. Despite the error code, neither an event nor a closed line may
    // follow.
    PostLineMessage(0, LINE_REPLY, 999, LINEERR_CALLUNAVAIL);
    Deliver();
    EXPECT_TRUE(Events.isEmpty());

    Line->Reply(0x8000007F);
    Deliver();
    // The event passes the code as a signed number, so 0x8000007F arrives as -2147483521, while
    // LastErrorCode keeps it unsigned.
    EXPECT_EQ(Events, QStringList{QStringLiteral("Reply %1 Unbekannt (8000007F)").arg(qint32(0x8000007F))});
    EXPECT_EQ(tapi.LastErrorCode(), 0x8000007Fu);
    EXPECT_EQ(tapi.LastErrorText(), QStringLiteral("Unbekannt (8000007F)"));
    EXPECT_EQ(tapi.LineHandle(), 0u);
    EXPECT_EQ(tapi.CallHandle(), 0u);
}

TEST_F(TapiLine, CallInformationFiresInItsOrderAndOnlyOnTheCallsLine)
{
    TTapi tapi, other;
    Listen(tapi);
    // This instance has no call on the line named in the message, so its handler must stay silent;
    // an "other" in Events would fail the comparison below.
    other.onCallerinfo = [this](TTapi &, const QString &, qint32, quint32) { Events << QStringLiteral("other"); };
    QList<quint32> callbacks;
    other.onCallback = [&](TTapi &, quint32, quint32 msg, quint32, quint32, quint32, quint32) { callbacks << msg; };
    Call(tapi);
    TLineCallInfo info;
    // The line handle ties the information to one instance. With a different handle the events of
    // tapi would not be expected either.
    info.hLine = tapi.LineHandle();
    info.Origin = 4;
    info.Reason = 2;
    info.CallerID = QStringLiteral("0401");
    info.CallerIDFlags = 1;
    info.CalledID = QStringLiteral("0301234");
    info.ConnectedID = QStringLiteral("0302");
    info.RedirectionID = QStringLiteral("0303");
    info.RedirectingID = QStringLiteral("0304");
    // All bits of the first argument are set, so a single message yields the seven events, in the
    // order origin, reason, then the five IDs.
    Line->CallInfo(0xFFFFFFFF, info);
    Deliver();
    EXPECT_EQ(Events, (QStringList{"Origin 4", "Reason 2", "Caller 0401 1", "Called 0301234 0", "Connectedid 0302 0",
                                   "Redirection 0303 0", "Redirecting 0304 0"}));
    // Every instance hears every message through its callback.
    EXPECT_EQ(callbacks, QList<quint32>{LINE_CALLINFO});
}

TEST_F(TapiLine, ReinitialisingKeepsTheDeviceByName)
{
    TTapi tapi;
    Listen(tapi);
    Call(tapi);
    EXPECT_EQ(tapi.devicenr(), 0);
    // "ISDN 1" moves from number 0 to number 2. An instance that kept the number would now be
    // using "Neu".
    Line->Devices = {{QStringLiteral("Neu"), STRINGFORMAT_ASCII}, {QStringLiteral("ISDN 2"), STRINGFORMAT_ASCII},
                     {QStringLiteral("ISDN 1"), STRINGFORMAT_ASCII}};
    Line->DevState(LINEDEVSTATE_REINIT);
    Deliver();
    EXPECT_EQ(Events, QStringList{QStringLiteral("Reinit")});
    EXPECT_EQ(tapi.devicenr(), 2);
    EXPECT_EQ(tapi.LineHandle(), 0u);
    EXPECT_EQ(tapi.CallHandle(), 0u);
    // One start came from Call and the second from the reinit message.
    EXPECT_EQ(Line->Initialised, 2);
    // Other device changes are no reason to start again.
    Line->DevState(0x1);
    Deliver();
    EXPECT_EQ(Line->Initialised, 2);
}
