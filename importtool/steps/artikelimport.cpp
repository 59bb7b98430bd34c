/*
 * Rebuilds the article data of the target from the source tables, in three entry points that build
 * on each other. ImportArtikelGruppen refills the groups, ImportArtikel then writes the articles
 * and links them to groups, supplier, store, prices and opening stock, and ImportArtstlst joins
 * articles into part lists through their numbers. That order matters: the article step reads the
 * groups already written, and the part lists can only be resolved once the articles exist. Within
 * one article the row itself goes to the database first, and the price and stock rows then carry
 * its LFDNR. The stock is booked by the posting engine, which works on global program data that is
 * switched over for the length of the article step.
 */
#include "importtool/steps/artikelimport.h"

#include "base/bcd.h"
#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "importtool/steps/stepcontext.h"
#include "posting/lagerbuchung.h"

namespace {

// The article groups as written so far, by name without regard to case (as
// the database's UPPER compares: "ß" is no "SS").
class TArtGruppen {
public:
    // Loads the groups already in the table, so ImportArtikelGruppen has to run before this object
    // is built. Should two rows have names that differ only in case, the one read last wins, since
    // insert replaces the earlier entry.
    explicit TArtGruppen(TStepContext &c) : C(c)
    {
        const auto rows = C.DB.OpenDS(QStringLiteral("ARTGRUP"));
        TDataSet &ds = rows->Dataset();
        for (ds.First(); !ds.Eof(); ds.Next())
            FByName.insert(Latin1Upper(ds.FieldByName(QStringLiteral("GRUPPE")).AsString().trimmed()),
                           ds.FieldByName(kLfdnr).AsInteger());
        FAppend = C.DB.OpenDSEmpty(QStringLiteral("ARTGRUP"));
    }

    // ArtGruppeAnlegen: the group of the name, made when missing; 0 for an empty name.
    int Lfdnr(const QString &name)
    {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            return 0;
        // value() gives 0 for an unknown name, so 0 doubles as "not there" and a stored number has
        // to be non-zero.
        if (const int found = FByName.value(Latin1Upper(trimmed)))
            return found;
        const int lfdnr = C.NewRow(*FAppend);
        FAppend->FieldByName(QStringLiteral("GRUPPE")).SetAsString(trimmed);
        FAppend->Post();
        // The group is sent at once, ahead of the article that will refer to its number.
        C.DB.ApplyBatch(*FAppend);
        // Remembering the new name keeps a group to one row: after "Schrauben" is made,
        // "SCHRAUBEN" finds the same number, and the first spelling stays in the table.
        FByName.insert(Latin1Upper(trimmed), lfdnr);
        C.Run.StepCounter(QStringLiteral("Artikelgruppen"));
        return lfdnr;
    }

