// The print loop and the designer call of TCustomDrucken.

#include "printing/customdrucken.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "printing/druckmail.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llexportfolder.h"

#include <QDir>
#include <QScopeGuard>

namespace {

// Folder and file-name parts of a path written with "/" or "\".
void SplitPath(const QString &path, QString &folder, QString &file)
{
    // The later of the two separators decides, so mixed paths split correctly: "C:\out/a\b.pdf"
    // gives the folder "C:/out/a/" and the file "b.pdf". Without a separator the folder comes back
    // empty, which PrepareEMailExport turns down.
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    folder = slash < 0 ? QString() : QString(path.left(slash + 1)).replace(u'\\', u'/');
    file = path.mid(slash + 1);
}

} // namespace

// The engine learns every name with the values of the first record.
void TCustomDrucken::DefineFirstRecord()
{
    // The master record is set before the details are opened, and both are in place before Define
    // reads values from them. The start calls empty the engine's buffers, so they must come before
    // Define.
    FirstMaster();
    OpenDetail();
    LLComponent->ZNDefineVariableStart();
    // Table fields exist for type "L" alone, the same type for which PrintMasters calls
    // PrintDetails.
    if (DruckTyp == QLatin1String("L"))
        LLComponent->ZNDefineFieldStart();
    Define();
}

// Runs through a scope guard in Layout and DoPrint, so an early return or an exception also
// reaches it. The items are told first, then the object's own hook.
void TCustomDrucken::EndRun()
{
    for (const auto &item : FItems)
        item->RunEnded();
    RunEnded();
}

bool TCustomDrucken::Layout()
{
    const auto endRun = qScopeGuard([this] { EndRun(); });
    RunStarting();
    AusgabeArt = 2;
    Gedruckt = false;
    LetzterFehler = 0;
    Fehlertexte.clear();
    TLLComponent &ll = *LLComponent;
    SetAllItemsUsed();
    DefineFirstRecord();
    // The menu entries must be blocked before the designer opens; the first one the engine rejects
    // ends the call without opening it.
    for (int menuId : {0, 519, 515, 990})
        if (IsLLError(ll.ZNDesignerProhibitAction(menuId)))
            return false;
    // LL_FIXEDNAME is a flag added to the project type; it ties the designer to the project named
    // by Formularname.
    return !IsLLError(ll.ZNDefineLayout(Titel, GetLLDruckTyp() | LL_FIXEDNAME, Formularname));
}

void TCustomDrucken::Print()
{
    RunStarting();
    // A refusal counts as a cancelled run: Gedruckt is false and Abgebrochen true. Output 4, the
    // preview, is not asked about here, because its own print button asks through the callback in
    // PrintCopy.
    if ((AusgabeArt == 3 || AusgabeArt == 5 || AusgabeArt == 6) && !AusgabeErlaubt()) {
        Gedruckt = false;
        Abgebrochen = true;
        return;
    }
    SetAllItemsUsed();
    DoPrint();
}

void TCustomDrucken::DoPrint()
{
    const auto endRun = qScopeGuard([this] { EndRun(); });
    LetzterFehler = 0;
    Fehlertexte.clear();
    if (Ausdrucke < 1)
        Ausdrucke = 1;
    // Each pass of the copy loop is an engine job of its own. With Ausdrucke = 3 and AusgabeArt =
    // 5, three passes would call SendEMail three times, so these outputs are held to one copy.
    if (DruckTyp == QLatin1String("L") && (AusgabeArt == 4 || AusgabeArt == 5 || AusgabeArt == 6))
        Ausdrucke = 1;
    Abgebrochen = false;
    Gedruckt = false;
    for (int copy = 1; copy <= Ausdrucke; ++copy) {
        // Abgebrochen needs its own test: the record loops stop on it but still return true, so
        // PrintCopy can succeed on a cancelled run. Gedruckt becomes true only when the loop ends
        // without this return.
        if (!PrintCopy(copy) || Abgebrochen)
            return;
        if (DruckTyp == QLatin1String("E") || DruckTyp == QLatin1String("K"))
            break; // labels and cards print their copies inside the one job
    }
    Gedruckt = true;
}

