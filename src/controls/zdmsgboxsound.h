#pragma once
// The sounds of the message box pictures. The pictures name the desktop's
// sound events ("SystemHand", "SystemQuestion", ... see MsgBoxSoundEvent);
// the program has no sound files of its own, so every event is played as
// the desktop's plain beep. A player can be installed to do better, or, in
// tests, to record what was asked for.

#include "base/zdmsgboxrequest.h"

#include <QString>
#include <functional>

// Called with the event name; empty is the plain message beep.
using TMsgBoxSoundPlayer = std::function<void(const QString &soundEvent)>;
// Installs a player (none: the plain beep) and returns the one before.
TMsgBoxSoundPlayer SetMsgBoxSoundPlayer(TMsgBoxSoundPlayer player);

// Plays the sound of a picture value (flags and MB_ICONMASK).
void MsgBeep(TMsgBoxFlags picture);
// MsgBeep of the flags' picture.
void Beeep(TMsgBoxFlags flags);
