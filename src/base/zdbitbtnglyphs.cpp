// The pictures of the standard button kinds, drawn by the program as 16 x 16
// pixel art on an olive background, which the bottom-left pixel makes the
// transparent colour. Each is drawn on first request and kept.

#include "base/zdbuttonglyph.h"

#include <QPainter>

namespace {

constexpr int KindGlyphSize = 16;

QImage OliveCanvas()
{
    QImage image(KindGlyphSize, KindGlyphSize, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 0)); // clOlive
    return image;
}

// Draws rows of a character picture: 'X' in colour, '.' left alone.
void DrawPixels(QImage &image, int top, const char *const rows[], int count, QRgb colour)
{
    for (int y = 0; y < count; ++y) {
        for (int x = 0; rows[y][x] != '\0' && x < KindGlyphSize; ++x) {
            if (rows[y][x] == 'X')
                image.setPixel(x, top + y, colour);
        }
    }
}

QImage CancelGlyph() // "ZDBBCANCEL": a red cross
{
    QImage image = OliveCanvas();
    const QRgb red = qRgb(204, 0, 0);
    for (int i = 0; i < 10; ++i) {
        for (int t = 0; t < 2; ++t) {
            image.setPixel(3 + i + t, 3 + i, red);
            image.setPixel(12 - i - t, 3 + i, red);
        }
    }
    return image;
}

QImage HelpGlyph() // "ZDBBHELP": a blue question mark
{
    static const char *const rows[] = {
        ".....XXXXXX.....",
        "....XXXXXXXX....",
        "....XXX..XXX....",
        ".........XXX....",
        "........XXX.....",
        ".......XXX......",
        "......XXX.......",
        "......XXX.......",
        "................",
        "......XXX.......",
        "......XXX.......",
    };
    QImage image = OliveCanvas();
    DrawPixels(image, 2, rows, int(std::size(rows)), qRgb(0, 0, 160));
    return image;
}

QImage CloseGlyph() // "ZDBBCLOSE": a door with its knob
{
    QImage image = OliveCanvas();
    QPainter p(&image);
    p.fillRect(QRect(4, 1, 8, 14), QColor(64, 32, 0));
    p.fillRect(QRect(5, 2, 6, 12), QColor(176, 104, 40));
    p.fillRect(QRect(6, 3, 4, 4), QColor(200, 128, 56));
    p.fillRect(QRect(6, 8, 4, 5), QColor(200, 128, 56));
    p.fillRect(QRect(9, 7, 2, 2), QColor(255, 216, 0));
    return image;
}

} // namespace

const QImage &GetBitBtnGlyph(TBitBtnKind kind)
{
    static const QImage none;
    switch (kind) {
    case bkCancel:
    case bkAbort: {
        static const QImage cancel = CancelGlyph();
        return cancel;
    }
    case bkHelp: {
        static const QImage help = HelpGlyph();
        return help;
    }
    case bkClose: {
        static const QImage close = CloseGlyph();
        return close;
    }
    default: return none;
    }
}
