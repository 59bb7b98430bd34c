/*
 * Deletes a stored print form, or copies one into a new row. Deleting passes three gates in turn:
 * the user's right, the form's write protection and the confirming question. Copying fetches its
 * editor through a callback before it touches the database, posts the new row and then hands that
 * row to the editor. The dialog-based editor built at the end has the type that callback returns.
 */
#include "printwindows/druckformularaktionen.h"

#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printwindows/druckenbearbeitenfrm.h"

#include <memory>

namespace {

constexpr int kRightLoeschen = 73730;

} // namespace

bool DruckformularLoeschen(QWidget *owner, TCustomDruckformular &formular)
{
    if (!FormPasswordOK(kRightLoeschen))
        return false;
    if (formular.Get_READONLY()) {
        MsgBox(owner, QStringLiteral("Das Formular ist schreibgeschützt,\r\nund kann daher nicht gelöscht werden."),
               MB_OK | MB_ICONSTOP);
        return false;
    }
    if (MsgBoxKeepingData(owner, QStringLiteral("Soll das Formular wirklich gelöscht werden?"),
                          QStringLiteral("Löschen"), MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return false;
    formular.Delete();
    return true;
}

qint64 DruckformularKopieren(TCustomDruckformular &quelle, const std::function<TDruckformularEditor()> &makeEditor)
{
    const TDruckformularEditor editor = makeEditor();
    if (!editor)
        return 0;
    TZNObjHandle<TDruckformular> kopie = TDruckformular::GetObjHandle();
    kopie->AutoTransaction = true;
    kopie->OpenEmpty();
    kopie->Insert();
    kopie->Set_MODUL(quelle.Get_MODUL());
    kopie->Set_TYP(quelle.Get_TYP());
    kopie->Set_BEZEICHNUNG(QStringLiteral("Kopie von ") + quelle.Get_BEZEICHNUNG());
    kopie->Set_AUSDRUCKE(quelle.Get_AUSDRUCKE());
    kopie->Set_AUSGABE(quelle.Get_AUSGABE());
    kopie->Set_BEMERKUNG(quelle.Get_BEMERKUNG());
    kopie->Set_READONLY(false);
    // A null column stays unset in the copy, because TDruckformularTempFiles::WriteForm tells by
    // null whether a form holds engine files.
    if (!quelle.FieldByName(QStringLiteral("LLDATA")).IsNull())
        kopie->Set_LLDATA(quelle.Get_LLDATA());
    if (!quelle.FieldByName(QStringLiteral("LLSKETCH")).IsNull())
        kopie->Set_LLSKETCH(quelle.Get_LLSKETCH());
    kopie->Post();
    // Taken before the editor gets the same object, so the answer does not depend on what happens
    // to it there.
    const qint64 lfdnr = kopie->Get_LFDNR();
    editor(*kopie);
    return lfdnr;
}

TDruckformularEditor DruckformularEigenschaften(TCustomDruckformularPrinter &drucker, TCustomDrucken *drucken,
                                                TLLComponent *ll)
{
    // Shared ownership, since std::function needs a copyable callable: the dialog lives until the
    // last copy of the returned editor is gone, and TFormDelete then disposes of it.
    std::shared_ptr<TfrmDruckenBearbeiten> dialog(CreateBaseForm<TfrmDruckenBearbeiten>().release(), TFormDelete());
    if (!dialog)
        return {};
    return [dialog, &drucker, drucken, ll](TCustomDruckformular &formular) {
        dialog->Edit(formular, drucker, drucken, ll);
    };
}
