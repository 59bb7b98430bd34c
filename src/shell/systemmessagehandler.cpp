/*
 * Chains the living handlers through FPrevious, with gCurrent as the newest, and notes the session
 * manager's request in a flag.
 */
#include "shell/systemmessagehandler.h"

#include <QGuiApplication>

namespace {

TSystemMessageHandler *gCurrent = nullptr;

} // namespace

TSystemMessageHandler::TSystemMessageHandler() : FPrevious(gCurrent)
{
    gCurrent = this;
    // Without a QGuiApplication nothing is connected; the flag then changes only by a direct call.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { OnCommitDataRequest(); });
}

TSystemMessageHandler::~TSystemMessageHandler()
{
    if (gCurrent == this)
        gCurrent = FPrevious;
}

void TSystemMessageHandler::OnCommitDataRequest()
{
    FSessionEnding = true;
}

TSystemMessageHandler *TSystemMessageHandler::Current()
{
    return gCurrent;
}
