/*
 * Carries addresses with their contact persons and groups, and the history of contacts, from the
 * old Paradox tables into the target database. ImportKunLfrMab checks its sources, asks about
 * deleting and runs ImportKind for each kind of address; a new number goes to WriteAddress, a
 * known one only gains the contact persons and groups it lacks. ImportKunGrZuord and
 * ImportKontakte find addresses by their old number, so they need the addresses written first. The
 * answer about deleting stays in TImportRun, where ImportKontakte reads it to empty its own table
 * or to look for duplicates.
 */
#include "importtool/steps/adressimport.h"

#include "base/zdmsgbox.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/znprovider.h"
#include "importtool/steps/stepcontext.h"
#include "model/adressen.h"

namespace {

// ---- the address decision ---------------------------------------------------------

bool MsgQryDeleteAddresses(TStepContext &c)
{
    // Up to six rows count as a yes without any question, so the caller deletes them. From seven
    // on, both boxes below must be answered with yes.
    const int count = c.DB.GetSQLCount(QStringLiteral("ADRESSEN"));
    if (count <= 6)
        return true;
    // MB_DEFBUTTON2 makes No the default button here and in the second box, so a hasty Enter keeps
    // the addresses.
    if (MsgBoxKeepingData(nullptr,
                          QStringLiteral("<B>In der Zieldatenbank sind bereits %1 Adressen gespeichert.</B>\r\n\r\n"
                                         "Möchten Sie nun alle vorhandenen Adressdatensätze löschen?")
                              .arg(count),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TAGGEDTEXT, mrNo)
        != mrYes)
        return false;
    return MsgBoxKeepingData(nullptr,
                             QStringLiteral("Möchten Sie wirklich <B>alle bereits vorhandenen Adressdatensätze</B> löschen?"),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TAGGEDTEXT, mrNo)
           == mrYes;
}

bool StartsWithNoCase(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The mail product's groups, found by their short name also in a table
// saved without its key.
std::unique_ptr<TPdxTable> OpenGroupSource(TStepContext &c)
{
    auto groups = c.OpenSource(QStringLiteral("Gruppen.DB"));
    groups->SetIndexFieldNamesWhenUnkeyed({QStringLiteral("KurzBez")});
    return groups;
}

// One kind of address. Art is the letter stored in ADRESSEN.ART and also the first part of the key
// into the contact persons' table; Lookup selects the cache and the search by old number, so it
// must fit the table named in File.
struct TAddressKind {
    QString Art, File, Counter;
    TLookup Lookup;
};

// ---- contact persons and groups of one address -----------------------------------

class TAddressWriter {
public:
    explicit TAddressWriter(TStepContext &c) : C(c) {}

    // The contact persons' table, read and checked.
    void OpenContacts()
    {
        Contacts = C.OpenSource(QStringLiteral("Ansprech.db"));
        RequireColumns(*Contacts, {QStringLiteral("Art"), QStringLiteral("Nr"), QStringLiteral("Name"),
                                   QStringLiteral("Vorname")});
        // A table saved without its key still finds each address's contact persons.
        Contacts->SetIndexFieldNamesWhenUnkeyed({QStringLiteral("Art"), QStringLiteral("Nr")});
    }

    // Needs OpenContacts before it, because the counter and the search for the free field read
    // Contacts.
    void Open()
    {
        Adressen = C.DB.OpenDSEmpty(QStringLiteral("ADRESSEN"));
        Gruppen = C.DB.OpenDSEmpty(QStringLiteral("GRUPPEN"));
        GrZuord = C.DB.OpenDSEmpty(QStringLiteral("GRZUORD"));
        Ansprech = C.DB.OpenDSEmpty(QStringLiteral("ANSPRECH"));
        C.Run.InitCounter(QString(), 0);
        C.Run.InitCounter(QStringLiteral("Ansprechpartner"), Contacts->RecordCount());
        for (const char *name : {"FreiFeld01", "FreiFeld1", "FreiFeld"})
            if (Contacts->FindField(QLatin1String(name)) >= 0) {
                // The first spelling the table has wins. With none of them FreeField stays empty
                // and ImportAP leaves FREIFELD1 alone.
                FreeField = QLatin1String(name);
                break;
            }
    }

    // A contact person of the address with that name and first name; an
    // empty first name matches one stored as NULL.
    bool FindAP(int address, const QString &name, const QString &vorname)
    {
        return !C.DB.Row(QStringLiteral("SELECT LFDNR FROM ANSPRECH WHERE ADRESSENLFDNR = :ADRESSENLFDNR "
                                        "AND COALESCE(NAME, '') = :NAME AND COALESCE(VORNAME, '') = :VORNAME"),
                         {{QStringLiteral("ADRESSENLFDNR"), address},
                          {QStringLiteral("NAME"), name},
                          {QStringLiteral("VORNAME"), vorname}})
                    .isEmpty();
    }

    // Writes the contact persons of one old address under its new number. check is true for an
    // address the target already had: persons found there by name and first name are then skipped,
    // so a second run adds only new ones.
    void ImportAP(const QString &art, const QString &nr, int address, bool check)
    {
        TPdxTable &src = *Contacts;
        // Art belongs in the range, because a customer and a supplier may have the same number and
        // would otherwise get each other's contact persons.
        src.SetRange({art, nr}, {art, nr});
        TDataSet &ap = *Ansprech;
        for (src.First(); !src.Eof(); src.Next()) {
            if (check && FindAP(address, src.AsString(QStringLiteral("Name")), src.AsString(QStringLiteral("Vorname"))))
                continue;
            C.NewRow(ap);
            // A column the source lacks, or an empty value, leaves the target field as NewRow made
            // it.
            auto set = [&](const char *target, const QString &source) {
                if (src.FindField(source) >= 0) {
                    const QString value = src.AsString(source);
                    if (!value.isEmpty())
                        ap.FieldByName(QLatin1String(target)).SetAsString(value);
                }
            };
            ap.FieldByName(QStringLiteral("ADRESSENLFDNR")).SetAsInteger(address);
            set("ART", QStringLiteral("Art"));
            set("NAME", QStringLiteral("Name"));
            set("VORNAME", QStringLiteral("Vorname"));
            set("ANREDE", QStringLiteral("Anrede"));
            set("ABTEILUNG", QStringLiteral("Abteilung"));
            set("POS", QStringLiteral("Position"));
            set("TELEFON1", QStringLiteral("Telefon"));
            set("TELEFON2", QStringLiteral("Telefon2"));
            set("FAX", QStringLiteral("Fax"));
            // Reads the numbers back from the target row, so it must stay below the lines that set
            // TELEFON1, TELEFON2 and FAX. The third number is passed empty, as no third telephone
            // is taken over for a contact person.
            ap.FieldByName(QStringLiteral("TELEFONMATCHCODE"))
                .SetAsString(GetTelefonMatchcode(ap.FieldByName(QStringLiteral("TELEFON1")).AsString(),
                                                 ap.FieldByName(QStringLiteral("TELEFON2")).AsString(), QString(),
                                                 ap.FieldByName(QStringLiteral("FAX")).AsString()));
            const QString email = Text(src, QStringLiteral("EMail"));
            if (!email.isEmpty())
                ap.FieldByName(QStringLiteral("EMAIL")).SetAsString(email.toLower());
            set("BRIEFANREDE", QStringLiteral("Briefanrede"));
            if (src.FindField(QStringLiteral("Geburtstag")) >= 0) {
                // A birthday that cannot be read leaves GEBURTSTAG unset instead of stopping the
                // import.
                const QDateTime birthday = WallClock(src.Value(QStringLiteral("Geburtstag")));
                if (birthday.isValid())
                    ap.FieldByName(QStringLiteral("GEBURTSTAG")).SetAsDateTime(birthday);
            }
            if (!FreeField.isEmpty())
                set("FREIFELD1", FreeField);
            set("SERIENBRIEFSPERRE", QStringLiteral("Serienbriefsperre"));
            set("SERIENEMAILSPERRE", QStringLiteral("SerienEMailsperre"));
            set("BEMERKUNG", QStringLiteral("Bemerkung"));
            ap.Post();
            C.Run.StepCounter(QStringLiteral("Ansprechpartner"));
        }
        // The rows are posted one by one but handed over together, once for each address.
        C.DB.ApplyBatch(ap);
    }

    // The group, found or made (with the columns of Gruppen.DB when it has
    // the name); whether it was made.
    int GroupLfdnr(const QString &name, bool &made)
    {
        // Set before the search, so that the early return for a group found reports false whatever
        // the caller passed in.
        made = false;
        if (const int found = C.DB.FindGroupLfdnr(name))
            return found;
        TDataSet &g = *Gruppen;
        g.Append();
        // GroupSource may be null, and the name may be missing from it; the group is then made
        // from its name alone. Copy must come before LFDNR and KURZBEZ are set, so that these two
        // win over anything it brings along.
        if (GroupSource && GroupSource->FindKey({name}))
            C.Copy(*GroupSource, g, name);
        const int lfdnr = C.DB.NextLfdnr();
        g.FieldByName(kLfdnr).SetAsInteger(lfdnr);
        g.FieldByName(QStringLiteral("KURZBEZ")).SetAsString(name);
        g.Post();
        C.DB.ApplyBatch(g);
        // Without this entry the cache would not know the group when the next address names it.
        if (TLfdnrCache *cache = C.DB.Cache(TLookup::Gruppe))
            cache->Add(name, lfdnr);
        C.Run.StepCounter(QStringLiteral("Gruppen"));
        made = true;
        return lfdnr;
    }

    // Links the address to each group named in the semicolon list and makes groups that do not
    // exist yet. check has the same meaning as in ImportAP.
    void AdrGruppenZuordAnlegen(const QString &list, bool check, int address)
    {
        for (const QString &piece : GroupPieces(list)) {
            bool made = false;
            const int group = GroupLfdnr(piece, made);
            // A group made just now cannot have a link yet, so the search is needed only for an
            // older group and an address that was there before.
            if (check && !made && C.DB.FindGrZuord(address, group))
                continue;
            TDataSet &z = *GrZuord;
            C.NewRow(z);
            z.FieldByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(address);
            z.FieldByName(QStringLiteral("GRUPPELFDNR")).SetAsInteger(group);
            z.Post();
            C.DB.ApplyBatch(z);
            C.Run.StepCounter(QStringLiteral("Gr.-Zuordnungen"));
        }
    }

    // Takes all four sets, so it fits only a writer that went through Open; ImportKunGrZuord fills
    // two of them and frees those itself.
    void Finish() { C.DB.FreeDB({Adressen.get(), Ansprech.get(), Gruppen.get(), GrZuord.get()}); }

    TStepContext &C;
    std::unique_ptr<TImportAppendSet> Adressen, Gruppen, GrZuord, Ansprech;
    // Contacts is needed by Open and ImportAP. GroupSource may stay null, which GroupLfdnr allows
    // for.
    std::unique_ptr<TPdxTable> Contacts, GroupSource;
    QString FreeField;
    // The names of the payment methods in the target, read once by ImportKunLfrMab. With an empty
    // list no address gets a ZAHLWEISE from its terms.
    QStringList Zahlweisen;
};

// Writes one new address, then its contact persons and groups. Copy fills the row first and the
// steps after it replace single columns, so they cannot be moved above it.
void WriteAddress(TAddressWriter &w, const TPdxTable &src, const TAddressKind &kind, const QString &nr)
{
    TStepContext &c = w.C;
    TDataSet &a = *w.Adressen;
    const int lfdnr = c.NewRow(a);
    c.Copy(src, a, nr);
    a.FieldByName(QStringLiteral("ART")).SetAsString(kind.Art);
    TField &email = a.FieldByName(QStringLiteral("EMAIL"));
    if (!email.AsString().isEmpty())
        email.SetAsString(email.AsString().toLower());
    // Uses NR as the target row holds it after Copy, not the text the caller read.
    if (TLfdnrCache *cache = c.DB.Cache(kind.Lookup))
        cache->Add(a.FieldByName(QStringLiteral("NR")).AsString(), lfdnr);
    // The old "Seit" date becomes the creation date; a missing column or an unreadable date leaves
    // ANGELEGTAM as it is.
    if (src.FindField(QStringLiteral("Seit")) >= 0) {
        const QDateTime seit = WallClock(src.Value(QStringLiteral("Seit")));
        if (seit.isValid())
            a.FieldByName(QStringLiteral("ANGELEGTAM")).SetAsDateTime(seit);
    }

    const TAnredeSplit split = SplitAnrede(Text(src, QStringLiteral("Anrede")), Text(src, QStringLiteral("Vorname")),
                                           Text(src, QStringLiteral("Name2")), Text(src, QStringLiteral("Name3")));
    // Unlike the helper in ImportAP, this one clears the field on an empty value. Copy may already
    // have put the unsplit text there, and a salutation such as "Firma" has to disappear again.
    auto setText = [&](const char *column, const QString &value) {
        TField &field = a.FieldByName(QLatin1String(column));
        if (value.isEmpty())
            field.Clear();
        else
            field.SetAsString(value);
    };
    setText("ANREDE", split.Anrede);
    setText("TITEL", split.Titel);
    setText("VORNAME", split.Vorname);
    setText("NAME2", split.Name2);
    setText("NAME3", split.Name3);
    const QString name = Text(src, QStringLiteral("Name"));
    // The first name is taken after the split, so name "Meier" with first name "Dr. Anna" gives
    // "Meier, Anna" without the title. The text is cut to the size of the column.
    a.FieldByName(QStringLiteral("SUCHBEGRIFF"))
        .SetAsString((split.Vorname.isEmpty() ? name : name + QStringLiteral(", ") + split.Vorname)
                         .left(a.FieldByName(QStringLiteral("SUCHBEGRIFF")).Size()));
    a.FieldByName(QStringLiteral("TELEFONMATCHCODE"))
        .SetAsString(GetTelefonMatchcode(a.FieldByName(QStringLiteral("TELEFON1")).AsString(),
                                         a.FieldByName(QStringLiteral("TELEFON2")).AsString(),
                                         a.FieldByName(QStringLiteral("TELEFON3")).AsString(),
                                         a.FieldByName(QStringLiteral("FAX")).AsString()));
    for (const char *column : {"MAHNSPERRE", "AUFTRAGSSPERRE", "BANKEINZUG", "SERIENBRIEFSPERRE", "SERIENEMAILSPERRE"})
        SetJN(a, QLatin1String(column));
    if (kind.Art == QLatin1String("K")) {
        const QString vertreter = Text(src, QStringLiteral("VertreterNr"));
        if (!vertreter.trimmed().isEmpty()) {
            // Works because the staff are imported before the customers. A number that is not
            // found leaves VERTRETERLFDNR unset, and the customer is written all the same.
            if (const int staff = c.DB.FindMabLfdnr(vertreter))
                a.FieldByName(QStringLiteral("VERTRETERLFDNR")).SetAsInteger(staff);
        }
    }
    const QString zahlweise = ChooseZahlweise(w.Zahlweisen, Text(src, QStringLiteral("ZahlBedingungen")));
    if (!zahlweise.isEmpty())
        a.FieldByName(QStringLiteral("ZAHLWEISE")).SetAsString(zahlweise);
    a.Post();
    // The address goes out before the rows that refer to its number.
    c.DB.ApplyBatch(a);
    // An address just written has no contact persons or links yet, so both calls skip the search
    // for duplicates.
    w.ImportAP(kind.Art, nr, lfdnr, false);
    w.AdrGruppenZuordAnlegen(Text(src, QStringLiteral("Gruppe")), false, lfdnr);
}

// Imports one source table. The first pass writes or completes the addresses; a second one, for
// customers only, links their further addresses.
void ImportKind(TAddressWriter &w, const TAddressKind &kind, TPdxTable *src)
{
    TStepContext &c = w.C;
    c.Run.InitCounter(kind.Counter, src->RecordCount());
    if (TLfdnrCache *cache = c.DB.Cache(kind.Lookup))
        cache->Reserve(src->RecordCount());
    int processed = 0;
    for (src->First(); !src->Eof(); src->Next()) {
        // Steps before the test for an empty number, so skipped rows count as progress too and the
        // counter can reach the record count.
        c.Run.StepCounter();
        const QString nr = src->AsString(QStringLiteral("Nr"));
        if (nr.trimmed().isEmpty())
            continue;
        // 0 stands for a new address. After a deletion the lookup is left out, since the target
        // held no addresses when the import began.
        const int existing = c.Run.DeleteAddresses ? 0 : c.DB.FindLfdnr(nr, kind.Lookup);
        if (existing) {
            if (TLfdnrCache *cache = c.DB.Cache(kind.Lookup))
                cache->Add(nr, existing);
            // The columns of an existing address are not touched; only contact persons and group
            // links it lacks are added.
            w.ImportAP(kind.Art, nr, existing, true);
            w.AdrGruppenZuordAnlegen(Text(*src, QStringLiteral("Gruppe")), true, existing);
        } else {
            c.Run.KeyProgress(nr);
            WriteAddress(w, *src, kind, nr);
        }
        if (++processed % 100 == 0)
            c.ProcessMessages();
    }
    if (kind.Art != QLatin1String("K") || src->FindField(QStringLiteral("NrZweitadresse")) < 0)
        return;
    // The further addresses exist only now that every customer is written.
    c.Run.SecondRun(kind.Counter);
    for (src->First(); !src->Eof(); src->Next()) {
        const QString zweit = src->AsString(QStringLiteral("NrZweitadresse"));
        if (zweit.trimmed().isEmpty())
            continue;
        const QString nr = src->AsString(QStringLiteral("Nr"));
        const int further = c.DB.FindKunLfdnr(zweit);
        // own stays 0 when the further address was not found, so the one test below covers both
        // lookups.
        const int own = further ? c.DB.FindKunLfdnr(nr) : 0;
        if (!own) {
            c.Run.Orphan(QStringLiteral("Kunden"), nr, QStringLiteral("Zweitadresse %1 nicht gefunden").arg(zweit.trimmed()));
            continue;
        }
        // Both rows were written in the first pass, so the link is set with a direct update rather
        // than through the append set.
        c.DB.Exec(QStringLiteral("UPDATE ADRESSEN SET LFDNRZWEITADRESSE = :ZWEIT WHERE LFDNR = :LFDNR"),
                  {{QStringLiteral("ZWEIT"), further}, {kLfdnr, own}});
    }
}

} // namespace

// Sorts a title out of the first name or the salutation, and moves a salutation that addresses no
// single person into a free name field. The result starts as a copy of the input, so whatever no
// rule touches comes back unchanged. Example: "Herr" with "Dr. Hans" gives salutation "Herr",
// title "Dr." and first name "Hans".
TAnredeSplit SplitAnrede(const QString &anrede, const QString &vorname, const QString &name2, const QString &name3)
{
    TAnredeSplit r{anrede, QString(), vorname, name2, name3};
    QString salutation = anrede;
    QString first = vorname;
    // The longest title must come first: with "Prof." ahead, "Prof. Dr. Eva" would leave "Dr. Eva"
    // as the first name. Rest is the length of the title, the number of characters cut off, and
    // has to change with it.
    struct {
        const char *Title;
        int Rest;
    } const titles[] = {{"Prof. Dr.", 9}, {"Prof.", 5}, {"Dr.", 3}};
    for (const auto &t : titles)
        if (StartsWithNoCase(first, QLatin1String(t.Title))) {
            // Takes the spelling of the table, so "dr. Eva" also gives "Dr.".
            r.Titel = QLatin1String(t.Title);
            first = first.mid(t.Rest).trimmed();
            break;
        }
    const QString trimmed = salutation.trimmed();
    if (trimmed.compare(QLatin1String("Firma"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("Fa."), Qt::CaseInsensitive) == 0) {
        // "Firma" and "Fa." are dropped, not moved to a name field. Clearing both variables keeps
        // the block at the end from bringing the word back.
        r.Anrede.clear();
        salutation.clear();
    } else if (salutation.contains(QLatin1String("Herr"), Qt::CaseInsensitive)
               || salutation.contains(QLatin1String("Frau"), Qt::CaseInsensitive)
               || salutation.contains(QLatin1String("Mr."), Qt::CaseInsensitive)
               || salutation.contains(QLatin1String("Mrs."), Qt::CaseInsensitive)) {
        const QString s = salutation.trimmed();
        const int blank = s.indexOf(QLatin1Char(' '));
        // "Frau Prof. Dr." is cut at the first blank into "Frau" and "Prof. Dr.". When the first
        // name already gave a title, that one stays and the salutation is left whole.
        if (r.Titel.isEmpty() && blank > 0) {
            r.Titel = s.mid(blank + 1).trimmed();
            salutation = s.left(blank).trimmed();
        }
    } else if (!salutation.trimmed().isEmpty()) {
        // Any other text, such as "Familie", is treated as part of the name and goes to the first
        // free field, Name2 before Name3. With both in use it stays the salutation.
        if (name2.trimmed().isEmpty()) {
            r.Name2 = salutation;
            r.Anrede.clear();
            salutation.clear();
        } else if (name3.trimmed().isEmpty()) {
            r.Name3 = salutation;
            r.Anrede.clear();
            salutation.clear();
        }
    }
    // Without a title the result is already complete. With one, the shortened salutation and first
    // name replace the originals; otherwise "Herr Dr." would keep its title in both places.
    if (!r.Titel.isEmpty()) {
        if (!salutation.isEmpty())
            r.Anrede = salutation;
        r.Vorname = first;
    }
    return r;
}

// Splits a semicolon list into trimmed names without empty pieces or repeats, ignoring case.
QStringList GroupPieces(const QString &list)
{
    const QStringList raw = list.trimmed().split(QLatin1Char(';'));
    QStringList pieces;
    for (int i = 0; i < raw.size(); ++i) {
        const QString piece = raw.at(i).trimmed();
        if (piece.isEmpty())
            continue;
        bool later = false;
        // A piece is dropped when the same name follows later, so the last spelling and position
        // win: "A;B;a" gives "B", "a".
        for (int j = i + 1; j < raw.size() && !later; ++j)
            later = raw.at(j).trimmed().compare(piece, Qt::CaseInsensitive) == 0;
        if (!later)
            pieces << piece;
    }
    return pieces;
}

// Picks the payment method whose name occurs in the old free text of the terms, or an empty text
// when none fits.
QString ChooseZahlweise(const QStringList &methods, const QString &terms)
{
    // Leaves before the fallback below, so a target without payment methods does not get
    // "Bankeinzug" either.
    if (methods.isEmpty())
        return QString();
    QString best;
    for (const QString &method : methods)
        if (!method.isEmpty() && method.size() > best.size() && terms.contains(method))
            best = method;
    // Terms that speak of "Lastschrift" become "Bankeinzug" when no method of the target matched.
    if (best.isEmpty() && !methods.contains(QLatin1String("Lastschrift")) && terms.contains(QLatin1String("Lastschrift")))
        best = QStringLiteral("Bankeinzug");
    return best;
}

void ImportKunLfrMab(TImportRun &run)
{
    TStepContext c(run);
    TAddressWriter w(c);
    std::vector<TAddressKind> kinds;
    // The staff come first, because WriteAddress looks up a customer's representative among them.
    // In mode 16 only the customers are imported.
    if (c.Mode() != 16)
        kinds.push_back({QStringLiteral("M"), QStringLiteral("Mitarbei.db"), QStringLiteral("Mitarbeiter"), TLookup::Mitarbeiter});
    kinds.push_back({QStringLiteral("K"), QStringLiteral("Kunden.db"), QStringLiteral("Kunden"), TLookup::Kunde});
    if (c.Mode() != 16)
        kinds.push_back({QStringLiteral("L"), QStringLiteral("Liefer.db"), QStringLiteral("Lieferanten"), TLookup::Lieferant});
    // Every source is read and checked before the first address is deleted
    // or written: a broken table leaves the target as it was.
    std::vector<std::unique_ptr<TPdxTable>> sources;
    // sources runs parallel to kinds; the import loop below pairs the two by index.
    for (const TAddressKind &kind : kinds) {
        sources.push_back(c.OpenSource(kind.File));
        RequireColumns(*sources.back(), {QStringLiteral("Nr")});
    }
    w.OpenContacts();
    // The groups of the mail product serve the customers and the kinds after them.
    std::unique_ptr<TPdxTable> groups;
    // In mode 1, or without the table, groups stays null and new groups get only their name.
    if (c.Mode() != 1 && c.SourceExists(QStringLiteral("Gruppen.DB")))
        groups = OpenGroupSource(c);

    // Kept in the run because ImportKind and, later, ImportKontakte act on the same answer.
    run.DeleteAddresses = MsgQryDeleteAddresses(c);
    if (run.DeleteAddresses)
        c.DB.ExecSQL({QStringLiteral("DELETE FROM ADRESSEN"), QStringLiteral("DELETE FROM GRUPPEN"),
                      QStringLiteral("DELETE FROM GRZUORD"), QStringLiteral("DELETE FROM ANSPRECH")});
    {
        const auto methods = c.DB.OpenDS(QStringLiteral("ZAHLWEISE"));
        TDataSet &ds = methods->Dataset();
        for (ds.First(); !ds.Eof(); ds.Next())
            w.Zahlweisen << ds.FieldByName(QStringLiteral("ZAHLWEISE")).AsString();
    }
    w.Open();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Staff are imported before the hand-over, so a group first named by one of them is made
        // from its name alone. After the move the writer keeps the table for the suppliers as
        // well.
        if (kinds[i].Art == QLatin1String("K"))
            w.GroupSource = std::move(groups);
        ImportKind(w, kinds[i], sources[i].get());
    }
    w.Finish();
}

// Takes over the links from customers to groups that the old program kept in a table of their own,
// with their dates.
void ImportKunGrZuord(TImportRun &run)
{
    TStepContext c(run);
    auto zuord = c.OpenSource(QStringLiteral("GrZuord.DB"));
    RequireColumns(*zuord, {QStringLiteral("Nr"), QStringLiteral("Gruppe")});
    // Only the two group sets of this writer are filled, so GroupLfdnr may be used here, but not
    // ImportAP or Finish, which need the others.
    TAddressWriter w(c);
    w.Gruppen = c.DB.OpenDSEmpty(QStringLiteral("GRUPPEN"));
    w.GrZuord = c.DB.OpenDSEmpty(QStringLiteral("GRZUORD"));
    if (c.SourceExists(QStringLiteral("Gruppen.DB")))
        w.GroupSource = OpenGroupSource(c);
    run.SecondRun(QStringLiteral("Gr.-Zuordnungen"));
    int written = 0;
    for (zuord->First(); !zuord->Eof(); zuord->Next()) {
        const QString nr = zuord->AsString(QStringLiteral("Nr"));
        const QString gruppe = zuord->AsString(QStringLiteral("Gruppe")).trimmed();
        run.KeyProgress(nr + QStringLiteral(";") + gruppe);
        const int address = c.DB.FindKunLfdnr(nr);
        // A link to an unknown customer, or one without a group name, is passed over.
        if (!address || gruppe.isEmpty())
            continue;
        bool made = false;
        const int group = w.GroupLfdnr(gruppe, made);
        // The address import may already have written the same link from the customer's "Gruppe"
        // column, so an older group is always searched first.
        if (!made && c.DB.FindGrZuord(address, group))
            continue;
        TDataSet &z = *w.GrZuord;
        c.NewRow(z);
        QDateTime when = zuord->FindField(QStringLiteral("Zuordnungsdatum")) < 0
                             ? QDateTime()
                             : WallClock(zuord->Value(QStringLiteral("Zuordnungsdatum")));
        // A missing column and an unreadable date both end as the present moment, so the link
        // always has a date.
        if (!when.isValid())
            when = QDateTime::currentDateTime();
        z.FieldByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(address);
        z.FieldByName(QStringLiteral("GRUPPELFDNR")).SetAsInteger(group);
        z.FieldByName(QStringLiteral("ZUORDNUNGSDATUM")).SetAsDateTime(when);
        z.FieldByName(QStringLiteral("ANGELEGTAM")).SetAsDateTime(when);
        z.FieldByName(QStringLiteral("ANGELEGTVON")).SetAsString(QStringLiteral("ADM"));
        z.FieldByName(QStringLiteral("GEAENDERTAM")).SetAsDateTime(QDateTime::currentDateTime());
        z.FieldByName(QStringLiteral("GEAENDERTVON")).SetAsString(QStringLiteral("ADM"));
        z.Post();
        c.DB.ApplyBatch(z);
        run.StepCounter(QStringLiteral("Gr.-Zuordnungen"));
        if (++written % 100 == 0)
            c.ProcessMessages();
    }
    c.DB.FreeDB({w.Gruppen.get(), w.GrZuord.get()});
}

// Takes over the history of contacts and ties each one to its address where the old number can be
// found. Without an address the contact is still written, with ADRESSENLFDNR left NULL.
void ImportKontakte(TImportRun &run)
{
    TStepContext c(run);
    auto src = c.OpenSource(QStringLiteral("Kontakte.db"));
    RequireColumns(*src, {QStringLiteral("Art"), QStringLiteral("Nr"), QStringLiteral("Datum")});
    if (c.Mode() == 16) {
        // The range on "Art" needs an order by that column, which a table saved without its key
        // lacks. Only customer contacts are read in this mode.
        src->SetIndexFieldNamesWhenUnkeyed({QStringLiteral("Art")});
        src->SetRange({QStringLiteral("K")}, {QStringLiteral("K")});
    }
    run.InitCounter(QStringLiteral("Kontakte"), src->RecordCount());
    bool checks = false;
    if (run.DeleteAddresses)
        c.DB.ExecSQL({QStringLiteral("DELETE FROM KONTAKTE")});
    else
        checks = c.DB.GetSQLCount(QStringLiteral("KONTAKTE")) >= 1;
    auto kontakte = c.DB.OpenDSEmpty(QStringLiteral("KONTAKTE"));
    const bool hasId = src->FindField(QStringLiteral("ID")) >= 0;
    const bool hasZeit = src->FindField(QStringLiteral("Zeit")) >= 0;
    // The links are offered only when the source has an "ID" column and the mode is not 1. The map
    // is emptied so that nothing from an earlier call remains.
    run.HasContactLinks = c.Mode() != 1 && hasId;
    run.ContactLinks.clear();
    // KONTAKTART may be empty (NULL): it matches an empty type.
    const QString linked = QStringLiteral("SELECT LFDNR FROM KONTAKTE WHERE ADRESSENLFDNR = :ADRESSE AND DATUM = :DATUM "
                                          "AND COALESCE(KONTAKTART, '') = :KONTAKTART");
    const QString unlinked = QStringLiteral("SELECT LFDNR FROM KONTAKTE WHERE ADRESSENLFDNR IS NULL AND COALESCE(NAME, '') = :NAME "
                                            "AND DATUM = :DATUM AND COALESCE(KONTAKTART, '') = :KONTAKTART");
    int written = 0;
    for (src->First(); !src->Eof(); src->Next()) {
        const QString nr = src->AsString(QStringLiteral("Nr"));
        run.KeyProgress(nr);
        QDateTime date = WallClock(src->Value(QStringLiteral("Datum")));
        // Joins date and time of day into one moment: "Datum" 03.05.2001 and "Zeit" 14:30 give
        // 03.05.2001 14:30. This has to happen before the duplicate queries, which compare DATUM
        // with that joined value.
        if (hasZeit && date.isValid()) {
            const QVariant zeit = src->Value(QStringLiteral("Zeit"));
            if (zeit.userType() == QMetaType::QTime)
                date.setTime(zeit.toTime());
        }
        // Only the first letter counts, in either case. A letter other than K, L or M leaves
        // address at 0.
        const QString art = src->AsString(QStringLiteral("Art")).left(1).toUpper();
        const QString kontaktart = Text(*src, QStringLiteral("KontaktArt"));
        int address = 0;
        if (!nr.trimmed().isEmpty()) {
            if (art == QLatin1String("K"))
                address = c.DB.FindKunLfdnr(nr);
            else if (art == QLatin1String("L"))
                address = c.DB.FindLfrLfdnr(nr);
            else if (art == QLatin1String("M"))
                address = c.DB.FindMabLfdnr(nr);
            if (checks && address
                && !c.DB.Row(linked, {{QStringLiteral("ADRESSE"), address},
                                      {QStringLiteral("DATUM"), date},
                                      {QStringLiteral("KONTAKTART"), kontaktart}})
                        .isEmpty())
                continue;
        }
        // A contact without address (none named or none found) was written
        // without one: it is found again by its name, or a second run
        // would write it twice.
        if (checks && !address
            && !c.DB.Row(unlinked, {{QStringLiteral("NAME"), Text(*src, QStringLiteral("Name"))},
                                    {QStringLiteral("DATUM"), date},
                                    {QStringLiteral("KONTAKTART"), kontaktart}})
                    .isEmpty())
            continue;
        const int lfdnr = c.NewRow(*kontakte);
        c.Copy(*src, *kontakte, nr);
        // Comes after Copy, so that the moment with its time replaces the plain date.
        if (date.isValid())
            kontakte->FieldByName(QStringLiteral("DATUM")).SetAsDateTime(date);
        // Maps the old ID to the new number. A duplicate left the loop above, so the map holds
        // only contacts written in this call; a repeated ID keeps the last one.
        if (hasId && run.HasContactLinks) {
            const QString id = src->AsString(QStringLiteral("ID")).trimmed();
            if (!id.isEmpty())
                run.ContactLinks.insert(id, lfdnr);
        }
        // The clear matters: the search for contacts without an address asks for ADRESSENLFDNR IS
        // NULL, and a leftover value from Copy would hide the row from the next run.
        if (address)
            kontakte->FieldByName(QStringLiteral("ADRESSENLFDNR")).SetAsInteger(address);
        else
            kontakte->FieldByName(QStringLiteral("ADRESSENLFDNR")).Clear();
        kontakte->Post();
        run.StepCounter(QStringLiteral("Kontakte"));
        if (++written % 100 == 0) {
            // Hands the posted rows over in batches of a hundred instead of one by one.
            c.DB.ApplyBatch(*kontakte);
            c.ProcessMessages();
        }
    }
    c.DB.FreeDB({kontakte.get()});
}
