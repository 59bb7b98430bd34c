// The source files of the master-data import: texts with the qualifier,
// both encodings and the first row; dBase and Paradox tables written by
// their own libraries; XML as the export writes it; Excel workbooks written
// by libxlsxwriter and python's xlwt, an Access database written byte by
// byte and an HTML page, each with two tables to choose from; and every
// kind of file that cannot be read, refused whole with its cause.

#include "impfixture.h"

#include "accessfixture.h"
#include "excelfixture.h"

#include "tools/impquelle.h"
#include "tools/impwerte.h"
#include "base/bcd.h"
#include "base/codepage.h"
#include "common/localzone.h"
#include "common/pdxfixture.h"
#include "common/dbftestsupport.h"
#include "forms/dbasewriter.h"
#include "forms/zipwriter.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

// The cases write a source file into the fixture's directory, describe it in a TImpQuellFormat and
// compare the columns and rows that LeseImpQuelle returns. Format builds that description and
// Error turns a refusal into text, so a case that expects one can compare the wording.
class ImpQuelle : public TImpFileTest {
protected:
    // Sets just the kind and the path; the other members keep the defaults of TImpQuellFormat. The
    // first text case relies on that for the separator, the qualifier, the encoding and the first
    // row, so changing a default there breaks it.
    static TImpQuellFormat Format(TImpFormat format, const QString &file)
    {
        TImpQuellFormat result;
        result.Format = format;
        result.Datei = file;
        return result;
    }
    // EXPECT_TRUE and not ASSERT_TRUE, because gtest's fatal assertions can stand only in
    // functions returning void. If the file does not open, the test is marked failed and goes on
    // with empty bytes.
    static QByteArray ReadAll(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // Returns an empty string when the file was read without complaint, so a caller that expects a
    // message start or a cause fails on a file accepted by mistake. An exception of another type
    // is not caught here and fails the test through gtest.
    static QString Error(const TImpQuellFormat &format)
    {
        try {
            LeseImpQuelle(format);
        } catch (const EImpQuelle &e) {
            return e.Message();
        }
        return QString();
    }
};

TEST_F(ImpQuelle, ATextFileSplitsAtTheSeparatorOutsideTheQualifierFromItsFirstRow)
{
    // Each record tries one rule. In the first, the separator inside the qualifier stays in the
    // text and two qualifiers in a row give one: '' becomes '. In the second, the line break
    // inside the qualifier is kept and a bare \n ends the record. The third, ";;", still counts as
    // a row.
    const QString file = File(QStringLiteral("k.csv"), ToAnsi(QStringLiteral("Nr;Name;Ort\r\n"
                                                                             "123;'Müller; ''Sohn''';Köln\r\n"
                                                                             "'AB-7';'zwei\r\nZeilen'\n"
                                                                             ";;\r\n")));
    const TImpQuelle quelle = LeseImpQuelle(Format(ifText, file));
    EXPECT_EQ(quelle.Spalten, (QStringList{"Nr", "Name", "Ort"}));
    // ASSERT, because the next lines index into the rows and would read past the end if there were
    // fewer.
    ASSERT_EQ(quelle.Zeilen.size(), 3);
    EXPECT_EQ(quelle.Zeilen[0], (QVariantList{"123", QStringLiteral("Müller; 'Sohn'"), QStringLiteral("Köln")}));
    EXPECT_EQ(quelle.Zeilen[1], (QVariantList{"AB-7", "zwei\r\nZeilen", ""}));
    // The lookup ignores case, "ort" finding "Ort", and counts from zero.
    EXPECT_EQ(quelle.Spalte(QStringLiteral("ort")), 2);

    // UTF-8 with its mark; the first row 1 names the columns itself.
    TImpQuellFormat utf8 = Format(ifText, File(QStringLiteral("u.csv"), "\xEF\xBB\xBF" "1,K\xC3\xB6ln\n"));
    // The mark stands in a literal of its own in the line above: a hex escape takes as many hex
    // digits as follow, so "\xBF1" would swallow the 1.
    utf8.Utf8 = true;
    utf8.Trennzeichen = u',';
    // Data starting in row 1 leaves no row for headings, so the columns are called Feld1 and
    // Feld2. The first value must be "1" alone, which also shows that the mark was taken off.
    utf8.ErsteZeile = 1;
    const TImpQuelle second = LeseImpQuelle(utf8);
    EXPECT_EQ(second.Spalten, (QStringList{"Feld1", "Feld2"}));
    EXPECT_EQ(second.Zeilen, (QList<QVariantList>{{"1", QStringLiteral("Köln")}}));
}

TEST_F(ImpQuelle, DBaseParadoxAndXMLGiveTheirColumnsAndTypedValues)
{
    const QString dbf = Dir->filePath(QStringLiteral("art.dbf"));
    // shapelib takes the path as a char string, hence encodeName, which gives the bytes the file
    // system expects.
    DBFHandle out = DBFCreate(QFile::encodeName(dbf).constData());
    DBFAddField(out, "ARTNR", FTString, 15, 0);
    DBFAddField(out, "PREIS", FTDouble, 12, 2);
    // Date and logical columns are made by their native type letter, 'D' with eight characters and
    // 'L' with one.
    DBFAddNativeFieldType(out, "SEIT", 'D', 8, 0);
    DBFAddNativeFieldType(out, "AKTIV", 'L', 1, 0);
    DBFWriteStringAttribute(out, 0, 0, ToAnsi(QStringLiteral("Zähler")).constData());
    DBFWriteDoubleAttribute(out, 0, 1, 1234.56);
    // Written directly, the value goes into the record as it stands, so it must already have the
    // form a dBase date is stored in: year, month, day in eight digits.
    char seit[] = "20240131";
    DBFWriteAttributeDirectly(out, 0, 2, seit);
    DBFWriteLogicalAttribute(out, 0, 3, 'T');
    // The table has to be closed before it is read, since shapelib holds back the current record
    // and the final header until then.
    DBFClose(out);
    const TImpQuelle dbase = LeseImpQuelle(Format(ifDBase, dbf));
    EXPECT_EQ(dbase.Spalten, (QStringList{"ARTNR", "PREIS", "SEIT", "AKTIV"}));
    ASSERT_EQ(dbase.Zeilen.size(), 1);
    EXPECT_EQ(dbase.Zeilen[0][0].toString(), QStringLiteral("Zähler"));
    // Compared as a decimal and not as a double: the amount has to arrive as exactly 1234.56, as
    // its digits stand in the table.
    EXPECT_EQ(dbase.Zeilen[0][1].value<TBcd>(), TBcd::Parse(QStringLiteral("1234.56")));
    EXPECT_EQ(dbase.Zeilen[0][2].toDate(), QDate(2024, 1, 31));
    EXPECT_TRUE(dbase.Zeilen[0][3].toBool());

    // The same questions put to Paradox: a text with an umlaut and an amount that must come back
    // as a decimal, here from a table with Nr as its key.
    TPdxFixture kunden;
    kunden.Columns = {{"Nr", 'A', 8}, {"Name", 'A', 30}, {"Umsatz", 'N'}};
    kunden.Rows = {{QStringLiteral("12"), QStringLiteral("Bäcker"), 10.5}};
    kunden.PrimaryKeys = 1;
    WritePdxTable(Dir->path(), QStringLiteral("kunden.db"), kunden);
    const TImpQuelle paradox = LeseImpQuelle(Format(ifParadox, Dir->filePath(QStringLiteral("kunden.db"))));
    EXPECT_EQ(paradox.Spalten, (QStringList{"Nr", "Name", "Umsatz"}));
    ASSERT_EQ(paradox.Zeilen.size(), 1);
    EXPECT_EQ(paradox.Zeilen[0][1].toString(), QStringLiteral("Bäcker"));
    EXPECT_EQ(paradox.Zeilen[0][2].value<TBcd>(), TBcd::Parse(QStringLiteral("10.5")));

    // The export's form: attributes and child elements of a repeated row element.
    const QString xml = File(QStringLiteral("k.xml"),
                             "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Kunden>\r\n"
                             "  <Kunde NR=\"1\">\r\n    <NAME>M&#252;ller</NAME>\r\n  </Kunde>\r\n"
                             "  <Kunde NR=\"2\">\r\n    <ORT>Bonn</ORT>\r\n  </Kunde>\r\n</Kunden>\r\n");
    const TImpQuelle fromXml = LeseImpQuelle(Format(ifXML, xml));
    // The columns are gathered over all rows in the order they first turn up: NR and NAME from the
    // first Kunde, ORT only from the second.
    EXPECT_EQ(fromXml.Spalten, (QStringList{"NR", "NAME", "ORT"}));
    // A row without a column's attribute or element holds an invalid QVariant there. That differs
    // from a text file, where an empty field is an empty string.
    EXPECT_EQ(fromXml.Zeilen, (QList<QVariantList>{{"1", QStringLiteral("Müller"), QVariant()},
                                                   {"2", QVariant(), "Bonn"}}));
}

// Every sample holds "Kunden" and then "Artikel".
const QByteArray kHtmlSeite =
    "<html><head><meta charset=\"windows-1252\"><title>Liste</title></head><body>\r\n"
    "<h1>Kunden</h1><table border=1>\r\n"
    "<tr><th>Nr</th><th>Name</th><th>Umsatz</th><th>Seit</th></tr>\r\n"
    "<tr><td>4711</td><td>B\xE4"
    "cker &amp; Sohn</td><td>1234,56</td><td>31.01.2024</td></tr>\r\n"
    "<tr><td> AB-7 </td><td></td><td>0,1</td></tr>\r\n"
    "</table><p>Artikel:</p><table><tr><td>ArtNr</td><td>Text</td></tr>\r\n"
    "<tr><td>S-1</td><td>Schraube<br>verzinkt</td></tr></table></body></html>\r\n";

// One kind of source with what is expected of it. Kunde1 and Kunde2 are the two customer rows as
// texts, so that sources with typed cells and sources with plain text can be compared in one loop.
struct TQuellFall {
    TImpFormat Format;
    const char *Datei;
    // The names offered for choosing, in file order. Tables of an HTML page are offered by their
    // position, "1" and "2".
    QStringList Tabellen;
    QString Zweite; // how the second table is named when chosen
    QStringList Kunde1, Kunde2;
    // True where the source stores numbers and dates as such. A page has only texts, so its amount
    // keeps the comma, "1234,56", and no type is checked.
    bool TypedDate;
};

TEST_F(ImpQuelle, ExcelAccessAndHTMLOfferTheirTablesAndGiveTheirRows)
{
    // The second customer has one cell fewer than the heading, and its Nr is a text where the
    // first one's is a number. The short row must still give four values, and the number 4711.0
    // must read "4711".
    const QList<TExcelBlatt> blaetter = {
        {QStringLiteral("Kunden"),
         {{"Nr", "Name", "Umsatz", "Seit"},
          {4711.0, QStringLiteral("Bäcker & Sohn"), 1234.56, QDate(2024, 1, 31)},
          {"AB-7", QVariant(), 0.1}}},
        {QStringLiteral("Artikel"), {{"ArtNr", "Text"}, {"S-1", "Schraube\nverzinkt"}}}};
    WriteXlsxFixture(Dir->filePath(QStringLiteral("k.xlsx")), blaetter);
    WriteXlsFixture(Dir->filePath(QStringLiteral("k.xls")), blaetter);
    TAccessTabelle kunden{QStringLiteral("Kunden"),
                          {{"Nr", acText}, {"Name", acText}, {"Umsatz", acMoney}, {"Seit", acDate}},
                          {{"4711", QStringLiteral("Bäcker & Sohn"), "1234.56", QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
                           {"AB-7", QVariant(), "0.1", QVariant()}}};
    TAccessTabelle artikel{QStringLiteral("Artikel"), {{"ArtNr", acText}, {"Text", acText}}, {{"S-1", "Schraube\nverzinkt"}}};
    // Its last member is set, unlike in the other two, and it is written between them. It must
    // neither be offered nor get in the way of choosing "Artikel" behind it.
    TAccessTabelle system{QStringLiteral("MSysVerborgen"), {{"X", acText}}, {}, true};
    WriteAccessFixture(Dir->filePath(QStringLiteral("k.mdb")), {kunden, system, artikel});
    File(QStringLiteral("k.html"), kHtmlSeite);

    const QStringList namen{"Kunden", "Artikel"};
    const QStringList kunde1{"4711", QStringLiteral("Bäcker & Sohn"), "1234.56", "31.01.2024"};
    // The second table is named as "artikel", "Artikel" and "ARTIKEL", so the choice has to ignore
    // case.
    const TQuellFall faelle[] = {
        {ifExcel, "k.xlsx", namen, "artikel", kunde1, {"AB-7", "", "0.1", ""}, true},
        {ifExcel, "k.xls", namen, "Artikel", kunde1, {"AB-7", "", "0.1", ""}, true},
        {ifAccess, "k.mdb", namen, "ARTIKEL", kunde1, {"AB-7", "", "0.1", ""}, true},
        {ifHTML, "k.html", {"1", "2"}, "2", {"4711", QStringLiteral("Bäcker & Sohn"), "1234,56", "31.01.2024"},
         {"AB-7", "", "0,1", ""}, false},
    };
    for (const TQuellFall &f : faelle) {
        TImpQuellFormat format = Format(f.Format, Dir->filePath(QLatin1String(f.Datei)));
        EXPECT_EQ(ImpQuellTabellen(format), f.Tabellen) << f.Datei;
        // No table has been named yet, and the first one is read.
        const TImpQuelle erste = LeseImpQuelle(format);
        EXPECT_EQ(erste.Spalten, (QStringList{"Nr", "Name", "Umsatz", "Seit"})) << f.Datei;
        ASSERT_EQ(erste.Zeilen.size(), 2) << f.Datei;
        for (int r = 0; r < 2; ++r) {
            // ImpText brings every value to one form: a missing value becomes "", the date
            // "31.01.2024", the decimal "1234.56". Trimming keeps blanks around a value, as in the
            // page's " AB-7 ", out of the comparison.
            QStringList texte;
            for (const QVariant &value : erste.Zeilen.at(r))
                texte << ImpText(value).trimmed();
            EXPECT_EQ(texte, r == 0 ? f.Kunde1 : f.Kunde2) << f.Datei;
        }
        if (f.TypedDate) {
            // The texts above would look the same for a value that came as a string, so the type
            // itself is checked here: the amount is a TBcd and Seit holds a date.
            EXPECT_EQ(erste.Zeilen[0][2].metaType(), QMetaType::fromType<TBcd>()) << f.Datei;
            EXPECT_EQ(erste.Zeilen[0][3].toDate(), QDate(2024, 1, 31)) << f.Datei;
        }
        // The same description is used again with just the table changed, as when another table is
        // picked for the same file.
        format.Tabelle = f.Zweite;
        const TImpQuelle zweite = LeseImpQuelle(format);
        EXPECT_EQ(zweite.Spalten, (QStringList{"ArtNr", "Text"})) << f.Datei;
        ASSERT_EQ(zweite.Zeilen.size(), 1) << f.Datei;
        // The line break has to survive in each format: it is a \n inside the cell or memo text in
        // the written samples and a <br> in the page.
        EXPECT_EQ(ImpText(zweite.Zeilen[0][1]), QStringLiteral("Schraube\nverzinkt")) << f.Datei;
    }
}

// A table of German addresses in the code page its header names: each byte
// is read as that code page has it (the same bytes 0x81 0x94 0xE1 of DOS
// are no Windows letters at all, and 0x9B is "¢" in 437 but "ø" in 850); a
// header that names no code page is the program's own Windows-1252; a
// language driver the program does not know is refused, naming the file.
TEST_F(ImpQuelle, DBaseTextsAreReadInTheCodePageTheHeaderNames)
{
    struct TCase {
        // The number behind the slash is decimal, while the refusal shows it in hex: LDID/153 is
        // reported as 0x99.
        const char *Driver; // as shapelib writes it into the header
        // Some literals are split behind an escape because the letters that follow are hex digits:
        // "\x81denscheidt" would read "de" as part of the number.
        QByteArray Name, Strasse, Gruppe;
        // Null marks the case that must be refused; the loop then checks the message and never
        // reads rows.
        const char *Gelesen; // the three values joined by "|"
    };
    const TCase cases[] = {
        {"LDID/1", "M\x81ller-L\x81" "denscheidt \x9B", "\x99lweg 2, K\x94ln", "Gro\xE1h\x84ndler",
         "Müller-Lüdenscheidt ¢|Ölweg 2, Köln|Großhändler"},
        {"LDID/2", "M\x81ller-L\x81" "denscheidt \x9B", "\x99lweg 2, K\x94ln", "Gro\xE1h\x84ndler",
         "Müller-Lüdenscheidt ø|Ölweg 2, Köln|Großhändler"},
        {"LDID/3", "M\xFCller-L\xFC" "denscheidt \x80", "\xD6lweg 2, K\xF6ln", "Gro\xDFh\xE4ndler",
         "Müller-Lüdenscheidt €|Ölweg 2, Köln|Großhändler"},
        {"LDID/0", "M\xFCller", "\xD6lweg 2", "Gro\xDFh\xE4ndler", "Müller|Ölweg 2|Großhändler"},
        {"LDID/153", "M\xFCller", "", "", nullptr},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Driver);
        // The slash is taken out of the driver's name, since it would otherwise be a directory in
        // the path: "LDID/1" becomes LDID1.dbf.
        const QString dbf = Dir->filePath(QString::fromLatin1(c.Driver).remove(u'/') + QStringLiteral(".dbf"));
        // DBFCreateEx and not DBFCreate, because only the former takes the code page that goes
        // into the header.
        DBFHandle out = DBFCreateEx(QFile::encodeName(dbf).constData(), c.Driver);
        ASSERT_TRUE(out);
        DBFAddField(out, "NAME", FTString, 40, 0);
        DBFAddField(out, "STRASSE", FTString, 40, 0);
        DBFAddField(out, "GRUPPE", FTString, 40, 0);
        DBFWriteStringAttribute(out, 0, 0, c.Name.constData());
        DBFWriteStringAttribute(out, 0, 1, c.Strasse.constData());
        DBFWriteStringAttribute(out, 0, 2, c.Gruppe.constData());
        DBFClose(out);
        if (!c.Gelesen) {
            const QString message = Error(Format(ifDBase, dbf));
            EXPECT_TRUE(message.startsWith(QStringLiteral("Die Datei \"") + dbf + QStringLiteral("\" kann nicht gelesen")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("Codepage der dBase-Datei (Sprachtreiber 0x99) ist unbekannt")))
                << message.toStdString();
            continue;
        }
        const TImpQuelle quelle = LeseImpQuelle(Format(ifDBase, dbf));
        ASSERT_EQ(quelle.Zeilen.size(), 1);
        QStringList werte;
        for (const QVariant &wert : quelle.Zeilen[0])
            werte << wert.toString();
        // Gelesen is UTF-8 from this source file, while the bytes written were in the driver's
        // code page; comparing as QString makes the two independent of each other.
        EXPECT_EQ(werte.join(u'|'), QString::fromUtf8(c.Gelesen));
    }
}

// Memo columns hold the number of their memo's block: the texts come from
// the memo file beside the table, as each layout keeps them (dBase III and
// FoxPro tables written by python's dbf, a dBase IV table by the program's
// own export): a text over several blocks, one with a line break and an
// umlaut, an empty one. A table whose memo file is gone is refused, naming it.
TEST_F(ImpQuelle, DBaseMemosAreReadFromTheMemoFileOfTheirLayout)
{
    // 26 characters 30 times make 780, more than a 512-byte dBase III block holds. The text ends
    // in a blank, which must come back too.
    const QString lang = QStringLiteral("Lieferung nur vormittags. ").repeated(30);
    const QStringList erwartet = {QStringLiteral("Erste Zeile\r\nzweite mit Ölkanne"), QString(), lang};
    // The rows are Python tuples in text form. The doubled backslashes let \r\n and \xd6 reach
    // Python as escapes, which makes the line break and the Ö there. Order and texts must match
    // erwartet.
    const QStringList zeilen = {QStringLiteral("('1', 'Erste Zeile\\r\\nzweite mit \\xd6lkanne')"),
                                QStringLiteral("('2', '')"), QStringLiteral("('3', '%1')").arg(lang)};
    for (const char *typ : {"db3", "fp", "vfp", "dBase IV"}) {
        SCOPED_TRACE(typ);
        const QString dbf = Dir->filePath(QString::fromLatin1(typ).remove(u' ') + QStringLiteral(".dbf"));
        if (qstrcmp(typ, "dBase IV") == 0) {
            // The same two columns and three rows as in the other branch, so that the checks below
            // hold for both. Finish has to come before the file is read back.
            TDBaseWriter writer(dbf, {{QStringLiteral("NR"), 'C', 4, 0}, {QStringLiteral("NOTIZ"), 'M', 10, 0}});
            writer.Open();
            for (int i = 0; i < erwartet.size(); ++i)
                writer.AppendRecord({QString::number(i + 1), erwartet.at(i)});
            writer.Finish();
        } else {
            DbfTabelle(dbf, QStringLiteral("NR C(4); NOTIZ M"), zeilen, QString::fromLatin1(typ));
        }
        const TImpQuelle quelle = LeseImpQuelle(Format(ifDBase, dbf));
        EXPECT_EQ(quelle.Spalten, (QStringList{"NR", "NOTIZ"}));
        ASSERT_EQ(quelle.Zeilen.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ImpText(quelle.Zeilen[i][1]), erwartet.at(i)) << i;
    }

    // Written without naming a layout; the memo file that belongs to it ends in .dbt.
    const QString ohne = Dir->filePath(QStringLiteral("ohne.dbf"));
    DbfTabelle(ohne, QStringLiteral("NR C(4); NOTIZ M"), {zeilen.first()});
    // Asserted, so that the refusal below is certain to come from a memo file that was there and
    // is now gone.
    ASSERT_TRUE(QFile::remove(Dir->filePath(QStringLiteral("ohne.dbt"))));
    const QString message = Error(Format(ifDBase, ohne));
    EXPECT_TRUE(message.contains(QStringLiteral("Die Memodatei der dBase-Tabelle"))) << message.toStdString();
}

// A spreadsheet's day count is a wall clock: on a German desktop a summer
// noon stays noon, midnight stays a date, and the hour the clock skips in
// spring is a time like any other.
TEST(ImpTageDatum, DayCountsAreTheWallClockInEveryZone)
{
    const TLocalZone berlin("Europe/Berlin");
    // Day 0 is 30 December 1899 and the time of day is the fraction: 1 July 2006 is day 38899, its
    // noon 38899.5.
    const auto tage = [](const QDate &date, double stunden) { return QDate(1899, 12, 30).daysTo(date) + stunden / 24.0; };
    const QVariant mittag = ImpTageDatum(tage(QDate(2006, 7, 1), 12.0));
    EXPECT_EQ(mittag.toDateTime().date(), QDate(2006, 7, 1));
    EXPECT_EQ(mittag.toDateTime().time(), QTime(12, 0));
    // The whole variant is compared, because a count without a fraction has to give a QDate and
    // not a date with the time 00:00.
    EXPECT_EQ(ImpTageDatum(tage(QDate(2006, 7, 1), 0.0)), QVariant(QDate(2006, 7, 1)));
    // Day 38802 plus 2.5/24. In Berlin the clock went from 2:00 to 3:00 that night, so a
    // conversion through local time would not give 2:30.
    const QVariant luecke = ImpTageDatum(tage(QDate(2006, 3, 26), 2.5));
    EXPECT_EQ(luecke.toDateTime().time(), QTime(2, 30));
    EXPECT_EQ(ImpText(luecke), QStringLiteral("26.03.2006 02:30:00"));
}

TEST_F(ImpQuelle, AFileThatCannotBeReadIsRefusedWholeWithItsCause)
{
    QByteArray shortDbf;
    {
        const QString dbf = Dir->filePath(QStringLiteral("kurz.dbf"));
        DBFHandle out = DBFCreate(QFile::encodeName(dbf).constData());
        DBFAddField(out, "NR", FTString, 8, 0);
        for (int i = 0; i < 50; ++i)
            DBFWriteStringAttribute(out, i, 0, "1");
        DBFClose(out);
        QFile in(dbf);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        shortDbf = in.readAll();
        // The 50 records take nine bytes each, eight for NR and one for the deletion mark. Cutting
        // 100 bytes loses more than ten of them, while the header still announces 50.
        shortDbf.chop(100); // cut off midway
    }
    // This workbook and the database below are sound and hold just "Kunden"; they are refused only
    // because "Preise" is asked for.
    const QString xlsxFile = Dir->filePath(QStringLiteral("eins.xlsx"));
    WriteXlsxFixture(xlsxFile, {{QStringLiteral("Kunden"), {{"Nr"}}}});
    const QByteArray xlsx = ReadAll(xlsxFile);
    const QString mdbFile = Dir->filePath(QStringLiteral("eins.mdb"));
    WriteAccessFixture(mdbFile, {{QStringLiteral("Kunden"), {{"Nr", acText}}, {}}});
    const QByteArray mdb = ReadAll(mdbFile);
    // A proper zip archive without a workbook in it, so the refusal has to name the part that was
    // looked for and not call the archive broken.
    TZipWriter zip;
    zip.Add(QStringLiteral("word/document.xml"), "<w:document/>");
    const QByteArray zipOhneMappe = zip.Bytes();
    struct TCase {
        TImpFormat Format;
        const char *Name;
        QByteArray Bytes;
        // A piece of the expected reason, in UTF-8, searched for anywhere in the message.
        const char *Cause;
    };
    const TCase cases[] = {
        {ifDBase, "kopf.dbf", QByteArray("kein dBase"), "Kopf der dBase-Datei"},
        {ifDBase, "halb.dbf", shortDbf, "kürzer"},
        {ifParadox, "kaputt.db", QByteArray(3000, 'x'), ""},
        {ifXML, "offen.xml", QByteArray("<Kunden><Kunde NR=\"1\"></Kunden>"), "Zeile 1"},
        {ifText, "offen.csv", QByteArray("Nr;Name\r\n1;'Meier\r\n2;Schulz\r\n"), "aus Zeile 2"},
        {ifText, "binaer.csv", QByteArray("Nr;Name\r\n\x01\x00\x7f;\xff\r\n", 16), "Binärdaten"},
        {ifExcel, "kein.xls", QByteArray(4000, 'x'), "keine Excel-Arbeitsmappe"},
        {ifExcel, "kein.xlsx", QByteArray("PK\x03\x04kaputt", 10), "keine Excel-Arbeitsmappe"},
        {ifExcel, "leer.xlsx", zipOhneMappe, "xl/_rels/workbook.xml.rels"},
        {ifExcel, "blatt.xlsx", xlsx, "kein Tabellenblatt \"Preise\" (vorhanden: Kunden)"},
        {ifAccess, "kein.mdb", QByteArray(4096, '\x01'), "keine Access-Datenbank"},
        {ifAccess, "tabelle.mdb", mdb, "keine Tabelle \"Preise\" (vorhanden: Kunden)"},
        {ifHTML, "ohne.html", QByteArray("<html><body><p>Keine Tabelle</p></body></html>"), "enthält keine Tabelle"},
        {ifHTML, "binaer.html", QByteArray("\x00\x01<table>", 9), "Binärdaten"},
        {ifHTML, "zwei.html", QByteArray("<table><tr><td>1</td></tr></table>"), "keine Tabelle \"2\" (vorhanden: 1)"},
    };
    for (const TCase &c : cases) {
        const QString file = File(QLatin1String(c.Name), c.Bytes);
        TImpQuellFormat format = Format(c.Format, file);
        // Set for every kind, though only workbooks, databases and pages have a table to choose. A
        // page gets "2" because its tables go by number.
        format.Tabelle = c.Format == ifHTML ? QStringLiteral("2") : QStringLiteral("Preise");
        const QString message = Error(format);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Die Datei \"") + file + QStringLiteral("\" kann nicht gelesen werden:\r\n")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Cause))) << message.toStdString();
        EXPECT_GT(message.size(), file.size() + 40) << c.Name; // a cause follows
    }
    // Checked apart from the list, because the loop writes each of its files before reading it.
    EXPECT_TRUE(Error(Format(ifText, Dir->filePath(QStringLiteral("fehlt.csv")))).contains(QStringLiteral("existiert nicht")));
}

} // namespace
