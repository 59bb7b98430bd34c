/*
 * Plays the sound event of a message box picture through one shared, replaceable player function,
 * or the desktop beep while none is installed.
 */
#include "controls/zdmsgboxsound.h"

#include <QApplication>

namespace {

TMsgBoxSoundPlayer &Player()
{
    static TMsgBoxSoundPlayer player;
    return player;
}

} // namespace

TMsgBoxSoundPlayer SetMsgBoxSoundPlayer(TMsgBoxSoundPlayer player)
{
    TMsgBoxSoundPlayer previous = std::move(Player());
    Player() = std::move(player);
    return previous;
}

void MsgBeep(TMsgBoxFlags picture)
{
    const QString event = MsgBoxSoundEvent(picture);
    if (Player())
        Player()(event);
    else
        QApplication::beep();
}

void Beeep(TMsgBoxFlags flags)
{
    MsgBeep(flags & MB_ICONMASK);
}
