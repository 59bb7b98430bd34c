/*
 * Supplies the data of the address prints: each class ties database objects to the named items a
 * print layout can use. Most classes have one address as master, whose columns become variables,
 * and a linked detail object whose rows become fields; the others print a main object or a plain
 * list. Constructors build the items, Init or ExtInit then sets filters and order and opens data,
 * and the detail steps refresh values that are calculated per row. Items hold pointers to the
 * fields of the objects, so the objects live as long as the print. RegisterAdressenDrucken makes
 * the classes available by name.
 */
#include "addresses/druckenadressen.h"

#include "db/field.h"
#include "forms/moduleregistry.h"
#include "model/btobj.h"
#include "printing/lladrgruppeitem.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"

namespace {

// The limit up to which a price counts as zero in Gewinnspanne. It is parsed once, on the first
// call.
const TBcd &Nullgrenze()
{
    static const TBcd grenze = TBcd::Parse(QStringLiteral("0.0001"));
    return grenze;
}

TField *Spalte(const TZNDBObject &object, const char *name)
{
    return object.FindField(QLatin1String(name));
}

} // namespace

// ---- address labels and lists -------------------------------------------------------------------

TDruckenAdresse::TDruckenAdresse(const QString &druckTyp) : TCustomBTHauptDrucken(druckTyp)
{
    FAdressen = TAdressen::GetObjHandle();
    SetHaupt(FAdressen.get());
    // The print type decides whether the address columns are offered as variables or as fields;
    // the same two flags go to each item below, so that they all end up in the same group.
    const bool v = AlsVariable(), f = AlsFeld();
    TAdressen *adressen = FAdressen.get();
    AddZNDBObj(v, f, adressen, -1, true, QString(), true);
    Add<TLLFieldItem>(v, f, QStringLiteral("KdNr"), Spalte(*adressen, "NR"), LL_TEXT)->HasBarcode = true;
    // The postcode item already exists from AddZNDBObj, so it is looked up and changed here and
    // not added a second time. The lookup must therefore stay after that call.
    if (TLLFieldItem *plz = FindFieldItem(v, f, Spalte(*adressen, "PLZ")))
        plz->HasBarcode = true;
    AddAdresseItems(v, f, adressen, QString());
    Add<TLLFieldItem>(v, f, QStringLiteral("Seit"), Spalte(*adressen, "ANGELEGTAM"));
    ReplaceMark(v, f, adressen);
    if (v)
        EMailToVoreinstellung = QStringLiteral("#EMail");
}

TDruckenAdresse::~TDruckenAdresse() = default;

void TDruckenAdresse::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    // With a key a single address is wanted, so the given order is dropped; with key 0 the filter
    // source and the order decide. DetailGelesen may follow only once the data is open.
    OpenByKeyOrFilter(*FAdressen, filterSource, key == 0 ? orderBy : TOrderByData(), key);
    DetailGelesen();
}

// ---- an address with its rows ---------------------------------------------------------------------

TCustomDruckenAdresseDetail::TCustomDruckenAdresseDetail(const QString &druckTyp, TCustomAdressen *adresse, bool mark)
    : TCustomBTDrucken(druckTyp), FHandle(adresse), FAdresse(adresse)
{
    // FHandle holds the object the subclass passed in, while MasterObj and FAdresse are plain
    // pointers to it. A subclass hands its object over and does not release it.
    MasterObj = adresse;
    AddZNDBObj(true, false, adresse, -1, true, QString(), true);
    AddAdresseItems(true, false, adresse, QString());
    if (mark)
        ReplaceMark(true, false, adresse);
}

TCustomDruckenAdresseDetail::~TCustomDruckenAdresseDetail() = default;

void TCustomDruckenAdresseDetail::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    // The filter source and the key choose the master here, whereas the order belongs to the
    // detail rows. The order is set before any detail is opened. DetailObj can be null, as in
    // TDruckenAufgaben without the calendar tables.
    FilterByKeyOrSource(Adresse(), filterSource, key);
    if (DetailObj)
        ApplyOrder(*DetailObj, orderBy);
    Adresse().Open();
}

