#pragma once
// TDataModule: a container that owns the objects of a cache (a provider and
// the client datasets that read through it) and lets a client dataset find
// its provider by name, as a data module does on the platform. Objects are
// destroyed in the reverse order of their adding: the datasets added after
// their provider go first.

#include <QString>
#include <memory>
#include <vector>

class TDataSetProvider;

class TDataModule {
public:
    TDataModule() = default;
    ~TDataModule()
    {
        while (!FObjects.empty())
            FObjects.pop_back();
    }
    TDataModule(const TDataModule &) = delete;
    TDataModule &operator=(const TDataModule &) = delete;

    template <typename T, typename... Args>
    T &Add(Args &&...args)
    {
        auto object = std::make_unique<TOwned<T>>(std::forward<Args>(args)...);
        T &result = object->Value;
        FObjects.push_back(std::move(object));
        return result;
    }

    void RegisterProvider(TDataSetProvider *provider) { FProviders.push_back(provider); }
    void UnregisterProvider(TDataSetProvider *provider) { std::erase(FProviders, provider); }
    // The registered provider of that name (case ignored), or none.
    TDataSetProvider *FindProvider(const QString &name) const;

private:
    struct TOwnedBase {
        virtual ~TOwnedBase() = default;
    };
    template <typename T>
    struct TOwned : TOwnedBase {
        template <typename... Args>
        explicit TOwned(Args &&...args) : Value(std::forward<Args>(args)...) {}
        T Value;
    };
    std::vector<std::unique_ptr<TOwnedBase>> FObjects;
    std::vector<TDataSetProvider *> FProviders;
};
