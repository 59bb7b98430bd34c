// The takeover into a document in the sales window on the posting's
// company: the customer into the header with its checks and terms, a typed
// customer number, the records other windows hand back, the positions of
// another document, the discount for all positions and the salutation's
// short forms, each checked by SQL.

#include "atrbstsupport.h"

#include "documents/auftrag.h"
#include "documents/auftragmodul.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/adressenobj.h"
#include "model/artikelobj.h"
#include "model/atrbstobj.h"
#include "model/kunliefobj.h"
#include "posting/atrpostree.h"
#include "schema/setupstores.h"

#include <QLineEdit>

namespace {

class Uebernahme : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("EKPREIS=6, VK1=12, VK2=10, STEUERSATZ=' 1', RABATTGRUPPE='1', "
                                                       "BESTANDFUEHREN='N'"));
        Kunde = Kundin(QStringLiteral("K1"), QStringLiteral("STEUERINKL='N', PREISGRUPPE='2', RABATT=3, "
                                                             "ZAHLBEDINGUNGEN='14 Tage netto'"));
        ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    }
    void TearDown() override
    {
        FensterSchliessen();
        FreeBTPool();
        AtrBstTest::TearDown();
    }
    int Kundin(const QString &nr, const QString &weitere, const char *art = "K")
    {
        const int k = Db.Adresse(nr, QLatin1String(art));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Name %1', %2 where LFDNR=%3").arg(nr, weitere).arg(k));
        return k;
    }
    TfrmAuftrag *Oeffne(int lfdnr) { return GetMDIForm<TfrmAuftrag>(nullptr, 0, lfdnr, false); }
    QString Spalte(qint64 lfdnr, const char *spalte)
    {
        return Text(QStringLiteral("select %1 from AUFTRAG where LFDNR = %2").arg(QLatin1String(spalte)).arg(lfdnr));
    }
    // The edit typed into and left, as a user would.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        edit->setModified(true);
    }

    int A = 0, Kunde = 0;
};

} // namespace

// The customer arrives with terms, price group and payment terms; the tax
// mode goes only into an empty document; what the address lacks is
// defaulted ("1", "N" with its message).
TEST_F(Uebernahme, TheCustomerArrivesWithItsTerms)
{
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"), QStringLiteral("STEUERINKL='J'"));
    TfrmAuftrag *w = Oeffne(rg);
    ASSERT_TRUE(w);
    w->AtrWriteKunde(Kunde);
    EXPECT_EQ(Spalte(rg, "KUNDENNR || '|' || NAME || '|' || PREISGRUPPE || '|' || STEUERINKL || '|' || cast(RABATT as integer) || '|' "
                         "|| FUSSTEXT"),
              QStringLiteral("%1|Name K1|2|N|3|14 Tage netto").arg(Text(QStringLiteral("select NR from ADRESSEN "
                                                                                          "where LFDNR=%1")
                                                                                .arg(Kunde))));

    const int ohne = Kundin(QStringLiteral("K2"), QStringLiteral("STEUERINKL=NULL, PREISGRUPPE=NULL"));
    const int leer = Db.Beleg("A", 4, QStringLiteral("R2"), QStringLiteral("STEUERINKL='J'"));
    w = Oeffne(leer);
    Answers.Answer(mrOk, QStringLiteral("Beim Kunden wurde die Einstellung \"Steuer: inkl./zzgl./ohne\" nicht "
                                        "vorgenommen."));
    w->AtrWriteKunde(ohne);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Spalte(leer, "STEUERINKL || PREISGRUPPE"), u"N1");

    // With positions the document keeps its tax mode.
    const int mit = Db.Beleg("A", 4, QStringLiteral("R3"), QStringLiteral("STEUERINKL='J'"));
    Db.Position(mit, A, QStringLiteral("1"), QStringLiteral("12"));
    w = Oeffne(mit);
    w->AtrWriteKunde(Kunde);
    EXPECT_EQ(Spalte(mit, "STEUERINKL"), u"J");
}

