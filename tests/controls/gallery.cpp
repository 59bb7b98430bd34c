/*
 * Renders widgets into images, stores them in the gallery folder and measures what is drawn in
 * them. RenderWidget brings each picture into one pixel format, and the measuring functions
 * compare pixels by their grey value through Darkness. Ink adds up even faint differences, while
 * InkBounds and ShowsUmlautDots count a pixel only from InkThreshold on, so that pale edges of
 * smoothed text do not matter to them.
 */
#include "gallery.h"

#include "controls/zdctrlhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

// A pixel counts as drawn when it is this much darker than the background.
constexpr int InkThreshold = 64;

// A background of grey 240 and a pixel of grey 200 give 40, which adds to Ink but stays below the
// threshold of 64. A pixel lighter than the background gives 0, so it cannot cancel out dark ones.
int Darkness(QRgb pixel, QRgb background)
{
    return qMax(0, qGray(background) - qGray(pixel));
}

} // namespace

QString GalleryFolder()
{
    // Beside the test folder of the build (build/gallery), also when the
    // test program runs by itself (build/tests/controls/controls_tests).
    const QString testTmp = qEnvironmentVariable("TESSARO_TEST_TMP");
    // With TESSARO_TEST_TMP set to /b/tmp this is /b/tmp/../gallery, cleaned to /b/gallery.
    const QString folder = QDir::cleanPath(testTmp.isEmpty()
                                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../gallery")
                                               : testTmp + QStringLiteral("/../gallery"));
    QDir().mkpath(folder);
    return folder;
}

QImage RenderWidget(QWidget &widget)
{
    // A widget that was never shown may still lack its final style and font.
    widget.ensurePolished();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage SaveToGallery(QWidget &widget, const QString &name)
{
    const QImage image = RenderWidget(widget);
    image.save(GalleryFolder() + u'/' + name + QStringLiteral(".png"));
    return image;
}

std::unique_ptr<QWidget> FaceHost(int width, int height)
{
    auto host = std::make_unique<QWidget>();
    host->resize(width, height);
    host->setAutoFillBackground(true);
    UseDialogFace(host.get());
    return host;
}

qint64 Ink(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return 0;
    // The top-left pixel left after clipping must be bare background; if something is drawn there,
    // everything is measured against the wrong colour.
    const QRgb background = image.pixel(inside.topLeft());
    qint64 ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += Darkness(image.pixel(x, y), background);
    return ink;
}

bool ShowsUmlautDots(const QImage &withUmlaut, const QImage &withoutUmlaut)
{
    // The pictures are compared pixel by pixel at the same place, so they must be equal in size
    // and differ in nothing but the umlaut: any darker pixel counts as its dots.
    if (withUmlaut.size() != withoutUmlaut.size())
        return false;
    for (int y = 0; y < withUmlaut.height(); ++y)
        for (int x = 0; x < withUmlaut.width(); ++x)
            if (Darkness(withUmlaut.pixel(x, y), withoutUmlaut.pixel(x, y)) >= InkThreshold)
                return true;
    return false;
}

QRect InkBounds(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return QRect();
    const QRgb background = image.pixel(inside.topLeft());
    // Starts as a null rectangle, which a union ignores, so the first drawn pixel alone sets the
    // bounds.
    QRect bounds;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Darkness(image.pixel(x, y), background) >= InkThreshold)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
