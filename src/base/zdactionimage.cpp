/*
 * Stores an action's image list and index as dynamic properties of the QAction. The list is held
 * through a QPointer, so ActionImages answers null once it is destroyed.
 */
#include "base/zdactionimage.h"

#include "base/imagelist.h"

#include <QAction>
#include <QPointer>

namespace {

constexpr const char *ImagesProperty = "zdActionImages";
constexpr const char *ImageIndexProperty = "zdActionImageIndex";

} // namespace

void SetActionImage(QAction *action, TImageList *images, int index)
{
    if (!action)
        return;
    action->setProperty(ImagesProperty, QVariant::fromValue(QPointer<QObject>(images)));
    action->setProperty(ImageIndexProperty, index);
    // Setting a dynamic property does not emit changed, so it is raised here.
    Q_EMIT action->changed();
}

TImageList *ActionImages(const QAction *action)
{
    if (!action)
        return nullptr;
    return qobject_cast<TImageList *>(action->property(ImagesProperty).value<QPointer<QObject>>().data());
}

int ActionImageIndex(const QAction *action)
{
    const QVariant index = action ? action->property(ImageIndexProperty) : QVariant();
    // An unset property reads as an invalid QVariant.
    return index.isValid() ? index.toInt() : -1;
}
