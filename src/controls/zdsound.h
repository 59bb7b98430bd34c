#pragma once
// The sounds of the desktop's sound scheme, by kind (the message box plays
// the one of its picture).
//
// The sound events are named as in the Windows sound scheme. Which file an
// event plays is kept where it was kept there: the default value of the
// event's ".Current" key below "\AppEvents\Schemes\Apps\" of the current
// user, here in the registry stand-in. Nothing is set there by default, so
// the program beeps (QApplication::beep) where a sound was asked with
// beepWhenSilent. A set file is handed to the desktop's sound player
// ("paplay" or "aplay", started on its own, the file as its one argument).

#include <QString>
#include <functional>

// The 25 sound kinds 0 to 24.
enum TzdSoundKind {
    skDefault = 0,
    skAppGPFault,
    skCCSelect,
    skClose,
    skMailBeep,
    skMaximize,
    skMenuCommand,
    skMenuPopup,
    skMinimize,
    skOpen,
    skRestoreDown,
    skRestoreUp,
    skRingIn,
    skRingOut,
    skShowBand,
    skSystemAsterisk,
    skSystemExclamation,
    skSystemExit,
    skSystemHand,
    skSystemQuestion,
    skSystemStart,
    skActivatingDocument,
    skEmptyRecycleBin,
    skMoveMenuItem,
    skNavigating,
};
inline constexpr int SoundKindCount = 25;

// The beeps of PlaySound when no sound was played.
enum TzdBeepKind { bkPlain, bkInformation, bkWarning, bkError, bkQuestion };

// The event name of a kind below "\AppEvents\Schemes\Apps\" (for example
// ".Default\SystemHand"); empty for kinds outside 0..24.
QString SoundEventName(int kind);
// The sound file of the kind, environment references expanded; empty when
// none is set or the kind is unknown.
QString GetSoundFile(int kind);
// Plays the kind's sound without waiting. When nothing was played and
// beepWhenSilent is set, beeps instead (the beep of the message kind for
// 15, 16, 18 and 19) and answers whether the beep was given; otherwise
// answers whether the sound was played.
bool PlaySound(int kind, bool beepWhenSilent);

// What sounds out; tests install their own so that nothing sounds.
struct TzdSoundOutput {
    std::function<bool(const QString &fileName)> Play;
    std::function<bool(TzdBeepKind kind)> Beep;
};
// Empty members restore the desktop's.
void SetSoundOutput(const TzdSoundOutput &output);
