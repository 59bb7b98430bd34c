#pragma once
// Putting text blocks into the focused input field of a list window: the
// window "Auswahlliste" (Ctrl+B, textbausfrm.h) and the pop-up list under the
// field (Ctrl+Down, textbauspopup.h). The blocks of a window lie in its
// group (TextbausGruppe, else "Allgemein") and, for one field, in the
// subgroup named after the field's database field.
//
//   TextbausteinAuswahl(fenster, QString());        // the window's group
//   WriteText(edit, QStringLiteral("Mit freundlichen Grüßen"));
//
// Without a focused input field both say so; everything else that is
// missing (group, subgroup, block, writable field) ends without a word.

#include <QString>

class QWidget;
class TfrmZNBaseMDI;

// An edit or memo (data-aware or plain).
bool IsEingabefeld(const QWidget *control);
// Enabled within its window (a window disabled behind a dialog does not
// count) and not read-only.
bool IsBeschreibbar(const QWidget *control);
// The database field an input field stands for: its data field, else its
// name without "dbedt"/"edt" (memos "dbmem"/"mem"); a plain edit's name
// without its first three characters; anything else none.
QString GetEditFieldname(const QWidget *control);
// Replaces the field's selection by the text (at the caret without one)
// and marks the field changed, its row put into edit first; a one-line
// field takes the text trimmed, each line break a blank. Nothing for a
// field that cannot be written.
void WriteText(QWidget *control, const QString &text);

// The selection (from anchor to caret) of an input field, kept while a
// dialog has the focus: a field that loses it may drop its selection.
struct TFeldAuswahl {
    int Anker = -1;
    int Position = -1;
};
TFeldAuswahl FeldAuswahl(const QWidget *control);
void SetzeFeldAuswahl(QWidget *control, const TFeldAuswahl &auswahl);

// The window's focused input field; none (after the message) without one.
QWidget *TextbausZiel(TfrmZNBaseMDI &fenster);
// The group a window's blocks lie in: the given one, else the window's, else "Allgemein".
QString TextbausGruppeVon(const TfrmZNBaseMDI &fenster, const QString &gruppe);

// Opens "Auswahlliste" for the window's focused input field.
void TextbausteinAuswahl(TfrmZNBaseMDI &fenster, const QString &gruppe);
// Opens the pop-up list of the field's blocks under the focused input field.
void SimpleTextbausteinAuswahl(TfrmZNBaseMDI &fenster, const QString &gruppe);
