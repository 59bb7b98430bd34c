#pragma once
// The definitions of every settings key with its default. The stores call
// them when a required read misses a key: each definition writes its key
// only when it is missing, so a run only fills gaps.
//
//   void DefineSysSetupDefaults(ISetupDefaults &setup)
//   {
//       setup.ws("FirmaName", "");
//       setup.wb("KunUmsatzAnzeigen", true);
//   }
//
// Company-wide keys go to the store of the abbreviation "SYS", per-user keys
// to the store of a user; the blob store keeps the long texts.

#include <QDateTime>
#include <QString>
#include <optional>

class TBcd;

// What the definitions of SETUP write through.
class ISetupDefaults {
public:
    virtual ~ISetupDefaults() = default;
    virtual void ws(const QString &key, const QString &value) = 0;
    virtual void wi(const QString &key, int value) = 0;
    virtual void wb(const QString &key, bool value) = 0;
    virtual void wd(const QString &key, const QDateTime &value) = 0;
    // A decimal default, stored in the store's locale-independent form.
    virtual void wf(const QString &key, const TBcd &value) = 0;
};

// What the definitions of SETUPBIN write through.
class ISetupBinDefaults {
public:
    virtual ~ISetupBinDefaults() = default;
    virtual void ws(const QString &key, const QString &value) = 0;
};

// SETUP, company-wide ("SYS").
void DefineSysSetupDefaults(ISetupDefaults &setup);
// SETUP, per user.
void DefineUserSetupDefaults(ISetupDefaults &setup);
// SETUPBIN, company-wide ("SYS").
void DefineSysSetupBinDefaults(ISetupBinDefaults &setup);
// SETUPBIN, per user.
void DefineUserSetupBinDefaults(ISetupBinDefaults &setup);

// The data folder of the Halvex accounting product as its installation left
// it in the registry (the default of "PfadBuchhaltung"): nothing when the
// product's key does not exist, empty when the key lacks the value (or holds
// one of another kind).
std::optional<QString> HalvexRegistryPfad();
