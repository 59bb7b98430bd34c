// The DATEV target on a company database with the recording library: the
// page's checks, the sets and fields of a run call by call, each booking's
// own checks, and what the library's failures do to the run and to the
// bookings (which go over only once the medium is closed).

#include "fakedatevsink.h"
#include "fibutestbuchung.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "db/vavoraror.h"
#include "finance/fibudatev.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/self32error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

// Expected in the end message of a run in which every booking went over. When some are refused or
// left behind, the tests expect a count such as "1 von 3 Buchungen exportiert." instead.
const QString kDatevErfolg = QStringLiteral("Der Export wurde erfolgreich durchgeführt.");

// Each test gets its own company database, recorder, scripted answers and temporary folder. A test
// fills FIBU, queues the messages it expects, calls Lauf and then compares the recorded calls with
// what the tables hold.
class FibuDatev : public ::testing::Test {
protected:
    void SetUp() override
    {
        FibuObjektOptionen(*Fibu);
        FibuObjektOptionen(*Archiv);
        // QTemporaryDir makes Ordner but not this folder below it, so a run that passes the page's
        // checks has to create it first.
        Kopf.Pfad = Ordner.filePath(QStringLiteral("datev"));
    }

    // One complete run with the current Kopf. The run object is new for each call while Fibu and
    // Archiv are reused, so a test may run several times in a row. The archive mode decides what
    // happens to bookings that went over: A moves them to the archive, L deletes them, N leaves
    // them stamped in FIBU.
    TDatevEnde Lauf(QChar archivArt = u'A')
    {
        TFibuExportLauf lauf(*Fibu, *Archiv);
        TFibuAuswahl auswahl;
        auswahl.ArchivArt = archivArt;
        const TDatevEnde ende = StartDatev(lauf, auswahl, Kopf);
        // The counters are copied out here because lauf ends with this method.
        Zaehler = lauf.Zaehler();
        return ende;
    }

    // Reads the row from the table by its LFDNR, so it shows what the run stored and does not
    // depend on where Fibu's cursor stands.
    QString Fehlertext(int lfdnr)
    {
        return Db.Value(QStringLiteral("select FEHLERTEXT from FIBU where LFDNR = %1").arg(lfdnr)).toString();
    }
    // The calls from the first of the set on, up to the next set or the end.
    QStringList Satz(const QString &name, int welcher = 0)
    {
        QStringList satz;
        const QString create = QStringLiteral("CreateTempSet(%1)").arg(name);
        // Counts the sets of this name seen so far, starting at -1 so that the first one gives 0
        // and matches the default welcher. The booking set is created once and reused for all
        // bookings, so asking for it returns the calls of every booking up to the end set or
        // Close.
        int gefunden = -1;
        for (const QString &call : Fake->Calls) {
            if (call == create)
                ++gefunden;
            else if (call.startsWith(QStringLiteral("CreateTempSet(")) || call == u"Close")
                if (gefunden == welcher)
                    break;
            if (gefunden == welcher)
                satz << call;
        }
        // Empty when the run created no such set, so a comparison with an expected list fails
        // instead of reading past the end.
        return satz;
    }
    int Archiviert() { return Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")); }
    // The log is stored in the ANSI code page and must be decoded before umlauts can be compared.
    // A log that cannot be opened gives an empty text, which fails the checks for its entries.
    QString Log()
    {
        QFile file(DGS().LogFileName());
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }

    // Members are destroyed in reverse order, so the handles further down are released while the
    // database still exists. Keep Db ahead of them.
    TPostingDatabase Db;
    TFakeDatevInstall Fake;
    TScriptedAnswerer Answers;
    QTemporaryDir Ordner;
    // The path is filled in SetUp. The blanks around 12 are on purpose: the page value is stored
    // with them, but the header field is written as "12".
    TDatevKopf Kopf{QString(), QStringLiteral("4711"), QStringLiteral(" 12 "), QStringLiteral("815"),
                    QStringLiteral("112026")};
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    // Counters of the latest Lauf; each call overwrites them.
    TFibuZaehler Zaehler;
};

} // namespace

TEST(DatevBetrag, AmountsInCents)
{
    const struct {
        const char *Betrag, *Cent;
    } cases[] = {{"0.5", "50"},   {"0.05", "5"},     {"0", ""},           {"119", "11900"},
                 {"0.005", "1"},  {"1234.567", "123457"}, {"-1.5", "-150"}, {"0.001", "0"}};
    for (const auto &c : cases)
        EXPECT_EQ(Num2Cent(TBcd::Parse(QLatin1String(c.Betrag))), QLatin1String(c.Cent)) << c.Betrag;
}

