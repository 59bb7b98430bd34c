// Gallery of the push buttons: kinds, glyphs, states and the drop-down part,
// themed and classic, saved to build/gallery.

#include "base/zdxputils.h"
#include "controls/zdbuttons.h"
#include "gallery.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Lays out one sheet of buttons under whatever visual style is in force. The buttons are children
// of the host, so they live and die with the widget that is returned.
std::unique_ptr<QWidget> ButtonSheet()
{
    auto host = FaceHost(420, 130);

    // The columns of the first two rows stand 82 pixels apart, from 8 to 336, in a host 420 wide.
    const auto place = [&host](int x, int y) {
        auto *button = new TzdButton(host.get());
        button->move(x, y);
        return button;
    };
    place(8, 8)->SetKind(bkOK);
    place(90, 8)->SetKind(bkCancel);
    place(172, 8)->SetKind(bkHelp);
    place(254, 8)->SetKind(bkClose);
    auto *hot = place(336, 8);
    hot->SetCaption(QStringLiteral("&Heiß"));
    // Sent straight to a button, the event takes the place of a real mouse, which an unshown sheet
    // never meets. The flat and the drop-down button below receive the same one.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(hot, &enter);

    auto *pressed = place(8, 40);
    pressed->SetCaption(QStringLiteral("Gedrückt"));
    pressed->setDown(true);
    auto *disabled = place(90, 40);
    disabled->SetKind(bkAbort);
    disabled->setEnabled(false);
    auto *flat = place(172, 40);
    flat->SetFlat(true);
    flat->SetCaption(QStringLiteral("Flach"));
    auto *flatHot = place(254, 40);
    flatHot->SetFlat(true);
    flatHot->SetCaption(QStringLiteral("Flach heiß"));
    QApplication::sendEvent(flatHot, &enter);
    auto *split = place(336, 40);
    split->SetButtonStyle(bstDropDown);
    split->SetCaption(QStringLiteral("Drucken"));
    QApplication::sendEvent(split, &enter);

    // The third row leaves 172 pixels to the button that sizes itself; the next ones follow at
    // 180, 262 and 344.
    auto *wide = place(8, 72);
    wide->SetAutoSize(true);
    wide->SetGlyph(GetBitBtnGlyph(bkHelp));
    wide->SetCaption(QStringLiteral("Einstellungen übernehmen"));
    auto *top = place(180, 72);
    // Taller than the rest, to hold the glyph above the text: it ends at 72 + 50 = 122, within the
    // host's height of 130.
    top->resize(75, 50);
    top->SetLayout(blGlyphTop);
    top->SetGlyph(GetBitBtnGlyph(bkClose));
    top->SetCaption(QStringLiteral("Oben"));
    auto *colour = place(262, 72);
    colour->SetThemesEnabled(false);
    colour->SetColor(clSkyBlue);
    colour->SetCaption(QStringLiteral("Farbe"));
    auto *glyphOnly = place(344, 72);
    glyphOnly->SetKind(bkCancel);
    glyphOnly->SetShowText(false);
    return host;
}

} // namespace

TEST(Gallery, ButtonsThemed)
{
    const auto host = ButtonSheet();
    EXPECT_FALSE(SaveToGallery(*host, QStringLiteral("buttons_themed")).isNull());
}

TEST(Gallery, ButtonsClassic)
{
    // Must stand before the sheet is made and last until it is saved, as the drawing happens only
    // in SaveToGallery. Being declared first, it also outlives the host.
    TzdVisualStyleScope classic(wsNone);
    const auto host = ButtonSheet();
    EXPECT_FALSE(SaveToGallery(*host, QStringLiteral("buttons_classic")).isNull());
}
