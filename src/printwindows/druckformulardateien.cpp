/*
 * Moves a print form's project, sketch and printer data between database rows and files. Temporary
 * copies share one base name, fixed when their holder is constructed, and are removed with it.
 * Import reads and checks the files before it changes the form's row, then stores the printer file
 * for the given user. Export writes the same parts back out under names derived from the project
 * file. Both reach the user's printer row through OpenBenutzerDrucker, which leaves the found row
 * current.
 */
#include "printwindows/druckformulardateien.h"

#include "base/exceptions.h"
#include "base/zdfilectrl.h"
#include "db/field.h"
#include "model/druckformularobj.h"
#include "model/druckformularprinterobj.h"
#include "printing/llconsts.h"
#include "printing/llprinterfile.h"
#include "printing/llproject.h"
#include "printing/llprojectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// Tests for null only: a column holding an empty value that is not null still counts as data.
bool DateienFieldHasData(const TCustomDruckformular &formular, const char *column)
{
    return !formular.FieldByName(QLatin1String(column)).IsNull();
}

QByteArray DateienReadFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(file));
    return f.readAll();
}

// The base name as the engine builds it: the file name without its last
// three characters, the dot kept ("x.lst" -> "x.").
QString DateienBase(const QString &projectFile)
{
    // The extensions appended to this base must therefore come without a dot and replace one of
    // exactly three letters.
    return projectFile.left(projectFile.size() - 3);
}

// Only files our engine reads are stored: a project it can parse, a
// sketch that is a picture and, when present, a printer file.
bool DateienOwnFormats(const QByteArray &project, const QByteArray &sketch, const QString &printerFile)
{
    // The parsed project serves the check alone; what gets stored are the bytes as read.
    TLLProject parsed;
    if (ParseLLProject(project, parsed) != LL_OK)
        return false;
    if (QImage::fromData(sketch).isNull())
        return false;
    TLLPrinterSettings settings;
    // A missing printer file passes, while one that exists but cannot be loaded rejects the whole
    // import.
    return !QFileInfo::exists(printerFile) || LoadLLPrinterFile(printerFile, settings);
}

} // namespace

TDruckDateiArt DruckDateiArtVonTyp(const QString &typ)
{
    if (typ == QLatin1String("E"))
        return {QStringLiteral("lbl"), QStringLiteral("lbv"), QStringLiteral("lbp"),
                QStringLiteral("Etiketten (*.lbl)|*.lbl|Alle (*.*)|*.*")};
    if (typ == QLatin1String("K"))
        return {QStringLiteral("cdr"), QStringLiteral("crv"), QStringLiteral("crp"),
                QStringLiteral("Karten (*.cdr)|*.cdr|Alle (*.*)|*.*")};
    return {QStringLiteral("lst"), QStringLiteral("lsv"), QStringLiteral("lsp"),
            QStringLiteral("Listen (*.lst)|*.lst|Alle (*.*)|*.*")};
}

bool OpenBenutzerDrucker(TCustomDruckformularPrinter &drucker, qint64 formularLfdnr, qint64 benutzerLfdnr)
{
    drucker.Set_FltDruckformularLfdnr(formularLfdnr);
    drucker.Set_FltBenutzerLfdnr(benutzerLfdnr);
    drucker.Open();
    return !drucker.IsEmpty();
}

void StoreBenutzerDrucker(TCustomDruckformularPrinter &drucker, qint64 formularLfdnr, qint64 benutzerLfdnr,
                          const QByteArray &llprint, const QString &treiber)
{
    // The lookup decides between changing and adding, which keeps one row per form and user. The
    // two key columns are set on insert only, as a found row already matches them through the
    // filter.
    if (OpenBenutzerDrucker(drucker, formularLfdnr, benutzerLfdnr)) {
        drucker.Edit();
    } else {
        drucker.Insert();
        drucker.Set_DRUCKFORMULARLFDNR(int(formularLfdnr));
        drucker.Set_BENUTZERLFDNR(int(benutzerLfdnr));
    }
    drucker.Set_LLPRINT(llprint);
    drucker.Set_TREIBER(treiber);
    drucker.Post();
}

TDruckformularTempFiles::TDruckformularTempFiles(const TCustomDruckformular &formular)
    : FBaseName(formular.GetTmpFormularname())
{
}

TDruckformularTempFiles::~TDruckformularTempFiles()
{
    // With an empty base name, File would give ".lld" and the like, and the loop would remove
    // files of that name in the current directory.
    if (IsEmpty())
        return;
    // Files that were not written need no test here, since QFile::remove just answers false for
    // them.
    for (const char *extension : {"lld", "lls", "llp"})
        QFile::remove(File(QLatin1String(extension)));
}

bool TDruckformularTempFiles::Exists(const QString &extension) const
{
    return !IsEmpty() && QFileInfo::exists(File(extension));
}

