/*
 * Checks how picture bytes from strings, streams and blobs are recognised and loaded, how picture
 * files are accepted and how a size is scaled. The samples are made in memory: Qt encodes the
 * kinds it can write, and the GIF and the metafile are given as bytes. Recognition comes first,
 * because the loaders' results follow from it. They differ on bad data: the string loaders give an
 * empty picture, while the stream loader clears, keeps or raises depending on what it finds.
 */
#include "base/zngraphics.h"

#include "common/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Paints a plain picture and returns it as a file of the given format. The default of 4 x 3
// differs from the sizes the tests preset, so a loaded picture can be told from an old one. If Qt
// cannot write the format, the expectation fails and the caller goes on with whatever was written.
QByteArray Encoded(const char *format, QSize size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// A 1 x 1 GIF (Qt writes no GIF).
QByteArray Gif()
{
    return QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
}

// 52 bytes, all zero after the first four: enough to be recognised by the leading d7cd, with no
// drawing behind it.
QByteArray Metafile()
{
    return QByteArray::fromHex("d7cdc69a0000000000000000") + QByteArray(40, '\0');
}

// ASSERT_TRUE leaves only this helper, so the calling test goes on after a failed open. The file
// is closed on return, before the test looks at it.
void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(ZNGraphics, KindByFirstTwoBytes)
{
    // The second kind is the one expected when the flag is true. Only 0100 depends on it: a
    // metafile without the flag, a bitmap with it.
    struct Case { const char *hex; TPictureKind picture; TPictureKind bitmap; };
    const Case cases[] = {
        {"000001", TPictureKind::Icon, TPictureKind::Icon},
        {"010000", TPictureKind::Metafile, TPictureKind::Bitmap},
        {"474946", TPictureKind::Gif, TPictureKind::Gif},
        {"424d00", TPictureKind::Bitmap, TPictureKind::Bitmap},
        {"d7cd00", TPictureKind::Metafile, TPictureKind::Metafile},
        {"ffd8ff", TPictureKind::Jpeg, TPictureKind::Jpeg},
        {"89504e", TPictureKind::None, TPictureKind::None}, // PNG is not among the stored kinds
        {"424d", TPictureKind::None, TPictureKind::None},   // fewer than 3 bytes
        {"", TPictureKind::None, TPictureKind::None},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PictureKindOf(QByteArray::fromHex(c.hex)), c.picture) << c.hex;
        EXPECT_EQ(PictureKindOf(QByteArray::fromHex(c.hex), true), c.bitmap) << c.hex;
    }
}

TEST(ZNGraphics, PictureFromStringLoadsEveryReadableKind)
{
    for (const QByteArray &data : {Encoded("BMP"), Encoded("JPEG"), Encoded("ICO"), Gif()}) {
        QImage picture;
        PictureFromString(data, picture);
        ASSERT_FALSE(picture.isNull()) << data.left(2).toHex().toStdString();
        EXPECT_EQ(picture.size(), data == Gif() ? QSize(1, 1) : QSize(4, 3));
    }
    // The text form carries one byte per character.
    QImage picture;
    // Latin-1 maps each byte to the character of the same number, so binary data survives the way
    // into a QString. Decoding it as UTF-8 would not keep it.
    PictureFromString(QString::fromLatin1(Encoded("BMP")), picture);
    EXPECT_EQ(picture.size(), QSize(4, 3));
}

TEST(ZNGraphics, BrokenDataGivesAnEmptyPictureWithoutRaising)
{
    // At 40 x 30 the pixels outweigh the header, so half of the BMP still has a whole header and
    // breaks off inside the pixel data. The JPEG without its last two bytes lacks only the end
    // mark and must still count as broken.
    const QByteArray bmp = Encoded("BMP", QSize(40, 30));
    const QByteArray jpeg = Encoded("JPEG", QSize(40, 30));
    const QList<QByteArray> broken = {
        QByteArray("BM"),                       // 2 bytes
        bmp.left(20), jpeg.left(20), Gif().left(12), Encoded("ICO").left(8),
        bmp.left(bmp.size() / 2), jpeg.left(jpeg.size() / 2), jpeg.left(jpeg.size() - 2), // cut off
        QByteArray("BM") + QByteArray(100, '\xff'),
        QByteArray::fromHex("ffd8") + QByteArray(100, '\0'),
        Metafile(), QByteArray::fromHex("0100000000"),
        QByteArray("PK\x03\x04 not a picture"),
    };
    for (const QByteArray &data : broken) {
        // Starts with a real picture, so that isNull proves the loader emptied it and did not
        // merely leave it alone.
        QImage picture(5, 5, QImage::Format_RGB32);
        EXPECT_NO_THROW(PictureFromString(data, picture));
        EXPECT_TRUE(picture.isNull()) << data.toHex().toStdString();
        QPixmap bitmap(5, 5);
        EXPECT_NO_THROW(BitmapFromString(data, bitmap));
        EXPECT_TRUE(bitmap.isNull()) << data.toHex().toStdString();
    }
}

