#pragma once
// Articles into the shown document of the sales or purchase window from
// outside the positions grid: the article window's choice in selection mode
// and its order at the supplier (service AddArtikel, moduleservices.h).

class TModuleRegistry;

void RegisterAddArtikel(TModuleRegistry &registry);
