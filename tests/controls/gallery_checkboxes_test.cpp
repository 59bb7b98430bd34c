// Gallery of the check boxes and radio buttons: every strip in every style
// and state, and boxes with captions in both alignments, saved to
// build/gallery.

#include "base/zdres.h"
#include "base/zdxputils.h"
#include "controls/zdcheckbox.h"
#include "gallery.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <gtest/gtest.h>

// Checks only that the sheet can be saved; whether the strips look right is for the eye.
TEST(Gallery, CheckBoxStrips)
{
    // The strips three times enlarged, one below the other.
    const QList<const QImage *> strips = {&GetBmpCbx(), &GetBmpCbx_FLAT(), &GetBmpCbx_XP(), &GetBmpCbx_Vista(),
                                          &GetBmpRbt(), &GetBmpRbt_FLAT(), &GetBmpRbt_XP(), &GetBmpRbt_Vista()};
    // Each strip has room for 30 cells of 14 pixels, enlarged three times: 1260 pixels, with a
    // margin of 4 on both sides. A row takes 42 pixels and a gap of 4, so eight strips need 8 * 46
    // + 4 = 372 in height. A larger strip would be cut off or run into the next row.
    QImage sheet(30 * 14 * 3 + 8, int(strips.size()) * (14 * 3 + 4) + 4, QImage::Format_RGB32);
    sheet.fill(ColorToQColor(clBtnFace));
    QPainter painter(&sheet);
    int y = 4;
    for (const QImage *strip : strips) {
        painter.drawImage(QRect(4, y, strip->width() * 3, strip->height() * 3), *strip);
        y += 14 * 3 + 4;
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    EXPECT_TRUE(sheet.save(GalleryFolder() + QStringLiteral("/checkbox_strips.png")));
}

TEST(Gallery, CheckBoxes)
{
    // Both passes build the same boxes from scratch, so the two pictures differ only by the
    // scheme. The style scope is declared before the host and therefore ends after it, at the
    // close of each pass.
    for (const TzdWindowsScheme scheme : {wsLunaBlue, wsNone}) {
        TzdVisualStyleScope style(scheme);
        const auto host = FaceHost(360, 150);
        const auto place = [&host](int x, int y, const QString &caption) {
            auto *box = new TzdCheckBox(host.get());
            box->move(x, y);
            box->SetCaption(caption);
            return box;
        };
        place(8, 8, QStringLiteral("&Aktiv"));
        place(8, 28, QStringLiteral("Geprüft"))->SetChecked(true);
        auto *disabled = place(8, 48, QStringLiteral("Gesperrt und geprüft"));
        disabled->SetChecked(true);
        disabled->setEnabled(false);
        auto *hot = place(8, 68, QStringLiteral("Unter der Maus"));
        // Stands in for the mouse, as the host is never shown.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(hot, &enter);
        auto *left = place(8, 88, QStringLiteral("Text links"));
        // Automatic sizing goes off before the fixed size is set, as this box is meant to be 140
        // pixels wide whatever its caption needs.
        left->SetAutoSize(false);
        left->resize(140, 17);
        left->SetAlignment(taLeftJustify);
        left->SetChecked(true);
        // The caption carries its own line break, so two lines do not depend on the width of the
        // box.
        auto *wrapped = place(8, 110, QStringLiteral("Zwei Zeilen:\r\nzweite Zeile"));
        wrapped->SetStyle(4);
        wrapped->SetChecked(true);

        auto *bar = place(180, 8, QStringLiteral("&Bar"));
        bar->SetCheckType(ctRadioButton);
        bar->SetChecked(true);
        // Kept in a variable because its caption is changed after the first picture.
        auto *umlaut = place(180, 28, QStringLiteral("Überweisung"));
        umlaut->SetCheckType(ctRadioButton);
        auto *offRadio = place(180, 48, QStringLiteral("Lastschrift (gesperrt)"));
        offRadio->SetCheckType(ctRadioButton);
        offRadio->setEnabled(false);
        auto *flat = place(180, 68, QStringLiteral("Flach, ohne Thema"));
        flat->SetThemed(false);
        flat->SetChecked(true);
        auto *classic = place(180, 88, QStringLiteral("Klassisch, Stil 2"));
        classic->SetThemed(false);
        classic->SetFlat(false);
        classic->SetStyle(2);
        classic->SetChecked(true);
        auto *transparent = place(180, 110, QStringLiteral("Durchsichtig"));
        transparent->SetTransparent(true);
        transparent->SetStyle(3);
        transparent->SetChecked(true);

        const QString name = scheme == wsNone ? QStringLiteral("checkboxes_classic") : QStringLiteral("checkboxes_themed");
        // Taken while the caption still has its "Ü"; the change below must come after it.
        const QImage image = SaveToGallery(*host, name);
        // The dots of "Ü" are drawn, not cut at the caption's top.
        umlaut->SetCaption(QStringLiteral("Uberweisung"));
        // The second picture is rendered but not saved, so the gallery keeps the one with the
        // umlaut. Both come from the same host of 360 by 150, which gives them the equal size the
        // comparison requires, and no other box changes in between.
        EXPECT_TRUE(ShowsUmlautDots(image, RenderWidget(*host))) << name.toStdString();
    }
}
