#pragma once
// The search panel of the big master-data list windows (addresses,
// articles): the search kinds, the strip of letter tabs and the search with
// its two questions when nothing was found.
//
//   comFltArt = NeueSuchart();
//   tcFlt = NeueBuchstabenTabs();
//   SucheMitNachfragen(*this, *comFltArt);          // "Su&che beginnen"
//   if (const int tab = BuchstabenTab(*tcFlt, *key); tab >= 0) LetterTab(tab);

class QComboBox;
class QKeyEvent;
class QTabBar;
class TfrmZNBaseMDI;

// "Exakt", "Teilweise am Anfang", "Teilweise innerhalb des Feldes", "Teilweise am Ende" (0-3).
QComboBox *NeueSuchart();
// An empty tab, "*" (all), "m" (the user's marked rows), "A" ... "Z"; none chosen.
QTabBar *NeueBuchstabenTabs();
// The tab Ctrl+Shift and a letter key choose: the first whose caption is
// that letter, case ignored ("m" stands before "M"); -1 for another key.
int BuchstabenTab(const QTabBar &tabs, const QKeyEvent &key);
// Searches; when nothing was found under the free filter it asks to search
// without it, then, with the search kind "Exakt", to search again with
// "Teilweise am Anfang". The questions name "Adressen" in every window.
void SucheMitNachfragen(TfrmZNBaseMDI &fenster, QComboBox &suchart);
