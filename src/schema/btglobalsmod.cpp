/*
 * Keeps small database tables in memory as lookup lists shared by the whole program. Each list
 * supplies its select and turns a row into an item; TBTGBaseList does the loading and, through
 * AutoReload, reads again at an access after the time limit or a reload request. The lists live
 * together in one structure that BTGlobalsCreate must build before the accessor functions are
 * used. On top of the lookups sit the choice of tax rates by date and country and the building of
 * letter salutations. BTGNow is the time source for expiry and tax dates alike.
 */
#include "schema/btglobalsmod.h"

#include "base/assertion.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "db/prgdata.h"
#include "schema/boundstatement.h"
#include "schema/defaultrows.h"
#include "schema/landart.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// Held in a function so that it is constructed at first use; while it is empty, BTGNow takes the
// system time.
std::function<QDateTime()> &Clock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// A NULL or a column beyond the end of the row gives an empty text; BTGNumber gives 0 in the same
// cases.
QString BTGText(const QList<QVariant> &row, int column)
{
    return row.value(column).toString();
}

qint64 BTGNumber(const QList<QVariant> &row, int column)
{
    return row.value(column).toLongLong();
}

// Relies on LFDNR being the first column of the select, so each PrepareQuery has to keep it there.
template <class TItem>
std::unique_ptr<TItem> BTGWithLfdnr(const QList<QVariant> &row)
{
    auto item = std::make_unique<TItem>();
    item->LFDNR = BTGNumber(row, 0);
    return item;
}

// Drops every leading character up to and including the blank, so tabs and control characters go
// too; blanks at the end stay.
QString BTGLeftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] <= u' ')
        ++i;
    return text.mid(i);
}

// A key of one character is stored with a blank in front (" 1").
QString BTGStoredKey(const QString &key)
{
    return key.size() == 1 ? u' ' + key : key;
}

} // namespace

void SetBTGClock(const std::function<QDateTime()> &clock)
{
    Clock() = clock;
}

QDateTime BTGNow()
{
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

// ---- TBTGBaseList ----------------------------------------------------------------------------

TBTGBaseList::TBTGBaseList() = default;
TBTGBaseList::~TBTGBaseList() = default;

void TBTGBaseList::AutoReload()
{
    // A list never loaded has no valid expiry time and is therefore read at its first access. At
    // the exact expiry moment the rows still count as valid; only a later time reloads them.
    if (FReload || !FValidUntil.isValid() || BTGNow() > FValidUntil)
        LoadSetupData();
}

int TBTGBaseList::count()
{
    AutoReload();
    return ItemCount();
}

void TBTGBaseList::LoadSetupData()
{
    // The lifetime counts from the start of the load, not from its end: a ValidMinutes of 10 adds
    // 600 seconds to the time taken here.
    FValidUntil = BTGNow().addSecs(ValidMinutes * 60);
    FReload = false;
    // Destroys the old items, so pointers handed out by the find methods before this load must not
    // be used any more.
    FItems.clear();
    Assert(PrgData().Provider, QStringLiteral("Keine Datenbankverbindung"));
    TBoundStatement query(*PrgData().Provider, PrepareQuery());
    for (const QList<QVariant> &row : query.Rows())
        AppendItem(MakeItem(row));
}

// The list may be reloaded before the search. The result stays owned by the list and lasts until
// the next load, so callers should copy what they need instead of keeping the pointer; null means
// no item passed the test.
TBTGBaseObject *TBTGBaseList::FindFirst(const std::function<bool(const TBTGBaseObject &)> &test)
{
    AutoReload();
    for (const auto &item : FItems)
        if (test(*item))
            return item.get();
    return nullptr;
}

TBTGBaseObject *TBTGBaseList::BaseFindLfdnr(qint64 lfdnr)
{
    return FindFirst([lfdnr](const TBTGBaseObject &item) { return item.LFDNR == lfdnr; });
}

// ---- stores ------------------------------------------------------------------------------------

QString TBTGLager::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,LAGER from LAGER");
}

std::unique_ptr<TBTGBaseObject> TBTGLager::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGLagerItem>(row);
    item->LAGER = BTGText(row, 1);
    return item;
}

