#pragma once
// The engine's preview: the pages of a job in a modal window, with
// "Drucken" (on the printer of the form's printer file, else the default
// printer, once the print's own check allows it) and "Als PDF speichern" (proposing the print's name in the
// folder saved into last, llexportfolder.h). The printed and the saved
// pages are the very display lists the window shows. It opens inside the
// screen's work area, however small.

#include "printing/llenginehooks.h"

#include <QDialog>

class QLabel;
class QScrollArea;

class TLLPreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit TLLPreviewWindow(const TLLPreviewRequest &request);

    int PageIndex() const { return FPage; }
    void ShowPage(int index);
    // LL_OK or the printer's error code (shown to the user);
    // LL_ERR_USER_ABORTED when the request's MayPrint refused.
    int PrintPages();
    // Asks for the file; false when cancelled or not written (shown).
    bool SavePdf();

private:
    void PlaceInsideWorkArea();

    const TLLPreviewRequest &FRequest;
    QScrollArea *FScroll = nullptr;
    QLabel *FPicture = nullptr;
    QLabel *FPageLabel = nullptr;
    int FPage = 0;
};

// The desktop's preview behind the hook Preview.
int ShowLLPreview(const TLLPreviewRequest &request);
