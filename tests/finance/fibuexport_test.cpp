// The accounting export's run and its Ledrano target on a company database
// with the fake library: which bookings a run selects, what each booking
// sends and why one fails, the payment terms, the three archive modes, and a
// booking another user holds.

#include "fakeaccountinglink.h"
#include "wqrxtestlibs.h"

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "db/znfilteritems.h"
#include "finance/fibuexportlauf.h"
#include "finance/fibuledrano.h"
#include "finance/wqrx.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

using namespace Finance;

namespace {

// The closing message of a run in which no selected booking failed or was locked. An empty
// selection ends with it too.
const QString kErfolg = QStringLiteral("Der Export wurde erfolgreich durchgeführt.");

// One booking line as posting writes it.
struct TBuchung {
    // Tests name just the fields that differ, as in Buchung({.SollArt = ...}). Designated
    // initializers must follow the declaration order, so moving a member breaks the tests that set
    // it together with a later one.
    QString Datum = QStringLiteral("2026-03-10 09:00");
    QString Soll = QStringLiteral("10000"), SollArt = QStringLiteral("D");
    QString Haben = QStringLiteral("8400"), HabenArt = QStringLiteral("S");
    QString Buchart = QStringLiteral("KD-ZE");
    int Beleg = 0; // the document's LFDNR, 0: none
};

// Gives each test its own database, library fake and scripted message answers. A test writes
// bookings with Buchung, scripts the library's replies in Fake->Script and the expected message in
// Answers, calls Lauf, then checks the recorded calls, the counters and the tables.
class FibuExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"));
        FibuObjektOptionen(*Fibu);
        FibuObjektOptionen(*Archiv);
    }

    // Writes one FIBU row and returns its LFDNR, which is also worked into the texts: row 12 gets
    // BELEG 'AR12' and BUCHUNGSTEXT 'RG 12'. The link to the document is AUFTRAGLFDNR, and a Beleg
    // of 0 becomes null there.
    int Buchung(const TBuchung &b)
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, "
                               "HABENKTO, HABENKTOART, BRUTTO, NETTO, STEUERPROZENT, AUFTRAGLFDNR) values (%1, '%2', "
                               "'%3', 'AR%1', 'RG %1', '%4', '%5', '%6', '%7', 119, 100, 19, %8)")
                    .arg(lfdnr)
                    .arg(b.Datum, b.Buchart, b.Soll, b.SollArt, b.Haben, b.HabenArt)
                    .arg(b.Beleg ? QString::number(b.Beleg) : QStringLiteral("null")));
        return lfdnr;
    }
    // A customer's invoice with its conditions.
    int Rechnung(const QString &nummer, const QString &zahlweise, const QString &extra = QString())
    {
        // The customer's number comes from the invoice number, so 4712 belongs to K4712. The
        // conditions are the same for each invoice unless zahlweise differs. The parameter extra
        // takes further column assignments and gets its leading comma here only when it isn't
        // empty.
        const int kunde = Db.Adresse(QStringLiteral("K") + nummer, QStringLiteral("K"));
        return Db.Beleg("A", 4, nummer,
                        QStringLiteral("KUNDENLFDNR = %1, ZAHLWEISE = '%2', SKONTOTAGE = 10, SKONTO = 2, "
                                       "ZAHLUNGIN = 30, NAME = 'Meier GmbH'%3")
                            .arg(kunde)
                            .arg(zahlweise, extra.isEmpty() ? QString() : u',' + extra));
    }
    // Every account asked for exists.
    void KontenVorhanden(int anzahl = 40)
    {
        // One answer serves one account query, and a booking whose two accounts are both asked for
        // uses two, so 40 answers last for 20 bookings. Answers are appended, so repeated calls
        // add to what an earlier run left over.
        for (int i = 0; i < anzahl; ++i)
            Fake->Script[QStringLiteral("WQRX_ExistiertKonto")] << TFakeAnswer{1, {}, {}};
    }

    // Each call builds a new run over the same two table objects. The counters are copied out
    // because the run object ends with this function. The result is false as soon as one booking
    // failed or was locked.
    bool Lauf(const TFibuAuswahl &auswahl, const QString &mandant = QStringLiteral("7"),
              const QString &stapel = QStringLiteral("3"))
    {
        TFibuExportLauf lauf(*Fibu, *Archiv);
        const bool ok = StartLedrano(lauf, auswahl, mandant, stapel, false);
        Zaehler = lauf.Zaehler();
        return ok;
    }
    // Changes just the archive mode and leaves the rest of the selection at its defaults. A call
    // without arguments lands here, because the other overload requires a selection.
    bool Lauf(QChar archivArt = u'A')
    {
        TFibuAuswahl auswahl;
        auswahl.ArchivArt = archivArt;
        return Lauf(auswahl);
    }

    QString Fehlertext(int lfdnr)
    {
        return Db.Value(QStringLiteral("select FEHLERTEXT from FIBU where LFDNR = %1").arg(lfdnr)).toString();
    }
    // Counts over all runs of a test until Fake->Calls is cleared, so a test with several runs
    // must clear the list or expect the sum.
    int Gesendet(const QString &name) { return int(Fake->CallsOf(name).size()); }

    // Members are built in this order and destroyed in reverse, so the database exists before the
    // two table objects are fetched below and is still there when their handles go.
    TPostingDatabase Db;
    TLedranoInstallation Ledrano;
    TFakeLinkInstall Fake;
    TScriptedAnswerer Answers;
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    // Counters of the last Lauf. Tests that drive a TFibuExportLauf themselves must read its own
    // Zaehler() instead.
    TFibuZaehler Zaehler;
};

} // namespace

