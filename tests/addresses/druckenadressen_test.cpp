// The print data of the address windows over rows of a real company: labels
// and lists of addresses with their group and country items, the contact
// durations as the forms read them, a supplier's margins, the article
// selection of a customer's purchases, task priorities and the group texts
// of a supplier's serial numbers.

#include "druckensupport/druckensupport.h"

#include "addresses/druckenadressen.h"
#include "db/zndbobject.h"
#include "model/btobj.h"
#include "printing/lladrgruppeitem.h"
#include "printwindows/standardformulare/briefformular.h"
#include "schemasupport/tableclasstestdb.h"

namespace {

class DruckenAdressen : public TDruckenTest {
protected:
    int Adresse(const char *nr, const char *art, const char *name)
    {
        const int lfdnr = Db.Adresse(QLatin1String(nr), QLatin1String(art));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME = '%1' where LFDNR = %2").arg(QLatin1String(name)).arg(lfdnr));
        return lfdnr;
    }
    void Gruppe(int adresse, const char *kurz)
    {
        const int gruppe = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ) values (%1, '%2')").arg(gruppe).arg(QLatin1String(kurz)));
        Db.Exec(QStringLiteral("insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (%1, %2, %3)")
                    .arg(Db.NewLfdnr())
                    .arg(adresse)
                    .arg(gruppe));
    }
    static QStringList Namen(TCustomBTDrucken &drucken, bool variablen)
    {
        QStringList namen;
        if (variablen) {
            for (drucken.FirstMaster(); !drucken.EOFMaster(); drucken.NextMaster())
                namen << Text(drucken, QStringLiteral("NAME"));
        } else {
            for (const auto &zeile : Zeilen(drucken, {QStringLiteral("NAME")}))
                namen << zeile[QStringLiteral("NAME")];
        }
        return namen;
    }
};

} // namespace

// The customers of the list as labels (one per address, the fields as
// variables) and as the rows of a list; one label by key, whatever the
// list's filter; a key whose row is gone and a filter that matches nothing
// print nothing. The group item replaces the raw column and the recipient
// is the address's own e-mail on labels.
TEST_F(DruckenAdressen, CustomersAsLabelsAndAsList)
{
    const int adler = Adresse("1", "K", "Adler");
    Adresse("2", "K", "Berger");
    const int lieferant = Adresse("3", "L", "Clausen");
    Gruppe(adler, "Handel");
    auto kunden = TAdressen::GetObjHandle();
    kunden->InitFilter();
    kunden->Set_FltArt(QStringLiteral("K"));

    TDruckenAdresse etiketten(QStringLiteral("E"));
    etiketten.Init(kunden.get(), {}, 0);
    EXPECT_EQ(Namen(etiketten, true), QStringList({"Adler", "Berger"}));
    etiketten.FirstMaster();
    EXPECT_EQ(Text(etiketten, QStringLiteral("Gruppe")), QStringLiteral("Handel"));
    EXPECT_EQ(Text(etiketten, QStringLiteral("KdNr")), QStringLiteral("1"));
    EXPECT_EQ(etiketten.EMailToVoreinstellung, QStringLiteral("#EMail"));
    EXPECT_FALSE(etiketten.FindItem(true, false, QStringLiteral("GRUPPE")) &&
                 !dynamic_cast<TLLAdrGruppeItem *>(etiketten.FindItem(true, false, QStringLiteral("GRUPPE"))));
    for (const char *name : {"Land-Name", "Land_Name", "Mark", "Seit"})
        EXPECT_NE(etiketten.FindItem(true, false, QLatin1String(name)), nullptr) << name;

    TDruckenAdresse liste(QStringLiteral("L"));
    liste.Init(kunden.get(), {}, 0);
    EXPECT_EQ(Namen(liste, false), QStringList({"Adler", "Berger"}));
    EXPECT_NE(liste.FindItem(false, true, QStringLiteral("Gruppe")), nullptr);
    EXPECT_TRUE(liste.EMailToVoreinstellung.isEmpty());

    TDruckenAdresse einer(QStringLiteral("E"));
    einer.Init(kunden.get(), {}, lieferant);
    EXPECT_EQ(Namen(einer, true), QStringList({"Clausen"}));
    TDruckenAdresse weg(QStringLiteral("E"));
    weg.Init(kunden.get(), {}, 999999);
    EXPECT_TRUE(Namen(weg, true).isEmpty());
    kunden->Set_FltArt(QStringLiteral("X"));
    TDruckenAdresse leer(QStringLiteral("L"));
    leer.Init(kunden.get(), {}, 0);
    EXPECT_TRUE(Namen(leer, false).isEmpty());
}

