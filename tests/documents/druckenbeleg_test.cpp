// The print data of sales and purchase documents over stored documents:
// the positions table with its running totals, printed numbers and
// subtotal rows, serial numbers in the text, net and gross prices, what
// ExtInit prepares for the kind printed, the export switches and a
// document deleted before it was printed.

#include "druckensupport/druckensupport.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "documents/druckenbeleg.h"
#include "model/btobj.h"
#include "printing/lladrgruppeitem.h"
#include "printing/druckmail.h"
#include "printing/llitems.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

class DruckenBeleg : public TDruckenTest {
protected:
    int Rechnung(const QString &assignments = QString())
    {
        const int kunde = Db.Adresse(QString::number(Db.NewLfdnr()), QStringLiteral("K"));
        return Db.Beleg("A", 4, QStringLiteral("RG-%1").arg(Db.NewLfdnr()),
                        QStringLiteral("KUNDENLFDNR=%1, ZAHLUNGIN=14, SKONTOTAGE=7, NAME='Meier'").arg(kunde) +
                            (assignments.isEmpty() ? QString() : u',' + assignments));
    }
    std::unique_ptr<TDruckenAuftrag> Auftrag(int beleg, int kind)
    {
        auto drucken = std::make_unique<TDruckenAuftrag>();
        drucken->LfdnrListe.Add(beleg);
        drucken->ExtInit(kind);
        drucken->FirstMaster();
        return drucken;
    }
};

} // namespace

// A hidden price is neither shown (nor its net price or its tax rate) nor
// added, an alternative shows its price without adding it, subtotal rows
// carry the totals so far with "#zw" and "#zwb", the block totals restart
// after "#zwb", and text, remark and subtotal rows keep the position number
// of the row before. Remarks print only under the user's setting; hidden
// positions never.
TEST_F(DruckenBeleg, PositionsCarryTheirTotalsAndNumbers)
{
    const int beleg = Rechnung();
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Schrank"), "2", "10", "20");
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("ohne Preis"), "1", "5", "5", QStringLiteral("PREISANZEIGEN='N'"));
    Zeile(beleg, QStringLiteral("AP"), QStringLiteral("Alternative"), "1", "7", "7");
    Zeile(beleg, QStringLiteral("ZSB"), QStringLiteral("Block"), "0", "0", "0");
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Tisch"), "3", "1", "3");
    Zeile(beleg, QStringLiteral("Text"), QStringLiteral("Hinweis"), "0", "0", "0");
    Zeile(beleg, QStringLiteral("Bem"), QStringLiteral("intern"), "0", "0", "0");
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("versteckt"), "1", "1", "1", QStringLiteral("POSITIONANZEIGEN='N'"));
    Zeile(beleg, QStringLiteral("ZS"), QStringLiteral("Summe"), "0", "0", "0");

    const QStringList names = {"Bezeichnung", "PosDruck", "Übertrag", "ÜbertragBlock", "SummeMenge",
                               "SummeMengeBlock", "GPREIS", "TextPos", "EPreis_Netto", "GPreis_Netto",
                               "SteuerProzent"};
    auto drucken = Auftrag(beleg, 4);
    const auto rows = Zeilen(*drucken, names);
    struct TErwartet {
        const char *Bezeichnung, *PosDruck, *Uebertrag, *Block, *Menge, *MengeBlock;
        bool Preis;
        const char *TextPos;
    };
    const TErwartet erwartet[] = {
        {"Schrank", "1.00", "20.00", "20.00", "2.00", "2.00", true, "false"},
        {"ohne Preis", "1.00", "20.00", "20.00", "2.00", "2.00", false, "false"},
        {"Alternative", "2.00", "20.00", "20.00", "2.00", "2.00", true, "false"},
        {"#zwb", "2.00", "20.00", "20.00", "2.00", "2.00", false, "true"},
        {"Tisch", "3.00", "23.00", "3.00", "5.00", "3.00", true, "false"},
        {"Hinweis", "3.00", "23.00", "3.00", "5.00", "3.00", true, "true"},
        {"#zw", "3.00", "23.00", "3.00", "5.00", "3.00", false, "true"},
    };
    ASSERT_EQ(rows.size(), std::size(erwartet));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(erwartet[i].Bezeichnung);
        const auto &row = rows[i];
        EXPECT_EQ(row["Bezeichnung"], QLatin1String(erwartet[i].Bezeichnung));
        EXPECT_EQ(row["PosDruck"], QLatin1String(erwartet[i].PosDruck));
        EXPECT_EQ(row["Übertrag"], QLatin1String(erwartet[i].Uebertrag));
        EXPECT_EQ(row["ÜbertragBlock"], QLatin1String(erwartet[i].Block));
        EXPECT_EQ(row["SummeMenge"], QLatin1String(erwartet[i].Menge));
        EXPECT_EQ(row["SummeMengeBlock"], QLatin1String(erwartet[i].MengeBlock));
        EXPECT_EQ(!row["GPREIS"].isEmpty(), erwartet[i].Preis);
        // The net prices and the rate as well: a hidden price is not printed in another form.
        for (const char *preis : {"EPreis_Netto", "GPreis_Netto", "SteuerProzent"})
            EXPECT_EQ(!row[QLatin1String(preis)].isEmpty(), erwartet[i].Preis) << preis;
        EXPECT_EQ(row["TextPos"], QLatin1String(erwartet[i].TextPos));
    }

    UserSetting(QStringLiteral("AtrDruckBemerkungpos"), QStringLiteral("J"));
    auto mitBemerkung = Auftrag(beleg, 4);
    const auto alle = Zeilen(*mitBemerkung, {"Bezeichnung"});
    ASSERT_EQ(alle.size(), std::size(erwartet) + 1);
    EXPECT_EQ(alle[6]["Bezeichnung"], QStringLiteral("intern"));
}