// Determines the number of the main store along with the rows, so both have the same age. A store
// named "Hauptlager" in upper or lower case wins, the last one if several match. Without such a
// name the first loaded row supplies the number while FHauptlager keeps its fixed text; with no
// rows the number is 0.
void TBTGLager::LoadSetupData()
{
    FHauptlager = QStringLiteral("Hauptlager");
    FHauptlagerLfdnr = 0;
    TBTGList::LoadSetupData();
    bool named = false;
    for (int i = 0; i < ItemCount(); ++i)
        if (AnsiSameText(Get_Items(i)->LAGER, FHauptlager)) {
            FHauptlagerLfdnr = Get_Items(i)->LFDNR;
            named = true;
        }
    // The select has no order, so this is whichever row the database delivers first.
    if (!named && ItemCount() > 0)
        FHauptlagerLfdnr = Get_Items(0)->LFDNR;
}

TBTGLagerItem *TBTGLager::FindLager(const QString &lager)
{
    return Find([&lager](const TBTGLagerItem &item) { return AnsiSameText(item.LAGER, lager); });
}

QString TBTGLager::Get_Hauptlager()
{
    AutoReload();
    return FHauptlager;
}

qint64 TBTGLager::Get_HauptlagerLfdnr()
{
    AutoReload();
    return FHauptlagerLfdnr;
}

// ---- address groups ----------------------------------------------------------------------------

QString TBTGGruppen::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,KURZBEZ,BEZEICHNUNG from GRUPPEN");
}

std::unique_ptr<TBTGBaseObject> TBTGGruppen::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGGruppenItem>(row);
    item->KURZBEZ = BTGText(row, 1);
    item->BEZEICHNUNG = BTGText(row, 2);
    return item;
}

TBTGGruppenItem *TBTGGruppen::FindKurzBez(const QString &kurzbez)
{
    return Find([&kurzbez](const TBTGGruppenItem &item) { return AnsiSameText(item.KURZBEZ, kurzbez); });
}

// ---- tax rates ---------------------------------------------------------------------------------

bool TBTGStSatzItem::CurrentAt(const QDateTime &datum) const
{
    // An invalid date and the zero day of OLE dates both count as "no date given" and are replaced
    // by the current time.
    const QDateTime at = datum.isValid() && datum.date() != QDate(1899, 12, 30) ? datum : BTGNow();
    return !GUELTIGAB.isValid() || at >= GUELTIGAB;
}

// The moment of GUELTIGAB already belongs to the new rate: with STEUER 19 and STEUERALT 16, one
// minute earlier gives 16 and GUELTIGAB itself 19. Without a GUELTIGAB the new value holds for any
// date. The account getters below choose between their pairs by the same test.
TBcd TBTGStSatzItem::SteuerAt(const QDateTime &datum) const { return CurrentAt(datum) ? STEUER : STEUERALT; }
QString TBTGStSatzItem::ErloesKtoAt(const QDateTime &datum) const
{
    return CurrentAt(datum) ? ERLOESKTO : ERLOESKTOALT;
}
QString TBTGStSatzItem::KostenKtoAt(const QDateTime &datum) const
{
    return CurrentAt(datum) ? KOSTENKTO : KOSTENKTOALT;
}
QString TBTGStSatzItem::StSatzHalvexAt(const QDateTime &datum) const
{
    return CurrentAt(datum) ? STSATZHALVEX : STSATZHALVEXALT;
}
QString TBTGStSatzItem::SKTUmsStKtoAt(const QDateTime &datum) const
{
    return CurrentAt(datum) ? SKTUMSSTKTO : SKTUMSSTKTOALT;
}
QString TBTGStSatzItem::SKTVorStKtoAt(const QDateTime &datum) const
{
    return CurrentAt(datum) ? SKTVORSTKTO : SKTVORSTKTOALT;
}
QString TBTGStSatzItem::UmsStKtoAt(const QDateTime &datum) const { return CurrentAt(datum) ? UMSSTKTO : UMSSTKTOALT; }
QString TBTGStSatzItem::VorStKtoAt(const QDateTime &datum) const { return CurrentAt(datum) ? VORSTKTO : VORSTKTOALT; }