// ---- selection --------------------------------------------------------------------------------

TEST_F(FibuExport, MonthDaysFilterAndAllSelectTheirBookings)
{
    // The dates sit on the edges of March 2026. An upper bound of 31 March 00:00 would lose the
    // 18:00 booking, one that includes 1 April 00:00 would take in the April booking, and
    // comparing the month alone would add the one from 2025.
    const int maerz1 = Buchung({.Datum = QStringLiteral("2026-03-01 00:00")});
    const int maerz31 = Buchung({.Datum = QStringLiteral("2026-03-31 18:00")});
    const int april = Buchung({.Datum = QStringLiteral("2026-04-01 00:00")});
    const int maerz2025 = Buchung({.Datum = QStringLiteral("2025-03-15 00:00")});
    TFilterItems filter;
    TFilterItem &item = filter.Add();
    item.TableName = QStringLiteral("FIBU");
    item.FieldName = QStringLiteral("LFDNR");
    item.ValueType = vtInteger;
    item.IValue = april;
    // The day range includes both ends in full: Von 31 March to Bis 1 April takes the booking at
    // 18:00 on the first day and the one at midnight on the second.
    const struct {
        const char *Name;
        TFibuZeitraum Zeitraum;
        int Monat;
        QDate Von, Bis;
        QList<int> Gewaehlt;
    } cases[] = {
        {"Monat des laufenden Jahres, letzter Tag ganz", TFibuZeitraum::Monat, 3, {}, {}, {maerz1, maerz31}},
        {"Tage ganz", TFibuZeitraum::Datum, 0, QDate(2026, 3, 31), QDate(2026, 4, 1), {maerz31, april}},
        {"Filter des Fensters", TFibuZeitraum::Gefiltert, 0, {}, {}, {april}},
        {"alle", TFibuZeitraum::Alle, 0, {}, {}, {maerz1, maerz31, april, maerz2025}},
    };
    // With this option on, an existing personal account is updated from the booking's document.
    SysSetup().WriteBool(QStringLiteral("LedranoKtoAutomAktual"), false); // bookings without document
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TFibuAuswahl auswahl;
        auswahl.Zeitraum = c.Zeitraum;
        auswahl.Monat = c.Monat;
        auswahl.Von = c.Von;
        auswahl.Bis = c.Bis;
        // The filter is set in every case, though it names the April booking alone. The month, day
        // and "alle" cases therefore also prove that it is ignored unless the period is Gefiltert.
        auswahl.Filter = &filter;
        // Mode N leaves the bookings in FIBU and stamps them, so the stamps show which ones went
        // over and the rows remain for the next case.
        auswahl.ArchivArt = u'N';
        // Without this the count of WQRX_BuchungEinfuegen below would include the earlier cases.
        Fake->Calls.clear();
        KontenVorhanden();
        Answers.Answer(mrOk, kErfolg);
        EXPECT_TRUE(Lauf(auswahl));
        EXPECT_EQ(Zaehler.Gesamt, c.Gewaehlt.size());
        EXPECT_EQ(Gesendet(QStringLiteral("WQRX_BuchungEinfuegen")), c.Gewaehlt.size());
        QList<int> gestempelt;
        for (const QString &lfdnr : Db.Column(QStringLiteral("select LFDNR from FIBU where FIBUTRANSAM is not null "
                                                             "order by LFDNR")))
            gestempelt << lfdnr.toInt();
        EXPECT_EQ(gestempelt, c.Gewaehlt);
        // Removes this case's stamps, otherwise the next case would find them in its own list.
        Db.Exec(QStringLiteral("update FIBU set FIBUTRANSAM = null"));
    }
}

