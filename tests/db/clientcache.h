#pragma once
// A client dataset reading `source` through a provider that it finds by name
// in their data module, as the table objects set them up.

#include "db/clientdataset.h"
#include "db/datamodule.h"

struct TCache {
    explicit TCache(TDataSet &source)
    {
        Provider = &Module.Add<TDataSetProvider>(&Module, QStringLiteral("prov"));
        Provider->SetDataSet(&source);
        Client = &Module.Add<TZNClientDataSet>(&Module);
        Client->SetProviderName(QStringLiteral("PROV"));
    }
    TDataModule Module;
    TDataSetProvider *Provider;
    TZNClientDataSet *Client;
};