QString TBTGStSatz::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,STEUERSATZ,STEUER,STEUERALT,GUELTIGAB,STEUERSATZEG,STEUERSATZSONST,"
                          "ERLOESKTO,ERLOESKTOALT,KOSTENKTO,KOSTENKTOALT,STSATZHALVEX,STSATZHALVEXALT,SKTUMSSTKTO,"
                          "SKTUMSSTKTOALT,SKTVORSTKTO,SKTVORSTKTOALT,UMSSTKTO,UMSSTKTOALT,VORSTKTO,VORSTKTOALT "
                          "from STSATZ");
}

std::unique_ptr<TBTGBaseObject> TBTGStSatz::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGStSatzItem>(row);
    item->STEUERSATZ = BTGText(row, 1);
    item->STEUER = BcdOf(row.value(2));
    item->STEUERALT = BcdOf(row.value(3));
    item->GUELTIGAB = DateTimeOf(row.value(4));
    item->STEUERSATZEG = BTGText(row, 5);
    item->STEUERSATZSONST = BTGText(row, 6);
    // The order must match the select exactly: these 14 texts are filled from columns 7 to 20 in
    // turn, each current value followed by its ALT partner. A column added to only one of the two
    // shifts all later accounts.
    QString *accounts[] = {&item->ERLOESKTO,      &item->ERLOESKTOALT,   &item->KOSTENKTO,  &item->KOSTENKTOALT,
                           &item->STSATZHALVEX,   &item->STSATZHALVEXALT, &item->SKTUMSSTKTO, &item->SKTUMSSTKTOALT,
                           &item->SKTVORSTKTO,    &item->SKTVORSTKTOALT, &item->UMSSTKTO,   &item->UMSSTKTOALT,
                           &item->VORSTKTO,       &item->VORSTKTOALT};
    int column = 7;
    for (QString *account : accounts)
        *account = BTGText(row, column++);
    return item;
}

void TBTGStSatz::LoadSetupData()
{
    // The country settings are read with the rates, so a change to them arrives here at the next
    // reload and not before.
    FLandInland = SysSetup().ReadStringDef(QStringLiteral("LandInland"), QString());
    FLandEUAusland = SysSetup().ReadStringDef(QStringLiteral("LandEUAusland"), QString());
    TBTGList::LoadSetupData();
}

TBTGStSatzItem *TBTGStSatz::FindSteuerSatz(const QString &key)
{
    return Find([&key](const TBTGStSatzItem &item) { return item.STEUERSATZ == key; });
}

// Tries the key as given and then with one blank in front, so "1" finds a rate stored as " 1". An
// unknown key gives 0, which the caller can't tell from a real rate of 0 percent; where that
// matters, FindSteuerSatz shows whether the key exists.
TBcd TBTGStSatz::BcdGetSteuerProz(const QString &key, const QDateTime &datum)
{
    const TBTGStSatzItem *item = FindSteuerSatz(key);
    if (!item)
        item = FindSteuerSatz(u' ' + BTGLeftTrimmed(key));
    return item ? item->SteuerAt(datum) : TBcd();
}

double TBTGStSatz::GetSteuerProz(const QString &key, const QDateTime &datum)
{
    return BcdGetSteuerProz(key, datum).ToDouble();
}

QString TBTGStSatz::GetLandArt(const QString &land)
{
    // LandArt works on the two settings that LoadSetupData fills, so the list has to be loaded
    // before they are passed on.
    AutoReload();
    return LandArt(land, FLandInland, FLandEUAusland);
}