// ---- the page's checks -------------------------------------------------------------------------

TEST_F(FibuDatev, NumbersOtherThanDigitsOrABadFolderCallNothing)
{
    const int b = FibuTestBuchung(Db, {});
    // One letter is enough to refuse the page, and the message names all three number fields
    // whichever of them is wrong.
    Kopf.Berater = QStringLiteral("12a");
    Answers.Answer(mrOk, QStringLiteral("Die Felder Beraternr., Mandantnr. und Abrechnungsnr. dürfen nur Zahlen "
                                        "enthalten.\r\nBitte korrigieren Sie die Eingabe."));
    EXPECT_EQ(Lauf(), TDatevEnde::Eingabe);

    // The number is valid again, so the cases below can fail on the folder alone.
    Kopf.Berater = QStringLiteral("4711");
    // A plain file in the place of a folder: no folder can be created below it, so "datei/unter"
    // fails on making the path, while the two cases before it fail because the path is empty or
    // blank.
    QFile datei(Ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    for (const QString &pfad : {QString(), QStringLiteral("  "), Ordner.filePath(QStringLiteral("datei/unter"))}) {
        Kopf.Pfad = pfad;
        Answers.Answer(mrOk, QStringLiteral("Bitte erst einen gültigen Ausgabe-Pfad wählen!"));
        EXPECT_EQ(Lauf(), TDatevEnde::Pfad);
    }
    EXPECT_EQ(Answers.Remaining(), 0);
    // Not even Connect is recorded, so both checks come before the library is touched.
    EXPECT_TRUE(Fake->Calls.isEmpty());
    // The settings still hold the value from before the run; page values are stored after the
    // checks have passed.
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("DatevBeraternr")), QStringLiteral("1")); // not stored
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1 and FEHLERTEXT is null").arg(b)), 1);
}

// With nothing to hand over, the run says so and writes no batch.
TEST_F(FibuDatev, AMissingFolderIsMadeAndThePageValuesAreStored)
{
    // Three levels are missing at once, so the whole path has to be made, not just its last
    // folder.
    Kopf.Pfad = Ordner.filePath(QStringLiteral("a/b/c"));
    Answers.Answer(mrOk, QStringLiteral("Es sind keine Fibu-Daten vorhanden."));
    EXPECT_EQ(Lauf(), TDatevEnde::Leer);
    EXPECT_EQ(Answers.Remaining(), 0);
    // The connection is made before the run finds that there is nothing to hand over, and it is
    // released again. Without an Open there is no batch.
    EXPECT_EQ(Fake->Calls, QStringList{QStringLiteral("Connect")} << QStringLiteral("Disconnect"));
    EXPECT_TRUE(QDir(Kopf.Pfad).exists());
    // Read back through the same function the next run would use. The blanks in " 12 " survive, so
    // trimming belongs to writing the field and not to storing it.
    const TDatevKopf gespeichert = DatevKopfLesen();
    EXPECT_EQ(gespeichert.Pfad, Kopf.Pfad);
    EXPECT_EQ(gespeichert.Berater, QStringLiteral("4711"));
    EXPECT_EQ(gespeichert.Sachbearbeiter, QStringLiteral(" 12 "));
    EXPECT_EQ(gespeichert.Mandant, QStringLiteral("815"));
    EXPECT_EQ(gespeichert.Abrechnung, QStringLiteral("112026"));
}

// ---- the sets of a run ---------------------------------------------------------------------------

