// A tiny stand-in for the accounting program's interface library, built as
// a shared library in two forms: complete, and without WQRX_HoleKonto
// (WQRX_OHNE_HOLEKONTO). It answers as a library with one client (7), one
// batch (3), one account per kind and one payment term; an entry point whose
// constant arguments are not as the interface wants them answers -41.

#include <cstdint>
#include <cstring>

// Exports C functions that answer from their arguments alone and keep nothing between calls, so
// they may be called in any order and repeated. Where an entry point has constant arguments they
// are checked first, and a refused call leaves the caller's text buffers untouched. Otherwise Put
// writes the texts into those buffers. C linkage keeps the exported names unmangled, so they can
// be looked up by name at run time.
#define WQRX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int32_t kParameterFehler = -41;

// "Müller Buchhaltung" in Windows-1252.
const char kMandantName[] = "M\xFCller Buchhaltung";

// The width counts the terminating zero and must be at least 1. strncpy fills the unused rest with
// zeros, so the buffer must really hold width bytes: with width 6, "2,00" becomes four characters
// and two zeros.
void Put(char *buffer, int width, const char *text)
{
    std::strncpy(buffer, text, size_t(width - 1));
    buffer[width - 1] = '\0';
}

} // namespace

WQRX_EXPORT int32_t WQRX_Status()
{
    return 1;
}

WQRX_EXPORT int32_t WQRX_HoleMandantenNr(int32_t null, char *name)
{
    if (null != 0)
        return kParameterFehler;
    Put(name, 41, kMandantName);
    return 7;
}

WQRX_EXPORT int32_t WQRX_HoleStapelNr(int32_t null, int32_t mandantenNr, char *name)
{
    if (null != 0)
        return kParameterFehler;
    if (mandantenNr != 7)
        return -5;
    Put(name, 41, "Stapel Mai");
    return 3;
}

WQRX_EXPORT int32_t WQRX_ExistiertKonto(int32_t mandantenNr, const char *kontoNr, int32_t kontoArt)
{
    return mandantenNr == 7 && kontoArt == 1 && std::strcmp(kontoNr, "8400") == 0 ? 1 : 0;
}

WQRX_EXPORT int32_t WQRX_Peko(int32_t modus, int32_t, const char *record, int32_t)
{
    if (modus != 1 && modus != 2)
        return kParameterFehler;
    int32_t mandant = 0;
    // The client number sits in the first four bytes, in the machine's byte order. memcpy reads it
    // without needing an aligned address. The record must hold at least four bytes, since its
    // length is not looked at.
    std::memcpy(&mandant, record, 4);
    return mandant == 7 ? 0 : -5;
}

WQRX_EXPORT int32_t WQRX_Zahlungsziel(int32_t mandantenNr, int32_t eins, int32_t null, const char *, int32_t,
                                      const char *, int32_t, const char *, int32_t, int32_t, int32_t, const char *,
                                      int32_t, int32_t)
{
    if (eins != 1 || null != 0)
        return kParameterFehler;
    // Nothing is stored: client 7 gets 12 whatever term was passed.
    return mandantenNr == 7 ? 12 : -5;
}

WQRX_EXPORT int32_t WQRX_HoleZahlungsziel(int32_t null, int32_t, char *kurzName, int32_t *skontoTage,
                                          char *prozent1, int32_t *, char *prozent2, int32_t *nettoTage,
                                          int32_t *, int32_t *, char *bezeichnung, int32_t *zahlart,
                                          int32_t nummer, int32_t *naechste)
{
    if (null != 0)
        return kParameterFehler;
    *naechste = 1;
    // Other numbers end here with 0, after *naechste is set but before the remaining outputs are
    // touched.
    if (nummer != 1)
        return 0;
    Put(kurzName, 11, "SK2");
    *skontoTage = 14;
    Put(prozent1, 6, "2,00");
    Put(prozent2, 6, "0,00");
    *nettoTage = 30;
    Put(bezeichnung, 41, "14 Tage 2 %, 30 Tage netto");
    *zahlart = 1;
    return 1;
}

WQRX_EXPORT int32_t WQRX_BuchungEinfuegen(const char *record, int32_t)
{
    int32_t mandant = 0;
    std::memcpy(&mandant, record, 4);
    return mandant == 7 ? 0 : -5;
}

#ifndef WQRX_OHNE_HOLEKONTO
WQRX_EXPORT int32_t WQRX_HoleKonto(int32_t null, int32_t mandantenNr, int32_t kontoArt, int32_t null2,
                                   int32_t null3, char *kontoNr, char *name, char *dritter)
{
    if (null != 0 || null2 != 0 || null3 != 0)
        return kParameterFehler;
    if (mandantenNr != 7)
        return -5;
    if (kontoArt == 1) {
        Put(kontoNr, 8, "8400");
        Put(name, 41, "Erl\xF6se 19 % USt");
    } else {
        Put(kontoNr, 8, kontoArt == 4 ? "10000" : "70000");
        Put(name, 41, kontoArt == 4 ? "Debitoren" : "Kreditoren");
    }
    Put(dritter, 9, "");
    return 1;
}
#endif