// Translates a domestic tax key into the one that applies to a country. For example, key "1" is
// looked up as " 1"; if the country is of kind "E" and that rate has STEUERSATZEG "3", the result
// is " 3". Kind "A" uses STEUERSATZSONST in the same way. Any other kind, or an empty replacement,
// keeps the original key. An empty or unknown key shows a message and returns an empty text, which
// callers must check.
QString TBTGStSatz::GetSteuerSatzLand(const QString &key, const QString &land)
{
    const QString k = BTGLeftTrimmed(key);
    if (k.isEmpty()) {
        MsgBox(nullptr, QStringLiteral("Kein Steuersatz angegeben!"), QStringLiteral("GetSteuerSatzLand()"),
               MB_ICONINFORMATION);
        return QString();
    }
    const TBTGStSatzItem *item = FindSteuerSatz(BTGStoredKey(k));
    if (!item) {
        // No other rate stands in for it: the caller must not post with a guessed rate.
        MsgBox(nullptr, QStringLiteral("Steuersatz nicht gefunden!"), QStringLiteral("GetSteuerSatzLand()"),
               MB_ICONINFORMATION);
        return QString();
    }
    QString result = BTGStoredKey(k);
    const QString art = GetLandArt(land);
    if (art == u"E" && !item->STEUERSATZEG.isEmpty())
        result = item->STEUERSATZEG;
    else if (art == u"A" && !item->STEUERSATZSONST.isEmpty())
        result = item->STEUERSATZSONST;
    // The replacement keys come from the table as entered, so a single character gets its leading
    // blank here too.
    return BTGStoredKey(result);
}

// ---- delivery and payment kinds ----------------------------------------------------------------

QString TBTGLieferart::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,LIEFERART from LIEFERART");
}

std::unique_ptr<TBTGBaseObject> TBTGLieferart::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGLieferartItem>(row);
    item->LIEFERART = BTGText(row, 1);
    return item;
}

QString TBTGZahlweise::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,ZAHLWEISE from ZAHLWEISE");
}

std::unique_ptr<TBTGBaseObject> TBTGZahlweise::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGZahlweiseItem>(row);
    item->ZAHLWEISE = BTGText(row, 1);
    return item;
}

// ---- countries ---------------------------------------------------------------------------------

QString TBTGLaender::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,LANDESKUERZEL,LANDESVORWAHL,LAND from LAENDER");
}

std::unique_ptr<TBTGBaseObject> TBTGLaender::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGLaenderItem>(row);
    item->LANDESKUERZEL = BTGText(row, 1);
    item->LANDESVORWAHL = BTGText(row, 2);
    item->LAND = BTGText(row, 3);
    return item;
}

QString TBTGLaender::FindKuerzelByLand(const QString &land)
{
    const TBTGLaenderItem *item = Find([&land](const TBTGLaenderItem &i) { return AnsiSameText(i.LAND, land); });
    // An unknown country comes back unchanged, so the caller receives the name instead of a code.
    return item ? item->LANDESKUERZEL : land;
}

TBTGLaenderItem *TBTGLaender::FindKuerzel(const QString &kuerzel)
{
    const QString wanted = kuerzel.trimmed();
    // Without this test an empty search would match the first country that has no code.
    if (wanted.isEmpty())
        return nullptr;
    return Find([&wanted](const TBTGLaenderItem &i) { return AnsiSameText(i.LANDESKUERZEL.trimmed(), wanted); });
}

// ---- letter salutations ------------------------------------------------------------------------

QString TBTGBrAnrede::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,ANREDE,BRIEFANREDE from BRANREDE");
}

std::unique_ptr<TBTGBaseObject> TBTGBrAnrede::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGBrAnredeItem>(row);
    item->ANREDE = BTGText(row, 1);
    item->BRIEFANREDE = BTGText(row, 2);
    return item;
}

TBTGBrAnredeItem *TBTGBrAnrede::FindAnrede(const QString &anrede)
{
    return Find([&anrede](const TBTGBrAnredeItem &item) { return AnsiSameText(item.ANREDE, anrede); });
}