// One engine job; false when the run must end.
bool TCustomDrucken::PrintCopy(int copy)
{
    TLLComponent &ll = *LLComponent;
    // PrintRow counts Seite up at page breaks, so each copy has to start again at 1.
    Seite = 1;
    Exemplar = copy;
    // Goes back to the first record, because the copy before may have moved the master and the
    // details to their end.
    DefineFirstRecord();

    int destination = LL_PRINT_NORMAL;
    if (AusgabeArt == 4) {
        destination = LL_PRINT_PREVIEW;
    } else if (AusgabeArt == 5) {
        // The attachment path is checked before StartJob opens the engine job, so a bad path ends
        // the run with no job begun.
        if (!PrepareEMailExport())
            return false;
        destination = LL_PRINT_EXPORT;
    } else if (AusgabeArt == 6) {
        ll.ZNXSetParameter(LL_LLX_EXTENSIONTYPE_EXPORT, QString(), QStringLiteral("Export.SendAsMail"),
                           QStringLiteral("0"));
        destination = LL_PRINT_EXPORT;
    }
    // Output 5 is left out because PrepareEMailExport has already set its own path and file.
    if (AusgabeArt == 4 || AusgabeArt == 6)
        ProposeExportFile();
    QString title;
    ReplaceTitel(title);
    if (!StartJob(title, destination) || !PrintMasters(title, copy))
        return false;
    // The job has to be ended before the export file list is read here or in SendEMail, since the
    // files are finished only then.
    if (IsLLError(ll.ZNPrintEnd(0)))
        return false;
    if (AusgabeArt == 6) {
        QString written;
        if (ll.ZNGetOptionString(LL_OPTIONSTR_EXPORTFILELIST, written) == LL_OK)
            RememberLLExportFolder(written);
    }
    if (AusgabeArt != 4 && AusgabeArt != 5)
        DoExportAfterPrint();
    // The result is kept instead of returned at once, so that a failed mail still reaches the
    // deletion of the preview files below.
    const bool sent = AusgabeArt != 5 || SendEMail();
    if (AusgabeArt == 4) {
        // Has to be set before the viewer opens on the next call.
        ll.ZNViewerProhibitSendTo();
        // The preview's own "Drucken" sends the pages out as a print to the
        // printer would: it asks what such a print asks first.
        if (IsLLError(ll.ZNPreviewDisplay(Formularname, QString(), [this] { return AusgabeErlaubt(); })))
            return false;
    }
    if (AusgabeArt >= 4 && AusgabeArt <= 6 && IsLLError(ll.ZNPreviewDeleteFiles(Formularname, QString())))
        return false;
    return sent;
}

// Sets only a suggestion, and the engine's answers are not looked at: a rejected value does not
// stop the print. It must run before StartJob, whose options dialog follows for output 6.
void TCustomDrucken::ProposeExportFile()
{
    TLLComponent &ll = *LLComponent;
    const QString pdf = QStringLiteral("PDF");
    ll.ZNXSetParameter(LL_LLX_EXTENSIONTYPE_EXPORT, pdf, QStringLiteral("Export.Path"), LLExportFolder());
    ll.ZNXSetParameter(LL_LLX_EXTENSIONTYPE_EXPORT, pdf, QStringLiteral("Export.File"),
                       LLExportFileName(Dateivorschlag(), pdf));
}

