#pragma once
// The files of a print run outside the database: the project, printer and
// sketch files a form is written to for the engine. They live in one
// private folder of this run (mode 0700 under the system's temporary
// folder), never in a shared place, and each action's files go with its
// TDruckTempProject - also when the action ends by an error. Exports and
// e-mail attachments are written where the user asked and stay.
//
//   TDruckTempProject files;
//   files.Write("lld", form.LLDATA);
//   drucken->Formularname = files.BaseName();
//   drucken->Print();                          // the files go at the end of the scope

#include <QByteArray>
#include <QString>

// The folder, made at the first call; empty when none can be made.
QString DruckTempFolder();
// Removes the folder with everything in it (program end).
void FreeDruckTempFolder();

class TDruckTempProject {
public:
    TDruckTempProject();
    ~TDruckTempProject();
    TDruckTempProject(const TDruckTempProject &) = delete;
    TDruckTempProject &operator=(const TDruckTempProject &) = delete;

    // The path without extension.
    const QString &BaseName() const { return FBaseName; }
    QString File(const QString &extension) const { return FBaseName + u'.' + extension; }
    // Writes the bytes to the file of the extension; false when it cannot.
    bool Write(const QString &extension, const QByteArray &bytes) const;

private:
    QString FBaseName;
};
