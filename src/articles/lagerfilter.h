#pragma once
// What the stock windows' filter panels share: the store names of the store
// cache for a store choice, and Enter in a filter field starting the search.

#include <QStringList>

class QComboBox;
class QEvent;

// The names of the store cache in its order (none while it is not loaded).
QStringList LagerNamen();
// The combo refilled with an empty entry and the store names; the text it
// showed stays.
void LagerFilterFuellen(QComboBox &combo);
// A key press of Enter or Return.
bool IstSuchtaste(const QEvent &event);
