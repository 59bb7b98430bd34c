#include "gallery.h"

#include <QDir>
#include <QWidget>

QString GalleryFolder()
{
    // Beside the test folder of the build (build/gallery); a run outside
    // CTest without that folder uses the temporary folder.
    const QString testTmp = qEnvironmentVariable("TESSARO_TEST_TMP");
    const QString folder = testTmp.isEmpty() ? QDir::tempPath() + QStringLiteral("/tessaro-gallery")
                                             : QDir::cleanPath(testTmp + QStringLiteral("/../gallery"));
    QDir().mkpath(folder);
    return folder;
}

QImage RenderWidget(QWidget &widget)
{
    widget.ensurePolished();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage SaveToGallery(QWidget &widget, const QString &name)
{
    const QImage image = RenderWidget(widget);
    image.save(GalleryFolder() + u'/' + name + QStringLiteral(".png"));
    return image;
}
