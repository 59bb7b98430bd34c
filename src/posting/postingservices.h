#pragma once
// What the posting engine needs from the layers above it: the serial-number
// assignment dialog of a position, the serial-number generator, the three
// dialogs of the positions tree, the shared progress window and the main
// window's status bar. The program fills them when it starts (the forms
// layer hands the dialogs on to the subjects' services in the module
// registry); tests set their own. A service that is not set counts as a
// dialog that was not shown, and a run without progress window is never
// cancelled.
//
//   TSernrAuswahl auswahl{menge, anzahl, beleg, artikel, kunde, position, lager, false};
//   if (PostingServices().SernrAuswahl && PostingServices().SernrAuswahl(auswahl)) ...
//
//   TPostingProgress progress(QStringLiteral("Lagerbestände werden aktualisiert"), keys.size());
//   for (...) { if (!progress.Step()) break; ... }  // closed at the end of the scope
//
// Every question the engine asks goes through the message box (zdmsgbox.h),
// which tests script as well. No service is called inside a transaction of
// the engine. Main thread only.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The serial numbers of one sales or purchase position (the dialog
// TfrmAtrBstSernrAuswahl). Menge and Anzahl are in and out: after a dialog
// that was shown, Anzahl holds the numbers assigned to the position and
// Menge the required count as a whole number.
struct TSernrAuswahl {
    TBcd Menge;
    int Anzahl = 0;
    qint64 AuftragLfdnr = 0;
    qint64 ArtikelLfdnr = 0;
    qint64 AdressenLfdnr = 0;
    qint64 AtrposLfdnr = 0;
    qint64 LagerLfdnr = 0;
    bool MengeAenderbar = false;

    QVariantMap ToMap() const;
    // Keys that are missing leave their member as it is.
    void FromMap(const QVariantMap &map);
};

// A run of the serial-number generator (TfrmArtsernrgen) for an article:
// Anzahl numbers proposed; with Speichern the confirmed numbers are written
// to ARTSERNR with the keys (0: none), else only handed back.
struct TArtsernrgenAuftrag {
    int Anzahl = 0;
    bool Speichern = false;
    qint64 LagerLfdnr = 0;
    qint64 ArtbuchLfdnr = 0;
    qint64 BstposLfdnr = 0;
    qint64 AtrposLfdnr = 0;
    qint64 LieferantenLfdnr = 0;
    qint64 KundenLfdnr = 0;
    qint64 ArtikelLfdnr = 0;

    QVariantMap ToMap() const;
    static TArtsernrgenAuftrag FromMap(const QVariantMap &map);
};

// The payment dialog (TfrmOPZahlE) of one open item, or of the marked ones
// (AnzahlMarkierte above 0: no amount, no discount, count and sum shown).
// The texts, accounts and date are in and out; the amount only in single mode.
struct TOPZahlE {
    TBcd OffenerBetrag;
    // What is owed without the cash discount: open once the discount's
    // deadline has passed. Only a payment beyond it is an overpayment;
    // below it, inside the deadline, the customer took less discount.
    TBcd OffenOhneSkonto;
    TBcd Zahlbetrag;
    QDateTime SkontoBis;
    TBcd SkontoBetrag;
    bool Verkauf = true;
    TBcd SummeMarkierte;
    int AnzahlMarkierte = 0;
    QString Buchungstext, Beleg, GeldKto, ErloesKto;
    // What to say when the money account is left empty although the
    // payment's accounting line needs one; empty when it needs none.
    QString GeldKtoFehlt;
    QDateTime Datum;

    QVariantMap ToMap() const;
    // Keys that are missing leave their member as it is.
    void FromMap(const QVariantMap &map);
    // What is open on the payment's day: after the discount's deadline without the discount.
    TBcd OffenAm(const QDateTime &datum) const;
};

// The open-item delete dialog (TfrmOPLoesch): what deleting shall include.
// The permissions are in; the choices, the date and the account in and out.
struct TOPLoesch {
    bool DelOP = true;
    bool DelZahl = false;
    bool DarfAusbuchen = false;
    bool HatZahlungen = false;
    bool DarfStornieren = false;
    bool FibuAktiv = false;
    QDateTime Datum;
    QString Konto;
    bool Ausbuchen = false;
    bool DelZahlFibu = false;
    bool DelOPFibu = false;

    QVariantMap ToMap() const;
    void FromMap(const QVariantMap &map);
};

struct TPostingServices {
    // True when the dialog was shown (the values are then updated).
    std::function<bool(TSernrAuswahl &auswahl)> SernrAuswahl;
    // True when the user confirmed; the numbers in grid order.
    std::function<bool(const TArtsernrgenAuftrag &auftrag, QStringList &nummern)> Artsernrgen;
    std::function<void(const QString &caption, int maximum)> StartProgress;
    // False when the user cancelled.
    std::function<bool()> StepProgress;
    std::function<void()> StopProgress;
    // The position dialogs (TfrmBestandPruefen, TfrmAtrArtstlst,
    // TfrmVKPreisChangeValue). True for Yes, "Übernehmen" and OK; the price
    // dialog hands the two write-back choices back on OK only.
    std::function<bool(qint64 artikelLfdnr, const TBcd &menge)> BestandPruefen;
    std::function<bool(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge)> AtrArtstlst;
    std::function<bool(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise)>
        VKPreisChangeValue;
    // The open-item dialogs; true when confirmed with OK.
    std::function<bool(TOPZahlE &daten)> OPZahlE;
    std::function<bool(TOPLoesch &daten)> OPLoesch;
    // The main window's status bar; an empty text clears it.
    std::function<void(const QString &text)> StatusText;
};

// The program's services; empty ones until the program (or a test) fills them.
TPostingServices &PostingServices();

// Calls the assignment dialog when one is installed; false when none is or it was not shown.
bool ShowSernrAuswahl(TSernrAuswahl &auswahl);
// Calls the generator when one is installed; false when none is or the user cancelled.
bool ShowArtsernrgen(const TArtsernrgenAuftrag &auftrag, QStringList &nummern);

// The position dialogs when installed; false (No, Cancel) when not.
bool ShowBestandPruefen(qint64 artikelLfdnr, const TBcd &menge);
bool ShowAtrArtstlst(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge);
bool ShowVKPreisChangeValue(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise);

// The open-item dialogs when installed; false (Cancel) when not.
bool ShowOPZahlE(TOPZahlE &daten);
bool ShowOPLoesch(TOPLoesch &daten);

// A text in the main window's status bar while a step runs, cleared when
// the scope ends (also on an error).
class TPostingStatus {
public:
    explicit TPostingStatus(const QString &text);
    ~TPostingStatus();
    TPostingStatus(const TPostingStatus &) = delete;
    TPostingStatus &operator=(const TPostingStatus &) = delete;
};

// The shared progress window for one run, closed when the scope ends
// (also on an error).
class TPostingProgress {
public:
    TPostingProgress(const QString &caption, int maximum);
    ~TPostingProgress();
    TPostingProgress(const TPostingProgress &) = delete;
    TPostingProgress &operator=(const TPostingProgress &) = delete;

    // One step; false once the user cancelled.
    bool Step();

private:
    bool FShown = false;
};
