// The export wizard's source, its runs, previews and settings file.

#include "forms/exportfrm.h"

#include "controls/animate.h"
#include "base/codepage.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/zndbobject.h"
#include "forms/exportfieldlist.h"
#include "forms/exportfilecheck.h"
#include "forms/exportpreviewfrm.h"
#include "forms/logfrm.h"
#include "forms/moduleregistry.h"
#include "forms/progressfrm.h"
#include "forms/zngridview.h"
#include "forms/znexportado.h"
#include "forms/znexportdbase.h"
#include "forms/znexportexcel.h"
#include "forms/znexportfastexcel.h"
#include "forms/znexporthtml.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "forms/znexportword.h"
#include "forms/znexportxml.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// Feeds the wizard's columns and page settings into the exports and runs them. Init builds a pipe
// over one source, and ReplacePipe hands the same pipe to every export, so column order and
// selection are shared by all formats. Settings travel from the controls through PagesToChoice
// into the exports or FChoice, and ApplyChoice copies the FChoice part on into the remaining
// exports; ChoiceToPages goes the opposite way. A run must pass CheckRun first, because that
// completes file names in the fields which ApplyChoice then reads. While an export runs, its
// onNext callback drives the progress window; a preview uses the same callback without that
// window.
constexpr int ExportPreviewRows = 20;

// The table of these entries is indexed directly by format number, so its rows must stay in the
// order of TExportFormatIndex. CheckRun takes the extension from it to complete typed names,
// BrowseFile takes both members for the save dialog.
struct TExportFileKind {
    const char *Extension;
    const char *Filter;
};

// By format index; the direct Excel and Word exports write no file the user names.
const TExportFileKind ExportFileKinds[efiCount] = {
    {"txt", "Textdateien (*.txt)|*.txt"},
    {"dbf", "dBase-Dateien (*.dbf)|*.dbf"},
    {"html", "HTML-Dateien (*.htm;*.html)|*.htm;*.html"},
    {"xml", "XML-Dateien (*.xml)|*.xml"},
    {"sqlite", "Access-Dateien (*.sqlite)|*.sqlite"},
    {"", ""},
    {"xlsx", "Exceldateien (*.xlsx)|*.xlsx"},
    {"", ""},
};

// Typed numbers; text that is no integer counts as 0.
int ExportFieldNumber(const QLineEdit *field)
{
    // Surrounding blanks are ignored: " 12 " gives 12, while "1,5", "abc" and an empty field give
    // 0. A typed "-3" stays -3, so a caller that needs a positive number must check for it, as
    // CheckRun does.
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Fills a field from code and leaves it marked as unmodified, so the text does not count as typed
// by the user.
void ExportSetText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setModified(false);
}

} // namespace

// ---- the source -------------------------------------------------------------------------

void TfrmExport::ReplacePipe(std::unique_ptr<TZNExportPipe> pipe)
{
    // FPipe is the sole owner; FChoice and the exports hold plain pointers. The assignment
    // destroys the previous pipe, so those pointers dangle until the loop below has renewed them,
    // and no export may run in between. All eight exports must already exist here.
    FPipe = std::move(pipe);
    FChoice.Pipe = FPipe.get();
    for (int format = 0; format < efiCount; ++format)
        ExportOf(format).ZNExportPipe = FPipe.get();
}