TDruckenAnsprech::TDruckenAnsprech(const QString &druckTyp)
    : TCustomDruckenAdresseDetail(druckTyp, TAdressen::GetObj(), true)
{
    FAnsprech = TAnsprech::GetObjHandle();
    // The link makes the persons depend on the master address, so no separate address filter is
    // set for them. The other detail prints built on this base do the same with their own link.
    FAnsprech->Set_LinkAdressen(&Adresse());
    DetailObj = FAnsprech.get();
    AddZNDBObj(false, true, FAnsprech.get(), -1, true, QString(), true);
    Add<TLLFieldItem>(false, true, QStringLiteral("Freifeld01"), Spalte(*FAnsprech, "FREIFELD1"));
    EMailToVoreinstellung = QStringLiteral("#EMail");
}

TDruckenAnsprech::~TDruckenAnsprech() = default;

TDruckenMabKun::TDruckenMabKun(const QString &druckTyp)
    : TCustomDruckenAdresseDetail(druckTyp, TMitarbeiter::GetObj(), false)
{
    // Here an employee is the master and the linked customers are the rows. Both sides are
    // addresses, so the address items exist twice: as variables from the base class and as fields
    // from the call below.
    FKunden = TKunde::GetObjHandle();
    FKunden->Set_LinkMitarbeiter(&Adresse());
    DetailObj = FKunden.get();
    AddZNDBObj(false, true, FKunden.get(), -1, true, QString(), true);
    AddAdresseItems(false, true, FKunden.get(), QString());
}

TDruckenMabKun::~TDruckenMabKun() = default;

// ---- a supplier's programme --------------------------------------------------------------------

TBcd Gewinnspanne(const TBcd &ekPreis, const TBcd &vk1)
{
    // Margin on the purchase price in percent. Purchase 80 and sale 100 give (1.25 - 1) * 100 =
    // 25; purchase 100 and sale 80 give -20. If either price lies within 0.0001 of zero, the limit
    // included, an empty value is returned: this avoids the division by zero and, for a missing
    // sale price, a margin of -100.
    if (ekPreis.Abs() <= Nullgrenze() || vk1.Abs() <= Nullgrenze())
        return TBcd();
    return ((vk1 / ekPreis - TBcd(1)) * TBcd(100)).Round(4);
}

TDruckenLfrArtArtikel::TDruckenLfrArtArtikel(const QString &druckTyp)
    : TCustomDruckenAdresseDetail(druckTyp, TLieferant::GetObj(), true)
{
    FArtikel = TArtikel::GetObjHandle();
    // The downcast is valid because this constructor passed a TLieferant to the base class;
    // Adresse() returns it under its base type.
    FArtikel->Set_LinkLieferant(static_cast<TCustomLieferant *>(&Adresse()));
    DetailObj = FArtikel.get();
    AddZNDBObj(false, true, FArtikel.get(), -1, true, QString(), true);
    // The margin is not a column, so its item is kept in a member and Spanne rewrites the value
    // for each row.
    FGewinnspanne = AddSumme(false, true, QStringLiteral("Gewinnspanne"), true, 0);
    ReplaceMark(false, true, FArtikel.get());
    EMailToVoreinstellung = QStringLiteral("#EMail");
}

TDruckenLfrArtArtikel::~TDruckenLfrArtArtikel() = default;

void TDruckenLfrArtArtikel::Spanne()
{
    // Past the last row there are no prices to read, so the margin is emptied and the one of the
    // previous article does not remain.
    FGewinnspanne->Value =
        FArtikel->Eof() ? TBcd() : Gewinnspanne(FArtikel->Get_BCD_EKPREIS(), FArtikel->Get_BCD_VK1());
}

void TDruckenLfrArtArtikel::OpenDetail()
{
    // The inherited call has to come first: it puts the detail on its row, and Spanne reads the
    // prices of the current row. NextDetail follows the same order.
    TCustomDruckenAdresseDetail::OpenDetail();
    Spanne();
}

