#pragma once
// The edit lock of a document: it is read-only when it is finished
// (ERLEDIGT) and finished documents are not editable by the settings, or
// posted (GEBUCHT) and posted ones are not; posted wins. The editor shows
// the lock as the hint of its read-only header controls, and every command
// that writes asks AenderungVerweigert first, which gives the error text
// of its message box (the same words, broken into lines for the box).

#include <QString>

class TCustomAtrBst;

struct TAtrBstSperre {
    bool Gesperrt = false;
    // Why; empty when not locked or when there is no document.
    QString Text;
};

// The lock of beleg's current row; no document (nullptr or no row) is
// locked without text.
TAtrBstSperre AtrBstSperre(const TCustomAtrBst *beleg, bool isAuftrag, bool erledigteAenderbar,
                           bool gebuchteAenderbar);

// The message that refuses a change of the current row, empty when the
// change is allowed; gebuchtIgnorieren lets a posted document pass (the
// "erledigt" box only asks about the finished state).
QString AtrBstAenderungVerweigert(const TCustomAtrBst &beleg, bool isAuftrag, bool erledigteAenderbar,
                                  bool gebuchteAenderbar, bool gebuchtIgnorieren);
