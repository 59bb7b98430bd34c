#pragma once
// A requester that cannot take the record chosen for it (it has said why)
// marks the refusal in its RcvAuswahl; the list that served the choice then
// stays open for another choice instead of closing.

class QObject;

void RefuseSelection(QObject &requester);
// Whether the requester refused, the mark taken away.
bool TakeSelectionRefusal(QObject &requester);