void TDruckenLfrArtArtikel::NextDetail()
{
    TCustomDruckenAdresseDetail::NextDetail();
    Spanne();
}

TDruckenArtikelpreiseAdr::TDruckenArtikelpreiseAdr(const QString &druckTyp)
    : TCustomDruckenAdresseDetail(druckTyp, TAdressen::GetObj(), true)
{
    FPreise = TArtikelpreise::GetObjHandle();
    FPreise->Set_LinkAdressen(&Adresse());
    DetailObj = FPreise.get();
    AddZNDBObj(false, true, FPreise.get(), -1, true, QString(), true);
    // PREIS and ABMEN get further items under the names VK and VKabMen, besides those AddZNDBObj
    // makes from the columns.
    Add<TLLFieldItem>(false, true, QStringLiteral("VK"), Spalte(*FPreise, "PREIS"));
    Add<TLLFieldItem>(false, true, QStringLiteral("VKabMen"), Spalte(*FPreise, "ABMEN"));
    EMailToVoreinstellung = QStringLiteral("#EMail");
}

TDruckenArtikelpreiseAdr::~TDruckenArtikelpreiseAdr() = default;

// ---- articles per address ------------------------------------------------------------------------

TCustomDruckenAdrArtpos::TCustomDruckenAdrArtpos(const QString &druckTyp, TCustomAdressen *adresse,
                                                 bool nurAngezeigte)
    : TCustomDruckenAdresseDetail(druckTyp, adresse, true), FNurAngezeigte(nurAngezeigte)
{
    FPositionen = TAtrpos::GetObjHandle();
    FPositionen->Set_LinkAdressen(&Adresse());
    DetailObj = FPositionen.get();
    AddZNDBObj(false, true, FPositionen.get(), -1, false, QString(), true);
    // The period is unknown while the items are built, so both start as a dash. ExtInit writes the
    // real dates later through the kept pointers.
    FDatumVon = Add<TLLConstItem>(true, false, QStringLiteral("DatumVon"), QStringLiteral("-"), LL_TEXT);
    FDatumBis = Add<TLLConstItem>(true, false, QStringLiteral("DatumBis"), QStringLiteral("-"), LL_TEXT);
    EMailToVoreinstellung = QStringLiteral("#EMail");
}

TCustomDruckenAdrArtpos::~TCustomDruckenAdrArtpos() = default;

void TCustomDruckenAdrArtpos::ExtInit(TKunArt *kunArt, const QList<qint64> &artikel, const TOrderByData &orderBy,
                                      bool zuDrucken, const QDateTime &bis, const QDateTime &von, qint64 adresse)
{
    // Takes the place of Init for these prints: the address comes from the key alone. Note the
    // parameter order, with the end of the period before its start; both have the same type, so
    // swapped arguments still compile.
    FilterByKeyOrSource(Adresse(), nullptr, adresse);
    Adresse().Open();
    TAtrpos &positionen = *FPositionen;
    // The copied filter comes first, so that the settings for positions, period and display made
    // below have the last word.
    if (kunArt)
        positionen.CopyKunArtFilter(*kunArt);
    ApplyOrder(positionen, orderBy);
    positionen.Set_FltPos(true);
    positionen.Set_FltDatumVon(von);
    positionen.Set_FltDatumBis(bis);
    // Set for the customer print and left alone for the supplier print, as the two constructors at
    // the end of this section decide.
    if (FNurAngezeigte)
        positionen.Set_FltPositionAnzeigen(1);
    // The article selection is not put into the filter. It is kept and applied row by row in
    // PrintDetailCount.
    FArtikel = artikel;
    FZuDrucken = zuDrucken;
    FDatumVon->Value = DateToStrNull(von);
    FDatumBis->Value = DateToStrNull(bis);
}

int TCustomDruckenAdrArtpos::PrintDetailCount()
{
    // Called for the current row: its article number, the kept list and the flag together give the
    // number of times the row is printed.
    return ArtikelAuswahlAnzahl(FArtikel, FZuDrucken, FPositionen->FieldByName(QStringLiteral("ARTIKELLFDNR")).AsLargeInt());
}