TEST_F(FibuDatev, AThreeBookingRunWritesItsSetsFieldByField)
{
    // The account length appears in the version set below as "1,6,6,SELF". With a length of 4 that
    // field is left out, as the next test shows.
    SysSetup().WriteInteger(QStringLiteral("DatevKLen"), 6);
    // Longer than the 30 characters a booking text may keep, so the cut can be seen. The length is
    // asserted because the expected value is taken from this same text.
    const QString text45 = QStringLiteral("Rechnung 4711 Meier Bau GmbH Lieferung März 6");
    ASSERT_EQ(text45.size(), 45);
    // The dates are deliberately out of order: 5 March 2026, 25 December 2025, 10 March 2026. The
    // header's range must therefore come from the earliest and latest booking, 251225 to 100326,
    // and not from the first and last row.
    FibuTestBuchung(Db, {.Datum = QStringLiteral("2026-03-05 08:00"), .Soll = QStringLiteral("8400"),
                   .Haben = QStringLiteral("10000"), .Brutto = QStringLiteral("-119"), .Netto = QStringLiteral("-100"),
                   .Skonto = QStringLiteral("-2.38"), .Text = text45, .Beleg = QStringLiteral("AR7")});
    FibuTestBuchung(Db, {.Datum = QStringLiteral("2025-12-25 00:00"), .Brutto = QStringLiteral("0.5"),
                   .Netto = QStringLiteral("0.42"), .Beleg = QStringLiteral("AR8")});
    FibuTestBuchung(Db, {.Datum = QStringLiteral("2026-03-10 17:00"), .Brutto = QStringLiteral("0.05"),
                   .Netto = QStringLiteral("0.04"), .Skonto = QStringLiteral("0.01"), .Beleg = QStringLiteral("AR9")});
    Answers.Answer(mrOk, kDatevErfolg);
    EXPECT_EQ(Lauf(), TDatevEnde::Gelaufen);

    // The library is given the folder with a slash at its end, whereas the page value has none.
    const QString ordner = QDir::cleanPath(Kopf.Pfad) + u'/';
    // The calls for one booking in their fixed order: eight fields, the write, the recorder's
    // entry for the write's result, and the reset that empties the set for the next booking.
    auto buchung = [](const QString &umsatz, const QString &gegen, const QString &beleg, const QString &datum,
                      const QString &konto, const QString &skonto, const QString &text) {
        return QStringList{QStringLiteral("SetField(Umsatz=") + umsatz + u')',
                           QStringLiteral("SetField(Gegenkonto=") + gegen + u')',
                           QStringLiteral("SetField(Belegfeld1=") + beleg + u')',
                           QStringLiteral("SetField(Datum=") + datum + u')',
                           QStringLiteral("SetField(Konto=") + konto + u')',
                           QStringLiteral("SetField(Skonto=") + skonto + u')',
                           QStringLiteral("SetField(Text=") + text + u')',
                           QStringLiteral("SetField(Waehrungskennung=EUR)"),
                           QStringLiteral("WriteTempSet"),
                           QStringLiteral("WriteTempSet-Res"),
                           QStringLiteral("ResetTempSet")};
    };
    // The set-up of a batch comes first: open, header, version, then the booking set, which is
    // created once. The header's blanks around 12 are gone here.
    QStringList erwartet{QStringLiteral("Connect"),
                         QStringLiteral("Open(Datev-FBOP-BW-KNE,0,%1,2,99999)").arg(ordner),
                         QStringLiteral("CreateTempSet(Datev-FBOP-Vollvorlauf-KNE)"),
                         QStringLiteral("SetField(DFV-Kennzeichen=12)"),
                         QStringLiteral("SetField(Berater=4711)"),
                         QStringLiteral("SetField(Mandant=815)"),
                         QStringLiteral("SetField(Abrechnungsnummer=112026)"),
                         QStringLiteral("SetField(Datum-von=251225)"),
                         QStringLiteral("SetField(Datum-bis=100326)"),
                         QStringLiteral("WriteTempSet"),
                         QStringLiteral("WriteTempSet-Res"),
                         QStringLiteral("CreateTempSet(Datev-FBOP-Versionssatz)"),
                         QStringLiteral("SetField(Versionskennzeichen=1,6,6,SELF)"),
                         QStringLiteral("WriteTempSet"),
                         QStringLiteral("WriteTempSet-Res"),
                         QStringLiteral("CreateTempSet(Datev-FBOP-Buchungssatz-KNE)")};
    // The negative booking goes over positive with its accounts swapped; a text of 45 keeps 30.
    erwartet << buchung("11900", "8400", "AR7", "503", "10000", "-238", text45.left(30));
    // The date is day and month with no leading zero on the day: 25 December gives "2512", while 5
    // March above gives "503". A booking without discount still sets Skonto, with an empty value.
    erwartet << buchung("50", "8400", "AR8", "2512", "10000", "", "RG 1");
    erwartet << buchung("5", "8400", "AR9", "1003", "10000", "1", "RG 1");
    // The end set has no fields. The error count is asked for after Close and before the
    // connection is released.
    erwartet << QStringList{QStringLiteral("CreateTempSet(Datev-Mandantenende)"), QStringLiteral("WriteTempSet"),
                            QStringLiteral("WriteTempSet-Res"), QStringLiteral("Close"),
                            QStringLiteral("GetErrorCount"), QStringLiteral("Disconnect")};
    // The whole list is compared, so an additional call or a changed order fails as well as a
    // wrong value.
    EXPECT_EQ(Fake->Calls, erwartet);
    EXPECT_EQ(Zaehler.Uebergeben, 3);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
    EXPECT_EQ(Archiviert(), 3);
}