// The object wins if both sources are given. Without either, the method returns before it touches
// the current pipe or any page.
bool TfrmExport::Init(TZNDBObject *object, TDataSet *dataSet, TfraGridBase *grid, bool machineReadable)
{
    if (object) {
        auto pipe = std::make_unique<TZNExportZNDBObjectPipe>();
        pipe->AddZNDBObj(object, -1, true, QString(), true);
        ReplacePipe(std::move(pipe));
    } else if (dataSet) {
        auto pipe = std::make_unique<TZNExportDatasetPipe>();
        pipe->Set_Dataset(dataSet);
        pipe->AddDataset(dataSet, QString());
        ReplacePipe(std::move(pipe));
    } else {
        return false;
    }
    // The grid's order is applied before the object's subject arranges its columns, because
    // PlaceGridColumns first deselects every item and would undo a selection made earlier. The
    // cast below holds because the object branch above built exactly that pipe type.
    if (grid && grid->View())
        PlaceGridColumns(*grid);
    // After the grid's order: columns the object's subject adds follow, selected.
    if (object)
        ModuleRegistry().ArrangeExportColumns(static_cast<TZNExportZNDBObjectPipe &>(*FPipe), *object);
    cbMachineReadable->setChecked(machineReadable);
    FFormat = 0;
    // A newly chosen source starts with nothing to save. This follows the setting of the check box
    // above, so a change signalled by it cannot leave the button enabled.
    btnSave->setEnabled(false);
    ShowPage(tsAuswahl);
    return true;
}

