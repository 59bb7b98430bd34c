/*
 * Links the posting engine to dialogs, progress window and status bar through one shared table of
 * functions. The Show functions test their slot and forward the call, and an empty slot counts as
 * a refusal. TPostingStatus and TPostingProgress tie their display to a scope. The dialog data can
 * also travel as a QVariantMap: two structs name their keys by constants, the two open-item
 * structs run one field list in both directions.
 */
#include "posting/postingservices.h"

#include "base/diagnosissink.h"

#include <type_traits>

namespace {

const QString kMenge = QStringLiteral("Menge");
const QString kAnzahl = QStringLiteral("Anzahl");
const QString kAuftragLfdnr = QStringLiteral("AuftragLfdnr");
const QString kArtikelLfdnr = QStringLiteral("ArtikelLfdnr");
const QString kAdressenLfdnr = QStringLiteral("AdressenLfdnr");
const QString kAtrposLfdnr = QStringLiteral("AtrposLfdnr");
const QString kLagerLfdnr = QStringLiteral("LagerLfdnr");
const QString kMengeAenderbar = QStringLiteral("MengeAenderbar");
const QString kSpeichern = QStringLiteral("Speichern");
const QString kArtbuchLfdnr = QStringLiteral("ArtbuchLfdnr");
const QString kBstposLfdnr = QStringLiteral("BstposLfdnr");
const QString kLieferantenLfdnr = QStringLiteral("LieferantenLfdnr");
const QString kKundenLfdnr = QStringLiteral("KundenLfdnr");

// A missing key leaves the member alone, while a key whose value is no number sets it to 0, as
// toLongLong does.
void TakeKey(const QVariantMap &map, const QString &name, qint64 &member)
{
    if (map.contains(name))
        member = map.value(name).toLongLong();
}

} // namespace

QVariantMap TSernrAuswahl::ToMap() const
{
    // Menge travels as a TBcd inside the QVariant, not as text like the open-item amounts, and
    // FromMap has to read it back as that type.
    return {{kMenge, QVariant::fromValue(Menge)},     {kAnzahl, Anzahl},
            {kAuftragLfdnr, AuftragLfdnr},            {kArtikelLfdnr, ArtikelLfdnr},
            {kAdressenLfdnr, AdressenLfdnr},          {kAtrposLfdnr, AtrposLfdnr},
            {kLagerLfdnr, LagerLfdnr},                {kMengeAenderbar, MengeAenderbar}};
}

void TSernrAuswahl::FromMap(const QVariantMap &map)
{
    if (map.contains(kMenge))
        Menge = map.value(kMenge).value<TBcd>();
    if (map.contains(kAnzahl))
        Anzahl = map.value(kAnzahl).toInt();
    TakeKey(map, kAuftragLfdnr, AuftragLfdnr);
    TakeKey(map, kArtikelLfdnr, ArtikelLfdnr);
    TakeKey(map, kAdressenLfdnr, AdressenLfdnr);
    TakeKey(map, kAtrposLfdnr, AtrposLfdnr);
    TakeKey(map, kLagerLfdnr, LagerLfdnr);
    if (map.contains(kMengeAenderbar))
        MengeAenderbar = map.value(kMengeAenderbar).toBool();
}

QVariantMap TArtsernrgenAuftrag::ToMap() const
{
    return {{kAnzahl, Anzahl},
            {kSpeichern, Speichern},
            {kLagerLfdnr, LagerLfdnr},
            {kArtbuchLfdnr, ArtbuchLfdnr},
            {kBstposLfdnr, BstposLfdnr},
            {kAtrposLfdnr, AtrposLfdnr},
            {kLieferantenLfdnr, LieferantenLfdnr},
            {kKundenLfdnr, KundenLfdnr},
            {kArtikelLfdnr, ArtikelLfdnr}};
}

