/*
 * Puts the two statistics windows into the module registry, which hands them out later by class
 * name.
 */
#include "statistics/statisticsmodule.h"

#include "forms/moduleregistry.h"
#include "statistics/rezastatistikfrm.h"
#include "statistics/statistikfrm.h"

void RegisterStatisticsModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmStatistik>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmReZaStatistik>());
}
