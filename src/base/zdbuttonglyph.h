#pragma once
// The glyph of the library's buttons: the picture as the user set it (one to
// four images side by side: up, disabled, down, held), rendered once per
// button state into an image list that all buttons with glyphs of the same
// size share (TGlyphCache), laid out with the caption inside the button and
// drawn. Also the pictures of the standard button kinds.

#include "base/imagelist.h"
#include "base/types.h"
#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QBitArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <memory>

class QPainter;

// The states a button is drawn in; also the positions of the images in a
// glyph strip.
enum TButtonState { stUp, stDisabled, stDown, stExclusive };

// Where the glyph sits relative to the caption.
enum TzdButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The standard kinds of a push button (captions and results in zdbuttons.h).
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// The transparent colour of a bitmap in the automatic mode: the colour of its
// bottom-left pixel (black for an empty bitmap).
TColor BitmapTransparentColor(const QImage &bitmap);

// An image list of one glyph size that remembers which slots are in use.
// Slots of deleted glyphs are reused; images are never taken out.
class TGlyphList : public TImageList {
public:
    TGlyphList(int width, int height);

    // The first free slot, marked used; without one an empty image is added.
    int AllocateIndex();
    // Puts the image, masked with maskColor (clDefault: the image's own
    // transparent colour), into a newly allocated slot and answers it.
    int AddMasked(const QImage &image, TColor maskColor);
    // Frees a used slot.
    void Delete(int index);
    int UsedCount() const { return FCount; }

private:
    QBitArray FUsed;
    int FCount = 0;
};

// The process-wide set of glyph lists, one per glyph size in use.
class TGlyphCache {
public:
    // The newest list of that size, else a new one added to the cache.
    TGlyphList *GetList(int width, int height);
    // Frees the list when no glyph uses it any more.
    void ReturnList(TGlyphList *list);
    bool Empty() const { return FLists.empty(); }

private:
    std::vector<std::unique_ptr<TGlyphList>> FLists;
};

// The cache of the running program; null while no button glyph exists.
TGlyphCache *GlyphCache();

// The picture of one button, rendered per state on first need.
class TButtonGlyph {
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph &) = delete;
    TButtonGlyph &operator=(const TButtonGlyph &) = delete;

    const QImage &Glyph() const { return FOriginal; }
    // Takes a copy of the bitmap. fixedTransparentColor: the colour that is
    // transparent in every image; clDefault takes the bitmap's bottom-left
    // pixel. A bitmap whose width is a multiple of its height holds
    // width div height glyphs when that is below 5, else one.
    void SetGlyph(const QImage &bitmap, TColor fixedTransparentColor = clDefault);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    TColor TransparentColor() const { return FTransparentColor; }

    // Drops the rendered images (after glyph, number or colour changes).
    void Invalidate();
    // The index of the state's image in GlyphList(); -1 for an empty glyph.
    int CreateButtonGlyph(TButtonState state);
    TGlyphList *GlyphList() const { return FGlyphList; }
    // The size of one image; (0, 0) without a picture.
    QSize GlyphSize() const;

    // Lays glyph and caption out in client and draws both. The painter's pen
    // colour is the caption colour; its brush is the background of glyphs
    // that are not drawn transparently. biDiFlags are DrawText flags added to
    // the caption's (DT_NOPREFIX when accelerators are off). Answers where the
    // caption went.
    TRect Draw(QPainter &painter, const TRect &client, QPoint offset, const QString &caption,
               TzdButtonLayout layout, int margin, int spacing, TButtonState state, bool transparent,
               quint32 biDiFlags, bool themed, TTextLayout textLayout);

    // The layout without drawing: the glyph's top-left corner and the
    // caption's rectangle.
    struct TLayout {
        QPoint GlyphPos;
        TRect TextBounds;
    };
    TLayout CalcButtonLayout(QPainter &painter, const TRect &client, QPoint offset, const QString &caption,
                             TzdButtonLayout layout, int margin, int spacing, quint32 biDiFlags,
                             TTextLayout textLayout) const;

    // Called after the glyph changed, so the owner repaints.
    std::function<void()> OnChange;

private:
    void DrawButtonGlyph(QPainter &painter, QPoint pos, TButtonState state, bool transparent);
    void DrawButtonText(QPainter &painter, const QString &caption, const TRect &bounds, TButtonState state,
                        quint32 biDiFlags, bool themed);
    QImage StateImage(TButtonState state) const;

    QImage FOriginal;
    bool FTransparentFixed = false;
    TGlyphList *FGlyphList = nullptr;
    int FIndexs[4] = {-1, -1, -1, -1};
    TColor FTransparentColor = clOlive;
    int FNumGlyphs = 1;
};

// The picture of a standard kind (16 x 16, transparent colour in the
// bottom-left pixel): Cancel and Abort, Help and Close have one; the other
// kinds answer a null image.
const QImage &GetBitBtnGlyph(TBitBtnKind kind);

// The glyph strip of count images of list from index on, side by side on a
// transparent ground (the glyph of buttons that take it from an image list).
QImage ImageListGlyphStrip(const TImageList &list, int index, int count);
