#pragma once
// TImpAuftragKunde: finds, updates or creates the customer address (or the
// delivery address) of an imported order. GUI-free: the imported-orders
// window holds one for its take-over, which calls UebernehmeAdresse per
// address bag and stops an order on 0.
//
//   TStringList log;
//   TImpAuftragKunde abgleich(log);             // settings read from the company
//   abgleich.Auftrag = &auftrag;                // its STEUERINKL and the definition's
//   const TImpAdressEinstellung &k = abgleich.Einstellungen.Kunde;
//   qint64 lfdnr = abgleich.UebernehmeAdresse(bag, k.NrArt, 0, k.ReadOnly, k.Modus);
//
// All matching works on one customer object, which holds at most one
// current address. Missing data never raises: the line goes to the log,
// the counters say what happened and the answer is 0. Database errors
// raise; the caller owns the transaction around an order.
//
// A search needs at least one criterion: with every search setting off or
// every searched value empty nothing is found (a lone customer would
// otherwise get every order), and a new address is made.

#include "db/znpoolobject.h"
#include "model/btobj_addresses.h"

#include <QString>

class TStringList;
class TXMLAdresse;
class TXMLAuftrag;

// How the imported number of one kind of address is used.
struct TImpAdressEinstellung {
    bool Uebernehmen = true; // assign or create the address at all
    QString NrArt;           // "N" customer number, "I" record number
    QString Modus;           // "J" always, "E" when still free, "N" never
    bool ReadOnly = false;   // with "J": never overwrite the stored address
};

struct TImpKundenEinstellungen {
    TImpAdressEinstellung Kunde, Lieferadresse;
    // Search addresses that came without a number.
    bool Suchen = true;
    bool SuchenPLZ = true, SuchenStrasse = true, SuchenVorname = true, SuchenName = true, SuchenFirma = true,
         SuchenEMail = true;
    // Leading characters compared; 0 compares the whole text.
    int StrasseZeichen = 0, VornameZeichen = 0, NameZeichen = 0, FirmaZeichen = 0;
    // New addresses always draw from the number range.
    bool Nummernkreis = false;

    // The company's settings ("AtrXMLImp..." keys).
    static TImpKundenEinstellungen Lesen();
};

// The take-over's counts.
struct TImpUebernahmeZaehler {
    int Uebernommen = 0;   // orders taken over
    int Fehler = 0;        // orders failed
    int Zugeordnet = 0;    // addresses assigned from the master data
    int Angelegt = 0;      // addresses created
    int OhneName = 0;      // addresses not created for want of a name
};

class TImpAuftragKunde {
public:
    // Lines go to log; the settings are read from the company.
    explicit TImpAuftragKunde(TStringList &log);
    ~TImpAuftragKunde();
    TImpAuftragKunde(const TImpAuftragKunde &) = delete;
    TImpAuftragKunde &operator=(const TImpAuftragKunde &) = delete;

    TImpKundenEinstellungen Einstellungen;
    TImpUebernahmeZaehler Zaehler;
    // The order whose addresses are matched (its and its definition's
    // STEUERINKL); none leaves the tax mode to the bag.
    const TXMLAuftrag *Auftrag = nullptr;

    TKunde &Kunde() const { return *FKunde; }

    // The current address equals the bag in TITEL, VORNAME, NAME, NAME2,
    // NAME3, STRASSE, LAND, PLZ and ORT (with full also the telephone
    // numbers, FAX, EMAIL and INTERNET), whole texts ignoring case.
    bool CompareKunde(const TXMLAdresse &bag, bool full) const;
    // Exactly one customer matching the searched values becomes current;
    // two or more log a warning. Without a criterion nothing is found.
    bool FindKunde(const TXMLAdresse &bag);
    // Inserts a customer from the template "0", numbered number when no
    // other customer has it, else by the customer-number range; posted,
    // left in edit with its proposed account number.
    void NewKunde(const QString &number);
    // The record number of the address to use for the bag, or 0 (logged and
    // counted). kind 0: customer address, 1: delivery address.
    qint64 UebernehmeAdresse(const TXMLAdresse &bag, const QString &nrArt, int kind, bool readOnly,
                             const QString &modus);

private:
    bool SucheNachNummer(const QString &nr, const QString &nrArt);
    qint64 Zugeordnet();
    qint64 OhneAdresse(const char *zeile, int kind, const QString &nr);
    void Schreiben(const TXMLAdresse &bag);
    void SchreibeSteuerInkl(const TXMLAdresse &bag);
    void Log(const QString &line);

    TStringList &FLog;
    TZNObjHandle<TKunde> FKunde;
};

// True when the whole text is "j", "y", "t" or "1" in any case.
bool XMLStrToBool(const QString &text);