// The range starts at today or at an earlier booking, whichever comes first, and ends at the
// latest booking. Both bookings here lie after 15.03.2026, the day expected as today, so the range
// is 150326 to 200526. In the test before, the December booking pulled the start back.
TEST_F(FibuDatev, EmptyHeaderNumbersAreNotSetAndLaterBookingsStartTheRangeToday)
{
    // Keeps the folder and empties the four numbers, one of them with blanks alone, which must
    // count as empty too.
    Kopf = {Kopf.Pfad, QString(), QStringLiteral("  "), QString(), QString()};
    SysSetup().WriteInteger(QStringLiteral("DatevKLen"), 4);
    FibuTestBuchung(Db, {.Datum = QStringLiteral("2026-04-02 00:00")});
    FibuTestBuchung(Db, {.Datum = QStringLiteral("2026-05-20 00:00")});
    Answers.Answer(mrOk, kDatevErfolg);
    Lauf();
    // An empty number leaves out its SetField call altogether; no field is sent with an empty
    // value.
    EXPECT_EQ(Satz(QStringLiteral("Datev-FBOP-Vollvorlauf-KNE")),
              (QStringList{QStringLiteral("CreateTempSet(Datev-FBOP-Vollvorlauf-KNE)"),
                           QStringLiteral("SetField(Datum-von=150326)"), QStringLiteral("SetField(Datum-bis=200526)"),
                           QStringLiteral("WriteTempSet"), QStringLiteral("WriteTempSet-Res")}));
    EXPECT_EQ(Satz(QStringLiteral("Datev-FBOP-Versionssatz")),
              (QStringList{QStringLiteral("CreateTempSet(Datev-FBOP-Versionssatz)"), QStringLiteral("WriteTempSet"),
                           QStringLiteral("WriteTempSet-Res")}));
}

// ---- one booking's checks -------------------------------------------------------------------------

TEST_F(FibuDatev, BookingsThatFailTheirChecksKeepTheirTextAndSendNothing)
{
    // One broken value per row, everything else from the defaults of TFibuTestBuchung, so each
    // text can be traced to a single cause. "84OO" holds two letters O, and an amount of 0.00001
    // is refused as empty just like 0.
    const struct {
        TFibuTestBuchung Zeile;
        const char *Text;
    } cases[] = {
        {{.Soll = QString()}, "Sollkonto ist leer."},
        {{.Soll = QStringLiteral("8400-1")}, "Sollkonto enthält nicht nummerische Ziffern."},
        {{.Haben = QString()}, "Habenkonto ist leer."},
        {{.Haben = QStringLiteral("84OO")}, "Habenkonto enthält nicht nummerische Ziffern."},
        {{.Netto = QStringLiteral("0")}, "Eines der Buchungsbetrag-Felder ist leer."},
        {{.Brutto = QStringLiteral("0.00001")}, "Eines der Buchungsbetrag-Felder ist leer."},
    };
    QList<int> lfdnr;
    for (const auto &c : cases)
        lfdnr << FibuTestBuchung(Db, c.Zeile);
    // Follows the six bad ones to show that a refused booking does not stop the loop.
    const int gut = FibuTestBuchung(Db, {.Beleg = QStringLiteral("GUT")});
    Answers.Answer(mrOk, QStringLiteral("1 von 7 Buchungen exportiert.\r\n6 Buchungen sind fehlerhaft"));
    EXPECT_EQ(Lauf(), TDatevEnde::Gelaufen);
    for (int i = 0; i < lfdnr.size(); ++i)
        EXPECT_EQ(Fehlertext(lfdnr[i]), QString::fromUtf8(cases[i].Text)) << i;
    // Belegfeld1 is set for every booking that reaches the library, so a single entry proves that
    // none of the refused ones got that far.
    EXPECT_EQ(Fake->Calls.filter(QStringLiteral("SetField(Belegfeld1=")),
              QStringList{QStringLiteral("SetField(Belegfeld1=GUT)")});
    // One reset for each of the seven bookings: the set is reset after a refused booking as well,
    // although nothing of it was written.
    EXPECT_EQ(Fake->Calls.count(QStringLiteral("ResetTempSet")), 7);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV where BELEG = 'GUT'")), 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1").arg(gut)), 0);
}

