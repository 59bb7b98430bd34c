// The tax rates: the percentage of a key at a moment around its switch date,
// the look-up of one-character keys, unknown keys, the completion of the
// standard keys with its one message, and the shared object of an open
// company with the country settings it copies.

#include "schemasupport/tableclasstestdb.h"

#include "base/assertion.h"
#include "base/diagnosissink.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

namespace {

// Each test works on a database of its own, so the fixed record numbers and keys below cannot meet
// rows of another test.
class TaxRates : public ::testing::Test {
protected:
    void SetUp() override { Data = std::make_unique<TTableClassDatabase>(); }
    void TearDown() override
    {
        // The shared object and the setup stores are released while the database still exists,
        // then the database goes. Tests that never created them run these calls as well, so both
        // must accept that there is nothing to free.
        FreeDefaultStSatz();
        FreeSetupStores();
        Data.reset();
    }

    void Exec(const QString &sql) { Data->Db.Exec(sql); }
    QStringList Column(const QString &sql) { return Data->Db.Column(sql); }
    // A key with its switch date (empty: none) and two rates (empty: NULL).
    void AddRate(int lfdnr, const QString &key, const QString &gueltigAb, const QString &steuer,
                 const QString &steuerAlt)
    {
        // The rates go into the statement without quotes, as numbers; an empty text becomes the
        // word null.
        auto value = [](const QString &text) { return text.isEmpty() ? QStringLiteral("null") : text; };
        // The second arg call fills the four remaining places in one pass, so a text put in cannot
        // be taken for a placeholder. AddRate(1, " 1", "2007-01-01", "19", "16") gives the values
        // (1, ' 1', '2007-01-01', 19, 16).
        Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, GUELTIGAB, STEUER, STEUERALT) values "
                            "(%1, '%2', %3, %4, %5)")
                 .arg(lfdnr)
                 .arg(key,
                      gueltigAb.isEmpty() ? QStringLiteral("null") : u'\'' + gueltigAb + u'\'',
                      value(steuer), value(steuerAlt)));
    }
    // Tests add their rows first and call this afterwards; a row changed later by a direct
    // statement needs another Open before the object is asked for it.
    TZNObjHandle<TStSatz> OpenAll()
    {
        TZNObjHandle<TStSatz> stsatz = TStSatz::GetObjHandle();
        stsatz->DisableFetchDynamic();
        stsatz->Open();
        return stsatz;
    }

    std::unique_ptr<TTableClassDatabase> Data;
};

// Without hour and minute the moment is midnight at the start of the day, in local time, which is
// the very first moment of a rate that starts on that day.
QDateTime At(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Collects the diagnosis entries while it lives.
struct TDiagnosisCapture {
    QStringList Entries;
    TDiagnosisSink Previous;
    TDiagnosisCapture()
    {
        // The sink keeps a pointer to this object, so the capture is used as a local variable and
        // not copied or moved. The call returns the sink set before, which the destructor puts
        // back; captures may therefore be nested if they end in reverse order.
        Previous = SetDiagnosisSink([this](const QString &tag, const QString &text) { Entries << tag + u':' + text; });
    }
    ~TDiagnosisCapture() { SetDiagnosisSink(Previous); }
};

} // namespace