TDruckenKunArt::TDruckenKunArt(const QString &druckTyp) : TCustomDruckenAdrArtpos(druckTyp, TKunde::GetObj(), true) {}

TDruckenLfrArtpos::TDruckenLfrArtpos(const QString &druckTyp)
    : TCustomDruckenAdrArtpos(druckTyp, TLieferant::GetObj(), false)
{
}

// ---- contacts ---------------------------------------------------------------------------------------------

void DauerSummen(TKontakte &kontakte, QString &summe, QString &durchschnitt)
{
    // Walks through all rows, so the dataset must be open, and goes back to the first one, because
    // the print starts from there. Durations of 10, 20 and 45 give a sum of 75 and an average of
    // 25. With no rows the average is an empty value and no division takes place.
    TBcd gesamt;
    int anzahl = 0;
    for (kontakte.First(); !kontakte.Eof(); kontakte.Next()) {
        gesamt += kontakte.Get_BCD_DAUER();
        ++anzahl;
    }
    kontakte.First();
    summe = BcdToPlainText(gesamt);
    durchschnitt = BcdToPlainText(anzahl == 0 ? TBcd() : gesamt / TBcd(anzahl));
}

namespace {

// "SummeDauer" and "Durchschnitt" as number constants, fixed at Init.
std::pair<TLLConstItem *, TLLConstItem *> AddDauerItems(TCustomDrucken &drucken)
{
    // The sum comes first and the average second; callers unpack the pair with std::tie in that
    // order.
    return {drucken.Add<TLLConstItem>(true, false, QStringLiteral("SummeDauer"), QStringLiteral("0"), LL_NUMERIC),
            drucken.Add<TLLConstItem>(true, false, QStringLiteral("Durchschnitt"), QStringLiteral("0"), LL_NUMERIC)};
}

void OpenKontakte(TKontakte &kontakte, TZNDBObject *filterSource, const TOrderByData &orderBy, TLLConstItem *summe,
                  TLLConstItem *schnitt)
{
    // Key 0 means that filter source and order select the contacts. The totals need the rows, so
    // the contacts are opened first; DauerSummen then writes straight into the values of the two
    // items.
    TCustomBTDrucken::OpenByKeyOrFilter(kontakte, filterSource, orderBy, 0);
    DauerSummen(kontakte, summe->Value, schnitt->Value);
}

} // namespace

TDruckenKontakte::TDruckenKontakte(const QString &druckTyp)
    : TCustomDruckenAdresseDetail(druckTyp, TAdressen::GetObj(), true)
{
    FKontakte = TKontakte::GetObjHandle();
    FKontakte->Set_LinkAdressen(&Adresse());
    DetailObj = FKontakte.get();
    AddZNDBObj(false, true, FKontakte.get(), -1, true, QString(), true);
    ReplaceMark(false, true, FKontakte.get());
    std::tie(FSumme, FSchnitt) = AddDauerItems(*this);
    EMailToVoreinstellung = QStringLiteral("#EMail");
}

TDruckenKontakte::~TDruckenKontakte() = default;

void TDruckenKontakte::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    // Differs from the inherited Init: the key chooses the address, while filter source and order
    // belong to the contacts. The contacts are opened at once and not left to the detail step,
    // since their totals are variables and must be known before the first row is printed.
    Adresse().InitFilter();
    Adresse().Set_FltLFdnr(key);
    Adresse().Open();
    OpenKontakte(*FKontakte, filterSource, orderBy, FSumme, FSchnitt);
}

TDruckenKontaktliste::TDruckenKontaktliste(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FKontakte = TKontakte::GetObjHandle();
    DetailObj = FKontakte.get();
    // This list has no address object as its master; the contacts are the detail of a single run.
    SingleMaster = true;
    AddZNDBObj(false, true, FKontakte.get(), -1, true, QString(), true);
    ReplaceMark(false, true, FKontakte.get());
    std::tie(FSumme, FSchnitt) = AddDauerItems(*this);
}

TDruckenKontaktliste::~TDruckenKontaktliste() = default;

