#include "forms/znbaseactionimages.h"

#include "base/imagelist.h"
#include "base/picturevisible.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <iterator>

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
    QStyle::SP_DialogResetButton,      // 26 filter off (painted: a funnel crossed out)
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
constexpr int kFilterOffImage = 26;

bool PaintedByUs(int index)
{
    return index == kPrintImage || index == kClipboardImage || index == kFilterOffImage;
}

// The style's floppy disk would stand for printing and for copying alike,
// and a desktop without an icon theme draws its reset picture empty: these
// three are drawn so that each shows what it does, on every desktop.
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
    } else if (index == kFilterOffImage) {
        // A funnel, crossed out.
        painter.setBrush(QColor(120, 160, 210));
        const QPointF trichter[] = {{w * 0.08, h * 0.12}, {w * 0.92, h * 0.12}, {w * 0.58, h * 0.5},
                                    {w * 0.58, h * 0.9},  {w * 0.42, h * 0.78}, {w * 0.42, h * 0.5}};
        painter.drawPolygon(trichter, 6);
        painter.setPen(QPen(QColor(200, 30, 30), qMax(1.5, w / 8)));
        painter.drawLine(QPointF(w * 0.55, h * 0.55), QPointF(w * 0.95, h * 0.95));
        painter.drawLine(QPointF(w * 0.95, h * 0.55), QPointF(w * 0.55, h * 0.95));
    } else {
        // Two sheets, one over the other.
        painter.setBrush(QColor(220, 230, 245));
        painter.drawRect(QRectF(w * 0.1, h * 0.06, w * 0.5, h * 0.62));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(w * 0.38, h * 0.32, w * 0.5, h * 0.62));
    }
    return image;
}

// Signs for the pictures a desktop's style may draw empty (no icon theme
// there), one per index of the list above: a button never stands blank.
constexpr const char *kActionImageSigns[] = {
    "|<", "<", ">", ">|", "+", "x", "?", "...", "Q", "x", "x", "", "S", "@", "", "T", "R", "i",
    "OK", "x", "<", ">", "i", "A", "T", "K", "", "i", "i", "i", "i", "i", "i", "i", "i", "V",
};
static_assert(std::size(kActionImageSigns) == std::size(kActionImageIcons));

QImage SignImage(const char *sign, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(qMax(8, height * 5 / 8));
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QString::fromLatin1(sign));
    return image;
}

QImage StyleImage(QStyle *style, QStyle::StandardPixmap icon, int index, int width, int height)
{
    const QImage image = style ? style->standardIcon(icon).pixmap(width, height).toImage() : QImage();
    return PictureShowsAnything(image) ? image : SignImage(kActionImageSigns[index], width, height);
}

void FillActionImages(TImageList &images)
{
    QStyle *style = QApplication::style();
    images.BeginUpdate();
    int index = 0;
    for (const QStyle::StandardPixmap icon : kActionImageIcons) {
        if (PaintedByUs(index))
            images.Add(PaintedImage(index, images.Width(), images.Height()));
        else
            images.Add(StyleImage(style, icon, index, images.Width(), images.Height()));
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