TEST_F(TaxRates, PercentageFollowsTheSwitchDateOfTheKey)
{
    // The four rows differ in what they lack: the first has a switch date and both rates, the
    // second a former rate but no date, the third a date but no former rate, the fourth neither.
    AddRate(1, QStringLiteral(" 1"), QStringLiteral("2007-01-01"), QStringLiteral("19"), QStringLiteral("16"));
    AddRate(2, QStringLiteral(" 2"), QString(), QStringLiteral("7"), QStringLiteral("6.5"));
    AddRate(3, QStringLiteral("12"), QStringLiteral("2030-01-01"), QStringLiteral("7"), QString());
    AddRate(4, QStringLiteral("A"), QString(), QStringLiteral("5"), QString());
    TZNObjHandle<TStSatz> stsatz = OpenAll();

    // From the switch date on STEUER counts, before it STEUERALT: for " 1" a minute before
    // midnight on 2006-12-31 still gives 16, midnight itself gives 19. An empty former rate gives
    // 0, not the current rate. The literal with the non-breaking space is split in two because the
    // hexadecimal escape would otherwise take the digit 1 into itself.
    struct TCase {
        const char *Key;
        QDateTime Moment;
        const char *Expected;
    } cases[] = {
        {" 1", At(2006, 12, 31, 23, 59), "16"},
        {" 1", At(2007, 1, 1), "19"},
        {" 1", At(2007, 1, 1, 18, 30), "19"},
        {"1", At(2006, 6, 1), "16"},            // a one-character key is stored right-aligned
        {"\xA0" "1", At(2008, 6, 1), "19"},      // a non-breaking space counts as a blank
        {" 1", QDateTime(), "19"},              // no moment: today
        {" 2", At(1900, 1, 1), "7"},            // no switch date: always the current rate
        {"12", At(2029, 12, 31), "0"},          // no former rate
        {"a", At(2020, 1, 1), "0"},             // keys are compared with their case
        {"A", At(2020, 1, 1), "5"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Moment.toString(Qt::ISODate).toStdString());
        // The keys are read as Latin-1, where the byte A0 is a non-breaking space by itself; read
        // as UTF-8 it would be no valid character and the case would test something else.
        EXPECT_EQ(stsatz->Bcd_GetSteuerProz(QString::fromLatin1(c.Key), c.Moment),
                  TBcd::Parse(QString::fromLatin1(c.Expected)));
    }
}

TEST_F(TaxRates, UnknownKeyGivesNoTaxAndAWarning)
{
    AddRate(1, QStringLiteral(" 1"), QStringLiteral("2007-01-01"), QStringLiteral("19"), QStringLiteral("16"));
    TZNObjHandle<TStSatz> stsatz = OpenAll();
    TDiagnosisCapture diagnosis;
    // A key that is not in the table gives zero and no exception, so the caller goes on
    // calculating without tax; the diagnosis entry is the trace left of it.
    EXPECT_TRUE(stsatz->Bcd_GetSteuerProz(QStringLiteral("7"), At(2020, 1, 1)).IsZero());
    ASSERT_EQ(diagnosis.Entries.size(), 1);
    // The entry quotes the key as the caller wrote it, without the blank that right-aligning puts
    // before it.
    EXPECT_TRUE(diagnosis.Entries[0].contains(QStringLiteral("\"7\""))) << diagnosis.Entries[0].toStdString();
    EXPECT_EQ(stsatz->Bcd_GetSteuerProz(QStringLiteral(" 1"), At(2020, 1, 1)), TBcd(19));
    // The count is still 1: a key that is found adds no entry.
    EXPECT_EQ(diagnosis.Entries.size(), 1);

    // An object without rows finds nothing.
    TZNObjHandle<TStSatz> empty = TStSatz::GetObjHandle();
    // This object was never opened. The look-up neither opens it by itself nor fails, although the
    // table has the key.
    EXPECT_FALSE(empty->FindSteuerSatz(QStringLiteral(" 1")));
    EXPECT_TRUE(empty->Bcd_GetSteuerProz(QStringLiteral(" 1"), At(2020, 1, 1)).IsZero());
}