// Finds the longest salutation that stands in the text as whole words, ignoring case. The blanks
// put around both sides make the word test: "Herr" is not found in "Herrn", nor in "Herr,". The
// position counts from 1 and is 0 when nothing is found: in "An Herrn Muster" the padded text has
// " HERRN " at index 3, so the position is 4.
TBTGBrAnredeItem *TBTGBrAnrede::FindAnredeInName(const QString &text, int &position)
{
    position = 0;
    TBTGBrAnredeItem *best = nullptr;
    const QString padded = u' ' + AnsiUpperCase(text) + u' ';
    for (int i = 0; i < count(); ++i) {
        TBTGBrAnredeItem *item = Get_Items(i);
        // Only a strictly longer salutation may replace the best one, so among equally long
        // matches the first in the list stays.
        if (item->ANREDE.isEmpty() || (best && item->ANREDE.size() <= best->ANREDE.size()))
            continue;
        const qsizetype at = padded.indexOf(u' ' + AnsiUpperCase(item->ANREDE) + u' ');
        if (at >= 0) {
            best = item;
            position = int(at) + 1;
        }
    }
    return best;
}

// Adds the default salutations to the loaded list only; nothing is written to the database, and
// the next load drops them again. With onlyWhenEmpty a list that has rows is left alone. Otherwise
// missing salutations are added, and existing ones get the default text only if replace is set.
void TBTGBrAnrede::SetDefaults(bool onlyWhenEmpty, bool replace)
{
    if (onlyWhenEmpty && count() > 0)
        return;
    for (const TBrAnredeDefault &anrede : DefaultBrAnreden()) {
        if (TBTGBrAnredeItem *existing = FindAnrede(anrede.Anrede)) {
            if (replace)
                existing->BRIEFANREDE = anrede.Briefanrede;
            continue;
        }
        auto item = std::make_unique<TBTGBrAnredeItem>();
        item->ANREDE = anrede.Anrede;
        item->BRIEFANREDE = anrede.Briefanrede;
        AppendItem(std::move(item));
    }
}

// The first row named DEFAULT or SONST sets the text, which lets a company define its own; the
// fixed wording serves when neither exists.
QString TBTGBrAnrede::GenerateDefaultBriefanrede()
{
    const TBTGBrAnredeItem *item = Find([](const TBTGBrAnredeItem &i) {
        return AnsiSameText(i.ANREDE, QStringLiteral("DEFAULT")) || AnsiSameText(i.ANREDE, QStringLiteral("SONST"));
    });
    return item ? item->BRIEFANREDE : QStringLiteral("Sehr geehrte Damen und Herren");
}

namespace {

// The test for "#NAME" also covers "#NAME2" and "#NAME3", which begin with it.
bool BTGHasPlaceholder(const QString &text)
{
    return text.contains(QStringLiteral("#VORNAME"), Qt::CaseInsensitive)
           || text.contains(QStringLiteral("#NAME"), Qt::CaseInsensitive);
}

// The placeholders filled; the longer names first, so "#NAME2" never turns
// into the name and a "2".
QString BTGFillPlaceholders(QString text, const QString &titel, const QString &vorname, const QString &name,
                            const QString &name2, const QString &name3)
{
    text.replace(QStringLiteral("#NAME2"), Trim(name2), Qt::CaseInsensitive);
    text.replace(QStringLiteral("#NAME3"), Trim(name3), Qt::CaseInsensitive);
    text.replace(QStringLiteral("#TITEL"), Trim(titel), Qt::CaseInsensitive);
    text.replace(QStringLiteral("#VORNAME"), Trim(vorname), Qt::CaseInsensitive);
    text.replace(QStringLiteral("#NAME"), Trim(name), Qt::CaseInsensitive);
    return text;
}

} // namespace

QString TBTGBrAnrede::GenerateBriefAnrede(const QString &anrede, const QString &titel, const QString &vorname,
                                          const QString &name, const QString &name2, const QString &name3)
{
    QString result;
    // An empty anrede matches no salutation, so a title alone ends in the default text, as does a
    // missing name.
    if (!(anrede + titel).isEmpty() && !name.isEmpty()) {
        int position = 0;
        if (const TBTGBrAnredeItem *item = FindAnredeInName(anrede, position)) {
            if (BTGHasPlaceholder(item->BRIEFANREDE))
                result = BTGFillPlaceholders(item->BRIEFANREDE, titel, vorname, name, name2, name3);
            else
                result = Trim(item->BRIEFANREDE + u' ' + Trim(titel + u' ' + name));
        }
    }
    if (result.isEmpty())
        result = BTGFillPlaceholders(GenerateDefaultBriefanrede(), titel, vorname, name, name2, name3);
    // Empty placeholders leave double blanks behind. One pass only halves a longer run, four
    // blanks becoming two, so it repeats until none is left.
    while (result.contains(QStringLiteral("  ")))
        result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return Trim(result);
}

