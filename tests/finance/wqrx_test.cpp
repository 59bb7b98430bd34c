// The Ledrano link against the fake library: finding and opening it, the
// records byte by byte, numbers, error texts, client, batch and account
// lookups, payment terms, and the lookups the windows reach as a service.

#include "fakeaccountinglink.h"
#include "wqrxtestlibs.h"

#include "base/formatsettings.h"
#include "base/zdmsgboxscript.h"
#include "common/prgdataguard.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "finance/ledranodienst.h"
#include "finance/wqrx.h"
#include "forms/moduleservices.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

// Names the folder the program reads ledrano.ini from, not a Windows folder.
QString PfadMeldung(const QString &iniFile)
{
    // absolutePath drops the file name, so for /tmp/x/ledrano.ini the text ends "im Ordner /tmp/x
    // befindet.", without a trailing slash. The tests compare the whole text.
    return QStringLiteral("Pfad zur Ledrano nicht gefunden.\r\nStellen Sie sicher, dass die Ledrano richtig "
                          "installiert ist,\r\nund sich eine ledrano.ini im Ordner %1 befindet.")
        .arg(QFileInfo(iniFile).absolutePath());
}
// Expected last, after one message for each candidate whose version was turned down, or alone if
// there was no candidate.
const QString kKeineSchnittstelle = QStringLiteral("Keine passende Schnittstelle zur Ledrano gefunden.");
// Expected as the second message, after the one that names a missing entry point.
const QString kNichtOeffnen = QStringLiteral("Kann Fibu-Schnittstelle nicht öffnen.");

// An installation with the fake as library; OpenWQRX makes fakes.
class WqrxFake : public ::testing::Test {
protected:
    // The fake's files under the five names, then the link opened.
    void Open(const QString &name = QStringLiteral("WQRX80"), const QString &version = QStringLiteral("8.0.0.0"))
    {
        // The candidate has to lie in the folder before OpenWQRX looks for it. The ASSERT macros
        // return from the function they stand in, which is why this helper is void.
        Ledrano.LayOut(name, version);
        ASSERT_TRUE(OpenWQRX());
        ASSERT_NE(WQRXInterface(), nullptr);
    }
    // Dereferences without a check, so call it only after a successful OpenWQRX. The reference is
    // good until the object is freed; a test that calls FreeWQRX must fetch it again.
    TWQRX &W() { return *WQRXInterface(); }

    TLedranoInstallation Ledrano;
    // Script holds queued answers per entry point, taken in order. Calls, Loads, Unloads and Bound
    // keep growing over a whole test, so tests clear them or compare with an earlier count.
    TFakeLinkInstall Fake;
    TScriptedAnswerer Answers;
};

// A record composed from the offset tables: numbers little-endian, texts
// as their Windows-1252 bytes, the rest zero.
class TComposed {
public:
    // The size is fixed here. Bytes that are not set stay zero, so comparing a whole record also
    // proves that unset fields and the bytes behind short texts are zero.
    explicit TComposed(int size) : FBytes(size, '\0') {}
    TComposed &Int(int offset, qint32 value)
    {
        // The unsigned copy makes the shifts well defined for negative values: -1 becomes FF FF FF
        // FF, 14 becomes 0E 00 00 00.
        const auto u = quint32(value);
        for (int i = 0; i < 4; ++i)
            FBytes[offset + i] = char(u >> (8 * i));
        return *this;
    }
    TComposed &Text(int offset, const QByteArray &latin1)
    {
        // Overwrites as many bytes as the text has, so the size stays the same as long as the text
        // ends within the record. No NUL is written; the zero fill supplies it.
        FBytes.replace(offset, latin1.size(), latin1);
        return *this;
    }
    const QByteArray &Bytes() const { return FBytes; }

private:
    QByteArray FBytes;
};

} // namespace

// ---- finding and opening ----------------------------------------------------------------------

TEST(WqrxOpen, WithoutIniOrProgPfadThePathMessageAndNoObject)
{
    // Stands outside the loop so that the load count at the end covers both rounds.
    TFakeLinkInstall fake;
    // First round: no ini at all. Second round: an ini that has only a Version. Both must end in
    // the same single message.
    for (const bool writeIni : {false, true}) {
        // With false the installation starts without a ProgPfad; the tests that find a candidate
        // use the default.
        TLedranoInstallation ledrano(false);
        if (writeIni) // a ledrano.ini without ProgPfad
            IniWriteString(ledrano.IniFile(), QStringLiteral("LEDRANO"), QStringLiteral("Version"), QStringLiteral("7"));
        TScriptedAnswerer answers;
        answers.Answer(mrOk);
        EXPECT_FALSE(OpenWQRX());
        EXPECT_EQ(Shown(answers), QStringList{PfadMeldung(ledrano.IniFile())});
        EXPECT_EQ(WQRXInterface(), nullptr);
    }
    EXPECT_EQ(fake->Loads, 0);
}

