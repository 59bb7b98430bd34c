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
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QTabBar;
class TStringList;
class TfrmZNBaseMDI;

// "Exakt", "Teilweise am Anfang", "Teilweise innerhalb des Feldes", "Teilweise am Ende" (0-3).
QComboBox *NeueSuchart();
// An empty tab, "*" (all), "m" (the user's marked rows), "A" ... "Z"; none chosen.
QTabBar *NeueBuchstabenTabs();
// No tab of the strip chosen (typing into a search field), without a signal.
void KeinBuchstabe(QTabBar &tabs);
// The tab Ctrl+Shift and a letter key choose: the first whose caption is
// that letter, case ignored ("m" stands before "M"); -1 for another key.
int BuchstabenTab(const QTabBar &tabs, const QKeyEvent &key);
// Searches; when nothing was found under the free filter it asks to search
// without it, then, with the search kind "Exakt", to search again with
// "Teilweise am Anfang". The questions name "Adressen" in every window.
void SucheMitNachfragen(TfrmZNBaseMDI &fenster, QComboBox &suchart);
// The search kind a saved filter list names: "Filterart", or "Art" as the
// program's default lists of a new company name it (0 for none or a value
// out of range).
void SuchartAusListe(QComboBox &suchart, const TStringList &list);
// The row of the panel's buttons: "Filter" opens the free filter's editor
// (the window hands it to SetupZNFilter, which colours it while the filter
// is on), "Filter entfernen" switches the filter off, then the search
// button. "Filter" has no Alt letter: Alt+F is the menu "&Fenster".
QHBoxLayout *SuchKnoepfe(TfrmZNBaseMDI &fenster, QPushButton *suche, QPushButton *&filter);