// The grid's visible columns first, in its order; the rest deselected.
void TfrmExport::PlaceGridColumns(TfraGridBase &grid)
{
    // The grid hands over its current arrangement before its column list is read; otherwise the
    // loop could work with an outdated order.
    grid.TakeArrangement();
    for (int i = 0; i < FPipe->Count(); ++i)
        FPipe->Items(i).Selected = false;
    // Counts the grid columns matched so far and is also the next target position. With pipe items
    // A, B, C, D and grid columns C (visible), X (not in the pipe), A (hidden), C goes to 0 and A
    // to 1, giving C, A, B, D with just C selected. X does not advance the counter, so it leaves
    // no gap.
    int found = 0;
    for (const TGridColumn &column : grid.View()->Columns) {
        // A column without a field name is looked up by its caption. If FindItem knows no such
        // item, the loop below compares the names of the underlying database fields without regard
        // to case; items that are no field items, or have no field, are passed over.
        const QString name = column.FieldName.isEmpty() ? column.Caption : column.FieldName;
        TZNExportBaseItem *item = FPipe->FindItem(name);
        for (int i = 0; !item && i < FPipe->Count(); ++i)
            if (auto *field = dynamic_cast<TZNExportFieldItem *>(&FPipe->Items(i));
                field && field->Field() && field->Field()->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                item = field;
        // An empty name is refused even if an item was found for it, as it identifies no column.
        if (!item || name.isEmpty())
            continue;
        // Hidden columns are moved along with the visible ones but stay deselected, so they keep
        // their grid position if the user selects them later.
        item->Selected = column.Visible && !column.Hidden;
        item->ListCaption = column.Caption;
        FPipe->MoveItem(item, found++);
    }
}

// ---- pages and exports ------------------------------------------------------------------

void TfrmExport::PagesToChoice()
{
    // Text, HTML and XML settings are written straight into their exports. The other formats go
    // into FChoice and reach their exports in ApplyChoice, so calling this method alone does not
    // prepare a dBase, ADO, Excel or Word run.
    TZNTextExport &a = *neASCII;
    a.FileName = edtASCIIFile->text();
    a.Fixed = cbFixed->isChecked();
    a.FixedNumLen = ExportFieldNumber(edtFixedNumLen);
    a.FixedMemo = cbFixedMemo->isChecked();
    a.WithTitle = cbWithTitle->isChecked();
    a.FixedTitle = cbFixedTitle->isChecked();
    a.InDQuote = cbInDQuote->isChecked();
    a.ConvertDQuote = cbConvertDQuote->isChecked();
    a.MemoFilter = cbMemoFilter->isChecked();
    a.NoCRLF = cbNoCRLF->isChecked();
    a.FeldTrenner = cmbFeldTrenner->currentText();
    a.DatensatzTrenner = cmbDatensatzTrenner->currentText();
    FChoice.DBase.FileName = edtDBaseFile->text();
    TZNHTMLExport &h = *neHTML;
    h.FileName = edtHTMLFile->text();
    h.Title = edtTitle->text();
    h.Author = edtAuthor->text();
    h.Description = edtDescription->text();
    h.Border = cbBorder->isChecked();
    h.RowLine = cbRowLine->isChecked();
    h.ColLine = cbColLine->isChecked();
    h.BorderSize = speBorderSize->value();
    h.LineSize = speLineSize->value();
    h.CellPadding = speCellPadding->value();
    neXML->FileName = edtXMLFile->text();
    neXML->Topname = edtTopname->text();
    neXML->Levelname = edtLevelname->text();
    TZNADOOptions &d = FChoice.ADO;
    d.UseAccess = rbAccess->isChecked();
    d.AccessDB = edtAccessDB->text();
    d.CreateAccessDB = cbCreateAccessDB->isChecked();
    d.Access2000 = cbAccess2000->isChecked();
    // The edit control separates lines with a bare line feed, the stored connection string with CR
    // LF: "A", "B" on two lines becomes "A\r\nB". ChoiceToPages converts back, so the text
    // survives a round trip unchanged.
    d.ConnectionString = memConnection->toPlainText().split(u'\n').join(QLatin1String("\r\n"));
    d.TableName = edtTableName->text();
    d.CreateTable = cbCreateTable->isChecked();
    d.DeleteTable = cbDeleteTable->isChecked();
    // These option blocks are filled by position. The values must follow the member order of their
    // structures; two swapped neighbours of the same type, such as start row and start column,
    // would still compile.
    FChoice.Excel = {cbNewSheet->isChecked(), cbExcelWithTitle->isChecked(), edtSheetName->text(),
                     ExportFieldNumber(edtExcelStartRow), ExportFieldNumber(edtExcelStartCol)};
    FChoice.FastExcel = {edtFastExcelFile->text(), cbFastExcelWithTitle->isChecked(),
                         ExportFieldNumber(edtFastExcelStartRow), ExportFieldNumber(edtFastExcelStartCol)};
    FChoice.Word = {cbAsTable->isChecked(), cbWordWithTitle->isChecked(), cbWordNoCRLF->isChecked(),
                    cbWordTrim->isChecked()};
    FChoice.Exportformat = FFormat;
    FChoice.MachineReadable = cbMachineReadable->isChecked();
    FChoice.Mark = cbMarkedOnly->isChecked();
}

// The counterpart of PagesToChoice: a setting added to one of the two needs its line in the other,
// or it is lost between page and choice.
void TfrmExport::ChoiceToPages()
{
    // Setting the controls fires their change signals; the flag marks these as the program's own
    // doing and not the user's. The guard clears it on every way out, including an exception.
    FUpdating = true;
    const auto updated = qScopeGuard([this] { FUpdating = false; });
    const TZNTextExport &a = *neASCII;
    ExportSetText(edtASCIIFile, a.FileName);
    cbFixed->setChecked(a.Fixed);
    ExportSetText(edtFixedNumLen, QString::number(a.FixedNumLen));
    cbFixedMemo->setChecked(a.FixedMemo);
    cbWithTitle->setChecked(a.WithTitle);
    cbFixedTitle->setChecked(a.FixedTitle);
    cbInDQuote->setChecked(a.InDQuote);
    cbConvertDQuote->setChecked(a.ConvertDQuote);
    cbMemoFilter->setChecked(a.MemoFilter);
    cbNoCRLF->setChecked(a.NoCRLF);
    cmbFeldTrenner->setCurrentText(a.FeldTrenner);
    cmbDatensatzTrenner->setCurrentText(a.DatensatzTrenner);
    ExportSetText(edtDBaseFile, FChoice.DBase.FileName);
    const TZNHTMLExport &h = *neHTML;
    ExportSetText(edtHTMLFile, h.FileName);
    ExportSetText(edtTitle, h.Title);
    ExportSetText(edtAuthor, h.Author);
    ExportSetText(edtDescription, h.Description);
    cbBorder->setChecked(h.Border);
    cbRowLine->setChecked(h.RowLine);
    cbColLine->setChecked(h.ColLine);
    speBorderSize->setValue(h.BorderSize);
    speLineSize->setValue(h.LineSize);
    speCellPadding->setValue(h.CellPadding);
    ExportSetText(edtXMLFile, neXML->FileName);
    ExportSetText(edtTopname, neXML->Topname);
    ExportSetText(edtLevelname, neXML->Levelname);
    // Just the chosen radio button is switched on; the other one is expected to go off because the
    // two exclude each other.
    const TZNADOOptions &d = FChoice.ADO;
    (d.UseAccess ? rbAccess : rbADO)->setChecked(true);
    ExportSetText(edtAccessDB, d.AccessDB);
    cbCreateAccessDB->setChecked(d.CreateAccessDB);
    cbAccess2000->setChecked(d.Access2000);
    memConnection->setPlainText(QString(d.ConnectionString).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ExportSetText(edtTableName, d.TableName);
    cbCreateTable->setChecked(d.CreateTable);
    cbDeleteTable->setChecked(d.DeleteTable);
    cbNewSheet->setChecked(FChoice.Excel.NewSheet);
    cbExcelWithTitle->setChecked(FChoice.Excel.WithTitle);
    ExportSetText(edtSheetName, FChoice.Excel.SheetName);
    ExportSetText(edtExcelStartRow, QString::number(FChoice.Excel.StartRow));
    ExportSetText(edtExcelStartCol, QString::number(FChoice.Excel.StartCol));
    ExportSetText(edtFastExcelFile, FChoice.FastExcel.FileName);
    cbFastExcelWithTitle->setChecked(FChoice.FastExcel.WithTitle);
    ExportSetText(edtFastExcelStartRow, QString::number(FChoice.FastExcel.StartRow));
    ExportSetText(edtFastExcelStartCol, QString::number(FChoice.FastExcel.StartCol));
    cbAsTable->setChecked(FChoice.Word.AsTable);
    cbWordWithTitle->setChecked(FChoice.Word.WithTitle);
    cbWordNoCRLF->setChecked(FChoice.Word.NoCRLF);
    cbWordTrim->setChecked(FChoice.Word.Trim);
    // The stored number is later used as an index into the exports and the file kinds, so anything
    // outside 0 to 7 falls back to 0, the text format: both -1 and 8 become 0.
    FFormat = FChoice.Exportformat >= 0 && FChoice.Exportformat < efiCount ? FChoice.Exportformat : 0;
    cbMachineReadable->setChecked(FChoice.MachineReadable);
    cbMarkedOnly->setChecked(FChoice.Mark);
    // Comes last because the enabling has to reflect the values just loaded, the format among
    // them.
    UpdateEnabling();
}

// Every page into every export (disabled controls too).
void TfrmExport::ApplyChoice(int exportMax)
{
    // The pages must be read first, since everything below copies from FChoice.
    PagesToChoice();
    neDBase->FileName = FChoice.DBase.FileName;
    const TZNADOOptions &d = FChoice.ADO;
    neADO->UseAccess = d.UseAccess;
    neADO->AccessDB = d.AccessDB;
    neADO->CreateAccessDB = d.CreateAccessDB;
    neADO->Access2000 = d.Access2000;
    neADO->ConnectionString = d.ConnectionString;
    neADO->TableName = d.TableName;
    neADO->CreateTable = d.CreateTable;
    neADO->DeleteTable = d.DeleteTable;
    neExcel->NewSheet = FChoice.Excel.NewSheet;
    neExcel->WithTitle = FChoice.Excel.WithTitle;
    neExcel->SheetName = FChoice.Excel.SheetName;
    neExcel->StartRow = FChoice.Excel.StartRow;
    neExcel->StartCol = FChoice.Excel.StartCol;
    neFastExcel->FileName = FChoice.FastExcel.FileName;
    neFastExcel->WithTitle = FChoice.FastExcel.WithTitle;
    neFastExcel->StartRow = FChoice.FastExcel.StartRow;
    neFastExcel->StartCol = FChoice.FastExcel.StartCol;
    neWord->AsTable = FChoice.Word.AsTable;
    neWord->WithTitle = FChoice.Word.WithTitle;
    neWord->NoCRLF = FChoice.Word.NoCRLF;
    neWord->Trim = FChoice.Word.Trim;
    // The row limit, the flags and the callback go to all exports, not just the chosen one. A
    // limit of 20 left by a preview is thus replaced before the next run, whichever format that
    // uses. The callback captures the window, which owns the exports and so outlives their calls.
    for (int format = 0; format < efiCount; ++format) {
        TZNExport &exporter = ExportOf(format);
        exporter.ExportMax = exportMax;
        exporter.MachineReadable = FChoice.MachineReadable;
        exporter.MarkedOnly = FChoice.Mark;
        exporter.onNext = [this](TZNExport &, bool &cancel) { StepProgress(cancel); };
    }
}

// ---- running ----------------------------------------------------------------------------

namespace {

// The completed name back into the field, then the file check.
bool ExportCheckFileField(QWidget *owner, QLineEdit *field, const char *extension, bool askOverwrite)
{
    // The completed name is shown in the field even if the check then fails or the user declines
    // to overwrite, and it is the name ApplyChoice picks up afterwards.
    ExportSetText(field, ExportFileNameWithExt(field->text(), QString::fromLatin1(extension)));
    return CheckExportFile(owner, field->text(), askOverwrite);
}

// Puts the focus into the empty field before the message appears, so the user can type there as
// soon as the box is closed.
bool ExportRequireText(QWidget *owner, QLineEdit *field, const QString &message)
{
    if (!field->text().isEmpty())
        return true;
    field->setFocus();
    MsgBox(owner, message, MB_OK);
    return false;
}

} // namespace

// Checks only the chosen format; a gap on another format's page does not stop the run. Chained
// checks end at the first failure, so the user gets one message at a time. Direct Excel and Word
// exports have nothing to check here.
bool TfrmExport::CheckRun()
{
    switch (FFormat) {
    case efiASCII:
        // Text that is no number counts as 0 and is refused together with zero and negative
        // lengths. Without fixed width the field is ignored.
        if (cbFixed->isChecked() && ExportFieldNumber(edtFixedNumLen) <= 0) {
            edtFixedNumLen->setFocus();
            MsgBox(this, QStringLiteral("Sie müssen eine gültige Satzlänge für numerische Felder eintragen."), MB_OK);
            return false;
        }
        return ExportCheckFileField(this, edtASCIIFile, ExportFileKinds[efiASCII].Extension, true);
    case efiDBase: return ExportCheckFileField(this, edtDBaseFile, ExportFileKinds[efiDBase].Extension, true);
    case efiHTML: return ExportCheckFileField(this, edtHTMLFile, ExportFileKinds[efiHTML].Extension, true);
    case efiXML:
        return ExportRequireText(this, edtTopname, QStringLiteral("Sie müssen einen Namen für das oberste Element angeben.")) &&
               ExportRequireText(this, edtLevelname, QStringLiteral("Sie müssen einen Datensatz-Elementnamen angeben.")) &&
               ExportCheckFileField(this, edtXMLFile, ExportFileKinds[efiXML].Extension, true);
    case efiADO:
        // A connection string needs no file check. For a database file, the overwrite question is
        // asked only if the database is to be created; otherwise the table goes into the existing
        // file and nothing is replaced.
        return !rbAccess->isChecked() || ExportCheckFileField(this, edtAccessDB, ExportFileKinds[efiADO].Extension,
                                                              cbCreateAccessDB->isChecked());
    case efiFastExcel:
        return ExportCheckFileField(this, edtFastExcelFile, ExportFileKinds[efiFastExcel].Extension, true);
    default: return true;
    }
}

void TfrmExport::ExecuteClick()
{
    if (!CheckRun())
        return;
    // Passes 0 to clear the row limit a preview may have set. It has to follow CheckRun, which may
    // have changed the file name in the field.
    ApplyChoice(0);
    // The HTML page offers no choice for the title row, so PagesToChoice leaves this option alone
    // and it is switched on here and in PreviewClick.
    if (FFormat == efiHTML)
        neHTML->WithTitle = true;
    RunExport();
}

// The result message always follows, also after a failed run; an error that
// kept the target from opening is then reported with its cause.
void TfrmExport::RunExport()
{
    TZNExport &exporter = ExportOf(FFormat);
    std::exception_ptr openError;
    StartProgress();
    // The exception is held back so that EndProgress runs in either case. Showing the error at
    // once would leave the wizard disabled and the wait cursor on behind the error box.
    try {
        exporter.Execute();
    } catch (...) {
        openError = std::current_exception();
    }
    EndProgress();
    // After an exception the export's own count is not used: the message says 0 rows and the
    // unmapped characters are not reported.
    const int rows = openError ? 0 : exporter.ExportedRows();
    const QString unmapped = openError ? QString() : ReportUnmapped();
    MsgBox(this, ::Format(QStringLiteral("Es wurden %s Datensätze exportiert."), {FormatInt(rows)}) + unmapped,
           MB_OK | MB_ICONINFORMATION);
    if (openError)
        ApplicationHandleException(openError);
}

QString TfrmExport::ReportUnmapped()
{
    // The empty result can be appended to the message as it is, so RunExport needs no case of its
    // own for the other formats.
    if (FFormat != efiDBase || neDBase->UnmappedRecords() == 0)
        return QString();
    MasterLog(QStringLiteral("dBase-Export \"%1\": Zeichen, die die Codepage 850 der dBase-Datei nicht kennt, stehen "
                             "dort als \"?\":")
                  .arg(QDir::toNativeSeparators(neDBase->FileName)));
    for (const QString &line : neDBase->Unmapped())
        MasterLog(QStringLiteral("   ") + line);
    // The leading line breaks set this text off as a paragraph of its own, because it is appended
    // directly to the row count message.
    return ::Format(QStringLiteral("\r\n\r\n%s Datensätze enthalten Zeichen, die eine dBase-Datei nicht aufnehmen "
                                   "kann (etwa \"€\", \"„\", \"–\"); sie stehen dort als \"?\". Das Protokoll nennt sie."),
                    {FormatInt(neDBase->UnmappedRecords())});
}

void TfrmExport::StartProgress()
{
    // Ends a progress still open, so that the override cursor, which Qt keeps on a stack, and the
    // disabled state are not applied twice.
    EndProgress();
    // A window of its own: a child would be disabled with the wizard, and its
    // cancel button with it.
    FProgress = MakeBaseForm<TfrmProgress>(nullptr);
    if (FProgress) {
        FProgress->setWindowTitle(QStringLiteral("Exportiere Daten"));
        // The upper end is at least 1, because a QProgressBar with the range 0 to 0 shows a
        // running busy indicator instead of an empty bar.
        FProgress->pgbMain->setRange(0, std::max(1, FPipe->Get_RecordCount()));
        FProgress->pgbMain->setValue(0);
    }
    FPipe->DisableControls();
    if (FProgress) {
        FProgress->show();
        FProgress->aniMain->Play();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // StepProgress processes events during the export. Disabling the wizard keeps the user from
    // changing the settings or starting a second run from within the first.
    setEnabled(false);
}

// Called by the exports through onNext. In a preview there is no progress window, so it returns at
// once and leaves cancel as the export passed it.
void TfrmExport::StepProgress(bool &cancel)
{
    if (!FProgress)
        return;
    QProgressBar *bar = FProgress->pgbMain;
    bar->setValue(bar->value() + 1);
    // Events are handled at every fiftieth step of the bar, for instance at 50, 100 and 150, as
    // doing so for each row would slow the export down. A click on the cancel button is therefore
    // noticed with a delay of up to 50 rows.
    if (bar->value() % 50 == 0)
        QApplication::processEvents();
    cancel = FProgress->Cancelled;
}

// Undoes StartProgress. It may be called without an open progress window and then does nothing,
// which StartProgress relies on for its own first call.
void TfrmExport::EndProgress()
{
    if (!FProgress)
        return;
    FProgress->aniMain->Stop();
    // The wizard is enabled before the progress window disappears, so there is an active window
    // for the focus to return to.
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    FProgress.reset();
    if (FPipe)
        FPipe->EnableControls();
}

// The save dialog of a file field: the chosen format's extension and filter.
void TfrmExport::BrowseFile(QLineEdit *field)
{
    // The kind depends on the chosen format and not on the field passed in, so the field must
    // belong to the page of the current format.
    const TExportFileKind &kind = ExportFileKinds[FFormat];
    TzdSaveDialog dialog;
    dialog.OwnerWindow = this;
    dialog.Options |= ofPathMustExist;
    dialog.DefaultExt = QString::fromLatin1(kind.Extension);
    dialog.Filter = QString::fromUtf8(kind.Filter) + QStringLiteral("|Alle Dateien (*.*)|*.*");
    dialog.SetFileName(field->text());
    if (!dialog.Execute())
        return;
    // A cancelled dialog has returned above and leaves the name as it was. After a choice, Changed
    // is called explicitly because the text was set by code and not typed.
    ExportSetText(field, dialog.GetFileName());
    Changed();
}

// ---- preview ----------------------------------------------------------------------------

void TfrmExport::PreviewClick()
{
    ApplyChoice(ExportPreviewRows);
    if (FFormat == efiASCII) {
        // The text preview is written into memory, so it needs neither a file name nor the checks
        // of CheckRun. The bytes are ANSI text and are decoded before they are shown.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        neASCII->ExecuteStream(buffer);
        TFormPtr<TfrmExportPreview> preview = MakeBaseForm<TfrmExportPreview>(this);
        if (!preview)
            return;
        preview->memPreview->setPlainText(FromAnsi(buffer.data()));
        preview->exec();
        return;
    }
    if (FFormat != efiHTML && FFormat != efiXML)
        return;
    // Created at the first HTML or XML preview and then reused. The folder must outlive this
    // method, because QTemporaryDir deletes it when destroyed and the viewer opens the file after
    // the call has returned.
    if (!FPreviewDir) {
        FPreviewDir = std::make_unique<QTemporaryDir>();
        if (!FPreviewDir->isValid())
            throw EFCreateError(QStringLiteral("Der Ordner der Vorschau kann nicht angelegt werden."));
    }
    TZNStreamExport &exporter = FFormat == efiHTML ? static_cast<TZNStreamExport &>(*neHTML) : *neXML;
    const QString fileName = FPreviewDir->filePath(FFormat == efiHTML ? QStringLiteral("export.html")
                                                                      : QStringLiteral("export.xml"));
    // The export writes to the preview file for this one call. The guard puts the user's file name
    // back on every way out, also if Execute throws; otherwise the temporary path would remain in
    // the export's settings. The swap must come after ApplyChoice, which would overwrite it with
    // the name from the page.
    const QString own = std::exchange(exporter.FileName, fileName);
    const auto restored = qScopeGuard([&exporter, own] { exporter.FileName = own; });
    if (FFormat == efiHTML)
        neHTML->WithTitle = true;
    if (exporter.Execute())
        HandleShellExec(this, QStringLiteral("open"), fileName);
}
