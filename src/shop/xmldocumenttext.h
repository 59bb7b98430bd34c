#pragma once
// The characters of an XML document that arrives as bytes (a shop's answer,
// an order file): decoded by its byte-order mark, else by the encoding its
// declaration names.

#include <QByteArray>
#include <QString>

// UTF-8 and UTF-16 by their byte-order marks; otherwise the declaration's
// encoding: "UTF-8" (also when none is declared), "Windows-1252", and
// "ISO-8859-1" read as Windows-1252 as browsers do, since shops send the
// euro sign as byte 0x80 under that name. Bytes that are not valid UTF-8
// where UTF-8 is expected are read as Windows-1252, the program's own
// character set, rather than lost.
QString XMLDocumentText(const QByteArray &bytes);