// A line without quantity, prices, article and article number is a text
// line; what is below 0.0001 still counts as zero.
TEST_F(DruckenBeleg, TextPosCountsTinyValuesAsZero)
{
    const int beleg = Rechnung();
    struct TFall {
        const char *Epreis;
        const char *ArtikelNr;
        const char *TextPos;
    } faelle[] = {{"0", "", "true"}, {"0.00005", "", "true"}, {"0.0002", "", "false"}, {"0", "A-1", "false"}};
    for (const TFall &fall : faelle)
        Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("x"), "0", fall.Epreis, "0",
              QStringLiteral("ARTIKELNR='%1'").arg(QLatin1String(fall.ArtikelNr)));
    auto drucken = Auftrag(beleg, 4);
    const auto rows = Zeilen(*drucken, {"TextPos"});
    ASSERT_EQ(rows.size(), std::size(faelle));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]["TextPos"], QLatin1String(faelle[i].TextPos)) << faelle[i].Epreis << faelle[i].ArtikelNr;
}

// Serial numbers follow the position's text after "¶", or stand alone;
// switched off they stay out of the text. Purchase documents print the
// supplier's article number where there is one.
TEST_F(DruckenBeleg, SerialNumbersGoIntoTheText)
{
    const int beleg = Rechnung();
    const int ohneText = Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Router"), "2", "10", "20");
    const int mitText = Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Switch"), "2", "10", "20",
                              QStringLiteral("TEXT='Farbe: blau'"));
    for (int zeile : {ohneText, mitText}) {
        Seriennummer(zeile, QStringLiteral("A1"));
        Seriennummer(zeile, QStringLiteral("A2"));
    }
    auto drucken = Auftrag(beleg, 4);
    auto rows = Zeilen(*drucken, {"Text", "Seriennummern"});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["Text"], QStringLiteral("Serien-Nr.: A1, A2"));
    EXPECT_EQ(rows[1]["Text"], QStringLiteral("Farbe: blau") + QChar(0xB6) + QStringLiteral("Serien-Nr.: A1, A2"));
    EXPECT_EQ(rows[1]["Seriennummern"], QStringLiteral("A1, A2"));

    Setting(QStringLiteral("AtrPrtSernrToText"), QStringLiteral("N"));
    auto ohne = Auftrag(beleg, 4);
    rows = Zeilen(*ohne, {"Text", "Seriennummern"});
    EXPECT_EQ(rows[1]["Text"], QStringLiteral("Farbe: blau"));
    EXPECT_EQ(rows[1]["Seriennummern"], QStringLiteral("A1, A2"));

    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("BE-1"), QStringLiteral("KUNDENLFDNR=%1").arg(lieferant));
    Zeile(bestellung, QStringLiteral("Pos"), QStringLiteral("a"), "1", "1", "1",
          QStringLiteral("ARTIKELNR='EIGEN', LIEFERANTARTIKELNR='LF-9'"));
    const int sernr = Zeile(bestellung, QStringLiteral("Pos"), QStringLiteral("b"), "1", "1", "1",
                            QStringLiteral("ARTIKELNR='EIGEN2'"));
    Seriennummer(sernr, QStringLiteral("B7"), true);
    TDruckenBestellung einkauf;
    einkauf.LfdnrListe.Add(bestellung);
    einkauf.ExtInit(2);
    einkauf.FirstMaster();
    rows = Zeilen(einkauf, {"Artikelnr", "Text"});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["Artikelnr"], QStringLiteral("LF-9"));
    EXPECT_EQ(rows[1]["Artikelnr"], QStringLiteral("EIGEN2"));
    EXPECT_EQ(rows[1]["Text"], QStringLiteral("Serien-Nr.: B7"));
}