    // Call it once after the last Lfdnr(), which appends through this set. FreeDB only borrows the
    // pointer; the object still owns the set.
    void Finish() { C.DB.FreeDB({FAppend.get()}); }

private:
    // Held by reference, so the context has to outlive this object.
    TStepContext &C;
    QHash<QString, int> FByName;
    std::unique_ptr<TImportAppendSet> FAppend;
};

// The first store; "Hauptlager" is made when the target has none.
int StoreLfdnr(TStepContext &c)
{
    // The lowest LFDNR counts as the first store; an empty result means that the table has no row.
    const QVariantList first = c.DB.Row(QStringLiteral("SELECT FIRST 1 LFDNR FROM LAGER ORDER BY LFDNR"), {});
    if (!first.isEmpty())
        return first.first().toInt();
    auto lager = c.DB.OpenDSEmpty(QStringLiteral("LAGER"));
    const int lfdnr = c.NewRow(*lager);
    lager->FieldByName(QStringLiteral("LAGER")).SetAsString(QStringLiteral("Hauptlager"));
    lager->Post();
    c.DB.FreeDB({lager.get()});
    return lfdnr;
}

// Runs after the source columns were copied into the row, because it overrides some of them and
// reads STUECKLISTEUEBERNEHMEN from it. ImportArtikel tests BESTANDFUEHREN for "J" only after
// SetJN has treated it here.
void SetArtikelFlags(TDataSet &a, int store)
{
    a.FieldByName(QStringLiteral("LAGERLFDNR")).SetAsInteger(store);
    a.FieldByName(QStringLiteral("SKONTIERBAR")).SetAsString(QStringLiteral("J"));
    a.FieldByName(QStringLiteral("SHOPARTIKEL")).SetAsString(QStringLiteral("N"));
    a.FieldByName(QStringLiteral("SERIENNRAKTIV")).SetAsString(QStringLiteral("N"));
    for (const char *column : {"PASSIVERARTIKEL", "BESTANDFUEHREN", "UMSATZFUEHREN"})
        SetJN(a, QLatin1String(column));
    // Anything other than exactly "J", an empty field included, takes the second branch.
    if (a.FieldByName(QStringLiteral("STUECKLISTEUEBERNEHMEN")).AsString() == QLatin1String("J")) {
        a.FieldByName(QStringLiteral("HAUPTARTIKELUEBERNEHMEN")).SetAsString(QStringLiteral("N"));
        a.FieldByName(QStringLiteral("STUECKLISTEPREISEUEBERN")).SetAsString(QStringLiteral("J"));
    } else {
        a.FieldByName(QStringLiteral("HAUPTARTIKELUEBERNEHMEN")).SetAsString(QStringLiteral("J"));
        a.FieldByName(QStringLiteral("HAUPTARTIKELPREISEUEBERN")).SetAsString(QStringLiteral("J"));
        a.FieldByName(QStringLiteral("STUECKLISTEPREISEUEBERN")).SetAsString(QStringLiteral("N"));
    }
}

// While the opening stock is booked the posting engine writes the store's
// stock on the import's own connection, under the import's user. One
// booking object serves the whole step, so its statements are prepared once.
class TPostingConnection {
public:
    // The initialisers save the global provider and user before the body changes them. The booking
    // object is made last, so that it already finds the import's connection and a user.
    explicit TPostingConnection(TStepContext &c)
        : FDB(c.DB), FProvider(PrgData().Provider), FUser(PrgData().BenutzerKuerzel)
    {
        PrgData().Provider = &c.DB.Provider();
        // A user who is already set stays; the fallback only fills an empty one.
        if (FUser.isEmpty())
            PrgData().BenutzerKuerzel = QStringLiteral("ADM");
        FLager = std::make_unique<TLagerbuchung>();
    }
    // The booking object goes first, while the provider it was made under is still in place; then
    // both globals get their saved values back.
    ~TPostingConnection()
    {
        FLager.reset();
        PrgData().Provider = FProvider;
        PrgData().BenutzerKuerzel = FUser;
    }
    // A copy would put the globals back at its own end, while the other object might still be
    // booking.
    TPostingConnection(const TPostingConnection &) = delete;
    TPostingConnection &operator=(const TPostingConnection &) = delete;

