#pragma once
// The cached lookup lists: one in-memory copy each of the small master
// tables that windows, calculation, posting, printing and imports ask again
// and again - stores, address groups, tax rates, delivery and payment kinds,
// countries, letter salutations, article groups and users - each read with
// one plain statement on the program's provider (PrgData().Provider), again
// when flagged (MustReload) or five minutes after its last read.
//
//   BTGlobalsCreate();                                  // after the login
//   const TBcd satz = BTGStSatz().BcdGetSteuerProz(" 1", QDate::currentDate());
//   if (BTGStSatz().GetLandArt(adresse.LAND) == "E") ...
//   BTGlobalsDestroy();                                 // company switch, shutdown
//
// count, the Find operations and the main-store getters reload a due list
// first; Get_Items never does, so callers loop to count() - 1. A reload
// replaces every item: item pointers are not kept across it. A failing read
// passes its error on and leaves the list empty until it is due again.
// Main thread only.

#include "base/bcd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// The time the lists go by; tests set their own (an empty function restores the clock).
void SetBTGClock(const std::function<QDateTime()> &clock);
QDateTime BTGNow();

class TBTGBaseObject {
public:
    virtual ~TBTGBaseObject() = default;
    qint64 LFDNR = 0;
};

class TBTGBaseList {
public:
    // How long a read stays valid.
    static constexpr int ValidMinutes = 5;

    TBTGBaseList();
    virtual ~TBTGBaseList();
    TBTGBaseList(const TBTGBaseList &) = delete;
    TBTGBaseList &operator=(const TBTGBaseList &) = delete;

    int count();
    void MustReload() { FReload = true; }
    // Reloads when flagged or expired.
    void AutoReload();
    TBTGBaseObject *BaseFindLfdnr(qint64 lfdnr);
    const QDateTime &ValidUntil() const { return FValidUntil; }

protected:
    virtual QString PrepareQuery() const = 0;
    virtual std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const = 0;
    // Reads the table anew: the validity first, so that a failed read is not repeated at once.
    virtual void LoadSetupData();
    TBTGBaseObject *BaseItem(int index) const { return FItems.at(size_t(index)).get(); }
    int ItemCount() const { return int(FItems.size()); }
    void AppendItem(std::unique_ptr<TBTGBaseObject> item) { FItems.push_back(std::move(item)); }
    // The first item the test accepts (reloading when due), or none.
    TBTGBaseObject *FindFirst(const std::function<bool(const TBTGBaseObject &)> &test);

private:
    std::vector<std::unique_ptr<TBTGBaseObject>> FItems;
    bool FReload = true;
    QDateTime FValidUntil;
};

// A list whose items are of class TItem.
template <class TItem>
class TBTGList : public TBTGBaseList {
public:
    TItem *Get_Items(int index) const { return static_cast<TItem *>(BaseItem(index)); }
    TItem *FindLfdnr(qint64 lfdnr) { return static_cast<TItem *>(BaseFindLfdnr(lfdnr)); }
    // One text of every item, in the list's order (a due list is read again
    // first): BTGZahlweise().Texte(&TBTGZahlweiseItem::ZAHLWEISE).
    QStringList Texte(QString TItem::*text)
    {
        QStringList texte;
        for (int i = 0, n = count(); i < n; ++i)
            texte << Get_Items(i)->*text;
        return texte;
    }

protected:
    TItem *Find(const std::function<bool(const TItem &)> &test)
    {
        return static_cast<TItem *>(
            FindFirst([&test](const TBTGBaseObject &item) { return test(static_cast<const TItem &>(item)); }));
    }
};

// ---- stores ------------------------------------------------------------------------------------
class TBTGLagerItem : public TBTGBaseObject {
public:
    QString LAGER;
};

class TBTGLager : public TBTGList<TBTGLagerItem> {
public:
    TBTGLagerItem *FindLager(const QString &lager);
    // "Hauptlager" and the store of that name (case ignored, the last one
    // read), else the first store; 0 without stores.
    QString Get_Hauptlager();
    qint64 Get_HauptlagerLfdnr();

protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
    void LoadSetupData() override;

private:
    QString FHauptlager;
    qint64 FHauptlagerLfdnr = 0;
};

// ---- address groups ----------------------------------------------------------------------------
class TBTGGruppenItem : public TBTGBaseObject {
public:
    QString KURZBEZ, BEZEICHNUNG;
};

class TBTGGruppen : public TBTGList<TBTGGruppenItem> {
public:
    TBTGGruppenItem *FindKurzBez(const QString &kurzbez);

protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

// ---- tax rates ---------------------------------------------------------------------------------
// One rate of STSATZ: current values from GUELTIGAB on, the old ones before.
class TBTGStSatzItem : public TBTGBaseObject {
public:
    QString STEUERSATZ;
    TBcd STEUER, STEUERALT;
    QDateTime GUELTIGAB;
    QString STEUERSATZEG, STEUERSATZSONST;
    QString ERLOESKTO, ERLOESKTOALT, KOSTENKTO, KOSTENKTOALT, STSATZHALVEX, STSATZHALVEXALT, SKTUMSSTKTO,
        SKTUMSSTKTOALT, SKTVORSTKTO, SKTVORSTKTOALT, UMSSTKTO, UMSSTKTOALT, VORSTKTO, VORSTKTOALT;

