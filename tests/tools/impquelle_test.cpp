// The source files of the master-data import: texts with the qualifier,
// both encodings and the first row; dBase and Paradox tables written by
// their own libraries; XML as the export writes it; and every kind of file
// that cannot be read, refused whole with its cause.

#include "impfixture.h"

#include "tools/impquelle.h"
#include "base/bcd.h"
#include "base/codepage.h"
#include "common/pdxfixture.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

class ImpQuelle : public TImpFileTest {
protected:
    static TImpQuellFormat Format(TImpFormat format, const QString &file)
    {
        TImpQuellFormat result;
        result.Format = format;
        result.Datei = file;
        return result;
    }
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
    const QString file = File(QStringLiteral("k.csv"), ToAnsi(QStringLiteral("Nr;Name;Ort\r\n"
                                                                             "123;'Müller; ''Sohn''';Köln\r\n"
                                                                             "'AB-7';'zwei\r\nZeilen'\n"
                                                                             ";;\r\n")));
    const TImpQuelle quelle = LeseImpQuelle(Format(ifText, file));
    EXPECT_EQ(quelle.Spalten, (QStringList{"Nr", "Name", "Ort"}));
    ASSERT_EQ(quelle.Zeilen.size(), 3);
    EXPECT_EQ(quelle.Zeilen[0], (QVariantList{"123", QStringLiteral("Müller; 'Sohn'"), QStringLiteral("Köln")}));
    EXPECT_EQ(quelle.Zeilen[1], (QVariantList{"AB-7", "zwei\r\nZeilen", ""}));
    EXPECT_EQ(quelle.Spalte(QStringLiteral("ort")), 2);

    // UTF-8 with its mark; the first row 1 names the columns itself.
    TImpQuellFormat utf8 = Format(ifText, File(QStringLiteral("u.csv"), "\xEF\xBB\xBF" "1,K\xC3\xB6ln\n"));
    utf8.Utf8 = true;
    utf8.Trennzeichen = u',';
    utf8.ErsteZeile = 1;
    const TImpQuelle second = LeseImpQuelle(utf8);
    EXPECT_EQ(second.Spalten, (QStringList{"Feld1", "Feld2"}));
    EXPECT_EQ(second.Zeilen, (QList<QVariantList>{{"1", QStringLiteral("Köln")}}));
}

TEST_F(ImpQuelle, DBaseParadoxAndXMLGiveTheirColumnsAndTypedValues)
{
    const QString dbf = Dir->filePath(QStringLiteral("art.dbf"));
    DBFHandle out = DBFCreate(QFile::encodeName(dbf).constData());
    DBFAddField(out, "ARTNR", FTString, 15, 0);
    DBFAddField(out, "PREIS", FTDouble, 12, 2);
    DBFAddNativeFieldType(out, "SEIT", 'D', 8, 0);
    DBFAddNativeFieldType(out, "AKTIV", 'L', 1, 0);
    DBFWriteStringAttribute(out, 0, 0, ToAnsi(QStringLiteral("Zähler")).constData());
    DBFWriteDoubleAttribute(out, 0, 1, 1234.56);
    char seit[] = "20240131";
    DBFWriteAttributeDirectly(out, 0, 2, seit);
    DBFWriteLogicalAttribute(out, 0, 3, 'T');
    DBFClose(out);
    const TImpQuelle dbase = LeseImpQuelle(Format(ifDBase, dbf));
    EXPECT_EQ(dbase.Spalten, (QStringList{"ARTNR", "PREIS", "SEIT", "AKTIV"}));
    ASSERT_EQ(dbase.Zeilen.size(), 1);
    EXPECT_EQ(dbase.Zeilen[0][0].toString(), QStringLiteral("Zähler"));
    EXPECT_EQ(dbase.Zeilen[0][1].value<TBcd>(), TBcd::Parse(QStringLiteral("1234.56")));
    EXPECT_EQ(dbase.Zeilen[0][2].toDate(), QDate(2024, 1, 31));
    EXPECT_TRUE(dbase.Zeilen[0][3].toBool());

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
    EXPECT_EQ(fromXml.Spalten, (QStringList{"NR", "NAME", "ORT"}));
    EXPECT_EQ(fromXml.Zeilen, (QList<QVariantList>{{"1", QStringLiteral("Müller"), QVariant()},
                                                   {"2", QVariant(), "Bonn"}}));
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
        shortDbf.chop(100); // cut off midway
    }
    struct TCase {
        TImpFormat Format;
        const char *Name;
        QByteArray Bytes;
        const char *Cause;
    };
    const TCase cases[] = {
        {ifDBase, "kopf.dbf", QByteArray("kein dBase"), "Kopf der dBase-Datei"},
        {ifDBase, "halb.dbf", shortDbf, "kürzer"},
        {ifParadox, "kaputt.db", QByteArray(3000, 'x'), ""},
        {ifXML, "offen.xml", QByteArray("<Kunden><Kunde NR=\"1\"></Kunden>"), "Zeile 1"},
        {ifText, "offen.csv", QByteArray("Nr;Name\r\n1;'Meier\r\n2;Schulz\r\n"), "aus Zeile 2"},
    };
    for (const TCase &c : cases) {
        const QString file = File(QLatin1String(c.Name), c.Bytes);
        const QString message = Error(Format(c.Format, file));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Die Datei \"") + file + QStringLiteral("\" kann nicht gelesen werden:\r\n")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Cause))) << message.toStdString();
        EXPECT_GT(message.size(), file.size() + 40) << c.Name; // a cause follows
    }
    EXPECT_TRUE(Error(Format(ifText, Dir->filePath(QStringLiteral("fehlt.csv")))).contains(QStringLiteral("existiert nicht")));
}

} // namespace