TEST(WqrxOpen, ACandidateIsTakenByTheVersionRule)
{
    struct Case {
        QList<QPair<const char *, const char *>> Files; // name, version
        const char *Accepted;                           // nullptr: none
        int Kind;
        QStringList Messages;                           // fragments, in order
    };
    // Builds only the beginning of the message, which is why the shown texts are compared with
    // startsWith.
    const auto falsch = [](const char *file, const char *found, const char *wanted) {
        return QStringLiteral("Es wurde eine Ledrano Schnittstelle (%1) gefunden, aber dessen\r\n"
                              "Version (%2) stimmt nicht mit der gesuchten (%3) überein.")
            .arg(QLatin1String(file), QLatin1String(found), QLatin1String(wanted));
    };
    const QList<Case> cases = {
        {{{"WQRX62", "6.2.3.4"}}, "WQRX62.so", wsVersion62, {}},
        {{{"WQRX80", "7.9.0.0"}, {"WQRX72", "7.2.0.0"}}, "WQRX72.so", wsVersion7,
         {falsch("WQRX80.so", "7.9.0.0", "8.0.0.0")}},
        {{{"WQRX80", "9.0.0.0"}, {"WQRX62", "6.2.0.0"}}, "WQRX80.so", wsVersion7, {}},
        {{{"WQRX70", "1.0.0.0"}}, "WQRX70.so", wsVersion7, {}},
        {{{"WQRX71", "7.0.5.1"}}, "WQRX71.so", wsVersion7, {}},
        {{{"WQRX72", "7.1.9.9"}, {"WQRX62", "6.1.0.0"}}, nullptr, 0,
         {falsch("WQRX72.so", "7.1.9.9", "7.2.0.0"), falsch("WQRX62.so", "6.1.0.0", "6.2.0.0"),
          kKeineSchnittstelle}},
        // No candidate in the folder at all.
        {{}, nullptr, 0, {kKeineSchnittstelle}},
    };
    for (const Case &c : cases) {
        // A new fake for each case, so that Loads starts at zero and the check for rejected
        // candidates holds.
        TFakeLinkInstall fake;
        TLedranoInstallation ledrano;
        for (const auto &[name, version] : c.Files)
            ledrano.LayOut(QString::fromLatin1(name), QString::fromLatin1(version));
        TScriptedAnswerer answers;
        // One OK for each expected message, as every message box needs an answer.
        for (qsizetype i = 0; i < c.Messages.size(); ++i)
            answers.Answer(mrOk);
        EXPECT_EQ(OpenWQRX(), c.Accepted != nullptr) << c.Messages.join(u'|').toStdString();
        const QStringList shown = Shown(answers);
        // Stops here on a different count, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(shown.size(), c.Messages.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(c.Messages[i])) << shown[i].toStdString();
        if (c.Accepted) {
            EXPECT_EQ(WQRXInterface()->DLLName, QString::fromLatin1(c.Accepted));
            EXPECT_EQ(WQRXInterface()->Schnittstelle, c.Kind);
            // DLLName carries the ending, Candidate takes the bare name: chopped(3) turns
            // "WQRX62.so" into "WQRX62".
            EXPECT_EQ(fake->LoadedFile, ledrano.Candidate(QString::fromLatin1(c.Accepted).chopped(3)));
        } else {
            EXPECT_EQ(WQRXInterface(), nullptr);
            // The version is judged before the library is loaded, so a rejected candidate is never
            // loaded.
            EXPECT_EQ(fake->Loads, 0);
        }
    }
}

// A valid WQRX62 lies in the installation throughout, so only the ProgPfad written in each round
// can be the reason that nothing is found.
TEST(WqrxOpen, AProgPfadThatIsNoFolderFindsNoInterface)
{
    TFakeLinkInstall fake;
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX62"), QStringLiteral("6.2.0.0"));
    // A Windows path, a folder that does not exist, and the path of the library file itself where
    // a folder is expected.
    for (const QString &pfad : {QStringLiteral("C:\\Programme\\Ledrano\\"), QStringLiteral("/gibt/es/nicht/"),
                                ledrano.Candidate(QStringLiteral("WQRX62"))}) {
        IniWriteString(ledrano.IniFile(), QStringLiteral("LEDRANO"), QStringLiteral("ProgPfad"), pfad);
        TScriptedAnswerer answers;
        answers.Answer(mrOk, kKeineSchnittstelle);
        EXPECT_FALSE(OpenWQRX());
        EXPECT_EQ(WQRXInterface(), nullptr);
    }
    EXPECT_EQ(fake->Loads, 0);
}

TEST_F(WqrxFake, AStatusOtherThanOneFreesTheObjectAndTheNextOpenStartsAgain)
{
    Ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"));
    // Only the first status call gets this 0. Once the queue is empty the fake answers with a
    // status that lets the link open, which the second attempt relies on.
    Fake->Script["WQRX_Status"] << TFakeAnswer{0, {}, {}};
    Answers.Answer(mrOk);
    EXPECT_FALSE(OpenWQRX());
    EXPECT_EQ(Shown(Answers), QStringList{QStringLiteral("Fehler Fibu-Schnittstelle (Fehler Nr. 0)")});
    EXPECT_EQ(WQRXInterface(), nullptr);
    EXPECT_TRUE(Fake->LoadedFile.isEmpty()); // freeing the object unloaded the library

    EXPECT_TRUE(OpenWQRX());
    EXPECT_TRUE(OpenWQRX()); // the object exists: nothing is loaded again
    // One load for the refused attempt and one for the successful one; the third OpenWQRX adds
    // neither a load nor a status call.
    EXPECT_EQ(Fake->Loads, 2);
    EXPECT_EQ(Fake->CallsOf("WQRX_Status").size(), 2);
}