// Throws EFOpenError when the file cannot be opened, so a caller for whom it is optional asks
// Exists first.
QByteArray TDruckformularTempFiles::Read(const QString &extension) const
{
    return DateienReadFile(File(extension));
}

void TDruckformularTempFiles::Write(const QString &extension, const QByteArray &bytes) const
{
    if (!WriteFileBytes(File(extension), bytes))
        throw EFCreateError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(File(extension)));
}

// One filled column is enough for both files to be written. The caller has to ask IsEmpty
// beforehand, because Write uses the base name without checking it.
void TDruckformularTempFiles::WriteForm(const TCustomDruckformular &formular) const
{
    if (!DateienFieldHasData(formular, "LLDATA") && !DateienFieldHasData(formular, "LLSKETCH"))
        return;
    Write(QStringLiteral("lld"), formular.Get_LLDATA());
    Write(QStringLiteral("lls"), formular.Get_LLSKETCH());
}

void TDruckformularTempFiles::WritePrinter(const TCustomDruckformularPrinter *drucker) const
{
    // Removed first, so that a user without printer data does not go on with the file written for
    // an earlier row.
    QFile::remove(File(QStringLiteral("llp")));
    if (drucker && !drucker->IsEmpty() && !drucker->FieldByName(QStringLiteral("LLPRINT")).IsNull())
        Write(QStringLiteral("llp"), drucker->Get_LLPRINT());
}

TFormularImport ImportDruckformular(TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                                    qint64 benutzerLfdnr, const QString &projectFile,
                                    const std::function<QString()> &chooseSketch)
{
    if (!QFileInfo::exists(projectFile))
        return TFormularImport::NichtGefunden;
    const TDruckDateiArt art = DruckDateiArtVonTyp(formular.Get_TYP());
    const QString base = DateienBase(projectFile);
    // The extension decides the names of the companions: "x.lst" of a list form looks for "x.lsv"
    // and "x.lsp", while "x.lld" looks for "x.lls" and "x.llp" whatever the form's kind.
    const bool programFile = QFileInfo(projectFile).suffix().compare(QLatin1String("lld"), Qt::CaseInsensitive) == 0;
    QString sketchFile = base + (programFile ? QStringLiteral("lls") : art.Skizze);
    const QString printerFile = base + (programFile ? QStringLiteral("llp") : art.Drucker);
    if (!QFileInfo::exists(sketchFile)) {
        // Without a callback, a missing sketch counts as cancelled, just like an empty answer.
        sketchFile = chooseSketch ? chooseSketch() : QString();
        if (sketchFile.isEmpty())
            return TFormularImport::Abgebrochen;
        if (!QFileInfo::exists(sketchFile))
            return TFormularImport::NichtGefunden;
    }
    // Both files are read and checked before Edit, so an unreadable file, which throws, or a wrong
    // format leaves the row as it was.
    const QByteArray project = DateienReadFile(projectFile);
    const QByteArray sketch = DateienReadFile(sketchFile);
    if (!DateienOwnFormats(project, sketch, printerFile))
        return TFormularImport::FalschesFormat;

    formular.Edit();
    formular.Set_LLDATA(project);
    formular.Set_LLSKETCH(sketch);
    formular.Post();
    TLLPrinterSettings settings;
    // Loading again yields the printer name for the row. As the check above has refused a file
    // that does not load, this normally fails only when there is none, and the import then keeps
    // the user's existing printer row.
    if (LoadLLPrinterFile(printerFile, settings))
        StoreBenutzerDrucker(drucker, formular.Get_LFDNR(), benutzerLfdnr, DateienReadFile(printerFile),
                             settings.Printer);
    return TFormularImport::Gespeichert;
}

// A cancelled import gets no text either, since the user ended it without an error.
QString FormularImportText(TFormularImport result)
{
    switch (result) {
    case TFormularImport::NichtGefunden: return QStringLiteral("Formulardateien nicht gefunden.");
    case TFormularImport::FalschesFormat: return QStringLiteral("Druckformular hat falsches Format, ist defekt oder fehlt.");
    default: return {};
    }
}

bool ExportDruckformular(const TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                         qint64 benutzerLfdnr, const QString &projectFile)
{
    const TDruckDateiArt art = DruckDateiArtVonTyp(formular.Get_TYP());
    const QString base = DateienBase(projectFile);
    // The project keeps the exact name given and only the companions get derived ones. A failed
    // project write stops before the sketch.
    if (!WriteFileBytes(projectFile, formular.Get_LLDATA()) ||
        !WriteFileBytes(base + art.Skizze, formular.Get_LLSKETCH()))
        return false;
    // A user without a printer row, or with a null LLPRINT, does not make the export fail; there
    // is just no printer file.
    if (OpenBenutzerDrucker(drucker, formular.Get_LFDNR(), benutzerLfdnr)
        && !drucker.FieldByName(QStringLiteral("LLPRINT")).IsNull())
        return WriteFileBytes(base + art.Drucker, drucker.Get_LLPRINT());
    return true;
}