TEST_F(FibuDatev, AfterTheCloseEachArchiveModeTakesTheBookingsThatWentOver)
{
    for (const QChar art : {u'A', u'L', u'N'}) {
        SCOPED_TRACE(QString(art).toStdString());
        // The three modes share one database. Mode N leaves its rows in FIBU and mode A fills the
        // archive, so both tables must be emptied or the counts below would include the round
        // before.
        Db.Exec(QStringLiteral("delete from FIBU"));
        Db.Exec(QStringLiteral("delete from FIBUARCHIV"));
        const int gut = FibuTestBuchung(Db, {});
        // Stands between two good bookings, so the step after the close has to skip it and still
        // reach the one behind it.
        const int schlecht = FibuTestBuchung(Db, {.Soll = QStringLiteral("8400-1")});
        const int letzte = FibuTestBuchung(Db, {}); // the last row deleted leaves the cursor before it
        Answers.Answer(mrOk, QStringLiteral("2 von 3 Buchungen exportiert."));
        EXPECT_EQ(Lauf(art), TDatevEnde::Gelaufen);
        EXPECT_EQ(Fehlertext(schlecht), QStringLiteral("Sollkonto enthält nicht nummerische Ziffern."));
        const QStringList fibu = Db.Column(QStringLiteral("select LFDNR from FIBU order by LFDNR"));
        // The stamp is the user and the time of the transfer. The refused booking must have
        // neither.
        const QStringList gestempelt = Db.Column(
            QStringLiteral("select LFDNR from FIBU where FIBUTRANSVON = 'TST' and FIBUTRANSAM is not null order by LFDNR"));
        // Mode N keeps all three rows and stamps the two that went over. The other modes remove
        // those two, and of these A alone leaves them in the archive.
        if (art == u'N') {
            EXPECT_EQ(fibu.size(), 3);
            EXPECT_EQ(gestempelt, (QStringList{QString::number(gut), QString::number(letzte)}));
        } else {
            EXPECT_EQ(fibu, QStringList{QString::number(schlecht)});
            EXPECT_EQ(Archiviert(), art == u'A' ? 2 : 0);
        }
    }
}

TEST_F(FibuDatev, ABookingAnotherUserHoldsStaysOutOfTheBatch)
{
    FibuTestBuchung(Db, {.Beleg = QStringLiteral("FREI")});
    const int gesperrt = FibuTestBuchung(Db, {.Beleg = QStringLiteral("GESPERRT")});
    // The update stays uncommitted, so the other connection holds the row for the whole run.
    TAndererBenutzer anderer(Db, QStringLiteral("update FIBU set BEMERKUNG = 'x' where LFDNR = %1").arg(gesperrt));
    // The held booking counts in the total of 2 but not among the exported ones.
    Answers.Answer(mrOk, QStringLiteral("1 von 2 Buchungen exportiert."));
    EXPECT_EQ(Lauf(), TDatevEnde::Gelaufen);
    // Ended before the checks, so that they read the row as it was before the other user's change.
    anderer.Rollback();
    EXPECT_FALSE(Fake->Calls.contains(QStringLiteral("SetField(Belegfeld1=GESPERRT)")));
    EXPECT_EQ(Db.Column(QStringLiteral("select LFDNR from FIBU")), QStringList{QString::number(gesperrt)});
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV where BELEG = 'FREI'")), 1);
}

// ---- the library's failures ----------------------------------------------------------------------

TEST_F(FibuDatev, AFailedWriteIsShownOnceAndAFailedFieldOnlyLogged)
{
    const int schreiben = FibuTestBuchung(Db, {.Beleg = QStringLiteral("S")});
    const int feld = FibuTestBuchung(Db, {.Beleg = QStringLiteral("F")});
    const int gut = FibuTestBuchung(Db, {.Beleg = QStringLiteral("G")});
    // The header's and the version's writes go through; the first booking's does not.
    Fake->Script[QStringLiteral("WriteTempSet")] << 0 << 0 << 51;
    // Keyed by the call's whole text, so other fields are unaffected. The first booking takes the
    // 0, the second the 7, and the third finds the queue empty and gets 0. As the second is then
    // not written, the third is the next to write, after the 51, and succeeds.
    Fake->Script[QStringLiteral("SetField(Konto=10000)")] << 0 << 7;
    // The failed write is the one library failure that brings up a message; the refused field has
    // no scripted answer because it must not ask for one.
    Answers.Answer(mrOk, QStringLiteral("Bei WriteTempSet Datev-FBOP-Buchungssatz-KNE ist ein Fehler aufgetreten:\r\n") +
                             GetSelf32Error(51));
    Answers.Answer(mrOk, QStringLiteral("1 von 3 Buchungen exportiert."));
    EXPECT_EQ(Lauf(), TDatevEnde::Gelaufen);
    EXPECT_EQ(Answers.Remaining(), 0);
    // Shown or just logged, either failure leaves the library's text on its own booking.
    EXPECT_EQ(Fehlertext(schreiben), GetSelf32Error(51));
    EXPECT_EQ(Fehlertext(feld), GetSelf32Error(7));
    // After the refused field the booking sets nothing more and is not written.
    EXPECT_EQ(Satz(QStringLiteral("Datev-FBOP-Buchungssatz-KNE")).count(QStringLiteral("WriteTempSet")), 2);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1").arg(gut)), 0);
    const QString log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("<Aktion>WriteTempSet Datev-FBOP-Buchungssatz-KNE</Aktion>"))) << log.toStdString();
    // The entry for a refused value names the field, which the text stored on the booking does
    // not.
    EXPECT_TRUE(log.contains(QStringLiteral("DATEV-Wertefehler")) && log.contains(QStringLiteral("Feld=\"Konto\"")));
}