TEST_F(WqrxFake, AMissingEntryPointNamesItFreesTheLibraryAndLooksNoFurther)
{
    Ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"));
    for (const char *missing : {"WQRX_HoleKonto", "WQRX_Peko"}) {
        Fake->Missing = {QString::fromLatin1(missing)};
        // Emptied in each round, so that last() and the count after the loop speak of one attempt
        // only.
        Fake->Bound.clear();
        const int unloads = Fake->Unloads;
        TScriptedAnswerer answers;
        // Two boxes appear: the one naming the entry point and the library, then the general one
        // that the interface cannot be opened.
        answers.Answer(mrOk).Answer(mrOk);
        EXPECT_FALSE(OpenWQRX());
        EXPECT_EQ(Shown(answers),
                  (QStringList{QStringLiteral("Einsprungspunkt %1 in %2 nicht gefunden.\r\nEventuell ist die Version "
                                              "veraltert!")
                                   .arg(QString::fromLatin1(missing), Ledrano.Candidate(QStringLiteral("WQRX80"))),
                               kNichtOeffnen}));
        // The name that failed is recorded as well. Since it is the last one, binding stops at the
        // first missing entry point.
        EXPECT_EQ(Fake->Bound.last(), QString::fromLatin1(missing));
        EXPECT_EQ(Fake->Unloads, unloads + 1);
        EXPECT_EQ(WQRXInterface(), nullptr);
    }
    EXPECT_EQ(Fake->Bound.size(), 5); // up to WQRX_Peko, the fifth

    // Loaded once, a second Load neither loads again nor asks.
    Fake->Missing.clear();
    // An object of the test's own, apart from the one behind WQRXInterface(), so Load and Unload
    // can be called directly. Init comes before Load.
    TWQRX wqrx(MakeAccountingLink());
    ASSERT_TRUE(wqrx.Init());
    ASSERT_TRUE(wqrx.Load());
    const int loads = Fake->Loads;
    EXPECT_TRUE(wqrx.Load());
    EXPECT_EQ(Fake->Loads, loads);
    EXPECT_TRUE(wqrx.Unload());
    // Unload returns true only if there was something to unload, so a second call gives false.
    EXPECT_FALSE(wqrx.Unload());
}

// ---- records ----------------------------------------------------------------------------------

TEST_F(WqrxFake, ThePersonalAccountRecordEqualsTheComposedBytes)
{
    Open();
    TWQRX &w = W();
    // The client number is set on the link, not on the account, and goes out at offset 0 of the
    // record.
    w.MandantenNr = 7;
    TWQRXPersonenkonto &p = w.Personenkonto;
    // A true flag goes out as -1, four FF bytes, at offset 4; the true passed to Peko below also
    // arrives as -1.
    p.Mahnsperre = true;
    p.SkontoTage = 14;
    p.ZahlungIn = 30;
    p.KontoNr = QStringLiteral("10001");
    // Blanks on both sides are trimmed: the record must hold "4711" from the field's first byte.
    p.AdressNr = QStringLiteral("  4711 ");
    // 15 characters and 45 x make 60. The field runs from offset 57 to 97, 41 bytes, so 40
    // characters and a closing NUL remain.
    p.Name1 = QStringLiteral("Müller & Söhne ") + QString(45, u'x'); // 60 characters
    p.Anrede = QStringLiteral("Firma");
    p.Name2 = QStringLiteral("Großhandel");
    p.UstIdNr = QStringLiteral("DE123456789");
    p.Land = QStringLiteral("D");
    p.Plz = QStringLiteral("23456");
    p.Ort = QStringLiteral("Köln");
    p.Strasse = QStringLiteral("Musterweg 17");
    p.BankName = QStringLiteral("Volksbank");
    p.BankKontoNr = QStringLiteral("987654321");
    p.BLZ = QStringLiteral("37040044");
    p.SkontoProzent = TBcd::Parse(QStringLiteral("2.5"));
    p.Name3 = QStringLiteral("z. Hd. Frau Ärmel");
    p.Anrede3 = QStringLiteral("Frau");
    p.Telefon = QStringLiteral("0221 12345");
    p.Fax = QStringLiteral("0221 12346");
    p.EMail = QStringLiteral("info@example.de");
    p.Bemerkung = QStringLiteral("Zahlt pünktlich");
    EXPECT_TRUE(w.Peko(2, kaDebitor, true));

    // 15 characters of the name and 25 x are the 40 that fit. The umlauts are one byte each in
    // Windows-1252, so characters and bytes count alike.
    const QByteArray name1 = QByteArray("M\xFCller & S\xF6hne ") + QByteArray(25, 'x'); // the first 40
    TComposed expected(631);
    expected.Int(0, 7).Int(4, -1).Int(8, 0).Int(12, 14).Int(16, 30)
        .Text(40, "10001").Text(48, "4711").Text(57, name1).Text(98, "Firma").Text(114, "Gro\xDFhandel")
        .Text(155, "DE123456789").Text(171, "D").Text(180, "23456").Text(187, "K\xF6ln").Text(218, "Musterweg 17")
        .Text(249, "Volksbank").Text(277, "987654321").Text(294, "37040044").Text(346, "2,50")
        .Text(360, "z. Hd. Frau \xC4rmel").Text(401, "Frau").Text(474, "0221 12345").Text(495, "0221 12346")
        .Text(516, "info@example.de").Text(557, "Zahlt p\xFCnktlich");
    const QList<TFakeCall> calls = Fake->CallsOf("WQRX_Peko");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Numbers, (QList<qint64>{2, kaDebitor, -1}));
    // Compares all 631 bytes at once; a shifted field, a missing cut or a byte left over shows up
    // here.
    EXPECT_EQ(calls[0].Bytes[0], expected.Bytes());
    EXPECT_EQ(w.PekoRecord().size(), 631);
}

