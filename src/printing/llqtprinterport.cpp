/*
 * Connects the engine's printer interface to Qt's printers. A job opens the named printer, takes
 * the first page's layout before painting begins and then paints page after page, each with its
 * own layout. Failures come back as LL_ERR codes according to the step that failed.
 */
#include "printing/llenginehooks.h"

#include "printing/llconsts.h"
#include "printing/currentprinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class TQtPrinterPort : public ILLPrinterPort {
public:
    QStringList PrinterNames() override { return QPrinterInfo::availablePrinterNames(); }
    // The program's own default first (SetCurrentPrinter), then the desktop's.
    QString DefaultPrinter() override
    {
        const QString program = CurrentPrinter();
        return program.isEmpty() ? QPrinterInfo::defaultPrinterName() : program;
    }

    int PrintPages(const QString &printerName, const TLLPages &pages, const QString &title) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull())
            return LL_ERR_NO_PRINTER;
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(title);
        // Puts the origin at the paper's corner, from where the form's millimetres count.
        printer.setFullPage(true);
        if (!pages.empty())
            printer.setPageLayout(LLPageLayout(pages.front()));
        QPainter painter;
        if (!painter.begin(&printer))
            return LL_ERR_NO_DEVICE;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                // Must come before newPage, which starts the page with the layout set by then.
                printer.setPageLayout(LLPageLayout(pages[i]));
                if (!printer.newPage())
                    return LL_ERR_PRINTING;
            }
            PaintLLPage(painter, pages[i]);
        }
        // Errors can still surface when the job is closed, so end() decides the result.
        return painter.end() ? LL_OK : LL_ERR_PRINTING;
    }
};

} // namespace

std::shared_ptr<ILLPrinterPort> QtPrinterPort()
{
    return std::make_shared<TQtPrinterPort>();
}