// Prices including tax give the net value at the position's rate on the
// document's date, prices without tax the gross value; any other setting
// shows the stored prices in all four.
TEST_F(DruckenBeleg, NetAndGrossPricesFollowTheTaxSetting)
{
    struct TFall {
        const char *Inkl, *Epreis, *Gpreis;
        const char *ENetto, *EBrutto, *GNetto, *GBrutto;
    } faelle[] = {
        {"J", "59.50", "119.00", "50.00", "59.50", "100.00", "119.00"},
        {"N", "50.00", "100.00", "50.00", "59.50", "100.00", "119.00"},
        {"0", "50.00", "100.00", "50.00", "50.00", "100.00", "100.00"},
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Inkl);
        const int beleg = Rechnung(QStringLiteral("STEUERINKL='%1'").arg(QLatin1String(fall.Inkl)));
        Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("x"), "2", fall.Epreis, fall.Gpreis);
        auto drucken = Auftrag(beleg, 4);
        const auto rows = Zeilen(*drucken, {"EPreis_Netto", "EPreis_Brutto", "GPreis_Netto", "GPreis_Brutto"});
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows[0]["EPreis_Netto"], QLatin1String(fall.ENetto));
        EXPECT_EQ(rows[0]["EPreis_Brutto"], QLatin1String(fall.EBrutto));
        EXPECT_EQ(rows[0]["GPreis_Netto"], QLatin1String(fall.GNetto));
        EXPECT_EQ(rows[0]["GPreis_Brutto"], QLatin1String(fall.GBrutto));
    }
}

// What the kind printed prepares: the kind's own date shows the document
// date only when the document is of that kind; the head and foot texts of
// the kind; the salutation in the head text; the payment dates; the rates
// at the document's date; the title with the number; the contact persons
// as recipients.
TEST_F(DruckenBeleg, ExtInitPreparesTheKindPrinted)
{
    const int kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, VORNAME, NAME, EMAIL) values "
                           "(%1, %2, 'Eva', 'Meier', 'eva@meier.example')")
                .arg(Db.NewLfdnr())
                .arg(kunde));
    Db.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, VORNAME, NAME) values (%1, %2, 'Ohne', 'Mail')")
                .arg(Db.NewLfdnr())
                .arg(kunde));
    const int ab = Db.Beleg("A", 2, QStringLiteral("AB-7"),
                            QStringLiteral("KUNDENLFDNR=%1, DATUM='2026-12-12', LSDATUM='2026-12-20', "
                                           "ABDATUM='2026-11-01', ZAHLUNGIN=14, SKONTOTAGE=7, ANREDE='Frau', "
                                           "NAME='Meier', KOPFTEXT='#BRIEFANREDE, wir liefern:'")
                                .arg(kunde));
    auto lieferschein = Auftrag(ab, 3);
    EXPECT_EQ(Text(*lieferschein, QStringLiteral("LSDATUM")), QStringLiteral("20.12.2026"));
    EXPECT_EQ(Text(*lieferschein, QStringLiteral("Kopfzeile")),
              QStringLiteral("Wir liefern Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"));
    auto bestaetigung = Auftrag(ab, 2);
    EXPECT_EQ(Text(*bestaetigung, QStringLiteral("ABDATUM")), QStringLiteral("12.12.2026"));
    auto rechnung = Auftrag(ab, 4);
    EXPECT_EQ(Text(*rechnung, QStringLiteral("Kopfzeile")),
              QStringLiteral("Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"));
    EXPECT_EQ(Text(*rechnung, QStringLiteral("ZahlbarBisDatum")), QStringLiteral("26.12.2026"));
    EXPECT_EQ(Text(*rechnung, QStringLiteral("SkontoBisDatum")), QStringLiteral("19.12.2026"));
    const QString anrede = Text(*rechnung, QStringLiteral("Kunde_Briefanrede"));
    EXPECT_TRUE(anrede.contains(QStringLiteral("Meier"))) << anrede.toStdString();
    EXPECT_EQ(Text(*rechnung, QStringLiteral("Kopftext_1")), anrede + QStringLiteral(", wir liefern:"));
    EXPECT_EQ(Text(*rechnung, QStringLiteral("Steuersatz1")), QStringLiteral("19"));
    EXPECT_EQ(Text(*rechnung, QStringLiteral("Steuersatz2")), QStringLiteral("7"));
    rechnung->Titel = QStringLiteral("Rechnung");
    QString titel;
    rechnung->ReplaceTitel(titel);
    EXPECT_EQ(titel, QStringLiteral("Rechnung Nr. AB-7"));
    QStringList empfaenger;
    rechnung->FillEMailToItems(empfaenger);
    EXPECT_EQ(empfaenger, QStringList{QStringLiteral("eva@meier.example\tEva Meier")});
    EXPECT_EQ(rechnung->EMailToVoreinstellung, QStringLiteral("#Kunde_EMail"));
    EXPECT_TRUE(Item(*rechnung, QStringLiteral("Kunde_Gruppe")));
    EXPECT_TRUE(dynamic_cast<TLLAdrGruppeItem *>(Item(*rechnung, QStringLiteral("Kunde_Gruppe"))));
}

