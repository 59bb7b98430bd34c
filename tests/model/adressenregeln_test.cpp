// The card rules of an address on a real company database: salutation
// shortcuts and the letter salutation, search term and names, bank code and
// postcode helpers, the duplicate check in its four modes, the number
// change with its refusals, the accounting account, the representative and
// the delete question with its counts. Questions are scripted.

#include "addresstestdb.h"

#include "base/zdmsgboxscript.h"
#include "db/sqlgenerator.h"
#include "model/adressenregeln.h"
#include "model/btobj_addresses.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// Plays the leaving of card fields: a test sets a field on an address in edit, calls the matching
// method of TAdressRegeln and checks the row, the return value and the message boxes. The rules
// work directly on the opened address and on settings that a test may change between two calls.
// SaveValues has to run before a change whose refusal should bring the old value back. Lookups go
// to the database, so the other addresses are prepared with SQL. Expected boxes are scripted
// beforehand, and a remainder of 0 proves that they were shown.
class AdressRegeln : public AddressTest {
protected:
    void SetUp() override
    {
        // The base comes first because it creates the database. The program's provider is
        // remembered before it is replaced, and the setup stores and globals follow last because
        // they are built on the new one.
        AddressTest::SetUp();
        FProvider = PrgData().Provider;
        PrgData().Provider = &Data->Provider();
        CreateSetupStores(Data->Provider(), QStringLiteral("TST"));
        BTGlobalsCreate();
    }
    void TearDown() override
    {
        // The address goes back while provider and database still exist; left to the member's
        // destructor, that would happen only after the base has been torn down. The rest is undone
        // in the reverse order of SetUp.
        Kunde = {};
        BTGlobalsDestroy();
        FreeSetupStores();
        PrgData().Provider = FProvider;
        AddressTest::TearDown();
    }
    // The customer (or address of another kind) opened alone and put into edit.
    TCustomAdressen &Oeffne(int lfdnr)
    {
        // Assigning a new handle returns the previous object, so a reference from an earlier call
        // must not be used after the next one. The check is an EXPECT because ASSERT cannot be
        // used in a function that returns a value.
        Kunde = TAdressen::GetObjHandle();
        EXPECT_TRUE(Kunde->OpenLfdnr(lfdnr));
        Kunde->Edit();
        return *Kunde;
    }
    void Set(int lfdnr, const QString &assignments)
    {
        // The assignments are inserted as SQL text: quotes in values must be doubled by the
        // caller, and a percent sign followed by a digit would be taken for a placeholder. An
        // address already open does not show the change until it is read again.
        Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR=%2").arg(assignments).arg(lfdnr));
    }
    QString Spalte(int lfdnr, const char *spalte)
    {
        // A null column comes back as an empty text, so a test for null has to use Value directly.
        return Value(QStringLiteral("select %1 from ADRESSEN where LFDNR=%2").arg(QLatin1String(spalte)).arg(lfdnr))
            .toString();
    }

    // Held as TAdressen because the tests open customers, suppliers and staff through the same
    // member.
    TZNObjHandle<TAdressen> Kunde;
    TScriptedAnswerer Answers;

private:
    TZNDBProvider *FProvider = nullptr;
};

// The starting settings for a customer card: accounts may be shared and go up to 7000000.
// Everything else keeps its default, and each call returns a fresh copy.
TAdressRegelEinstellungen Kunden()
{
    TAdressRegelEinstellungen e;
    e.Art = QStringLiteral("K");
    e.FibuKtoDoppelte = true;
    e.FibuKtoBis = QStringLiteral("7000000");
    return e;
}

} // namespace

