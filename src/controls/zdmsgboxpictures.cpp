/*
 * Turns the picture bits of message box flags into a pixmap and puts it into a label.
 * AssignMBImage asks MsgBoxPicture, which takes the application's window icon, loads the Christmas
 * picture, or renders a vector drawing from the resource that MsgBoxPictureResource names. A null
 * pixmap stands for no picture all the way through, and decides whether the label is filled or
 * else cleared or deleted.
 */
#include "controls/zdmsgboxpictures.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int MsgBoxIconSize = 32;

QPixmap RenderIcon(const QString &resource)
{
    QSvgRenderer renderer(resource);
    // A resource that is missing or not readable as SVG gives a null pixmap, which AssignMBImage
    // treats like flags without a picture.
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(MsgBoxIconSize, MsgBoxIconSize);
    // A new pixmap holds undefined pixels, so it is made transparent before the drawing goes over
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, MsgBoxIconSize, MsgBoxIconSize));
    return pixmap;
}

} // namespace

QString MsgBoxPictureResource(TMsgBoxFlags flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: return QStringLiteral(":/ICON/MBICO_HAND");
    case MB_ICONQUESTION: return QStringLiteral(":/ICON/MBICO_QUESTION");
    case MB_ICONWARNING: return QStringLiteral(":/ICON/MBICO_EXCLAMATION");
    case MB_ICONINFORMATION: return QStringLiteral(":/ICON/MBICO_ASTERISK");
    case MB_ICONAPPLICATION: return QStringLiteral(":/ICON/MBICO_APPLICATION");
    // The platform's own logo; here the picture of a computer.
    case MB_ICONWINLOGO: return QStringLiteral(":/ICON/MBICO_SYSTEM");
    case MB_ICONSMILE: return QStringLiteral(":/ICON/MBICO_SMILE");
    case MB_ICONNEWMAIL: return QStringLiteral(":/ICON/MBICO_NEWMAIL");
    case MB_ICONSTCLAUS: return QStringLiteral(":/ICON/MBICO_STCLAUS");
    case MB_CHRISTMAS: return QStringLiteral(":/JPEG/MBJPG_CHRISTMAS");
    case MB_ICONPASSWORD: return QStringLiteral(":/ICON/MBICO_PASSWORD");
    case MB_ICONPASSERROR: return QStringLiteral(":/ICON/MBICO_PASSERROR");
    case MB_ICONBIRTHDAY: return QStringLiteral(":/ICON/MBICO_BIRTHDAY");
    default: return QString();
    }
}

QPixmap MsgBoxPicture(TMsgBoxFlags flags)
{
    const TMsgBoxFlags picture = flags & MB_ICONMASK;
    if (picture == MB_ICONAPPLICATION && !QApplication::windowIcon().isNull())
        return QApplication::windowIcon().pixmap(MsgBoxIconSize, MsgBoxIconSize);
    const QString resource = MsgBoxPictureResource(flags);
    if (resource.isEmpty())
        return QPixmap();
    if (picture == MB_CHRISTMAS)
        return QPixmap(resource);
    return RenderIcon(resource);
}

bool AssignMBImage(QLabel *&image, TMsgBoxFlags flags, bool freeIfNone)
{
    if (!image)
        return false;
    const QPixmap picture = MsgBoxPicture(flags);
    if (picture.isNull()) {
        if (freeIfNone) {
            // image refers to the caller's own pointer, so the caller sees null afterwards and a
            // further call returns false at once.
            delete image;
            image = nullptr;
        } else {
            image->clear();
        }
        return false;
    }
    image->setPixmap(picture);
    image->resize(picture.size());
    return true;
}
