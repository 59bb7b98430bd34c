#pragma once
// The print data of the address windows: address labels and lists
// ("Kun", "Lfr", "Mab"), contact persons, a representative's customers, a
// supplier's programme with its margins, individual prices of an address,
// the articles a customer bought or a supplier delivered, the contact
// history, the tasks and the serial numbers of an address. Each follows the
// common shape of TCustomBTDrucken: the master object as variables, the
// detail object as table rows, a group item for every address, "Mark" for
// the user's own mark, country names under the object's prefix.
//
//   SimplePrint(this, MakeDrucken<TDruckenAdresse>, QStringLiteral("Kun"), QStringLiteral("E"),
//               0, kundenListe, grid->OrderBy());

#include "db/znpoolobject.h"
#include "printing/btdrucken.h"
#include "printing/btdruckensernr.h"

#include <QList>

class TAdressen;
class TCustomAdressen;
class TAdressenZuord;
class TAnsprech;
class TArtikel;
class TArtikelpreise;
class TAtrpos;
class TAufgabenZuord;
class TEventDetails;
class TKontakte;
class TKunArt;
class TKunde;
class TLieferant;
class TLLConstItem;
class TLLNumericItem;
class TMitarbeiter;

// "Kun", "Lfr", "Mab": the addresses as labels or cards (one each) or as
// the rows of a list.
class TDruckenAdresse : public TCustomBTHauptDrucken {
public:
    explicit TDruckenAdresse(const QString &druckTyp);
    ~TDruckenAdresse() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TAdressen> FAdressen;
};

// An address as master with rows linked to it.
class TCustomDruckenAdresseDetail : public TCustomBTDrucken {
public:
    ~TCustomDruckenAdresseDetail() override;
    // The address by its record number or the copied filter; the detail
    // rows take the sort order.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

protected:
    // The address object of its kind, its items as variables (country,
    // group, and with mark the user's mark).
    TCustomDruckenAdresseDetail(const QString &druckTyp, TCustomAdressen *adresse, bool mark);
    TCustomAdressen &Adresse() const { return *FAdresse; }

private:
    TZNObjHandle<TZNDBObject> FHandle;
    TCustomAdressen *FAdresse;
};

// "AnsprechK", "AnsprechL", "AnsprechM": an address's contact persons.
class TDruckenAnsprech : public TCustomDruckenAdresseDetail {
public:
    explicit TDruckenAnsprech(const QString &druckTyp);
    ~TDruckenAnsprech() override;

private:
    TZNObjHandle<TAnsprech> FAnsprech;
};

// "MabKun": the customers a staff member represents.
class TDruckenMabKun : public TCustomDruckenAdresseDetail {
public:
    explicit TDruckenMabKun(const QString &druckTyp);
    ~TDruckenMabKun() override;

private:
    TZNObjHandle<TKunde> FKunden;
};

// "LfrArt": a supplier's articles with their margin "Gewinnspanne".
class TDruckenLfrArtArtikel : public TCustomDruckenAdresseDetail {
public:
    explicit TDruckenLfrArtArtikel(const QString &druckTyp);
    ~TDruckenLfrArtArtikel() override;
    void OpenDetail() override;
    void NextDetail() override;

private:
    void Spanne();
    TZNObjHandle<TArtikel> FArtikel;
    TLLNumericItem *FGewinnspanne = nullptr;
};

// The margin of a sales price over a purchase price in percent, to 4
// places; 0 when either price is (nearly) 0.
TBcd Gewinnspanne(const TBcd &ekPreis, const TBcd &vk1);

// "KunPreis", "LfrPreis": an address's individual prices.
class TDruckenArtikelpreiseAdr : public TCustomDruckenAdresseDetail {
public:
    explicit TDruckenArtikelpreiseAdr(const QString &druckTyp);
    ~TDruckenArtikelpreiseAdr() override;

private:
    TZNObjHandle<TArtikelpreise> FPreise;
};

