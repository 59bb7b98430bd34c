#pragma once
// The plain text of an HTML text, for the plain-text alternative the
// database keeps beside a mail's HTML body.
//
// Head, script and style are dropped with their content, comments too.
// Paragraphs, headings, divisions, list items and table rows start a new
// line, <BR> ends one; the cells of a row are separated by a tab, list items
// begin with "- " (numbered lists with their number). Runs of white space
// become one blank (not inside <PRE>); named and numeric entities are
// decoded. Text that is not well-formed HTML still gives its text: a "<"
// that opens no tag stays a character. Lines end with CR LF, without
// trailing blanks and without empty lines at the start or the end.

#include <QString>
#include <QStringView>

QString HtmlToPlainText(QStringView html);
