/*
 * Wraps the message box around one per-user Boolean: a stored false skips the box, and a ticked
 * answer, which comes back negative, stores that false.
 */
#include "schema/msgnotagain.h"

#include "base/zdmsgbox.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <cstdlib>

namespace {

// All four top bits: the message box adds its tick box.
constexpr TMsgBoxFlags kNotAgainMark = 0xF0000000;

int NotAgainBox(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags flags)
{
    return MsgBoxEx(owner, headline, text, QString(), flags, TPoint{-1, -1}, 0);
}

} // namespace

int MsgNotAgain(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags flags,
                const QString &key, int defaultResult)
{
    // The mark bits are cleared even if the caller set them, since no store could keep the tick.
    if (!SetupStoresExist())
        return NotAgainBox(owner, headline, text, flags & ~kNotAgainMark);
    const QString setting = QStringLiteral("Msg") + key;
    if (!UserSetup().ReadBoolDef(setting, true))
        return defaultResult;
    const int result = NotAgainBox(owner, headline, text, flags | kNotAgainMark);
    // The sign carries the tick: 6 returns unchanged, while -6 stores false and returns 6.
    if (result >= 0)
        return result;
    UserSetup().WriteBool(setting, false);
    return std::abs(result);
}