    // The store's stock of the article, its row read and written in one
    // transaction rather than one per statement.
    void SetLagerBestand(const TBcd &bestand, int article, int store)
    {
        InTransaction(FDB.Provider(), [&] { FLager->SetLagerBestand(bestand, article, store); });
    }

private:
    TImportDB &FDB;
    TZNDBProvider *FProvider;
    QString FUser;
    std::unique_ptr<TLagerbuchung> FLager;
};

// ArtBestandImportieren: the opening stock booking and the store's stock.
void ArtBestandImportieren(TStepContext &c, TPostingConnection &posting, TDataSet &artbuch, int article, int store,
                           const TBcd &bestand)
{
    c.NewRow(artbuch);
    // Midnight of the current day, so both date columns carry a day without a time.
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    artbuch.FieldByName(QStringLiteral("ARTIKELLFDNR")).SetAsInteger(article);
    artbuch.FieldByName(QStringLiteral("LAGERLFDNR")).SetAsInteger(store);
    artbuch.FieldByName(QStringLiteral("BUCHUNGSDATUM")).SetAsDateTime(today);
    artbuch.FieldByName(QStringLiteral("ANGELEGTAM")).SetAsDateTime(today);
    artbuch.FieldByName(QStringLiteral("BUCHUNGSART")).SetAsString(QStringLiteral("Inv"));
    // The whole stock goes into one store, so both columns take the same figure: a stock of 12
    // gives 12 in each.
    artbuch.FieldByName(QStringLiteral("BESTANDNEU")).SetAsBcd(bestand);
    artbuch.FieldByName(QStringLiteral("BESTANDLAGERNEU")).SetAsBcd(bestand);
    artbuch.FieldByName(QStringLiteral("BEMERKUNG")).SetAsString(QStringLiteral("Datenimport von Rizmont 7.0"));
    artbuch.Post();
    c.DB.ApplyBatch(artbuch);
    posting.SetLagerBestand(bestand, article, store);
}

// ArtPreiseImportieren: the prices of the customers that were imported.
void ArtPreiseImportieren(TStepContext &c, TPdxTable &preise, TDataSet &target, const QString &artikelnr, int article)
{
    // The range works on the index that ImportArtikel selects beforehand and narrows the table to
    // the rows of this article number.
    preise.SetRange({artikelnr}, {artikelnr});
    for (preise.First(); !preise.Eof(); preise.Next()) {
        // Counted before the checks, so that rows passed over below still move the progress on.
        c.Run.StepCounter(QStringLiteral("Artikelpreise"));
        const QString kundennr = preise.AsString(QStringLiteral("Kundennr"));
        if (kundennr.trimmed().isEmpty())
            continue;
        // An unknown customer gives 0, and the price is left out without an Orphan entry.
        const int customer = c.DB.FindKunLfdnr(kundennr);
        if (!customer)
            continue;
        c.NewRow(target);
        c.Copy(preise, target, artikelnr);
        SetJN(target, QStringLiteral("ARTIKELSPERRE"));
        // Set after Copy, so that the looked-up numbers stand; quantity and price have other
        // column names in the source and are carried over by hand.
        target.FieldByName(QStringLiteral("KUNLFRLFDNR")).SetAsInteger(customer);
        target.FieldByName(QStringLiteral("ARTIKELLFDNR")).SetAsInteger(article);
        target.FieldByName(QStringLiteral("ABMEN")).SetAsVariant(preise.Value(QStringLiteral("VKabMen")));
        target.FieldByName(QStringLiteral("PREIS")).SetAsVariant(preise.Value(QStringLiteral("VK")));
        target.Post();
    }
    // One batch for all customer prices of the article; with no matching rows there is nothing new
    // to send.
    c.DB.ApplyBatch(target);
}

} // namespace

void ImportArtikelGruppen(TImportRun &run)
{
    // Leaves before anything is opened or deleted, so in this mode the target keeps its groups.
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto src = c.OpenSource(QStringLiteral("ArtGrup.db"));
    RequireColumns(*src, {QStringLiteral("Gruppe")});
    // The old rows go only after the source was opened and its columns checked, so a failure there
    // leaves them in place.
    c.DB.ExecSQL({QStringLiteral("DELETE FROM ARTGRUP")});
    auto target = c.DB.OpenDSEmpty(QStringLiteral("ARTGRUP"));
    run.InitCounter(QStringLiteral("Artikelgruppen"), src->RecordCount());
    for (src->First(); !src->Eof(); src->Next()) {
        const QString gruppe = src->AsString(QStringLiteral("Gruppe"));
        if (gruppe.trimmed().isEmpty())
            continue;
        run.StepCounter();
        run.KeyProgress(gruppe);
        c.NewRow(*target);
        c.Copy(*src, *target, gruppe);
        target->Post();
        c.ProcessMessages();
    }
    c.DB.FreeDB({target.get()});
}

