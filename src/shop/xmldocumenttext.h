#pragma once
// The characters of an XML document that arrives as bytes (a shop's answer,
// an order file): decoded by its byte-order mark, else by the encoding its
// declaration names.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <pugixml.hpp>

// UTF-8 and UTF-16 by their byte-order marks; otherwise the declaration's
// encoding: "UTF-8" (also when none is declared), "Windows-1252", and
// "ISO-8859-1" read as Windows-1252 as browsers do, since shops send the
// euro sign as byte 0x80 under that name. Bytes that are not valid UTF-8
// where UTF-8 is expected are read as Windows-1252, the program's own
// character set, rather than lost. A document declared ISO-8859-1 or
// Windows-1252 whose letters beyond ASCII are all UTF-8 is read as declared,
// and warning (when given) receives why its umlauts will come out wrong,
// with an example from the document; otherwise warning is emptied.
QString XMLDocumentText(const QByteArray &bytes, QString *warning = nullptr);

// The German reason of a pugixml parse failure.
QString XMLParseErrorText(pugi::xml_parse_status status);
// Line and column (from 1) of a byte offset into UTF-8 text.
void XMLLineAndColumn(const QByteArray &utf8, ptrdiff_t offset, int &line, int &column);
