#pragma once
// The pictures of the message box and the input dialog, chosen by the
// picture bits of the flags (MB_ICONMASK). They are the program's own
// drawings, compiled in as resources ":/ICON/MBICO_..." and the Christmas
// picture ":/JPEG/MBJPG_CHRISTMAS".

#include "base/zdmsgboxrequest.h"

#include <QPixmap>
#include <QString>

class QLabel;

// The resource of the flags' picture; empty for none (0x00, 0x60, 0x70).
// 0x50, the application's icon, names the program's own drawing, which is
// shown when the application has no window icon.
QString MsgBoxPictureResource(TMsgBoxFlags flags);

// The picture itself: 32 x 32 pixels, the Christmas picture in its own
// size; null for none.
QPixmap MsgBoxPicture(TMsgBoxFlags flags);

// Puts the flags' picture into image, sized to it. Without a picture the
// image is cleared, or, with freeIfNone, deleted and set to null. True when
// a picture was put.
bool AssignMBImage(QLabel *&image, TMsgBoxFlags flags, bool freeIfNone);