void ImportArtikel(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto artikel = c.OpenSource(QStringLiteral("Artikel.db"));
    RequireColumns(*artikel, {QStringLiteral("Artikelnr")});
    auto preise = c.OpenSource(QStringLiteral("KunPreis.db"));
    RequireColumns(*preise, {QStringLiteral("Artikelnr"), QStringLiteral("Kundennr"), QStringLiteral("VK"),
                             QStringLiteral("VKabMen")});
    preise->SetIndexName(QStringLiteral("KunPreisArt"));
    // The prices refer to articles by LFDNR and would point at deleted rows if they stayed.
    c.DB.ExecSQL({QStringLiteral("DELETE FROM ARTIKEL"), QStringLiteral("DELETE FROM ARTIKELPREISE")});

    TArtGruppen gruppen(c);
    auto target = c.DB.OpenDSEmpty(QStringLiteral("ARTIKEL"));
    auto artikelpreise = c.DB.OpenDSEmpty(QStringLiteral("ARTIKELPREISE"));
    auto artbuch = c.DB.OpenDSEmpty(QStringLiteral("ARTBUCH"));
    const int store = StoreLfdnr(c);
    // Declared after the context and so destroyed before it; the globals are put back even if the
    // loop is left by an exception.
    TPostingConnection posting(c);

    run.InitCounter(QStringLiteral("Artikelpreise"), preise->RecordCount());
    run.InitCounter(QStringLiteral("Artikel"), artikel->RecordCount());
    // There may be no cache for articles, hence the null check here and in the loop.
    if (TLfdnrCache *cache = c.DB.Cache(TLookup::Artikel))
        cache->Reserve(artikel->RecordCount());
    int written = 0;
    for (artikel->First(); !artikel->Eof(); artikel->Next()) {
        run.StepCounter();
        const QString nr = artikel->AsString(QStringLiteral("Artikelnr"));
        if (nr.trimmed().isEmpty())
            continue;
        run.KeyProgress(nr);
        TDataSet &a = *target;
        const int lfdnr = c.NewRow(a);
        c.Copy(*artikel, a, nr);
        // The key is taken from the target field after Copy, so the cache knows the number as the
        // row holds it.
        if (TLfdnrCache *cache = c.DB.Cache(TLookup::Artikel))
            cache->Add(a.FieldByName(QStringLiteral("ARTIKELNR")).AsString(), lfdnr);
        if (const int group = gruppen.Lfdnr(Text(*artikel, QStringLiteral("Gruppe"))))
            a.FieldByName(QStringLiteral("GRUPPELFDNR")).SetAsInteger(group);
        SetArtikelFlags(a, store);
        const QString lieferant = Text(*artikel, QStringLiteral("LieferantNr"));
        const int supplier = lieferant.trimmed().isEmpty() ? 0 : c.DB.FindLfrLfdnr(lieferant);
        if (supplier)
            a.FieldByName(QStringLiteral("LIEFERANTLFDNR")).SetAsInteger(supplier);
        // An opening booking needs stock keeping switched on and a stock that is neither null nor
        // zero. With "J", 12 and -3 are both booked; 0 is not, nor is 12 with "N". The null test
        // comes before the value is read.
        const bool opening = a.FieldByName(QStringLiteral("BESTANDFUEHREN")).AsString() == QLatin1String("J")
                             && !a.FieldByName(QStringLiteral("BESTAND")).IsNull()
                             && !a.FieldByName(QStringLiteral("BESTAND")).AsBcd().IsZero();
        const TBcd bestand = opening ? a.FieldByName(QStringLiteral("BESTAND")).AsBcd() : TBcd();
        // Stock and purchase price are taken out of the row before Post, because they are needed
        // after the article has been sent.
        const QVariant ekpreis = a.FieldByName(QStringLiteral("EKPREIS")).AsVariant();
        a.Post();
        c.DB.ApplyBatch(a);
        // The supplier gets a price row of its own, from quantity 1 at the article's purchase
        // price, in the same table as the customer prices.
        if (supplier) {
            TDataSet &p = *artikelpreise;
            c.NewRow(p);
            p.FieldByName(QStringLiteral("KUNLFRLFDNR")).SetAsInteger(supplier);
            p.FieldByName(QStringLiteral("ARTIKELLFDNR")).SetAsInteger(lfdnr);
            p.FieldByName(QStringLiteral("ABMEN")).SetAsInteger(1);
            p.FieldByName(QStringLiteral("PREIS")).SetAsVariant(ekpreis);
            p.FieldByName(QStringLiteral("ARTIKELSPERRE")).SetAsString(QStringLiteral("N"));
            p.Post();
            c.DB.ApplyBatch(p);
        }
        if (opening)
            ArtBestandImportieren(c, posting, *artbuch, lfdnr, store, bestand);
        ArtPreiseImportieren(c, *preise, *artikelpreise, nr, lfdnr);
        // Articles without a number never get here, so the hundred counts written rows.
        if (++written % 100 == 0)
            c.ProcessMessages();
    }
    gruppen.Finish();
    c.DB.FreeDB({target.get(), artikelpreise.get(), artbuch.get()});
}

