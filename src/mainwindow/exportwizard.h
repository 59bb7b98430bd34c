#pragma once
// The export wizard as the program reaches it: the grid frames' "Export"
// entry opens it on a clone of the list's object, and address lists get
// their group column ("GRUPPE", the group short names) in place of the
// stored group field and their address line as "Land-PLZ-Ort". The main
// window installs both while it exists.

#include "forms/exportfrm.h"

struct TExportWizardHooks {
    TShowExportDialog ShowExportDialog;
    TExportObjectColumns ObjectColumns;
};

// The address lists' columns of the export (nothing for other objects).
void AdressExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object);

// Installs both; returns the ones installed before, for UninstallExportWizard.
TExportWizardHooks InstallExportWizard();
void UninstallExportWizard(TExportWizardHooks previous);