void TDruckenKontaktliste::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 /*key*/)
{
    // The key is ignored, so the list always follows the filter source.
    OpenKontakte(*FKontakte, filterSource, orderBy, FSumme, FSchnitt);
}

// ---- tasks --------------------------------------------------------------------------------------------------------

QString PrioritaetText(const QString &prioritaet)
{
    // Text that is not a number, an empty one included, counts as 2 and gives B. Blanks around the
    // number do not matter, so " 1 " gives A. A number outside 1 to 3, such as 5, gives an empty
    // text.
    bool ok = false;
    int zahl = prioritaet.trimmed().toInt(&ok);
    if (!ok)
        zahl = 2;
    switch (zahl) {
    case 1: return QStringLiteral("A");
    case 2: return QStringLiteral("B");
    case 3: return QStringLiteral("C");
    default: return {};
    }
}

namespace {

// The tasks live in the calendar's tables, which a company has only with
// the mail product or its switch; without them the task prints stay empty.
bool KalenderVorhanden()
{
    // Both tables are required, because the task prints read events as well as their assignments.
    return TabelleVorhanden(QStringLiteral("EVENTDETAILS")) && TabelleVorhanden(QStringLiteral("AUFGABENZUORD"));
}

struct TAufgabenSpalte {
    const char *Name, *Spalte;
};

void AddAufgabenItems(TCustomBTDrucken &drucken, bool v, bool f, TZNDBObject &object,
                      std::initializer_list<TAufgabenSpalte> spalten)
{
    // A column the object does not have is skipped without an error, and the layout then has no
    // item of that name.
    for (const TAufgabenSpalte &spalte : spalten)
        if (TField *field = object.FindField(QLatin1String(spalte.Spalte)))
            drucken.Add<TLLFieldItem>(v, f, QLatin1String(spalte.Name), field);
}

} // namespace

TDruckenAufgaben::TDruckenAufgaben(const QString &druckTyp)
    : TCustomDruckenAdresseDetail(druckTyp, TAdressen::GetObj(), true)
{
    // Added before the table check, so the priority item exists even when the constructor leaves
    // early. In that case FAufgaben and DetailObj stay null and the address prints without task
    // rows.
    FPrioritaet = Add<TLLConstItem>(false, true, QStringLiteral("Prioritaet"), QString(), LL_TEXT);
    if (!KalenderVorhanden())
        return;
    FAufgaben = TAufgabenZuord::GetObjHandle();
    FAufgaben->Set_LinkAdressen(&Adresse());
    DetailObj = FAufgaben.get();
    AddZNDBObj(false, true, FAufgaben.get(), -1, true, QString(), true);
    AddAufgabenItems(*this, false, true, *FAufgaben,
                     {{"Datum", "EDSTARTDATE"}, {"Zeit", "EDSTARTTIME"}, {"Aufgabe", "EDSUBJECT"},
                      {"Mitarbeiter", "EDOWNEDBY"}});
}

TDruckenAufgaben::~TDruckenAufgaben() = default;

void TDruckenAufgaben::Prioritaet()
{
    // Covers both cases without a current task: no calendar tables, and the end of the rows.
    FPrioritaet->Value = !FAufgaben || FAufgaben->Eof()
                             ? QString()
                             : PrioritaetText(FAufgaben->FieldByName(QStringLiteral("EDPRIORITY")).AsString());
}

void TDruckenAufgaben::OpenDetail()
{
    // As with the margin, the inherited step must position the row before the priority is read
    // from it.
    TCustomDruckenAdresseDetail::OpenDetail();
    Prioritaet();
}

void TDruckenAufgaben::NextDetail()
{
    TCustomDruckenAdresseDetail::NextDetail();
    Prioritaet();
}