// The refusals write nothing: a supplier, an order block; the open-items
// question counts only the items of other documents.
TEST_F(Uebernahme, WrongKindsBlocksAndOpenItemsAreChecked)
{
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"));
    const int lieferant = Kundin(QStringLiteral("L1"), QStringLiteral("STEUERINKL='N'"), "L");
    const int gesperrt = Kundin(QStringLiteral("K9"), QStringLiteral("AUFTRAGSSPERRE='J'"));
    TfrmAuftrag *w = Oeffne(rg);
    Answers.Answer(mrOk, QStringLiteral("Der Adresstyp stimmt nicht mit dem Auftragstyp überein."));
    w->AtrWriteKunde(lieferant);
    Answers.Answer(mrOk, QStringLiteral("Für den Kunden Name K9 wurde eine Auftragssperre verhängt!"));
    w->AtrWriteKunde(gesperrt);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Spalte(rg, "coalesce(KUNDENLFDNR, 0)"), u"0");

    UserSetting(QStringLiteral("AtrOPKunWarnung"), QStringLiteral("J"));
    w->close();
    FensterSchliessen();
    const auto offenerPosten = [this](int beleg, const char *betrag) {
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, OFFENERBETRAG, "
                               "AUFTRAGSWERT) values (%1, 'A', %2, %3, %4, %4)")
                    .arg(Db.NewLfdnr())
                    .arg(Kunde)
                    .arg(beleg)
                    .arg(QLatin1String(betrag)));
    };
    offenerPosten(rg, "10");
    w = Oeffne(rg);
    w->AtrWriteKunde(Kunde);  // only its own item: no question
    EXPECT_EQ(Spalte(rg, "KUNDENLFDNR"), QString::number(Kunde));

    const int anderer = Db.Beleg("A", 4, QStringLiteral("R2"));
    offenerPosten(anderer, "20.50");
    const int neu = Db.Beleg("A", 4, QStringLiteral("R3"));
    w = Oeffne(neu);
    Answers.Answer(mrNo, QStringLiteral("Für den Kunden Name K1 sind noch 2 offene Posten über\r\ninsgesamt 30,50 Euro"));
    w->AtrWriteKunde(Kunde);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Spalte(neu, "coalesce(KUNDENLFDNR, 0)"), u"0");
}

// A typed number: found, the customer is taken; not found, the customer
// window searches it in selection mode and nothing is written; a set
// customer is only changed on Yes; a posted document refuses.
TEST_F(Uebernahme, ATypedCustomerNumberIsTakenOrSearched)
{
    QVariantMap gesucht;
    ModuleRegistry().RegisterService(ServiceAdresseSuchen, [&gesucht](const QVariantMap &map) -> QVariant {
        gesucht = map;
        return true;
    });
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"));
    TfrmAuftrag *w = Oeffne(rg);
    const QString nr = Text(QStringLiteral("select NR from ADRESSEN where LFDNR=%1").arg(Kunde)).trimmed();
    Tippe(w->edtKundennr, QStringLiteral("x' or '1'='1"));
    w->edtKundennrExit();
    EXPECT_EQ(gesucht.value(ArgNummer).toString(), QStringLiteral("x' or '1'='1"));
    EXPECT_EQ(gesucht.value(ArgArt).toString(), u"K");
    EXPECT_EQ(Spalte(rg, "coalesce(KUNDENLFDNR, 0)"), u"0");

    Tippe(w->edtKundennr, nr);
    w->edtKundennrExit();
    EXPECT_EQ(Spalte(rg, "KUNDENLFDNR"), QString::number(Kunde));

    const int zweite = Kundin(QStringLiteral("K2"), QStringLiteral("STEUERINKL='N'"));
    const QString nr2 = Text(QStringLiteral("select NR from ADRESSEN where LFDNR=%1").arg(zweite)).trimmed();
    for (int antwort : {mrNo, mrYes}) {
        Answers.Answer(antwort, QStringLiteral("Möchen Sie dem Auftrag wirklich einen neuen Kunden zuordnen?"));
        Tippe(w->edtKundennr, nr2);
        w->edtKundennrExit();
        EXPECT_EQ(Spalte(rg, "KUNDENLFDNR"), QString::number(antwort == mrYes ? zweite : Kunde));
    }

    const int gebucht = Db.Beleg("A", 4, QStringLiteral("R2"), QStringLiteral("GEBUCHT='J'"));
    UserSetting(QStringLiteral("AtrGebuchteAenderbar"), QStringLiteral("J"));
    w = Oeffne(gebucht);
    Answers.Answer(mrOk, QStringLiteral("Wenn der Auftrag bereits verbucht wurde"));
    Tippe(w->edtKundennr, nr);
    w->edtKundennrExit();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Answers.Asked().back().Caption, u"Kundenwahl");
    EXPECT_EQ(Spalte(gebucht, "coalesce(KUNDENLFDNR, 0)"), u"0");
}

