#pragma once
// Moving booking lines between FIBU and its archive FIBUARCHIV. The line is
// copied column by column by name, gets a record number of its own in the
// target, and is deleted from the source, all in one transaction: a failure
// leaves it where it was, never in both tables or in neither.
//
// The two tables must have the same columns: a column that exists in one
// only is refused with EFibuArchivError before anything is written, rather
// than lose its value on the way.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>

class TCustomFibu;
class TZNDBObject;
class TCustomFibuArchiv;

TESSARO_EXCEPTION(EFibuArchivError, Exception)

// Archives the current line of fibu: FIBUTRANSAM now, FIBUTRANSVON the
// user's initials, FEHLERTEXT empty; the archive row's LFDNR.
int FibuArchivieren(TCustomFibu &fibu, TCustomFibuArchiv &archiv, const QString &benutzer);

// The columns a line takes along from one table to the other: found (and
// compared) with the first line of a run, kept for the lines after it.
class TFibuSpalten {
public:
    const QStringList &Von(const TZNDBObject &source, const QString &sourceTable, const TZNDBObject &target,
                           const QString &targetTable);

private:
    QStringList FSpalten;
    bool FGefunden = false;
};

// The same for a run over many lines, the columns found once.
int FibuArchivieren(TCustomFibu &fibu, TCustomFibuArchiv &archiv, const QString &benutzer, TFibuSpalten &spalten);
// Copies the current archive line back into FIBU keeping its transfer
// stamps, and deletes it from the archive; the FIBU row's LFDNR.
int FibuZurueckholen(TCustomFibuArchiv &archiv, TCustomFibu &fibu);
