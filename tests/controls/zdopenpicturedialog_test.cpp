// The picture open dialog's preview: pictures, other files, broken and huge
// files, and the size of the larger preview window.

#include "common/testsupport.h"

#include "controls/zdmsgboxwindowpresenter.h"
#include "controls/zdopenpicturedialog.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Returns the path it was given, so that the call can stand directly where a file name is
// expected.
QString WritePng(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "PNG");
    return path;
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Computes the CRC-32 that ends every PNG chunk, bit by bit: it starts with all ones, uses the
// reflected polynomial and inverts the result.
quint32 PngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast a char of 0x80 or more could be sign-extended and disturb the upper 24
        // bits of crc.
        crc ^= quint8(byte);
        // 0 minus the lowest bit is either all ones or zero, so the polynomial is applied exactly
        // when a 1 is shifted out, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray PngChunk(const QByteArray &type, const QByteArray &data = QByteArray())
{
    const QByteArray typed = type + data;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The length counts the data without the type, while the checksum covers both. QDataStream
    // writes big-endian by default, as PNG requires; writeRawData keeps it from putting a length
    // of its own before the bytes.
    out << quint32(data.size());
    out.writeRawData(typed.constData(), int(typed.size()));
    out << PngCrc(typed);
    return bytes;
}

// A PNG file claiming width x height pixels, without the pixels.
QByteArray PngHeader(quint32 width, quint32 height)
{
    QByteArray header;
    QDataStream data(&header, QIODevice::WriteOnly);
    // Two 4-byte sizes and five single bytes make the 13 bytes of an IHDR: 8 bits per channel,
    // true colour, and the default methods without interlacing.
    data << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT") + PngChunk("IEND");
}

struct TPreviewState {
    QString Label, Caption;
    bool ButtonEnabled;
};

TPreviewState State(const TzdOpenPictureDialog &dialog)
{
    return {dialog.PictureLabel->text(), dialog.PaintPanel->Caption(), dialog.PreviewButton->isEnabled()};
}

} // namespace

TEST(OpenPictureDialog, PreviewShowsPicturesAndNothingForOtherFiles)
{
    const auto dir = MakeTestDir();
    TzdOpenPictureDialog dialog;
    EXPECT_TRUE(dialog.Filter.contains(QStringLiteral("*.png")));
    const QString text = dir->filePath(QStringLiteral("notiz.txt"));
    WriteBytes(text, "Kein Bild\r\n");
    const QString picture = WritePng(dir->filePath(QStringLiteral("bild.png")), 40, 30);
    const QString truncated = dir->filePath(QStringLiteral("kaputt.png"));
    {
        // Signature and IHDR take 8 + 25 = 33 bytes, so the first 40 keep the picture's size
        // readable but break off before any complete pixel data.
        QFile whole(picture);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        WriteBytes(truncated, whole.read(40));
    }
    const QString huge = dir->filePath(QStringLiteral("riesig.png"));
    // At 4 bytes per pixel these 400 million pixels would need 1.6 GB. The preview answers with a
    // text of its own, unlike the "(Ohne)" of broken or missing files.
    WriteBytes(huge, PngHeader(20000, 20000));

    const struct {
        QString File;
        const char *Label, *Caption;
        bool Button;
    } cases[] = {{text, "Grafik:", "(Ohne)", false},
                 {picture, " (40x30)", "", true},
                 {truncated, "Grafik:", "(Ohne)", false},
                 {huge, "Grafik:", "Ungültiges Bild", false},
                 {dir->filePath(QStringLiteral("fehlt.png")), "Grafik:", "(Ohne)", false}};
    // All cases use the same dialog in this order, so the truncated file also proves that the
    // label and button of the good picture before it are reset.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        dialog.DoSelectionChange(c.File);
        const TPreviewState state = State(dialog);
        EXPECT_EQ(state.Label, QString::fromUtf8(c.Label));
        EXPECT_EQ(state.Caption, QString::fromUtf8(c.Caption));
        EXPECT_EQ(state.ButtonEnabled, c.Button);
    }

    dialog.DoSelectionChange(picture);
    // Overwrites the file on disk with another size, which tells a cached preview from a fresh
    // one.
    WritePng(picture, 8, 8);
    dialog.DoSelectionChange(picture); // the same file: not loaded again
    EXPECT_EQ(dialog.PictureLabel->text(), QStringLiteral(" (40x30)"));
    // Showing the dialog again clears the preview and forgets the remembered file, so the next
    // selection reads the 8x8 picture.
    dialog.DoShow();
    EXPECT_EQ(dialog.PaintPanel->Caption(), QStringLiteral("(Ohne)"));
    dialog.DoSelectionChange(picture);
    EXPECT_EQ(dialog.PictureLabel->text(), QStringLiteral(" (8x8)"));
}

