/*
 * Answers the export's group look-up from the record number alone, ignoring the object passed.
 */
#include "mainwindow/exportgruppen.h"

#include "shell/miscdbmod.h"

TZNExportAdrGruppeItem::TGruppenText InstallExportAdrGruppen()
{
    return TZNExportAdrGruppeItem::SetAdrGruppenHook(
        [](TZNDBObject &, qint64 lfdnr) { return PrcAdressGruppen(lfdnr); });
}
