#include "mainwindow/exportwizard.h"

#include "db/dataset.h"
#include "forms/znexportpipe.h"
#include "model/adressenobj.h"

void AdressExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object)
{
    if (!dynamic_cast<TCustomAdressen *>(&object))
        return;
    // The field column bound to the object's field of that name.
    const auto isField = [](const TZNExportBaseItem &item, const char *name) {
        const auto *field = dynamic_cast<const TZNExportFieldItem *>(&item);
        return field && field->Field() &&
               field->Field()->FieldName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    for (int i = pipe.Count() - 1; i >= 0; --i)
        if (isField(pipe.Items(i), "GRUPPE"))
            pipe.DeleteItem(&pipe.Items(i));
    for (int i = 0; i < pipe.Count(); ++i)
        if (isField(pipe.Items(i), "clcLPLZORT"))
            pipe.Items(i).Name = pipe.Items(i).DisplayLabel = QStringLiteral("Land-PLZ-Ort");
    pipe.AddItem(std::make_unique<TZNExportAdrGruppeItem>(QStringLiteral("GRUPPE"), &object))->Selected = true;
}

TExportWizardHooks InstallExportWizard()
{
    return {InstallGridExportDialog(), SetExportObjectColumns(AdressExportColumns)};
}

void UninstallExportWizard(TExportWizardHooks previous)
{
    SetShowExportDialog(std::move(previous.ShowExportDialog));
    SetExportObjectColumns(std::move(previous.ObjectColumns));
}
