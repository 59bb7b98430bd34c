/*
 * Turns a button's strip of glyphs into one masked image per state, and places and draws it with
 * the caption. A state's image is made when first drawn, put into a TGlyphList and found again
 * through its index in FIndexs. The lists come from one shared cache, chosen by size, so buttons
 * with glyphs of equal size use the same list. Invalidate gives a button's slots back and has to
 * run before its bitmap or glyph count changes. The cache goes away with the last TButtonGlyph
 * once no list is left in it.
 */
#include "base/zdbuttonglyph.h"

#include <QPainter>
#include <utility>

namespace {

// The cache lives while some button glyph lives or some list is still held.
std::unique_ptr<TGlyphCache> &CacheInstance()
{
    static std::unique_ptr<TGlyphCache> cache;
    return cache;
}

int &LiveGlyphCount()
{
    static int count = 0;
    return count;
}

TGlyphCache &EnsureCache()
{
    if (!CacheInstance())
        CacheInstance() = std::make_unique<TGlyphCache>();
    return *CacheInstance();
}

void FreeCacheWhenUnused()
{
    if (LiveGlyphCount() == 0 && CacheInstance() && CacheInstance()->Empty())
        CacheInstance().reset();
}

TColor PixelColor(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void SetPixelColor(QImage &image, int x, int y, TColor color)
{
    // The old alpha is kept, as the new colour brings none.
    const int alpha = qAlpha(image.pixel(x, y));
    image.setPixel(x, y, qRgba(GetRValue(color), GetGValue(color), GetBValue(color), alpha));
}

// Disabled look of a strip with its own disabled image: white becomes the
// highlight, grey the shadow and the transparent colour the button face.
QImage RecolourDisabled(QImage image, TColor transparentColor)
{
    const TColor highlight = ColorToRGB(clBtnHighlight);
    const TColor shadow = ColorToRGB(clBtnShadow);
    const TColor face = ColorToRGB(clBtnFace);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = PixelColor(image, x, y);
            // Each test looks at the pixel's original colour, so a replaced pixel is not matched
            // again. White and grey win when the transparent colour is one of them.
            if (c == clWhite)
                SetPixelColor(image, x, y, highlight);
            else if (c == clGray)
                SetPixelColor(image, x, y, shadow);
            else if (c == ColorToRGB(transparentColor))
                SetPixelColor(image, x, y, face);
        }
    }
    return image;
}

// Disabled look of a single glyph: every pixel becomes a light grey of its
// brightness, 96 for black up to 223 for white.
QImage GreyDisabled(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = PixelColor(image, x, y);
            // Halving the mean and adding 96 squeezes the range: pure red has the mean 85 and
            // becomes 42 + 96 = 138.
            const int g = ((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3) / 2 + 96;
            SetPixelColor(image, x, y, RGB(g, g, g));
        }
    }
    return image;
}

} // namespace

TColor BitmapTransparentColor(const QImage &bitmap)
{
    // A null image has no pixel to read, so black stands in.
    if (bitmap.isNull())
        return clBlack;
    return PixelColor(bitmap, 0, bitmap.height() - 1);
}

// ---- TGlyphList ----

TGlyphList::TGlyphList(int width, int height) : TImageList(nullptr, width, height) {}