// ---- article groups and users ------------------------------------------------------------------

QString TBTGArtgrup::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,VATERLFDNR,GRUPPE,BEZEICHNUNG from ARTGRUP");
}

std::unique_ptr<TBTGBaseObject> TBTGArtgrup::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGArtgrupItem>(row);
    item->VATERLFDNR = BTGNumber(row, 1);
    item->GRUPPE = BTGText(row, 2);
    item->BEZEICHNUNG = BTGText(row, 3);
    return item;
}

QString TBTGBenutzer::PrepareQuery() const
{
    return QStringLiteral("select LFDNR,KUERZEL from BENUTZER");
}

std::unique_ptr<TBTGBaseObject> TBTGBenutzer::MakeItem(const QList<QVariant> &row) const
{
    auto item = BTGWithLfdnr<TBTGBenutzerItem>(row);
    item->KUERZEL = BTGText(row, 1);
    return item;
}

// ---- the shared instances ------------------------------------------------------------------------

namespace {

struct TBTGGlobalLists {
    TBTGLager Lager;
    TBTGGruppen Gruppen;
    TBTGStSatz StSatz;
    TBTGLieferart Lieferart;
    TBTGZahlweise Zahlweise;
    TBTGLaender Laender;
    TBTGBrAnrede BrAnrede;
    TBTGArtgrup Artgrup;
    TBTGBenutzer Benutzer;
};

std::unique_ptr<TBTGGlobalLists> &BTGGlobals()
{
    static std::unique_ptr<TBTGGlobalLists> globals;
    return globals;
}

// Each accessor below passes through here, so using a list before BTGlobalsCreate or after
// BTGlobalsDestroy is reported by the assertion.
TBTGGlobalLists &BTGExisting()
{
    Assert(bool(BTGGlobals()), QStringLiteral("Die Nachschlagelisten sind nicht angelegt."));
    return *BTGGlobals();
}

} // namespace

// A second call keeps the existing lists and their loaded rows. Creating them reads nothing from
// the database; each list loads at its first access.
void BTGlobalsCreate()
{
    if (!BTGGlobals())
        BTGGlobals() = std::make_unique<TBTGGlobalLists>();
}

// Ends the life of all lists and their items, so references from the accessors must not be kept
// beyond this call.
void BTGlobalsDestroy()
{
    BTGGlobals().reset();
}

bool BTGlobalsExist()
{
    return bool(BTGGlobals());
}

// Marks the lists without reading them, so the cost falls on the next access to each one. The user
// list is not among them and keeps to its own expiry time. Without lists the call does nothing.
void BTGlobalsMustReload()
{
    if (!BTGGlobals())
        return;
    TBTGGlobalLists &g = *BTGGlobals();
    for (TBTGBaseList *list : std::initializer_list<TBTGBaseList *>{&g.Lager, &g.Gruppen, &g.StSatz, &g.Lieferart,
                                                                      &g.Zahlweise, &g.Laender, &g.BrAnrede,
                                                                      &g.Artgrup})
        list->MustReload();
}

TBTGLager &BTGLager() { return BTGExisting().Lager; }
TBTGGruppen &BTGGruppen() { return BTGExisting().Gruppen; }
TBTGStSatz &BTGStSatz() { return BTGExisting().StSatz; }
TBTGLieferart &BTGLieferart() { return BTGExisting().Lieferart; }
TBTGZahlweise &BTGZahlweise() { return BTGExisting().Zahlweise; }
TBTGLaender &BTGLaender() { return BTGExisting().Laender; }
TBTGBrAnrede &BTGBrAnrede() { return BTGExisting().BrAnrede; }
TBTGArtgrup &BTGArtgrup() { return BTGExisting().Artgrup; }
TBTGBenutzer &BTGBenutzer() { return BTGExisting().Benutzer; }
