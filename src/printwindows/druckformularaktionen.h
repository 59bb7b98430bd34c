#pragma once
// Delete and copy of a print form, shared by the print window and the
// options' list of all forms.
//
//   if (DruckformularLoeschen(this, *formulare)) ...
//   const qint64 kopie = DruckformularKopieren(*formulare, [&] { return Editor(); });
//
// Both write at once.

#include <QtGlobal>
#include <functional>

class QWidget;
class TCustomDrucken;
class TCustomDruckformular;
class TCustomDruckformularPrinter;
class TLLComponent;

// The current form after right 73730: a write-protected one is refused with
// a message and nothing asked; otherwise deleted when the user confirms.
// True when it was deleted.
bool DruckformularLoeschen(QWidget *owner, TCustomDruckformular &formular);

// What edits a form's properties; made before the copy exists.
using TDruckformularEditor = std::function<void(TCustomDruckformular &)>;

// The print-form properties dialog as an editor (made at once, subject to
// its window's right; none when refused). The arguments must outlive it.
TDruckformularEditor DruckformularEigenschaften(TCustomDruckformularPrinter &drucker, TCustomDrucken *drucken,
                                                TLLComponent *ll);

// The current form copied into a new row "Kopie von " + its name, not
// write-protected, with its module, type, copies, output, remark and engine
// files, but without sort key, form link, e-mail texts and printer rows.
// The editor is made first: none (its window refused) copies nothing and
// answers 0. Otherwise the copy is posted, then edited; it stays whether
// the editor confirms or not. Answers the copy's record number.
qint64 DruckformularKopieren(TCustomDruckformular &quelle, const std::function<TDruckformularEditor()> &makeEditor);
