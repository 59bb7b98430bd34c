/*
 * Edits the column list of an already filled pipe in place: one column is swapped for a computed
 * one that inherits its caption, another is renamed.
 */
#include "forms/znexportadressen.h"

#include "db/zndbobject.h"
#include "forms/znexportpipe.h"

void PrepareExportAdressen(TZNExportZNDBObjectPipe &pipe)
{
    TZNDBObject *addresses = pipe.ZNDBObject();
    // The group text stands in for the group column: the user reads it by
    // that column's name.
    QString caption;
    if (TField *gruppe = addresses->FindField(QStringLiteral("GRUPPE"))) {
        // The caption is copied before DeleteFieldItem takes the item out of the pipe. Without a
        // GRUPPE field or item it stays empty.
        if (const TZNExportFieldItem *item = pipe.FindFieldItem(gruppe))
            caption = item->ShownCaption();
        pipe.DeleteFieldItem(gruppe);
    }
    TZNExportBaseItem *gruppe = pipe.AddItem(std::make_unique<TZNExportAdrGruppeItem>(QStringLiteral("GRUPPE"), addresses));
    gruppe->Selected = true;
    gruppe->ListCaption = caption;
    if (TField *landPlzOrt = addresses->FindField(QStringLiteral("clcLPLZORT")))
        if (TZNExportFieldItem *item = pipe.FindFieldItem(landPlzOrt))
            item->Name = item->DisplayLabel = QStringLiteral("Land-PLZ-Ort");
}
