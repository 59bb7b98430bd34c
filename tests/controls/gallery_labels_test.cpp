// Gallery of the labels: every look of TzdLabel, TzdHotLabel and the HTML
// label on the button face, saved to build/gallery.

#include "controls/zdhtmllabel.h"
#include "controls/zdlabel.h"
#include "gallery.h"

#include <QApplication>
#include <QEnterEvent>
#include <gtest/gtest.h>

namespace {

// Places labels of several kinds on one host, saves their picture and then uses it as the
// reference for two pixel comparisons. For these the bold label is changed and the host rendered
// again, so the picture has to be taken before any change. Place makes the label a child of the
// widget it is given, which then deletes it, and sets the caption last. Labels that need a font, a
// size or a wrap mode before their text are placed with an empty caption and get the real one at
// the end.
template <class T>
T *Place(QWidget *host, int x, int y, const QString &caption)
{
    auto *label = new T(host);
    label->move(x, y);
    label->SetCaption(caption);
    return label;
}

} // namespace

TEST(Gallery, Labels)
{
    const auto host = FaceHost(420, 300);
    Place<TzdLabel>(host.get(), 8, 8, QStringLiteral("&Vorname:"));
    auto *bold = Place<TzdLabel>(host.get(), 8, 28, QString());
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    bold->SetCaption(QStringLiteral("Fette Überschrift"));
    auto *shadow = Place<TzdLabel>(host.get(), 8, 48, QStringLiteral("Schatten rechts unten"));
    shadow->SetShadowPos(spRightBottom);
    shadow->SetShadowSize(2);
    shadow->SetShadowColor(clSilver);
    auto *disabled = Place<TzdLabel>(host.get(), 8, 70, QStringLiteral("Gesperrter Text"));
    disabled->setEnabled(false);
    auto *wrap = Place<TzdLabel>(host.get(), 8, 92, QString());
    wrap->SetWordWrap(true);
    wrap->SetAutoSize(false);
    wrap->resize(150, 30);
    wrap->SetCaption(QStringLiteral("Ein längerer Text, der auf zwei Zeilen umbricht."));
    auto *ellipsis = Place<TzdLabel>(host.get(), 8, 130, QString());
    ellipsis->SetEllipsisPosition(epEndEllipsis);
    ellipsis->SetWordWrap(true);
    ellipsis->resize(150, 26);
    ellipsis->SetCaption(QStringLiteral("Dieser Text ist zu lang für die zwei Zeilen, die das Feld hat, und endet mit Punkten."));
    auto *path = Place<TzdLabel>(host.get(), 8, 162, QString());
    path->SetEllipsisPosition(epPathEllipsis);
    path->resize(150, 17);
    path->SetCaption(QStringLiteral("/home/benutzer/Dokumente/Tessaro/Export/Rechnungen.csv"));
    auto *centred = Place<TzdLabel>(host.get(), 8, 184, QString());
    centred->SetAutoSize(false);
    centred->SetTransparent(false);
    centred->SetColor(clNavy);
    centred->SetFontColor(clWhite);
    centred->SetAlignment(taCenter);
    centred->SetLayout(tlCenter);
    centred->resize(150, 36);
    centred->SetCaption(QStringLiteral("Mitte, deckend"));

    auto *bar = new QWidget(host.get());
    bar->setGeometry(180, 8, 140, 90);
    // A plain child widget does not fill its background by itself; with this switched on it paints
    // the palette's Window colour set below.
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    // A TColor keeps blue in its highest colour byte, so 0x00A05030 means red 0x30, green 0x50 and
    // blue 0xA0, a blue on which the white links can be read.
    barPalette.setColor(QPalette::Window, ColorToQColor(0x00A05030));
    bar->setPalette(barPalette);
    auto *link = Place<TzdHotLabel>(bar, 8, 8, QStringLiteral("Neue Adresse"));
    link->SetFontColor(clWhite);
    auto *hot = Place<TzdHotLabel>(bar, 8, 30, QStringLiteral("Adresse suchen (heiß)"));
    hot->SetFontColor(clWhite);
    hot->SetHotColor(clYellow);
    // Just this label gets an enter event, so the bar shows a link at rest, one under the mouse
    // and a disabled one together.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(hot, &enter);
    auto *offLink = Place<TzdHotLabel>(bar, 8, 52, QStringLiteral("Gesperrter Link"));
    offLink->setEnabled(false);

    auto *up = Place<TzdLabel>(host.get(), 340, 8, QStringLiteral("Neunzig Grad"));
    up->SetAngle(ang90);
    auto *down = Place<TzdLabel>(host.get(), 180, 110, QStringLiteral("Hundertachtzig Grad"));
    down->SetAngle(ang180);

    auto *html = new TzdHtmlLabel(host.get());
    html->move(180, 140);
    // The caption mixes upper and lower case tags, a tag inside another, colour names with and
    // without the cl prefix, CRLF line ends and a tab, so a change to the parser shows in one
    // picture.
    html->SetCaption(QStringLiteral("Feld <B>Letzter Aufruf</B> und <i>kursiv</i>\r\n"
                                    "<c:clHighlight><u>Onlinehilfe aufrufen</u></c> und <c:Red>rot</C>\r\n"
                                    "a\tTab\t<a href=x>kein Link</a>"));
    auto *htmlRight = new TzdHtmlLabel(host.get());
    htmlRight->SetAlignment(taRightJustify);
    htmlRight->setGeometry(180, 200, 230, 60);
    htmlRight->SetAutoSize(false);
    htmlRight->SetLayout(tlBottom);
    htmlRight->SetTransparent(false);
    htmlRight->SetColor(clInfoBk);
    htmlRight->SetCaption(QStringLiteral("rechts unten\r\n<b>zweite</b> Zeile"));

    const QImage image = SaveToGallery(*host, QStringLiteral("labels"));
    // Without a picture the pixel comparisons below would mean nothing, so the test stops here.
    ASSERT_FALSE(image.isNull());

    // The dots of "Ü" are drawn, not cut at the label's top.
    const QRect boldArea = bold->geometry();
    // Only the label changes, to the same text with a plain U; the saved picture still has the Ü,
    // so the dots are what tells the two apart.
    bold->SetCaption(QStringLiteral("Fette Uberschrift"));
    EXPECT_TRUE(ShowsUmlautDots(image, RenderWidget(*host)));
    // Bold is bold, not only wider.
    bold->setFont(host->font());
    // The text goes back to the Ü and the host's normal font, so weight is the sole difference.
    // The area was remembered from the bold label because a new font or caption may resize it.
    // Where the normal text gives 1000 of ink, the bold one must give more than 1300.
    bold->SetCaption(QStringLiteral("Fette Überschrift"));
    EXPECT_GT(Ink(image, boldArea), 1.3 * Ink(RenderWidget(*host), boldArea));
}