// Only invoices export on the sales side, only requests and orders on the
// purchase side; a refused right switches the export off.
TEST_F(DruckenBeleg, OnlyInvoicesAndOrdersExport)
{
    Setting(QStringLiteral("AtrExpBeiDruckenNoMailDef"), QStringLiteral("1"));
    Setting(QStringLiteral("AtrExpBeiDruckenDef"), QStringLiteral("2"));
    Setting(QStringLiteral("BstExpBeiDruckenBA"), QStringLiteral("3"));
    Setting(QStringLiteral("BstExpBeiDruckenBE"), QStringLiteral("4"));
    const int beleg = Rechnung();
    for (int kind = 1; kind <= 6; ++kind) {
        TDruckenAuftrag drucken;
        drucken.LfdnrListe.Add(beleg);
        drucken.ExtInit(kind);
        EXPECT_EQ(drucken.ExportDefOhneMail(), kind == 4 ? 1 : 0) << kind;
        EXPECT_EQ(drucken.ExportDefMail(), kind == 4 ? 2 : 0) << kind;
    }
    for (int kind = 1; kind <= 5; ++kind) {
        TDruckenBestellung drucken;
        drucken.ExtInit(kind);
        EXPECT_EQ(drucken.ExportDefOhneMail(), kind == 1 ? 3 : kind == 2 ? 4 : 0) << kind;
    }
    EXPECT_EQ(Rights, (QList<int>{49167, 57355, 57355}));
    Refused = {49167, 57355};
    TDruckenAuftrag verweigert;
    verweigert.ExtInit(4);
    EXPECT_EQ(verweigert.ExportDefOhneMail() + verweigert.ExportDefMail(), 0);
    TDruckenBestellung verweigertEinkauf;
    verweigertEinkauf.ExtInit(2);
    EXPECT_EQ(verweigertEinkauf.ExportDefOhneMail(), 0);
}

// Two addresses in a row with the same record number read their group text
// once; no address reads nothing.
TEST_F(DruckenBeleg, GroupItemAsksOncePerAddress)
{
    const int beleg = Rechnung();
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("a"), "1", "1", "1");
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("b"), "1", "1", "1");
    auto drucken = Auftrag(beleg, 4);
    TZNObjHandle<TAtrpos> positionen = TAtrpos::GetObjHandle();
    TLLAdrGruppeItem item(drucken.get(), false, true, QStringLiteral("Gruppe"), positionen.get());
    positionen->OpenEmpty();
    EXPECT_EQ(item.Get_TEXT(), QString());
    EXPECT_EQ(item.Abfragen(), 0);
    positionen->Set_FltAuftragLfdnr(beleg);
    positionen->Open();
    for (positionen->First(); !positionen->Eof(); positionen->Next())
        item.Get_TEXT();
    EXPECT_EQ(item.Abfragen(), 1);
    EXPECT_THROW(TLLAdrGruppeItem(drucken.get(), false, true, QStringLiteral("Gruppe"), nullptr), std::exception);
}

