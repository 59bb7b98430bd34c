#pragma once
// Small HTML helpers for the texts exchanged with web shops: HTML to plain
// text, umlaut entities to XML character references, removal of chosen tags
// and percent-encoding of query values.

#include <QString>
#include <QStringList>

// Decodes &quot; &amp; &lt; &gt; &nbsp; &auml; &Auml; &uuml; &Uuml; &ouml;
// &Ouml; &szlig; &euro; (exact letter case only) and turns "<br>", "<br/>"
// and "<br />" into CR LF. Each entity is decoded once, so "&amp;lt;"
// becomes the text "&lt;"; anything unknown or malformed stays as it is.
QString SimpleHtmlToText(const QString &text);

// The umlaut and sharp-s entities as numeric references ("&auml;" ->
// "&#228;"), which XML knows without a DTD; nothing else changes.
QString SimpleHtmlToXML(const QString &text);
// The same on UTF-8 bytes (the entities and their replacements are ASCII).
QByteArray SimpleHtmlToXML(const QByteArray &utf8);

// Percent-encodes a query value: the unreserved characters of RFC 3986
// (A-Z a-z 0-9 - . _ ~) stay, every other byte becomes "%" and two upper-case
// hex digits. The bytes are Windows-1252, the character set of the database
// and of the shop scripts (ISO-8859-1 shops), so "ä" becomes "%E4" and "€"
// "%80"; characters outside Windows-1252 cannot occur in stored texts and
// would travel as "?" ("%3F").
QString URI_Encode(const QString &text);

// Removes the named tags, ignoring letter case: for each name t its forms
// <t>, </t>, <t/> and <t />; for names other than "b" and "p" also "<t"
// up to the next ">" (so tags with attributes go, and longer names that
// begin with t as well). "b" and "p" are only removed in the four exact
// forms so that <br>, <body> and <pre> stay. Empty names are ignored.
QString DelHTMLTags(const QString &text, const QStringList &tags);
