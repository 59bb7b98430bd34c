// Orders as real shops and marketplaces send them, from the folder to the
// documents: names longer than their columns, a file that breaks off, a
// marketplace list with a street over two lines and a price that is no
// number. Each order ends up taken over whole, or staged with a reason in
// the log; no file with anything unread leaves the folder.

#include "xmlimporttestdb.h"

#include "base/decimalplaces.h"
#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "posting/postingservices.h"
#include "schema/btsetupobj.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimportlauf.h"
#include "shop/impauftragkunde.h"
#include "shop/impauftragparser.h"
#include "shop/impauftraguebernahme.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes without text mode, so "\r\n" in the content reaches the disk unchanged, and the file is
// closed when the function returns, before an import opens it. A failed open ends only this
// helper; the calling test goes on without the file.
void Schreibe(const QString &pfad, const QString &inhalt)
{
    QFile file(pfad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(inhalt.toUtf8());
}

// One order in the layout of converted marketplace lists.
QString Bestellung(const QString &id, const QString &firma, const QString &name, const QString &produkt,
                   const QString &preis)
{
    // arg() binds to the one literal it is called on, so a "%1" inside firma, name or produkt
    // stays as it is. The id fills both places there: "801" gives the street "Ring 801" and the
    // article "R-801", which keeps address and article different for each order.
    return QStringLiteral("<ORDER_INFO><ORDER_HEADER>") + TShopBestellung::Tag("ORDER_ID", id) +
           QStringLiteral("<ORDER_DATE>2026-03-02</ORDER_DATE></ORDER_HEADER><BILLING_ADDRESS>") +
           TShopBestellung::Tag("COMPANY", firma) + TShopBestellung::Tag("NAME", name) +
           QStringLiteral("<STREET>Ring %1</STREET><ZIP>20095</ZIP><CITY>Hamburg</CITY></BILLING_ADDRESS>"
                          "<ORDER_PRODUCTS><PRODUCT><PRODUCTS_MODEL>R-%1</PRODUCTS_MODEL>"
                          "<PRODUCTS_QUANTITY>2</PRODUCTS_QUANTITY>")
               .arg(id) +
           TShopBestellung::Tag("PRODUCTS_NAME", produkt) + TShopBestellung::Tag("PRODUCTS_PRICE", preis) +
           QStringLiteral("</PRODUCT></ORDER_PRODUCTS></ORDER_INFO>");
}

QString Dokument(const QString &bestellungen)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDER>") + bestellungen +
           QStringLiteral("</ORDER>\n");
}

class ImpAuftragRealdaten : public ::testing::Test {
protected:
    // Members are built before this body, so the company database and the three folders exist
    // here. The definition lies outside Ordner; otherwise it would show up in the listing of files
    // left after the runs. Its path has to be set before Schreibe uses it.
    ImpAuftragRealdaten()
    {
        LoadDisplayData();
        ReloadCompanyObjects();
        Auftrag.Ordner = Ordner->path();
        Auftrag.DefinitionsDatei = Definitionen->filePath(QStringLiteral("definition.xml"));
        Auftrag.ArchivOrdner = Archiv->path();
        Auftrag.Modus = QStringLiteral("A");
        Schreibe(Auftrag.DefinitionsDatei, CSVImportDefinition());
    }
    // The posting services and decimal places live outside the fixture, so they are put back for
    // the next test. This body runs before the members are destroyed, while the company still
    // exists.
    ~ImpAuftragRealdaten() override
    {
        PostingServices() = {};
        ResetDecimalPlaces();
    }

    // Every staged row, as the window takes a selection over.
    void AllesUebernehmen()
    {
        // The matching and the take-over write into the same list, so an order's customer messages
        // land under its own heading, where Abschnitt looks for them.
        TImpAuftragKunde abgleich(Uebernahme);
        TImpAuftragParser parser;
        TZNObjHandle<TImpAuftragNoData> rows = TImpAuftragNoData::GetObjHandle();
        rows->Open();
        TImpAuftragUebernahme uebernahme(*rows, parser, abgleich, Uebernahme);
        // The record numbers are fetched as a list up front, so the loop does not depend on what a
        // take-over does to the rows. UebernehmeAuftrag has no argument: FindLfdnr must first
        // place the cursor on the row meant.
        for (const QString &lfdnr : Firma.Spalte(QStringLiteral("select LFDNR from IMPAUFTRAG order by LFDNR"))) {
            ASSERT_TRUE(rows->FindLfdnr(lfdnr.toLongLong()));
            uebernahme.UebernehmeAuftrag();
        }
        // Added once, after the last order, because its counts cover the whole selection; the test
        // expects it to end the log.
        Uebernahme.Add(uebernahme.Zusammenfassung());
    }
    // The log lines of one order's take-over, up to the next order's.
    QString Abschnitt(const QString &auftragnr) const
    {
        const QString text = Uebernahme.Text();
        // The line end belongs to the search text: without it, "80" would also find the heading of
        // 801. A number without a heading gives an empty string.
        const qsizetype start = text.indexOf(QStringLiteral("Bearbeite Shopauftrag %1\r\n").arg(auftragnr));
        if (start < 0)
            return QString();
        // Searching from start + 1 skips the order's own heading. The last order has no following
        // one, so mid gets -1 and returns the rest of the log, including the summary.
        const qsizetype ende = text.indexOf(QStringLiteral("Bearbeite Shopauftrag"), start + 1);
        return text.mid(start, ende < 0 ? -1 : ende - start);
    }
    int Zahl(const QString &sql) { return Firma.Db.Count(sql); }

