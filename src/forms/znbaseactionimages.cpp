#include "forms/znbaseactionimages.h"

#include "base/imagelist.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Index -> standard icon; the list ends with the last index actions use.
constexpr QStyle::StandardPixmap kActionImageIcons[] = {
    QStyle::SP_MediaSkipBackward,      // 0 first row
    QStyle::SP_MediaSeekBackward,      // 1 previous row
    QStyle::SP_MediaSeekForward,       // 2 next row
    QStyle::SP_MediaSkipForward,       // 3 last row
    QStyle::SP_FileIcon,               // 4 new
    QStyle::SP_TrashIcon,              // 5 delete
    QStyle::SP_DialogHelpButton,       // 6 help
    QStyle::SP_FileDialogDetailedView, // 7 edit entry
    QStyle::SP_FileDialogContentsView, // 8 search
    QStyle::SP_DialogCancelButton,     // 9 cancel selection
    QStyle::SP_DialogCloseButton,      // 10 close
    QStyle::SP_DriveFDIcon,            // 11 print (painted: a printer)
    QStyle::SP_FileDialogInfoView,     // 12 sum
    QStyle::SP_MessageBoxInformation,  // 13 send mail
    QStyle::SP_DialogSaveButton,       // 14 copy to the clipboard (painted: two sheets)
    QStyle::SP_DriveNetIcon,           // 15 dial
    QStyle::SP_BrowserReload,          // 16 refresh
    QStyle::SP_FileDialogInfoView,     // 17
    QStyle::SP_DialogOkButton,         // 18 OK, execute
    QStyle::SP_DialogCancelButton,     // 19 cancel
    QStyle::SP_ArrowBack,              // 20 back
    QStyle::SP_ArrowForward,           // 21 next
    QStyle::SP_FileDialogInfoView,     // 22
    QStyle::SP_FileDialogNewFolder,    // 23 new task
    QStyle::SP_FileDialogStart,        // 24 new appointment
    QStyle::SP_DirHomeIcon,            // 25 new contact
    QStyle::SP_DialogResetButton,      // 26 filter off
    QStyle::SP_FileDialogInfoView,     // 27
    QStyle::SP_FileDialogInfoView,     // 28
    QStyle::SP_FileDialogInfoView,     // 29
    QStyle::SP_FileDialogInfoView,     // 30
    QStyle::SP_FileDialogInfoView,     // 31
    QStyle::SP_FileDialogInfoView,     // 32
    QStyle::SP_FileDialogInfoView,     // 33
    QStyle::SP_FileDialogInfoView,     // 34
    QStyle::SP_FileDialogListView,     // 35 preview
};

constexpr int kPrintImage = 11;
constexpr int kClipboardImage = 14;

// The style's floppy disk would stand for printing and for copying alike;
// these two are drawn so that each shows what it does.
QImage PaintedImage(int index, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    const qreal w = width, h = height;
    if (index == kPrintImage) {
        // The sheet above, the printer's body, the printed sheet below.
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(w * 0.28, h * 0.06, w * 0.44, h * 0.34));
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRoundedRect(QRectF(w * 0.06, h * 0.36, w * 0.88, h * 0.36), 2, 2);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(w * 0.24, h * 0.6, w * 0.52, h * 0.34));
    } else {
        // Two sheets, one over the other.
        painter.setBrush(QColor(220, 230, 245));
        painter.drawRect(QRectF(w * 0.1, h * 0.06, w * 0.5, h * 0.62));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(w * 0.38, h * 0.32, w * 0.5, h * 0.62));
    }
    return image;
}

void FillActionImages(TImageList &images)
{
    QStyle *style = QApplication::style();
    images.BeginUpdate();
    int index = 0;
    for (const QStyle::StandardPixmap icon : kActionImageIcons) {
        if (index == kPrintImage || index == kClipboardImage)
            images.Add(PaintedImage(index, images.Width(), images.Height()));
        else
            images.Add(style ? style->standardIcon(icon).pixmap(images.Width(), images.Height()).toImage()
                             : QImage(images.Width(), images.Height(), QImage::Format_ARGB32));
        ++index;
    }
    images.EndUpdate();
}

} // namespace

TImageList *BaseActionImages()
{
    static TImageList *images = [] {
        auto *list = new TImageList(QCoreApplication::instance());
        FillActionImages(*list);
        return list;
    }();
    return images;
}
