// The counts of a stock-taking as XML: the file word for word (day numbers,
// decimal comma, ISO-8859-1 with character references), an export read back
// into the list (only open rows change, nothing becomes booked, an empty
// count returns as 0), files that are refused or partly read, and an
// export that fails keeping the file that was there.

#include "articledb.h"

#include "model/btobj_articles.h"
#include "model/inventurobj.h"
#include "model/inventurxml.h"

#include <QFile>
#include <array>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests prepare rows with Zeile, export or import through a list from Liste, and then look at
// the table through Db instead of the list, so they see what was really stored. Files lie in Dir,
// which is removed together with the fixture.
class InventurXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names are chosen for the encoding: ü exists in ISO-8859-1 and is written as one
        // byte, while the € in the next line does not and has to appear in the file as a character
        // reference.
        Lager = Db.Lager(QStringLiteral("Süd"));
        A = Db.Artikel(QStringLiteral("X€1"));
        B = Db.Artikel(QStringLiteral("X2"));
        C = Db.Artikel(QStringLiteral("X3"));
    }

    // The text in werte is put into the statement as it stands and must hold six SQL literals in
    // column order: count, count date, expected stock, booked flag, user and time of entry. The
    // reference day is the same for all rows. Nothing here passes through the model, so booked
    // rows and empty counts can be made directly.
    int Zeile(int artikel, const QString &werte)
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, "
                               "ZAEHLDATUM, BESTANDSOLL, GEBUCHT, ERFASSTVON, ERFASSTAM) values (%1, '2025-12-31', "
                               "%2, %3, %4)")
                    .arg(lfdnr)
                    .arg(artikel)
                    .arg(Lager)
                    .arg(werte));
        return lfdnr;
    }
    // Gives a new list, opened on the rows of the reference day as they are at the time of the
    // call. Tests therefore change the table by SQL first and call this afterwards.
    TZNObjHandle<TInventur> Liste()
    {
        TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
        inventur->AutoLock = inventur->AutoRefresh = inventur->AutoTransaction = true;
        inventur->Set_FltStichtag(Stichtag);
        // The export follows the order of the list, so a fixed sort is needed for the comparison
        // word for word.
        inventur->OrderBy({&inventur->FieldByName(QStringLiteral("LFDNR"))}, false);
        inventur->Open();
        return inventur;
    }
    // WriteOnly empties a file of an earlier call, so nothing of a longer previous content is
    // left. The QFile closes when the function returns, and with that the content is written out
    // before the import opens it.
    QString Datei(const QByteArray &inhalt)
    {
        const QString name = Dir.filePath(QStringLiteral("hand.xml"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhalt);
        return name;
    }
    // Gives an empty array for a file that cannot be opened, so a missing file and an empty one
    // look alike to the caller.
    static QByteArray Inhalt(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The column name is put into the SQL as text. The article alone picks the row, which works
    // because the tests keep one row for an article.
    QString Wert(const char *spalte, int artikel)
    {
        return Db.Value(QStringLiteral("select %1 from INVENTUR where ARTIKELLFDNR=%2").arg(QLatin1String(spalte)).arg(artikel))
            .toString();
    }
    // The article's count with two decimals; empty without row or count.
    QString Gezaehlt(int artikel)
    {
        // Null is asked first, as an empty count and a count of 0 must stay apart: the one gives
        // an empty text, the other "0.00".
        const QString sql = QStringLiteral("select BESTANDINVENTUR from INVENTUR where ARTIKELLFDNR=%1").arg(artikel);
        return Db.IsNull(sql) ? QString() : Db.Decimal(sql).ToString(2);
    }

    TArticleDatabase Db;
    QTemporaryDir Dir;
    const QDateTime Stichtag{QDate(2025, 12, 31), QTime(0, 0)};
    int Lager = 0, A = 0, B = 0, C = 0;
};

// A "DS" of the reference day 31.12.2025 for the article, with other children in place of the usual ones.
QByteArray DS(const QString &artikel, const QString &bestand = QStringLiteral("4"),
              const QString &stichtag = QStringLiteral("46022"), bool erfasstAm = true)
{
    // DS cannot reach the fixture's Lager, so it leaves the mark %LAGER%, which the test replaces
    // by the number. All five texts go in with one arg call, which does not search inserted text
    // for further place markers. Gebucht is -1, that is booked, in every element, so an import
    // that took the flag over would be noticed.
    return QStringLiteral("<DS><Stichtag>%1</Stichtag><Gebucht>-1</Gebucht><Zaehldatum>46024</Zaehldatum>"
                          "<ArtikelLfdnr>%2</ArtikelLfdnr><LagerLfdnr>%4</LagerLfdnr><BestandInventur>%3"
                          "</BestandInventur><BestandSoll>1</BestandSoll><ErfasstVon>AB</ErfasstVon>%5</DS>")
        .arg(stichtag, artikel, bestand, QStringLiteral("%LAGER%"),
             erfasstAm ? QStringLiteral("<ErfasstAm>46024,5</ErfasstAm>") : QString())
        .toLatin1();
}

} // namespace

