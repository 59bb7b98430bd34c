#include "finance/financemodule.h"

#include "finance/ledranodienst.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"

void RegisterFinanceModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterService(ServiceLedrano, Finance::LedranoDienst);
}
