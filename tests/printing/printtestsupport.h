#pragma once
// The report engine under test: scripted hooks (a recording printer, a
// progress box that aborts on request, a preview that keeps what it was
// shown, an options dialog that confirms), small forms built in code, and a
// print-data object over rows held in memory.

#include "printing/customdrucken.h"
#include "printing/llenginehooks.h"
#include "printing/llproject.h"

#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

// Printers that keep every job's pages instead of printing them.
class TRecordingPrinters : public ILLPrinterPort {
public:
    QStringList Names{QStringLiteral("Buero"), QStringLiteral("Lager")};
    QString Default = QStringLiteral("Buero");
    struct TJob {
        QString Printer, Title;
        TLLPages Pages;
    };
    std::vector<TJob> Jobs;

    QStringList PrinterNames() override { return Names; }
    QString DefaultPrinter() override { return Default; }
    int PrintPages(const QString &printer, const TLLPages &pages, const QString &title) override;
};

// Installs the scripted hooks for its lifetime.
class TPrintTestHooks {
public:
    TPrintTestHooks();

    std::shared_ptr<TRecordingPrinters> Printers = std::make_shared<TRecordingPrinters>();
    std::vector<TLLPages> Previews;   // what each preview showed
    QStringList BoxTexts;             // the progress box's texts
    int AbortAtBoxText = 0;           // > 0: the box's n-th text presses "Abbrechen"
    int OptionsResult = 0;            // the options dialog's answer
    QString ExportFile;               // when set, the options dialog's export file
    std::function<int(const TLLDesignRequest &)> Designer;

private:
    std::unique_ptr<TLLEngineHooksGuard> FGuard;
};

// A list form: "Seite <n>" on every page; a table whose header and footer
// show "Übertrag <Kopf_/Fuss_Summe>", one data line "Nr Name Summe" of 10 mm,
// rowsPerPage rows a page, and an end line of endHeightMm (none for 0).
TLLProject ListForm(int rowsPerPage = 25, double endHeightMm = 0);
// A label form: sheets of columns x rows labels, each showing "Name".
TLLProject LabelForm(int columns = 3, int rows = 8);
// Writes the form to <base>.lld.
void WriteForm(const QString &base, const TLLProject &project);

// A list print over rows in memory: one master, a detail row per name, the
// field items "Nr" and "Name", and the variable "Summe" (numeric, with its
// Kopf_ and Fuss_ copies) running over the rows printed.
class TMemoryDrucken : public TCustomDrucken {
public:
    explicit TMemoryDrucken(const QString &druckTyp, const QStringList &names);

    QStringList Names;

    void FirstMaster() override { FMaster = 0; }
    void NextMaster() override { ++FMaster; }
    bool EOFMaster() override { return FMaster >= (DruckTyp == QLatin1String("L") ? 1 : int(Names.size())); }
    int RecordCountMaster() override { return DruckTyp == QLatin1String("L") ? 1 : int(Names.size()); }
    void OpenDetail() override { FDetail = 0; }
    void NextDetail() override { ++FDetail; }
    bool EOFDetail() override { return FDetail >= int(Names.size()); }
    int RecordCountDetail() override { return int(Names.size()); }
    void Define() override;

private:
    int FMaster = 0, FDetail = 0;
    class TLLConstItem *FNr, *FName;
    class TLLNumericItem *FSumme;
};

// The diagnosis log's lines for the lifetime of the object.
class TLogCapture {
public:
    TLogCapture();
    ~TLogCapture();
    TLogCapture(const TLogCapture &) = delete;
    TLogCapture &operator=(const TLogCapture &) = delete;
    QStringList Lines;

private:
    std::function<void(const QString &, const QString &)> FPrevious;
};

// The texts of each page, one line per baseline.
std::vector<QStringList> PageTexts(const TLLPages &pages);

// The text of a PDF as pdftotext reads it (pages end with a form feed);
// empty when pdftotext is not installed.
QString PdfText(const QString &pdf);
bool PdfToTextInstalled();

// The first printed line of `text` that holds `enthaelt`, blanks folded;
// empty when none does.
QString Zeile(const QString &text, const QString &enthaelt);

// The words of each page of a PDF as pdftotext -bbox reads them, their
// boxes (the glyphs' advance and the font's height) in millimetres from
// the page's top left corner.
struct TPdfWord {
    QString Text;
    QRectF BoxMm;
};
std::vector<std::vector<TPdfWord>> PdfWords(const QString &pdf);
// What is wrong with the words of a PDF printed from the pages: a word that
// lies outside the frame of every text item of its line that holds it, a
// word overlapping another; empty when nothing is.
QStringList PdfGlyphFaults(const TLLPages &pages, const std::vector<std::vector<TPdfWord>> &words);