// A list's group texts are read in one transaction that lasts as long as
// the print: a group renamed meanwhile shows in the rows read after it, the
// end of the print ends the transaction, and the next print reads the group
// of the one address afresh.
TEST_F(DruckenAdressen, GroupTextsShareOneTransactionPerPrint)
{
    const int adler = Adresse("1", "K", "Adler");
    Gruppe(adler, "Handel");
    Gruppe(Adresse("2", "K", "Berger"), "Export");
    const QString transaktionen =
        QStringLiteral("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = current_connection");
    const int vorher = Db.Count(transaktionen);
    TBriefFormular form;
    form.Modul = QStringLiteral("Kun");
    form.Liste = true;
    form.Spalten = {{QStringLiteral("Gruppen"), QStringLiteral("Gruppe"), 40}};
    WriteForm(Dir->filePath(form.Modul), BriefProjekt(form));
    auto kunden = TAdressen::GetObjHandle();
    kunden->InitFilter();
    kunden->Set_FltArt(QStringLiteral("K"));
    auto gruppen = [](TCustomDrucken &drucken) {
        QStringList texte;
        for (const auto &zeile : Zeilen(drucken, {QStringLiteral("Gruppe")}))
            texte << zeile[QStringLiteral("Gruppe")];
        return texte;
    };

    TDruckenAdresse liste(QStringLiteral("L"));
    liste.Init(kunden.get(), {}, 0);
    EXPECT_EQ(gruppen(liste), QStringList({"Handel", "Export"}));
    EXPECT_EQ(Db.Count(transaktionen), vorher + 1);
    Db.Exec(QStringLiteral("update GRUPPEN set KURZBEZ = 'Ausland' where KURZBEZ = 'Export'"));
    EXPECT_EQ(gruppen(liste), QStringList({"Handel", "Ausland"}));
    EXPECT_EQ(Db.Count(transaktionen), vorher + 1);
    ASSERT_FALSE(Drucke(liste, form.Modul).isEmpty());
    EXPECT_EQ(Db.Count(transaktionen), vorher);

    TDruckenAdresse einer(QStringLiteral("L"));
    einer.Init(kunden.get(), {}, adler);
    ASSERT_FALSE(Drucke(einer, form.Modul).isEmpty());
    Db.Exec(QStringLiteral("update GRUPPEN set KURZBEZ = 'Großhandel' where KURZBEZ = 'Handel'"));
    ASSERT_FALSE(Drucke(einer, form.Modul).isEmpty());
    EXPECT_EQ(gruppen(einer), QStringList({"Großhandel"}));
}

// A list prints the rows its Init read: the engine's first-record pass and
// the print walk that one read again instead of reading the addresses
// anew, every row is printed; the next print reads them afresh and shows a
// customer added meanwhile.
TEST_F(DruckenAdressen, AListPrintsTheRowsItsInitReadAndTheNextPrintReadsAfresh)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    Adresse("1", "K", "Adler");
    Adresse("2", "K", "Berger");
    TBriefFormular form;
    form.Modul = QStringLiteral("Kun");
    form.Liste = true;
    form.Spalten = {{QStringLiteral("Name"), QStringLiteral("NAME"), 40}};
    WriteForm(Dir->filePath(form.Modul), BriefProjekt(form));
    auto kunden = TAdressen::GetObjHandle();
    kunden->InitFilter();
    kunden->Set_FltArt(QStringLiteral("K"));

    TDruckenAdresse liste(QStringLiteral("L"));
    liste.Init(kunden.get(), {}, 0);
    const int opens = ZNDBObjectCounters().Opens;
    const QString erste = PdfText(Drucke(liste, form.Modul));
    EXPECT_EQ(ZNDBObjectCounters().Opens, opens);
    EXPECT_TRUE(erste.contains(QStringLiteral("Adler")) && erste.contains(QStringLiteral("Berger"))) << erste.toStdString();

    Adresse("3", "K", "Clausen");
    const QString zweite = PdfText(Drucke(liste, form.Modul));
    EXPECT_TRUE(zweite.contains(QStringLiteral("Berger")) && zweite.contains(QStringLiteral("Clausen")))
        << zweite.toStdString();
}

