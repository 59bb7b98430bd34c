#pragma once
// The banking run: documents become one DTAUS file for the banking program.
// Mode 0 collects direct debits of sales invoices, mode 1 pays purchase
// documents, mode 2 pays customers their credit notes. The banking window
// (bankingfrm.h) holds the choices and drives a run; everything here works
// without widgets, so tests run it headless:
//
//   TBankingLauf lauf(bmLastschriften);
//   TBankingAuswahl auswahl;                 // what the page's controls say
//   auswahl.MitZahlweise = true;
//   auswahl.Zahlweise = QStringLiteral("Lastschrift");
//   const TBankingErgebnis ergebnis = lauf.Ausfuehren(auswahl, ordner, dateiname, owner);
//
// A run reads its settings (BK... of the company store), selects the
// documents, checks the bank data of each one's address (nothing is written
// while one is wrong), writes one payment per document into the file and
// only then, when the file is on disk, stamps the documents
// (BNKUEBERGAM, BNKUEBERGVON), their first open items (BNKUEBERGAM) and,
// when asked, their marks in one transaction: a file that cannot be written
// stamps nothing, and stamps that fail take the file away again, so a file
// on disk always matches the stamps. Every stop is told in a German message
// through the message-box functions; the questions that would overwrite a
// file or pay a document a second time keep the data without a person.
// Main thread only.

#include "base/bcd.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;
class TCustomAtrBst;

namespace Finance {

enum TBankingModus { bmLastschriften = 0, bmUeberweisungen = 1, bmGutschriften = 2 };

// The texts and keys that differ between the three modes.
struct TBankingTexte {
    const char *Seite;          // the window's page: "LA", "UB", "GS"
    const char *Caption;        // the window's caption and the error box's
    const char *Dateipraefix;   // "dtausLA", "dtausUW"
    const char *Einstellung;    // the ordering-party settings: "BKLA", "BKUB"
    const char *Zweck;          // the purpose lines: "BKLA", "BKUB", "BKUBGS"
    const char *LetztesDatum;   // the key of the last run's date
    const char *Hinweis;        // the hint of the last run, %s the date
    const char *Belege;         // "Aufträge", "Bestellungen", "Gutschriften" (the page's captions)
    const char *Zahlungen;      // "Lastschriften", "Überweisungen"
};
const TBankingTexte &BankingTexte(int modus);

// True when every character is a digit or "-"; an empty text passes.
bool ValidKtoNr(const QString &text);
// "-" for the date 0 (and no date), else the date in the short date format.
QString NullDateToStr(const QDateTime &date);
// "dtausLA20260315.DTA", "dtausUW20260315.DTA".
QString BankingDateiname(int modus, const QDate &heute);
// The hint of the last run: "(Die letzten Lastschriften wurden am 15.03.2026 erstellt.)".
QString BankingHinweis(int modus, const QDateTime &letzterLauf);

// What a run reads of the company's settings for its mode.
struct TBankingEinstellungen {
    bool Aktiv = true;
    QString BLZ, KtoNr, Auftraggeber;
    QString AusgabePfad;
    QString Verwendungszweck1, Verwendungszweck2;
    // 0: no check of an address's bank code length.
    int BLZMindestlaenge = 8;
    // The discount applies to the discountable part of a document only.
    bool SkontoArtikel = false;
    QString Programm;

