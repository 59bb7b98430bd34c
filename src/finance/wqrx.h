#pragma once
// TWQRX: the one binding of the accounting program Ledrano's interface
// library, WQRXInterface(), made by OpenWQRX. It finds the library in the
// folder that ledrano.ini names, takes the newest file whose version fits,
// binds the nine entry points through an AccountingLink (accountinglink.h),
// packs the personal-account and booking records byte by byte and gives the
// German texts of the library's error codes. The accounting export, the
// options' accounting page, the payment entry and the article window use it
// (the windows through the module registry's Ledrano service).
//
//   if (!OpenWQRX())
//       return;                                  // the reason was shown
//   TWQRX &wqrx = *WQRXInterface();
//   wqrx.MandantenNr = mandant;
//   QString nr, name, dritter;
//   if (!wqrx.HoleKonto(kaSachkonto, nr, name, dritter))
//       MsgError(Format(WQRXResFehler, {wqrx.Get_ErrorMsg()}));
//   else if (wqrx.Ergebnis == 1)
//       konto = nr;
//
// Finding the library: key ProgPfad of section LEDRANO of "ledrano.ini" in
// the system's configuration folder (GetWindowsdir; tests name another with
// SetLedranoIniFolder). In that folder the candidates "WQRX80.so",
// "WQRX72.so", "WQRX71.so", "WQRX70.so" and "WQRX62.so" are tried in this
// order; a file is taken when its version (GetBuildInfo: a version stamp, or
// the version in the name of the file a link points to, "WQRX62.so ->
// libwqrx.so.6.2.1.0") has a higher major, or the same major and at least
// the wanted minor, or major 1. "WQRX62.so" speaks the 6.2 interface
// (kind 3: the 164-byte booking), all others the 7.x/8.0 one (kind 4: 218
// bytes).
//
// Numbers go out as texts with two decimals, rounded half away from zero;
// with ConvertDS (program INI, section of this computer, key LDConvertDS,
// default on) the decimal separator is always a comma. Texts go out as
// Windows-1252, cut to their field. No byte beyond a record's size is ever
// written: a field outside its record raises EAssertionFailed.
//
// Messages go through the message box (OK only, no owner). An entry point's
// negative result is not shown here: the operation answers false (or the
// raw result), FehlerNr holds the code and Get_ErrorMsg its text, which the
// callers show with WQRXResFehler.
//
// Main thread only; the one object is not locked.

#include "base/bcd.h"
#include "finance/accountinglink.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace Finance {

// The callers' frame around Get_ErrorMsg.
inline const QString WQRXResFehler = QStringLiteral("Es ist ein Fehler aufgetreten:\r\n%s");

// Account kinds of the library.
enum TWQRXKontoArt : int32_t { kaSachkonto = 1, kaKreditor = 2, kaDebitor = 4 };

// The interface kinds; 0 before Init, 1 while it runs.
enum TWQRXSchnittstelle : int { wsKeine = 0, wsSuche = 1, wsVersion62 = 3, wsVersion7 = 4 };

// The record sizes.
inline constexpr int kPekoGroesse = 631;
inline constexpr int kBuchungGroesse7 = 218;
inline constexpr int kBuchungGroesse62 = 164;

// The personal account of a customer or supplier that Peko sends.
struct TWQRXPersonenkonto {
    bool Mahnsperre = false;   // ADRMAHNSPERRE
    int32_t SkontoTage = 0;    // ADRSKONTOTAGE
    int32_t ZahlungIn = 0;     // ADRZAHLUNGIN: net payment days
    QString KontoNr;           // 7
    QString AdressNr;          // 8, trimmed when packed
    QString Name1;             // 40
    QString Anrede;            // 15
    QString Name2;             // 40
    QString UstIdNr;           // 15
    QString Land;              // 3
    QString Plz;               // 6
    QString Ort;               // 30
    QString Strasse;           // 30
    QString BankName;          // 27
    QString BankKontoNr;       // 16
    QString BLZ;               // 8
    TBcd SkontoProzent;        // as a number text of 5
    QString Name3;             // 40
    QString Anrede3;           // 15
    QString Telefon;           // 20
    QString Fax;               // 20
    QString EMail;             // 40
    QString Bemerkung;         // 40
};

