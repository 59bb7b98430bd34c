/*
 * Calls each subject module's own registration function, one after another in a fixed order; a
 * further module takes part once its header and call are added here.
 */
#include "programmodules.h"

#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "documents/documentsmodule.h"
#include "finance/financemodule.h"
#include "options/optionsmodule.h"
#include "shop/shopmodule.h"
#include "statistics/statisticsmodule.h"
#include "tools/toolsmodule.h"

void RegisterProgramModules()
{
    RegisterAddressesModule();
    RegisterArticlesModule();
    RegisterDocumentsModule();
    RegisterFinanceModule();
    RegisterOptionsModule();
    RegisterToolsModule();
    RegisterStatisticsModule();
    RegisterShopModule();
}