// The durations' sum and average as the forms read them: regional comma,
// no trailing zeros, at most 15 significant digits.
TEST_F(DruckenAdressen, ContactDurationsAsText)
{
    struct TFall {
        std::vector<const char *> Dauern;
        const char *Summe, *Schnitt;
    } faelle[] = {{{"10", "20", "30"}, "60", "20"}, {{"10", "5"}, "15", "7,5"}, {{}, "0", "0"}, {{"10", "0", "0"}, "10", "3,33333333333333"}};
    for (const TFall &fall : faelle) {
        const int adresse = Db.Adresse(QString::number(Db.NewLfdnr()), QStringLiteral("K"));
        for (const char *dauer : fall.Dauern)
            Db.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, DAUER) values (%1, %2, %3)")
                        .arg(Db.NewLfdnr())
                        .arg(adresse)
                        .arg(QLatin1String(dauer)));
        TDruckenKontakte drucken(QStringLiteral("L"));
        drucken.Init(nullptr, {}, adresse);
        EXPECT_EQ(Text(drucken, QStringLiteral("SummeDauer")), QLatin1String(fall.Summe));
        EXPECT_EQ(Text(drucken, QStringLiteral("Durchschnitt")), QLatin1String(fall.Schnitt));
        drucken.FirstMaster();
        EXPECT_EQ(Zeilen(drucken, {QStringLiteral("DAUER")}).size(), fall.Dauern.size());
    }
    TDruckenKontaktliste liste(QStringLiteral("L"));
    liste.Init(nullptr, {}, 0);
    EXPECT_EQ(Text(liste, QStringLiteral("SummeDauer")), QStringLiteral("85"));
}

// A zero purchase or sales price (up to 0.0001) gives the margin 0; 10 and
// 15 give 50; a supplier's programme shows it per article.
TEST_F(DruckenAdressen, MarginOfTheSuppliersArticles)
{
    const struct {
        const char *Ek, *Vk, *Spanne;
    } faelle[] = {{"0", "15", "0"}, {"10", "0", "0"}, {"0.0001", "15", "0"}, {"10", "15", "50"}, {"3", "4", "33.3333"}};
    for (const auto &fall : faelle)
        EXPECT_EQ(Gewinnspanne(TBcd::Parse(QLatin1String(fall.Ek)), TBcd::Parse(QLatin1String(fall.Vk))),
                  TBcd::Parse(QLatin1String(fall.Spanne)))
            << fall.Ek << " " << fall.Vk;

    const int lieferant = Adresse("70001", "L", "Holz AG");
    Db.Artikel(QStringLiteral("A-1"), QStringLiteral("LIEFERANTLFDNR=%1, EKPREIS=10, VK1=15").arg(lieferant));
    Db.Artikel(QStringLiteral("A-2"), QStringLiteral("LIEFERANTLFDNR=%1, EKPREIS=0, VK1=15").arg(lieferant));
    Db.Artikel(QStringLiteral("A-3"), QStringLiteral("EKPREIS=1, VK1=2"));
    TDruckenLfrArtArtikel drucken(QStringLiteral("L"));
    drucken.Init(nullptr, {}, lieferant);
    drucken.FirstMaster();
    const auto zeilen = Zeilen(drucken, {QStringLiteral("ARTIKELNR"), QStringLiteral("Gewinnspanne")});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0][QStringLiteral("Gewinnspanne")], QStringLiteral("50.00"));
    EXPECT_EQ(zeilen[1][QStringLiteral("Gewinnspanne")], QStringLiteral("0.00"));
    EXPECT_EQ(drucken.EMailToVoreinstellung, QStringLiteral("#EMail"));
}

