#pragma once
// RTF to HTML for the mail bodies of the older mail product: the database
// keeps HTML, the old product kept RTF. A single pass over the RTF text
// carries the current character and paragraph format along and writes
// HTML 3.2-style markup: upper-case tags, FONT elements, CENTER, nested
// lists for indents, bullets and paragraph numbers, tables. The document's
// font, colour and style tables are read on the way; destinations without
// visible text (headers, footnotes, bookmarks, "\*" groups) vanish and a
// picture leaves a placeholder.
//
// Options, compared exactly:
//   "noFonts"          the font table and \f are ignored: no face names
//   "optimize"         empty and adjacent tag pairs and the font and colour
//                      tags that change nothing are removed from the output
//   "onlyDefiniteOpt"  with "optimize": only the font removals that are
//                      certain (an empty FONT FACE pair)
//
// Any input gives a document: unbalanced braces end with the input, a
// truncated "\bin" or a text that is no RTF gives what was read, a "\'"
// without two hex digits is dropped. Every conversion starts from a clean
// state, so conversions may run one after the other or side by side.
//
// The HTML is 8-bit text (the RTF's Windows-1252 bytes pass through, the
// umlauts become entities) with CR LF line ends.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The HTML document of an RTF text.
QByteArray Rtf2HtmlText(const QByteArray &rtf, const QStringList &options = {});

// Converts the file rtfFile into the new file htmlFile (replaced when it
// exists; written completely or not at all). Throws EFOpenError when the RTF
// file cannot be read and EFCreateError when the HTML file cannot be written.
void Rtf2Html(const QString &rtfFile, const QString &htmlFile, const QStringList &options = {});