// One booking that BuchungEinfuegen sends (MandantenNr and StapelNr of the
// object go with it).
struct TWQRXBuchung {
    int32_t ZahlungszielNr = 0;  // 0: none
    int32_t SollKontoArt = 0;    // TWQRXKontoArt
    int32_t HabenKontoArt = 0;
    QDate Buchungsdatum;         // "ddmmyy"; empty when null
    QDate Belegdatum;            // "ddmmyy"; empty when null
    QString Beleg;               // 8
    QString Buchungstext;        // 35
    QString SollKonto;           // 7
    QString HabenKonto;          // 7
    TBcd Brutto;                 // as a number text of 12
    TBcd SteuerProzent;          // as a number text of 5
};

// A payment term of the accounting client.
struct TWQRXZahlungsziel {
    QString Bezeichnung;    // 40
    int32_t E = 0;
    TBcd Prozent1;
    TBcd Prozent2;
    int32_t A = 0;          // discount days
    int32_t B = 0;          // second days value
    int32_t D = 0;
    int32_t C = 0;          // net payment days
    int32_t F = 0;          // payment method: 0 none, 1 transfer, 2 cheque, 3 collection, 4 direct debit
    QString KurzName;       // 10
    int32_t Nummer = 0;     // the term's number in the accounting program
};

// The outputs of HoleZahlungsziel; the percents as decimals.
struct TWQRXZahlungszielDaten {
    QString KurzName;
    int32_t SkontoTage = 0;
    TBcd Prozent1;
    int32_t TageB = 0;
    TBcd Prozent2;
    int32_t NettoTage = 0;
    int32_t D = 0;
    int32_t E = 0;
    QString Bezeichnung;
    int32_t Zahlart = 0;
    int32_t NaechsteNummer = 0;
};

class TWQRX {
public:
    // The link carries the calls; ConvertDS is read from the program INI.
    explicit TWQRX(std::unique_ptr<AccountingLink> link);
    virtual ~TWQRX();
    TWQRX(const TWQRX &) = delete;
    TWQRX &operator=(const TWQRX &) = delete;

    // ---- finding and loading the library (OpenWQRX runs them)
    // The version test: false with its message when nothing fits.
    bool Init();
    // Loads the chosen file and binds the entry points; false with its
    // message when the file cannot be loaded or lacks one. True at once when
    // loaded.
    bool Load();
    // Frees the library; false when none was loaded.
    bool Unload();
    // WQRX_Status: its raw result into FehlerNr; true when it is 1.
    bool Status();

    // ---- results
    // Ergebnis takes the result; FehlerNr a negative one, else 0.
    bool CheckError(int32_t result);
    // The German text for FehlerNr.
    QString Get_ErrorMsg() const;
    static QString ErrorMsg(int32_t fehlerNr);

    // ---- client, batch, accounts
    // On success MandantenNr and MandantenName are the chosen client (0 and
    // empty when none was chosen), on failure 0 and empty: callers take a
    // number only when it is not 0.
    bool HoleMandantenNr();
    // The batch of MandantenNr into StapelNr and StapelName, as above.
    bool HoleStapelNr();
    // Clears the three outputs; fills them only on success. Callers take
    // the number only when Ergebnis is 1 (an account was chosen).
    bool HoleKonto(int32_t kontoArt, QString &kontoNr, QString &name, QString &dritter);
    // The raw result: 1 when the account exists.
    int32_t ExistiertKonto(const QString &kontoNr, int32_t kontoArt);
    // Creates (modus 1) or updates (2) the personal account in Personenkonto.
    bool Peko(int32_t modus, int32_t kontoArt, bool fehlerZeigen);
    // Sends Buchung in the layout of the interface kind; false without
    // calling the library when no kind is chosen.
    bool BuchungEinfuegen(bool fehlerZeigen);

