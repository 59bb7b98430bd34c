#pragma once
// The export formats the engine writes from the pages of a job: "PDF"
// (QPdfWriter, the fonts embedded), "TXT" (the texts of each page in
// reading order, Windows-1252 with CR LF, a form feed between pages) and
// "HTML" (UTF-8, each page a block of placed texts, lines and boxes).
// Every file is written under a temporary name and renamed when complete,
// so a failed export leaves no half file. A format outside these is
// refused before anything is written.

#include "printing/lldisplaylist.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

QStringList LLExportFormats();
// The format in upper case when the engine writes it, else empty.
QString LLExportFormat(const QString &format);
// The filter of a save dialog for the format.
QString LLExportFilter(const QString &format);
// The German message that names a format the engine cannot write.
QString LLExportFormatRefused(const QString &format);

// True when the file was written; errorText says why not.
bool WriteLLExport(const QString &format, const QString &fileName, const TLLPages &pages, const QString &title,
                   QString &errorText);
// The PDF of the pages on a device (the preview's "Als PDF speichern" too).
bool WriteLLPdf(QIODevice &device, const TLLPages &pages, const QString &title);
