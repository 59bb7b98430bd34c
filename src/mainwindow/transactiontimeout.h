#pragma once
// The diagnosis switch "TATimeout": on each tick the main timer asks whether
// the company's transaction has been open longer than the switch "TATimer"
// allows. Such a transaction is logged and reported once (its start is
// forgotten), since a record edited for a long time holds it open as well.

#include <QDateTime>

class TZNDBProvider;

// True when it reported the transaction (logged and shown).
bool CheckTransactionTimeout(TZNDBProvider &provider, const QDateTime &now = QDateTime::currentDateTime());
