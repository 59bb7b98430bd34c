#include "forms/znexportadressen.h"

#include "db/zndbobject.h"
#include "forms/znexportpipe.h"

void PrepareExportAdressen(TZNExportZNDBObjectPipe &pipe)
{
    TZNDBObject *addresses = pipe.ZNDBObject();
    if (TField *gruppe = addresses->FindField(QStringLiteral("GRUPPE")))
        pipe.DeleteFieldItem(gruppe);
    pipe.AddItem(std::make_unique<TZNExportAdrGruppeItem>(QStringLiteral("GRUPPE"), addresses))->Selected = true;
    if (TField *landPlzOrt = addresses->FindField(QStringLiteral("clcLPLZORT")))
        if (TZNExportFieldItem *item = pipe.FindFieldItem(landPlzOrt))
            item->Name = item->DisplayLabel = QStringLiteral("Land-PLZ-Ort");
}