// A customer's purchases: an empty article list prints every position;
// with {A} and the mode set only A's; with the mode not set all but A's.
// Dates left empty show "-".
TEST_F(DruckenAdressen, CustomerArticlesBySelection)
{
    const int kunde = Adresse("10001", "K", "Meier");
    const int a = Db.Artikel(QStringLiteral("A"));
    const int b = Db.Artikel(QStringLiteral("B"));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("RG-1"), QStringLiteral("KUNDENLFDNR=%1").arg(kunde));
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("a"), "1", "1", "1", QStringLiteral("ARTIKELLFDNR=%1").arg(a));
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("b"), "1", "1", "1", QStringLiteral("ARTIKELLFDNR=%1").arg(b));
    Zeile(beleg, QStringLiteral("Text"), QStringLiteral("t"), "0", "0", "0");
    auto gedruckt = [&](const QList<qint64> &liste, bool zuDrucken) {
        TDruckenKunArt drucken(QStringLiteral("L"));
        drucken.ExtInit(nullptr, liste, {}, zuDrucken, {}, {}, kunde);
        drucken.FirstMaster();
        EXPECT_EQ(Text(drucken, QStringLiteral("DatumVon")), QStringLiteral("-"));
        EXPECT_EQ(Text(drucken, QStringLiteral("DatumBis")), QStringLiteral("-"));
        QStringList texte;
        for (const auto &zeile : Zeilen(drucken, {QStringLiteral("BEZEICHNUNG")}))
            texte << zeile[QStringLiteral("BEZEICHNUNG")];
        return texte.join(u',');
    };
    EXPECT_EQ(gedruckt({}, true), QStringLiteral("a,b"));
    EXPECT_EQ(gedruckt({a}, true), QStringLiteral("a"));
    EXPECT_EQ(gedruckt({a}, false), QStringLiteral("b"));
}

// Priorities 1 to 3 as letters; an empty or non-numeric column counts as
// 2; any other number shows nothing.
TEST_F(DruckenAdressen, TaskPriorityLetters)
{

    const std::pair<const char *, const char *> faelle[] = {
        {"1", "A"}, {"2", "B"}, {"3", "C"}, {"", "B"}, {"x", "B"}, {"0", ""}, {"4", ""}};
    for (const auto &[prioritaet, text] : faelle)
        EXPECT_EQ(PrioritaetText(QLatin1String(prioritaet)), QLatin1String(text)) << prioritaet;
}

// A supplier's serial numbers: the supplier's groups in "Gruppe", each
// number's customer groups in "Kunde_Gruppe".
TEST_F(DruckenAdressen, SupplierSerialNumbersShowBothGroups)
{
    const int lieferant = Adresse("70001", "L", "Holz AG");
    const int kunde1 = Adresse("10001", "K", "Adler");
    const int kunde2 = Adresse("10002", "K", "Berger");
    Gruppe(lieferant, "Zulieferer");
    Gruppe(kunde1, "Handel");
    Gruppe(kunde2, "Export");
    const int artikel = Db.Artikel(QStringLiteral("S-1"));
    for (int kunde : {kunde1, kunde2})
        Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, SERIENNR, ARTIKELLFDNR, LIEFERANTENLFDNR, KUNDENLFDNR) "
                               "values (%1, 'SN-%2', %3, %4, %2)")
                    .arg(Db.NewLfdnr())
                    .arg(kunde)
                    .arg(artikel)
                    .arg(lieferant));
    TDruckenLfrSernr drucken(QStringLiteral("L"));
    drucken.ExtInit(nullptr, nullptr, {}, lieferant);
    drucken.FirstMaster();
    EXPECT_EQ(Text(drucken, QStringLiteral("Gruppe")), QStringLiteral("Zulieferer"));
    const auto zeilen = Zeilen(drucken, {QStringLiteral("SERIENNR"), QStringLiteral("Kunde_Gruppe"),
                                         QStringLiteral("Artikel_ARTIKELNR")});
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0][QStringLiteral("Kunde_Gruppe")], QStringLiteral("Handel"));
    EXPECT_EQ(zeilen[1][QStringLiteral("Kunde_Gruppe")], QStringLiteral("Export"));
    EXPECT_EQ(zeilen[1][QStringLiteral("Artikel_ARTIKELNR")], QStringLiteral("S-1"));
}

namespace {

// A company with every table, the calendar's among them.
class DruckenAufgaben : public TDruckenTest {
protected:
    DruckenAufgaben() : TDruckenTest(FullDatabaseFile()) {}
};

} // namespace