TEST_F(FibuExport, DecemberPickedInJanuaryIsTheNewYearsDecember)
{
    // The clock stays at 8 January 2027 until the end of the test. The month is combined with the
    // clock's year and not with the most recent December, so 12 means December 2027 and the
    // booking of 2026 is left out.
    TModelClockScope januar([] { return QDateTime(QDate(2027, 1, 8), QTime(9, 0)); });
    Buchung({.Datum = QStringLiteral("2026-12-20 00:00")});
    const int neu = Buchung({.Datum = QStringLiteral("2027-12-20 00:00")});
    TFibuAuswahl auswahl;
    auswahl.Zeitraum = TFibuZeitraum::Monat;
    auswahl.Monat = 12;
    TFibuExportLauf lauf(*Fibu, *Archiv);
    // Start alone makes the selection and leaves Fibu on the selected booking, so its LFDNR can be
    // read without any hand-over.
    lauf.Start(auswahl);
    ASSERT_EQ(lauf.Zaehler().Gesamt, 1);
    EXPECT_EQ(Fibu->Get_LFDNR(), neu);
    lauf.Ende(false);
}

// ---- the Ledrano run's frame --------------------------------------------------------------------

TEST_F(FibuExport, NothingSelectedOpensTheLibraryReadsTheTermsAndSucceeds)
{
    Answers.Answer(mrOk, kErfolg);
    EXPECT_TRUE(Lauf());
    // The library is loaded and the payment terms are read before it matters whether there are
    // bookings, so both counts are 1 even for an empty table.
    EXPECT_EQ(Fake->Loads, 1);
    EXPECT_EQ(Gesendet(QStringLiteral("WQRX_HoleZahlungsziel")), 1);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(FibuExport, WithoutClientOrBatchNoBookingIsTouched)
{
    const int b = Buchung({});
    // A client of zero and a client or batch that isn't a number are refused alike. The message
    // must appear once for each pair.
    for (const auto &[mandant, stapel] : {std::pair{"0", "3"}, std::pair{"7", "abc"}, std::pair{"x7", "3"}}) {
        SCOPED_TRACE(mandant);
        Answers.Answer(mrOk, QStringLiteral("Bitte erst einen Mandanten und eine Stapeldatei wählen!\r\n(Menü "
                                            "\"Einstellungen/Programmoptionen: Schnittstelle Fibu\")"));
        TFibuAuswahl auswahl;
        EXPECT_FALSE(Lauf(auswahl, QLatin1String(mandant), QLatin1String(stapel)));
        EXPECT_EQ(Answers.Remaining(), 0);
    }
    EXPECT_EQ(Gesendet(QStringLiteral("WQRX_ExistiertKonto")) + Gesendet(QStringLiteral("WQRX_BuchungEinfuegen")), 0);
    // Asks for null in SQL, which shows that no run wrote even an empty error text to the booking.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1 and FEHLERTEXT is null").arg(b)), 1);
}

// ---- one booking's checks ---------------------------------------------------------------------------

TEST_F(FibuExport, EachFailureWritesItsTextAndStopsItsLibraryCalls)
{
    // With creation off, a missing customer account is an error. With it on, the run would try to
    // create the account through WQRX_Peko.
    SysSetup().WriteBool(QStringLiteral("LedranoKtoAutomAnlegen"), false);
    // In the order of the run: each booking's library calls follow the script.
    const int ohneKonto = Buchung({.Haben = QString()});
    // This booking and the one before it fail on their own fields, before any account is asked
    // for, so they take no answer from the script.
    const int artX = Buchung({.SollArt = QStringLiteral("X")});
    const int sachkonto = Buchung({.Soll = QStringLiteral("1200"), .SollArt = QStringLiteral("S")});
    const int debitor = Buchung({.Soll = QStringLiteral("10001")});
    const int bibliothek = Buchung({});
    auto &existiert = Fake->Script[QStringLiteral("WQRX_ExistiertKonto")];
    existiert << TFakeAnswer{0, {}, {}}                          // 1200 missing: 8400 not asked
              << TFakeAnswer{0, {}, {}}                          // 10001 missing, not to be created
              << TFakeAnswer{1, {}, {}} << TFakeAnswer{1, {}, {}}; // the last booking's two accounts
    SysSetup().WriteBool(QStringLiteral("LedranoKtoAutomAktual"), false);
    // Only the last booking gets as far as the insert, so this one negative result is its own.
    Fake->Script[QStringLiteral("WQRX_BuchungEinfuegen")] << TFakeAnswer{-5, {}, {}};
    Answers.Answer(mrOk, QStringLiteral("0 von 5 Buchungen exportiert.\r\n5 Buchungen sind fehlerhaft"));
    EXPECT_FALSE(Lauf());

    EXPECT_EQ(Fehlertext(ohneKonto), QStringLiteral("Es wurde kein Soll- oder Habenkonto eingetragen!"));
    EXPECT_EQ(Fehlertext(artX), QStringLiteral("Kontoart \"X\" wird nicht unterstützt!"));
    EXPECT_EQ(Fehlertext(sachkonto),
              QStringLiteral("Das Sachkonto \"1200\" existiert nicht!\r\nBitte legen Sie das Konto in der Ledrano an."));
    EXPECT_EQ(Fehlertext(debitor), QStringLiteral("Das Konto für den Debitor/Kunden \"10001\" existiert nicht!"));
    // Compared with the interface's own message for -5, so the test holds whatever wording that
    // message has.
    EXPECT_EQ(Fehlertext(bibliothek), WQRXInterface()->ErrorMsg(-5)); // the library's text whole
    const QList<TFakeCall> gefragt = Fake->CallsOf(QStringLiteral("WQRX_ExistiertKonto"));
    // One query for 1200, one for 10001 and two for the last booking's accounts make four. A fifth
    // would mean that a failed booking went on asking.
    ASSERT_EQ(gefragt.size(), 4);
    EXPECT_EQ(gefragt[0].Bytes.value(0), QByteArray("1200"));
    EXPECT_EQ(gefragt[1].Bytes.value(0), QByteArray("10001"));
    EXPECT_EQ(Gesendet(QStringLiteral("WQRX_Peko")), 0);
    EXPECT_EQ(Gesendet(QStringLiteral("WQRX_BuchungEinfuegen")), 1);
    EXPECT_EQ(Zaehler.Fehler, 5);
    // Failed bookings stay in FIBU even though the run used mode A, so they can be corrected and
    // exported again.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 5);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
}

TEST_F(FibuExport, AnUnsupportedCreditKindReplacesTheDebitError)
{
    // Both sides are unsupported here. The credit side is still checked after the debit side has
    // failed, and its text overwrites the first, so the message names the empty kind and not X.
    const int b = Buchung({.SollArt = QStringLiteral("X"), .HabenArt = QString()});
    Answers.Answer(mrOk, QStringLiteral("0 von 1 Buchungen exportiert."));
    Lauf();
    EXPECT_EQ(Fehlertext(b), QStringLiteral("Kontoart \"\" wird nicht unterstützt!"));
    EXPECT_EQ(Gesendet(QStringLiteral("WQRX_ExistiertKonto")), 0);
}

TEST_F(FibuExport, PersonalAccountsAreCreatedOrUpdatedWithTheNameRule)
{
    const int beleg = Rechnung(QStringLiteral("4711"), QStringLiteral("bar"),
                               QStringLiteral("NAME2 = 'Einkauf', NAME3 = 'z. Hd. Frau Lang', ANREDE = 'Firma'"));
    const int ohneName2 = Rechnung(QStringLiteral("4712"), QStringLiteral("bar"), QStringLiteral("ANREDE = 'Herr'"));
    Buchung({.Beleg = beleg});
    Buchung({.Soll = QStringLiteral("10002"), .Beleg = ohneName2});
    const int geloescht = Buchung({.Soll = QStringLiteral("10003")});
    auto &existiert = Fake->Script[QStringLiteral("WQRX_ExistiertKonto")];
    // The third booking gets one answer only: creating 10003 needs a document, so it fails before
    // 8400 is asked for.
    existiert << TFakeAnswer{1, {}, {}} << TFakeAnswer{1, {}, {}}  // update
              << TFakeAnswer{0, {}, {}} << TFakeAnswer{1, {}, {}}  // create
              << TFakeAnswer{0, {}, {}};                           // create without document
    Answers.Answer(mrOk, QStringLiteral("2 von 3 Buchungen exportiert."));
    Lauf();
    const QList<TFakeCall> peko = Fake->CallsOf(QStringLiteral("WQRX_Peko"));
    ASSERT_EQ(peko.size(), 2);
    // The first number tells the library what to do: 2 updates the existing account 10000, 1
    // creates the missing 10002.
    EXPECT_EQ(peko[0].Numbers.mid(0, 2), (QList<qint64>{2, kaDebitor}));
    EXPECT_EQ(peko[1].Numbers.mid(0, 2), (QList<qint64>{1, kaDebitor}));
    // The record of the last Peko: NAME2 blank, so NAME leads.
    const TWQRXPersonenkonto &zuletzt = WQRXInterface()->Personenkonto;
    // The third booking failed before its own WQRX_Peko, so the interface still holds the record
    // for 10002.
    EXPECT_EQ(zuletzt.Name1, QStringLiteral("Meier GmbH"));
    EXPECT_EQ(zuletzt.KontoNr, QStringLiteral("10002"));
    EXPECT_EQ(zuletzt.AdressNr, QStringLiteral("K4712"));
    EXPECT_TRUE(zuletzt.Anrede3.isEmpty());
    // The first: NAME2 filled, so it leads and NAME comes third with the salutation.
    EXPECT_NE(peko[0].Bytes.value(0).indexOf("Einkauf"), -1);
    // The second booking has overwritten the record by now, so the order of the names is read from
    // the bytes kept with the first call.
    EXPECT_LT(peko[0].Bytes.value(0).indexOf("Einkauf"), peko[0].Bytes.value(0).indexOf("Meier GmbH"));
    EXPECT_LT(peko[0].Bytes.value(0).indexOf("z. Hd. Frau Lang"), peko[0].Bytes.value(0).indexOf("Meier GmbH"));
    EXPECT_TRUE(Fehlertext(geloescht).startsWith(QStringLiteral("Es ist kein Auftrag mehr mit dieser Buchung")));
}

// ---- payment terms ------------------------------------------------------------------------------

TEST_F(FibuExport, PaymentMethodTexts)
{
    // A text can contain several known words, and then the precedence counts: "Einzug per Scheck"
    // gives 2 and not 3, "Scheck oder Lastschrift" gives 4 and not 2. Case doesn't matter for
    // "abbuchung", and unknown or empty text gives 0.
    const struct {
        const char *Text;
        int Code;
    } cases[] = {{"Überweisung", 1},  {"abbuchung", 4},     {"Einzug", 3},         {"Einzug per Scheck", 2},
                 {"Lastschrift", 4},  {"Vorkasse", 1},      {"bar", 0},            {"", 0},
                 {"Scheck oder Lastschrift", 4}};
    for (const auto &c : cases)
        EXPECT_EQ(FibuZahlart(QString::fromUtf8(c.Text)), c.Code) << c.Text;
}

TEST_F(FibuExport, InvoicesShareOneNewPaymentTermAndOtherKindsNone)
{
    KontenVorhanden();
    // Both invoices have the same discount days, net days and payment method, which is what lets
    // the second one reuse the first one's term.
    const int rg1 = Rechnung(QStringLiteral("4711"), QStringLiteral("Einzug per Scheck"));
    const int rg2 = Rechnung(QStringLiteral("4712"), QStringLiteral("Einzug per Scheck"));
    Buchung({.Buchart = QStringLiteral("KD-RG"), .Beleg = rg1});
    Buchung({.Buchart = QStringLiteral("KD-RG"), .Beleg = rg2});
    Buchung({.Buchart = QStringLiteral("KD-ZE"), .Beleg = rg1});
    // An invoice booking needs its document for the payment conditions, so this one fails even
    // with account updating off, while a payment without a document goes through in the other
    // tests.
    const int ohneBeleg = Buchung({.Soll = QStringLiteral("70000"), .SollArt = QStringLiteral("K"),
                                   .Buchart = QStringLiteral("LFR-RG")});
    Fake->Script[QStringLiteral("WQRX_Zahlungsziel")] << TFakeAnswer{17, {}, {}};
    SysSetup().WriteBool(QStringLiteral("LedranoKtoAutomAktual"), false);
    Answers.Answer(mrOk, QStringLiteral("3 von 4 Buchungen exportiert."));
    Lauf();
    const QList<TFakeCall> ziele = Fake->CallsOf(QStringLiteral("WQRX_Zahlungsziel"));
    // Two invoices but one call, because the second finds the term just created. In the numbers
    // below, 7 is Lauf's default client, 10 and 30 are the days from Rechnung, and the 2 is the
    // payment method of "Einzug per Scheck", not the discount of 2 percent.
    ASSERT_EQ(ziele.size(), 1);
    // client, 1, 0, discount days, 0, net days, 0, 0, payment method, show errors
    EXPECT_EQ(ziele[0].Numbers, (QList<qint64>{7, 1, 0, 10, 0, 30, 0, 0, 2, 0}));
    EXPECT_EQ(ziele[0].Bytes.value(0), QByteArray("BT-1"));
    // This booking refers to the same document as the first invoice, so it is the kind KD-ZE that
    // keeps the payment term at 0.
    EXPECT_EQ(WQRXInterface()->Buchung.ZahlungszielNr, 0); // the payment's booking came last
    EXPECT_TRUE(Fehlertext(ohneBeleg).startsWith(QStringLiteral("Es ist keine Bestellung mehr")));
    EXPECT_EQ(Zaehler.Uebergeben, 3);
}

// ---- after the hand-over -------------------------------------------------------------------------

TEST_F(FibuExport, ArchiveModesMoveDeleteOrStampTheBookingsThatWentOver)
{
    SysSetup().WriteBool(QStringLiteral("LedranoKtoAutomAktual"), false); // bookings without document
    for (const QChar art : {u'A', u'L', u'N'}) {
        SCOPED_TRACE(QString(art).toStdString());
        // The three modes share one database, so each starts from empty tables. Otherwise the rows
        // left by one mode would change the counts of the next.
        Db.Exec(QStringLiteral("delete from FIBU"));
        Db.Exec(QStringLiteral("delete from FIBUARCHIV"));
        KontenVorhanden();
        const int gut = Buchung({});
        const int schlecht = Buchung({.SollArt = QStringLiteral("X")});
        // Comes after the failing booking by number and by date, which shows that a failure
        // doesn't end the run.
        const int letzte = Buchung({.Datum = QStringLiteral("2026-03-12 09:00")});
        Answers.Answer(mrOk, QStringLiteral("2 von 3 Buchungen exportiert.\r\n1 Buchungen sind fehlerhaft"));
        EXPECT_FALSE(Lauf(art));
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_EQ(Fehlertext(schlecht), QStringLiteral("Kontoart \"X\" wird nicht unterstützt!"));
        // Finds the rows that went over: stamped with the test clock's time and user, and without
        // an error text, whether null or empty. The table name is filled in later, since mode A
        // looks in FIBUARCHIV and mode N in FIBU.
        const QString stempel = QStringLiteral("select LFDNR from %1 where FIBUTRANSAM = '2026-03-15 10:30' and "
                                               "FIBUTRANSVON = 'TST' and coalesce(FEHLERTEXT, '') = '' order by LFDNR");
        const QStringList fibu = Db.Column(QStringLiteral("select LFDNR from FIBU order by LFDNR"));
        if (art == u'A') {
            EXPECT_EQ(fibu, QStringList{QString::number(schlecht)});
            EXPECT_EQ(Db.Column(stempel.arg(QStringLiteral("FIBUARCHIV"))).size(), 2);
        } else if (art == u'L') {
            EXPECT_EQ(fibu, QStringList{QString::number(schlecht)});
            // Mode L removes the bookings that went over without keeping a copy, so they are in
            // neither table.
            EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
        } else {
            EXPECT_EQ(Db.Column(stempel.arg(QStringLiteral("FIBU"))),
                      (QStringList{QString::number(gut), QString::number(letzte)}));
            // A second run offers them again.
            KontenVorhanden();
            // Neither the stamp nor the error text takes a booking out of the selection: all three
            // are offered again, and the faulty one fails again.
            Answers.Answer(mrOk, QStringLiteral("2 von 3 Buchungen exportiert."));
            Lauf(art);
            EXPECT_EQ(Zaehler.Gesamt, 3);
            EXPECT_EQ(Zaehler.Uebergeben, 2);
        }
    }
}

TEST_F(FibuExport, ABookingAnotherUserHoldsIsNeitherSentNorArchived)
{
    SysSetup().WriteBool(QStringLiteral("LedranoKtoAutomAktual"), false);
    KontenVorhanden();
    const int frei = Buchung({});
    const int gesperrt = Buchung({});
    // The other user's change stays uncommitted, so the row remains locked during the whole run.
    TAndererBenutzer anderer(Db, QStringLiteral("update FIBU set BEMERKUNG = 'x' where LFDNR = %1").arg(gesperrt));
    Answers.Answer(mrOk, QStringLiteral("1 von 2 Buchungen exportiert."));
    EXPECT_FALSE(Lauf());
    EXPECT_EQ(Gesendet(QStringLiteral("WQRX_BuchungEinfuegen")), 1);
    // A locked booking has its own counter and is no error, yet it is enough to make the run
    // return false.
    EXPECT_EQ(Zaehler.Gesperrt, 1);
    EXPECT_EQ(Zaehler.Fehler, 0);
    // Ends the other transaction before the tables are read. The locked booking must still be in
    // FIBU, ready for a later run.
    anderer.Rollback();
    EXPECT_EQ(Db.Column(QStringLiteral("select LFDNR from FIBU")), QStringList{QString::number(gesperrt)});
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 1);
    // The archived row is recognised by the BELEG text that Buchung built from the booking's
    // number.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV where BELEG = 'AR%1'").arg(frei)), 1);
}

