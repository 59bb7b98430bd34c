/*
 * Recognises stored pictures by their first two bytes and decodes them through Qt into a QImage or
 * QPixmap. The loaders share one path: PictureKindOf picks the kind, and Decode refuses cut-off
 * data and hands the rest to Qt under a fixed format name. They differ in how failure shows: the
 * stream loader throws, while the blob and string loaders store an empty picture.
 */
#include "base/zngraphics.h"

#include "base/codepage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <limits>

namespace {

quint16 Signature(const QByteArray &data)
{
    // Needs at least two bytes. The first is the low one, and quint8 prevents sign extension: "BM"
    // is 42 4D in hex and gives 0x4D42, which is 19778.
    return quint16(quint8(data[0]) | (quint8(data[1]) << 8));
}

const char *QtFormat(TPictureKind kind)
{
    switch (kind) {
    case TPictureKind::Icon: return "ICO";
    case TPictureKind::Gif: return "GIF";
    case TPictureKind::Bitmap: return "BMP";
    case TPictureKind::Jpeg: return "JPEG";
    // None and Metafile have no Qt format; the null pointer makes Decode return a null image.
    default: return nullptr;
    }
}

quint32 LittleEndian32(const QByteArray &data, qsizetype offset)
{
    quint32 value = 0;
    // Runs from the highest byte down, so 36 00 01 00 gives 0x00010036, or 65590. The caller must
    // ensure that four bytes exist at the offset.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(data[offset + i]);
    return value;
}

// Qt decodes a cut-off bitmap or JPEG into a picture whose missing part is
// filled in; a stored picture that lost its end is broken and must read as
// no picture. A bitmap is cut off when its header promises more bytes than
// there are; a JPEG when no end marker follows its last scan (entropy-coded
// data never holds FF D9).
bool IsCutOff(const QByteArray &data, TPictureKind kind)
{
    // The file size field takes bytes 2 to 5, hence the minimum of 6. Shorter bitmap data falls
    // through to false and is left to the decoder.
    if (kind == TPictureKind::Bitmap && data.size() >= 6)
        return LittleEndian32(data, 2) > quint32(data.size());
    if (kind == TPictureKind::Jpeg) {
        // Searching from the last scan keeps an earlier end marker, such as that of an embedded
        // thumbnail, from passing for the end of the picture.
        const qsizetype lastScan = data.lastIndexOf(QByteArrayView("\xFF\xDA"));
        return lastScan < 0 || data.indexOf(QByteArrayView("\xFF\xD9"), lastScan) < 0;
    }
    return false;
}

// Null image when the data cannot be read; raises nothing.
QImage Decode(const QByteArray &data, TPictureKind kind)
{
    const char *format = QtFormat(kind);
    QImage image;
    if (!format || IsCutOff(data, kind) || !image.loadFromData(data, format))
        return QImage();
    return image;
}

QImage PictureOf(const QByteArray &data)
{
    return Decode(data, PictureKindOf(data));
}

QPixmap BitmapOf(const QByteArray &data)
{
    // With forBitmap set, data starting 01 00 counts as a bitmap here, whereas PictureOf sees a
    // metafile in it and gives no image.
    const TPictureKind kind = PictureKindOf(data, true);
    if (kind != TPictureKind::Bitmap && kind != TPictureKind::Jpeg && kind != TPictureKind::Gif)
        return QPixmap();
    const QImage image = Decode(data, kind);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

bool IsBlob(const QVariant &field)
{
    // An invalid variant passes as a null blob, so the callers clear their picture for it instead
    // of leaving it alone.
    return !field.isValid() || field.metaType() == QMetaType::fromType<QByteArray>();
}

} // namespace

TPictureKind PictureKindOf(const QByteArray &data, bool forBitmap)
{
    if (data.size() < 3)
        return TPictureKind::None;
    switch (Signature(data)) {
    case 0: return TPictureKind::Icon;
    case 1: return forBitmap ? TPictureKind::Bitmap : TPictureKind::Metafile;
    case 18759: return TPictureKind::Gif;
    case 19778: return TPictureKind::Bitmap;
    case 52695: return TPictureKind::Metafile;
    case 55551: return TPictureKind::Jpeg;
    default: return TPictureKind::None;
    }
}

void PictureFromStream(QIODevice &stream, QImage &picture)
{
    // A sequential device cannot seek, so it is read from its current position.
    if (!stream.isSequential())
        stream.seek(0);
    const QByteArray data = stream.readAll();
    if (data.size() < 3) {
        picture = QImage();
        return;
    }
    const TPictureKind kind = PictureKindOf(data);
    if (kind == TPictureKind::None)
        return;
    if (kind == TPictureKind::Metafile)
        throw EInvalidGraphic(QStringLiteral("Metadateien (WMF/EMF) können nicht angezeigt werden."));
    // Decoding into a local image leaves the caller's picture as it was when the exception is
    // thrown.
    const QImage image = Decode(data, kind);
    if (image.isNull())
        throw EInvalidGraphic(QStringLiteral("Die Bilddaten sind ungültig oder unvollständig."));
    picture = image;
}

void PictureFromBlob(const QVariant &field, QImage &picture)
{
    if (!IsBlob(field))
        return;
    picture = field.isNull() ? QImage() : PictureOf(field.toByteArray());
}

void PictureFromString(const QByteArray &data, QImage &picture)
{
    picture = PictureOf(data);
}

void PictureFromString(const QString &text, QImage &picture)
{
    PictureFromString(ToAnsi(text), picture);
}

void BitmapFromBlob(const QVariant &field, QPixmap &bitmap)
{
    if (!IsBlob(field))
        return;
    bitmap = field.isNull() ? QPixmap() : BitmapOf(field.toByteArray());
}

void BitmapFromString(const QByteArray &data, QPixmap &bitmap)
{
    bitmap = BitmapOf(data);
}

void BitmapFromString(const QString &text, QPixmap &bitmap)
{
    BitmapFromString(ToAnsi(text), bitmap);
}

bool IsValidPictureFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() <= 2)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Three bytes are enough for the signature and the minimum length. Nothing is decoded, so a
    // metafile or a damaged picture also answers true here.
    return PictureKindOf(file.read(3)) != TPictureKind::None;
}

QSize ResizeImageSize(const QSize &pictureSize, int percentage)
{
    const qint64 percent = percentage == 0 ? 100 : percentage;
    const auto scale = [percent](int length) {
        // The product is formed in 64 bits so that large sizes cannot overflow before the
        // division. 333 at 50 percent gives 166, and a negative result becomes 0.
        return int(std::clamp<qint64>(qint64(length) * percent / 100, 0, std::numeric_limits<int>::max()));
    };
    return QSize(scale(pictureSize.width()), scale(pictureSize.height()));
}
