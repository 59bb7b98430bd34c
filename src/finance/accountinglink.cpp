/*
 * Loads a shared library at run time, looks up C functions in it by name and forwards calls to
 * them. Load must come first, since Bind searches the handle it leaves; each successful Bind fills
 * one slot of a pointer table indexed by TWQRXEntry. The WQRX_ methods go through Call, which
 * reads that slot and returns kWQRXKeinInit when it is empty, so an unbound function is never
 * jumped to. Unload empties the table and closes the handle. A replaceable factory at the end
 * decides which AccountingLink the program gets.
 */
#include "finance/accountinglink.h"

#include <QFile>
#include <algorithm>
#include <dlfcn.h>
#include <iterator>
#include <utility>

namespace Finance {

// The enum value is the index, so the names must stand in the order of TWQRXEntry: HoleKonto has
// the value 8 and gives the ninth name. A new entry needs its name at the same position and
// kWQRXEntryCount raised with it.
const char *WQRXEntryName(TWQRXEntry entry)
{
    static const char *const names[kWQRXEntryCount] = {
        "WQRX_Status",         "WQRX_HoleMandantenNr",  "WQRX_HoleStapelNr",
        "WQRX_ExistiertKonto", "WQRX_Peko",             "WQRX_Zahlungsziel",
        "WQRX_HoleZahlungsziel", "WQRX_BuchungEinfuegen", "WQRX_HoleKonto",
    };
    return names[int(entry)];
}

// ---- the shared library -------------------------------------------------------------------

TAccountingLibrary::TAccountingLibrary() = default;

TAccountingLibrary::~TAccountingLibrary()
{
    // A virtual call in a destructor runs this class's own Unload, not that of a derived class.
    Unload();
}

bool TAccountingLibrary::Load(const QString &fileName, QString &error)
{
    // A second Load replaces the first library; without this step the old handle would be
    // overwritten and could no longer be closed.
    Unload();
    // Bound now, so that a library whose own dependencies are missing is
    // refused here and not at its first call; local, so that the names of
    // one library never stand in for another's.
    FHandle = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (FHandle)
        return true;
    // dlerror hands out its message once and then clears it, so it is fetched a single time and
    // kept for the null test and the conversion.
    const char *text = dlerror();
    error = text ? QString::fromLocal8Bit(text) : QStringLiteral("unbekannter Fehler");
    return false;
}

bool TAccountingLibrary::Bind(TWQRXEntry entry)
{
    // With glibc a null handle equals RTLD_DEFAULT, and dlsym would then search the whole process
    // instead of failing.
    if (!FHandle)
        return false;
    // A failed lookup stores null, which keeps Call on its kWQRXKeinInit branch for this entry.
    FEntries[int(entry)] = dlsym(FHandle, WQRXEntryName(entry));
    return FEntries[int(entry)] != nullptr;
}

void TAccountingLibrary::Unload()
{
    // The pointers lead into the library's code and would dangle after dlclose.
    std::fill(std::begin(FEntries), std::end(FEntries), nullptr);
    if (FHandle)
        dlclose(FHandle);
    FHandle = nullptr;
}

// E picks the slot and F is the function type the slot is cast to; Args are deduced from the call.
// A void pointer carries no signature, so the compiler cannot compare F with the library: the
// widths and order in F must match the C function exactly.
template <TWQRXEntry E, typename F, typename... Args>
int32_t TAccountingLibrary::Call(Args... args)
{
    void *entry = FEntries[int(E)];
    if (!entry)
        return kWQRXKeinInit;
    return reinterpret_cast<F *>(entry)(args...);
}

int32_t TAccountingLibrary::WQRX_Status()
{
    return Call<TWQRXEntry::Status, int32_t()>();
}

int32_t TAccountingLibrary::WQRX_HoleMandantenNr(int32_t null, char *name)
{
    return Call<TWQRXEntry::HoleMandantenNr, int32_t(int32_t, char *)>(null, name);
}

int32_t TAccountingLibrary::WQRX_HoleStapelNr(int32_t null, int32_t mandantenNr, char *name)
{
    return Call<TWQRXEntry::HoleStapelNr, int32_t(int32_t, int32_t, char *)>(null, mandantenNr, name);
}

int32_t TAccountingLibrary::WQRX_ExistiertKonto(int32_t mandantenNr, const char *kontoNr, int32_t kontoArt)
{
    return Call<TWQRXEntry::ExistiertKonto, int32_t(int32_t, const char *, int32_t)>(mandantenNr, kontoNr,
                                                                                      kontoArt);
}

int32_t TAccountingLibrary::WQRX_Peko(int32_t modus, int32_t kontoArt, const char *record, int32_t fehlerZeigen)
{
    return Call<TWQRXEntry::Peko, int32_t(int32_t, int32_t, const char *, int32_t)>(modus, kontoArt, record,
                                                                                     fehlerZeigen);
}

int32_t TAccountingLibrary::WQRX_Zahlungsziel(int32_t mandantenNr, int32_t eins, int32_t null,
                                              const char *kurzName, int32_t skontoTage, const char *prozent1,
                                              int32_t tageB, const char *prozent2, int32_t nettoTage, int32_t d,
                                              int32_t e, const char *bezeichnung, int32_t zahlart,
                                              int32_t fehlerZeigen)
{
    using F = int32_t(int32_t, int32_t, int32_t, const char *, int32_t, const char *, int32_t, const char *, int32_t,
                      int32_t, int32_t, const char *, int32_t, int32_t);
    return Call<TWQRXEntry::Zahlungsziel, F>(mandantenNr, eins, null, kurzName, skontoTage, prozent1, tageB,
                                             prozent2, nettoTage, d, e, bezeichnung, zahlart, fehlerZeigen);
}

int32_t TAccountingLibrary::WQRX_HoleZahlungsziel(int32_t null, int32_t mandantenNr, char *kurzName,
                                                  int32_t *skontoTage, char *prozent1, int32_t *tageB,
                                                  char *prozent2, int32_t *nettoTage, int32_t *d, int32_t *e,
                                                  char *bezeichnung, int32_t *zahlart, int32_t nummer,
                                                  int32_t *naechsteNummer)
{
    using F = int32_t(int32_t, int32_t, char *, int32_t *, char *, int32_t *, char *, int32_t *, int32_t *,
                      int32_t *, char *, int32_t *, int32_t, int32_t *);
    return Call<TWQRXEntry::HoleZahlungsziel, F>(null, mandantenNr, kurzName, skontoTage, prozent1, tageB, prozent2,
                                                 nettoTage, d, e, bezeichnung, zahlart, nummer, naechsteNummer);
}

int32_t TAccountingLibrary::WQRX_BuchungEinfuegen(const char *record, int32_t fehlerZeigen)
{
    return Call<TWQRXEntry::BuchungEinfuegen, int32_t(const char *, int32_t)>(record, fehlerZeigen);
}

int32_t TAccountingLibrary::WQRX_HoleKonto(int32_t null, int32_t mandantenNr, int32_t kontoArt, int32_t null2,
                                           int32_t null3, char *kontoNr, char *name, char *dritter)
{
    using F = int32_t(int32_t, int32_t, int32_t, int32_t, int32_t, char *, char *, char *);
    return Call<TWQRXEntry::HoleKonto, F>(null, mandantenNr, kontoArt, null2, null3, kontoNr, name, dritter);
}

// ---- the backend OpenWQRX uses ----------------------------------------------------------------

namespace {

TAccountingLinkFactory &LinkFactory()
{
    // Constructed at the first call, so a factory can be set even while other static objects are
    // still being initialised.
    static TAccountingLinkFactory factory;
    return factory;
}

} // namespace

TAccountingLinkFactory SetAccountingLinkFactory(TAccountingLinkFactory factory)
{
    return std::exchange(LinkFactory(), std::move(factory));
}

std::unique_ptr<AccountingLink> MakeAccountingLink()
{
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (LinkFactory())
        return LinkFactory()();
    return std::make_unique<TAccountingLibrary>();
}

} // namespace Finance
