/*
 * Checks a typed document number step by step and writes it only when no step objects. The
 * position check reads the loaded tree, while open items are counted by the document's key. Each
 * refusal up to there leaves the row untouched; only the post at the end can fail with the row
 * already in edit.
 */
#include "documents/atrbstnummer.h"

#include "base/format.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "schema/miscdbmod.h"

bool AtrBstHatPositionen(const TAPRootNode &root)
{
    for (TAPNode *node = root.FirstAPChild(); node; node = node->NextAP())
        if (!node->IsEmpty())
            return true;
    return false;
}

bool AtrBstNummerAendern(QWidget *owner, TCustomAtrBst &beleg, const TAPRootNode &root, const QString &eingabe)
{
    const QString getrimmt = eingabe.trimmed();
    if (getrimmt.isEmpty())
        return false;
    // The field's own size gives the width, so it follows the column. The messages show the
    // trimmed text instead.
    const QString neu = NumRight(getrimmt, beleg.FieldByName(QStringLiteral("AUFTRAGNR")).Size());
    if (MsgBoxKeepingData(owner, Format(QStringLiteral("Auftragnr. wirklich auf %s ändern?"), getrimmt),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return false;
    if (AtrBstHatPositionen(root)) {
        MsgBox(owner, QStringLiteral("Wenn bereits Positionen angelegt sind, kann die Nummer nicht mehr geändert werden!"),
               QStringLiteral("Achtung"), MB_OK | MB_ICONERROR);
        return false;
    }
    if (CountOffposByAuftragLfdnr(beleg.Get_LFDNR()) > 0
        && MsgBoxKeepingData(owner,
                             QStringLiteral("Es ist bereits ein offener Posten zu diesem Auftrag vorhanden!\r\n"
                                            "Nummer dennoch ändern?"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes)
        return false;
    const QString alt = beleg.Get_AUFTRAGNR();
    beleg.Edit();
    beleg.Set_AUFTRAGNR(neu);
    // With an exception other than EAuftragNrVergeben, the new number is still in the field when
    // the caller gets control.
    try {
        beleg.Post();
    } catch (const EAuftragNrVergeben &) {
        MsgError(owner, Format(QStringLiteral("Die Auftragnr %s gibt es schon."), getrimmt));
        beleg.Set_AUFTRAGNR(alt);
        return false;
    }
    return true;
}