// Both layouts agree up to offset 39. From 40 on the 164-byte record has the same fields four
// bytes earlier, so Buchungsdatum is at 40 in one and at 36 in the other.
TEST_F(WqrxFake, BookingsGoOutInTheLayoutOfTheInterfaceKind)
{
    struct Case {
        const char *Name, *Version;
        int Size, Shift;
        bool MitBelegdatum;
    };
    for (const Case &c : {Case{"WQRX72", "7.2.0.0", 218, 0, true}, Case{"WQRX62", "6.2.7.0", 164, 4, true},
                          Case{"WQRX62", "6.2.7.0", 164, 4, false}}) {
        // The fake lives for the whole test and OpenWQRX keeps an existing object, so without this
        // the second round would still work with the first interface.
        FreeWQRX();
        TLedranoInstallation ledrano;
        ledrano.LayOut(QString::fromLatin1(c.Name), QString::fromLatin1(c.Version));
        ASSERT_TRUE(OpenWQRX());
        TWQRX &w = W();
        w.MandantenNr = 7;
        w.StapelNr = 3;
        TWQRXBuchung &b = w.Buchung;
        b.ZahlungszielNr = 12;
        b.SollKontoArt = kaDebitor;
        b.HabenKontoArt = kaSachkonto;
        b.Buchungsdatum = QDate(2026, 5, 4);
        // An invalid QDate stands for no document date; its field must then stay zero instead of
        // holding some date text.
        b.Belegdatum = c.MitBelegdatum ? QDate(2026, 4, 30) : QDate();
        b.Beleg = QStringLiteral("AR100234567"); // 11 characters for 8
        b.Buchungstext = QStringLiteral("RG 1002 vom 30.04.2026 Müller");
        b.SollKonto = QStringLiteral("10001");
        b.HabenKonto = QStringLiteral("8400");
        // The third decimal is rounded half up: 1190.005 goes out as "1190,01".
        b.Brutto = TBcd::Parse(QStringLiteral("1190.005"));
        b.SteuerProzent = TBcd(19);
        EXPECT_TRUE(w.BuchungEinfuegen(false));

        const int s = c.Shift;
        // Dates go out as two digits each for day, month and year, so 4 May 2026 is "040526".
        // Beleg is cut to its first 8 characters, "AR100234".
        TComposed expected(c.Size);
        expected.Int(0, 7).Int(4, 3).Int(12, 12).Int(24, kaDebitor).Int(28, kaSachkonto)
            .Text(40 - s, "040526").Text(47 - s, "AR100234").Text(56 - s, "RG 1002 vom 30.04.2026 M\xFCller")
            .Text(92 - s, "10001").Text(100 - s, "8400").Text(108 - s, "1190,01").Text(121 - s, "19,00");
        if (c.MitBelegdatum)
            expected.Text(157 - s, "300426");
        const QList<TFakeCall> calls = Fake->CallsOf("WQRX_BuchungEinfuegen");
        ASSERT_FALSE(calls.isEmpty());
        // The fake collects the calls of all rounds, so the last one belongs to this round.
        EXPECT_EQ(calls.last().Numbers, (QList<qint64>{0}));
        EXPECT_EQ(calls.last().Bytes[0], expected.Bytes()) << c.Name;
        EXPECT_EQ(w.BuchungRecord().size(), c.Size);
    }

    // Without a chosen interface nothing goes out.
    TWQRX ohne(MakeAccountingLink());
    const qsizetype calls = Fake->Calls.size();
    EXPECT_FALSE(ohne.BuchungEinfuegen(false));
    EXPECT_EQ(Fake->Calls.size(), calls);
}

// ---- numbers ----------------------------------------------------------------------------------

