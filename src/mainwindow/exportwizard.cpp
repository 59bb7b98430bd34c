/*
 * Installs the export dialog and the address column hook as a pair and puts the former pair back.
 */
#include "mainwindow/exportwizard.h"

#include "db/dataset.h"
#include "forms/znexportadressen.h"
#include "forms/znexportpipe.h"
#include "model/adressenobj.h"

void AdressExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object)
{
    // Being an address is not enough: the pipe must export this very object, otherwise its columns
    // stay untouched.
    if (dynamic_cast<TCustomAdressen *>(&object) && pipe.ZNDBObject() == &object)
        PrepareExportAdressen(pipe);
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