TEST_F(TaxRates, CheckInsertsAllStandardKeysWithOneMessage)
{
    TZNObjHandle<TStSatz> stsatz = OpenAll();
    // The answerer has to exist before the check runs, as the check asks its message while it
    // works.
    TScriptedAnswerer answers;
    // The text given here is a part of the message; the whole wording is compared further down
    // with what was really asked.
    answers.Answer(mrOk, QStringLiteral("Die fehlenden Steuersätze werden automatisch hinzugefügt."));
    EXPECT_TRUE(stsatz->checkstsatz(true));
    // One answer used and one question recorded: seven keys are added with a single message, not
    // one message for each key.
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Steuersätze"));
    EXPECT_EQ(answers.Asked()[0].Text,
              QStringLiteral("Einer der folgenden drei Steuersätze ist nicht vorhanden: 0, 1, 2\r\n\r\nDie fehlenden "
                             "Steuersätze werden automatisch hinzugefügt.\r\n\r\nBitte prüfen Sie im Menü "
                             "Einstellungen/Programmoptionen,\r\nob die Steuersätze korrekt sind!"));

    // In the standard order, rates and accounts as the accounting hand-over expects them.
    EXPECT_EQ(Column(QStringLiteral("select STEUERSATZ || '|' || BEZEICHNUNG || '|' || cast(STEUER as integer) || '|' "
                                    "|| coalesce(cast(STEUERALT as varchar(20)), '-') || '|' || "
                                    "cast(GUELTIGAB as date) || '|' || coalesce(STEUERSATZEG, '-') || '|' || "
                                    "coalesce(STEUERSATZSONST, '-') from STSATZ order by LFDNR")),
              (QStringList{
                  QStringLiteral("0|Steuerfrei|0|-|1998-04-01|10|20"),
                  QStringLiteral("1|voller Steuersatz|19|16.000000|2007-01-01|11|20"),
                  QStringLiteral("2|ermäßigter Satz 7%|7|6.500000|1983-01-01|12|20"),
                  QStringLiteral("10|EG steuerfrei (da mit Ust.ID)|0|-|1980-01-01|-|-"),
                  QStringLiteral("11|EG-Satz 19% (Steuerpflicht, da ohne Ust.ID)|19|16.000000|2007-01-01|-|-"),
                  QStringLiteral("12|EG-Satz 7% (Steuerpflicht, da ohne Ust.ID)|7|7.000000|1980-01-01|-|-"),
                  QStringLiteral("20|steuerfreie sonstige Lieferung|0|-|1980-01-01|-|-"),
              }));
    // The coalesce calls are needed because joining a text with null gives null in SQL and would
    // hide the accounts that are filled. Key 11 has former accounts too, key 20 has a revenue
    // account alone.
    EXPECT_EQ(Column(QStringLiteral("select coalesce(ERLOESKTO, '-') || '/' || coalesce(ERLOESKTOALT, '-') || ' ' || "
                                    "coalesce(SKTUMSSTKTO, '-') || '/' || coalesce(SKTUMSSTKTOALT, '-') from STSATZ "
                                    "where STEUERSATZ in ('11', '20') order by LFDNR")),
              (QStringList{QStringLiteral("8315/8315 8736/8735"), QStringLiteral("8120/- -/-")}));

    // The rows just added serve at once; the full rate changed at the start of 2007.
    EXPECT_EQ(stsatz->Bcd_GetSteuerProz(QStringLiteral("11"), At(2006, 12, 31)), TBcd(16));
    // The one-character key also finds a row the check has just written, and the first day of 2007
    // already belongs to the new rate.
    EXPECT_EQ(stsatz->Bcd_GetSteuerProz(QStringLiteral("1"), At(2007, 1, 1)), TBcd(19));
}

