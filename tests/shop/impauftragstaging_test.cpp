// The staging of imported orders into IMPAUFTRAG on a real company database:
// numbers with their offsets, the address columns by what the definition
// gave, one batch per document, duplicates, cut texts, the log, and a
// database error that keeps the orders before it.

#include "xmlimporttestdb.h"

#include "base/zdmsgboxscript.h"
#include "shop/impauftragstaging.h"

#include <gtest/gtest.h>

namespace {

class ImpAuftragStaging : public ::testing::Test {
protected:
    bool Run(const QString &document, const QString &origin = QString())
    {
        return Staging.ImportToImpAuftrag(document, ImportDefinition(), origin);
    }
    QString LogText() const { return Log.Text(); }

    TXMLImportCompany Firma;
    TScriptedAnswerer Answers;
    TStringList Log;
    TImpAuftragStaging Staging{Log};
};

} // namespace

TEST_F(ImpAuftragStaging, OrderNumbersGetTheirOffsetRightAlignedAndKeepTheShopNumber)
{
    Staging.Herkunft = QStringLiteral("S1");
    Staging.AtrNrOffset = 5000;
    Staging.KunNrOffset = 2000;
    Staging.LfrNrOffset = 4000;
    // The last two get numbers too long for their columns with the offsets:
    // the document is not staged whole.
    EXPECT_FALSE(Run(Bestellungen({TShopBestellung(QStringLiteral(" A-1000 ")).Kunde("K7", "Huber"),
                                   TShopBestellung(QStringLiteral("1000")).Kunde("77", "Meier").Lieferadresse("5", "Lager"),
                                   TShopBestellung(QStringLiteral("12345678901234")).Kunde("123", "Lang"),
                                   TShopBestellung(QStringLiteral("999999999999")).Kunde("9", "Zu lang"),
                                   TShopBestellung(QStringLiteral("1001")).Kunde("99999999", "Zu lang")})));
    const struct {
        const char *Id, *Erwartet;
    } cases[] = {
        // not numeric: trimmed, no offset; numeric customer numbers get theirs
        {"A-1000", "A-1000|A-1000|K7|<null>|S1"},
        {"1000", "        6000|1000|    2077|    4005|S1"},
        // longer than the column: its last 12 characters, both as number and as ID
        {"345678901234", "345678906234|345678901234|    2123|<null>|S1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Firma.Zeile(QLatin1String(c.Id), QStringLiteral("AUFTRAGNR, AUFTRAGID, KUNNR, LFRNR, HERKUNFT")),
                  QLatin1String(c.Erwartet))
            << c.Id;
    // A number too long for its column after the offset would be cut into
    // another order's or customer's: the order is left out, named with the field.
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select AUFTRAGID from IMPAUFTRAG where AUFTRAGID in ('999999999999', "
                                          "'1001')")),
              QStringList());
    for (const char *zeile : {"Fehler: Der Auftrag 999999999999 wird nicht übertragen, da seine Auftragsnummer "
                              "1000000004999 länger ist als die 12 Zeichen des Feldes AUFTRAGNR.",
                              "Fehler: Der Auftrag 1001 wird nicht übertragen, da seine Kundennummer 100001999 länger "
                              "ist als die 8 Zeichen des Feldes KUNNR."})
        EXPECT_TRUE(LogText().contains(QString::fromUtf8(zeile))) << LogText().toStdString();
    EXPECT_EQ(Staging.HoechsteAuftragID(), 999999999999);
    EXPECT_EQ(Staging.Importiert(), 3);
    EXPECT_EQ(Staging.Fehler(), 2);
    EXPECT_EQ(Staging.Warnungen(), 0);
}