// A booking another user deleted after the selection (a cancellation took
// it away), one that was never changed before: the run neither sends nor
// archives it.
TEST_F(FibuExport, ABookingGoneSinceTheSelectionIsNeitherSentNorArchived)
{
    const int weg = Buchung({});
    const int bleibt = Buchung({});
    // The steps are called one by one here, because the deletion has to fall between the selection
    // in Start and the hand-over.
    TFibuExportLauf lauf(*Fibu, *Archiv);
    lauf.Start(TFibuAuswahl());
    Db.Exec(QStringLiteral("delete from FIBU where LFDNR = %1").arg(weg));
    QStringList gesendet;
    // Stands in for the Ledrano hand-over. The returned text is the booking's error, so an empty
    // one means that it went over and may be archived.
    lauf.Uebergeben([&gesendet](TCustomFibu &buchung) {
        gesendet << QString::number(buchung.Get_LFDNR());
        return QString();
    });
    // Ende does the archiving, so the archive can be checked only after it.
    lauf.Ende(false);
    EXPECT_EQ(gesendet, QStringList{QString::number(bleibt)});
    // The deleted booking is counted as Entfallen when the hand-over reaches it. It never gets to
    // the callback, and the one archive row belongs to the booking that stayed.
    EXPECT_EQ(lauf.Zaehler().Entfallen, 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 1);
}
