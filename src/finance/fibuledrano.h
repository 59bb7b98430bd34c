#pragma once
// The Ledrano target of the accounting export: each booking goes to the
// accounting program through its interface library (TWQRX, wqrx.h). Before
// the booking itself, the debit and then the credit account are checked:
// a nominal account must exist, a customer's or supplier's account is
// created or updated from the booking's document and address as the
// company's settings allow; invoices get the payment term of their
// document's conditions (made once per run when Ledrano has none).
//
//   TFibuLedranoZiel ziel(*WQRXInterface(), fehlerZeigen);
//   ziel.ZahlungszieleLesen();
//   lauf.Uebergeben([&](TCustomFibu &b) { return ziel.Buchung(b); });
//
// StartLedrano runs the whole transfer as the wizard's Ledrano page asks.
// Without widgets; main thread only.

#include <QString>
#include <memory>

class TCustomFibu;

namespace Finance {

class TWQRX;
class TWQRXZahlungszielItems;
class TFibuExportLauf;
struct TFibuAuswahl;

// The library's payment method of a document's payment method text, by
// case-insensitive parts, the last match winning: "ÜBERWEISUNG" 1,
// "ABBUCHUNG" 4, "EINZUG" 3, "SCHECK" 2, "LASTSCHRIFT" 4, "VORKASSE" 1;
// 0 without a match.
int FibuZahlart(const QString &zahlweise);

// A page's number field; anything that is no number counts as 0.
int FibuNummer(const QString &text);

class TFibuLedranoZiel {
public:
    // KtoAutomAnlegen and KtoAutomAktual are read from the company's settings.
    TFibuLedranoZiel(TWQRX &wqrx, bool fehlerZeigen);
    ~TFibuLedranoZiel();

    // The client's payment terms, once before the first booking.
    void ZahlungszieleLesen();
    // Empty when the booking went over, else why not.
    QString Buchung(const TCustomFibu &buchung);

    bool KtoAutomAnlegen = true;
    bool KtoAutomAktual = true;

private:
    // The side's account checked, created or updated; empty when fine.
    QString Konto(const TCustomFibu &buchung, const QString &konto, int kontoArt);
    void Personenkonto(const TCustomFibu &buchung, const QString &konto);
    // The payment term of an invoice booking, 0 for the other kinds; its error text in fehler.
    int Zahlungsziel(const TCustomFibu &buchung, QString &fehler);

    TWQRX &FWQRX;
    bool FFehlerZeigen;
    std::unique_ptr<TWQRXZahlungszielItems> FZiele;
};

// The Ledrano page's run: opens the library, takes client and batch from
// the page's number fields (both must be set), hands the selection over and
// ends with the end message. False when it stopped before the bookings or a
// booking failed; gelaufen (when given) tells whether the bookings were run.
bool StartLedrano(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const QString &mandantNr,
                  const QString &stapelNr, bool fehlerZeigen, bool *gelaufen = nullptr);

} // namespace Finance