TArtsernrgenAuftrag TArtsernrgenAuftrag::FromMap(const QVariantMap &map)
{
    // Missing keys end up as the defaults: TakeKey skips them, and an invalid QVariant reads as 0
    // and false for Anzahl and Speichern.
    TArtsernrgenAuftrag auftrag;
    auftrag.Anzahl = map.value(kAnzahl).toInt();
    auftrag.Speichern = map.value(kSpeichern).toBool();
    TakeKey(map, kLagerLfdnr, auftrag.LagerLfdnr);
    TakeKey(map, kArtbuchLfdnr, auftrag.ArtbuchLfdnr);
    TakeKey(map, kBstposLfdnr, auftrag.BstposLfdnr);
    TakeKey(map, kAtrposLfdnr, auftrag.AtrposLfdnr);
    TakeKey(map, kLieferantenLfdnr, auftrag.LieferantenLfdnr);
    TakeKey(map, kKundenLfdnr, auftrag.KundenLfdnr);
    TakeKey(map, kArtikelLfdnr, auftrag.ArtikelLfdnr);
    return auftrag;
}

TPostingServices &PostingServices()
{
    // Built on the first call and handed out by reference, so a slot filled by one caller is seen
    // by the others.
    static TPostingServices services;
    return services;
}

bool ShowSernrAuswahl(TSernrAuswahl &auswahl)
{
    // A missing service here leaves a diagnosis entry, unlike the position and open-item dialogs
    // further down, which just return false. The caller's data stays as it was.
    if (!PostingServices().SernrAuswahl) {
        WriteDiagnosis(QStringLiteral("SernrAuswahl"),
                       QStringLiteral("Die Seriennummernauswahl steht in diesem Programm nicht zur Verfügung."));
        return false;
    }
    return PostingServices().SernrAuswahl(auswahl);
}

bool ShowArtsernrgen(const TArtsernrgenAuftrag &auftrag, QStringList &nummern)
{
    if (!PostingServices().Artsernrgen) {
        WriteDiagnosis(QStringLiteral("Artsernrgen"),
                       QStringLiteral("Der Seriennummerngenerator steht in diesem Programm nicht zur Verfügung."));
        return false;
    }
    return PostingServices().Artsernrgen(auftrag, nummern);
}

TPostingStatus::TPostingStatus(const QString &text)
{
    if (PostingServices().StatusText)
        PostingServices().StatusText(text);
}

TPostingStatus::~TPostingStatus()
{
    // Clears the bar instead of restoring an earlier text, so after a nested status ends, the
    // outer one is no longer shown.
    if (PostingServices().StatusText)
        PostingServices().StatusText(QString());
}

TPostingProgress::TPostingProgress(const QString &caption, int maximum)
{
    // FShown stays false here, which keeps the destructor from stopping a progress window this
    // object did not start.
    if (!PostingServices().StartProgress)
        return;
    PostingServices().StartProgress(caption, maximum);
    FShown = true;
}

TPostingProgress::~TPostingProgress()
{
    if (FShown && PostingServices().StopProgress)
        PostingServices().StopProgress();
}

bool TPostingProgress::Step()
{
    // StepProgress is called only when the window was started and the slot is set; in the other
    // cases the answer is true and the run goes on.
    return !FShown || !PostingServices().StepProgress || PostingServices().StepProgress();
}

bool ShowBestandPruefen(qint64 artikelLfdnr, const TBcd &menge)
{
    return PostingServices().BestandPruefen && PostingServices().BestandPruefen(artikelLfdnr, menge);
}

bool ShowAtrArtstlst(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge)
{
    return PostingServices().AtrArtstlst && PostingServices().AtrArtstlst(belegLfdnr, artikelLfdnr, menge);
}

bool ShowVKPreisChangeValue(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise)
{
    // Without an installed dialog the two flags keep the values the caller gave them.
    return PostingServices().VKPreisChangeValue
           && PostingServices().VKPreisChangeValue(verkauf, preis, toArtikelstamm, toArtikelpreise);
}

bool ShowOPZahlE(TOPZahlE &daten)
{
    return PostingServices().OPZahlE && PostingServices().OPZahlE(daten);
}