// Takes the lowest free slot and adds an image only when none is free: with slots 0 and 2 in use
// it answers 1. FUsed keeps one bit for each image in the list.
int TGlyphList::AllocateIndex()
{
    int index = 0;
    while (index < FUsed.size() && FUsed.testBit(index))
        ++index;
    if (index >= Count()) {
        QImage empty(Width(), Height(), QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        index = Add(empty);
        FUsed.resize(Count());
    }
    FUsed.setBit(index);
    return index;
}

int TGlyphList::AddMasked(const QImage &image, TColor maskColor)
{
    // The slot is reserved first and its old or blank content then replaced. FCount counts slots
    // in use, whereas Count() also includes freed ones.
    const int index = AllocateIndex();
    const TColor mask = maskColor == clDefault ? BitmapTransparentColor(image) : maskColor;
    Replace(index, MaskedImage(image, mask));
    ++FCount;
    return index;
}

// The image stays in the list and its slot is only marked free, so the indexes other buttons hold
// do not shift. A second Delete of the same index is ignored, which keeps FCount from dropping
// twice.
void TGlyphList::Delete(int index)
{
    if (index < 0 || index >= FUsed.size() || !FUsed.testBit(index))
        return;
    --FCount;
    FUsed.clearBit(index);
}

// ---- TGlyphCache ----

TGlyphList *TGlyphCache::GetList(int width, int height)
{
    for (auto it = FLists.rbegin(); it != FLists.rend(); ++it) {
        if ((*it)->Width() == width && (*it)->Height() == height)
            return it->get();
    }
    // The list sits behind a unique_ptr, so pointers handed out earlier stay valid when FLists
    // grows.
    FLists.push_back(std::make_unique<TGlyphList>(width, height));
    return FLists.back().get();
}

void TGlyphCache::ReturnList(TGlyphList *list)
{
    // A list with slots in use still serves another button and is kept. Otherwise it is destroyed
    // here, and the caller must drop its pointer.
    if (!list || list->UsedCount() != 0)
        return;
    std::erase_if(FLists, [list](const std::unique_ptr<TGlyphList> &l) { return l.get() == list; });
}

// Null when no cache exists; unlike EnsureCache this does not create one.
TGlyphCache *GlyphCache()
{
    return CacheInstance().get();
}

// ---- TButtonGlyph ----

TButtonGlyph::TButtonGlyph()
{
    ++LiveGlyphCount();
    EnsureCache();
}

TButtonGlyph::~TButtonGlyph()
{
    // Must come first: it empties and returns the list, so that FreeCacheWhenUnused can find the
    // cache empty.
    Invalidate();
    --LiveGlyphCount();
    FreeCacheWhenUnused();
}

void TButtonGlyph::SetGlyph(const QImage &bitmap, TColor fixedTransparentColor)
{
    // The slots hold images of the old bitmap, so they are given back before it is replaced.
    Invalidate();
    FOriginal = bitmap;
    FTransparentFixed = fixedTransparentColor != clDefault;
    if (!bitmap.isNull() && bitmap.height() > 0) {
        FTransparentColor = FTransparentFixed ? fixedTransparentColor : BitmapTransparentColor(bitmap);
        // Glyphs are taken to be square: 64 x 16 holds 4. From 5 on the bitmap counts as a single
        // wide glyph, and a width that is no multiple of the height leaves FNumGlyphs unchanged.
        if (bitmap.width() % bitmap.height() == 0) {
            const int count = bitmap.width() / bitmap.height();
            FNumGlyphs = count < 5 ? count : 1;
        }
    }
    if (OnChange)
        OnChange();
}

void TButtonGlyph::SetNumGlyphs(int value)
{
    // GlyphSize divides by the count, so 0 is refused.
    if (value == FNumGlyphs || value == 0)
        return;
    Invalidate();
    FNumGlyphs = value;
    if (!FTransparentFixed && !FOriginal.isNull())
        FTransparentColor = BitmapTransparentColor(FOriginal);
    if (OnChange)
        OnChange();
}

// Forgets the images of every state; -1 marks one not made yet. The slots have to be freed before
// ReturnList, which only drops a list without used slots, and the pointer is cleared afterwards
// because the list may be gone.
void TButtonGlyph::Invalidate()
{
    for (int &index : FIndexs) {
        if (index != -1 && FGlyphList)
            FGlyphList->Delete(index);
        index = -1;
    }
    if (GlyphCache())
        GlyphCache()->ReturnList(FGlyphList);
    FGlyphList = nullptr;
}

QSize TButtonGlyph::GlyphSize() const
{
    if (FOriginal.isNull())
        return {0, 0};
    return {FOriginal.width() / FNumGlyphs, FOriginal.height()};
}

// Cuts a state's picture out of the strip. The second glyph is the disabled one; a strip without
// it gets a greyed copy of the first.
QImage TButtonGlyph::StateImage(TButtonState state) const
{
    const QSize size = GlyphSize();
    if (state == stDisabled && FNumGlyphs >= 2)
        return RecolourDisabled(FOriginal.copy(size.width(), 0, size.width(), size.height()), FTransparentColor);
    if (state == stDisabled)
        return GreyDisabled(FOriginal.copy(0, 0, size.width(), size.height()));
    // A state beyond the glyphs in the strip shows the first one.
    const int position = state < FNumGlyphs ? int(state) : 0;
    return FOriginal.copy(position * size.width(), 0, size.width(), size.height());
}

int TButtonGlyph::CreateButtonGlyph(TButtonState state)
{
    // Without a third glyph the pressed button looks like the raised one. Switching before the
    // lookup lets both share one slot.
    if (state == stDown && FNumGlyphs < 3)
        state = stUp;
    if (FIndexs[state] != -1)
        return FIndexs[state];
    if (FOriginal.width() == 0 || FOriginal.height() == 0)
        return -1;
    const QSize size = GlyphSize();
    if (!FGlyphList)
        FGlyphList = EnsureCache().GetList(size.width(), size.height());
    // The disabled images are masked with the colour that their own
    // bottom-left pixel took on.
    const bool ownMask = state == stDisabled || !FTransparentFixed;
    // clDefault makes AddMasked read the mask from this state's own image, so without a fixed
    // colour each glyph in the strip may have its own background.
    FIndexs[state] = FGlyphList->AddMasked(StateImage(state), ownMask ? clDefault : FTransparentColor);
    return FIndexs[state];
}

// Works in coordinates relative to the client's corner: first the position across the main axis,
// then margin and spacing along it, and only at the end the shift to the client and offset. The
// main axis is vertical for glyphs above or below the caption, otherwise horizontal.
TButtonGlyph::TLayout TButtonGlyph::CalcButtonLayout(QPainter &painter, const TRect &client, QPoint offset,
                                                     const QString &caption, TzdButtonLayout layout, int margin,
                                                     int spacing, quint32 biDiFlags, TTextLayout textLayout) const
{
    if (biDiFlags & DT_RTLREADING) {
        if (layout == blGlyphLeft)
            layout = blGlyphRight;
        else if (layout == blGlyphRight)
            layout = blGlyphLeft;
    }
    const QPoint clientSize(client.Right - client.Left, client.Bottom - client.Top);
    const QPoint glyphSize(GlyphSize().width(), GlyphSize().height());

    TRect textBounds;
    QPoint textSize;
    if (!caption.isEmpty()) {
        textBounds = {0, 0, clientSize.x(), 0};
        // DT_CALCRECT only measures: it draws nothing and puts the needed size into textBounds.
        DrawText(painter, caption, -1, textBounds, DT_CALCRECT | biDiFlags);
        textSize = {textBounds.Right - textBounds.Left, textBounds.Bottom - textBounds.Top};
    }

    QPoint glyphPos;
    QPoint textPos;
    const bool vertical = layout == blGlyphTop || layout == blGlyphBottom;
    if (vertical) {
        // The + 1 rounds an odd remainder up: 21 wide with a glyph of 16 gives 3.
        glyphPos.setX((clientSize.x() - glyphSize.x() + 1) / 2);
        textPos.setX((clientSize.x() - textSize.x() + 1) / 2);
    } else if (textLayout == tlTop) {
        glyphPos.setY(0);
        // The caption is centred on the glyph here, not on the client.
        textPos.setY((glyphSize.y() - textSize.y()) / 2 + 1);
    } else if (textLayout == tlCenter) {
        glyphPos.setY((clientSize.y() - glyphSize.y() + 1) / 2);
        textPos.setY((clientSize.y() - textSize.y() + 1) / 2);
    } else {
        glyphPos.setY(clientSize.y() - glyphSize.y() - 2);
        textPos.setY(glyphPos.y() + (glyphSize.y() - textSize.y()) / 2 + 1);
    }

    // With only a glyph or only a caption there is no gap. This also turns a spacing of -1 into 0,
    // so that a margin of -1 centres the single part instead of sharing out thirds.
    if (caption.isEmpty() || glyphSize.x() == 0)
        spacing = 0;

    // Margin and spacing along the main axis; -1 shares the free space out.
    const int clientMain = vertical ? clientSize.y() : clientSize.x();
    const int glyphMain = vertical ? glyphSize.y() : glyphSize.x();
    const int textMain = vertical ? textSize.y() : textSize.x();
    if (margin == -1 && spacing == -1) {
        // Margin, gap and far edge get a third each: 100 wide with glyph 16 and text 54 leaves 30,
        // so 10 each.
        margin = (clientMain - (glyphMain + textMain)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        // The block of both parts is centred: the same sizes with spacing 4 give (100 - 74 + 1) /
        // 2 = 13.
        margin = (clientMain - (glyphMain + spacing + textMain) + 1) / 2;
    } else if (spacing == -1) {
        // The caption is centred in what the glyph leaves: with margin 4 the gap is (100 - 20 -
        // 54) / 2 = 13.
        spacing = (clientMain - (margin + glyphMain) - textMain) / 2;
    }

    // Sets the main axis only. For right and bottom the glyph is measured from the far edge and
    // the caption goes before it.
    switch (layout) {
    case blGlyphLeft:
        glyphPos.setX(margin);
        textPos.setX(glyphPos.x() + glyphSize.x() + spacing);
        break;
    case blGlyphRight:
        glyphPos.setX(clientSize.x() - margin - glyphSize.x());
        textPos.setX(glyphPos.x() - spacing - textSize.x());
        break;
    case blGlyphTop:
        glyphPos.setY(margin);
        textPos.setY(glyphPos.y() + glyphSize.y() + spacing);
        break;
    case blGlyphBottom:
        glyphPos.setY(clientSize.y() - margin - glyphSize.y());
        textPos.setY(glyphPos.y() - spacing - textSize.y());
        break;
    }

    const QPoint shift = QPoint(client.Left, client.Top) + offset;
    TLayout result;
    result.GlyphPos = glyphPos + shift;
    const QPoint textTopLeft = textPos + shift;
    result.TextBounds = {textTopLeft.x(), textTopLeft.y(), textTopLeft.x() + textSize.x(), textTopLeft.y() + textSize.y()};
    return result;
}

void TButtonGlyph::DrawButtonGlyph(QPainter &painter, QPoint pos, TButtonState state, bool transparent)
{
    if (FOriginal.isNull())
        return;
    const int index = CreateButtonGlyph(state);
    if (index < 0)
        return;
    // The glyph's transparent parts would show what lies below, so an opaque one first gets the
    // brush colour as its ground, except in state stExclusive.
    if (!transparent && state != stExclusive && painter.brush().style() != Qt::NoBrush)
        painter.fillRect(QRect(pos, GlyphSize()), painter.brush().color());
    painter.drawImage(pos, FGlyphList->Image(index));
}

void TButtonGlyph::DrawButtonText(QPainter &painter, const QString &caption, const TRect &bounds, TButtonState state,
                                  quint32 biDiFlags, bool themed)
{
    if (caption.isEmpty())
        return;
    const quint32 flags = biDiFlags | DT_CENTER | DT_VCENTER;
    const QPen pen = painter.pen();
    TRect rect = bounds;
    // The light copy, one pixel right and down, must be drawn first, so that the dark one covers
    // it and the caption looks engraved.
    if (state == stDisabled) {
        TRect shifted{rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1};
        painter.setPen(ColorToQColor(clBtnHighlight));
        DrawText(painter, caption, -1, shifted, flags);
        painter.setPen(ColorToQColor(clBtnShadow));
        DrawText(painter, caption, -1, rect, flags);
    } else {
        if (themed) {
            // A contrasting copy underneath keeps the caption readable on any
            // part of the themed face.
            const bool white = QColorToColor(pen.color()) == clWhite;
            painter.setPen(white ? QColor(Qt::black) : QColor(Qt::white));
            TRect contrast = rect;
            DrawText(painter, caption, -1, contrast, flags);
            painter.setPen(pen);
        }
        DrawText(painter, caption, -1, rect, flags);
    }
    // The caller gets its pen back, whichever branch changed it.
    painter.setPen(pen);
}

TRect TButtonGlyph::Draw(QPainter &painter, const TRect &client, QPoint offset, const QString &caption,
                         TzdButtonLayout layout, int margin, int spacing, TButtonState state, bool transparent,
                         quint32 biDiFlags, bool themed, TTextLayout textLayout)
{
    const TLayout placed = CalcButtonLayout(painter, client, offset, caption, layout, margin, spacing, biDiFlags, textLayout);
    // A themed button counts as transparent, so no filled square covers its face.
    DrawButtonGlyph(painter, placed.GlyphPos, state, transparent || themed);
    DrawButtonText(painter, caption, placed.TextBounds, state, biDiFlags, themed);
    return placed.TextBounds;
}

QImage ImageListGlyphStrip(const TImageList &list, int index, int count)
{
    const int w = list.Width();
    const int h = list.Height();
    QImage strip(w * count, h, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    // Cells past the end of the list stay transparent: index 3 and count 4 in a list of 5 fill
    // only the first two. With square images SetGlyph reads a count of up to 4 back from the
    // strip's proportions.
    for (int i = 0; i < count && index + i < list.Count(); ++i)
        painter.drawImage(i * w, 0, list.Image(index + i));
    return strip;
}
