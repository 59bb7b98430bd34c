/*
 * Extends the file open dialog by a picture preview that lives in its own panel. Execute wraps
 * three event handlers for the run: on show the panel is put into the file window's grid, on a
 * selection change DoSelectionChange loads the file, on close the panel is taken out again. The
 * paint panel holds the loaded image and scales it down while painting; PreviewClick reads it from
 * there for the larger modal window. ClearPreview is the common way back to an empty preview.
 */
#include "controls/zdopenpicturedialog.h"

#include "controls/zdimage.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewBorder = 5;

} // namespace

TSilentPaintPanel::TSilentPaintPanel(QWidget *parent) : TzdPanel(parent) {}

void TSilentPaintPanel::SetPicture(const QImage &picture)
{
    FPicture = picture;
    update();
}

void TSilentPaintPanel::paintEvent(QPaintEvent *event)
{
    TzdPanel::paintEvent(event);
    if (FPicture.isNull())
        return;
    // An exception must not leave a Qt event handler, so it ends here. The picture is dropped
    // before the caption is set: the repaint that SetCaption asks for then finds no picture and
    // does not fail again.
    try {
        DrawPicture();
    } catch (const std::exception &) {
        FPicture = QImage();
        SetCaption(QStringLiteral("Ungültiges Bild"));
    }
}

void TSilentPaintPanel::DrawPicture()
{
    const QRect area = rect().adjusted(2, 2, -2, -2);
    // Pictures are scaled down but not up. In an area of 200x100 a picture of 100x80 is bounded to
    // itself and drawn as it is; one of 400x100 is bounded to 200x100, differs, and is scaled to
    // 200x50.
    const QImage scaled = FPicture.size().boundedTo(area.size()) == FPicture.size()
                              ? FPicture
                              : FPicture.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        throw std::runtime_error("picture cannot be drawn");
    QPainter painter(this);
    painter.drawImage(area.left() + (area.width() - scaled.width()) / 2,
                      area.top() + (area.height() - scaled.height()) / 2, scaled);
}

TzdOpenPictureDialog::TzdOpenPictureDialog(QObject *owner)
    : TzdOpenDialog(owner), PicturePanel(new TzdPanel), PictureLabel(new QLabel(PicturePanel)),
      PreviewButton(new QToolButton(PicturePanel)), PaintPanel(new TSilentPaintPanel(PicturePanel))
{
    Filter = GraphicFilter();
    PicturePanel->setGeometry(204, 5, 169, 200);
    PicturePanel->SetBevelOuter(bvNone);
    PicturePanel->SetBorderWidth(6);
    PictureLabel->setGeometry(6, 6, 157, 23);
    PreviewButton->setGeometry(77, 1, 23, 22);
    PreviewButton->setEnabled(false);
    PreviewButton->setToolTip(QStringLiteral("Vorschau"));
    PreviewButton->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    PaintPanel->SetBevelInner(bvRaised);
    PaintPanel->SetBevelOuter(bvLowered);
    auto *layout = new QVBoxLayout(PicturePanel);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *top = new QHBoxLayout;
    top->addWidget(PictureLabel, 1);
    top->addWidget(PreviewButton);
    layout->addLayout(top);
    layout->addWidget(PaintPanel, 1);
    QObject::connect(PreviewButton, &QToolButton::clicked, this, [this] { PreviewClick(); });
    ClearPreview(QStringLiteral("(Ohne)"));
}

// With a parent, the panel is deleted by that parent; deleting it here as well is limited to the
// case without one. The label, the button and the paint panel are its children and go with it.
TzdOpenPictureDialog::~TzdOpenPictureDialog()
{
    // The panel lives in the file window only while that is shown.
    if (!PicturePanel->parent())
        delete PicturePanel;
}

QString TzdOpenPictureDialog::GraphicFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // The one arg call replaces both %1, so the description and the pattern list agree: "Alle
    // Grafiken (*.png;*.jpg)|*.png;*.jpg" for two formats.
    return QStringLiteral("Alle Grafiken (%1)|%1").arg(patterns.join(u';'));
}

bool TzdOpenPictureDialog::Execute()
{
    // The caller's handlers are copied, called from inside the wrappers and put back after the
    // run. Without putting them back, a second Execute would wrap the wrappers of the first.
    const std::function<void()> userShow = OnShow;
    const std::function<void()> userSelection = OnSelectionChange;
    const std::function<void()> userClose = OnClose;
    OnShow = [this, userShow] {
        DoShow();
        if (userShow)
            userShow();
    };
    OnSelectionChange = [this, userSelection] {
        DoSelectionChange(GetFileName());
        if (userSelection)
            userSelection();
    };
    OnClose = [this, userClose] {
        if (userClose)
            userClose();
        QToolTip::hideText();
        // The file window would delete the panel along with its other children; without a parent
        // the panel outlives it and can be used by the next Execute.
        PicturePanel->setParent(nullptr);
    };
    const bool confirmed = TzdOpenDialog::Execute();
    OnShow = userShow;
    OnSelectionChange = userSelection;
    OnClose = userClose;
    return confirmed;
}