TEST_F(ImpAuftragStaging, AddressColumnsFollowWhatTheDefinitionGave)
{
    ASSERT_TRUE(Run(Bestellungen({
        TShopBestellung(QStringLiteral("1")).Kunde("10", "Kunde", "Deutschland"),
        TShopBestellung(QStringLiteral("2")).Kunde("20", "Kunde", "Frankreich").Belegadresse("21", "Beleg", "Deutschland"),
        TShopBestellung(QStringLiteral("3")).Belegadresse("31", "Beleg", "Atlantis"),
        TShopBestellung(QStringLiteral("4")).Kunde("40", "Kunde").Lieferadresse("41", "Liefer", "Deutschland"),
    })));
    const QString columns = QStringLiteral("KUNDENNR, NAME, LAND, KUNNR, KUNNAME, KUNLAND, LFRNR, LFRNAME, LFRLAND");
    const struct {
        const char *Id, *Erwartet;
    } cases[] = {
        // customer and delivery numbers are right-aligned, the document address's stays
        {"1", "      10|Kunde|D|      10|Kunde|D|<null>|<null>|<null>"},
        // the document address names the row, the customer keeps the KUN columns
        {"2", "21|Beleg|D|      20|Kunde|F|<null>|<null>|<null>"},
        // without a customer the document address is the customer; an unknown
        // country stays a name, cut to the column
        {"3", "31|Beleg|Atl|31|Beleg|Atl|<null>|<null>|<null>"},
        {"4", "      40|Kunde||      40|Kunde||      41|Liefer|D"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Firma.Zeile(QLatin1String(c.Id), columns), QString::fromUtf8(c.Erwartet)) << c.Id;
}

TEST_F(ImpAuftragStaging, OneDocumentIsOneBatchWithItsTextsAndPositions)
{
    const QString document = Bestellungen({TShopBestellung(QStringLiteral("7"))
                                               .Datum("2026-03-01")
                                               .Notiz(QStringLiteral("Bitte läuten"))
                                               .Summe("26.90")
                                               .Kunde("1", "A")
                                               .Position("K-1", "2")
                                               .Position("K-2", "1"),
                                           TShopBestellung(QStringLiteral("8")).Kunde("2", "B")});
    ASSERT_TRUE(Run(document, QStringLiteral("Importiert aus Datei a.xml")));
    EXPECT_EQ(Firma.Zeile(QStringLiteral("7"), QStringLiteral("ART, UEBERNOMMEN, ATRPOSITIONEN, AUFTRAGXMLPOS, DATUM, "
                                                              "ENDBETRAG, BEMERKUNG")),
              QStringLiteral("A|N|2|0|2026-03-01 00:00:00.0000|26.900000|Bitte läuten\r\nImportiert aus Datei a.xml"));
    EXPECT_EQ(Firma.Zeile(QStringLiteral("8"), QStringLiteral("ATRPOSITIONEN, AUFTRAGXMLPOS, BEMERKUNG")),
              QStringLiteral("0|1|Importiert aus Datei a.xml"));
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select distinct XMLID from IMPAUFTRAG")),
              QStringList{QString::number(Staging.XMLID())});
    EXPECT_GT(Staging.XMLID(), 0);
    // The first order keeps the document and definition for the batch, under the batch's number.
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select LFDNR from IMPAUFTRAG where XMLDATA is not null or DEFDATA is not "
                                          "null")),
              QStringList{QString::number(Staging.XMLID())});
    EXPECT_EQ(Firma.Zeile(QStringLiteral("7"), QStringLiteral("LFDNR")), QString::number(Staging.XMLID()));
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select XMLDATA from IMPAUFTRAG where XMLDATA is not null")),
              QStringList{document.trimmed()});
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select DEFDATA from IMPAUFTRAG where DEFDATA is not null")),
              QStringList{ImportDefinition().trimmed()});

    // The next document draws a batch of its own.
    const int first = Staging.XMLID();
    ASSERT_TRUE(Run(Bestellungen({TShopBestellung(QStringLiteral("9")).Kunde("3", "C")})));
    EXPECT_NE(Staging.XMLID(), first);
}

TEST_F(ImpAuftragStaging, TheSameDocumentTwiceStagesNothingTheSecondTime)
{
    const QString document = Bestellungen({TShopBestellung(QStringLiteral("1000")).Kunde("1", "A"),
                                           TShopBestellung(QStringLiteral("1001")).Kunde("2", "B")});
    Staging.AtrNrOffset = 5000;
    ASSERT_TRUE(Run(document));
    Firma.Db.Exec(QStringLiteral("update IMPAUFTRAG set UEBERNOMMEN = 'J' where AUFTRAGID = '1001'"));
    Log.Clear();
    ASSERT_TRUE(Run(document));
    EXPECT_EQ(Staging.Importiert(), 0);
    EXPECT_EQ(Firma.Anzahl(), 2);
    EXPECT_EQ(Log.Text(), QStringLiteral("Anzahl gefundener Aufträge: 2\r\n"
                                         "Übertrage Auftrag 6000 mit 0 Positionen\r\n"
                                         "Auftrag existiert schon in der Importtabelle\r\n\r\n"
                                         "Übertrage Auftrag 6001 mit 0 Positionen\r\n"
                                         "Auftrag wurde schon übernommen\r\n\r\n"
                                         "Import abgeschlossen.\r\nEs wurden 0 Aufträge importiert. "
                                         "Dabei sind 0 Fehler und 0 Warnungen aufgetreten.\r\n"));
}

