// What a bag makes of the texts written into it: dates and decimals by the
// definition's formats, decimals written back as text, names it does not
// declare, functions it does not know.

#include "xmltestsupport.h"

#include "base/formatsettings.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// Sets the engine's formats through a definition's defines.
void UseDefines(TXMLImportRun &run, const QString &defines)
{
    ASSERT_TRUE(run.Run(QStringLiteral("<r/>"), QStringLiteral("<r><Defines>%1</Defines></r>").arg(defines)));
}

} // namespace

TEST(XMLImportConversion, DatesByTheDefinitionsFormat)
{
    struct Case {
        const char *defines;
        const char *text;
        QDate date;
        const char *log; // empty: no error
    };
    const char *iso = "<DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR>";
    const char *german = "<DATEFORMAT>dd.mm.yyyy</DATEFORMAT><DATESEPARATOR>.</DATESEPARATOR>";
    const Case cases[] = {
        {iso, "2006-05-12 17:45:00", QDate(2006, 5, 12), ""},
        {iso, "2006-05-12T10:20:30Z", QDate(2006, 5, 12), ""},
        {iso, "0000-00-00 00:00:00", QDate(), ""}, // the empty date of shop databases
        {iso, "", QDate(), ""},
        {iso, "2006-13-01", QDate(), "Fehler: Datumkonvertierung von 2006-13-01 nicht möglich"},
        {german, "31.02.2006", QDate(), "Fehler: Datumkonvertierung von 31.02.2006 nicht möglich"},
        {german, "12.05.2006", QDate(2006, 5, 12), ""},
        // Letters are blanks for the conversion; the log quotes the file.
        {german, "12.05.2006 24:00 Uhr", QDate(), "Fehler: Datumkonvertierung von 12.05.2006 24:00 Uhr nicht möglich"},
        {"<DATEFORMAT>mm/dd/yyyy</DATEFORMAT><DATESEPARATOR>/</DATESEPARATOR>", "05/12/2006", QDate(2006, 5, 12), ""},
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        UseDefines(run, QString::fromUtf8(c.defines));
        TXMLAuftrag auftrag(run.Engine);
        auftrag.SetValue(QStringLiteral("DATUM"), QString::fromUtf8(c.text));
        EXPECT_EQ(auftrag.Get_DateTimes(QStringLiteral("DATUM")), c.date) << c.text;
        EXPECT_EQ(auftrag.GetValue(QStringLiteral("DATUM")), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(auftrag.ErrorCount(), *c.log ? 1 : 0) << c.text;
        EXPECT_EQ(auftrag.LogText(), QString::fromUtf8(c.log)) << c.text;
        EXPECT_TRUE(auftrag.Get_ValueWritten(QStringLiteral("DATUM"))) << c.text;
    }
}

TEST(XMLImportConversion, DecimalsByTheDefinitionsSeparator)
{
    ASSERT_EQ(FormatSettings().DecimalSeparator, u','); // the user's, as on a German system
    struct Case {
        const char *separator;
        const char *text;
        const char *value; // empty: the conversion fails and the value is zero
    };
    const Case cases[] = {
        {".", "12.50", "12.5"},
        {".", "1.5E2", "150"},
        {".", "   -3.25", "-3.25"}, // blanks and line breaks around a number are layout
        {".", "12.50 ", "12.5"},
        {".", "\n12.50\t", "12.5"},
        {".", "+7", "7"},
        {",", "12,5", "12.5"},
        {".", "12,5", "12.5"},   // the user's separator reads too
        {",", "12.5", ""},       // but the definition's comma makes a point no separator
        {".", "", ""},
        {".", "   ", ""},
        {".", "12. 50", ""},
        {".", "1.234,50", ""},   // thousands separators are not removed
        {",", "1.234,50", ""},
        {".", "12 EUR", ""},
        {".", "1e", ""},
        {".", "123456789012345678901234567890123456789012", ""}, // beyond the type
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        UseDefines(run, QStringLiteral("<DECIMALSEPARATOR>%1</DECIMALSEPARATOR>").arg(QLatin1String(c.separator)));
        TXMLAtrpos atrpos(run.Engine);
        atrpos.SetValue(QStringLiteral("MENGE"), QString::fromUtf8(c.text));
        const bool fails = !*c.value;
        EXPECT_EQ(atrpos.Get_Bcds(QStringLiteral("MENGE")), fails ? TBcd() : TBcd::Parse(QLatin1String(c.value)))
            << c.text;
        EXPECT_EQ(atrpos.ErrorCount(), fails ? 1 : 0) << c.text;
        EXPECT_EQ(atrpos.GetValue(QStringLiteral("MENGE")), QString::fromUtf8(c.text)) << c.text;
    }
    // The log quotes the value as the file holds it, not with the user's
    // separator put in.
    TXMLImportRun run;
    UseDefines(run, QStringLiteral("<DECIMALSEPARATOR>.</DECIMALSEPARATOR>"));
    TXMLAtrpos atrpos(run.Engine);
    atrpos.SetValue(QStringLiteral("MENGE"), QStringLiteral("1.234,50"));
    atrpos.SetValue(QStringLiteral("EPREIS"), QStringLiteral("12.50 EUR"));
    EXPECT_EQ(atrpos.LogText(), "Fehler: Nummernkonvertierung von 1.234,50 nicht möglich\r\n"
                                "Fehler: Nummernkonvertierung von 12.50 EUR nicht möglich");
    // The take-over asks which fields held no number: a price computed from one is none either.
    atrpos.SetValue(QStringLiteral("EPREIS"), QStringLiteral("12,50 EUR"));
    atrpos.Set_Bcds(QStringLiteral("EPREIS"), TBcd(3));
    atrpos.SetValue(QStringLiteral("GPREIS"), QStringLiteral("9.99"));
    EXPECT_EQ(atrpos.NotNumbers(), (QStringList{QStringLiteral("MENGE"), QStringLiteral("EPREIS")}));
    atrpos.SetValue(QStringLiteral("MENGE"), QStringLiteral("2"));
    EXPECT_EQ(atrpos.NotNumbers(), QStringList{QStringLiteral("EPREIS")});
}

TEST(XMLImportConversion, SetBcdsWritesSixDecimalsWithTheDefinitionsSeparator)
{
    struct Case {
        const char *separator;
        TBcd value;
        const char *text;
    };
    const Case cases[] = {
        {".", TBcd::Parse(QStringLiteral("12.5")), "12.5"},
        {",", TBcd::Parse(QStringLiteral("12.5")), "12,5"},
        {".", TBcd(0), "0"},
        {".", TBcd::Parse(QStringLiteral("0.0000004")), "0"},
        {".", TBcd(1) / TBcd(3), "0.333333"},
        {".", TBcd::Parse(QStringLiteral("-2.1234567")), "-2.123457"},
        {".", TBcd(150), "150"},
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        UseDefines(run, QStringLiteral("<DECIMALSEPARATOR>%1</DECIMALSEPARATOR>").arg(QLatin1String(c.separator)));
        TXMLAtrpos atrpos(run.Engine);
        atrpos.Set_Bcds(QStringLiteral("EPREIS"), c.value);
        EXPECT_EQ(atrpos.GetValue(QStringLiteral("EPREIS")), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(atrpos.Get_Bcds(QStringLiteral("EPREIS")), c.value) << c.text;
        EXPECT_TRUE(atrpos.Get_ValueWritten(QStringLiteral("EPREIS")));
        EXPECT_TRUE(atrpos.Written());
    }
}

TEST(XMLImportConversion, UndeclaredNamesBecomeFieldsWithAWarning)
{
    TXMLAtrImport engine;
    TXMLAdresse adresse(engine);
    adresse.SetValue(QStringLiteral("Strasse2"), QStringLiteral("Hinterhaus"));
    EXPECT_EQ(adresse.WarningCount(), 1);
    EXPECT_EQ(adresse.LogText(), "Warnung: Dynamisches Feld zum Schreiben von Strasse2=Hinterhaus verwendet");
    EXPECT_FALSE(adresse.Written());
    EXPECT_EQ(adresse.FieldCount(), 41);
    EXPECT_EQ(adresse.Get_Names(40), "Strasse2");
    EXPECT_EQ(adresse.GetValue(QStringLiteral("STRASSE2")), "Hinterhaus");
    EXPECT_TRUE(adresse.Get_ValueWritten(QStringLiteral("strasse2")));

    // Writing it again replaces the value, warns again and still leaves the address unwritten.
    adresse.SetValue(QStringLiteral("STRASSE2"), QStringLiteral("Hof"));
    adresse.Set_Bcds(QStringLiteral("RABATT"), TBcd(3));
    EXPECT_EQ(adresse.WarningCount(), 3);
    EXPECT_EQ(adresse.FieldCount(), 42);
    EXPECT_EQ(adresse.GetValue(QStringLiteral("Strasse2")), "Hof");
    EXPECT_EQ(adresse.Get_Bcds(QStringLiteral("RABATT")), TBcd(3));
    EXPECT_FALSE(adresse.Written());

    adresse.SetValue(QStringLiteral("name"), QStringLiteral("Meier"));
    EXPECT_TRUE(adresse.Written());
    EXPECT_EQ(adresse.GetValue(QStringLiteral("NAME")), "Meier");
    EXPECT_EQ(adresse.ErrorCount(), 0);

    // Reading names the bag does not have.
    EXPECT_EQ(adresse.GetValue(QStringLiteral("NIX")), "");
    EXPECT_EQ(adresse.Get_Bcds(QStringLiteral("NIX")), TBcd());
    EXPECT_FALSE(adresse.Get_DateTimes(QStringLiteral("NIX")).isValid());
    EXPECT_FALSE(adresse.Get_ValueWritten(QStringLiteral("NIX")));
    EXPECT_EQ(adresse.Get_Names(42), "");
}

TEST(XMLImportConversion, FunctionsExistOnTheOrderOnly)
{
    TXMLAtrImport engine;
    TXMLAdresse adresse(engine);
    adresse.Execute(QStringLiteral("TOTAL_CLASS"), QStringLiteral("ot_total"));
    EXPECT_EQ(adresse.WarningCount(), 1);
    EXPECT_EQ(adresse.LogText(), "Warnung: Funktion TOTAL_CLASS(ot_total) nicht vorhanden");

    TXMLAuftrag auftrag(engine);
    auftrag.Execute(QStringLiteral("total_class"), QStringLiteral("ot_subtotal"));
    auftrag.Execute(QStringLiteral("RUNDEN"), QStringLiteral("2"));
    EXPECT_EQ(auftrag.WarningCount(), 1);
    EXPECT_EQ(auftrag.LogText(), "Warnung: Funktion RUNDEN(2) nicht vorhanden");
    EXPECT_EQ(auftrag.GetValue(QStringLiteral("TOTAL_CLASS")), "ot_subtotal");
}
