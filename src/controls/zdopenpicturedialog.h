#pragma once
// TzdOpenPictureDialog: the open dialog for pictures, with a preview right of
// the file list: the selected picture scaled to fit, its size in pixels
// (" (%dx%d)") and a button for a larger preview window. A file that is no
// picture, is truncated or cannot be read shows "Grafik:" and "(Ohne)"; a
// picture too large to be shown, or one that cannot be drawn, shows
// "Ungültiges Bild". Neither ever ends the dialog.
//
//   TzdOpenPictureDialog dialog;
//   dialog.Options |= ofAllowMultiSelect;
//   if (dialog.Execute()) Import(dialog.Files());

#include "base/zdfiledialogs.h"
#include "controls/zdpanel.h"

#include <QImage>
#include <QSize>

class QLabel;
class QToolButton;

// A panel whose painting never fails: a picture it cannot draw leaves the
// caption "Ungültiges Bild".
class TSilentPaintPanel : public TzdPanel {
    Q_OBJECT
public:
    explicit TSilentPaintPanel(QWidget *parent = nullptr);
    const QImage &Picture() const { return FPicture; }
    void SetPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawPicture();
    QImage FPicture;
};

class TzdOpenPictureDialog : public TzdOpenDialog {
public:
    // Pictures with more pixels than this are not loaded for the preview.
    static constexpr qint64 MaxPreviewPixels = 64LL * 1024 * 1024;

    explicit TzdOpenPictureDialog(QObject *owner = nullptr);
    ~TzdOpenPictureDialog() override;

    bool Execute() override;

    // Every picture format the program reads, as a dialog filter.
    static QString GraphicFilter();
    // The preview window's client size for a picture: at most three quarters
    // of the monitor, else the picture plus the window's frame around the
    // panel's client area plus 10.
    static QSize PreviewClientSize(const QSize &picture, const QSize &monitor, const QSize &client,
                                   const QSize &panelClient);

    // The preview of a selected file (the dialog's selection change); the
    // same file again is not loaded again.
    void DoSelectionChange(const QString &fileName);
    // Empties the preview (the dialog shows itself).
    void DoShow();
    // The larger preview window; modal.
    virtual void PreviewClick();

    TzdPanel *PicturePanel;
    QLabel *PictureLabel;
    QToolButton *PreviewButton;
    TSilentPaintPanel *PaintPanel;

private:
    void ClearPreview(const QString &caption);
    QString FLastFile;
};
