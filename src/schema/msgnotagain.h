#pragma once
// A question the user may silence for good: the message box offers the tick
// box "never show again", and the tick is stored per user as the setting
// "Msg" + key (for example "Msg.QryCloseAppBT", the closing question). A
// silenced question is not shown again for that user; the caller gets the
// default result instead. Before the login (no settings stores) the box is
// shown plainly, without the tick box.

#include "base/zdmsgboxrequest.h"

#include <QString>

class QWidget;

// The pressed button's modal result (never negative), or defaultResult when
// the user silenced this question earlier.
int MsgNotAgain(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags flags,
                const QString &key, int defaultResult);
