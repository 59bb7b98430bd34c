/*
 * Shows the finished pages of a job one at a time as pictures and can print them or save them as a
 * PDF. All three work on the page list of the request, which the window refers to but does not
 * copy, so nothing is laid out again. ShowPage keeps the current index in range, and printing and
 * saving take the whole list whatever page is in view.
 */
#include "printing/llpreviewwindow.h"

#include "base/replacefilequestion.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "printing/llconsts.h"
#include "printing/llexport.h"
#include "printing/llexportfolder.h"
#include "printing/llworkarea.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kPageWidthPixels = 800;

} // namespace

// Keeps a reference to the request, which must therefore outlive the window; ShowLLPreview ensures
// this by running the window modally within its own call.
TLLPreviewWindow::TLLPreviewWindow(const TLLPreviewRequest &request) : QDialog(request.Parent), FRequest(request)
{
    setWindowTitle(request.Title.isEmpty() ? QStringLiteral("Vorschau") : QStringLiteral("Vorschau - %1").arg(request.Title));
    auto *buttons = new QHBoxLayout;
    auto addButton = [&](const QString &text, auto slot) {
        auto *button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("<"), [this] { ShowPage(FPage - 1); });
    FPageLabel = new QLabel(this);
    buttons->addWidget(FPageLabel);
    addButton(QStringLiteral(">"), [this] { ShowPage(FPage + 1); });
    buttons->addStretch();
    addButton(QStringLiteral("&Drucken"), [this] { PrintPages(); });
    addButton(QStringLiteral("Als &PDF speichern"), [this] { SavePdf(); });
    addButton(QStringLiteral("&Schließen"), [this] { accept(); });
    FPicture = new QLabel(this);
    FPicture->setAlignment(Qt::AlignCenter);
    FScroll = new QScrollArea(this);
    FScroll->setWidget(FPicture);
    FScroll->setWidgetResizable(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(FScroll);
    PlaceInsideWorkArea();
    // Comes last because it writes to the page label and the picture created above.
    ShowPage(0);
}

// A page's width and a good part of its height, as far as the screen's work
// area allows (the page scrolls): the buttons and the page's foot stay
// within reach on a small screen. Centred over the work area.
void TLLPreviewWindow::PlaceInsideWorkArea()
{
    LLPlaceInsideWorkArea(this, QSize(kPageWidthPixels + 60, 900));
}

void TLLPreviewWindow::ShowPage(int index)
{
    const int count = int(FRequest.Pages->size());
    // The arrow buttons pass the next index unchecked and rely on this: of 5 pages, -1 becomes 0
    // and 5 becomes 4. Without pages the index stays 0, the label reads "Seite 0 von 0" and the
    // picture is cleared.
    FPage = qBound(0, index, qMax(0, count - 1));
    FPageLabel->setText(QStringLiteral("Seite %1 von %2").arg(count ? FPage + 1 : 0).arg(count));
    FPicture->setPixmap(count ? QPixmap::fromImage(LLPageImage((*FRequest.Pages)[size_t(FPage)], kPageWidthPixels))
                              : QPixmap());
}

int TLLPreviewWindow::PrintPages()
{
    // A request without MayPrint prints unasked. A refusal ends the call before a printer is
    // looked up and shows no message from here.
    if (FRequest.MayPrint && !FRequest.MayPrint())
        return LL_ERR_USER_ABORTED;
    // The default printer is asked for only if the request names none. If that is empty too, the
    // result is LL_ERR_NO_PRINTER and PrintPages of the printers is not called.
    const QString printer = FRequest.Printer.isEmpty() ? FRequest.Printers->DefaultPrinter() : FRequest.Printer;
    const int result = printer.isEmpty() ? LL_ERR_NO_PRINTER
                                         : FRequest.Printers->PrintPages(printer, *FRequest.Pages, FRequest.Title);
    if (result != LL_OK)
        MsgBox(this, result == LL_ERR_NO_PRINTER ? QStringLiteral("Kein Drucker verfügbar.")
                                                 : QStringLiteral("Der Druck ist fehlgeschlagen (Nr. %1).").arg(result),
               MB_ICONERROR);
    return result;
}

bool TLLPreviewWindow::SavePdf()
{
    TzdSaveDialog dialog(this);
    dialog.Filter = LLExportFilter(QStringLiteral("PDF"));
    dialog.DefaultExt = QStringLiteral("pdf");
    const QString vorschlag =
        FRequest.ExportFile.isEmpty()
            ? QDir(LLExportFolder()).filePath(LLExportFileName(FRequest.Title, QStringLiteral("PDF")))
            : FRequest.ExportFile;
    // The proposed file name is set even when its folder could not be made; only the starting
    // folder is then left to the dialog.
    if (LLMakeExportFolder(vorschlag))
        dialog.SetInitialDir(QFileInfo(vorschlag).path());
    dialog.SetFileName(vorschlag);
    // The question about replacing a file comes once the name is final, and a no ends the saving
    // rather than reopening the dialog.
    if (!dialog.Execute() || !MayReplaceFile(this, dialog.GetFileName()))
        return false;
    QString error;
    if (!WriteLLExport(QStringLiteral("PDF"), dialog.GetFileName(), *FRequest.Pages, FRequest.Title, error)) {
        MsgBox(this, error, MB_ICONERROR);
        return false;
    }
    // Done only after the file was written, so a failed or cancelled attempt does not change the
    // folder proposed next time.
    RememberLLExportFolder(dialog.GetFileName());
    return true;
}

// Answers LL_OK however the window was closed; errors in printing or saving have already been
// shown inside it.
int ShowLLPreview(const TLLPreviewRequest &request)
{
    TLLPreviewWindow window(request);
    window.exec();
    return LL_OK;
}