TDruckenAufgabenListe::TDruckenAufgabenListe(const QString &druckTyp) : TCustomBTHauptDrucken(druckTyp)
{
    const bool v = AlsVariable(), f = AlsFeld();
    FPrioritaet = Add<TLLConstItem>(v, f, QStringLiteral("Prioritaet"), QString(), LL_TEXT);
    if (!KalenderVorhanden())
        return;
    FAufgaben = TEventDetails::GetObjHandle();
    FAdressen = TAdressenZuord::GetObjHandle();
    SetHaupt(FAufgaben.get());
    // The type of the assignment target stays the same for the whole print and is set once; Zeile
    // changes just the target number from row to row.
    FAdressen->Set_FltZielTyp(30);
    AddZNDBObj(v, f, FAufgaben.get(), -1, true, QString(), true);
    AddAufgabenItems(*this, v, f, *FAufgaben,
                     {{"Datum", "STARTDATE"}, {"Zeit", "STARTTIME"}, {"Aufgabe", "SUBJECT"}, {"Betreff", "SUBJECT"},
                      {"Bemerkung", "NOTES"}, {"Mitarbeiter", "OWNEDBY"}, {"Dauer", "DURATIONMINUTES"}});
    // The address columns carry the prefix Kunde_, which keeps them apart from task columns of the
    // same name.
    AddZNDBObj(v, f, FAdressen.get(), -1, true, QStringLiteral("Kunde_"), true);
    AddLandItems(v, f, FAdressen.get(), QStringLiteral("ADRLAND"), QStringLiteral("Kunde_"));
    ReplaceGruppe(v, f, FAdressen.get(), QStringLiteral("Kunde_"), QStringLiteral("ADRGRUPPE"));
}

TDruckenAufgabenListe::~TDruckenAufgabenListe() = default;

void TDruckenAufgabenListe::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    // Without the calendar tables there is no task object, and the print stays without data.
    if (!FAufgaben)
        return;
    FilterByKeyOrSource(*FAufgaben, filterSource, key);
    // Set after the filter has been taken over from key or source, so that the restriction to this
    // kind of event holds whatever the source contained.
    FAufgaben->Set_FltEventkind(2);
    ApplyOrder(*FAufgaben, orderBy);
    FAufgaben->Open();
}

void TDruckenAufgabenListe::Zeile(bool /*erste*/)
{
    FPrioritaet->Value = PrioritaetText(FAufgaben->FieldByName(QStringLiteral("PRIORITY")).AsString());
    // The assigned address is no linked detail: for each task the filter gets the number of the
    // current task and the set is opened again. The order counts, since the number takes effect on
    // opening.
    FAdressen->Set_FltZielLfdnr(FAufgaben->Get_LFDNR());
    FAdressen->Open();
}

// ---- registration -------------------------------------------------------------------------------------

void RegisterAdressenDrucken()
{
    // The text is the name a class is found under. Renaming a class in the code does not change
    // it, so the two have to be kept in step by hand.
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterDruckenClassOf<TDruckenAdresse>("TDruckenAdresse");
    registry.RegisterDruckenClassOf<TDruckenAnsprech>("TDruckenAnsprech");
    registry.RegisterDruckenClassOf<TDruckenMabKun>("TDruckenMabKun");
    registry.RegisterDruckenClassOf<TDruckenLfrArtArtikel>("TDruckenLfrArtArtikel");
    registry.RegisterDruckenClassOf<TDruckenArtikelpreiseAdr>("TDruckenArtikelpreiseAdr");
    registry.RegisterDruckenClassOf<TDruckenKunArt>("TDruckenKunArt");
    registry.RegisterDruckenClassOf<TDruckenLfrArtpos>("TDruckenLfrArtpos");
    registry.RegisterDruckenClassOf<TDruckenKontakte>("TDruckenKontakte");
    registry.RegisterDruckenClassOf<TDruckenKontaktliste>("TDruckenKontaktliste");
    registry.RegisterDruckenClassOf<TDruckenAufgaben>("TDruckenAufgaben");
    registry.RegisterDruckenClassOf<TDruckenAufgabenListe>("TDruckenAufgabenListe");
    registry.RegisterDruckenClassOf<TDruckenKunSernr>("TDruckenKunSernr");
    registry.RegisterDruckenClassOf<TDruckenLfrSernr>("TDruckenLfrSernr");
}