bool TCustomDrucken::PrepareEMailExport()
{
    ReplaceEMailFields();
    if (EMailAnlage.isEmpty()) {
        MsgBox(nullptr,
               QStringLiteral("Bitte geben Sie einen gültigen Dateinamen an, unter dem\r\ndie Anlage für die E-Mail "
                              "Übergabe gespeichert werden kann."),
               MB_ICONWARNING);
        return false;
    }
    QString folder, file;
    SplitPath(EMailAnlage, folder, file);
    // A bare file name is refused because it names no folder. mkpath creates missing parents as
    // well and succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        MsgBox(nullptr,
               QStringLiteral("Bitte geben Sie einen gültigen Pfad an, unter dem\r\ndie Anlage für die E-Mail "
                              "Übergabe gespeichert werden kann."),
               MB_ICONWARNING);
        return false;
    }
    TLLComponent &ll = *LLComponent;
    // The settings go to the exporter named by EMailAnlageTyp, and StartJob selects the export
    // format by the same field. The two must agree, or the job would export without this path and
    // file name.
    ll.ZNXSetParameter(LL_LLX_EXTENSIONTYPE_EXPORT, EMailAnlageTyp, QStringLiteral("Export.File"), file);
    ll.ZNXSetParameter(LL_LLX_EXTENSIONTYPE_EXPORT, EMailAnlageTyp, QStringLiteral("Export.Path"), folder);
    ll.ZNXSetParameter(LL_LLX_EXTENSIONTYPE_EXPORT, EMailAnlageTyp, QStringLiteral("Export.Quiet"),
                       QStringLiteral("1"));
    return true;
}

bool TCustomDrucken::StartJob(const QString &title, int destination)
{
    TLLComponent &ll = *LLComponent;
    if (IsLLError(ll.ZNPrintWithBoxStart(GetLLDruckTyp(), Formularname, destination, LL_BOXTYPE_NORMALMETER, title)))
        return false;
    TestAllItemsUsed();
    if (AusgabeArt == 5 && IsLLError(ll.ZNPrintSetOptionString(LL_PRNOPTSTR_EXPORT, EMailAnlageTyp)))
        return false;
    // PDF is only a preselection here, since output 6 opens the options dialog next; an error is
    // therefore ignored, while for output 5 it ends the job.
    if (AusgabeArt == 6)
        ll.ZNPrintSetOptionString(LL_PRNOPTSTR_EXPORT, QStringLiteral("PDF"));
    if ((AusgabeArt == 6 || MitOptionen) && IsLLError(ll.ZNPrintOptionsDialog(title)))
        return false;
    return true;
}

bool TCustomDrucken::SetBoxText(const QString &title, int copy, int position, int count)
{
    QString text = Format(QStringLiteral("Drucke %s"), title);
    if (Ausdrucke > 1)
        text += QStringLiteral(" (") + Format(QStringLiteral("%s. Ausdruck"), QString::number(copy)) + u')';
    // Integer percent: position 22 of 50 gives 44. The count must not be 0, which both callers
    // ensure with qMax(1, ...).
    return !IsLLError(LLComponent->ZNPrintSetBoxText(text, position * 100 / count));
}

bool TCustomDrucken::PrintMasters(const QString &title, int copy)
{
    TLLComponent &ll = *LLComponent;
    const int masterCount = qMax(1, RecordCountMaster());
    // SingleMaster gives one pass even when EOFMaster is already true, and the break below ends
    // it. A cancel leaves the loop with true, so PrintCopy still ends the job properly.
    for (int d = 1; (!EOFMaster() || SingleMaster) && !Abgebrochen; ++d) {
        // The progress box moves at records 11, 22, 33 and so on. With just one master
        // PrintDetails moves it instead, so the two never compete for the bar.
        if (masterCount > 1 && d % 11 == 0 && !SetBoxText(title, copy, d, masterCount))
            return false;
        for (int i = 0, n = PrintMasterCount(); i < n; ++i) {
            // Opened again for every repeat, because the previous pass has read the details to
            // their end.
            OpenDetail();
            Define();
            int r;
            // LL_WRN_REPEAT_DATA means the engine wants the same data again. Define after each
            // ZNPrint supplies it for the next try and leaves current values for the rows that
            // follow.
            do {
                r = ll.ZNPrint();
                Define();
            } while (r == LL_WRN_REPEAT_DATA);
            if (IsLLError(r))
                return false;
            if (DruckTyp == QLatin1String("L") && !PrintDetails(title, copy, masterCount))
                return false;
        }
        if (SingleMaster)
            break;
        NextMaster();
    }
    return true;
}