    // ---- payment terms
    // The new term's number, or the negative error code.
    int32_t Zahlungsziel(const QString &kurzName, int32_t skontoTage, const TBcd &prozent1, int32_t tageB,
                         const TBcd &prozent2, int32_t nettoTage, int32_t d, int32_t e, const QString &bezeichnung,
                         int32_t zahlart, bool fehlerZeigen);
    // The raw result (1 or more when the term exists); the outputs are
    // cleared when it is below 1, the next number is taken in any case.
    int32_t HoleZahlungsziel(int32_t nummer, TWQRXZahlungszielDaten &daten);

    // ---- conversions
    // Two decimals, rounded half away from zero; with ConvertDS a comma.
    QString Num2Str(const TBcd &value) const;
    // The reverse; an empty text, or one that is no number, gives 0.
    TBcd StrToNum(const QString &text) const;
    // The first n characters as Windows-1252 bytes and a NUL (n+1 bytes at most).
    static void TA(const QString &text, char *buffer, int n);
    // A NUL-terminated buffer of at most size bytes as text.
    static QString FromBuffer(const char *buffer, int size);
    // The two records as they are sent.
    QByteArray PekoRecord() const;
    QByteArray BuchungRecord() const;

    // ---- state
    QString LedranoPfad;          // the accounting program's folder, with "/"
    QString DLLName;              // the file the version test chose
    int Schnittstelle = wsKeine;  // TWQRXSchnittstelle
    bool Loaded = false;
    int32_t FehlerNr = 0;
    int32_t Ergebnis = 0;
    QString MandantenName;
    int32_t MandantenNr = 0;
    QString StapelName;
    int32_t StapelNr = 0;
    TWQRXPersonenkonto Personenkonto;
    TWQRXBuchung Buchung;
    bool ConvertDS = true;

private:
    bool TestDLL(const QString &fileName, int major, int minor, int kind);
    // A client's or batch's number and name (the buffer) from a call's result.
    bool Auswahl(int32_t result, const char *name, int32_t &nr, QString &text);

    std::unique_ptr<AccountingLink> FLink;
};

// The payment terms of one accounting client, for one export run.
class TWQRXZahlungszielItems {
public:
    explicit TWQRXZahlungszielItems(TWQRX &wqrx) : FWQRX(wqrx) {}
    virtual ~TWQRXZahlungszielItems() = default;

    virtual void Clear() { FItems.clear(); }
    TWQRXZahlungsziel &Add();
    int Count() const { return int(FItems.size()); }
    TWQRXZahlungsziel &Items(int i) { return *FItems.at(size_t(i)); }

    // The client's terms from number 1 on, following each term's next
    // number; stops when it repeats the current one, names one read before
    // (a library answering a cycle cannot hang the run) or is below 1.
    void ReadZahlungsziele();
    // The number of the first term with these values (and none of the
    // others); without one, creates "BT-<n>" with the smallest free n and
    // answers its number (negative: the error code, the term is listed all
    // the same).
    int32_t NeedZahlungsziel(int32_t skontoTage, const TBcd &skontoProzent, int32_t nettoTage, int32_t zahlart,
                             bool fehlerZeigen);
    // The term of the short name, case ignored; nullptr when none.
    TWQRXZahlungsziel *FindZahlungszielName(const QString &name);

private:
    TWQRX &FWQRX;
    std::vector<std::unique_ptr<TWQRXZahlungsziel>> FItems;
};

// The folder "ledrano.ini" is read from: GetWindowsdir() unless a test named
// another. Returns the one named before; empty restores the system's.
QString SetLedranoIniFolder(const QString &folder);
QString LedranoIniFolder();
// ProgPfad of section LEDRANO of ledrano.ini; empty when there is none.
QString GetLedranoPfad();

// Makes sure WQRXInterface() exists and is ready; false (with the reason
// shown, no object left) when it cannot be.
bool OpenWQRX();
// The one object; nullptr until OpenWQRX succeeded.
TWQRX *WQRXInterface();
// Frees the object and unloads its library (at the end of the program; tests).
void FreeWQRX();

} // namespace Finance