TEST_F(InventurXml, TheExportIsTheFileWordForWord)
{
    // The time of entry shows how day numbers are written: 2026-01-02 is 46024, and 10:30 is 10.5
    // / 24 = 0.4375 of a day, together 46024,4375.
    const int eins = Zeile(A, QStringLiteral("2.5, '2026-01-02', 10, 'N', 'TST', '2026-01-02 10:30'"));
    // The second row holds the special values: the empty count and the empty count date are both
    // written as 0, and booked as -1.
    const int zwei = Zeile(B, QStringLiteral("null, null, 0, 'J', 'AB', '2026-01-03'"));
    TZNObjHandle<TInventur> liste = Liste();
    const QString datei = Dir.filePath(QStringLiteral("inventur.xml"));
    InventurXmlSchreiben(*liste, datei);
    const QString erwartet = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
        "<Brelvik_Tessaro_Inventur VersionMajor=\"1\" VersionMinor=\"0\">\n"
        "    <DS ID=\"%1\">\n"
        "        <Stichtag>46022</Stichtag>\n"
        "        <Gebucht>0</Gebucht>\n"
        "        <Zaehldatum>46024</Zaehldatum>\n"
        "        <ArtikelLfdnr Artikelnr=\"X&#x20ac;1\" Gruppe=\"\">%3</ArtikelLfdnr>\n"
        "        <LagerLfdnr Lager=\"S\u00fcd\">%5</LagerLfdnr>\n"
        "        <BestandInventur>2,5</BestandInventur>\n"
        "        <BestandSoll>10</BestandSoll>\n"
        "        <ErfasstVon>TST</ErfasstVon>\n"
        "        <ErfasstAm>46024,4375</ErfasstAm>\n"
        "    </DS>\n"
        "    <DS ID=\"%2\">\n"
        "        <Stichtag>46022</Stichtag>\n"
        "        <Gebucht>-1</Gebucht>\n"
        "        <Zaehldatum>0</Zaehldatum>\n"
        "        <ArtikelLfdnr Artikelnr=\"X2\" Gruppe=\"\">%4</ArtikelLfdnr>\n"
        "        <LagerLfdnr Lager=\"S\u00fcd\">%5</LagerLfdnr>\n"
        "        <BestandInventur>0</BestandInventur>\n"
        "        <BestandSoll>0</BestandSoll>\n"
        "        <ErfasstVon>AB</ErfasstVon>\n"
        "        <ErfasstAm>46025</ErfasstAm>\n"
        "    </DS>\n"
        "</Brelvik_Tessaro_Inventur>\n")
                                 .arg(eins)
                                 .arg(zwei)
                                 .arg(A)
                                 .arg(B)
                                 .arg(Lager);
    // Compared as bytes, so encoding, indentation and line ends count too. The conversion to
    // Latin-1 loses nothing, because the € already stands in the expected text as a reference.
    EXPECT_EQ(Inhalt(datei), erwartet.toLatin1());
}