// "KunArt" (the customer's purchases) and "LfrArtpos" (what the supplier
// delivered): the positions of the address's documents, with an article
// selection.
class TCustomDruckenAdrArtpos : public TCustomDruckenAdresseDetail {
public:
    ~TCustomDruckenAdrArtpos() override;
    // The address by its record number; the positions take the kind,
    // position-kind, date and side filters of the articles-per-address
    // object, the sort order, the article positions and the date bounds
    // (0 leaves a bound open). artikel with zuDrucken names the articles to
    // print, without it those to leave out; an empty list prints every
    // position.
    void ExtInit(TKunArt *kunArt, const QList<qint64> &artikel, const TOrderByData &orderBy, bool zuDrucken,
                 const QDateTime &bis, const QDateTime &von, qint64 adresse);
    int PrintDetailCount() override;

protected:
    TCustomDruckenAdrArtpos(const QString &druckTyp, TCustomAdressen *adresse, bool nurAngezeigte);

private:
    TZNObjHandle<TAtrpos> FPositionen;
    const bool FNurAngezeigte;
    QList<qint64> FArtikel;
    bool FZuDrucken = true;
    TLLConstItem *FDatumVon = nullptr, *FDatumBis = nullptr;
};

class TDruckenKunArt : public TCustomDruckenAdrArtpos {
public:
    explicit TDruckenKunArt(const QString &druckTyp);
};

class TDruckenLfrArtpos : public TCustomDruckenAdrArtpos {
public:
    explicit TDruckenLfrArtpos(const QString &druckTyp);
};

// "KontakteK", "KontakteL", "KontakteM": the contact history of one
// address, with the sum and the average of the durations.
class TDruckenKontakte : public TCustomDruckenAdresseDetail {
public:
    explicit TDruckenKontakte(const QString &druckTyp);
    ~TDruckenKontakte() override;
    // The address of key (always), the contacts with the list's filter and
    // order; the durations are summed once.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TKontakte> FKontakte;
    TLLConstItem *FSumme = nullptr, *FSchnitt = nullptr;
};

// "Kontaktliste": the contacts of the list, with the same sums.
class TDruckenKontaktliste : public TCustomBTDrucken {
public:
    explicit TDruckenKontaktliste(const QString &druckTyp);
    ~TDruckenKontaktliste() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TKontakte> FKontakte;
    TLLConstItem *FSumme = nullptr, *FSchnitt = nullptr;
};

// The sum of the contacts' durations and their average, as the forms read
// them ("60" and "20"; none gives "0" and "0"); the contacts are back at
// the first row afterwards.
void DauerSummen(TKontakte &kontakte, QString &summe, QString &durchschnitt);

// "Aufgaben-K", "Aufgaben-L", "Aufgaben-M": the tasks of one address
// (none on a company without the calendar's tables).
class TDruckenAufgaben : public TCustomDruckenAdresseDetail {
public:
    explicit TDruckenAufgaben(const QString &druckTyp);
    ~TDruckenAufgaben() override;
    void OpenDetail() override;
    void NextDetail() override;

private:
    void Prioritaet();
    TZNObjHandle<TAufgabenZuord> FAufgaben;
    TLLConstItem *FPrioritaet = nullptr;
};

// "Aufgaben": the task list, each task with the addresses linked to it
// (none on a company without the calendar's tables).
class TDruckenAufgabenListe : public TCustomBTHauptDrucken {
public:
    explicit TDruckenAufgabenListe(const QString &druckTyp);
    ~TDruckenAufgabenListe() override;
    // One task by key, or the list's filter (none: all tasks); tasks only.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

protected:
    void Zeile(bool erste) override;

private:
    TZNObjHandle<TEventDetails> FAufgaben;
    TZNObjHandle<TAdressenZuord> FAdressen;
    TLLConstItem *FPrioritaet = nullptr;
};

// The letter of a task priority: "A" 1, "B" 2 (also for a text that is no
// number), "C" 3; no letter for any other number.
QString PrioritaetText(const QString &prioritaet);

// "KunSernr", "LfrSernr": the serial numbers sold to a customer or bought
// from a supplier.
class TDruckenKunSernr : public TCustomDruckenSernr {
public:
    explicit TDruckenKunSernr(const QString &druckTyp) : TCustomDruckenSernr(druckTyp, TMaster::Kunde) {}
};

class TDruckenLfrSernr : public TCustomDruckenSernr {
public:
    explicit TDruckenLfrSernr(const QString &druckTyp) : TCustomDruckenSernr(druckTyp, TMaster::Lieferant) {}
};

// Puts the print-data classes of the address windows in the print-module list.
void RegisterAdressenDrucken();