TEST_F(ImpAuftragStaging, TheLogNamesEachOrderItsBagLinesAndCounts)
{
    // Errors: a total and a quantity that do not convert. Warnings: undeclared
    // fields of the order, a position and the customer; the position's does
    // not count for the order. An order without number is only logged.
    const QString info = QStringLiteral("<INFO>x</INFO>");
    ASSERT_TRUE(Run(Bestellungen({
        TShopBestellung(QStringLiteral("5")).Summe("viel").Position("K-1", "viele"),
        TShopBestellung(QString()).Kunde("2", "B"),
    }).replace(QStringLiteral("</HEAD>"), info + QStringLiteral("</HEAD>"))
                    .replace(QStringLiteral("</ITEM>"), info + QStringLiteral("</ITEM>"))
                    .replace(QStringLiteral("<ORDER><HEAD><ID>5"),
                             QStringLiteral("<ORDER><CUSTOMER nr=\"1\">") + info
                                 + QStringLiteral("<NAME>A</NAME></CUSTOMER><HEAD><ID>5"))));
    const QStringList lines = Log.Text().split(QStringLiteral("\r\n"));
    const auto at = [&lines](const QString &text) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return int(i);
        return -1;
    };
    EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("Anzahl gefundener Aufträge: 2"),
                                            QStringLiteral("Übertrage Auftrag 5 mit 1 Positionen")}));
    const int kopf = at(QStringLiteral("KOPFINFO=x")), position = at(QStringLiteral("POSINFO=x")),
              kunde = at(QStringLiteral("KUNINFO=x")), fehler = at(QStringLiteral("Fehler: 2"));
    EXPECT_TRUE(kopf > 1 && kopf < position && position < kunde && kunde < fehler) << Log.Text().toStdString();
    EXPECT_EQ(lines.value(fehler + 1), QStringLiteral("Warnungen: 2"));
    EXPECT_GT(at(QStringLiteral("Es wurde keine Auftragsnummer übergeben")), fehler);
    EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("Es wurden 1 Aufträge importiert. Dabei sind 2 Fehler und 2 "
                                                   "Warnungen aufgetreten.\r\n")))
        << Log.Text().toStdString();
    EXPECT_EQ(Firma.Anzahl(), 1);
}

TEST_F(ImpAuftragStaging, TextsLongerThanTheirColumnAreCutAndCounted)
{
    const QString name = QString(45, u'x');
    ASSERT_TRUE(Run(Bestellungen({TShopBestellung(QStringLiteral("1")).Kunde("1", name)})));
    EXPECT_EQ(Firma.Zeile(QStringLiteral("1"), QStringLiteral("NAME, KUNNAME")), QString(40, u'x') + u'|' + QString(40, u'x'));
    EXPECT_EQ(Staging.Warnungen(), 2);
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Warnung: KUNNAME wurde auf 40 Zeichen gekürzt")));
}

