#pragma once
// Puts the fifteen import steps into a run's step table, each under its
// name ("ImportKunLfrMab" ...), in the run's fixed order.

class TImportRun;

void InstallImportSteps(TImportRun &run);