TEST(WqrxNumbers, GoOutWithTwoDecimalsAndComeBack)
{
    // FormatSettings is shared by the whole program, so the separator must be put back however
    // this test ends.
    auto reset = qScopeGuard([] { ResetFormatSettings(); });
    struct Case {
        QChar Local;
        bool ConvertDS;
        const char *Value, *Text;
    };
    // 1234.567 rounds to 1234.57; with ConvertDS, or a local comma, it goes out with a comma,
    // otherwise with a point. Halves round away from zero, so -0.005 gives "-0,01", while -0.004
    // gives "0,00" without a minus sign.
    for (const Case &c : {Case{u'.', true, "1234.567", "1234,57"}, Case{u'.', true, "-0.005", "-0,01"},
                          Case{u'.', true, "-0.004", "0,00"}, Case{u'.', false, "1234.567", "1234.57"},
                          Case{u',', true, "2.5", "2,50"}, Case{u',', false, "2.5", "2,50"}}) {
        FormatSettings().DecimalSeparator = c.Local;
        TWQRX w(std::make_unique<TAccountingLibrary>());
        w.ConvertDS = c.ConvertDS;
        EXPECT_EQ(w.Num2Str(TBcd::Parse(QString::fromLatin1(c.Value))), QString::fromLatin1(c.Text)) << c.Value;
        // The text has only two decimals, so the way back is measured against the rounded value,
        // 1234.57 and not 1234.567.
        EXPECT_EQ(w.StrToNum(QString::fromLatin1(c.Text)), MyRound(TBcd::Parse(QString::fromLatin1(c.Value)), 2));
        // Empty and non-numeric texts give zero rather than an error.
        EXPECT_EQ(w.StrToNum(QString()), TBcd());
        EXPECT_EQ(w.StrToNum(QStringLiteral("zwei")), TBcd());
    }
}

TEST(WqrxNumbers, ConvertDSIsReadFromThisComputersSectionOfTheProgramIni)
{
    auto dir = MakeTestDir();
    // Both values are held in variables declared after dir, so they are destroyed before the
    // folder is.
    auto pfad = TemporaryValue(PrgData().ProgrammPfad, dir->path() + u'/');
    auto ini = TemporaryValue(PrgData().PrgIniName, QStringLiteral("Tessaro.ini"));
    const QString file = dir->path() + QStringLiteral("/Tessaro.ini");
    // No ini file exists yet: without an entry the conversion is on. The entry is read when the
    // object is made, hence a new TWQRX for each check.
    EXPECT_TRUE(TWQRX(std::make_unique<TAccountingLibrary>()).ConvertDS);
    IniWriteString(file, PrgComputerName(), QStringLiteral("LDConvertDS"), QStringLiteral("0"));
    EXPECT_FALSE(TWQRX(std::make_unique<TAccountingLibrary>()).ConvertDS);
    // A 1 in another computer's section must not switch the conversion back on here.
    IniWriteString(file, QStringLiteral("AndererPC"), QStringLiteral("LDConvertDS"), QStringLiteral("1"));
    EXPECT_FALSE(TWQRX(std::make_unique<TAccountingLibrary>()).ConvertDS);
}

// ---- error texts ------------------------------------------------------------------------------

TEST(WqrxErrors, EveryCodeHasItsText)
{
    // Codes without a text of their own, such as -2 and 0, get the general sentence with the
    // number in it. The smallest int is written as a subtraction because 2147483648 does not fit
    // an int literal.
    for (const auto &[code, text] : std::initializer_list<std::pair<int, const char *>>{
             {-1, "Keine Mandanten, keine Konten oder keine Stapel vorhanden!"},
             {-50, "Das Zahlziel existiert nicht!"},
             {-89, "Nicht DATEV-konforme Anlage von Konten. Bitte in den Grundeinstellungen unter Konten die "
                   "DATEV-Einstellungen anpassen."},
             {-56, "Es wurde ein unzulässiger Mandant gewählt! Prüfen Sie im Menü \"Einstellungen/Programmoptionen: "
                   "Schnittstelle zu Fibu\", ob der gewählte Mandant und Stapel korrekt ist. Wählen Sie diesen dort "
                   "ggfs. neu aus!"},
             {-2, "Zu diesem Fehler (-2) liegen leider keine weiteren Informationen vor."},
             {0, "Zu diesem Fehler (0) liegen leider keine weiteren Informationen vor."},
             {-2147483647 - 1,
              "Zu diesem Fehler (-2147483648) liegen leider keine weiteren Informationen vor."},
         }) {
        TWQRX w(std::make_unique<TAccountingLibrary>());
        w.FehlerNr = code;
        EXPECT_EQ(w.Get_ErrorMsg(), QString::fromUtf8(text));
    }

    TWQRX w(std::make_unique<TAccountingLibrary>());
    // A negative result is a failure and is kept in both Ergebnis and FehlerNr. The 5 comes
    // afterwards on the same object, to show that a success resets FehlerNr to 0.
    EXPECT_FALSE(w.CheckError(-13));
    EXPECT_EQ(w.Ergebnis, -13);
    EXPECT_EQ(w.FehlerNr, -13);
    EXPECT_TRUE(w.CheckError(5));
    EXPECT_EQ(w.Ergebnis, 5);
    EXPECT_EQ(w.FehlerNr, 0);
}

