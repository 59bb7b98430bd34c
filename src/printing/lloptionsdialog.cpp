/*
 * Lets the user choose a printer, or an export format and file, in a modal dialog. The constructor
 * creates just the fields the request calls for and leaves the other pointers null, and accept and
 * Apply go by those pointers rather than by the destination. The two functions at the end run the
 * dialog and copy the choices back only after OK, so a cancelled dialog leaves the caller's
 * request as it was.
 */
#include "printing/lloptionsdialog.h"

#include "base/replacefilequestion.h"
#include "base/zdfiledialogs.h"
#include "controls/titlewidth.h"
#include "printing/llconsts.h"
#include "printing/llexport.h"
#include "printing/llexportfolder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TLLOptionsDialog::TLLOptionsDialog(const TLLOptionsRequest &request, bool printerOnly) : QDialog(request.Parent)
{
    setWindowTitle(request.Title.isEmpty() ? QStringLiteral("Druckoptionen") : request.Title);
    auto *form = new QFormLayout;
    if (printerOnly || request.Destination == LL_PRINT_NORMAL) {
        FPrinter = new QComboBox(this);
        FPrinter->addItems(request.Printers);
        // Needs the list filled first. A printer that is not in it leaves the first entry
        // selected, as the box cannot be edited.
        FPrinter->setCurrentText(request.Printer);
        form->addRow(QStringLiteral("&Drucker:"), FPrinter);
    } else if (request.Destination == LL_PRINT_EXPORT) {
        FFormat = new QComboBox(this);
        FFormat->addItems(LLExportFormats());
        // The box looks for the text with exact case, so a format given as "pdf" would not select
        // an entry "PDF".
        FFormat->setCurrentText(request.ExportFormat.toUpper());
        form->addRow(QStringLiteral("&Format:"), FFormat);
        FFile = new QLineEdit(request.ExportFile, this);
        auto *choose = new QPushButton(QStringLiteral("..."), this);
        connect(choose, &QPushButton::clicked, this, &TLLOptionsDialog::ChooseFile);
        auto *row = new QHBoxLayout;
        row->addWidget(FFile);
        row->addWidget(choose);
        // The label leads to the file's field (a row has no buddy of its own).
        auto *label = new QLabel(QStringLiteral("&Datei:"), this);
        label->setBuddy(FFile);
        form->addRow(label, row);
        ShowWholeFile();
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // The slot is virtual, so OK arrives at the accept of this class and its question about an
    // existing file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    setLayout(form);
    // A short list of printers leaves the dialog narrower than its title ("Drucker wählen").
    KeepTitleWhole(*this);
}

// The field as wide as its path and some letters more, as far as the
// screen allows: a path cut at its start hides the folder written to.
void TLLOptionsDialog::ShowWholeFile()
{
    const QFontMetrics metrics = FFile->fontMetrics();
    const int noetig = metrics.horizontalAdvance(FFile->text()) + 6 * metrics.averageCharWidth();
    const QScreen *screen = FFile->screen();
    // At most three quarters of the screen: a path needing 1100 pixels gets 900 on a screen 1200
    // wide. The limit also wins over the field's own minimum.
    const int hoechstens = screen ? screen->availableGeometry().width() * 3 / 4 : 960;
    FFile->setMinimumWidth(qMin(qMax(noetig, FFile->minimumSizeHint().width()), hoechstens));
    // Scrolls a path that is still too long back to its start.
    FFile->setCursorPosition(0);
}

void TLLOptionsDialog::accept()
{
    // Returning without the base call keeps the dialog open. Without a file field there is nothing
    // to ask.
    if (FFile && !MayReplaceFile(this, FFile->text().trimmed()))
        return;
    QDialog::accept();
}

// Connected only where the format and file fields both exist, so neither pointer is tested.
// Cancelling leaves the typed name alone.
void TLLOptionsDialog::ChooseFile()
{
    TzdSaveDialog dialog(this);
    dialog.Filter = LLExportFilter(FFormat->currentText());
    const QString file = FFile->text().trimmed();
    // The file's folder becomes the starting folder only if LLMakeExportFolder succeeds for it.
    if (!file.isEmpty() && LLMakeExportFolder(file))
        dialog.SetInitialDir(QFileInfo(file).path());
    dialog.SetFileName(file);
    if (!dialog.Execute())
        return;
    FFile->setText(dialog.GetFileName());
    ShowWholeFile();
}

// Members without a field keep their value. The file name is trimmed as in accept, so the name
// asked about is the name handed back.
void TLLOptionsDialog::Apply(TLLOptionsRequest &request) const
{
    if (FPrinter)
        request.Printer = FPrinter->currentText();
    if (FFormat)
        request.ExportFormat = FFormat->currentText();
    if (FFile)
        request.ExportFile = FFile->text().trimmed();
}

int ShowLLOptionsDialog(TLLOptionsRequest &request)
{
    TLLOptionsDialog dialog(request, false);
    if (dialog.exec() != QDialog::Accepted)
        return LL_ERR_USER_ABORTED;
    dialog.Apply(request);
    return LL_OK;
}

int ShowLLPrinterSetup(TLLPrinterSetupRequest &request)
{
    // Wraps the request for the shared dialog. The destination can stay unset because printerOnly
    // decides alone, and only the printer is copied back.
    TLLOptionsRequest options;
    options.Parent = request.Parent;
    options.Title = QStringLiteral("Drucker wählen");
    options.Printers = request.Printers;
    options.Printer = request.Printer;
    TLLOptionsDialog dialog(options, true);
    if (dialog.exec() != QDialog::Accepted)
        return LL_ERR_USER_ABORTED;
    dialog.Apply(options);
    request.Printer = options.Printer;
    return LL_OK;
}
