#include "forms/znexportadressen.h"

#include "db/zndbobject.h"
#include "forms/znexportpipe.h"

bool IsExportAdressenObject(const TZNDBObject &object)
{
    return object.ZNQuery().Name.compare(QLatin1String("znqAdressen"), Qt::CaseInsensitive) == 0;
}

void PrepareExportAdressen(TZNExportZNDBObjectPipe &pipe)
{
    TZNDBObject *addresses = pipe.ZNDBObject();
    if (TField *gruppe = addresses->FindField(QStringLiteral("GRUPPE")))
        pipe.DeleteFieldItem(gruppe);
    pipe.AddItem(std::make_unique<TZNExportAdrGruppeItem>(QStringLiteral("GRUPPE"), addresses))->Selected = true;
    if (TField *landPlzOrt = addresses->FindField(QStringLiteral("clcLPLZORT")))
        if (TZNExportFieldItem *item = pipe.FindFieldItem(landPlzOrt))
            item->Name = QStringLiteral("Land-PLZ-Ort");
}