// A company with the calendar: the tasks of a customer, a supplier and an
// employee, and the task list of all, print with the standard forms (a
// first-start company has no calendar, so no window reaches them there);
// the contact list of all addresses likewise. Each names what it lists and
// shows its first row.
TEST_F(DruckenAufgaben, TheTasksAndTheContactListPrintWithTheStandardForms)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    struct TAdresse {
        const char *Nr, *Art, *Name;
        int Lfdnr = 0;
    } adressen[] = {{"10001", "K", "Meier Bau"}, {"70001", "L", "Holzhandel Nord"}, {"90001", "M", "Vogel"}};
    int aufgabe = 700;
    for (TAdresse &a : adressen) {
        a.Lfdnr = Db.Adresse(QLatin1String(a.Nr), QLatin1String(a.Art));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME = '%1' where LFDNR = %2").arg(QLatin1String(a.Name)).arg(a.Lfdnr));
        ++aufgabe;
        Db.Exec(QStringLiteral("insert into EVENTDETAILS (LFDNR, EVENTID, SUBJECT, STARTDATE, STARTTIME, PRIORITY, "
                               "EVENTKIND) values (%1, 'x%1', 'Angebot nachfassen %2', '2026-12-18', '09:30', "
                               "'1', 1)")
                    .arg(aufgabe)
                    .arg(QLatin1String(a.Art)));
        Db.Exec(QStringLiteral("insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values "
                               "(%1, %2, %3, 10, 1)")
                    .arg(aufgabe + 100)
                    .arg(aufgabe)
                    .arg(a.Lfdnr));
    }
    Db.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, DATUM, KONTAKTART, KONTAKTMIT, ANLASS, DAUER) "
                           "values (901, %1, '2026-11-03', 'Telefon', 'Eva Schmidt', 'Angebot besprochen', 15)")
                .arg(adressen[0].Lfdnr));

    const auto druckeListe = [this](TCustomBTDrucken &drucken, const char *modul, qint64 key) {
        drucken.Init(nullptr, {}, key);
        return PdfText(Drucke(drucken, QLatin1String(modul)));
    };
    const auto ersteZeile = [](const QString &text, const QString &zeile) {
        for (const QString &line : text.split(u'\n'))
            if (line.simplified().contains(zeile))
                return true;
        return false;
    };
    for (const TAdresse &a : adressen) {
        const QString modul = QStringLiteral("Aufgaben-") + QLatin1String(a.Art);
        SCOPED_TRACE(modul.toStdString());
        TDruckenAufgaben drucken(QStringLiteral("L"));
        const QString text = druckeListe(drucken, modul.toLatin1().constData(), a.Lfdnr);
        const char *art = *a.Art == 'K' ? "Kunde" : *a.Art == 'L' ? "Lieferant" : "Mitarbeiter";
        EXPECT_TRUE(text.contains(QStringLiteral("Aufgaben"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("%1: %2 %3").arg(QLatin1String(art), QLatin1String(a.Nr),
                                                                  QLatin1String(a.Name))))
            << text.toStdString();
        EXPECT_TRUE(ersteZeile(text, QStringLiteral("18.12.2026 09:30 Angebot nachfassen %1 A")
                                         .arg(QLatin1String(a.Art))))
            << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Angebot nachfassen")), 1) << text.toStdString();
    }
    {
        TDruckenAufgabenListe drucken(QStringLiteral("L"));
        const QString text = druckeListe(drucken, "Aufgaben", 0);
        EXPECT_TRUE(text.contains(QStringLiteral("Aufgabenliste"))) << text.toStdString();
        EXPECT_TRUE(ersteZeile(text, QStringLiteral("18.12.2026 09:30 Angebot nachfassen K A"))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Angebot nachfassen")), 3) << text.toStdString();
    }
    {
        TDruckenKontaktliste drucken(QStringLiteral("L"));
        const QString text = druckeListe(drucken, "Kontaktliste", 0);
        EXPECT_TRUE(text.contains(QStringLiteral("Kontaktliste"))) << text.toStdString();
        EXPECT_TRUE(ersteZeile(text, QStringLiteral("03.11.2026 10001 Meier Bau Telefon Angebot besprochen 15")))
            << text.toStdString();
    }
}