// Picked records by class: an article into the remembered position, a
// staff member as representative, a delivery address only of the
// document's own customer.
TEST_F(Uebernahme, PickedRecordsGoWhereTheirClassSays)
{
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"), QStringLiteral("KUNDENLFDNR=%1, PREISGRUPPE='2'").arg(Kunde));
    const int erste = Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("PREISANZEIGEN='J'"));
    const int zweite = Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("0"),
                                   QStringLiteral("ARTIKELLFDNR=NULL, ARTIKELNR=NULL, BEZEICHNUNG=NULL"));
    TfrmAuftrag *w = Oeffne(rg);
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(A));
    w->SetArtikelZiel(zweite);
    w->RcvAuswahl(nullptr, artikel.get());
    EXPECT_EQ(Text(QStringLiteral("select ARTIKELLFDNR from ATRPOS where LFDNR=%1").arg(zweite)), QString::number(A));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select EPREIS from ATRPOS where LFDNR=%1").arg(zweite)), Bcd("10"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select EPREIS from ATRPOS where LFDNR=%1").arg(erste)), Bcd("12"));

    const int vertreter = Kundin(QStringLiteral("M1"), QStringLiteral("PROVISIONSBASIS=NULL"), "M");
    TZNObjHandle<TMitarbeiter> mitarbeiter = TMitarbeiter::GetObjHandle();
    ASSERT_TRUE(mitarbeiter->OpenLfdnr(vertreter));
    w->RcvAuswahl(nullptr, mitarbeiter.get());
    EXPECT_EQ(Spalte(rg, "VERTRETERLFDNR || PROVISIONSBASIS"), QStringLiteral("%1U").arg(vertreter));

    const int fremde = Kundin(QStringLiteral("K3"), QStringLiteral("STEUERINKL='N'"));
    const int lieferort = Kundin(QStringLiteral("K4"), QStringLiteral("STEUERINKL='N'"));
    Db.Exec(QStringLiteral("insert into KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) values (%1, %2, %3)")
                .arg(Db.NewLfdnr())
                .arg(fremde)
                .arg(lieferort));
    TZNObjHandle<TKunlief> kunlief = TKunlief::GetObjHandle();
    kunlief->Open();
    ASSERT_FALSE(kunlief->IsEmpty());
    Answers.Answer(mrOk, QStringLiteral("Die Lieferadresse kann diesem Kunden nicht zugewiesen werden"));
    w->RcvAuswahl(nullptr, kunlief.get());
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Spalte(rg, "coalesce(LFDNRZWEITADRESSE, 0)"), u"0");
}

// Appending: the same document is refused; a tax-free source into a
// plus-tax target warns and keeps the prices; "J" into "N" converts gross
// to net; a part-list child is re-pointed to its main position's copy.
TEST_F(Uebernahme, AppendingPositionsConvertsOrWarns)
{
    const int ziel = Db.Beleg("A", 4, QStringLiteral("Z"), QStringLiteral("STEUERINKL='N'"));
    TfrmAuftrag *w = Oeffne(ziel);
    TZNObjHandle<TAuftrag> quelle = TAuftrag::GetObjHandle();
    ASSERT_TRUE(quelle->OpenLfdnr(ziel));
    Answers.Answer(mrOk, QStringLiteral("Quell- und Zielauftrag dürfen nicht übereinstimmen!"));
    w->ATPHinzufuegen(*quelle);

    struct TFall {
        const char *Steuer;
        bool Warnung;
        const char *Preis;
    } const faelle[] = {{"0", true, "11.90"}, {"J", false, "10.00"}};
    int n = 0;
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.Steuer);
        const int q = Db.Beleg("A", 4, QStringLiteral("Q%1").arg(++n), QStringLiteral("STEUERINKL='%1'").arg(f.Steuer));
        const int haupt = Db.Position(q, A, QStringLiteral("1"), QStringLiteral("11.90"),
                                      QStringLiteral("STEUERSATZ=' 1'"));
        Db.Position(q, A, QStringLiteral("2"), QStringLiteral("0"),
                    QStringLiteral("STEUERSATZ=' 1', HAUPTARTATRPOSLFDNR=%1").arg(haupt));
        ASSERT_TRUE(quelle->OpenLfdnr(q));
        if (f.Warnung)
            Answers.Answer(mrOk, QStringLiteral("Die Besteuerung der beiden Aufträge unterscheidet sich"));
        w->ATPHinzufuegen(*quelle);
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select max(EPREIS) from ATRPOS where AUFTRAGLFDNR=%1").arg(ziel)),
                  Bcd(f.Preis));
        Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1 and HAUPTARTATRPOSLFDNR is not null").arg(ziel));
        Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1").arg(ziel));
        w->close();
        FensterSchliessen();
        w = Oeffne(ziel);
    }
    // The child's copy points at the main position's copy.
    const int q = Db.Beleg("A", 4, QStringLiteral("Q9"), QStringLiteral("STEUERINKL='N'"));
    const int haupt = Db.Position(q, A, QStringLiteral("1"), QStringLiteral("12"));
    Db.Position(q, A, QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("HAUPTARTATRPOSLFDNR=%1").arg(haupt));
    ASSERT_TRUE(quelle->OpenLfdnr(q));
    w->ATPHinzufuegen(*quelle);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS k join ATRPOS h on h.LFDNR=k.HAUPTARTATRPOSLFDNR "
                                      "where k.AUFTRAGLFDNR=%1 and h.AUFTRAGLFDNR=%1")
                           .arg(ziel)),
              1);
}