// ---- client, batch, account -------------------------------------------------------------------

TEST_F(WqrxFake, ClientAndBatchTakeTheNumberAndTheNameUpToItsNul)
{
    Open();
    TWQRX &w = W();
    // The length is given because the text holds a NUL: 6 bytes of name, the NUL and 4 bytes of
    // rest make 11. Without it the array would end at the NUL and the cut would not be tested.
    Fake->Script["WQRX_HoleMandantenNr"] << TFakeAnswer{7, {QByteArray("M\xFCller\0Rest", 11)}, {}}
                                         << TFakeAnswer{0, {}, {}} << TFakeAnswer{-1, {"Alt"}, {}};
    EXPECT_TRUE(w.HoleMandantenNr());
    EXPECT_EQ(w.MandantenNr, 7);
    EXPECT_EQ(w.MandantenName, QStringLiteral("Müller"));
    // Result 0 counts as success: choosing nothing is no error, but the number becomes 0.
    EXPECT_TRUE(w.HoleMandantenNr()); // nothing chosen
    EXPECT_EQ(w.MandantenNr, 0);
    // On -1 the name is emptied even though the fake wrote "Alt" into the buffer.
    EXPECT_FALSE(w.HoleMandantenNr());
    EXPECT_EQ(w.MandantenNr, 0);
    EXPECT_EQ(w.MandantenName, QString());
    EXPECT_EQ(w.FehlerNr, -1);

    // A name filling its whole buffer without a NUL is read to the buffer's end.
    w.MandantenNr = 7;
    Fake->Script["WQRX_HoleStapelNr"] << TFakeAnswer{3, {QByteArray(41, 'S')}, {}};
    EXPECT_TRUE(w.HoleStapelNr());
    EXPECT_EQ(w.StapelNr, 3);
    EXPECT_EQ(w.StapelName, QString(41, u'S'));
    EXPECT_EQ(Fake->CallsOf("WQRX_HoleStapelNr")[0].Numbers, (QList<qint64>{0, 7}));
    EXPECT_EQ(Fake->CallsOf("WQRX_HoleMandantenNr")[0].Numbers, (QList<qint64>{0}));
}

TEST_F(WqrxFake, AnAccountIsOnlyGivenOnSuccess)
{
    Open();
    TWQRX &w = W();
    w.MandantenNr = 7;
    Fake->Script["WQRX_HoleKonto"] << TFakeAnswer{1, {"8400", "Erl\xF6se 19 %", "X"}, {}}
                                   << TFakeAnswer{-28, {"9999", "Falsch", "Y"}, {}};
    // Starts with old content, so that both the overwriting on success and the emptying on failure
    // can be seen.
    QString nr = QStringLiteral("alt"), name, dritter;
    EXPECT_TRUE(w.HoleKonto(kaSachkonto, nr, name, dritter));
    EXPECT_EQ(QStringList({nr, name, dritter}), QStringList({"8400", "Erlöse 19 %", "X"}));
    EXPECT_EQ(w.Ergebnis, 1);
    // The -28 comes with filled buffers, yet all three strings must be empty: buffer contents
    // count only if the result is a success.
    EXPECT_FALSE(w.HoleKonto(kaKreditor, nr, name, dritter));
    EXPECT_EQ(QStringList({nr, name, dritter}), QStringList({"", "", ""}));
    EXPECT_EQ(w.Get_ErrorMsg(), QStringLiteral("WQRXERR_kein_Konto"));
    EXPECT_EQ(Fake->CallsOf("WQRX_HoleKonto")[1].Numbers, (QList<qint64>{0, 7, kaKreditor, 0, 0}));

    Fake->Script["WQRX_ExistiertKonto"] << TFakeAnswer{1, {}, {}};
    EXPECT_EQ(w.ExistiertKonto(QStringLiteral("Ö8400"), kaSachkonto), 1);
    const TFakeCall call = Fake->CallsOf("WQRX_ExistiertKonto")[0];
    EXPECT_EQ(call.Numbers, (QList<qint64>{7, kaSachkonto}));
    // The literal is split because 8 is a hex digit, and "\xD68400" would be read as one long
    // escape.
    EXPECT_EQ(call.Bytes[0], QByteArray("\xD6" "8400"));
}

