#pragma once
// AccountingLink: the accounting program Ledrano's interface library as we
// call it. The library ("WQRX62.so" ... "WQRX80.so", C linkage) offers nine
// entry points; this interface has them with the library's names, argument
// order, widths and results, so that TWQRX (wqrx.h) packs its buffers once
// and any backend carries them:
//
//   TAccountingLibrary   opens the shared library and calls into it;
//   a fake of the tests  records the calls with their bytes and answers from
//                        a script.
//
// Life cycle: Load one file, Bind the entry points by name (each answers
// whether the library has it), call them, Unload. An entry point called while
// it is not bound answers kWQRXKeinInit and does not reach the library.
//
// Buffers are the caller's: a text field of width n+1 holds at most n
// Windows-1252 characters and a NUL; numbers are 32-bit; switches -1 or 0.
// Output buffers have the widths the table of each entry point gives
// (kWQRX... below), records the size of their layout.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace Finance {

// The library's code for a call before the interface was set up.
inline constexpr int32_t kWQRXKeinInit = -40;

// Widths of the buffers the entry points write or read.
inline constexpr int kWQRXNameBreite = 41;         // client, batch, account name, term description
inline constexpr int kWQRXKontoNrBreite = 8;       // account number of WQRX_HoleKonto
inline constexpr int kWQRXDritterTextBreite = 9;   // third output of WQRX_HoleKonto
inline constexpr int kWQRXKurzNameBreite = 11;     // short name of a payment term
inline constexpr int kWQRXProzentBreite = 6;       // a percent as a number text

// The nine entry points in the order the library is searched for them.
enum class TWQRXEntry {
    Status,
    HoleMandantenNr,
    HoleStapelNr,
    ExistiertKonto,
    Peko,
    Zahlungsziel,
    HoleZahlungsziel,
    BuchungEinfuegen,
    HoleKonto,
};
inline constexpr int kWQRXEntryCount = 9;
// "WQRX_Status" ... "WQRX_HoleKonto".
const char *WQRXEntryName(TWQRXEntry entry);

class AccountingLink {
public:
    virtual ~AccountingLink() = default;

    // Opens the library file; false with the loader's error text.
    virtual bool Load(const QString &fileName, QString &error) = 0;
    // Binds the entry point; false when the loaded library lacks it.
    virtual bool Bind(TWQRXEntry entry) = 0;
    // Forgets the entry points and frees the library; nothing when none is loaded.
    virtual void Unload() = 0;

    virtual int32_t WQRX_Status() = 0;
    // name: kWQRXNameBreite bytes.
    virtual int32_t WQRX_HoleMandantenNr(int32_t null, char *name) = 0;
    virtual int32_t WQRX_HoleStapelNr(int32_t null, int32_t mandantenNr, char *name) = 0;
    virtual int32_t WQRX_ExistiertKonto(int32_t mandantenNr, const char *kontoNr, int32_t kontoArt) = 0;
    // record: the 631-byte personal-account record.
    virtual int32_t WQRX_Peko(int32_t modus, int32_t kontoArt, const char *record, int32_t fehlerZeigen) = 0;
    virtual int32_t WQRX_Zahlungsziel(int32_t mandantenNr, int32_t eins, int32_t null, const char *kurzName,
                                      int32_t skontoTage, const char *prozent1, int32_t tageB,
                                      const char *prozent2, int32_t nettoTage, int32_t d, int32_t e,
                                      const char *bezeichnung, int32_t zahlart, int32_t fehlerZeigen) = 0;
    virtual int32_t WQRX_HoleZahlungsziel(int32_t null, int32_t mandantenNr, char *kurzName, int32_t *skontoTage,
                                          char *prozent1, int32_t *tageB, char *prozent2, int32_t *nettoTage,
                                          int32_t *d, int32_t *e, char *bezeichnung, int32_t *zahlart,
                                          int32_t nummer, int32_t *naechsteNummer) = 0;
    // record: the booking record, 218 bytes (7.x/8.0) or 164 bytes (6.2).
    virtual int32_t WQRX_BuchungEinfuegen(const char *record, int32_t fehlerZeigen) = 0;
    // kontoNr: kWQRXKontoNrBreite, name: kWQRXNameBreite, dritter: kWQRXDritterTextBreite bytes.
    virtual int32_t WQRX_HoleKonto(int32_t null, int32_t mandantenNr, int32_t kontoArt, int32_t null2,
                                   int32_t null3, char *kontoNr, char *name, char *dritter) = 0;
};

// The backend that loads the shared library.
class TAccountingLibrary : public AccountingLink {
public:
    TAccountingLibrary();
    ~TAccountingLibrary() override;
    TAccountingLibrary(const TAccountingLibrary &) = delete;
    TAccountingLibrary &operator=(const TAccountingLibrary &) = delete;

    bool Load(const QString &fileName, QString &error) override;
    bool Bind(TWQRXEntry entry) override;
    void Unload() override;

    int32_t WQRX_Status() override;
    int32_t WQRX_HoleMandantenNr(int32_t null, char *name) override;
    int32_t WQRX_HoleStapelNr(int32_t null, int32_t mandantenNr, char *name) override;
    int32_t WQRX_ExistiertKonto(int32_t mandantenNr, const char *kontoNr, int32_t kontoArt) override;
    int32_t WQRX_Peko(int32_t modus, int32_t kontoArt, const char *record, int32_t fehlerZeigen) override;
    int32_t WQRX_Zahlungsziel(int32_t mandantenNr, int32_t eins, int32_t null, const char *kurzName,
                              int32_t skontoTage, const char *prozent1, int32_t tageB, const char *prozent2,
                              int32_t nettoTage, int32_t d, int32_t e, const char *bezeichnung, int32_t zahlart,
                              int32_t fehlerZeigen) override;
    int32_t WQRX_HoleZahlungsziel(int32_t null, int32_t mandantenNr, char *kurzName, int32_t *skontoTage,
                                  char *prozent1, int32_t *tageB, char *prozent2, int32_t *nettoTage, int32_t *d,
                                  int32_t *e, char *bezeichnung, int32_t *zahlart, int32_t nummer,
                                  int32_t *naechsteNummer) override;
    int32_t WQRX_BuchungEinfuegen(const char *record, int32_t fehlerZeigen) override;
    int32_t WQRX_HoleKonto(int32_t null, int32_t mandantenNr, int32_t kontoArt, int32_t null2, int32_t null3,
                           char *kontoNr, char *name, char *dritter) override;

private:
    template <TWQRXEntry E, typename F, typename... Args>
    int32_t Call(Args... args);

    void *FHandle = nullptr;
    void *FEntries[kWQRXEntryCount] = {};
};

// What OpenWQRX creates its link with: the library backend unless a test
// set another. Returns the factory set before; an empty one restores the
// library backend.
using TAccountingLinkFactory = std::function<std::unique_ptr<AccountingLink>()>;
TAccountingLinkFactory SetAccountingLinkFactory(TAccountingLinkFactory factory);
std::unique_ptr<AccountingLink> MakeAccountingLink();

} // namespace Finance