TEST_F(FibuDatev, AFailureBeforeTheBookingsEndsTheRunAndTouchesNone)
{
    const int b = FibuTestBuchung(Db, {});
    // Three moments of the set-up. "Open" uses the queue of the operation's name, the second case
    // that of a whole call, and "WriteTempSet-Res" hits the first write, which is the header's.
    // Each code is used up by its run, so the next case starts with an empty script.
    const struct {
        const char *Call;
        quint16 Code;
        const char *Aktion;
    } cases[] = {
        {"Open", 50, "Open Datev-FBOP-BW-KNE"},
        {"CreateTempSet(Datev-FBOP-Versionssatz)", 12, "CreateTempSet Datev-FBOP-Versionssatz"},
        {"WriteTempSet-Res", 53, "WriteTempSet-Res Datev-FBOP-Vollvorlauf-KNE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Call);
        // The recorder keeps its calls from run to run; without this, the checks on the calls
        // would also see the case before.
        Fake->Calls.clear();
        Fake->Script[QLatin1String(c.Call)] << c.Code;
        // Two messages are expected in this order: the failing call with its set, then the step of
        // the run that had to be given up.
        Answers.Answer(mrOk, QStringLiteral("Bei %1 ist ein Fehler aufgetreten").arg(QLatin1String(c.Aktion)));
        Answers.Answer(mrOk, QStringLiteral("Beim Vorbereiten der Datev-Schnittstelle ist ein Fehler aufgetreten:\r\n") +
                                 GetSelf32Error(c.Code));
        EXPECT_EQ(Lauf(), TDatevEnde::Abgebrochen);
        EXPECT_EQ(Answers.Remaining(), 0);
        // The connection is released on the failure path too.
        EXPECT_EQ(Fake->Calls.last(), QStringLiteral("Disconnect"));
        EXPECT_FALSE(Fake->Calls.contains(QStringLiteral("CreateTempSet(Datev-FBOP-Buchungssatz-KNE)")));
    }
    // Comes last because the flag stays set: no later run of this test could connect. Here a
    // single message appears, since no call to the library has been made.
    Fake->ConnectFails = true;
    Answers.Answer(mrOk, QStringLiteral("Beim Verbinden mit der für Datev benötigten Self32.DLL ist ein Fehler "
                                        "aufgetreten:\r\nKlasse nicht registriert"));
    EXPECT_EQ(Lauf(), TDatevEnde::Abgebrochen);
    // Checked once after all four failed runs: the booking is still there and carries no error
    // text.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1 and FEHLERTEXT is null").arg(b)), 1);
}

// A failed reset ends the loop; the batch is closed with the bookings that
// went over before, and the end message counts them. When none had, no
// batch is closed: none without bookings.
TEST_F(FibuDatev, AFailedResetEndsTheLoopButTheBatchIsStillClosed)
{
    for (const int gut : {1, 0}) {
        SCOPED_TRACE(gut);
        Db.Exec(QStringLiteral("delete from FIBUARCHIV; delete from FIBU"));
        Fake->Calls.clear();
        const int erste = FibuTestBuchung(Db, {.Beleg = QStringLiteral("A")});
        const int zweite = FibuTestBuchung(Db, {.Beleg = QStringLiteral("B")});
        const int dritte = FibuTestBuchung(Db, {.Beleg = QStringLiteral("C")});
        // With gut 1 the first booking's reset succeeds and the second's fails; with gut 0 the
        // very first reset fails. The failing booking does not count as handed over, so the end
        // message says 1 or 0 of 3.
        if (gut == 1)
            Fake->Script[QStringLiteral("ResetTempSet")] << 0;
        Fake->Script[QStringLiteral("ResetTempSet")] << 52;
        Answers.Answer(mrOk, QStringLiteral("Bei ResetTempSet ist ein Fehler aufgetreten"));
        Answers.Answer(mrOk, QStringLiteral("Beim Zurücksetzten des Buchungssatzes ist ein Fehler aufgetreten:\r\n") +
                                 GetSelf32Error(52) +
                                 QStringLiteral("\r\nDas Schreiben weiterer Sätze wird abgebrochen."));
        Answers.Answer(mrOk, QStringLiteral("%1 von 3 Buchungen exportiert.").arg(gut));
        // The run counts as finished, not as aborted: what went over before the failure is still
        // settled.
        EXPECT_EQ(Lauf(), TDatevEnde::Gelaufen);
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_FALSE(Fake->Calls.contains(QStringLiteral("SetField(Belegfeld1=C)")));
        EXPECT_EQ(Fake->Calls.contains(QStringLiteral("CreateTempSet(Datev-Mandantenende)")), gut == 1);
        EXPECT_EQ(Fake->Calls.contains(QStringLiteral("Close")), gut == 1);
        // Neither the booking whose set was not reset nor the one not reached has changed.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR in (%1, %2, %3) and FEHLERTEXT is "
                                          "null")
                               .arg(erste)
                               .arg(zweite)
                               .arg(dritte)),
                  3 - gut);
        EXPECT_EQ(Archiviert(), gut);
    }
}

