// What a user reads, as the screen draws it: the side-bar entry under the
// mouse stays readable; the capital umlauts of a label keep their dots.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "mainwindow/mainfrm.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The pixels of the picture drawn in the colour (the text's, without
// antialiasing every pixel of a letter has it).
int PixelsOf(const QImage &picture, QColor colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

// The label's text drawn with room above and below, as it would look whole.
int WholeTextPixels(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    QImage room(metrics.horizontalAdvance(label->text()) + 10, metrics.height() * 3, QImage::Format_RGB32);
    const QColor text = label->palette().color(QPalette::WindowText);
    room.fill(text == Qt::white ? Qt::black : Qt::white);
    QPainter painter(&room);
    painter.setFont(label->font());
    painter.setPen(text);
    painter.drawText(5, metrics.height() + metrics.ascent(), label->text());
    painter.end();
    return PixelsOf(room, text);
}

QLabel *LabelStarting(QWidget *window, const QString &start)
{
    for (QLabel *label : ShownWidgets<QLabel>(window))
        if (label->text().startsWith(start))
            return label;
    return nullptr;
}

double Luminance(QColor colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The contrast of two colours as the accessibility guidelines measure it (1 to 21).
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of what the text stands on: the picture inside its
// border, without the text's pixels.
QColor Ground(const QImage &picture, QColor text)
{
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 2; y < picture.height() - 2; ++y)
        for (int x = 2; x < picture.width() - 2; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.rgb() == text.rgb())
                continue;
            red += pixel.redF(), green += pixel.greenF(), blue += pixel.blueF();
            ++count;
        }
    return count ? QColor::fromRgbF(float(red / count), float(green / count), float(blue / count)) : text;
}

} // namespace

TEST(Lesbarkeit, TheSideBarEntryClickedStaysReadable)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Kunden"));
    user.Wait(100);
    for (QToolButton *item : user.Main().SideBarItems) {
        if (item->text() != QStringLiteral("Kunden"))
            continue;
        // The mouse stays on the entry it clicked.
        QTest::mouseMove(item, item->rect().center());
        user.Wait(100);
        const QImage picture = user.Main().dxsbMain->grab(item->geometry()).toImage();
        const QColor text = item->palette().color(QPalette::ButtonText);
        EXPECT_GT(PixelsOf(picture, text), 20);
        const QColor ground = Ground(picture, text);
        EXPECT_GE(Contrast(text, ground), 3.0) << ground.name().toStdString();
    }
}

TEST(Lesbarkeit, ALabelOfOneLineKeepsTheDotsOfItsCapitalUmlauts)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QString text;
    int shown = -1, whole = -2;
    user.WhenAnyDialog([&](QDialog *verwaltung) {
        user.Wait(100);
        QLabel *label = LabelStarting(verwaltung, QStringLiteral("Letzte Änderung"));
        ASSERT_NE(label, nullptr);
        text = label->text();
        shown = PixelsOf(label->grab().toImage(), label->palette().color(QPalette::WindowText));
        whole = WholeTextPixels(label);
        user.Key(Qt::Key_Escape);
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(shown, whole) << text.toStdString();
}
