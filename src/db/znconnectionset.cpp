/*
 * Ties one connection of each access layer to its factory and both factories to one provider. Both
 * factories receive the same login through Configure, so Activate can switch between them by name.
 */
#include "db/znconnectionset.h"

TZNConnectionSet::TZNConnectionSet()
{
    FIBOFactory.SetName(QStringLiteral("IBOFactory"));
    FDBXFactory.SetName(QStringLiteral("DBXFactory"));
    FIBOFactory.SetIBODatabase(&FIBODatabase);
    FDBXFactory.SetSQLConnection(&FSQLConnection);
    FProvider.AddFactory(FDBXFactory);
    FProvider.AddFactory(FIBOFactory);
}

TZNConnectionSet::~TZNConnectionSet()
{
    // The provider first: it lets go of the factories, they of the connections.
    FProvider.Set_ActiveFactory(nullptr);
    if (FIBOFactory.Get_Connected())
        FIBOFactory.Close();
    if (FDBXFactory.Get_Connected())
        FDBXFactory.Close();
}

void TZNConnectionSet::Configure(const TZNConnectionLogin &login)
{
    // The casts give both elements one base pointer type, without which the braced list could not
    // be deduced.
    for (TZNDBProviderFactory *factory : {static_cast<TZNDBProviderFactory *>(&FIBOFactory),
                                          static_cast<TZNDBProviderFactory *>(&FDBXFactory)}) {
        factory->Set_DBServer(login.Server);
        factory->Set_DBName(login.Database);
        factory->Set_Username(login.User);
        factory->Set_Password(login.Password);
        factory->Set_SQLRole(login.Role);
    }
}

void TZNConnectionSet::Activate(const QString &factoryType)
{
    // An unknown name raises before the provider is touched, so the factory active until then
    // stays active.
    TZNDBProviderFactory *factory = FProvider.FindFactory(factoryType);
    if (!factory)
        throw EDatabaseError(QStringLiteral("Unbekannte Datenbankschnittstelle \"%1\"").arg(factoryType));
    FProvider.Set_ActiveFactory(factory);
}