TEST_F(FibuDatev, AFailedEndSetOrCloseLeavesTheBookingsThatWentOverUntouched)
{
    // The three places where the end of a batch can fail: creating the end set, writing it, and
    // closing the medium.
    for (const char *call : {"CreateTempSet(Datev-Mandantenende)", "WriteTempSet-Res", "Close"}) {
        SCOPED_TRACE(call);
        Db.Exec(QStringLiteral("delete from FIBU"));
        const int gut = FibuTestBuchung(Db, {});
        const int schlecht = FibuTestBuchung(Db, {.Soll = QStringLiteral("8400-1")});
        // Drops codes a former round may have left, which would otherwise hit the wrong call here.
        Fake->Script.clear();
        // The failing result must be the fourth, as three writes come before the end set. The
        // refused booking writes nothing and so takes no entry from the queue.
        if (QByteArray(call) == "WriteTempSet-Res")
            Fake->Script[QLatin1String(call)] << 0 << 0 << 0 << 51; // header, version, the good booking, end
        else
            Fake->Script[QLatin1String(call)] << 55;
        const quint16 code = QByteArray(call) == "WriteTempSet-Res" ? 51 : 55;
        Answers.Answer(mrOk, QStringLiteral("ist ein Fehler aufgetreten"));
        Answers.Answer(mrOk, QStringLiteral("Beim Beenden der Schreibvorgänge ist ein Fehler aufgetreten:\r\n") +
                                 GetSelf32Error(code));
        EXPECT_EQ(Lauf(), TDatevEnde::Abgebrochen);
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_EQ(Fake->Calls.last(), QStringLiteral("Disconnect"));
        // The good booking was written, but with no closed medium it gets neither stamp nor error
        // text and stays for the next run.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1 and FEHLERTEXT is null and "
                                          "FIBUTRANSAM is null")
                               .arg(gut)),
                  1);
        // The text of a failed check is kept even though the batch as a whole did not come about.
        EXPECT_EQ(Fehlertext(schlecht), QStringLiteral("Sollkonto enthält nicht nummerische Ziffern."));
        EXPECT_EQ(Archiviert(), 0);
    }
}

// ---- the file transfer -----------------------------------------------------------------------------

