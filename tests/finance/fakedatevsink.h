#pragma once
// A recording stand-in for the DATEV format library: every call with its
// values, in order, as one text each ("Open(Datev-FBOP-BW-KNE,0,/tmp/x/,2,99999)",
// "SetField(Umsatz=11900)", "WriteTempSet", "WriteTempSet-Res"), and result
// codes from a script: the queue of the call's whole text first, then the
// queue of its operation's name; 0 when neither has one left.
//
//   TFakeDatevInstall fake;                         // NewDatevSink() makes recorders now
//   fake->Script["Close"] << 5;
//   ... run ...
//   EXPECT_EQ(fake->Calls, expected);

#include "finance/datevsink.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <memory>

struct TFakeDatevState {
    QStringList Calls;
    QHash<QString, QList<quint16>> Script;
    bool ConnectFails = false;
};

class TRecordingDatevSink : public Finance::TDatevSink {
public:
    explicit TRecordingDatevSink(std::shared_ptr<TFakeDatevState> state) : FState(std::move(state)) {}

    void Connect() override;
    void Disconnect() override;
    quint16 Open(const QString &format, int art, const QString &ordner, int modus, int maxSaetze) override;
    quint16 CreateTempSet(const QString &name) override;
    quint16 SetField(const QString &name, const QString &value) override;
    quint16 WriteTempSet(quint16 &result) override;
    quint16 ResetTempSet() override;
    quint16 Close() override;
    quint16 GetErrorCount(int &count) override;
    quint16 GetErrorAt(int index, QString &text) override;

private:
    quint16 Call(const QString &operation, const QString &arguments = QString());

    std::shared_ptr<TFakeDatevState> FState;
};

// Puts recorders in place of the file transfer for the scope.
class TFakeDatevInstall {
public:
    TFakeDatevInstall();
    ~TFakeDatevInstall();
    TFakeDatevInstall(const TFakeDatevInstall &) = delete;
    TFakeDatevInstall &operator=(const TFakeDatevInstall &) = delete;

    TFakeDatevState *operator->() { return State.get(); }
    std::shared_ptr<TFakeDatevState> State = std::make_shared<TFakeDatevState>();
};
