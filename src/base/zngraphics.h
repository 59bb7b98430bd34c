#pragma once
// Pictures of articles, groups and addresses as they are stored in blob
// fields: the kind is told by the first two bytes of the data (read as a
// little-endian number), not by a file name.
//
// Linux has no metafile renderer: enhanced and placeable metafiles (kept
// from the older program's data) are recognised as pictures, but loading one
// gives no image: PictureFromStream raises EInvalidGraphic for them, the
// blob and string loaders give an empty picture, as for any unreadable data.
// A bitmap or JPEG that was cut off (its end is missing) counts as
// unreadable, although Qt would fill in the missing part.
// A picture is a QImage; a bitmap is a QPixmap (needs the GUI application).

#include "base/exceptions.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>

class QIODevice;

TESSARO_EXCEPTION(EInvalidGraphic, Exception) // picture data that cannot be read

enum class TPictureKind { None, Icon, Metafile, Gif, Bitmap, Jpeg };

// The kind of picture data: 00 00 icon, 01 00 enhanced metafile (bitmap for
// the bitmap loaders), "GI" GIF, "BM" bitmap, D7 CD placeable metafile, FF D8
// JPEG. Fewer than 3 bytes are never a picture.
TPictureKind PictureKindOf(const QByteArray &data, bool forBitmap = false);

// Loads the whole stream from its start. Fewer than 3 bytes clear the
// picture; data of an unknown kind leaves it unchanged; data of a known kind
// that cannot be read raises EInvalidGraphic.
void PictureFromStream(QIODevice &stream, QImage &picture);

// The value of a blob field as the dataset hands it over (a QByteArray; a
// null field is a null variant). Clears the picture, then loads it; never
// raises: unreadable data gives an empty picture. A value of another type
// (not a blob) leaves the picture alone.
void PictureFromBlob(const QVariant &field, QImage &picture);
// The bytes of a picture file: clears the picture, then loads it unless
// the data is empty; never raises. The QString form holds one character per
// byte (Windows-1252), as file contents read as text do.
void PictureFromString(const QByteArray &data, QImage &picture);
void PictureFromString(const QString &text, QImage &picture);

// As above, into a bitmap: bitmaps, JPEG and GIF pictures load; icons,
// metafiles and every error leave the bitmap empty (data starting 01 00 is
// tried as a bitmap).
void BitmapFromBlob(const QVariant &field, QPixmap &bitmap);
void BitmapFromString(const QByteArray &data, QPixmap &bitmap);
void BitmapFromString(const QString &text, QPixmap &bitmap);

// True when the file exists, is longer than 2 bytes and starts with one of
// the six signatures; false for missing, short or unreadable files.
bool IsValidPictureFile(const QString &fileName);

// The panel size for a picture shown at a percentage (0 means 100): width
// and height times the percentage, divided by 100 (integer division).
QSize ResizeImageSize(const QSize &pictureSize, int percentage);
// Sizes the panel (anything with resize(QSize)) to the image's picture.
template <typename TPanel>
void ResizeImage(TPanel &panel, const QSize &pictureSize, int percentage)
{
    panel.resize(ResizeImageSize(pictureSize, percentage));
}