    // Declared first, so the company is built before the other members and destroyed after them.
    TXMLImportCompany Firma;
    TScriptedAnswerer Answers;
    std::unique_ptr<QTemporaryDir> Ordner = MakeTestDir(), Archiv = MakeTestDir(), Definitionen = MakeTestDir();
    TAtrXMLImpDateiAuftrag Auftrag;
    // Staging takes the log of the file runs, Uebernahme that of the take-over, so a check on one
    // cannot be met by a line of the other.
    TStringList Staging, Uebernahme;
};

} // namespace

TEST_F(ImpAuftragRealdaten, EveryOrderIsTakenOverWholeOrLeftStagedWithAReason)
{
    // 72 characters, and the name of order 802 has 44, while the name column holds 40. Both orders
    // must still be taken over, with the cut reported in the summary.
    const QString firma72 = QStringLiteral("Gesellschaft für angewandte Verpackungstechnik und Logistik mbH & Co. KG");
    const QString produkt64 = QStringLiteral("Edelstahl-Thermobecher doppelwandig 0,5 Liter mit Deckel, matt 2");
    // Long names, and a price with a blank after it.
    Schreibe(Ordner->filePath(QStringLiteral("lang.xml")),
             Dokument(Bestellung(QStringLiteral("801"), firma72, QStringLiteral("Hans Meier"), QStringLiteral("Tasse"),
                                 QStringLiteral("12,50 ")) +
                      Bestellung(QStringLiteral("802"), QString(),
                                 QStringLiteral("Karl-Friedrich-Wilhelm Mueller-Luedenscheidt"), produkt64,
                                 QStringLiteral("3,99"))));
    // Three orders, the file cut within the third one's product.
    const QString kaputt = Dokument(Bestellung(QStringLiteral("811"), QString(), QStringLiteral("Eva Schulz"),
                                               QStringLiteral("Teller"), QStringLiteral("4,00")) +
                                    Bestellung(QStringLiteral("812"), QString(), QStringLiteral("Udo Lange"),
                                               QStringLiteral("Kanne"), QStringLiteral("19,90")) +
                                    Bestellung(QStringLiteral("813"), QString(), QStringLiteral("Ina Kurz"),
                                               QStringLiteral("Schale"), QStringLiteral("7,00")));
    // The last PRODUCTS_NAME belongs to 813, so that order keeps its number and address but loses
    // the rest of its product, while 811 and 812 stay complete.
    Schreibe(Ordner->filePath(QStringLiteral("zz_kaputt.xml")), kaputt.left(kaputt.lastIndexOf(QStringLiteral("<PRODUCTS_NAME>"))));
    // A marketplace list: a street over two lines, a plain line, a price that is no number.
    SysSetup().WriteInteger(QStringLiteral("AtrXMLImpAmazonAtrID"), 900);
    // The added quotes keep the line break inside one CSV field; without them the line would end
    // in the middle of the address. The lines are staged as 900, 901 and 902, counted from the
    // setting above, not as 303-1 to 303-3.
    Schreibe(Ordner->filePath(QStringLiteral("liste.csv")),
             MarktplatzZeile(QStringLiteral("303-1")).replace(QStringLiteral("Hauptstr. 1"),
                                                             QStringLiteral("\"Hauptstr. 1\r\nHinterhaus\"")) +
                 QStringLiteral("\r\n") + MarktplatzZeile(QStringLiteral("303-2"), QStringLiteral("Jo Hahn")) +
                 QStringLiteral("\r\n") +
                 MarktplatzZeile(QStringLiteral("303-3"), QStringLiteral("Al Berg"))
                     .replace(QStringLiteral("\"EUR 12,90\""), QStringLiteral("\"12,90 EUR\"")) +
                 QStringLiteral("\r\n"));
    // Counted before any run, so the difference at the end covers just the addresses this import
    // made.
    const int adressenVorher = Zahl(QStringLiteral("select count(*) from ADRESSEN"));

    // The first run stops at the broken file, which stays; the user runs the list then.
    TAtrXMLImportLauf lauf(Staging, nullptr);
    // The broken file stands before the list, so the stop leaves liste.csv unread for the second
    // run.
    Auftrag.Dateien = {QStringLiteral("lang.xml"), QStringLiteral("zz_kaputt.xml"), QStringLiteral("liste.csv")};
    Answers.Answer(mrYes, QStringLiteral("Soll das Einlesen fortgesetzt werden?"));
    // Answering yes lets the complete orders 811 and 812 be staged, but the run still counts as
    // failed.
    EXPECT_FALSE(lauf.DateiLauf(Auftrag));
    const QString ersterLauf = Staging.Text();
    // Naming only the list keeps the broken file from being read again, which would ask the
    // question a second time with no answer prepared.
    Auftrag.Dateien = {QStringLiteral("liste.csv")};
    EXPECT_TRUE(lauf.DateiLauf(Auftrag)) << Staging.Text().toStdString();
    QStringList imOrdner;
    for (const TAtrXMLImpDatei &datei : AtrXMLImpDateien(Ordner->path()))
        imOrdner << datei.Name;
    // liste.csv is gone although one price is no number: its line was staged, and the price only
    // matters at the take-over.
    EXPECT_EQ(imOrdner, QStringList{QStringLiteral("zz_kaputt.xml")});
    EXPECT_TRUE(ersterLauf.contains(QStringLiteral("Fehler: Der Auftrag 813 wurde nicht vollständig gelesen")))
        << ersterLauf.toStdString();
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select trim(AUFTRAGNR) from IMPAUFTRAG order by LFDNR")),
              (QStringList{"801", "802", "811", "812", "900", "901", "902"}));

    AllesUebernehmen();
    const QString log = Uebernahme.Text();
    // Taken over whole: every staged position became a line of its document.
    for (const char *nr : {"801", "802", "811", "812", "900", "901"}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(Firma.Zeile(QLatin1String(nr), QStringLiteral("UEBERNOMMEN")), QStringLiteral("J")) << Abschnitt(QLatin1String(nr)).toStdString();
        // The flag alone would not reveal a lost line, so the document's lines are counted against
        // the number of positions noted at staging.
        EXPECT_EQ(Zahl(QStringLiteral("select count(*) from ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = "
                                      "P.AUFTRAGLFDNR where trim(I.AUFTRAGNR) = '%1'")
                           .arg(QLatin1String(nr))),
                  Firma.Zeile(QLatin1String(nr), QStringLiteral("ATRPOSITIONEN")).toInt());
    }
    // Appending '' makes the database return text, so "12,50 " is compared as the exact stored
    // decimal 12.500000, not as a rounded floating-point value.
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select P.EPREIS || '' from ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = "
                                            "P.AUFTRAGLFDNR where trim(I.AUFTRAGNR) = '801'"))
                  .toString(),
              QStringLiteral("12.500000"))
        << log.toStdString();
    // The CSV's "\r\n" arrives as a single "\n". The join goes through KUNLFDNR, so this is the
    // address linked to the order.
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select A.STRASSE from ADRESSEN A join IMPAUFTRAG I on I.KUNLFDNR = A.LFDNR "
                                            "where trim(I.AUFTRAGNR) = '900'"))
                  .toString(),
              QStringLiteral("Hauptstr. 1\nHinterhaus"));
    // Left staged, with the reason.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("902"), QStringLiteral("UEBERNOMMEN, KUNLFDNR, AUFTRAGLFDNR")),
              QStringLiteral("N|<null>|<null>"));
    EXPECT_TRUE(Abschnitt(QStringLiteral("902")).contains(QStringLiteral(
        "Fehler: Im Feld EPREIS der Position 1 steht keine Zahl: \"12,90 EUR\"\r\nDer Auftrag wird nicht übernommen "
        "und bleibt in der Importtabelle.")))
        << Abschnitt(QStringLiteral("902")).toStdString();
    // The summary: the counts of what was stored, and where texts were cut.
    const int neueAdressen = Zahl(QStringLiteral("select count(*) from ADRESSEN")) - adressenVorher;
    // Seven rows were staged: six taken over and 902 refused. 813 is missing from both counts, as
    // it never reached the table.
    EXPECT_TRUE(log.contains(QStringLiteral("6 Aufträge übernommen\r\n1 Aufträge konnten wegen Fehlern nicht angelegt "
                                            "werden\r\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("%1 Adressen wurden neu angelegt\r\n").arg(neueAdressen))) << log.toStdString();
    // Each order is named once, even 802 with its long name and long product text.
    EXPECT_TRUE(log.endsWith(QStringLiteral("Zu lange Texte wurden auf ihre Spaltenbreite gekürzt bei Auftrag 801, "
                                            "802\r\n")))
        << log.toStdString();
    // An answer left over would mean the question about the broken file was never asked.
    EXPECT_EQ(Answers.Remaining(), 0);
}
