/*
 * Holds the process's one telephony backend and brings line messages to TapiCallback through the
 * event loop.
 */
#include "tools/telephonybackend.h"

#include "tools/tapi.h"
#include "tools/tapidialcommand.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

std::unique_ptr<TelephonyBackend> &Slot()
{
    static std::unique_ptr<TelephonyBackend> backend;
    return backend;
}

} // namespace

TelephonyBackend &CurrentTelephonyBackend()
{
    // An empty slot, at the start or after a null backend was set, is filled on the next use.
    if (!Slot())
        Slot() = std::make_unique<TDialCommandBackend>();
    return *Slot();
}

void SetTelephonyBackend(std::unique_ptr<TelephonyBackend> backend)
{
    Slot() = std::move(backend);
}

void PostLineMessage(quint32 hDevice, quint32 msg, quint32 param1, quint32 param2, quint32 param3)
{
    // Captured by value, because the lambda runs after the caller has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] { TapiCallback(hDevice, msg, 0, param1, param2, param3); }, Qt::QueuedConnection);
}