TEST(OpenPictureDialog, PreviewWindowSize)
{
    const QSize monitor(1920, 1080), client(300, 200), panelClient(290, 190);
    // A picture larger than the screen is held to three quarters of the monitor: 1920 becomes 1440
    // and 1080 becomes 810.
    EXPECT_EQ(TzdOpenPictureDialog::PreviewClientSize({4000, 3000}, monitor, client, panelClient), QSize(1440, 810));
    // The border is the difference between the two client sizes, 300 - 290 = 10. With 10 more
    // pixels, 100x50 becomes 120x70.
    EXPECT_EQ(TzdOpenPictureDialog::PreviewClientSize({100, 50}, monitor, client, panelClient), QSize(120, 70));

    const auto dir = MakeTestDir();
    TzdOpenPictureDialog dialog;
    dialog.DoSelectionChange(WritePng(dir->filePath(QStringLiteral("klein.png")), 100, 50));
    QSize shown;
    // Queued before the click, since click() does not return until the preview window is closed.
    QTimer::singleShot(0, [&shown] {
        QWidget *window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vorschau"));
        shown = window->size();
        window->close();
    });
    dialog.PreviewButton->click();
    EXPECT_EQ(shown, QSize(120, 70)); // the picture, the panel's border and 10
}

// In the program's own file dialog the preview panel stands beside the file
// list and follows the selection; it leaves the dialog when it closes.
TEST(OpenPictureDialog, PreviewPanelInsideTheFileDialogFollowsTheSelection)
{
    const auto dir = MakeTestDir();
    const QString picture = WritePng(dir->filePath(QStringLiteral("foto.png")), 64, 48);
    TzdOpenPictureDialog dialog;
    // The folder holds just the one picture, so Home in the file list can only land on it.
    dialog.SetInitialDir(dir->path());
    TMsgBoxPresenterGuard windows(MsgBoxWindowPresenter());
    bool inside = false;
    QString label;
    // Results go into locals and are compared after Execute returns; the references stay valid
    // because the lambda runs while Execute is still on the stack.
    QTimer::singleShot(0, [&] {
        QFileDialog *window = dialog.OpenWindow();
        ASSERT_NE(window, nullptr);
        inside = window->isAncestorOf(dialog.PicturePanel) && dialog.PicturePanel->isVisible();
        // The file list fills in the background; the user then steps onto
        // the one picture of the folder.
        auto *files = window->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(files, nullptr);
        // Home is pressed again on every round, because a press on a list that is still empty
        // selects nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QTest::keyClick(files, Qt::Key_Home);
            return dialog.PictureLabel->text() != QStringLiteral("Grafik:");
        }, 5000));
        label = dialog.PictureLabel->text();
        window->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(inside);
    EXPECT_EQ(label, QStringLiteral(" (64x48)"));
    // The panel is without a parent again, so it did not go down with the file dialog's window.
    EXPECT_EQ(dialog.PicturePanel->parent(), nullptr);
}