TEST_F(ImpAuftragStaging, BadDocumentsAreCountedAndStageNothing)
{
    // A login page instead of orders (not well-formed: continuing refused),
    // a document cut off in its second order, and an empty answer.
    const QString truncated = Bestellungen({TShopBestellung(QStringLiteral("1")).Kunde("1", "A")}).left(60);
    for (const QString &document : {QStringLiteral("<html><body>Anmeldung<br></body></html>"), truncated}) {
        Answers.Answer(mrNo, QStringLiteral("Soll das Einlesen fortgesetzt werden?"));
        EXPECT_FALSE(Run(document));
        EXPECT_EQ(Staging.Fehler(), 1);
        EXPECT_TRUE(Log.Text().contains(QStringLiteral("Der Import wurde wegen eines Fehlers beendet.")));
    }
    Log.Clear();
    EXPECT_TRUE(Run(QStringLiteral("  ")));
    EXPECT_EQ(Log.Text(), QStringLiteral("Anzahl gefundener Aufträge: 0\r\nImport abgeschlossen.\r\nEs wurden 0 Aufträge "
                                         "importiert. Dabei sind 0 Fehler und 0 Warnungen aufgetreten.\r\n"));
    EXPECT_EQ(Firma.Anzahl(), 0);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(ImpAuftragStaging, ADocumentThatBrokeOffStagesItsWholeOrdersOnlyAndIsAnError)
{
    const QString ganz = Bestellungen({TShopBestellung(QStringLiteral("1")).Kunde("1", "A").Position("P-1", "1"),
                                       TShopBestellung(QStringLiteral("2")).Kunde("2", "B").Position("P-1", "1")});
    struct Case {
        const char *what;
        QString document;
        QStringList staged;
    };
    const Case cases[] = {
        // Cut within the third position of the last order.
        {"cut", ganz.left(ganz.lastIndexOf(QStringLiteral("</ORDER>"))) +
                    QStringLiteral("<ITEM><SKU>P-2</SKU></ITEM><ITEM><SKU>P-"),
         {QStringLiteral("1")}},
        // A NUL byte in the second order's name: "B" would be read as the whole name.
        {"NUL", QString(ganz).replace(QStringLiteral("<NAME>B</NAME>"), QStringLiteral("<NAME>B") + QChar(0) +
                                                                           QStringLiteral("erger</NAME>")),
         {QStringLiteral("1")}},
    };
    for (const Case &c : cases) {
        Firma.Db.Exec(QStringLiteral("delete from IMPAUFTRAG"));
        Log.Clear();
        Answers.Answer(mrYes, QStringLiteral("Soll das Einlesen fortgesetzt werden?"));
        EXPECT_FALSE(Run(c.document)) << c.what;
        EXPECT_EQ(Firma.Spalte(QStringLiteral("select AUFTRAGID from IMPAUFTRAG")), c.staged) << c.what;
        EXPECT_EQ(Staging.Importiert(), 1) << c.what;
        EXPECT_EQ(Staging.Fehler(), 1) << c.what;
        EXPECT_TRUE(Log.Text().contains(QStringLiteral("Fehler: Der Auftrag 2 wurde nicht vollständig gelesen, da die "
                                                       "Datei an dieser Stelle fehlerhaft ist. Er wird nicht übertragen.")))
            << c.what << Log.Text().toStdString();
        EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("Der Import wurde wegen eines Fehlers beendet.\r\nEs wurden 1 "
                                                       "Aufträge importiert. Dabei sind 1 Fehler und 0 Warnungen "
                                                       "aufgetreten.\r\n")))
            << c.what << Log.Text().toStdString();
    }
    EXPECT_EQ(Firma.Zeile(QStringLiteral("1"), QStringLiteral("ATRPOSITIONEN, KUNNAME")), QStringLiteral("1|A"));
    // Lines that could not be read before the document was made count as well.
    Firma.Db.Exec(QStringLiteral("delete from IMPAUFTRAG"));
    EXPECT_FALSE(Staging.ImportToImpAuftrag(ganz, ImportDefinition(), QString(), 2));
    EXPECT_EQ(Staging.Importiert(), 2);
    EXPECT_EQ(Staging.Fehler(), 2);
}

TEST_F(ImpAuftragStaging, ADatabaseErrorRollsItsOrderBackAndKeepsTheOnesBefore)
{
    // A check the company does not have makes the second order's row fail.
    Firma.Db.Exec(QStringLiteral("alter table IMPAUFTRAG add constraint IMPAUFTRAG_TEST_CHK check (KUNNR <> 'boom')"));
    const QString document = Bestellungen({TShopBestellung(QStringLiteral("1")).Kunde("1", "A"),
                                           TShopBestellung(QStringLiteral("2")).Kunde("boom", "B"),
                                           TShopBestellung(QStringLiteral("3")).Kunde("3", "C")});
    EXPECT_ANY_THROW(Run(document));
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select AUFTRAGID from IMPAUFTRAG")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Firma.Anzahl(QStringLiteral("XMLDATA is null")), 0);
}