TEST_F(WqrxFake, TheLookupServiceAnswersOnlyAChoice)
{
    Open();
    // more is taken by value, so each call gets its own map, to which the wanted lookup is added.
    const auto call = [](const char *auswahl, QVariantMap more = {}) {
        more[ArgAuswahl] = QString::fromLatin1(auswahl);
        return LedranoDienst(more);
    };
    Fake->Script["WQRX_HoleMandantenNr"] << TFakeAnswer{7, {"Buchhaltung"}, {}} << TFakeAnswer{0, {}, {}}
                                         << TFakeAnswer{-1, {}, {}};
    EXPECT_EQ(call("Mandant"), QVariant(QVariantMap{{"Nr", 7}, {"Name", "Buchhaltung"}}));
    // Both no choice (0) and an error (-1) come back as an invalid QVariant; only the error also
    // shows a message.
    EXPECT_FALSE(call("Mandant").isValid()); // none chosen: the caller keeps its own
    Answers.Answer(mrOk, QStringLiteral("Es ist ein Fehler aufgetreten:\r\nKeine Mandanten"));
    EXPECT_FALSE(call("Mandant").isValid());

    Fake->Script["WQRX_HoleStapelNr"] << TFakeAnswer{3, {"Mai"}, {}};
    // The client number comes from the arguments and reaches the library as the 9 checked below.
    EXPECT_EQ(call("Stapel", {{ArgMandantNr, 9}}), QVariant(QVariantMap{{"Nr", 3}, {"Name", "Mai"}}));
    EXPECT_EQ(Fake->CallsOf("WQRX_HoleStapelNr")[0].Numbers, (QList<qint64>{0, 9}));

    // The second answer carries "8401" but result 0, so the text must not be passed on as a
    // choice.
    Fake->Script["WQRX_HoleKonto"] << TFakeAnswer{1, {"8400"}, {}} << TFakeAnswer{0, {"8401"}, {}};
    EXPECT_EQ(call("Konto", {{ArgMandantNr, 9}, {ArgKontoArt, 4}}), QVariant(QStringLiteral("8400")));
    EXPECT_FALSE(call("Konto", {{ArgMandantNr, 9}, {ArgKontoArt, 1}}).isValid()); // the user cancelled
    EXPECT_EQ(Fake->CallsOf("WQRX_HoleKonto")[0].Numbers, (QList<qint64>{0, 9, 4, 0, 0}));

    // An unknown lookup name must not reach the library at all, so the number of recorded calls
    // stays the same.
    const qsizetype calls = Fake->Calls.size();
    EXPECT_FALSE(call("Unbekannt").isValid());
    EXPECT_EQ(Fake->Calls.size(), calls);
    // No answer left over means that the error message prepared above did appear.
    EXPECT_EQ(Answers.Remaining(), 0);
}

// ---- payment terms ----------------------------------------------------------------------------

namespace {

// A term as HoleZahlungsziel answers it: texts short name, percents,
// description; numbers A, B, C, D, E, F and the next number.
TFakeAnswer Ziel(int32_t result, const char *kurz, const char *p1, int32_t a, int32_t c, int32_t f,
                 int32_t naechste, const char *p2 = "0,00", int32_t b = 0, int32_t d = 0, int32_t e = 0)
{
    // The parameters that vary most come first, the array has the library's order. Ziel(1, "SK2",
    // "2,00", 14, 30, 1, 3) gives the numbers 14, 0, 30, 0, 0, 1, 3.
    return TFakeAnswer{result, {kurz, p1, p2, "Bezeichnung"}, {a, b, c, d, e, f, naechste}};
}

} // namespace

TEST_F(WqrxFake, TermsAreReadByTheirNextNumbersAndACycleEndsTheRun)
{
    Open();
    W().MandantenNr = 7;
    TWQRXZahlungszielItems items(W());
    // Reading starts at number 1 and follows each answer's next number: 1, 3, 4. The entry at 3
    // has result 0 and is not listed, but its next number is still followed. The last entry names
    // itself, 4, which was already asked, and that ends the run.
    Fake->Script["WQRX_HoleZahlungsziel"] << Ziel(1, "SK2", "2,00", 14, 30, 1, 3)
                                          << Ziel(0, "weg", "9,00", 1, 1, 1, 4) // no term: skipped
                                          << Ziel(1, "NETTO", "", 0, 10, 0, 4);
    items.ReadZahlungsziele();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Items(0).KurzName, QStringLiteral("SK2"));
    EXPECT_EQ(items.Items(0).Prozent1, TBcd(2));
    EXPECT_EQ(items.Items(0).A, 14);
    EXPECT_EQ(items.Items(0).C, 30);
    // Nummer is the number the term was asked by, not its place in the list, so the second item
    // has 4.
    EXPECT_EQ(items.Items(0).Nummer, 1);
    EXPECT_EQ(items.Items(1).Nummer, 4);
    QList<qint64> nummern;
    for (const TFakeCall &call : Fake->CallsOf("WQRX_HoleZahlungsziel"))
        nummern << call.Numbers[2];
    EXPECT_EQ(nummern, (QList<qint64>{1, 3, 4}));

    // 1 -> 2 -> 1 -> ...: each number is asked once.
    Fake->Calls.clear();
    Fake->Script["WQRX_HoleZahlungsziel"] << Ziel(1, "A", "1,00", 1, 1, 1, 2) << Ziel(1, "B", "1,00", 1, 1, 1, 1)
                                          << Ziel(1, "A", "1,00", 1, 1, 1, 2);
    items.ReadZahlungsziele();
    // Two and not four: a new run replaces the list. The third scripted answer is never fetched,
    // as 1 was already asked.
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(Fake->CallsOf("WQRX_HoleZahlungsziel").size(), 2);
}

