#pragma once
// A print form written once to the benchmark's folder and print data printed
// with it to a PDF file through the report engine, as a print to file does.
//
//   TBenchPdfPrint pdf(dir, QStringLiteral("AtrLRG"), BriefProjekt(rechnung));
//   pdf.Print(drucken);          // raises when the engine reports an error
//   DigestPages(pdf.PdfFile(), pdf.Pages(), digest);

#include "benchrounds.h"
#include "benchsupport.h"

#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
#include "printing/lldisplaylist.h"
#include "printing/llenginehooks.h"
#include "printing/llprojectfile.h"

#include <stdexcept>

class TBenchPdfPrint {
public:
    TBenchPdfPrint(const TBenchFolder &dir, const QString &modul, const TLLProject &form)
        : FBase(dir.FilePath(modul)), FPdf(dir.FilePath(modul + QStringLiteral(".pdf")))
    {
        if (!SaveLLProject(FBase + QStringLiteral(".lld"), form))
            throw std::runtime_error("the form could not be written");
        FHooks.OptionsDialog = [this](TLLOptionsRequest &request) {
            request.ExportFile = FPdf;
            return 0;
        };
        FGuard = std::make_unique<TLLEngineHooksGuard>(FHooks);
    }

    const QString &PdfFile() const { return FPdf; }
    // The pages of the last print as the engine laid them out.
    const TLLPages &Pages() { return FLL.EngineJob().Pages(); }

    void Print(TCustomDrucken &drucken)
    {
        drucken.LLComponent = &FLL;
        drucken.Formularname = FBase;
        drucken.AusgabeArt = 6;
        drucken.Print();
        if (drucken.LetzterFehler != 0)
            throw std::runtime_error(drucken.Fehlertexte.toStdString());
    }

private:
    QString FBase, FPdf;
    TLLEngineHooks FHooks;
    std::unique_ptr<TLLEngineHooksGuard> FGuard;
    TLLComponent FLL;
};

// The pages a PDF holds.
inline qint64 PdfPages(const QString &pdf)
{
    const QByteArray bytes = ReadBenchFile(pdf);
    return bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ");
}

// What a print shows: the pages of its PDF, then per laid-out page one row
// with the texts placed on it, in their order.
inline void DigestPages(const QString &pdf, const TLLPages &pages, TBenchDigest &digest)
{
    digest.AddNumber(PdfPages(pdf));
    digest.EndRow();
    for (const TLLPage &page : pages) {
        for (const TLLDisplayItem &item : page.Items)
            if (item.Kind == TLLDisplayItem::TKind::Text)
                digest.AddBytes(item.Text.toUtf8());
        digest.EndRow();
    }
}
