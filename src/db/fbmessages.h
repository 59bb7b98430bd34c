#pragma once
// Firebird status codes read back from an error text.
//
// Qt's Firebird driver keeps the status vector of a failed call to itself: a
// QSqlError carries only the SQL code and the text that fb_interpret made of
// each status entry, joined by " - ". The codes and their arguments (the name
// of a violated constraint, for one) are recovered here by matching that text
// against the messages of the installed firebird.msg, formatted through
// fb_interpret itself, so the patterns always agree with the client library.

#include <QList>
#include <QString>
#include <QStringList>

struct TFbStatusEntry {
    qint64 Code = 0;
    QStringList Args; // the message's arguments in placeholder order
};

// The status entries whose messages the text holds, in order. Parts of the
// text that match no message (operating-system texts) are skipped.
QList<TFbStatusEntry> DecodeFirebirdMessage(const QString &text);
// The same, with each part that matches no message kept as an entry of
// isc_random with that text as its argument, as the status vector carries
// the name of the column or table a message is about.
QList<TFbStatusEntry> DecodeFirebirdMessageKeepingTexts(const QString &text);

// The constraint or unique index named by a unique, foreign-key or check
// violation among the entries; empty when there is none.
QString ConstraintNameOf(const QList<TFbStatusEntry> &entries);