void ImportArtstlst(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto src = c.OpenSource(QStringLiteral("Artstlst.db"));
    RequireColumns(*src, {QStringLiteral("ArtikelNr"), QStringLiteral("OArtikelNr")});
    c.DB.ExecSQL({QStringLiteral("DELETE FROM ARTSTLST")});
    auto target = c.DB.OpenDSEmpty(QStringLiteral("ARTSTLST"));
    run.InitCounter(QStringLiteral("Stückliste"), src->RecordCount());
    int written = 0;
    for (src->First(); !src->Eof(); src->Next()) {
        run.StepCounter();
        const QString component = src->AsString(QStringLiteral("ArtikelNr"));
        const QString parent = src->AsString(QStringLiteral("OArtikelNr"));
        run.KeyProgress(parent + QStringLiteral(";") + component);
        const int componentLfdnr = c.DB.FindArtLfdnr(component);
        // The parent is looked up only when the component was found, so a parent of 0 covers both
        // failures and one test is enough.
        const int parentLfdnr = componentLfdnr ? c.DB.FindArtLfdnr(parent) : 0;
        if (!parentLfdnr) {
            run.Orphan(QStringLiteral("Artstlst"), parent.trimmed() + QStringLiteral(";") + component.trimmed(),
                       QStringLiteral("Artikel nicht gefunden"));
            continue;
        }
        c.DB.DefInsert(*target);
        c.Copy(*src, *target, parent);
        target->FieldByName(QStringLiteral("OARTIKELLFDNR")).SetAsInteger(parentLfdnr);
        target->FieldByName(QStringLiteral("ARTIKELLFDNR")).SetAsInteger(componentLfdnr);
        target->Post();
        // With 2500 rows written, batches go out at 1000 and 2000; the last 500 are left to
        // FreeDB.
        if (++written % 1000 == 0) {
            c.DB.ApplyBatch(*target);
            c.ProcessMessages();
        }
    }
    c.DB.FreeDB({target.get()});
    // Has to follow FreeDB, so that the last rows are in the table when EXISTS looks for them. An
    // article with several components is still updated once, and one without any keeps its value.
    c.DB.ExecSQL({QStringLiteral("UPDATE ARTIKEL SET STUECKLISTE = 'J' WHERE EXISTS (SELECT LFDNR FROM ARTSTLST "
                                 "WHERE ARTSTLST.OARTIKELLFDNR = ARTIKEL.LFDNR)")});
}
