/*
 * Edits the name and the two footer texts of a payment method, all bound to dsMain. OkExecute()
 * sets up how a duplicate name is reported before it hands over to the base dialog, and CanPost()
 * refuses an empty name.
 */
#include "options/zahlweiseeditfrm.h"

#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/zndbedits.h"
#include "options/editknoepfe.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

TZNDBMemo *Fusstext(TfrmZahlweiseEdit *dialog, const QString &name, const QString &field)
{
    auto *memo = new TZNDBMemo(dialog);
    memo->setObjectName(name);
    memo->SetDataSource(dialog->dsMain);
    memo->SetDataField(field);
    return memo;
}

} // namespace

TfrmZahlweiseEdit::TfrmZahlweiseEdit(QWidget *parent) : TfrmZNBaseEditDialog(parent)
{
    setWindowTitle(QStringLiteral("Zahlweise"));
    resize(427, 320);
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QFormLayout;
    // The controls are created in the order in which they are shown, because Qt's default tab
    // order follows creation.
    dbedtZahlweise = NewDBEdit(this, dsMain, QStringLiteral("dbedtZahlweise"), QStringLiteral("ZAHLWEISE"));
    dbmemAtrFusstext = Fusstext(this, QStringLiteral("dbmemAtrFusstext"), QStringLiteral("ATRFUSSTEXT"));
    dbmemBstFusstext = Fusstext(this, QStringLiteral("dbmemBstFusstext"), QStringLiteral("BSTFUSSTEXT"));
    felder->addRow(QStringLiteral("Zahlweise"), dbedtZahlweise);
    felder->addRow(QStringLiteral("Auftrag Fusstext:"), dbmemAtrFusstext);
    felder->addRow(QStringLiteral("Bestellung Fusstext"), dbmemBstFusstext);
    layout->addLayout(felder);
    layout->addLayout(EditKnoepfe(this, QStringLiteral("&Schließen")));
    dbedtZahlweise->setFocus();
}

void TfrmZahlweiseEdit::OkExecute()
{
    // Message and control must be in place before the base class runs, since the posting that can
    // hit the duplicate happens in there.
    SetUniqueViolationText(QStringLiteral("Es existiert schon eine Zahlweise mit dem Namen!"));
    SetKeyControl(dbedtZahlweise);
    TfrmZNBaseEditDialog::OkExecute();
}

bool TfrmZahlweiseEdit::CanPost()
{
    // Without an object or without the column there is no name to check, and the posting is not
    // held up. A name of blanks alone counts as empty.
    const TField *name = ZNDBObject() ? ZNDBObject()->FindField(QStringLiteral("ZAHLWEISE")) : nullptr;
    if (!name || !name->AsString().trimmed().isEmpty())
        return true;
    MsgBox(this, QStringLiteral("Zahlweise darf nicht leer sein!"), MB_OK | MB_ICONWARNING);
    dbedtZahlweise->setFocus();
    return false;
}
