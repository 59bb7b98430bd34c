#include "gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

QString GalleryFolder()
{
    // Beside the test folder of the build (build/gallery), also when the
    // test program runs by itself (build/tests/base/base_tests).
    const QString testTmp = qEnvironmentVariable("TESSARO_TEST_TMP");
    const QString folder = QDir::cleanPath(testTmp.isEmpty()
                                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../gallery")
                                               : testTmp + QStringLiteral("/../gallery"));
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