TEST(DatevDatei, EachWrittenSetIsOneLineAndTheFileAppearsAtClose)
{
    QTemporaryDir ordner;
    TDatevDateiSink sink;
    // Starts at a value other than 0, so the check further down shows that the write really sets
    // it.
    quint16 res = 9;
    // The sink does not make a missing folder itself; the run has to do that before it opens a
    // batch.
    EXPECT_EQ(sink.Open(QStringLiteral("Datev-FBOP-BW-KNE"), 0, ordner.filePath(QStringLiteral("fehlt/")), 2, 99999),
              50);
    // After the failed Open no batch is open, so a set cannot be created yet.
    EXPECT_EQ(sink.CreateTempSet(QStringLiteral("X")), 8);
    ASSERT_EQ(sink.Open(QStringLiteral("Datev-FBOP-BW-KNE"), 0, ordner.path() + u'/', 2, 99999), 0);
    // A batch is open now, but a field still needs a current set. The calls must come in the order
    // Open, CreateTempSet, SetField, WriteTempSet.
    EXPECT_EQ(sink.SetField(QStringLiteral("Konto"), QStringLiteral("1")), 52);
    ASSERT_EQ(sink.CreateTempSet(QStringLiteral("Datev-FBOP-Buchungssatz-KNE")), 0);
    sink.SetField(QStringLiteral("Umsatz"), QStringLiteral("11900"));
    // Tabs separate the fields and line ends separate the sets, so neither may reach the file
    // inside a value. Each such character becomes a blank, which gives one blank for the tab and
    // two for the line break.
    sink.SetField(QStringLiteral("Text"), QStringLiteral("Grüße\tan\r\nalle"));
    sink.SetField(QStringLiteral("Umsatz"), QStringLiteral("50")); // in its first place
    EXPECT_EQ(sink.WriteTempSet(res), 0);
    EXPECT_EQ(res, 0);
    // The reset drops the fields but keeps the set's name: the next line starts with the same name
    // and holds Konto alone.
    EXPECT_EQ(sink.ResetTempSet(), 0);
    sink.SetField(QStringLiteral("Konto"), QStringLiteral("8400"));
    sink.WriteTempSet(res);
    const QString datei = ordner.filePath(kDatevDateiName);
    // Until Close succeeds nothing stands under the final name, so nobody can pick up half a
    // batch.
    EXPECT_FALSE(QFile::exists(datei));
    ASSERT_EQ(sink.Close(), 0);
    QFile file(datei);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The umlaut and the sharp s are single bytes in the file. The literal is split after \xDF
    // because the "e" behind it is a hex digit and would be read as part of the escape.
    EXPECT_EQ(file.readAll(), QByteArray("Datev-FBOP-Buchungssatz-KNE\tUmsatz=50\tText=Gr\xFC\xDF" "e an  alle\r\n"
                                         "Datev-FBOP-Buchungssatz-KNE\tKonto=8400\r\n"));
}

// Two workstations write a batch into one folder at the same moment: both
// opened theirs while the folder held none. Each keeps a file of its own;
// the one closed second takes the next number instead of replacing the
// first, and no file without a name is left behind.
TEST(DatevDatei, TwoBatchesOpenedTogetherKeepAFileEach)
{
    QTemporaryDir ordner;
    TDatevDateiSink erster, zweiter;
    quint16 res = 0;
    // Both batches are opened and written before either is closed, so neither can see the other's
    // file when it starts.
    for (auto *sink : {&erster, &zweiter}) {
        ASSERT_EQ(sink->Open(QStringLiteral("Datev-FBOP-BW-KNE"), 0, ordner.path() + u'/', 2, 99999), 0);
        ASSERT_EQ(sink->CreateTempSet(QStringLiteral("Datev-FBOP-Buchungssatz-KNE")), 0);
        // Different vouchers show later which file came from which sink.
        sink->SetField(QStringLiteral("Belegfeld1"), sink == &erster ? QStringLiteral("AR1") : QStringLiteral("AR2"));
        ASSERT_EQ(sink->WriteTempSet(res), 0);
    }
    // The order of closing decides the names: the first to close gets the plain name, the second
    // the one with the 2.
    ASSERT_EQ(erster.Close(), 0);
    ASSERT_EQ(zweiter.Close(), 0);
    // Hidden files are listed too, so a leftover working file would show up. The list is sorted by
    // name, which puts the numbered file first.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("DATEV-Stapel 2.txt"), kDatevDateiName}));
    QFile eins(ordner.filePath(kDatevDateiName)), zwei(ordner.filePath(QStringLiteral("DATEV-Stapel 2.txt")));
    ASSERT_TRUE(eins.open(QIODevice::ReadOnly) && zwei.open(QIODevice::ReadOnly));
    // The first batch still has its own content, so the second close did not write over it.
    EXPECT_EQ(eins.readAll(), QByteArray("Datev-FBOP-Buchungssatz-KNE\tBelegfeld1=AR1\r\n"));
    EXPECT_EQ(zwei.readAll(), QByteArray("Datev-FBOP-Buchungssatz-KNE\tBelegfeld1=AR2\r\n"));
}
