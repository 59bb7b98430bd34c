// The Halvex target on a company database with dBase tables that Python's
// dbf library makes and its dbfread library reads back, independent of the
// library the program appends with: the setup table, the rows a run
// appends (each on disk before the next booking), and the tables a run
// refuses.

#include "common/dbftestsupport.h"
#include "fibutestbuchung.h"

#include "base/zdmsgboxscript.h"
#include "finance/dbfanhang.h"
#include "finance/fibuexportlauf.h"
#include "finance/fibuhalvex.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Finance;

namespace {

// The widths decide the values expected below: BRUTTOEURO takes 12 places with two decimals,
// BETRAGBRUT 14 with four, BEMERKUNG 20 characters. STEUERSATZ stands last so that a test can cut
// it off to get a table with one field missing.
const QString kTessaroFelder = QStringLiteral("DATUM D; BRUTTOEURO N(12,2); BETRAGBRUT N(14,4); EURO C(1); "
                                              "BELEG C(10); KTONR C(8); GELDKTONR C(8); BEMERKUNG C(20); "
                                              "STEUERSATZ C(2)");

class FibuHalvex : public ::testing::Test {
protected:
    // An empty Eurokurs makes the runs use the built-in rate of 1.95583. Tabelle is just a path at
    // this point; a test that needs the table creates it itself. Client and year carry blanks here
    // and in Lauf, so both calls have to arrive at the same path.
    void SetUp() override
    {
        FibuObjektOptionen(*Fibu);
        FibuObjektOptionen(*Archiv);
        SysSetup().WriteString(QStringLiteral("PfadBuchhaltung"), Ordner.path());
        SysSetup().WriteString(QStringLiteral("Eurokurs"), QString());
        Tabelle = HalvexTabelle(Ordner.path(), QStringLiteral(" 1 "), QStringLiteral("2026 "));
    }

    // Builds a new run object per call, so several runs in one test do not share counters. The
    // result is false not only when the run is refused but also when a single booking could not be
    // handed over.
    bool Lauf(const std::function<void(const TFibuZaehler &)> &fortschritt = {})
    {
        TFibuExportLauf lauf(*Fibu, *Archiv);
        lauf.OnFortschritt = fortschritt;
        const bool ok = StartHalvex(lauf, TFibuAuswahl(), QStringLiteral(" 1 "), QStringLiteral("2026 "));
        Zaehler = lauf.Zaehler();
        return ok;
    }
    // Equals the number of inserted bookings only if none got an error text and none left FIBU for
    // the archive.
    int Unveraendert() { return Db.Count(QStringLiteral("select count(*) from FIBU where FEHLERTEXT is null")); }

    // Declared first, so the database is there before the handles below are fetched and outlives
    // them when the fixture is torn down.
    TPostingDatabase Db;
    TScriptedAnswerer Answers;
    QTemporaryDir Ordner;
    QString Tabelle;
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    TFibuZaehler Zaehler;
};

} // namespace

TEST_F(FibuHalvex, TheSetupTableGivesClientAndYear)
{
    const QString setup = QDir(Ordner.path()).filePath(QStringLiteral("Setup.dbf"));
    // The client number is a numeric field of width 4, yet it has to come back as "7" without
    // padding, because it becomes a folder name in the table's path.
    DbfTabelle(setup, QStringLiteral("MANDANTNR N(4,0); BUCHUNGSJA C(4)"), {QStringLiteral("(7, '2026')")});
    const THalvexSetup gelesen = HalvexSetupLesen(Ordner.path());
    EXPECT_EQ(gelesen.Mandant, QStringLiteral("7"));
    EXPECT_EQ(gelesen.Jahr, QStringLiteral("2026"));
    EXPECT_EQ(HalvexTabelle(Ordner.path(), gelesen.Mandant, gelesen.Jahr),
              Ordner.path() + QStringLiteral("/7/2026/Tessaro.dbf"));

    // First a table that lacks MANDANTNR, then no table at all: both end in the same exception
    // type, so a caller needs a single handler.
    QFile::remove(setup);
    DbfTabelle(setup, QStringLiteral("NAME C(10); BUCHUNGSJA C(4)"), {QStringLiteral("('x', '2026')")});
    EXPECT_THROW(HalvexSetupLesen(Ordner.path()), EDbfError);
    QFile::remove(setup);
    EXPECT_THROW(HalvexSetupLesen(Ordner.path()), EDbfError);
}

TEST_F(FibuHalvex, EuroRates)
{
    // Empty and unreadable settings fall back to 1.95583; comma and point both count as the
    // decimal sign, and blanks around the number are ignored.
    const struct {
        const char *Setting, *Kurs;
    } cases[] = {{"", "1.95583"}, {"abc", "1.95583"}, {"1,95583", "1.95583"}, {"2.5", "2.5"}, {" 3 ", "3"}};
    for (const auto &c : cases) {
        SysSetup().WriteString(QStringLiteral("Eurokurs"), QLatin1String(c.Setting));
        EXPECT_EQ(HalvexEurokurs(), TBcd::Parse(QLatin1String(c.Kurs))) << c.Setting;
    }
}

