/*
 * Logs the calls made to a sink as text and answers them with scripted codes. Apart from Connect
 * and Disconnect, operations go through Call, which does both; the log and script sit in a state
 * shared with the test.
 */
#include "fakedatevsink.h"

#include <stdexcept>

quint16 TRecordingDatevSink::Call(const QString &operation, const QString &arguments)
{
    // Tests for null and not for empty: an empty, non-null name is logged as "CreateTempSet()",
    // with its brackets.
    const QString text = arguments.isNull() ? operation : operation + u'(' + arguments + u')';
    FState->Calls << text;
    // The text with arguments goes first: codes for "SetField(A=1)" are used up before those for
    // "SetField".
    for (const QString &key : {text, operation}) {
        QList<quint16> &codes = FState->Script[key];
        if (!codes.isEmpty())
            return codes.takeFirst();
    }
    return 0;
}

void TRecordingDatevSink::Connect()
{
    FState->Calls << QStringLiteral("Connect");
    if (FState->ConnectFails)
        throw std::runtime_error("Klasse nicht registriert");
}

void TRecordingDatevSink::Disconnect()
{
    FState->Calls << QStringLiteral("Disconnect");
}

quint16 TRecordingDatevSink::Open(const QString &format, int art, const QString &ordner, int modus, int maxSaetze)
{
    return Call(QStringLiteral("Open"), QStringLiteral("%1,%2,%3,%4,%5").arg(format).arg(art).arg(ordner).arg(modus)
                                            .arg(maxSaetze));
}

quint16 TRecordingDatevSink::CreateTempSet(const QString &name)
{
    return Call(QStringLiteral("CreateTempSet"), name);
}

quint16 TRecordingDatevSink::SetField(const QString &name, const QString &value)
{
    return Call(QStringLiteral("SetField"), name + u'=' + value);
}

quint16 TRecordingDatevSink::WriteTempSet(quint16 &result)
{
    const quint16 code = Call(QStringLiteral("WriteTempSet"));
    // The second code has a script key and log entry of its own, written even when the first code
    // is not 0.
    result = Call(QStringLiteral("WriteTempSet-Res"));
    return code;
}

quint16 TRecordingDatevSink::ResetTempSet()
{
    return Call(QStringLiteral("ResetTempSet"));
}

quint16 TRecordingDatevSink::Close()
{
    return Call(QStringLiteral("Close"));
}

quint16 TRecordingDatevSink::GetErrorCount(int &count)
{
    count = 0;
    return Call(QStringLiteral("GetErrorCount"));
}

quint16 TRecordingDatevSink::GetErrorAt(int index, QString &text)
{
    text.clear();
    return Call(QStringLiteral("GetErrorAt"), QString::number(index));
}

TFakeDatevInstall::TFakeDatevInstall()
{
    Finance::SetDatevSinkFactory([state = State] { return std::make_unique<TRecordingDatevSink>(state); });
}

TFakeDatevInstall::~TFakeDatevInstall()
{
    // Sets an empty factory and not the previous one, so nested installs do not restore each
    // other.
    Finance::SetDatevSinkFactory({});
}