// A new discount asks to reach every position; eligible ones take it,
// group "0" keeps its own; on a posted document it stays in the header.
TEST_F(Uebernahme, ANewDiscountReachesTheEligiblePositions)
{
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"));
    const int frei = Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("GPREIS=10, PREISANZEIGEN='J', POSITIONANZEIGEN='J'"));
    const int gesperrt = Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("10"),
                                     QStringLiteral("GPREIS=10, RABATTGRUPPE='0', PREISANZEIGEN='J', POSITIONANZEIGEN='J'"));
    TfrmAuftrag *w = Oeffne(rg);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den neuen Rabatt auf alle Positionen vergeben?"));
    w->AtrBst()->Edit();
    Tippe(w->edtRabatt, QStringLiteral("5"));
    w->edtRabattExit();
    w->DoPost();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select RABATT from ATRPOS where LFDNR=%1").arg(frei)), Bcd("5"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select RABATT from ATRPOS where LFDNR=%1").arg(gesperrt)), Bcd("0"));

    const int gebucht = Db.Beleg("A", 4, QStringLiteral("R2"), QStringLiteral("GEBUCHT='J'"));
    const int pos = Db.Position(gebucht, A, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("GPREIS=10"));
    UserSetting(QStringLiteral("AtrGebuchteAenderbar"), QStringLiteral("J"));
    w->close();
    FensterSchliessen();
    w = Oeffne(gebucht);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den neuen Rabatt"));
    Answers.Answer(mrOk, QStringLiteral("Automatische Änderung nicht mehr möglich"));
    Tippe(w->edtRabatt, QStringLiteral("7"));
    w->edtRabattExit();
    w->DoPost();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select RABATT from AUFTRAG where LFDNR=%1").arg(gebucht)), Bcd("7"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select RABATT from ATRPOS where LFDNR=%1").arg(pos)), Bcd("0"));
}

TEST_F(Uebernahme, TheSalutationsShortFormsAreExpanded)
{
    const struct {
        const char *Getippt, *Ergebnis;
    } faelle[] = {{"f", "Frau"}, {"FI", "Firma"}, {"h", "Herrn"}, {"Dr.", "Dr."}};
    for (const auto &f : faelle)
        EXPECT_EQ(TfrmAtrBst::AnredeLangform(QLatin1String(f.Getippt)), QLatin1String(f.Ergebnis));
}