TEST_F(InventurXml, AnExportReadBackChangesOnlyOpenRowsAndBooksNothing)
{
    // One row of each kind: open and counted, booked, and open without a count.
    Zeile(A, QStringLiteral("2.5, '2026-01-02', 10, 'N', 'TST', '2026-01-02 10:30'"));
    Zeile(B, QStringLiteral("5, '2026-01-02', 5, 'J', 'TST', '2026-01-02'"));
    Zeile(C, QStringLiteral("null, '2026-01-02', 0, 'N', 'TST', '2026-01-02'"));
    const QString datei = Dir.filePath(QStringLiteral("inventur.xml"));
    InventurXmlSchreiben(*Liste(), datei);

    // Counted again here: A later than the file (kept), B booked meanwhile, C deleted.
    Db.Exec(QStringLiteral("update INVENTUR set BESTANDINVENTUR=7, ZAEHLDATUM='2026-01-05' where ARTIKELLFDNR=%1").arg(A));
    // B is still booked, and its 9 differs from the 5 in the file; if the import wrote to booked
    // rows, the 5 would come back.
    Db.Exec(QStringLiteral("update INVENTUR set BESTANDINVENTUR=9 where ARTIKELLFDNR=%1").arg(B));
    Db.Exec(QStringLiteral("delete from INVENTUR where ARTIKELLFDNR=%1").arg(C));
    TZNObjHandle<TInventur> liste = Liste();
    // All three elements are read, but only C is written: A has the later count date, 2026-01-05
    // against 2026-01-02, and B is booked. Rows left alone show up in neither the created nor the
    // changed count.
    TInventurImport ergebnis = InventurXmlLesen(datei, Stichtag, *liste);
    EXPECT_EQ(ergebnis.Elemente, 3);
    EXPECT_EQ(ergebnis.Angelegt, 1);
    EXPECT_EQ(ergebnis.Geaendert, 0);
    EXPECT_EQ(Gezaehlt(A), QStringLiteral("7.00"));
    EXPECT_EQ(Gezaehlt(B), QStringLiteral("9.00"));
    EXPECT_EQ(Gezaehlt(C), QStringLiteral("0.00")) << "an empty count returns as 0";
    EXPECT_EQ(Wert("GEBUCHT", C), QStringLiteral("N"));
    // Db.Count serves here to fetch a number from the table, the LFDNR of the new row, which the
    // list must then find without being opened again.
    EXPECT_TRUE(liste->FindLfdnr(Db.Count(QStringLiteral("select LFDNR from INVENTUR where ARTIKELLFDNR=%1").arg(C))))
        << "a created row is in the list";

    // A row with an earlier count date is changed; a booked row in the file stays open here.
    Db.Exec(QStringLiteral("update INVENTUR set BESTANDINVENTUR=7, ZAEHLDATUM='2026-01-01' where ARTIKELLFDNR=%1").arg(A));
    // B is open again and has the same count date as the file. It is changed all the same, so only
    // a later date in the table holds the import back.
    Db.Exec(QStringLiteral("update INVENTUR set GEBUCHT='N' where ARTIKELLFDNR=%1").arg(B));
    ergebnis = InventurXmlLesen(datei, Stichtag, *Liste());
    // A, B and C are all written now, C over the row that the first import created.
    EXPECT_EQ(ergebnis.Geaendert, 3);
    EXPECT_EQ(Gezaehlt(A), QStringLiteral("2.50"));
    // The fraction ,4375 has to come back as exactly 10:30, without a rounding error of seconds.
    EXPECT_EQ(Db.DateTime(QStringLiteral("select ERFASSTAM from INVENTUR where ARTIKELLFDNR=%1").arg(A)),
              QDateTime(QDate(2026, 1, 2), QTime(10, 30)));
    // The file has B as booked (-1), yet all three rows are open after the import.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from INVENTUR where GEBUCHT='N'")), 3);
}

