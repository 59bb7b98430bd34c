/*
 * Shows the letter salutations in a grid and edits one of them in a dialog. The helper Anrede
 * reads the current salutation for both rules of the dialog: SetZNDBObject locks the field for the
 * row "Sonst", and CanPost refuses a row without a salutation.
 */
#include "options/branredeeditfrm.h"

#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/zndbedits.h"
#include "options/editknoepfe.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// Gives an empty string for a null object, a missing field, a closed object or one without rows,
// so callers need no checks of their own. A field that was found implies an object, which is why
// the second line may dereference it.
QString Anrede(const TZNDBObject *object)
{
    const TField *field = object ? object->FindField(QStringLiteral("ANREDE")) : nullptr;
    return field && object->Get_Active() && object->ExistsDS() ? field->AsString() : QString();
}

} // namespace

void TfraGridQG5BrAnrede::StartCreate()
{
    TfraGridQG5Einst::StartCreate();
    DesignEinst("grdBrAnrede", {{"ANREDE", "Anrede", 100}, {"BRIEFANREDE", "Briefanrede", 260}});
}

TfrmBrAnredeEdit::TfrmBrAnredeEdit(QWidget *parent) : TfrmZNBaseEditDialog(parent)
{
    setWindowTitle(QStringLiteral("Briefanrede editieren"));
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QFormLayout;
    dbedtAnrede = NewDBEdit(this, dsMain, QStringLiteral("dbedtAnrede"), QStringLiteral("ANREDE"));
    dbedtBriefanrede = NewDBEdit(this, dsMain, QStringLiteral("dbedtBriefanrede"), QStringLiteral("BRIEFANREDE"));
    felder->addRow(QStringLiteral("Anrede"), dbedtAnrede);
    felder->addRow(QStringLiteral("Briefanrede"), dbedtBriefanrede);
    layout->addLayout(felder);
    layout->addLayout(EditKnoepfe(this, QStringLiteral("&Abbruch")));
    SetKeyControl(dbedtAnrede);
    dbedtAnrede->setFocus();
}

// Trimmed and without regard to case, so " sonst " is locked too. The lock is worked out anew for
// each object set, and an empty salutation leaves the field open for input.
void TfrmBrAnredeEdit::SetZNDBObject(TZNDBObject *object)
{
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    // The row for every other salutation keeps its word.
    dbedtAnrede->setEnabled(Anrede(object).trimmed().compare(QLatin1String("Sonst"), Qt::CaseInsensitive) != 0);
}

// A salutation of blanks alone counts as empty. The focus moves before the message, so the user is
// back in the right field once it closes.
bool TfrmBrAnredeEdit::CanPost()
{
    if (!Anrede(ZNDBObject()).trimmed().isEmpty())
        return true;
    dbedtAnrede->setFocus();
    MsgBox(this, QStringLiteral("Bitte geben Sie eine Anrede ein."), MB_OK | MB_ICONWARNING);
    return false;
}