    // At the date (with its time of day); an invalid date or day 0 means today.
    bool CurrentAt(const QDateTime &datum) const;
    TBcd SteuerAt(const QDateTime &datum) const;
    QString ErloesKtoAt(const QDateTime &datum) const;
    QString KostenKtoAt(const QDateTime &datum) const;
    QString StSatzHalvexAt(const QDateTime &datum) const;
    QString SKTUmsStKtoAt(const QDateTime &datum) const;
    QString SKTVorStKtoAt(const QDateTime &datum) const;
    QString UmsStKtoAt(const QDateTime &datum) const;
    QString VorStKtoAt(const QDateTime &datum) const;
};

class TBTGStSatz : public TBTGList<TBTGStSatzItem> {
public:
    // The rate with exactly this key (case and blanks count), or none.
    TBTGStSatzItem *FindSteuerSatz(const QString &key);
    // The percentage of the key at the date; a one-character key also finds
    // its stored form " 1"; an unknown key gives 0.
    TBcd BcdGetSteuerProz(const QString &key, const QDateTime &datum);
    double GetSteuerProz(const QString &key, const QDateTime &datum);
    // The key for an address in that country: unchanged at home, the rate's
    // EU key in another EU country, its other key elsewhere (each when set).
    // An empty or unknown key is reported and answers an empty text.
    QString GetSteuerSatzLand(const QString &key, const QString &land);
    // "I" at home (an empty country too), "E" in another EU country, "A"
    // elsewhere; by whole entries of the comma lists "LandInland" and
    // "LandEUAusland" (case and blanks ignored).
    QString GetLandArt(const QString &land);
    const QString &LandInland() const { return FLandInland; }
    const QString &LandEUAusland() const { return FLandEUAusland; }

protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
    void LoadSetupData() override;

private:
    QString FLandInland, FLandEUAusland;
};

// ---- delivery and payment kinds ----------------------------------------------------------------
class TBTGLieferartItem : public TBTGBaseObject {
public:
    QString LIEFERART;
};

class TBTGLieferart : public TBTGList<TBTGLieferartItem> {
protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

class TBTGZahlweiseItem : public TBTGBaseObject {
public:
    QString ZAHLWEISE;
};

class TBTGZahlweise : public TBTGList<TBTGZahlweiseItem> {
protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

// ---- countries ---------------------------------------------------------------------------------
class TBTGLaenderItem : public TBTGBaseObject {
public:
    QString LANDESKUERZEL, LANDESVORWAHL, LAND;
};

class TBTGLaender : public TBTGList<TBTGLaenderItem> {
public:
    // The code of the country of that name (case ignored); the name itself when none has it.
    QString FindKuerzelByLand(const QString &land);
    // The country of that code (blanks around it and case ignored); none when none has it.
    TBTGLaenderItem *FindKuerzel(const QString &kuerzel);

protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

// ---- letter salutations ------------------------------------------------------------------------
class TBTGBrAnredeItem : public TBTGBaseObject {
public:
    QString ANREDE, BRIEFANREDE;
};

class TBTGBrAnrede : public TBTGList<TBTGBrAnredeItem> {
public:
    TBTGBrAnredeItem *FindAnrede(const QString &anrede);
    // The salutation whose word stands in the text as a whole word (case
    // ignored); the longest wins. position: where it begins (1-based), 0
    // when none does.
    TBTGBrAnredeItem *FindAnredeInName(const QString &text, int &position);
    // The seven built-in salutations into the list in memory (not the
    // database), unless onlyWhenEmpty and it has items; a word already there
    // is overwritten only when replace. The next reload drops them.
    void SetDefaults(bool onlyWhenEmpty, bool replace);
    // The line of "default" or "sonst", else "Sehr geehrte Damen und Herren".
    QString GenerateDefaultBriefanrede();
    // The letter's opening line for the address's salutation, title and names.
    QString GenerateBriefAnrede(const QString &anrede, const QString &titel, const QString &vorname,
                                const QString &name, const QString &name2, const QString &name3);

protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

// ---- article groups and users ------------------------------------------------------------------
class TBTGArtgrupItem : public TBTGBaseObject {
public:
    qint64 VATERLFDNR = 0;
    QString GRUPPE, BEZEICHNUNG;
};

class TBTGArtgrup : public TBTGList<TBTGArtgrupItem> {
protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

class TBTGBenutzerItem : public TBTGBaseObject {
public:
    QString KUERZEL;
};

class TBTGBenutzer : public TBTGList<TBTGBenutzerItem> {
protected:
    QString PrepareQuery() const override;
    std::unique_ptr<TBTGBaseObject> MakeItem(const QList<QVariant> &row) const override;
};

// ---- the shared instances ------------------------------------------------------------------------
// Creates the nine lists (nothing when they exist).
void BTGlobalsCreate();
void BTGlobalsDestroy();
bool BTGlobalsExist();
// Flags the first eight for reload; the users refresh on their expiry.
void BTGlobalsMustReload();

// Raise EAssertionFailed while the lists do not exist.
TBTGLager &BTGLager();
TBTGGruppen &BTGGruppen();
TBTGStSatz &BTGStSatz();
TBTGLieferart &BTGLieferart();
TBTGZahlweise &BTGZahlweise();
TBTGLaender &BTGLaender();
TBTGBrAnrede &BTGBrAnrede();
TBTGArtgrup &BTGArtgrup();
TBTGBenutzer &BTGBenutzer();
