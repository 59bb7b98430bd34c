#pragma once
// A print form written once to the benchmark's folder and print data printed
// with it to a PDF file through the report engine, as a print to file does.
//
//   TBenchPdfPrint pdf(dir, QStringLiteral("AtrLRG"), BriefProjekt(rechnung));
//   pdf.Print(drucken);          // raises when the engine reports an error

#include "benchsupport.h"

#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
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