bool TCustomDrucken::PrintDetails(const QString &title, int copy, int masterCount)
{
    TLLComponent &ll = *LLComponent;
    const int detailCount = qMax(1, RecordCountDetail());
    for (int h = 1; (!EOFDetail() || SingleDetail) && !Abgebrochen; ++h) {
        if (masterCount <= 1 && h % 11 == 0 && !SetBoxText(title, copy, h, detailCount))
            return false;
        Define();
        for (int i = 0, n = PrintDetailCount(); i < n; ++i)
            if (!PrintRow())
                return false;
        if (SingleDetail)
            break;
        NextDetail();
    }
    int r;
    // Closing the table can itself need another page, for example for footer lines, so the call is
    // repeated until the engine is done. It also runs when there were no detail rows.
    do {
        r = ll.ZNPrintFieldsEnd();
    } while (r == LL_WRN_REPEAT_DATA);
    return !IsLLError(r);
}

// One table row; a full page starts the next one and prints the row again.
bool TCustomDrucken::PrintRow()
{
    TLLComponent &ll = *LLComponent;
    int r = ll.ZNPrintFields();
    while (r == LL_WRN_REPEAT_DATA) {
        int s;
        do {
            // Raised before Define, so that the new page is defined with its own number. If a row
            // does not fit on page 3, Seite becomes 4, ZNPrint starts the page, and the row is
            // defined and sent again.
            ++Seite;
            Define();
            s = ll.ZNPrint();
        } while (s == LL_WRN_REPEAT_DATA);
        if (IsLLError(s))
            return false;
        Define();
        r = ll.ZNPrintFields();
    }
    return !IsLLError(r);
}

// False when the mail did not reach the mail program (the user was told).
bool TCustomDrucken::SendEMail()
{
    QString files;
    LLComponent->ZNGetOptionString(LL_OPTIONSTR_EXPORTFILELIST, files);
    TDruckMail mail;
    mail.AddressType = EMailAdressTyp;
    mail.To = DruckMailAddresses(EMailTo);
    mail.CC = DruckMailAddresses(EMailCC);
    mail.BCC = DruckMailAddresses(EMailBCC);
    mail.Subject = EMailBetreff;
    mail.Body = EMailText;
    // Empty parts are dropped, so a list such as "a.pdf;b.pdf;" gives two attachments and an empty
    // list gives none.
    mail.Attachments = files.split(u';', Qt::SkipEmptyParts);
    // Without a recipient the window is requested regardless of MAPIDialog, so that the user can
    // enter one.
    mail.ShowDialog = MAPIDialog || EMailTo.isEmpty();
    QString message;
    try {
        // Inside the try block, so that an exception while attachments are added is reported like
        // a failed send.
        DoAddEMailAttachments(mail);
        const TDruckMailResult result = SendDruckMail(mail);
        if (result.Code == 1)
            message = QStringLiteral("Die Anmeldnung auf dem E-Mail Client wurde abgebrochen.");
        else if (result.Code == 3)
            message = QStringLiteral("Beim Verbinden/Login mit dem E-Mail Client ist ein Fehler aufgetreten.")
                      + (result.Text.isEmpty() ? QString() : QStringLiteral("\r\n") + result.Text);
        else if (result.Code != 0)
            message = Format(QStringLiteral("Beim Versenden per E-Mail ist ein Fehler aufgetreten:\r\n%s: %s"),
                             QString::number(result.Code), result.Text);
    } catch (const std::exception &e) {
        message = Format(QStringLiteral("Beim Versenden per E-Mail ist ein Fehler aufgetreten:\r\n%s.%s"),
                         QStringLiteral("EMailError"), QString::fromUtf8(e.what()));
    }
    // An empty message stands for success: every result code other than 0 and every caught
    // exception has filled it.
    if (message.isEmpty())
        return true;
    MsgBox(nullptr, message, MB_ICONERROR);
    return false;
}
