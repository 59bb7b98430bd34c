/*
 * Extends the shared tax-rate dialog by the Halvex row and by the padding of one-character codes.
 * The padding happens twice: on leaving the field, through the control and its data link, and in
 * CanPost(), directly on the record.
 */
#include "options/stsatzeditfrm.h"

#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/zndbedits.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TfrmStSatzedit::TfrmStSatzedit(QWidget *parent) : TfrmStSatzBaseEdit(parent)
{
    setWindowTitle(QStringLiteral("Steuersatz editieren"));
    dbedtHalvex = NewDBEdit(this, dsMain, QStringLiteral("dbedtHalvex"), QStringLiteral("STSATZHALVEX"));
    dbedtHalvexAlt = NewDBEdit(this, dsMain, QStringLiteral("dbedtHalvexAlt"), QStringLiteral("STSATZHALVEXALT"));
    lblHalvex = new QLabel(QStringLiteral("Kürzel Halvex"), this);
    const int row = Felder()->rowCount();
    Felder()->addWidget(lblHalvex, row, 0);
    Felder()->addWidget(dbedtHalvex, row, 1);
    Felder()->addWidget(dbedtHalvexAlt, row, 2);
    connect(dbedtSteuersatz, &QLineEdit::editingFinished, this, &TfrmStSatzedit::dbedtSteuersatzExit);
    dbedtSteuersatz->setFocus();
}

void TfrmStSatzedit::StartCreate()
{
    TfrmStSatzBaseEdit::StartCreate();
    // SetupStoresExist() has to come first, as it keeps SysSetup() from being asked while there
    // are no stores; the row is then hidden. The setting is read on each opening, so a change
    // shows the next time.
    const bool halvex = SetupStoresExist() && SysSetup().ReadString(QStringLiteral("FibuAktiv")) == u"HX";
    for (QWidget *widget : std::initializer_list<QWidget *>{lblHalvex, dbedtHalvex, dbedtHalvexAlt})
        widget->setVisible(halvex);
}

void TfrmStSatzedit::dbedtSteuersatzExit()
{
    const QString code = dbedtSteuersatz->text();
    // Codes of any other length need no blank, and the text stays as typed when the row cannot be
    // put into edit.
    if (code.size() != 1 || !dbedtSteuersatz->DataLink().Edit())
        return;
    dbedtSteuersatz->setText(StSatzCode(code));
    dbedtSteuersatz->DataLink().Modified();
}

bool TfrmStSatzedit::CanPost()
{
    TField &code = ZNDBObject()->FieldByName(QStringLiteral("STEUERSATZ"));
    // Trimming makes a code of blanks alone count as empty; otherwise a single blank would be
    // padded to two and stored.
    if (code.AsString().trimmed().isEmpty()) {
        MsgBox(this, QStringLiteral("Bitte geben Sie ein Steuerkürzel ein!"), MB_OK | MB_ICONWARNING);
        dbedtSteuersatz->setFocus();
        return false;
    }
    if (!ProzenteUndDatumOk())
        return false;
    // Catches a code that the exit handler left unpadded. It runs after the checks, so a refused
    // OK leaves the code as it was.
    if (code.AsString().size() == 1)
        code.SetAsString(StSatzCode(code.AsString()));
    return true;
}
