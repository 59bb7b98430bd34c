/*
 * Edits one address group in a dialog whose fields are bound to dsMain, while the user's mark is
 * handled apart from the record. SetZNDBObject loads the mark into the check box, CanPost checks
 * the short name before saving, and OkExecute writes the mark and passes the change on to the
 * group list and the addresses. The mark has to wait for the save because it is stored under the
 * group's record number.
 */
#include "addresses/gruppeneditfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/zndbedits.h"
#include "model/adressen.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

TfrmGruppenEdit::TfrmGruppenEdit(QWidget *parent) : TfrmZNBaseEditDialog(parent)
{
    setWindowTitle(QStringLiteral("Gruppe"));
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QFormLayout;
    const auto edit = [this, felder](const char *caption, const char *name, const char *feld) {
        TZNwwDBEdit *e = NewDBEdit(this, dsMain, QLatin1String(name), QLatin1String(feld));
        felder->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    dbedtKurzbez = edit("Gruppe", "dbedtKurzbez", "KURZBEZ");
    edit("Sortierung", "dbedtSortierung", "SORTIERUNG");
    edit("Bezeichnung", "dbedtBezeichnung", "BEZEICHNUNG");
    edit("Freifeld1 Zahl", "dbedtFreifeld1Zahl", "FREIFELD1ZAHL");
    edit("Freifeld2 Zahl", "dbedtFreifeld2Zahl", "FREIFELD2ZAHL");
    edit("Freifeld 3", "dbedtFreifeld3", "FREIFELD3");
    edit("Freifeld 4", "dbedtFreifeld4", "FREIFELD4");
    auto *bemerkung = new TZNDBMemo(this);
    bemerkung->setObjectName(QStringLiteral("dbmemBemerkung"));
    bemerkung->SetDataSource(dsMain);
    bemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    felder->addRow(QStringLiteral("Bemerkung"), bemerkung);
    cbxMark = new QCheckBox(QStringLiteral("markiert"), this);
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    felder->addRow(QString(), cbxMark);
    layout->addLayout(felder);
    layout->addLayout(OkAbbruchZeile({}, true));
    SetKeyControl(dbedtKurzbez);
    // A uniqueness error raised by the database is given the same text as the check in CanPost.
    SetUniqueViolationText(KeinName);
}

void TfrmGruppenEdit::SetZNDBObject(TZNDBObject *object)
{
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    const TField *lfdnr = object ? object->FindField(QStringLiteral("LFDNR")) : nullptr;
    // Without a mark set, an object or an LFDNR field the box is simply unchecked.
    cbxMark->setChecked(Mark() && lfdnr && Mark()->isMark(lfdnr->AsLargeInt()));
}

bool TfrmGruppenEdit::CanPost()
{
    const TZNDBObject *gruppen = ZNDBObject();
    const TField *kurzbez = gruppen ? gruppen->FindField(QStringLiteral("KURZBEZ")) : nullptr;
    const TField *lfdnr = gruppen ? gruppen->FindField(QStringLiteral("LFDNR")) : nullptr;
    // The table does not refuse a taken short name itself: the group text of
    // the addresses would no longer tell two groups apart.
    const bool vergeben = kurzbez && lfdnr
                          && SelectValue(gruppen->ZNDBProvider(),
                                         QStringLiteral("select count(*) from GRUPPEN where upper(trim(KURZBEZ))="
                                                        "upper(trim(cast(:KURZBEZ as varchar(100)))) and LFDNR<>:LFDNR"),
                                         {{QStringLiteral("KURZBEZ"), kurzbez->AsString()},
                                          {QStringLiteral("LFDNR"), lfdnr->AsLargeInt()}})
                                     .toInt()
                                 > 0;
    if (kurzbez && (kurzbez->AsString().trimmed().isEmpty() || vergeben)) {
        dbedtKurzbez->setFocus();
        MsgBox(this, KeinName, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void TfrmGruppenEdit::OkExecute()
{
    TfrmZNBaseEditDialog::OkExecute();
    TZNDBObject *gruppen = ZNDBObject();
    // A record still in edit or insert state has not been saved, so neither its mark nor the
    // addresses are touched then.
    if (!gruppen || !gruppen->Get_Active() || gruppen->State() != TDataSetState::dsBrowse || !gruppen->ExistsDS())
        return;
    const qint64 lfdnr = gruppen->Get_LFDNR();
    if (Mark())
        Mark()->SetMark(cbxMark->isChecked(), lfdnr);
    // The list is flagged before the addresses are rewritten, so the flag is set even if the
    // rewriting fails.
    BTGGruppen().MustReload();
    RunReportingErrors([lfdnr] { UpdateAdrGruppe(lfdnr); });
}