TEST_F(AdressRegeln, SalutationShortcutsAndTheLetterSalutation)
{
    // Only the complete shortcut is replaced, in either case: "FI" becomes Firma, while "Fr" and
    // "Herr" stay as typed although they begin with a shortcut's letter.
    const struct {
        const char *Getippt, *Wird;
    } faelle[] = {{"f", "Frau"}, {"h", "Herrn"}, {"fi", "Firma"}, {"FI", "Firma"}, {"Fr", "Fr"}, {"Herr", "Herr"}};
    for (const auto &f : faelle)
        EXPECT_EQ(AnredeAusKurzwort(QLatin1String(f.Getippt)), QLatin1String(f.Wird)) << f.Getippt;

    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("Meier"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    a.Set_ANREDE(QStringLiteral("h"));
    regeln.AnredeVerlassen();
    EXPECT_EQ(a.Get_ANREDE(), u"Herrn");
    // The expected text is taken from the function instead of being written out. It is asserted
    // not to be empty, since otherwise two empty texts would count as a match below.
    const QString vorschlag = BriefanredeVorschlag(a);
    ASSERT_FALSE(vorschlag.isEmpty());
    // The empty letter salutation was filled without a question, as no answer had been scripted up
    // to here.
    EXPECT_EQ(a.Get_BRIEFANREDE(), vorschlag);

    // A salutation the user typed is replaced only after a yes while asking is on.
    a.Set_BRIEFANREDE(QStringLiteral("Lieber Hans"));
    Answers.Answer(mrNo, QStringLiteral("Briefanrede folgendermaßen"));
    regeln.NameVerlassen();
    EXPECT_EQ(a.Get_BRIEFANREDE(), u"Lieber Hans");
    // The scripted text is the proposal itself, so the question has to show the user what would be
    // put in.
    Answers.Answer(mrYes, vorschlag);
    regeln.NameVerlassen();
    EXPECT_EQ(a.Get_BRIEFANREDE(), vorschlag);
    a.Set_BRIEFANREDE(QStringLiteral("Lieber Hans"));
    // With asking off the same typed text is replaced at once, here on leaving the letter
    // salutation field itself.
    regeln.Einstellungen.BrAnredeAbfrage = false;
    regeln.BriefanredeFeldVerlassen();
    EXPECT_EQ(a.Get_BRIEFANREDE(), vorschlag);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(AdressRegeln, SearchTermAndNamesFillEachOther)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    // Leaving the name also touches the letter salutation; with asking off no question gets in the
    // way of this test.
    regeln.Einstellungen.BrAnredeAbfrage = false;
    // The comma divides the term: the part before it becomes the name, the part after it the first
    // name, without the blank between them.
    a.Set_SUCHBEGRIFF(QStringLiteral("Meier, Hans"));
    regeln.SuchbegriffVerlassen();
    EXPECT_EQ(a.Get_NAME(), u"Meier");
    EXPECT_EQ(a.Get_VORNAME(), u"Hans");
    // A filled name stays; without a comma the whole term is the name.
    a.Set_SUCHBEGRIFF(QStringLiteral("Schulz"));
    regeln.SuchbegriffVerlassen();
    EXPECT_EQ(a.Get_NAME(), u"Meier");

    // Now the other direction: an empty term is built from name and first name in the same "name,
    // first name" form.
    a.Set_SUCHBEGRIFF(QString());
    regeln.NameVerlassen();
    EXPECT_EQ(a.Get_SUCHBEGRIFF(), u"Meier, Hans");
    // A filled term follows the name only with NameToSuchbegriff and no second name.
    a.Set_NAME(QStringLiteral("Maier"));
    regeln.NameVerlassen();
    EXPECT_EQ(a.Get_SUCHBEGRIFF(), u"Meier, Hans");
    // The same call is repeated with only the switch changed, so the new term can only come from
    // the setting.
    regeln.Einstellungen.NameToSuchbegriff = true;
    regeln.NameVerlassen();
    EXPECT_EQ(a.Get_SUCHBEGRIFF(), u"Maier, Hans");
    a.Set_NAME2(QStringLiteral("Maier GmbH"));
    // The second name replaces the whole term and takes no first name along, even though
    // NameToSuchbegriff is still on.
    regeln.Einstellungen.Name2ToSuchbegriff = true;
    regeln.Name2Verlassen();
    EXPECT_EQ(a.Get_SUCHBEGRIFF(), u"Maier GmbH");
}

TEST_F(AdressRegeln, BankCodeLengthAndBankFromAnotherAddress)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    AddAdresse(2, QStringLiteral("L"), QStringLiteral("2"));
    // The bank is stored at a supplier, which shows that the lookup is not limited to the kind of
    // the open address. Its seven digits are one short of the required eight.
    Set(2, QStringLiteral("BLZ='1234567', BANK='Kreissparkasse', ORT='Ulm'"));
    Set(1, QStringLiteral("BLZ='37050198'"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    // Remembers 37050198, the value a refusal brings back.
    regeln.SaveValues();

    a.Set_BLZ(QStringLiteral("1234567"));
    Answers.Answer(mrOk, QStringLiteral("Die BLZ 1234567 ist ungültig. Die BLZ muss 8 Stellen lang sein!"));
    EXPECT_FALSE(regeln.BLZVerlassen(true));
    // A refused code is taken back before any lookup: the bank stays empty although address 2 has
    // one for this code.
    EXPECT_EQ(a.Get_BLZ(), u"37050198");
    EXPECT_TRUE(a.Get_BANK().isEmpty());

    // Without the check, or with length 0, any length passes and the bank is taken over.
    for (const auto &[pruefen, stellen] : {std::pair{false, 8}, std::pair{true, 0}}) {
        a.Set_BLZ(QStringLiteral("1234567"));
        // Cleared in each pass, so the second one cannot succeed with the bank found by the first.
        a.Set_BANK(QString());
        regeln.Einstellungen.BLZStellen = stellen;
        EXPECT_TRUE(regeln.BLZVerlassen(pruefen));
        EXPECT_EQ(a.Get_BLZ(), u"1234567");
        EXPECT_EQ(a.Get_BANK(), u"Kreissparkasse");
    }
    // The remembered code moves on with every accepted one. A later refusal would return to
    // 1234567 and no longer to the value first stored.
    EXPECT_EQ(regeln.AltBLZ, u"1234567");

    // The postcode brings the town of another address, a filled town stays.
    Set(2, QStringLiteral("PLZ='89073'"));
    a.Set_PLZ(QStringLiteral("89073"));
    regeln.PLZVerlassen();
    EXPECT_EQ(a.Get_ORT(), u"Ulm");
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(AdressRegeln, PhoneCopyFillsOnlyEmptyTargets)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    Set(1, QStringLiteral("TELEFON1='0731 123', FAX='0731 999'"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    // The source is TELEFON1. The result tells whether something was copied: true for the empty
    // second number, false for the fax, which keeps its own.
    EXPECT_TRUE(regeln.TelefonKopieren(QStringLiteral("TELEFON2")));
    EXPECT_EQ(a.Get_TELEFON2(), u"0731 123");
    EXPECT_FALSE(regeln.TelefonKopieren(QStringLiteral("FAX")));
    EXPECT_EQ(a.Get_FAX(), u"0731 999");
}

// The four modes on one stored twin of another kind and one of the same kind.
TEST_F(AdressRegeln, DuplicateCheckByMode)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("Neu"));
    AddAdresse(2, QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("Berger"));
    AddAdresse(3, QStringLiteral("L"), QStringLiteral("3"), QStringLiteral("Lieferant"));
    // Address 2 can match by every criterion used below. The doubled quote is SQL notation for the
    // single one in "Berger's Laden", which also has to survive the lookup.
    Set(2, QStringLiteral("VORNAME='Eva', NAME2='Berger''s Laden', PLZ='89073', EMAIL='eva@berger.de', "
                          "INTERNET='www.berger.de', GEBURTSTAG='1970-05-03'"));
    Set(3, QStringLiteral("NAME2='Lieferladen', PLZ='10115', EMAIL='info@laden.de', INTERNET='www.laden.de'"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    const QString treffer = QStringLiteral("Es wurde eine Dublette gefunden:\r\nBerger's Laden, Eva Berger (Nr. 2) hat "
                                           "folgende Übereinstimmungen:\r\n");
    // Setzen is what address 1 receives, Erwartet the whole text, empty for no duplicate. Mode K
    // reports nothing even for an equal e-mail, blanks around an e-mail are ignored, and a twin of
    // another kind does not count. In mode S second name and postcode must both agree, so 89075
    // against 89073, or no postcode at all, gives no hit.
    const struct {
        const char *Name, *Modus;
        QString Setzen;
        QString Erwartet;
    } faelle[] = {
        {"none", "K", QStringLiteral("EMAIL='eva@berger.de'"), QString()},
        {"e-mail", "E", QStringLiteral("EMAIL=' eva@berger.de '"), treffer + QStringLiteral("E-Mail: eva@berger.de")},
        {"e-mail of another kind", "E", QStringLiteral("EMAIL='info@laden.de'"), QString()},
        {"internet", "I", QStringLiteral("INTERNET='www.berger.de'"), treffer + QStringLiteral("Internet: www.berger.de")},
        {"standard", "S", QStringLiteral("NAME2='Berger''s Laden', PLZ='89073'"),
         treffer + QStringLiteral("Name2: Berger's Laden\r\nPLZ: 89073")},
        {"standard, postcode differs", "S", QStringLiteral("NAME2='Berger''s Laden', PLZ='89075'"), QString()},
        {"standard, postcode empty", "S", QStringLiteral("NAME2='Berger''s Laden', PLZ=null"), QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // Ends the edit before the row is changed by SQL behind the object's back; RefreshRow
        // below then brings the new values into the object.
        a.Cancel();
        // Removes what the previous case has set, so an e-mail left over from one case cannot
        // produce a hit in the next.
        Exec(QStringLiteral("update ADRESSEN set EMAIL=null, INTERNET=null, NAME2=null, PLZ=null where LFDNR=1"));
        Set(1, f.Setzen);
        a.RefreshRow();
        regeln.Einstellungen.DublettenCheck = QLatin1String(f.Modus);
        EXPECT_EQ(regeln.DublettenText(), f.Erwartet);
    }

    // Name and postcode switched on, the postcode empty: leaving the name shows nothing.
    regeln.Einstellungen.DblName = true;
    // The loop left the row outside edit. Mode S from its last case is still in force, and so is
    // the empty postcode.
    a.Edit();
    a.Set_NAME(QStringLiteral("Berger"));
    regeln.NameVerlassen();
    // The birthday criterion takes the whole day.
    regeln.Einstellungen.DblName2 = regeln.Einstellungen.DblPLZ = regeln.Einstellungen.DblName = false;
    regeln.Einstellungen.DblGeburtstag = true;
    // The stored birthday has no time of day, this one has 15:00. An exact comparison would miss
    // it, and the message gives the date alone.
    a.Set_GEBURTSTAG(QDateTime(QDate(1970, 5, 3), QTime(15, 0)));
    Answers.Answer(mrOk, QStringLiteral("Geburtstag: 03.05.1970"));
    regeln.StandardFeldVerlassen(QStringLiteral("GEBURTSTAG"));
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(AdressRegeln, CustomerEMailCheckNamesTheOtherAddress)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    // A supplier with a padded number: this check crosses kinds, unlike the one by mode, and shows
    // the number trimmed as 77.
    AddAdresse(2, QStringLiteral("L"), QStringLiteral("  77"), QStringLiteral("Zulieferer"));
    Set(2, QStringLiteral("EMAIL='post@zu.de'"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    regeln.Einstellungen.DublettenEMailCheck = true;
    a.Set_EMAIL(QStringLiteral("post@zu.de"));
    Answers.Answer(mrOk, QStringLiteral("Folgender Kunde hat ebenfalls die E-Mail Adresse \"post@zu.de\":\r\n\r\n"
                                        "KdNr.: 77\r\nName: Zulieferer"));
    regeln.EMailVerlassen();
    // An address nobody else uses must pass silently, so no answer is scripted for it.
    a.Set_EMAIL(QStringLiteral("anders@zu.de"));
    regeln.EMailVerlassen();
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(AdressRegeln, NumberChangeAsksAndRefusesTakenOrBlankNumbers)
{
    // 10 is the number to be changed, 20 is taken by another customer, and 30 belongs to a
    // supplier.
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("      10"));
    AddAdresse(2, QStringLiteral("K"), QStringLiteral("      20"));
    AddAdresse(3, QStringLiteral("L"), QStringLiteral("      30"));
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    regeln.SaveValues();
    // Edit is called on every run because an accepted or refused change may have ended it. The
    // question shows the number trimmed, whatever was typed. A second box is scripted only if a
    // message was passed; the default is a null string, which isNull tells apart from an empty
    // one.
    const auto aendere = [&](const QString &nr, int antwort, const QString &meldung = QString()) {
        a.Edit();
        a.Set_NR(nr);
        Answers.Answer(antwort, QStringLiteral("Kundennr. wirklich auf %1 ändern?").arg(nr.trimmed()));
        if (!meldung.isNull())
            Answers.Answer(mrOk, meldung);
        return regeln.NummerVerlassen();
    };
    // After a no the field shows the old number again, with its padding. The edit is then
    // cancelled and the column read, to show that nothing reached the table.
    EXPECT_FALSE(aendere(QStringLiteral("11"), mrNo));
    EXPECT_EQ(a.Get_NR(), u"      10");
    a.Cancel();
    EXPECT_EQ(Spalte(1, "NR"), u"      10");

    // Typed as "20", stored as eight characters: the number has to be aligned before it is
    // compared, or the duplicate would go unnoticed.
    EXPECT_FALSE(aendere(QStringLiteral("20"), mrYes, QStringLiteral("Die Nummer 20 gibt es schon.")));
    EXPECT_EQ(Spalte(1, "NR"), u"      10");
    // A blank number is refused even after a yes, and without a further box.
    EXPECT_FALSE(aendere(QStringLiteral("  "), mrYes));
    EXPECT_EQ(Spalte(1, "NR"), u"      10");

    // Another kind's number is free; digits are right-aligned, letters kept trimmed.
    EXPECT_TRUE(aendere(QStringLiteral("30"), mrYes));
    EXPECT_EQ(Spalte(1, "NR"), u"      30");
    EXPECT_TRUE(aendere(QStringLiteral(" K-7 "), mrYes));
    EXPECT_EQ(Spalte(1, "NR"), u"K-7");
    // The accepted number becomes the one to return to, which the failing change below relies on:
    // it falls back to K-7, not to 10.
    EXPECT_EQ(regeln.AltNr, u"K-7");

    // A post that fails for another reason is shown and the old number returns.
    EXPECT_FALSE(aendere(QStringLiteral("123456789012"), mrYes, QStringLiteral("")));
    EXPECT_EQ(Spalte(1, "NR"), u"K-7");
    EXPECT_EQ(Answers.Remaining(), 0);

    // Gives the customer's object back, so neither a nor regeln may be used from here on.
    TCustomAdressen &lieferant = Oeffne(3);
    TAdressRegeln lieferantRegeln(lieferant, TAdressRegelEinstellungen{});
    lieferantRegeln.SaveValues();
    lieferant.Set_NR(QStringLiteral("31"));
    Answers.Answer(mrNo, QStringLiteral("Lieferantennr. wirklich auf 31 ändern?"));
    EXPECT_FALSE(lieferantRegeln.NummerVerlassen());
}

TEST_F(AdressRegeln, AccountingAccountRangeSharingAndRight)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    AddAdresse(2, QStringLiteral("K"), QStringLiteral("2"));
    AddAdresse(3, QStringLiteral("L"), QStringLiteral("3"));
    AddAdresse(4, QStringLiteral("L"), QStringLiteral("4"));
    Set(2, QStringLiteral("NRKTO='10000'"));
    Set(4, QStringLiteral("NRKTO='70000'"));
    // The two placeholders are filled per case with the bounds in force, so the message has to
    // name the configured range.
    const QString bereich = QStringLiteral("Die Kontonummer befindet sich ausserhalb des gültigen Bereichs! (%1 bis %2)"
                                           "\r\n(Siehe Menü \"Einstellungen/Programmoptionen\")");
    // Doppelte allows shared accounts, Recht is the right to change them, and an empty Meldung
    // means that no box may appear. Both bounds belong to the range: 7000000 passes, 7000001 does
    // not. Letters count as 0, so "abc" fits 0 to 7000000 but not 1 to 99. Without sharing, 70000
    // is refused since supplier 4 has it, while 10000 at a customer does not matter. A missing
    // right refuses without a word.
    const struct {
        const char *Name;
        int Lfdnr;
        bool Doppelte, Recht;
        const char *Von, *Bis, *Konto;
        bool Angenommen;
        QString Meldung;
    } faelle[] = {
        {"lower bound", 1, true, true, "10000", "7000000", "10000", true, QString()},
        {"upper bound", 1, true, true, "0", "7000000", "7000000", true, QString()},
        {"above", 1, true, true, "0", "7000000", "7000001", false, bereich.arg(u"0", u"7000000")},
        {"letters count as 0", 1, true, true, "0", "7000000", "abc", true, QString()},
        {"letters below a lower bound", 1, true, true, "1", "99", "abc", false, bereich.arg(u"1", u"99")},
        {"shared by customers", 1, true, true, "0", "7000000", "10000", true, QString()},
        {"not shared by suppliers", 3, false, true, "0", "999999", "70000", false,
         QStringLiteral("Die Fibu-Nummer 70000 ist bereits vergeben!")},
        {"another kind's account", 3, false, true, "0", "999999", "10000", true, QString()},
        {"empty", 3, false, true, "0", "999999", "", true, QString()},
        {"without the right", 1, true, false, "0", "7000000", "12345", false, QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        TCustomAdressen &a = Oeffne(f.Lfdnr);
        TAdressRegelEinstellungen e;
        e.FibuKtoDoppelte = f.Doppelte;
        e.FibuKtoVon = QLatin1String(f.Von);
        e.FibuKtoBis = QLatin1String(f.Bis);
        TAdressRegeln regeln(a, e);
        // Has to come before the new account is set, since a refusal restores the value remembered
        // here.
        regeln.SaveValues();
        const QString alt = a.Get_NRKTO();
        a.Set_NRKTO(QLatin1String(f.Konto));
        if (!f.Meldung.isEmpty())
            Answers.Answer(mrOk, f.Meldung);
        EXPECT_EQ(regeln.NrKtoVerlassen(f.Recht), f.Angenommen);
        // An accepted account stays exactly as typed, even "abc", which was only treated as 0 for
        // the range check.
        EXPECT_EQ(a.Get_NRKTO(), f.Angenommen ? QLatin1String(f.Konto) : alt);
        EXPECT_EQ(Answers.Remaining(), 0);
        // Drops what is still pending before the next case opens its address.
        a.Cancel();
    }
}

TEST_F(AdressRegeln, RepresentativeByNumberPrefersStaffThenCustomerThenSupplier)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    // Customer 2 and staff member 3 have the same number, so the first case decides by kind; 600
    // exists only at a supplier.
    AddAdresse(2, QStringLiteral("K"), QStringLiteral("     500"));
    AddAdresse(3, QStringLiteral("M"), QStringLiteral("     500"));
    AddAdresse(4, QStringLiteral("L"), QStringLiteral("     600"));
    const struct {
        const char *Nr;
        int Vertreter;
    } faelle[] = {{"500", 3}, {" 600", 4}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Nr);
        TCustomAdressen &a = Oeffne(1);
        TAdressRegeln regeln(a, Kunden());
        // The typed numbers are unpadded or begin with a single blank, while the stored ones have
        // eight characters, so the lookup has to align them first.
        a.FieldByName(QStringLiteral("VERTRETERNR")).SetAsString(QLatin1String(f.Nr));
        EXPECT_TRUE(regeln.VertreterVerlassen());
        // The link is read from the table without a Post in the test, so leaving the field has
        // already stored it.
        EXPECT_EQ(Spalte(1, "VERTRETERLFDNR").toInt(), f.Vertreter);
    }
    TCustomAdressen &a = Oeffne(1);
    TAdressRegeln regeln(a, Kunden());
    a.FieldByName(QStringLiteral("VERTRETERNR")).SetAsString(QStringLiteral("999"));
    Answers.Answer(mrOk, QStringLiteral("Der Vertreter 999 existiert nicht."));
    EXPECT_FALSE(regeln.VertreterVerlassen());
    // An unknown number is replaced by that of the representative still linked. This is 600,
    // because the last pass of the loop has linked address 4.
    EXPECT_EQ(a.FieldByName(QStringLiteral("VERTRETERNR")).AsString().trimmed(), u"600");
    EXPECT_EQ(Spalte(1, "VERTRETERLFDNR").toInt(), 4);
    // An empty number unlinks.
    a.FieldByName(QStringLiteral("VERTRETERNR")).SetAsString(QString());
    EXPECT_TRUE(regeln.VertreterVerlassen());
    a.Post();
    // Read through Value because Spalte would turn null into an empty text, and an unlinked
    // address must hold null, not 0.
    EXPECT_TRUE(Value(QStringLiteral("select VERTRETERLFDNR from ADRESSEN where LFDNR=1")).isNull());
}

TEST_F(AdressRegeln, DeleteQuestionCountsDocumentsAndOpenItems)
{
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
    AddAdresse(2, QStringLiteral("K"), QStringLiteral("2"));
    AddAdresse(3, QStringLiteral("L"), QStringLiteral("3"));
    AddAdresse(4, QStringLiteral("M"), QStringLiteral("4"));
    AddAdresse(5, QStringLiteral("K"), QStringLiteral("5"));
    // Customer 2 has just an open item, customer 5 just an order, and supplier 3 just a purchase
    // order. The document at staff member 4 is there to be ignored.
    Exec(QStringLiteral("insert into OFFPOS (LFDNR, KUNDENLFDNR) values (1, 2);"
                        "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR) values (1, 'B', 2, 'B1', 3);"
                        "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR) values (2, 'A', 4, 'R1', 5);"
                        "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR) values (3, 'B', 2, 'B2', 4)"));
    // Recht is the value expected in the method's output argument, true here only for the
    // customers with linked records. Open items are named only if there are any: customer 2 gets
    // both counts, "0 Aufträgen und 1 offenen Posten", while customer 5 gets the orders alone.
    const struct {
        int Lfdnr;
        QString Frage;
        bool Recht;
    } faelle[] = {
        {1, QStringLiteral("Wollen Sie diese Adresse wirklich löschen?"), false},
        {2, QStringLiteral("Dieser Kunde ist mit 0 Aufträgen und 1 offenen Posten verknüpft.\r\n\r\n"
                           "Wollen Sie diesen Kunden wirklich löschen?"),
         true},
        {5, QStringLiteral("Dieser Kunde ist mit 1 Aufträgen verknüpft.\r\n\r\nWollen Sie diesen Kunden wirklich löschen?"),
         true},
        {3, QStringLiteral("Dieser Lieferant ist mit 1 Bestellungen verknüpft.\r\n\r\n"
                           "Wollen Sie diesen Lieferanten wirklich löschen?"),
         false},
        // Staff members are linked to no document of their own.
        {4, QStringLiteral("Wollen Sie diese Adresse wirklich löschen?"), false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Lfdnr);
        TCustomAdressen &a = Oeffne(f.Lfdnr);
        a.Cancel();
        // The customer settings are used for every kind, yet the supplier gets his own wording, so
        // the kind is taken from the address and not from the settings.
        TAdressRegeln regeln(a, Kunden());
        // Starts as the opposite of the expected value; a method that forgot to write it would
        // fail the check below.
        bool recht = !f.Recht;
        EXPECT_EQ(regeln.LoeschFrage(recht), f.Frage);
        EXPECT_EQ(recht, f.Recht);
    }
}

// A new customer from the template: its number from the generator (another
// kind's equal number does not count), the template's values and the
// proposed account.
TEST_F(AdressRegeln, ANewAddressIsNumberedAndGetsItsAccount)
{
    // The number 0 makes this customer the template, and its town is the value that has to turn up
    // in the new address.
    AddAdresse(1, QStringLiteral("K"), QStringLiteral("       0"), QStringLiteral("Vorlage"));
    Set(1, QStringLiteral("ORT='Ulm'"));
    AddAdresse(2, QStringLiteral("L"), QStringLiteral("    4711"));
    TSQLGenerator generator(&Data->Provider(), QStringLiteral("GEN_KUNNR"));
    generator.PrepareGenerator();
    // Must be on before SetID, which puts the counter on the very number that the supplier above
    // already has.
    generator.CanChange = true;
    generator.SetID(4711);
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    // The rules are attached to an object without a row; NeueAdresse inserts the row itself and
    // leaves the final Post to the caller.
    TAdressRegeln regeln(*kunde, Kunden());
    regeln.NeueAdresse(generator);
    kunde->Post();
    EXPECT_EQ(kunde->Get_NR(), u"    4711");
    EXPECT_EQ(kunde->Get_ORT(), u"Ulm");
    // The proposed account lies 10000 above the number: 4711 gives 14711, which is within the
    // limit of 7000000 set by Kunden().
    EXPECT_EQ(kunde->Get_NRKTO(), u"14711");
    // Already remembered although the test never calls SaveValues, so a later change of number is
    // measured against 4711.
    EXPECT_EQ(regeln.AltNr, u"    4711");
}
