#pragma once
// TCustomBTDrucken: the base of the print-data classes of the program's
// modules. It binds the print loop of TCustomDrucken to table objects: a
// master object walked record by record, a detail object opened for each
// master record, and linked objects that follow the master or the detail
// (their own link filters bind them). It offers every form the company's
// data from the settings (DefineCommon: name and address, bank accounts,
// tax names and rates, currency, number formats) and turns the columns of
// any table object into report items with one call (AddZNDBObj).
//
// The settings stores of the open company must exist. The table objects
// belong to the print-data class (taken from their pools and given back by
// it); this base never frees them.

#include "printing/customdrucken.h"

#include "db/znqueryslave.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

class TZNDBObject;
class TLLConstItem;
class TLLBaseItem;
class TLLNumericItem;

// A table object that follows the master or the detail record.
struct TLLLink {
    TZNDBObject *DBObj = nullptr;
    bool OnMaster = false;
    bool OnDetail = false;
};

class TCustomBTDrucken : public TCustomDrucken {
public:
    // Fills the country lists, reads the conversion rate and the mail
    // address type from the settings, then defines the common items.
    explicit TCustomBTDrucken(const QString &druckTyp);

    TLLConstItem *SteuersatzFeld1 = nullptr, *SteuersatzFeld2 = nullptr;
    TLLConstItem *SteuersatzVar1 = nullptr, *SteuersatzVar2 = nullptr;
    TZNDBObject *MasterObj = nullptr; // not owned
    TZNDBObject *DetailObj = nullptr; // not owned
    std::vector<TLLLink> Links;
    // The cached country list: codes and, at the same places, names.
    QStringList LandKuerzel, LandNamen;

    void FirstMaster() override;
    void NextMaster() override;
    bool EOFMaster() override;
    int RecordCountMaster() override;
    void OpenDetail() override;
    void NextDetail() override;
    bool EOFDetail() override;
    int RecordCountDetail() override;

    // For the designer without data: opens the objects empty so that every
    // field exists for the item definitions.
    virtual void InitLayout();
    // The print-data classes filter and open their objects: the filter of
    // the list window's object, its sort order, or one record by key.
    virtual void Init(TZNDBObject * /*filterSource*/, const TOrderByData & /*orderBy*/, qint64 /*key*/) {}

    // One field item per field of the object's model (the tables of every
    // join, or only the one of tableIndex >= 0), named by the dataset field
    // with the table's prefix stripped on request and prefix put in front;
    // fields the model leaves out get none. withInternalFields adds the
    // calculated fields as prefix + their name.
    void AddZNDBObj(bool asVariable, bool asField, TZNDBObject *dbObj, int tableIndex, bool stripTablePrefix,
                    const QString &prefix, bool withInternalFields);
    void AddLink(bool onMaster, bool onDetail, TZNDBObject *dbObj);
    void OpenLinks(bool onMaster, bool onDetail);
    // The name of a country code (any letter case); empty when unknown.
    QString FindLand(const QString &code) const;

    // ---- the standard replacements of the print-data classes ------------------------------
    // The country items prefix + "Land-Name" (only with landMinus) and
    // prefix + "Land_Name" on the object's code column; none when the
    // object has no such column.
    void AddLandItems(bool asVariable, bool asField, TZNDBObject *dbObj, const QString &column,
                      const QString &prefix, bool landMinus = true);
    // The item of the address's GRUPPE column (or groupColumn) gives way to
    // a group item (lladrgruppeitem.h) named prefix + "Gruppe".
    TLLBaseItem *ReplaceGruppe(bool asVariable, bool asField, TZNDBObject *adresse, const QString &prefix,
                               const QString &groupColumn = QStringLiteral("GRUPPE"));
    // Country items and group item of an address added under prefix.
    void AddAdresseItems(bool asVariable, bool asField, TZNDBObject *adresse, const QString &prefix,
                         bool landMinus = true);
    // "FirmenLogoText" (the long text AtrFirmenlogoText) and "FirmenLogoBild"
    // (the picture file's bytes in AtrFirmenlogoGrafik), each empty unless
    // switched on by the company's settings of the keys given. A picture
    // that cannot be read prints empty and is logged.
    void AddFirmenLogo(const QString &textShowKey, const QString &grafikShowKey);
    // The raw MARK column and the joined MARKMARK of the object give way to
    // one item name bound to MARKMARK (the logged-in user's own mark).
    TLLBaseItem *ReplaceMark(bool asVariable, bool asField, TZNDBObject *dbObj,
                             const QString &name = QStringLiteral("Mark"));
    // A numeric item that the class sums into (a table footer's total).
    TLLNumericItem *AddSumme(bool asVariable, bool asField, const QString &name, bool hasWae,
                             qint32 footer = 0x8000);
    // The object restricted to one record when key is not 0 (the list's
    // filter then counts for nothing), else with the list object's filter
    // when one is given; then the sort order and Open. A key whose row is
    // gone opens an empty object.
    static void OpenByKeyOrFilter(TZNDBObject &dbObj, TZNDBObject *filterSource, const TOrderByData &orderBy,
                                  qint64 key);
    // The filter part of OpenByKeyOrFilter alone.
    static void FilterByKeyOrSource(TZNDBObject &dbObj, TZNDBObject *filterSource, qint64 key);
    // The print data of documents and letters, whose forms print the
    // company's sender line, set it: a run to the printer, a mail or a file
    // then says first when the company has no sender, and goes on only
    // after the user's "Ja" (Enter stops it).
    bool MitAbsender = false;