TEST_F(FibuHalvex, EachBookingIsAppendedInTheTablesTypesAndWidthsAndOnDiskAtOnce)
{
    // A row that is already there has to survive the appends unchanged and stay in front of the
    // new ones.
    DbfTabelle(Tabelle, kTessaroFelder,
               {QStringLiteral("(datetime.date(2026, 1, 2), 10.5, 20.5, 'J', 'ALT', '1000', '2000', 'alt', '1')")});
    FibuTestBuchung(Db, {.Brutto = QStringLiteral("100"), .Text = QStringLiteral("Grüße an Meier & Söhne GmbH"),
                   .Beleg = QStringLiteral("AR1")});
    // Written out, the amount has 10 digits, the point and 2 decimals, 13 places in all, one more
    // than BRUTTOEURO holds. The booking is refused rather than cut.
    const int zuLang = FibuTestBuchung(Db, {.Brutto = QStringLiteral("1234567890.12"), .Beleg = QStringLiteral("AR2")});
    // The two amounts are rounded separately: -0.005 becomes -0.01 at two decimals, while -0.005 *
    // 1.95583 = -0.00977915 becomes -0.0098 at four. Converting the rounded -0.01 would give
    // -0.0196 instead. The time of day is dropped, and empty texts leave blank fields.
    FibuTestBuchung(Db, {.Datum = QStringLiteral("2026-12-31 23:00"), .Soll = QStringLiteral("1200"),
                   .Haben = QStringLiteral("10001"), .Brutto = QStringLiteral("-0.005"), .Text = QString(),
                   .Beleg = QStringLiteral("AR3"), .Steuersatz = QString()});
    QStringList nachErster;
    Answers.Answer(mrOk, QStringLiteral("2 von 3 Buchungen exportiert."));
    // The callback reads the table while the run is still going on, so the first row must have
    // reached the disk by then. The refused second booking makes the whole run return false,
    // although the third is still appended.
    EXPECT_FALSE(Lauf([&](const TFibuZaehler &zaehler) {
        if (zaehler.Datensatz == 1)
            nachErster = DbfZeilen(Tabelle);
    }));
    EXPECT_EQ(Answers.Remaining(), 0);
    // Gross 100 at the rate an empty setting gives; the text cut to its 20 places.
    const QString erste = QStringLiteral("2026-03-10|100.0|195.583|J|AR1|10000|8400|Grüße an Meier & Söh|1");
    EXPECT_EQ(nachErster, (QStringList{QStringLiteral("2026-01-02|10.5|20.5|J|ALT|1000|2000|alt|1"), erste}));
    EXPECT_EQ(DbfZeilen(Tabelle), (QStringList{nachErster[0], erste,
                                               QStringLiteral("2026-12-31|-0.01|-0.0098|J|AR3|1200|10001||")}));
    // The refused booking stays in FIBU with the reason in FEHLERTEXT; the other two are archived.
    EXPECT_EQ(Db.Value(QStringLiteral("select FEHLERTEXT from FIBU where LFDNR = %1").arg(zuLang)).toString(),
              QStringLiteral("Der Wert 1234567890.12 ist zu lang für das Feld BRUTTOEURO (12 Stellen)."));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 2);
}

TEST_F(FibuHalvex, ATableThatCannotTakeTheRowsChangesNoBooking)
{
    FibuTestBuchung(Db, {});
    FibuTestBuchung(Db, {});
    // All four refusals share this heading, followed by their own reason.
    auto fehler = [](const QString &text) {
        return QStringLiteral("Beim Export ist ein Fehler aufgetreten:\r\n") + text;
    };
    // No table, a table without a field, a read-only table, a table another program holds.
    Answers.Answer(mrOk, fehler(QStringLiteral("Die Datei %1 existiert nicht.").arg(Tabelle)));
    EXPECT_FALSE(Lauf());
    DbfTabelle(Tabelle, QString(kTessaroFelder).remove(QStringLiteral("; STEUERSATZ C(2)")));
    Answers.Answer(mrOk, fehler(QStringLiteral("Das Feld STEUERSATZ fehlt in der Datei %1.").arg(Tabelle)));
    EXPECT_FALSE(Lauf());
    QFile::remove(Tabelle);
    DbfTabelle(Tabelle, kTessaroFelder);
    // The old rights are put back before the next step; otherwise the run would report the write
    // protection again instead of the lock.
    const QFileDevice::Permissions rechte = QFile::permissions(Tabelle);
    ASSERT_TRUE(QFile::setPermissions(Tabelle, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    Answers.Answer(mrOk, fehler(QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(Tabelle)));
    EXPECT_FALSE(Lauf());
    ASSERT_TRUE(QFile::setPermissions(Tabelle, rechte));
    // An flock lock belongs to the open file, not to the process, so this separate open keeps out
    // the run in the same process. LOCK_EX works on a read-only descriptor too, and closing it
    // releases the lock.
    const int sperre = ::open(QFile::encodeName(Tabelle).constData(), O_RDONLY);
    ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
    Answers.Answer(mrOk, fehler(QStringLiteral("Die Datei %1 wird gerade von einem anderen Programm benutzt.")
                                    .arg(Tabelle)));
    EXPECT_FALSE(Lauf());
    ::close(sperre);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Unveraendert(), 2);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
    EXPECT_TRUE(DbfZeilen(Tabelle).isEmpty());

    // The table is usable again by now, so this message comes from the empty FIBU alone.
    Db.Exec(QStringLiteral("delete from FIBU"));
    Answers.Answer(mrOk, QStringLiteral("Es sind keine Fibu-Daten vorhanden."));
    EXPECT_FALSE(Lauf());
    EXPECT_EQ(Answers.Remaining(), 0);
}