TEST_F(WqrxFake, ANeededTermMatchesAllEightValuesOrIsCreated)
{
    Open();
    W().MandantenNr = 7;
    // The wanted term: 14 days 2 %, 30 days net, transfer (1). Each listed
    // term differs in one value; the fourth one that matches is number 40.
    struct Case {
        TFakeAnswer Term;
        bool Matches;
    };
    // Every term has next number 0, so the list holds just this one. Percents are compared as
    // numbers, so "2,0" matches 2.
    const QList<Case> cases = {
        {Ziel(1, "A", "2,00", 10, 30, 1, 0), false},                  // discount days
        {Ziel(1, "P", "2,0", 14, 30, 1, 0), true},                    // the same value
        {Ziel(1, "P", "2,10", 14, 30, 1, 0), false},                  // first percent
        {Ziel(1, "B", "2,00", 14, 30, 1, 0, "0,00", 7), false},       // second days
        {Ziel(1, "Q", "2,00", 14, 30, 1, 0, "1,00"), false},          // second percent
        {Ziel(1, "C", "2,00", 14, 20, 1, 0), false},                  // net days
        {Ziel(1, "D", "2,00", 14, 30, 1, 0, "0,00", 0, 5), false},    // D
        {Ziel(1, "E", "2,00", 14, 30, 1, 0, "0,00", 0, 0, 5), false}, // E
        {Ziel(1, "F", "2,00", 14, 30, 4, 0), false},                  // payment method
    };
    for (const Case &c : cases) {
        TWQRXZahlungszielItems items(W());
        Fake->Script["WQRX_HoleZahlungsziel"] << c.Term;
        items.ReadZahlungsziele();
        ASSERT_EQ(items.Count(), 1);
        // 40 is what the library would answer for a newly created term; a match instead returns
        // the listed term's own number, 1.
        Fake->Script["WQRX_Zahlungsziel"] << TFakeAnswer{40, {}, {}};
        const qsizetype created = Fake->CallsOf("WQRX_Zahlungsziel").size();
        EXPECT_EQ(items.NeedZahlungsziel(14, TBcd(2), 30, 1, false), c.Matches ? 1 : 40) << c.Term.Texts[0].data();
        EXPECT_EQ(Fake->CallsOf("WQRX_Zahlungsziel").size(), created + (c.Matches ? 0 : 1));
        // If the term matched, the 40 was not fetched; left in the queue it would still be there
        // in the next round.
        Fake->Script["WQRX_Zahlungsziel"].clear();
    }
}

TEST_F(WqrxFake, ANewTermTakesTheFirstFreeNameAndIsListedEvenWhenRefused)
{
    Open();
    W().MandantenNr = 7;
    TWQRXZahlungszielItems items(W());
    // Chain 1, 2, then 2 again, which ends the run. The names are compared without regard to case:
    // "bt-2" blocks BT-2, so BT-3 is the first one free.
    Fake->Script["WQRX_HoleZahlungsziel"] << Ziel(1, "BT-1", "3,00", 7, 30, 1, 2) << Ziel(1, "bt-2", "3,00", 8, 30, 1, 2);
    items.ReadZahlungsziele();
    Fake->Script["WQRX_Zahlungsziel"] << TFakeAnswer{9, {}, {}} << TFakeAnswer{-27, {}, {}};

    EXPECT_EQ(items.NeedZahlungsziel(10, TBcd::Parse(QStringLiteral("2.5")), 45, 4, true), 9);
    const TFakeCall call = Fake->CallsOf("WQRX_Zahlungsziel")[0];
    // The wanted 10, 45 and 4 stand among fixed zeros, after client number 7, and the last
    // argument, true, goes out as -1.
    EXPECT_EQ(call.Numbers, (QList<qint64>{7, 1, 0, 10, 0, 45, 0, 0, 4, -1}));
    EXPECT_EQ(call.Bytes, (QList<QByteArray>{"BT-3", "2,50", "0,00", "von Brelvik Tessaro autom. angelegt"}));
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Items(2).KurzName, QStringLiteral("BT-3"));
    EXPECT_EQ(items.Items(2).Nummer, 9);
    // The new term is found again by its values.
    EXPECT_EQ(items.NeedZahlungsziel(10, TBcd::Parse(QStringLiteral("2.5")), 45, 4, true), 9);

    // No term has these values, so one is created. The library refuses with -27, which is returned
    // and also becomes the Nummer of the listed term. Its name is BT-4, because BT-3 is taken by
    // now.
    EXPECT_EQ(items.NeedZahlungsziel(0, TBcd(), 10, 0, false), -27);
    EXPECT_EQ(Fake->CallsOf("WQRX_Zahlungsziel")[1].Bytes[0], QByteArray("BT-4"));
    ASSERT_EQ(items.Count(), 4);
    EXPECT_EQ(items.Items(3).Nummer, -27);
    EXPECT_EQ(W().Get_ErrorMsg(), QStringLiteral("WQRXERR_uzl_Zahlungsziel"));
}
