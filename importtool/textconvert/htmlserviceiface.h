#pragma once
// The HTML conversions of the mail import: a mail's HTML body gets its
// plain-text alternative, and a plain-text template becomes a small HTML
// document. The plain text is made here, in the import tool's own process
// (htmlplaintext.h); the result codes stay those of a conversion service:
// 0 done, 3 failed.

#include <QString>

// The plain text of the HTML file sourceFile, written to targetFile, or over
// the source when targetFile is empty. The source is read as UTF-8 when it
// begins with a byte-order mark or declares the character set utf-8, else
// as Windows-1252; the text is written the same way, with CR LF line ends.
// 3 when the source cannot be read or the target cannot be written (the
// target is then left as it was).
int ConvertHtmlFileToPlain(const QString &sourceFile, const QString &targetFile);

// The plain text of an HTML text, through a file of the run's temporary
// folder that is removed in every case. On 3 the text is empty.
int ConvertHtmlStringToPlain(const QString &html, QString &plain);
// The same without the result code.
void GetPlainFromHtml(const QString &html, QString &plain);

// The HTML document of a plain text: one paragraph of class "Normal" per
// line (CR LF, CR or LF end a line) under a head that names the generator,
// the character set, the font and its size in points. Always 0.
int ConvertPlainStringToHtml(const QString &text, QString &html, const QString &generator, int fontSize,
                             const QString &fontName, const QString &charset);

// One line in HTML notation: blanks, digits, "@" and the letters A-Z and a-z
// stay, a tab becomes three non-breaking spaces and a blank, every other
// Windows-1252 byte the entity "&#X" with its lower-case hex code; then two
// blanks in a row become "&#XA0; " until no two are left.
void ConvertToHtmlLine(const QString &line, QString &html);
