#pragma once
// The group column of address exports ("GRUPPE"): the ";"-joined group short
// names of the address, as the database procedure PRC_ADRESSGRUPPEN answers
// them. The export items live below the address objects, so the main window
// installs this look-up while it exists.

#include "forms/znexportitem.h"

// Installs the look-up; returns the one installed before.
TZNExportAdrGruppeItem::TGruppenText InstallExportAdrGruppen();