    // The sort order of the calling grid, when it has one.
    static void ApplyOrder(TZNDBObject &dbObj, const TOrderByData &orderBy);
    // The e-mail recipients of an address: one line per contact person with
    // an address: EMAIL, a tab, first name and name.
    static void AnsprechEMails(qint64 adressenLfdnr, QStringList &list);

protected:
    void DefineCommon();
    // Init has just read the rows of a single master's detail (a list):
    // the passes of the next run - the first record the engine learns the
    // names from, each copy - start that read again at its first row
    // instead of reading every row anew. A detail that follows a master is
    // read for each master all the same.
    void DetailGelesen();
    void RunEnded() override;
    bool AusgabeErlaubt() override;
    // The company's data are read from the settings as each print starts:
    // a print window left open while the user enters the company's name
    // and address prints them on the next print.
    void RunStarting() override;
    void ItemsCleared() override;
    // An item whose value the settings give, read now and as each print starts.
    void EinstellungsItem(std::function<void()> lesen);

private:
    void LoadLaender();
    // The user agreed to print without a sender (asked once per object).
    bool FOhneAbsender = false;
    std::vector<std::function<void()>> FEinstellungsItems;
    // The detail holds the rows the run prints; only at its first row
    // again for the next pass.
    bool FDetailGelesen = false;
};

// The engine's number format for a count of decimals: "--,---,--&" and,
// for d > 0, "." and d times "#".
QString LLZahlFormat(int decimals);
// The date in the short date format, "-" for no date.
QString DateToStrNull(const QDateTime &date);
// Whether the open company's database has the table (the tables of the
// calendar come only with the mail product or its switch); true while the
// structure is not known.
bool TabelleVorhanden(const QString &tabelle);
// A value as plain text the way the forms read numbers: the regional
// decimal separator, at most 15 significant digits, no trailing zeros
// (10/3 gives "3,33333333333333").
QString BcdToPlainText(const TBcd &value);

// The print data of one main object that follows the print type: its rows
// are the table rows of a list ("L", the master side is passed once) and
// the master records of labels and cards. Zeile runs as each row becomes
// current (erste for the first row), so that running sums include the row
// handed to the engine.
class TCustomBTHauptDrucken : public TCustomBTDrucken {
public:
    void FirstMaster() override;
    void NextMaster() override;
    void OpenDetail() override;
    void NextDetail() override;

    bool Liste() const { return DruckTyp == QLatin1String("L"); }
    // The side of the main object's items: variables unless a list.
    bool AlsVariable() const { return !Liste(); }
    bool AlsFeld() const { return Liste(); }
    TZNDBObject *Haupt() const { return FHaupt; }

protected:
    using TCustomBTDrucken::TCustomBTDrucken;
    void SetHaupt(TZNDBObject *haupt);
    virtual void Zeile(bool /*erste*/) {}

private:
    TZNDBObject *FHaupt = nullptr;
};

// How often the print loop prints a position under an article selection:
// always without a list; with zuDrucken only the listed articles, else all
// but the listed ones.
int ArtikelAuswahlAnzahl(const QList<qint64> &artikel, bool zuDrucken, qint64 artikelLfdnr);
// The labels of one position: none when it is hidden; else the copies,
// times the whole part of the absolute quantity when labels follow it.
int EtikettenAnzahl(bool anzeigen, const TBcd &menge, int ausdrucke, bool nachMenge);