// Printed to e-mail, each of three invoices makes its own mail with the
// printed file, the order export's file and, with the send switch, the
// definition without its command lines; printed to a file, the export for
// the other outputs writes its file beside.
TEST_F(DruckenBeleg, InvoicesExportOnPrintingAndMailOneByOne)
{
    Setting(QStringLiteral("AtrExpBeiDruckenDef"), QStringLiteral("1"));
    Setting(QStringLiteral("AtrExpBeiDruckenNoMailDef"), QStringLiteral("1"));
    Setting(QStringLiteral("AtrExpBeiDruckenSendDef"), QStringLiteral("J"));
    const QString exportDir = Dir->filePath(QStringLiteral("export"));
    QDir().mkpath(exportDir);
    SettingBin(QStringLiteral("AtrExpVerzeichnis1"), exportDir);
    Setting(QStringLiteral("AtrExpDateiname1"), QStringLiteral("RG #Auftrag.Auftragnr.xml"));
    std::vector<TDruckMail> mails;
    const TDruckMailPort previous = SetDruckMailPort([&mails](const TDruckMail &mail) {
        mails.push_back(mail);
        return TDruckMailResult{};
    });
    const auto restore = qScopeGuard([previous] { SetDruckMailPort(previous); });

    TDruckenAuftrag drucken;
    for (int i = 0; i < 3; ++i) {
        const int beleg = Rechnung();
        Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Schrank"), "1", "10", "10");
        drucken.LfdnrListe.Add(beleg);
    }
    drucken.ExtInit(4);
    EXPECT_TRUE(drucken.MehrereBelege);
    drucken.EMailAnlageVorlage = Dir->filePath(QStringLiteral("mail/Rechnung #AUFTRAGNR.pdf"));
    drucken.EMailAnlageTyp = QStringLiteral("PDF");
    drucken.EMailToVorlage = QStringLiteral("kunde@example.com");
    Drucke(drucken, QStringLiteral("AtrLRG"), 5);
    ASSERT_EQ(mails.size(), 3U);
    for (const TDruckMail &mail : mails) {
        ASSERT_EQ(mail.Attachments.size(), 3) << mail.Attachments.join(u'|').toStdString();
        EXPECT_TRUE(mail.Attachments[0].endsWith(QStringLiteral(".pdf")));
        EXPECT_TRUE(QFileInfo(mail.Attachments[1]).fileName().startsWith(QStringLiteral("RG ")));
        EXPECT_TRUE(QFileInfo::exists(mail.Attachments[1]));
        EXPECT_EQ(QFileInfo(mail.Attachments[2]).fileName(), QStringLiteral("Importdefinition für Brelvik-Tessaro.xml"));
    }
    TStringList definition;
    definition.LoadFromFile(mails[0].Attachments[2]);
    ASSERT_GT(definition.Count(), 0);
    for (int i = 0; i < definition.Count(); ++i)
        EXPECT_FALSE(definition[i].startsWith(QStringLiteral("!Begin"), Qt::CaseInsensitive)) << definition[i].toStdString();

    QDir(exportDir).removeRecursively();
    QDir().mkpath(exportDir);
    TDruckenAuftrag datei;
    datei.LfdnrListe.Add(drucken.LfdnrListe[0]);
    datei.ExtInit(4);
    EXPECT_FALSE(Drucke(datei, QStringLiteral("AtrLRG")).isEmpty());
    EXPECT_EQ(QDir(exportDir).entryList(QDir::Files).size(), 1);
}

// A listed document deleted meanwhile is left out with a note, the others
// print; a company logo that is no picture prints empty and is logged.
TEST_F(DruckenBeleg, DeletedDocumentsAndUnreadableLogos)
{
    Setting(QStringLiteral("AtrFirmenlogoGrafikShow"), QStringLiteral("J"));
    SettingBin(QStringLiteral("AtrFirmenlogoGrafik"), QStringLiteral("kein Bild"));
    const int a = Rechnung(), b = Rechnung();
    TLogCapture log;
    TDruckenAuftrag drucken;
    drucken.LfdnrListe.Add(a);
    drucken.LfdnrListe.Add(999999);
    drucken.LfdnrListe.Add(b);
    drucken.ExtInit(4);
    EXPECT_TRUE(static_cast<TLLGrafikItem *>(Item(drucken, QStringLiteral("FirmenLogoBild")))->Bitmap.isNull());
    EXPECT_TRUE(log.Lines.join(u'\n').contains(QStringLiteral("Firmenlogo"))) << log.Lines.join(u'\n').toStdString();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("999999 ist nicht mehr vorhanden"));
    Drucke(drucken, QStringLiteral("AtrLRG"), 4);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Hooks->Previews.size(), 2U);
}