void TzdOpenPictureDialog::DoShow()
{
    // columnCount() is the first column behind the existing ones, so the panel stands right of
    // them and spans all rows. Without a window or a grid layout the panel is not inserted and the
    // dialog runs without the preview.
    if (QFileDialog *window = OpenWindow())
        if (auto *grid = qobject_cast<QGridLayout *>(window->layout()))
            grid->addWidget(PicturePanel, 0, grid->columnCount(), grid->rowCount(), 1);
    // Forgetting the last file makes a new run load it again, even when the same file is selected
    // first.
    FLastFile.clear();
    ClearPreview(QStringLiteral("(Ohne)"));
}

void TzdOpenPictureDialog::ClearPreview(const QString &caption)
{
    PaintPanel->SetPicture(QImage());
    PaintPanel->SetCaption(caption);
    PictureLabel->setText(QStringLiteral("Grafik:"));
    PreviewButton->setEnabled(false);
}

void TzdOpenPictureDialog::DoSelectionChange(const QString &fileName)
{
    if (fileName == FLastFile)
        return;
    // Remembered before the checks, so a file that fails them is not tried again at the next event
    // either.
    FLastFile = fileName;
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        ClearPreview(QStringLiteral("(Ohne)"));
        return;
    }
    QImageReader reader(fileName);
    const QSize size = reader.size();
    // The size is asked before the pixels are decoded, so a huge picture costs no memory. The
    // product is formed in 64 bits: 50000 x 50000 would overflow an int. 8192 x 8192 is exactly
    // the limit and still loads. A format that gives no size beforehand goes on to read().
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPreviewPixels) {
        ClearPreview(QStringLiteral("Ungültiges Bild"));
        return;
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        ClearPreview(QStringLiteral("(Ohne)"));
        return;
    }
    PaintPanel->SetPicture(picture);
    PaintPanel->SetCaption(QString());
    PictureLabel->setText(QStringLiteral(" (%1x%2)").arg(picture.width()).arg(picture.height()));
    PreviewButton->setEnabled(true);
}

// With monitor 1920x1080, client 300x200 and panelClient 290x190, a picture of 800x600 gives 300 +
// 800 - 290 + 10 = 820 by 200 + 600 - 190 + 10 = 620. One of 4000x3000 is cut to 1440x810. A null
// picture has width 0 and leaves the client size unchanged.
QSize TzdOpenPictureDialog::PreviewClientSize(const QSize &picture, const QSize &monitor, const QSize &client,
                                              const QSize &panelClient)
{
    if (picture.width() <= 0)
        return client;
    return {std::min(monitor.width() * 3 / 4, client.width() + picture.width() - panelClient.width() + 10),
            std::min(monitor.height() * 3 / 4, client.height() + picture.height() - panelClient.height() + 10)};
}

void TzdOpenPictureDialog::PreviewClick()
{
    // The window lives on the stack and exec blocks until it is closed, so the panel and the
    // image, its descendants, are gone when this method returns.
    QDialog window(OpenWindow() ? static_cast<QWidget *>(OpenWindow()) : QApplication::activeWindow());
    window.setObjectName(QStringLiteral("PreviewForm"));
    window.setWindowTitle(QStringLiteral("Vorschau"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new TzdPanel(&window);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->SetBevelOuter(bvNone);
    panel->SetBorderWidth(kPreviewBorder);
    panel->SetColor(clWindow);
    layout->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(kPreviewBorder, kPreviewBorder, kPreviewBorder, kPreviewBorder);
    auto *image = new TzdImage(panel);
    image->setObjectName(QStringLiteral("Image"));
    image->SetStretch(true);
    image->SetProportional(true);
    image->SetCenter(true);
    image->SetPicture(PaintPanel->Picture());
    panelLayout->addWidget(image);
    const QSize client(300, 200);
    const QSize monitor = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().size()
                                                        : QSize(1024, 768);
    const QSize size = PreviewClientSize(PaintPanel->Picture().size(), monitor, client,
                                         client - QSize(2 * kPreviewBorder, 2 * kPreviewBorder));
    window.setFixedSize(size);
    window.move(QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().center() -
                                                    QPoint(size.width() / 2, size.height() / 2)
                                              : QPoint());
    window.exec();
}