TEST_F(TaxRates, CheckKeepsExistingRowsAndAsksOnlyWhenItAdds)
{
    // The seven standard keys, right-aligned to two characters as the table stores them. Their
    // rate of 3 is none of the standard rates, so a row that the check overwrote would show.
    const char *keys[] = {" 0", " 1", " 2", "10", "11", "12", "20"};
    for (int i = 0; i < 7; ++i)
        AddRate(100 + i, QString::fromLatin1(keys[i]), QString(), QStringLiteral("3"), QString());
    {
        TZNObjHandle<TStSatz> stsatz = OpenAll();
        EXPECT_TRUE(stsatz->checkstsatz(true)); // the strict answerer fails on any message
    }
    // Rate and count are joined to one text: rate 3 and seven rows give "37". A changed rate would
    // make a second group, an added row another count.
    EXPECT_EQ(Column(QStringLiteral("select distinct cast(STEUER as integer) || count(*) from STSATZ group by STEUER")),
              QStringList{QStringLiteral("37")});

    // Without " 1" only " 1" is added, with the same message as for any key.
    Exec(QStringLiteral("delete from STSATZ where STEUERSATZ = ' 1'"));
    // Taken and opened after the delete, so the rows it reads lack the key " 1".
    TZNObjHandle<TStSatz> stsatz = OpenAll();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Einer der folgenden drei Steuersätze ist nicht vorhanden: 0, 1, 2"));
    EXPECT_TRUE(stsatz->checkstsatz(true));
    // The query has no order, so both lists are sorted as text before the comparison. The added
    // key shows by its standard rate of 19 among the rows that keep 3.
    QStringList rates = Column(QStringLiteral("select trim(STEUERSATZ) || '=' || cast(STEUER as integer) from STSATZ"));
    QStringList expected{QStringLiteral("0=3"),  QStringLiteral("1=19"), QStringLiteral("2=3"), QStringLiteral("10=3"),
                         QStringLiteral("11=3"), QStringLiteral("12=3"), QStringLiteral("20=3")};
    rates.sort();
    expected.sort();
    EXPECT_EQ(rates, expected);

    // Without the flag nothing is asked.
    Exec(QStringLiteral("delete from STSATZ where STEUERSATZ = '20'"));
    // The delete went past the object; opening it again lets the check work on the six rows left,
    // and adding "20" brings the count back to seven.
    stsatz->Open();
    EXPECT_TRUE(stsatz->checkstsatz(false));
    EXPECT_EQ(Data->Db.Value(QStringLiteral("select count(*) from STSATZ")).toInt(), 7);
}

TEST_F(TaxRates, SharedObjectOfTheOpenCompany)
{
    // The shared object is not made on first use: asking for it too early is an assertion failure,
    // so code that may run without a company has to ask DefaultStSatzExists before.
    EXPECT_FALSE(DefaultStSatzExists());
    EXPECT_THROW(DefaultStSatz(), EAssertionFailed);

    // The order matters: the stores come first because the shared object takes its country
    // settings from them, and the rate is in the table before the object reads it.
    CreateSetupStores(Data->Provider(), QStringLiteral("TST"));
    AddRate(1, QStringLiteral(" 1"), QStringLiteral("2007-01-01"), QStringLiteral("19"), QStringLiteral("16"));
    CreateDefaultStSatz();
    ASSERT_TRUE(DefaultStSatzExists());
    TStSatz &stsatz = DefaultStSatz();
    // The shared object must have all three switches on; joined in one check, any of them being
    // off fails it.
    EXPECT_TRUE(stsatz.AutoTransaction && stsatz.AutoLock && stsatz.AutoRefresh);
    EXPECT_EQ(stsatz.Bcd_GetSteuerProz(QStringLiteral(" 1"), At(2007, 1, 1)), TBcd(19));
    // The country lists of the company's settings.
    EXPECT_EQ(stsatz.LandInland(), QStringLiteral("D"));
    EXPECT_TRUE(stsatz.LandEUAusland().startsWith(QStringLiteral("A,L,NL,")));

    // The check of the login completes the table; the options reopen it.
    EXPECT_TRUE(stsatz.checkstsatz(false));
    // Key " 2" was added by the check with its standard rate of 7. The statement changes it behind
    // the object, so 20 can be seen after OpenDefaultStSatz has read the table again.
    Exec(QStringLiteral("update STSATZ set STEUER = 20 where STEUERSATZ = ' 2'"));
    OpenDefaultStSatz();
    EXPECT_EQ(DefaultStSatz().Bcd_GetSteuerProz(QStringLiteral("2"), At(2020, 1, 1)), TBcd(20));

    FreeDefaultStSatz();
    // After the release the state is that of the start: the object does not exist, and another one
    // would have to be created.
    EXPECT_FALSE(DefaultStSatzExists());
    FreeDefaultStSatz(); // twice is harmless
}