// The serial numbers of the positions follow the new customer inside the
// document's save: when the document cannot be written (another user holds
// its row) they keep their customer; saved, they move with it.
TEST_F(Uebernahme, SerialNumbersMoveOnlyWithTheSave)
{
    const int alt = Kundin(QStringLiteral("K0"), QStringLiteral("STEUERINKL='N'"));
    const int rg = Db.Beleg("A", 4, QStringLiteral("R1"), QStringLiteral("KUNDENLFDNR=%1").arg(alt));
    const int pos = Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("10"));
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, KUNDENLFDNR) values "
                           "(%1, %2, 'S1', %3, %4)")
                .arg(Db.NewLfdnr())
                .arg(A)
                .arg(pos)
                .arg(alt));
    const auto seriennummer = [this] { return Text(QStringLiteral("select KUNDENLFDNR from ARTSERNR")); };
    TfrmAuftrag *w = Oeffne(rg);
    {
        TAndererBenutzer andere(Db, QStringLiteral("update AUFTRAG set BEMERKUNG = BEMERKUNG where LFDNR = %1").arg(rg));
        EXPECT_ANY_THROW(w->AtrWriteKunde(Kunde));
        if (w->AtrBst()->State() != TDataSetState::dsBrowse)
            w->AtrBst()->Cancel();
        EXPECT_EQ(seriennummer(), QString::number(alt));
    }
    Answers.Answer(mrYes, QStringLiteral("einen neuen Kunden zuordnen"));
    ASSERT_TRUE(w->KundennrCanChange());
    w->AtrWriteKunde(Kunde);
    EXPECT_EQ(Spalte(rg, "KUNDENLFDNR"), QString::number(Kunde));
    EXPECT_EQ(seriennummer(), QString::number(Kunde));
}

// Every caller of a new document for an address (main menu, contact
// dialog, remote commands, the article window's order) goes through the one
// service: the address arrives with its terms and its checks. Without an
// address the customer list opens to choose one.
TEST_F(Uebernahme, ANewDocumentForAnAddressTakesItsTermsAndChecks)
{
    RegisterAuftragFenster(ModuleRegistry());
    TFormClass kunden = TFormClass::Of<TfrmStandInKunden>();
    kunden.Name = QStringLiteral("TfrmKunden");
    ModuleRegistry().RegisterWindowClass(kunden);
    const auto neu = [](qint64 adresse) {
        return ModuleRegistry()
            .CallService(ServiceNeuerBeleg, {{ArgArt, QStringLiteral("A")}, {ArgKind, 4}, {ArgAdressenLfdnr, adresse}})
            .toLongLong();
    };
    const int brutto = Kundin(QStringLiteral("K3"), QStringLiteral("STEUERINKL='J', PREISGRUPPE='3', RABATT=5, SKONTO=2, "
                                                                    "SKONTOTAGE=10, ZAHLUNGIN=30, "
                                                                    "ZAHLBEDINGUNGEN='30 Tage netto'"));
    const qint64 rg = neu(brutto);
    ASSERT_NE(rg, 0);
    EXPECT_EQ(Spalte(rg, "KUNDENLFDNR || '|' || PREISGRUPPE || '|' || STEUERINKL || '|' || cast(RABATT as integer) || '|' "
                         "|| cast(SKONTO as integer) || '|' || SKONTOTAGE || '|' || ZAHLUNGIN || '|' || FUSSTEXT"),
              QStringLiteral("%1|3|J|5|2|10|30|30 Tage netto").arg(brutto));

    // The invoice left with its customer and nothing else stays when the user says so.
    const int gesperrt = Kundin(QStringLiteral("K9"), QStringLiteral("AUFTRAGSSPERRE='J'"));
    Answers.Answer(mrYes, QStringLiteral("Der Auftrag 4000 hat keine Positionen."));
    Answers.Answer(mrOk, QStringLiteral("Für den Kunden Name K9 wurde eine Auftragssperre verhängt!"));
    const qint64 blockiert = neu(gesperrt);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Spalte(blockiert, "coalesce(KUNDENLFDNR, 0)"), u"0");

    const qint64 ohne = neu(0);
    TfrmStandInKunden *liste = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *gefunden = qobject_cast<TfrmStandInKunden *>(form.data()))
            liste = gefunden;
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->SelectionCaller());
    ASSERT_TRUE(liste->ActiveZNDBObj->FindLfdnr(brutto));
    liste->ChooseSelection();
    EXPECT_EQ(Spalte(ohne, "KUNDENLFDNR || PREISGRUPPE"), QStringLiteral("%1").arg(brutto) + u'3');

    // Closed with its customer and nothing else, the last one goes unless the user keeps it.
    Answers.Answer(mrNo, QStringLiteral("hat keine Positionen."));
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *fenster = qobject_cast<TfrmAtrBst *>(form.data()))
            fenster->close();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Spalte(ohne, "count(*)"), u"0");
    EXPECT_EQ(Spalte(rg, "count(*)"), u"1");
}