TEST_F(InventurXml, FilesAreReadAsFarAsTheyHoldCountsOfTheReferenceDay)
{
    const QByteArray kopf = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n";
    const QString a = QString::number(A);
    // A case has either a text in Fehler and must be refused, or an empty one and must be read
    // with the given numbers. For refused files the numbers are not looked at. An element of
    // another day or without all its children counts as read but not as faulty, hence {2, 0, 0,
    // 0}; an article that does not exist is faulty and does not stop the elements after it, hence
    // {3, 1, 0, 2}.
    const struct {
        const char *Name;
        QByteArray Inhalt;
        QString Fehler; // part of the message of a refused file
        std::array<int, 4> Zahlen; // elements, created, changed, faulty
        const char *Bestand;       // A's count afterwards ("": no row)
    } cases[] = {
        {"no XML", "das ist keine Inventur", QStringLiteral("kein gültiges XML"), {}, ""},
        {"broken XML", kopf + "<Brelvik_Tessaro_Inventur>" + DS(a), QStringLiteral("kein gültiges XML"), {}, ""},
        {"an external entity", kopf + "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                      "<Brelvik_Tessaro_Inventur>" + DS(QStringLiteral("&e;")) + "</Brelvik_Tessaro_Inventur>",
         QStringLiteral("Dokumenttyp"), {}, ""},
        {"another root", kopf + "<Inventur>" + DS(a) + "</Inventur>", QStringLiteral("Keine gültigen Inventurdaten!"), {}, ""},
        {"no children", kopf + "<Inventur/>", QString(), {0, 0, 0, 0}, ""},
        {"the root in other letters", kopf + "<BRELVIK_tessaro_inventur>" + DS(a) + "</BRELVIK_tessaro_inventur>",
         QString(), {1, 1, 0, 0}, "4.00"},
        {"a point as separator, an unreadable stock", kopf + "<Brelvik_Tessaro_Inventur>" + DS(a, QStringLiteral("3.5")) +
                                  DS(QString::number(B), QStringLiteral("viel")) + "</Brelvik_Tessaro_Inventur>",
         QString(), {2, 2, 0, 0}, "3.50"},
        {"another reference day, an incomplete element", kopf + "<Brelvik_Tessaro_Inventur>" +
                                  DS(a, QStringLiteral("4"), QStringLiteral("46023")) +
                                  DS(a, QStringLiteral("4"), QStringLiteral("46022"), false) + "</Brelvik_Tessaro_Inventur>",
         QString(), {2, 0, 0, 0}, ""},
        {"articles that do not exist", kopf + "<Brelvik_Tessaro_Inventur>" + DS(QStringLiteral("999999")) +
                                  DS(QStringLiteral("nummer")) + DS(a) + "</Brelvik_Tessaro_Inventur>",
         QString(), {3, 1, 0, 2}, "4.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts without rows; otherwise A's row from an earlier case would be changed
        // instead of created and the numbers would shift.
        Db.Exec(QStringLiteral("delete from INVENTUR"));
        // Works on a copy, because replace changes the array it is called on and the cases are
        // const.
        const QString datei = Datei(QByteArray(c.Inhalt).replace("%LAGER%", QByteArray::number(Lager)));
        TZNObjHandle<TInventur> liste = Liste();
        try {
            const TInventurImport ergebnis = InventurXmlLesen(datei, Stichtag, *liste);
            // Reached only when nothing was thrown, so a file that should have been refused fails
            // here.
            EXPECT_TRUE(c.Fehler.isEmpty());
            EXPECT_EQ((std::array<int, 4>{ergebnis.Elemente, ergebnis.Angelegt, ergebnis.Geaendert, ergebnis.Fehlerhaft}),
                      c.Zahlen);
        } catch (const EInventurDatei &fehler) {
            // The test for an empty Fehler is needed because every text contains the empty one;
            // without it an unexpected refusal would pass.
            EXPECT_TRUE(!c.Fehler.isEmpty() && fehler.Message().contains(c.Fehler)) << fehler.Message().toStdString();
        }
        // Checked after a refusal too. In the case of the broken XML the element itself is
        // complete, and still no row may be left behind.
        EXPECT_EQ(Gezaehlt(A), QLatin1String(c.Bestand));
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from INVENTUR where GEBUCHT='J'")), 0);
    }
}

TEST_F(InventurXml, TheSummaryAddsTheNoteWhenNothingWasWrittenOrSomethingFailed)
{
    const QString note = QStringLiteral("\r\n\r\nBitte beachten, dass Inventurbuchungen nur dann\r\neingelesen werden "
                                        "können, wenn die Artikelstammdaten\r\nexistieren.");
    // The numbers are elements, created, changed and faulty. Here 1000 + 234 covers all 1234
    // elements and none is faulty, so the text ends without the note. Thousands are set off with a
    // point.
    EXPECT_EQ(InventurImportMeldung({1234, 1000, 234, 0}),
              QStringLiteral("Es wurden 1.234 Importdatensätze bearbeitet:\r\n1.000 Inventurdatensätze wurden "
                             "angelegt,\r\n234 Inventurdatensätze wurden geändert,\r\n0 Inventurdatensätze waren "
                             "fehlerhaft."));
    // Nothing faulty, but nothing written either: the note is added. The next line has one row
    // written and one faulty, and a single faulty one is enough.
    EXPECT_TRUE(InventurImportMeldung({2, 0, 0, 0}).endsWith(note));
    EXPECT_TRUE(InventurImportMeldung({2, 1, 0, 1}).endsWith(note));
}

TEST_F(InventurXml, AStoppedExportKeepsItsRowsAndAFailedOneTheFileThatWasThere)
{
    Zeile(A, QStringLiteral("1, '2026-01-02', 0, 'N', 'TST', '2026-01-02'"));
    Zeile(B, QStringLiteral("2, '2026-01-02', 0, 'N', 'TST', '2026-01-02'"));
    const QString datei = Dir.filePath(QStringLiteral("inventur.xml"));
    int schritte = 0;
    // The callback answers whether to go on: true at the first call, false at the second. Stopping
    // is not an error, and the file is written with the one row reached by then.
    InventurXmlSchreiben(*Liste(), datei, [&schritte] { return ++schritte <= 1; });
    EXPECT_EQ(Inhalt(datei).count("<DS "), 1);

    // The file of the stopped export serves as the one that was there before.
    const QByteArray vorher = Inhalt(datei);
    // An exception from the callback reaches the caller, and the old file must then be unchanged
    // byte for byte, not emptied or half written.
    EXPECT_THROW(InventurXmlSchreiben(*Liste(), datei, []() -> bool { throw EInventurDatei(QStringLiteral("weg")); }),
                 EInventurDatei);
    EXPECT_EQ(Inhalt(datei), vorher);
    try {
        // The export does not create a missing folder. It reports an EInventurDatei whose message
        // speaks of the file.
        InventurXmlSchreiben(*Liste(), Dir.filePath(QStringLiteral("fehlt/inventur.xml")));
        ADD_FAILURE() << "a folder that does not exist";
    } catch (const EInventurDatei &fehler) {
        EXPECT_TRUE(fehler.Message().startsWith(QStringLiteral("Die Datei "))) << fehler.Message().toStdString();
        EXPECT_TRUE(fehler.Message().contains(QStringLiteral("konnte nicht geschrieben werden")));
    }
}