bool ShowOPLoesch(TOPLoesch &daten)
{
    return PostingServices().OPLoesch && PostingServices().OPLoesch(daten);
}

namespace {

// The members of the dialog data by name, decimals as exact text.
template <class D, class F>
void OPZahlEFelder(D &d, F &&feld)
{
    // D is deduced as const from ToMap and as non-const from FromMap, so this list serves both
    // directions. The names are the map keys; a member added to the struct but not here would be
    // lost on the way.
    feld("OffenerBetrag", d.OffenerBetrag);
    feld("OffenOhneSkonto", d.OffenOhneSkonto);
    feld("Zahlbetrag", d.Zahlbetrag);
    feld("SkontoBis", d.SkontoBis);
    feld("SkontoBetrag", d.SkontoBetrag);
    feld("Verkauf", d.Verkauf);
    feld("SummeMarkierte", d.SummeMarkierte);
    feld("AnzahlMarkierte", d.AnzahlMarkierte);
    feld("Buchungstext", d.Buchungstext);
    feld("Beleg", d.Beleg);
    feld("GeldKto", d.GeldKto);
    feld("ErloesKto", d.ErloesKto);
    feld("GeldKtoFehlt", d.GeldKtoFehlt);
    feld("Datum", d.Datum);
}

template <class D, class F>
void OPLoeschFelder(D &d, F &&feld)
{
    feld("DelOP", d.DelOP);
    feld("DelZahl", d.DelZahl);
    feld("DarfAusbuchen", d.DarfAusbuchen);
    feld("HatZahlungen", d.HatZahlungen);
    feld("DarfStornieren", d.DarfStornieren);
    feld("FibuAktiv", d.FibuAktiv);
    feld("Datum", d.Datum);
    feld("Konto", d.Konto);
    feld("Ausbuchen", d.Ausbuchen);
    feld("DelZahlFibu", d.DelZahlFibu);
    feld("DelOPFibu", d.DelOPFibu);
}

// Visitor for writing. It holds only a reference to the map, which must outlive the call; ToMap
// passes it as a temporary for that reason.
struct TNachMap {
    QVariantMap &Map;
    template <class T>
    void operator()(const char *name, const T &wert)
    {
        if constexpr (std::is_same_v<T, TBcd>)
            Map.insert(QLatin1String(name), wert.ToString());
        else
            Map.insert(QLatin1String(name), QVariant::fromValue(wert));
    }
};

struct TAusMap {
    const QVariantMap &Map;
    template <class T>
    void operator()(const char *name, T &wert)
    {
        // A missing key returns before the assignment, so the member keeps its value. A value that
        // is present but cannot be converted gives the type's default for the non-decimal members.
        const auto it = Map.constFind(QLatin1String(name));
        if (it == Map.constEnd())
            return;
        if constexpr (std::is_same_v<T, TBcd>)
            wert = TBcd::Parse(it->toString());
        else
            wert = it->value<T>();
    }
};

} // namespace

QVariantMap TOPZahlE::ToMap() const
{
    QVariantMap map;
    OPZahlEFelder(*this, TNachMap{map});
    return map;
}

void TOPZahlE::FromMap(const QVariantMap &map) { OPZahlEFelder(*this, TAusMap{map}); }

TBcd TOPZahlE::OffenAm(const QDateTime &datum) const
{
    // Compares days, not times, and the deadline day still counts. With SkontoBis on 10 March, a
    // payment on 10 March at 18:00 owes OffenerBetrag, one on 11 March owes OffenOhneSkonto. An
    // invalid date on either side also gives OffenerBetrag.
    const bool verfallen = SkontoBis.isValid() && datum.isValid() && datum.date() > SkontoBis.date();
    return verfallen ? OffenOhneSkonto : OffenerBetrag;
}

QVariantMap TOPLoesch::ToMap() const
{
    QVariantMap map;
    OPLoeschFelder(*this, TNachMap{map});
    return map;
}

void TOPLoesch::FromMap(const QVariantMap &map) { OPLoeschFelder(*this, TAusMap{map}); }