TEST(ZNGraphics, PictureFromStreamClearsKeepsOrRaises)
{
    const QImage old(7, 7, QImage::Format_RGB32);
    // Loads into a fresh 7 x 7 picture each time, so an unchanged result shows by its size. An
    // exception passes through to EXPECT_THROW.
    auto load = [&](const QByteArray &data) {
        QByteArray copy = data;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(copy.size()); // loading starts at the beginning anyway
        QImage picture = old;
        PictureFromStream(buffer, picture);
        return picture;
    };
    EXPECT_EQ(load(Encoded("BMP")).size(), QSize(4, 3));
    EXPECT_TRUE(load(QByteArray("BM")).isNull());                      // short: cleared
    EXPECT_EQ(load(QByteArray("PK\x03\x04")).size(), QSize(7, 7));     // unknown kind: unchanged
    EXPECT_THROW(load(Metafile()), EInvalidGraphic);                    // no metafiles on Linux
    EXPECT_THROW(load(Encoded("BMP").left(20)), EInvalidGraphic);
}

TEST(ZNGraphics, BlobsLoadClearOrStayAlone)
{
    QImage picture(7, 7, QImage::Format_RGB32);
    PictureFromBlob(QVariant(42), picture); // not a blob: left alone
    EXPECT_EQ(picture.size(), QSize(7, 7));
    // A variant of byte array type without a value clears the picture, unlike the number above,
    // which is no blob at all.
    PictureFromBlob(QVariant(QMetaType::fromType<QByteArray>()), picture); // null field
    EXPECT_TRUE(picture.isNull());
    PictureFromBlob(QVariant(Encoded("JPEG")), picture);
    EXPECT_EQ(picture.size(), QSize(4, 3));
    PictureFromBlob(QVariant(QByteArray::fromHex("ffd8")), picture); // a 2-byte value
    EXPECT_TRUE(picture.isNull());

    QPixmap bitmap;
    BitmapFromBlob(QVariant(Gif()), bitmap);
    EXPECT_EQ(bitmap.size(), QSize(1, 1));
    BitmapFromBlob(QVariant(Encoded("ICO")), bitmap); // icons do not become bitmaps
    EXPECT_TRUE(bitmap.isNull());
    BitmapFromBlob(QVariant(Encoded("BMP")), bitmap);
    // A string variant is no blob, so the 4 x 3 bitmap of the line before has to survive. The one
    // check below covers both calls.
    BitmapFromBlob(QVariant(QStringLiteral("Text")), bitmap);
    EXPECT_EQ(bitmap.size(), QSize(4, 3));
}

TEST(ZNGraphics, IsValidPictureFile)
{
    const auto dir = MakeTestDir();
    const QString base = dir->path() + QStringLiteral("/");
    // The length is given because the literal contains a zero byte. Three bytes are the least that
    // has a kind.
    WriteFile(base + "bild.bmp", QByteArray("BM\0", 3));
    // Valid means a recognised kind, not a loadable picture: the stream loader raises on these
    // same bytes.
    WriteFile(base + "logo.wmf", Metafile());
    WriteFile(base + "kurz.bmp", QByteArray("BM"));
    WriteFile(base + "bild.png", Encoded("PNG"));
    QDir().mkdir(base + "ordner.jpg");
    EXPECT_TRUE(IsValidPictureFile(base + "bild.bmp"));
    EXPECT_TRUE(IsValidPictureFile(base + "logo.wmf"));
    EXPECT_FALSE(IsValidPictureFile(base + "kurz.bmp"));
    EXPECT_FALSE(IsValidPictureFile(base + "bild.png"));
    EXPECT_FALSE(IsValidPictureFile(base + "fehlt.jpg"));
    EXPECT_FALSE(IsValidPictureFile(base + "ordner.jpg"));
    EXPECT_FALSE(IsValidPictureFile(QString()));
}

TEST(ZNGraphics, ResizeImage)
{
    struct Panel {
        QSize size;
        void resize(const QSize &s) { size = s; }
    } panel;
    ResizeImage(panel, QSize(200, 100), 50);
    EXPECT_EQ(panel.size, QSize(100, 50));
    // A percentage of 0 stands for full size, not for an empty panel.
    ResizeImage(panel, QSize(200, 100), 0);
    EXPECT_EQ(panel.size, QSize(200, 100));
    // Fractions are cut off, not rounded: 3 * 33 / 100 = 0.99 gives 0, and 5 * 33 / 100 = 1.65
    // gives 1.
    EXPECT_EQ(ResizeImageSize(QSize(3, 5), 33), QSize(0, 1));
    // The product 100000 * 100000 exceeds 32 bits before the division by 100, though the result
    // fits.
    EXPECT_EQ(ResizeImageSize(QSize(100000, 1), 100000), QSize(100000000, 1000));
    // Here the result itself, 2000000000000, is too large for an int and is held at the maximum.
    EXPECT_EQ(ResizeImageSize(QSize(100000, 100000), 2000000000).width(), std::numeric_limits<int>::max());
}
