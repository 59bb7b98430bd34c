// Gallery of the panels, bevels, size grip, image, scroll box, colours and
// drawing helpers: each test renders one family into build/gallery/<name>.png
// for looking at.

#include "base/imagelist.h"
#include "base/zdfonts.h"
#include "base/zdgraphics.h"
#include "base/zdxputils.h"
#include "controls/zdbevel.h"
#include "controls/zdimage.h"
#include "controls/zdpanel.h"
#include "controls/zdscrollbox.h"
#include "controls/zdsizer.h"
#include "gallery.h"

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Renders panels, bevels, grips, images, colours and text into pictures that Save writes to the
// gallery folder; only the writing is asserted, the look is left to the eye. Widget tests place
// their specimens on a host, grab it and paint captions onto the grabbed picture, while the colour
// and text tests paint straight into a QImage. ASSERT_TRUE leaves the function it stands in, which
// must return void: a failed write ends Save, but the calling test carries on with its next
// picture.
void Save(const QImage &image, const QString &name)
{
    const QString path = GalleryFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// The form becomes the parent and deletes the panel, so callers use the returned pointer just to
// set what their specimen is about; everything else keeps the panel's defaults.
TzdPanel *Panel(QWidget *form, const QRect &geometry, const QString &caption)
{
    auto *panel = new TzdPanel(form);
    panel->setGeometry(geometry);
    panel->SetCaption(caption);
    return panel;
}

// Panels of every kind the forms use, in the current visual style.
QImage PanelSheet()
{
    auto form = FaceHost(620, 330);
    Panel(form.get(), {10, 10, 185, 41}, QStringLiteral("Standard"));
    auto *opaque = Panel(form.get(), {205, 10, 185, 41}, QStringLiteral("Eigene Farbe"));
    // Each panel on this sheet that gets a colour through SetColor first has its parent background
    // switched off; keep the pair together when adding one.
    opaque->SetParentBackground(false);
    opaque->SetColor(clWindow);
    auto *framed = Panel(form.get(), {400, 10, 210, 41}, QStringLiteral("Rahmen 5, außen erhaben"));
    framed->SetParentBackground(false);
    framed->SetBevelOuter(bvRaised);
    framed->SetBevelInner(bvLowered);
    framed->SetBorderWidth(5);

    auto *header = Panel(form.get(), {10, 60, 600, 36}, QStringLiteral("Kopfzeile des Fensters"));
    header->SetParentBackground(false);
    header->SetColor(clGradientInactiveCaption);
    header->SetAlignment(taLeftJustify);
    header->SetBevelOuter(bvNone);
    // A widget's font is changed by altering a copy and handing it back through setFont, which is
    // why the bold weight and the height go into a local first.
    QFont bold = header->font();
    bold.setBold(true);
    SetFontHeight(bold, -16);
    header->setFont(bold);

    auto *note = Panel(form.get(), {10, 105, 290, 50},
                       QStringLiteral("Hinweis: Die Adresse wird\nbeim Speichern geprüft."));
    note->SetParentBackground(false);
    note->SetColor(clInfoBk);
    note->SetAlignment(taLeftJustify);
    auto *right = Panel(form.get(), {310, 105, 145, 50}, QStringLiteral("&Rechtsbündig"));
    right->SetAlignment(taRightJustify);
    right->SetShowAccelChar(true);
    auto *top = Panel(form.get(), {465, 105, 145, 50}, QStringLiteral("Nur oben"));
    top->SetBevelEdges(beTop);

    auto *red = Panel(form.get(), {10, 165, 140, 41}, QStringLiteral("Rote Kante"));
    red->BevelColors().SetLoweredColor(clRed);
    auto *raised = Panel(form.get(), {160, 165, 140, 41}, QStringLiteral("Erhaben"));
    raised->SetBevelOuter(bvRaised);
    auto *none = Panel(form.get(), {310, 165, 140, 41}, QStringLiteral("Ohne Kante"));
    none->SetBevelOuter(bvNone);
    auto *white = Panel(form.get(), {460, 165, 150, 41}, QStringLiteral("Weiß"));
    white->SetParentBackground(false);
    white->SetColor(clWhite);

    const struct {
        TzdPBOrientation orientation;
        TzdGradientPaintStyle style;
        QString caption;
    } gradients[] = {
        {orHorizontal, gpsStraight, QStringLiteral("Verlauf oben-unten")},
        {orVertical, gpsStraight, QStringLiteral("Verlauf links-rechts")},
        {orHorizontal, gpsFluently, QStringLiteral("fließend oben-unten")},
        {orVertical, gpsFluently, QStringLiteral("fließend links-rechts")},
    };
    // Four panels of 142 pixels at a step of 150 start at 10, 160, 310 and 460; the last ends at
    // 602, inside the form's 620.
    int x = 10;
    for (const auto &g : gradients) {
        auto *panel = Panel(form.get(), {x, 215, 142, 50}, g.caption);
        panel->SetParentBackground(false);
        panel->Gradient().SetOrientation(g.orientation);
        panel->Gradient().SetPaintStyle(g.style);
        panel->Gradient().SetActive(true);
        x += 150;
    }

    // The greenish strip gives the transparent panel a background that differs from the form's
    // face, so one can see whether it shows through. The second panel, of the same size but with
    // the parent background off, stands beside it for comparison.
    auto *under = new QWidget(form.get());
    under->setGeometry(10, 275, 600, 45);
    under->setStyleSheet(QStringLiteral("background: #c0dcc0"));
    under->setAttribute(Qt::WA_StyledBackground);
    auto *transparent = new TzdCustomTransparentPanel(under);
    transparent->setGeometry(5, 5, 290, 35);
    transparent->SetTransparent(true);
    transparent->SetBevelOuter(bvRaised);
    auto *solid = new TzdCustomTransparentPanel(under);
    solid->setGeometry(305, 5, 290, 35);
    solid->SetParentBackground(false);
    solid->SetCaption(QStringLiteral("nicht durchsichtig"));
    // grab() draws the form with its children although it was never shown. The picture is a copy,
    // so it survives the form, which is deleted on return.
    return form->grab().toImage();
}

// The fast transformation repeats pixels instead of blending them, so with a factor of 6 each
// pixel becomes a sharp block of 6 by 6. The factor must be at least 1.
QImage Zoomed(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The text breaks at the width of the area and its lines are centred. The font is the painter's
// own, so callers set ProgramFont on the painter before the first label.
void Label(QPainter &painter, const QRect &area, const QString &text)
{
    TRect rect = ToTRect(area);
    painter.setPen(Qt::black);
    DrawText(painter, text, rect, DT_CENTER | DT_WORDBREAK);
}

} // namespace

TEST(GalleryDraw, Panels)
{
    Save(PanelSheet(), QStringLiteral("panels"));
    {
        // The block ends the classic scope before the next one opens, so the two styles do not
        // nest. PanelSheet builds fresh panels for each style instead of restyling old ones.
        TzdVisualStyleScope classic{wsNone};
        Save(PanelSheet(), QStringLiteral("panels_classic"));
    }
    TzdVisualStyleScope aero{wsAeroBlue};
    Save(PanelSheet(), QStringLiteral("panels_aero"));
}

TEST(GalleryDraw, Bevels)
{
    auto form = FaceHost(460, 160);
    const struct {
        TBevelShape shape;
        QString name;
    } shapes[] = {{bsBox, QStringLiteral("bsBox")},           {bsFrame, QStringLiteral("bsFrame")},
                  {bsTopLine, QStringLiteral("bsTopLine")},   {bsBottomLine, QStringLiteral("bsBottomLine")},
                  {bsLeftLine, QStringLiteral("bsLeftLine")}, {bsRightLine, QStringLiteral("bsRightLine")},
                  {bsSpacer, QStringLiteral("bsSpacer")}};
    // Each shape has a cell 64 pixels wide, with the lowered bevel at y 10 and the raised one at y
    // 80. The seventh starts at 10 + 6 * 64 = 394 and ends at 444, inside the form's 460.
    int x = 10;
    for (const auto &s : shapes) {
        for (TBevelStyle style : {bsLowered, bsRaised}) {
            auto *bevel = new TzdBevel(form.get());
            bevel->setGeometry(x, style == bsLowered ? 10 : 80, 50, 50);
            bevel->SetShape(s.shape);
            bevel->SetStyle(style);
        }
        x += 64;
    }
    QImage image = form->grab().toImage();
    {
        // The captions are painted on the grabbed picture, not on the form. The block ends the
        // painter before the picture is saved.
        QPainter painter(&image);
        painter.setFont(ProgramFont());
        // Captions take whole cells from 0 on, not from the bevels' 10: the first is centred at
        // 32, close to the middle of its bevel at 10 + 25 = 35. At y 62 to 78 they fit between the
        // rows, which end at 60 and begin again at 80.
        x = 0;
        for (const auto &s : shapes) {
            Label(painter, QRect(x, 62, 64, 16), s.name);
            x += 64;
        }
        Label(painter, QRect(0, 134, 460, 16), QStringLiteral("oben bsLowered, unten bsRaised"));
    }
    Save(image, QStringLiteral("bevels"));
}

TEST(GalleryDraw, SizeGrip)
{
    auto form = FaceHost(240, 90);
    auto *status = new TzdPanel(form.get());
    status->setGeometry(0, 64, 240, 26);
    status->SetCaption(QStringLiteral("Statuszeile"));
    status->SetAlignment(taLeftJustify);
    new TzdSizer(status); // takes the scheme colour on the plain panel
    // Both grips on the form itself get a distance of their own, and the two distances differ, so
    // that neither grip covers the other.
    auto *plain = new TzdSizer(form.get());
    plain->SetDistance(QPoint(0, 30));
    auto *opaque = new TzdSizer(form.get());
    opaque->SetTransparent(false);
    opaque->SetColor(clWhite);
    opaque->SetDistance(QPoint(30, 30));
    const QImage image = form->grab().toImage();
    Save(image, QStringLiteral("sizer"));
    // The crop is the lower right corner of the 240 by 90 form (170 + 70 and 30 + 60); enlarged
    // six times it measures 420 by 360.
    Save(Zoomed(image.copy(170, 30, 70, 60), 6), QStringLiteral("sizer_zoom"));
}

TEST(GalleryDraw, ImageAndScrollBox)
{
    auto form = FaceHost(480, 150);
    // A new QImage starts with undefined pixels; the gradient covers its full 400 by 200, so none
    // of them remain.
    QImage picture(400, 200, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        GradientFillRect(painter, {0, 0, 400, 200}, clNavy, clSkyBlue, gdLeftToRight, 64);
        painter.setPen(QPen(Qt::white, 6));
        painter.drawEllipse(QRect(20, 20, 360, 160));
    }
    // A picture twice as wide as high, with an ellipse in it, tells the modes apart in a square of
    // 100: with its proportions kept it comes to 100 by 50, while stretched to fill the square its
    // ellipse of 360 by 160 becomes an almost round 90 by 80.
    const struct {
        bool proportional;
        bool stretch;
        bool center;
    } modes[] = {{true, false, true}, {false, true, false}, {false, false, false}};
    int x = 10;
    for (const auto &m : modes) {
        // The frame reaches one pixel beyond the image on each side (102 against 100). It is
        // created first, so the image lies above it and is not covered.
        auto *frame = new TzdBevel(form.get());
        frame->setGeometry(x - 1, 9, 102, 102);
        auto *image = new TzdImage(form.get());
        image->setGeometry(x, 10, 100, 100);
        image->SetProportional(m.proportional);
        image->SetStretch(m.stretch);
        image->SetCenter(m.center);
        image->SetPicture(picture);
        x += 110;
    }

    auto *list = new TImageList(form.get(), 16, 16);
    FillColorImageList(list, {clRed, clGreen, clBlue});
    auto *fromList = new TzdImage(form.get());
    fromList->setGeometry(340, 10, 16, 16);
    fromList->SetImageList(list);
    fromList->SetImageIndex(2);

    auto *box = new TzdScrollBox(form.get());
    box->setGeometry(340, 40, 130, 100);
    box->SetBorderStyle(bsSingle);
    box->SetColor(clWindow);
    // The panels are children of Content(), not of the box. They run diagonally out of the box:
    // the fourth reaches 5 + 120 + 120 = 245 across and 5 + 90 + 25 = 120 down, more than the
    // box's 130 by 100, so there is something to scroll in both directions.
    for (int i = 0; i < 4; ++i) {
        auto *item = new TzdPanel(box->Content());
        item->setGeometry(5 + i * 40, 5 + i * 30, 120, 25);
        item->SetCaption(QStringLiteral("Eintrag %1").arg(i + 1));
    }
    form->show(); // the scroll bars appear with the shown box
    // The test runs no event loop of its own, so events posted by show() are handled here, before
    // the grab.
    QCoreApplication::processEvents();
    QImage image = form->grab().toImage();
    {
        QPainter painter(&image);
        painter.setFont(ProgramFont());
        // Each caption is 120 wide and centred under its image: the first image spans 10 to 110
        // with its middle at 60, as does a caption from 0 to 120. The next ones follow at the
        // images' step of 110.
        Label(painter, QRect(0, 115, 120, 30), QStringLiteral("proportional, zentriert"));
        Label(painter, QRect(110, 115, 120, 30), QStringLiteral("gestreckt"));
        Label(painter, QRect(220, 115, 120, 30), QStringLiteral("Originalgröße"));
    }
    Save(image, QStringLiteral("image_scrollbox"));
}

TEST(GalleryDraw, Colours)
{
    QImage image(620, 640, QImage::Format_RGB32);
    image.fill(ColorToQColor(clBtnFace));
    QPainter painter(&image);
    painter.setFont(ProgramFont());
    TColorList palette;
    GetColorList(cm40, palette);
    // Eight columns of 16 pixel squares, 2 pixels apart: entry 10 falls in column 2, row 1 and is
    // drawn at (46, 28). The block ends at x 152, before the second palette starts at 170.
    for (int i = 0; i < palette.size(); ++i)
        painter.fillRect(10 + (i % 8) * 18, 10 + (i / 8) * 18, 16, 16, ColorToQColor(palette[i]));
    GetColorList(cm216, palette);
    // Twelve columns at a step of 12: entry 13 lands at (182, 22). 216 entries would fill 18 rows
    // and end at y 225, just above the named colours, which begin at 235.
    for (int i = 0; i < palette.size(); ++i)
        painter.fillRect(170 + (i % 12) * 12, 10 + (i / 12) * 12, 11, 11, ColorToQColor(palette[i]));
    // The table runs down columns of 28 rows: entry 30 is column 1, row 2, drawn at (215, 263).
    // The picture is wide enough for three columns (10 + 2 * 205 + 200 = 620), that is 84 entries;
    // a longer table needs a wider picture or more rows.
    for (int i = 0; i < ColorTableSize; ++i) {
        const int column = i / 28;
        const int row = i % 28;
        const int x = 10 + column * 205;
        const int y = 235 + row * 14;
        painter.fillRect(x, y + 1, 20, 11, ColorToQColor(ColorTable()[i].Value));
        painter.setPen(Qt::black);
        // The text begins 4 pixels after the swatch and stops 5 pixels before the next column; a
        // longer name ends in an ellipsis instead of running into its neighbour.
        TRect rect{x + 24, y, x + 200, y + 14};
        DrawText(painter, ColorToStringEx(ColorTable()[i].Value), rect, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    // This painter lives as long as the function, so it is ended explicitly before the picture is
    // saved.
    painter.end();
    Save(image, QStringLiteral("colours"));
}

TEST(GalleryDraw, TextAndGradients)
{
    QImage image(420, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(ProgramFont());
    painter.setPen(Qt::black);
    // Each sample pairs a text with the flags it is meant to show. In the DrawText convention a
    // single & underlines the next letter and && stands for one visible &, which the first two
    // samples cover.
    const struct {
        QString text;
        quint32 flags;
    } samples[] = {
        {QStringLiteral("&Links mit Unterstrich"), DT_LEFT | DT_SINGLELINE | DT_VCENTER},
        {QStringLiteral("Zentriert && ohne Präfix"), DT_CENTER | DT_SINGLELINE | DT_VCENTER},
        {QStringLiteral("Rechts"), DT_RIGHT | DT_SINGLELINE | DT_BOTTOM},
        {QStringLiteral("Ein langer Text, der im Rahmen umbricht, weil er nicht in eine Zeile passt."), DT_WORDBREAK},
        {QStringLiteral("Ein viel zu langer Text mit Auslassung am Ende"), DT_END_ELLIPSIS | DT_SINGLELINE},
        {QStringLiteral("/home/daten/Brelvik/Tessaro/Formulare/Rechnung.frm"), DT_PATH_ELLIPSIS | DT_SINGLELINE},
        {QStringLiteral("Spalte\tmit\tTabulator"), DT_EXPANDTABS},
    };
    int y = 5;
    for (const auto &s : samples) {
        const QRect area(5, y, 200, 30);
        painter.setPen(QColor(200, 200, 200));
        // With a pen one pixel wide drawRect reaches one pixel past the rectangle's width and
        // height, so it is shrunk by one to keep the grey frame inside the area the text gets.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        TRect rect = ToTRect(area);
        DrawText(painter, s.text, rect, s.flags);
        y += 34;
    }
    // A TRect gives left, top, right and bottom, not a size: this one is 200 by 30. The gradients
    // start at x 215, clear of the text samples, which end at 205.
    GradientFillRect(painter, {215, 5, 415, 35}, clWhite, clNavy, gdLeftToRight, 8);
    GradientFillRect(painter, {215, 40, 415, 70}, clWhite, clNavy, gdRightToLeft, 256);
    GradientFillRect(painter, {215, 75, 265, 175}, clYellow, clRed, gdTopToBottom, 5);
    GradientFillRect(painter, {275, 75, 325, 175}, clYellow, clRed, gdBottomToTop, 100);
    PaintVistaThemeDialog(painter, {215, 180, 415, 325}, 40);
    painter.end();
    Save(image, QStringLiteral("text_gradients"));
}