    static TBankingEinstellungen Lesen(int modus);
};

// The output folder of the mode: the setting without blanks and without one
// trailing separator; empty when the setting is empty.
QString BankingAusgabePfad(int modus);

// The choices of the window's page.
struct TBankingAuswahl {
    // Only documents dated from this day on (when ticked and a date is set).
    bool AbDatum = false;
    QDate Datum;
    // Documents of this payment method; otherwise the marked documents.
    bool MitZahlweise = true;
    QString Zahlweise;
    bool MarkierenDanach = false;
    bool NurGebuchte = false;
    bool BankingProgrammAufrufen = false;
};

// One selected document with its address, as the run reads it.
struct TBankingBeleg {
    qint64 Lfdnr = 0;
    QString Auftragnr;
    qint64 KundenLfdnr = 0;
    QString Name, Name2, Vorname;
    QDateTime Datum, RgDatum, StorniertAm, BnkUebergAm;
    QString BnkUebergVon;
    int Skontotage = 0;
    TBcd Skonto, Endbetrag, EndbetragSkontierbar;
    // The purpose with the document's placeholders replaced.
    QString Verwendungszweck;
    // The address; AdresseGefunden false without a linked address row.
    bool AdresseGefunden = false;
    QString AdrNr, Kontoinhaber, BankKtoNr, AdrBLZ;
    // The first open item of the document; 0 when it has none.
    qint64 OffposLfdnr = 0;

    bool Storniert() const { return StorniertAm.isValid(); }
    bool Uebergeben() const { return BnkUebergAm.isValid() || !BnkUebergVon.trimmed().isEmpty(); }
};

// The amount to pay: the total rounded to the total-price places, as an
// absolute value, less the cash discount while it is due. Modes 0 and 2
// always grant it; mode 1 until the invoice date (else the document date)
// plus the discount days, today included. With skontoArtikel the discount
// is taken from the discountable part.
TBcd BankingBetrag(int modus, const TBankingBeleg &beleg, bool skontoArtikel, const QDate &heute);
// The account holder of the check: KONTOINHABER, else the document's NAME, else NAME2.
QString BankingKontoinhaber(const TBankingBeleg &beleg);
// The payee's (debtor's) name on the payment: KONTOINHABER, else NAME (or
// NAME2) followed by ", " and the first name.
QString BankingZahlungsname(const TBankingBeleg &beleg);

// The error and warning lists of the check pass.
struct TBankingPruefung {
    QString Fehler;
    QString Warnungen;
};
// Checks every document's bank data: the texts of the run, the bank-code
// rules of the DTAUS writer (range 10000000 to 89999999, at most 10 account
// digits, an account without a digit other than 0 counts as missing) and a
// missing open item of a document that would be paid; stops once either
// list is longer than 1000 characters. blzMindestlaenge 0: no length check.
TBankingPruefung BankingPruefen(int modus, const std::vector<TBankingBeleg> &belege, bool mitZahlweise,
                                int blzMindestlaenge);
// Whether the run pays the document: not cancelled and, choosing by
// payment method, not handed over before.
bool BankingZahlt(const TBankingBeleg &beleg, bool mitZahlweise);

struct TBankingErgebnis {
    // The file was written and the documents stamped.
    bool Erstellt = false;
    int Anzahl = 0;
    QString Datei;
};

class TBankingLauf {
public:
    explicit TBankingLauf(int modus) : FModus(modus) {}

    int Modus() const { return FModus; }
    // The whole run into the file ordner/dateiname; owner owns the message
    // boxes (may be none). Stops with a message at the first obstacle.
    // Database errors of the selection pass to the caller (nothing is
    // written then).
    TBankingErgebnis Ausfuehren(const TBankingAuswahl &auswahl, const QString &ordner, const QString &dateiname,
                                QWidget *owner);

    // The documents of the choice with their addresses, in number order.
    std::vector<TBankingBeleg> Lesen(const TBankingAuswahl &auswahl, const TBankingEinstellungen &einstellungen);

private:
    bool PruefeAuftraggeber(const TBankingEinstellungen &einstellungen, QWidget *owner) const;
    bool PruefeBelege(const std::vector<TBankingBeleg> &belege, const TBankingAuswahl &auswahl,
                      const TBankingEinstellungen &einstellungen, QWidget *owner) const;
    void Stempeln(const std::vector<const TBankingBeleg *> &bezahlt, bool markieren, const QDateTime &jetzt);
    void ProgrammAufrufen(const QString &programm, const QString &datei, QWidget *owner) const;
    void SelectBelege(TCustomAtrBst &belege, const TBankingAuswahl &auswahl) const;

    int FModus;
};

} // namespace Finance
