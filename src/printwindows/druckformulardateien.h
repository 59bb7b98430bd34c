#pragma once
// The engine files of a stored print form outside the database. A form
// lives in its DRUCKFORMULAR row (project LLDATA, sketch LLSKETCH) and in
// each user's DRUCKFORMULARPRINTER row (printer file LLPRINT); printing,
// designing and choosing a printer work on temporary copies in the run's
// private folder, and import and export exchange the same files with
// other installations.
//
//   TDruckformularTempFiles files(*formular);      // <folder>/AtrLRGL.lld ...
//   if (files.IsEmpty()) return;                   // no free name: nothing printed
//   files.WriteForm(*formular);
//   files.WritePrinter(drucker);                   // the user's row or none
//   ...                                            // the files go with the object

#include <QByteArray>
#include <QString>
#include <functional>

class TCustomDruckformular;
class TCustomDruckformularPrinter;

// The file names the engine gives a form kind: project, sketch and
// printer extension (without dot) and the filter of the file dialogs.
struct TDruckDateiArt {
    QString Projekt, Skizze, Drucker, Filter;
};
// "E" labels, "K" cards, every other kind a list.
TDruckDateiArt DruckDateiArtVonTyp(const QString &typ);

// Filters the printer object by form and user and opens it; true when the
// row exists (it is then current).
bool OpenBenutzerDrucker(TCustomDruckformularPrinter &drucker, qint64 formularLfdnr, qint64 benutzerLfdnr);
// Edits the user's row of the form, or inserts it, with the printer file
// and the printer name; posted.
void StoreBenutzerDrucker(TCustomDruckformularPrinter &drucker, qint64 formularLfdnr, qint64 benutzerLfdnr,
                          const QByteArray &llprint, const QString &treiber);

class TDruckformularTempFiles {
public:
    // Takes the free temporary name of the form's current row; the files
    // of that name are removed when the object goes, also after an error.
    explicit TDruckformularTempFiles(const TCustomDruckformular &formular);
    ~TDruckformularTempFiles();
    TDruckformularTempFiles(const TDruckformularTempFiles &) = delete;
    TDruckformularTempFiles &operator=(const TDruckformularTempFiles &) = delete;

    // No current form, no private folder or no free name.
    bool IsEmpty() const { return FBaseName.isEmpty(); }
    const QString &BaseName() const { return FBaseName; }
    QString File(const QString &extension) const { return FBaseName + u'.' + extension; }
    bool Exists(const QString &extension) const;
    QByteArray Read(const QString &extension) const;

    // Project and sketch, when the form holds either (a form without both
    // opens the designer on a new project).
    void WriteForm(const TCustomDruckformular &formular) const;
    // The printer file: removed, then written again from the printer
    // object's current row when it has one with an LLPRINT.
    void WritePrinter(const TCustomDruckformularPrinter *drucker) const;

private:
    void Write(const QString &extension, const QByteArray &bytes) const;

    QString FBaseName;
};

// ---- exchange with files ---------------------------------------------------------------------------------
enum class TFormularImport { Gespeichert, Abgebrochen, NichtGefunden, FalschesFormat };

// Stores a form from files into the current row. The sketch and printer
// files sit beside the project file under its base name with the
// extensions of the form's kind (a ".lld" project takes the ".lls"
// sketch); a missing sketch is asked for with chooseSketch (empty answer:
// cancelled). Files that are not our engine's formats store nothing. The
// printer file, when there is one, becomes the user's printer row.
TFormularImport ImportDruckformular(TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                                    qint64 benutzerLfdnr, const QString &projectFile,
                                    const std::function<QString()> &chooseSketch);
// The message of an import that stored nothing; empty for the others.
QString FormularImportText(TFormularImport result);

// Writes the project to the file, the sketch beside it and, when the user
// has a printer row for the form, its printer file; false when a file
// could not be written.
bool ExportDruckformular(const TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                         qint64 benutzerLfdnr, const QString &projectFile);
