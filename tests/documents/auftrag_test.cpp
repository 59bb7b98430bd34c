// The sales window on the posting's company: its parked list state, its
// settings, the kind boxes and fixed filters, the header extras and the
// document life cycle from its actions, each checked by SQL.

#include "atrbstsupport.h"

#include "base/stringlist.h"
#include "controls/zdspeedbutton.h"
#include "documents/atrbstloeschen.h"
#include "documents/auftrag.h"
#include "documents/formularpoolbelege.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zndbedits.h"
#include "model/atrbstobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

namespace {

// Fixture of the tests below: each test writes its rows and settings first, opens the sales window
// over them with Oeffne and drives it through its methods, actions or mouse clicks. What a
// document's row holds afterwards is read by SQL through Spalte and Neuester, so a value that
// reached the control but not the table does not pass.
class Auftrag : public AtrBstTest {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, because the rows below go into the
        // database it provides. The store is inserted before the article, whose LAGERLFDNR takes
        // the store's key.
        AtrBstTest::SetUp();
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1, EKPREIS=6, VK1=12").arg(Lager));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        TFormClass bestellungen = TFormClass::Of<TfrmTestBestellung>();
        // The purchase window of the tests goes by the name TfrmBestellung. A purchase document
        // made from the sales window therefore opens in TfrmTestBestellung, which
        // NewDocumentsOfEitherSideOpenInTheirWindow looks for among the open windows.
        bestellungen.Name = QStringLiteral("TfrmBestellung");
        ModuleRegistry().RegisterWindowClass(bestellungen);
        ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    }
    void TearDown() override
    {
        // Closing a window parks its list object instead of freeing it, as the first test shows.
        // The pool is therefore emptied after the windows are closed, so that no parked state
        // reaches the next test, and before the base ends.
        FensterSchliessen();
        FreeBTPool();
        AtrBstTest::TearDown();
    }
    // A key opens the window on that document. With the default 0 no document is asked for, which
    // the tests of the list, the filters and a stored start page use.
    TfrmAuftrag *Oeffne(int lfdnr = 0) { return GetMDIForm<TfrmAuftrag>(nullptr, 0, lfdnr, false); }
    // The column name goes into the statement as text, since a name can't be a parameter, so it
    // has to be a plain column of AUFTRAG. Callers that put AUFTRAGNR into a message trim it
    // first.
    QString Spalte(qint64 lfdnr, const char *spalte)
    {
        return Text(QStringLiteral("select %1 from AUFTRAG where LFDNR = %2").arg(QLatin1String(spalte)).arg(lfdnr));
    }
    // The newest document of the side.
    qint64 Neuester() { return Db.Value(QStringLiteral("select max(LFDNR) from AUFTRAG")).toLongLong(); }

    int Lager = 0, A = 0, Kunde = 0;
};

} // namespace

TEST_F(Auftrag, ReopeningTakesTheParkedListStateAndTheStoredPage)
{
    const int rg = Db.Beleg("A", 4, QStringLiteral("1"));
    TfrmAuftrag *w = Oeffne(rg);
    ASSERT_TRUE(w);
    // Both pointers are kept beyond the window's end. They stay usable because the list object and
    // its grid frame are parked on closing, not destroyed. The assertion on ParkedFPO guards this
    // before the object is used again.
    TCustomAtrBst *objekt = w->AtrBst();
    TfraGridBase *frame = w->ActiveGridFrame;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aufträge"));
    FensterSchliessen();
    ASSERT_TRUE(ParkedFPO(TFPOAuftrag::PoolID));
    // Taken while the object is parked. The same number after reopening proves that the window
    // took over the loaded rows and ran no new select.
    const int selects = objekt->SelectGenerations();

    // "AtrKartei" 3 is the list page (modulo 2).
    UserSetup().WriteInteger(QStringLiteral("AtrKartei"), 3);
    w = Oeffne();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->AtrBst(), objekt);
    EXPECT_EQ(w->ActiveGridFrame, frame);
    EXPECT_EQ(objekt->SelectGenerations(), selects);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);
}

TEST_F(Auftrag, SettingsReadTheirDefaultsAndStoredValues)
{
    // Nothing resets the settings between the rows, so each row also sees those stored before it,
    // and the row with the empty key has to stay first to see the defaults. An unknown value does
    // not fall back to the default: "X" for AtrLSMenBuchen gives N, though kind 3 defaults to B.
    // AtrANOPBuchen "J" has no effect, kind 1 stays at N.
    const struct {
        const char *Key;
        bool Firma;
        const char *Wert;
        std::function<bool(const TAuftragEinstellungen &)> Pruefung;
    } cases[] = {
        {"", true, "", [](const TAuftragEinstellungen &e) {
             // The kinds differ in their defaults: for the open items kind 4 gives J, kind 5 gives
             // B and kind 2 gives N. ErtragProzAnzeigen is on here and goes off in a later row
             // through AtrErtragAnzeigen alone.
             return e.MenBuchenModus(1) == u"N" && e.MenBuchenModus(3) == u"B" && e.OPBuchenModus(4) == u"J"
                    && e.OPBuchenModus(5) == u"B" && e.OPBuchenModus(2) == u"N" && e.SernrBuchen(4) && !e.SernrBuchen(1)
                    && e.KunKontaktAktual && e.VertreterNrAnzeigen && e.ErtragProzAnzeigen && !e.PosEANAnzeigen
                    && e.FltMaxQuestion == 200 && e.GeaendertAmTage1 == 5 && e.GeaendertAmTage2 == 30
                    && e.Artsuchemax == 50 && e.ZahlBedUebernehmen == u"F" && e.HoehereAtrDrucken;
         }},
        {"AtrANMenBuchen", true, "R", [](const TAuftragEinstellungen &e) { return e.MenBuchenModus(1) == u"R"; }},
        {"AtrLSMenBuchen", true, "X", [](const TAuftragEinstellungen &e) { return e.MenBuchenModus(3) == u"N"; }},
        {"AtrRGOPBuchen", true, "N", [](const TAuftragEinstellungen &e) { return e.OPBuchenModus(9) == u"N"; }},
        {"AtrANOPBuchen", true, "J", [](const TAuftragEinstellungen &e) { return e.OPBuchenModus(1) == u"N"; }},
        {"AtrErtragAnzeigen", false, "N",
         [](const TAuftragEinstellungen &e) { return !e.ErtragAnzeigen && !e.ErtragProzAnzeigen; }},
        {"AtrGeaendertAmTage1", false, "7", [](const TAuftragEinstellungen &e) { return e.GeaendertAmTage1 == 7; }},
        {"AtrKunBemerkungAnzeigen", false, "J", [](const TAuftragEinstellungen &e) { return e.KunBemerkungAnzeigen; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Key);
        // The empty key stores nothing, which makes its row the check of the defaults. Firma
        // chooses between the company's settings and the user's.
        if (*c.Key)
            (c.Firma ? Setting(QLatin1String(c.Key), QLatin1String(c.Wert))
                     : UserSetting(QLatin1String(c.Key), QLatin1String(c.Wert)));
        // A new object for each row, so that a value loaded for the row before can't satisfy the
        // check.
        TAuftragEinstellungen e;
        e.Load(SysSetup(), UserSetup());
        EXPECT_TRUE(c.Pruefung(e));
    }
}

TEST_F(Auftrag, TheKindBoxesRoundTripAndFilterTheList)
{
    Db.Beleg("A", 1, QStringLiteral("1"));
    Db.Beleg("A", 4, QStringLiteral("2"));
    Db.Beleg("A", 6, QStringLiteral("3"));
    TfrmAuftrag *w = Oeffne();
    ASSERT_TRUE(w);
    // The boxes count from 0 and the kinds from 1: boxes 3 and 5 are kinds 4 and 6, that is the
    // documents 2 and 3. Document 1 is of kind 1 and has to drop out of the list.
    for (int i = 0; i < 6; ++i)
        w->cbxArt[size_t(i)]->setChecked(i == 3 || i == 5);
    TStringList liste;
    // Unchecked kinds are written too, as N. A reader of the list can thus tell a box that was
    // switched off from one that was not stored.
    w->WriteToFilterList(liste);
    EXPECT_EQ(liste.Values(QStringLiteral("RG")), QStringLiteral("J"));
    EXPECT_EQ(liste.Values(QStringLiteral("AN")), QStringLiteral("N"));
    FensterSchliessen();

    w = Oeffne();
    ASSERT_TRUE(w);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->cbxArt[size_t(i)]->isChecked(), i == 3 || i == 5) << i;
    // The restored boxes alone are not taken as proof: the search runs with them, and the rows it
    // leaves are compared.
    w->FltSuche();
    QStringList nummern;
    for (w->AtrBst()->First(); !w->AtrBst()->Eof(); w->AtrBst()->Next())
        nummern << w->AtrBst()->Get_AUFTRAGNR().trimmed();
    EXPECT_EQ(nummern, QStringList({"2", "3"}));
}

TEST_F(Auftrag, TheFixedFiltersAreThoseOfTheSalesSideAndEachRuns)
{
    // The two numbers of days become part of the filter names, so 5 and 30 return in the names
    // expected below.
    const std::vector<TBelegFilterVorgabe> vorgaben = AuftragFilterVorgaben(5, 30);
    QStringList namen;
    for (const TBelegFilterVorgabe &v : vorgaben)
        namen << (v.Ordner.isEmpty() ? v.Name : v.Ordner + QLatin1Char('/') + v.Name);
    EXPECT_TRUE(namen.contains(QStringLiteral("neue/geänderte/letzte 5 Tage")));
    EXPECT_TRUE(namen.contains(QStringLiteral("neue/geänderte/letzte 30 Tage")));
    EXPECT_TRUE(namen.contains(QStringLiteral("unerledigte/Gutschriften")));
    EXPECT_TRUE(namen.contains(QStringLiteral("erledigte/Angebote")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Auftragsart/Barrechnungen")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Fällige Vorlagen/nächste 30 Tage")));
    // 29 filters in all, written as a sum of groups. A filter added to or taken from the defaults
    // has to be entered here as well.
    EXPECT_EQ(namen.size(), 2 + 4 + 6 + 6 + 5 + 6);
    Db.Beleg("A", 6, QStringLiteral("1"), QStringLiteral("ERLEDIGT='J'"));
    for (const TBelegFilterVorgabe &v : vorgaben) {
        SCOPED_TRACE(v.Name.toStdString());
        // A new object for each filter, so the conditions of one don't mix with the next. Opening
        // it sends the conditions to the database, which finds a wrong column or broken syntax
        // even where no row matches.
        TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
        auftrag->FilterItems().SetData(v.Bedingungen);
        EXPECT_NO_THROW(auftrag->Open());
        // "unerledigte" also ends in "erledigte", so this branch takes both folders. The one
        // document is a settled one of kind 6: the filter under "erledigte" has to find it, the
        // one under "unerledigte" has to stay empty.
        if (v.Name == u"Gutschriften" && v.Ordner.endsWith(u"erledigte")) {
            EXPECT_EQ(auftrag->ExistsDS(), v.Ordner == u"erledigte");
        }
    }
}

TEST_F(Auftrag, TheHeaderRefusesAPriceGroupOnceThereArePositions)
{
    const int an = Db.Beleg("A", 1, QStringLiteral("1"), QStringLiteral("PREISGRUPPE='2'"));
    // This position is what locks the price group; the header on its own would not trigger the
    // message expected below.
    Db.Position(an, A, QStringLiteral("1"), QStringLiteral("10"));
    TfrmAuftrag *w = Oeffne(an);
    ASSERT_TRUE(w);
    // The boxes count from 0, so PREISGRUPPE '2' is box 1. The click on box 3 asks for group 4 and
    // has to be taken back both in the boxes and in the row.
    EXPECT_TRUE(w->cbxPreisgruppe[1]->isChecked());
    // The answer is queued before the click, because the message comes up while the click is still
    // being handled.
    Answers.Answer(mrOk, QStringLiteral("Wenn Sie bereits Positionen eingegeben haben, können Sie die Preisgruppe "
                                        "nicht mehr ändern."));
    w->cbxPreisgruppe[3]->click();
    EXPECT_TRUE(w->cbxPreisgruppe[1]->isChecked());
    EXPECT_FALSE(w->cbxPreisgruppe[3]->isChecked());
    EXPECT_EQ(Spalte(an, "PREISGRUPPE"), QStringLiteral("2"));

    // Commission on margin: asked before the positions are recomputed.
    Answers.Answer(mrNo, QStringLiteral("Soll der Provisionsbetrag für die vorhandenen Positionen neu berechnet werden?"));
    w->rbtProvErtrag->click();
    // No declines the new calculation of the positions, not the change itself: the basis is E in
    // the row all the same.
    EXPECT_EQ(Spalte(an, "PROVISIONSBASIS"), QStringLiteral("E"));
}

TEST_F(Auftrag, WithoutCustomerTheRemarkIsClosedAndNoRepresentativeIsPicked)
{
    const int an = Db.Beleg("A", 1, QStringLiteral("1"));
    TfrmAuftrag *w = Oeffne(an);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblKunBemerkung->text(), QStringLiteral("Kunden-Bemerkung (nicht editierbar, da kein Kunde zugewiesen)"));
    EXPECT_FALSE(w->memKunBemerkung->isEnabled());
    Answers.Answer(mrOk, QStringLiteral("Es kann kein Mitarbeiter ausgewählt werden, weil dem Auftrag kein Kunde "
                                        "zugeordnet wurde."));
    w->actVertreterExecute();

    const int mitKunde = Db.Beleg("A", 1, QStringLiteral("2"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    // The same window goes on to a document with a customer. The caption and the lock of the
    // remark therefore have to follow the document and can't be set once on opening.
    w->OpenAtrBstByLfdnr(mitKunde);
    EXPECT_EQ(w->lblKunBemerkung->text(), QStringLiteral("Kunden-Bemerkung"));
    EXPECT_TRUE(w->memKunBemerkung->isEnabled());
}

TEST_F(Auftrag, NewDocumentsOfEitherSideOpenInTheirWindow)
{
    TfrmAuftrag *w = Oeffne();
    ASSERT_TRUE(w);
    w->actAtrNeuExecute(4);
    // The highest key is the new document as long as nothing else is inserted into AUFTRAG in
    // between, so it is read directly after the action.
    const qint64 rg = Neuester();
    EXPECT_EQ(Spalte(rg, "ART") + Spalte(rg, "AUFTRAGART"), QStringLiteral("A4"));
    // Creating also moves the window: the list object stands on the new document and the card page
    // is in front.
    EXPECT_EQ(w->AtrBst()->Get_LFDNR(), rg);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);

    // A purchase kind: the purchase window makes it.
    w->actAtrNeuExecute(12);
    const qint64 be = Neuester();
    EXPECT_EQ(Spalte(be, "ART") + Spalte(be, "AUFTRAGART"), QStringLiteral("B2"));
    bool gezeigt = false;
    // The new row alone would not show where it was opened. The cast gives null for windows of
    // other classes and for an empty pointer, so these are passed over, and the purchase window
    // has to stand on the new key.
    for (const auto &form : OpenBaseForms())
        if (auto *einkauf = qobject_cast<TfrmTestBestellung *>(form.data()))
            gezeigt = einkauf->AtrBst()->Get_LFDNR() == be;
    EXPECT_TRUE(gezeigt);
}

TEST_F(Auftrag, RefusedRightsEndTheActionsSilently)
{
    const int ab = Db.Beleg("A", 2, QStringLiteral("1"));
    TfrmAuftrag *w = Oeffne(ab);
    ASSERT_TRUE(w);
    // Counted after the window is open and before the actions run, so a difference can come from
    // the actions alone.
    const int belege = Db.Count(QStringLiteral("select count(*) from AUFTRAG"));
    Refused = {49152, 49159, 49165};
    w->actAtrNeuExecute(1);
    w->actAtrCPExecute(1);
    w->actAtrFFExecute(3);
    w->actMenAtrBuchenExecute();
    w->actMenAtrStornierenExecute();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG")), belege);
    EXPECT_EQ(Spalte(ab, "GEBUCHT"), QStringLiteral("N"));
    // An action may also end early for some other reason and leave the table as it was. That the
    // rights were asked for shows that the actions got as far as the check.
    EXPECT_TRUE(Rights.contains(49159));
    EXPECT_TRUE(Rights.contains(49165));
}

TEST_F(Auftrag, AnOrderBlockRefusesTheContinuationAndTheMenuFollowsTheKind)
{
    // The block is set on the customer, not on the document, and is in the table before the window
    // loads the document.
    Db.Exec(QStringLiteral("update ADRESSEN set AUFTRAGSSPERRE = 'J' where LFDNR = %1").arg(Kunde));
    const int rg = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    TfrmAuftrag *w = Oeffne(rg);
    ASSERT_TRUE(w);
    // Called directly, since the test opens no menu. It sets which continuations are enabled for
    // the current document, here one of kind 4.
    w->FortfuehrenVorbereiten();
    QStringList aktiv;
    for (QAction *action : w->actAtrFF)
        if (action->isEnabled())
            aktiv << action->objectName();
    // The customer's block does not grey the menu: continuation 6 is enabled here and is refused
    // only when it runs, with the message below and no new row.
    EXPECT_EQ(aktiv, QStringList({"actAtrFF6", "actAtrFF11", "actAtrFF12", "actAtrFF13", "actAtrFF14", "actAtrFF15"}));
    const int belege = Db.Count(QStringLiteral("select count(*) from AUFTRAG"));
    Answers.Answer(mrOk, QStringLiteral("Für den Kunden wurde eine Auftragssperre verhängt,\r\nder Auftrag kann deshalb "
                                        "nicht fortgeführt werden!"));
    w->actAtrFFExecute(6);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG")), belege);
}

TEST_F(Auftrag, ASecondContinuationAsksAndRepointsTheSource)
{
    const int ab = Db.Beleg("A", 2, QStringLiteral("1"));
    TfrmAuftrag *w = Oeffne(ab);
    ASSERT_TRUE(w);
    w->actAtrFFExecute(3);
    const qint64 erste = Neuester();
    // The first continuation has moved the window to the new document. Without going back to the
    // source, the second call would continue the new document instead.
    w->OpenAtrBstByLfdnr(ab);
    Answers.Answer(mrYes, QStringLiteral("Dieser Auftrag wurde bereits unter der Atr.Nr. %1 fortgeführt!")
                              .arg(Spalte(erste, "AUFTRAGNR").trimmed()));
    w->actAtrFFExecute(3);
    const qint64 zweite = Neuester();
    EXPECT_NE(zweite, erste);
    // After Yes the source points to the second document, so FORTGEFUEHRTLFDNR holds the latest
    // continuation and no longer the one named in the question.
    EXPECT_EQ(Spalte(ab, "FORTGEFUEHRTLFDNR").toLongLong(), zweite);
    EXPECT_EQ(w->AtrBst()->Get_LFDNR(), zweite);
}

TEST_F(Auftrag, DeletingHandsTheDialogItsFactsAndKeepsTheListOnANeighbour)
{
    const int eins = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("GEBUCHT='J'"));
    const int zwei = Db.Beleg("A", 4, QStringLiteral("2"));
    const int drei = Db.Beleg("A", 4, QStringLiteral("3"));
    Setting(QStringLiteral("FibuAktiv"), QStringLiteral("D"));
    TfrmAuftrag *w = Oeffne();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->actTBDelete->isVisible());
    QList<TAtrLoeschFakten> gesehen;
    // Takes the place of the delete dialog: it records the facts it is handed, removes the row
    // itself and returns true as the sign that the document is gone. What is tested is thus what
    // the window passes and where its list stands afterwards.
    ModuleRegistry().RegisterService(ServiceAtrLoesch, [&](const QVariantMap &map) -> QVariant {
        gesehen << TAtrLoeschFakten::FromMap(map);
        Db.Exec(QStringLiteral("delete from AUFTRAG where LFDNR = %1").arg(gesehen.last().Lfdnr));
        return true;
    });
    // Starts on the middle one of three rows, so that there is a neighbour on both sides. With 2
    // deleted the list goes on to 3, the next row.
    ASSERT_TRUE(w->AtrBst()->FindLfdnr(zwei));
    w->actAtrLoeschenExecute();
    ASSERT_EQ(gesehen.size(), 1);
    EXPECT_EQ(gesehen[0].Lfdnr, zwei);
    EXPECT_TRUE(gesehen[0].OPFibuLoeschenMoeglich);
    EXPECT_FALSE(gesehen[0].Gebucht);
    EXPECT_EQ(w->AtrBst()->Get_LFDNR(), drei);

    // The last row gone: the previous one.
    w->actAtrLoeschenExecute();
    EXPECT_EQ(w->AtrBst()->Get_LFDNR(), eins);
    w->actAtrLoeschenExecute();
    // The third deletion is of document 1, the one inserted as posted. Gebucht was false for
    // document 2, so the flag follows the document.
    EXPECT_TRUE(gesehen.last().Gebucht);
}

TEST_F(Auftrag, TheRefreshTimerSignsTheOPButtonByTheDocumentsOpenItems)
{
    const int mit = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    const int ohne = Db.Beleg("A", 4, QStringLiteral("2"));
    // The open item hangs on the first document through AUFTRAGLFDNR; the second document has
    // none.
    Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR) values (%1, 'A', %2, %3)")
                .arg(Db.NewLfdnr())
                .arg(mit)
                .arg(Kunde));
    TfrmAuftrag *w = Oeffne(mit);
    ASSERT_TRUE(w);
    // Called directly instead of waiting for the timer to fire.
    w->ButtonRefreshTimer();
    EXPECT_EQ(w->btnOP->FontColor(), clRed);
    EXPECT_NE(w->btnDokumente->FontColor(), clRed);
    w->OpenAtrBstByLfdnr(ohne);
    w->ButtonRefreshTimer();
    // The same button was red a moment ago, so the refresh also has to take the colour back, not
    // just set it.
    EXPECT_NE(w->btnOP->FontColor(), clRed);
}

// The kind dates show on every document but the one of their own kind;
// they show the stored date and share the document's lock.
TEST_F(Auftrag, TheKindDatesShowOnDocumentsOfTheOtherKinds)
{
    TfrmAuftrag *w = Oeffne();
    ASSERT_TRUE(w);
    // There are six kinds but four date fields. On kinds 1 to 4 the field of the own kind is
    // hidden, for example field 3 on a document of kind 3; on kinds 5 and 6 all four show.
    for (int kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        const int beleg = Db.Beleg("A", kind, QString::number(kind), QStringLiteral("RGDATUM='2026-12-20'"));
        w->OpenAtrBstByLfdnr(beleg);
        for (int datum = 1; datum <= 4; ++datum) {
            // isHidden tells whether the field itself was hidden. isVisible would also be false
            // for a field on a page or window that is not on screen.
            EXPECT_EQ(!w->dbedtArtDatum[size_t(datum - 1)]->isHidden(), datum != kind) << datum;
            EXPECT_EQ(!w->lblArtDatum[size_t(datum - 1)]->isHidden(), datum != kind) << datum;
        }
    }
    EXPECT_EQ(w->lblArtDatum[1]->text(), QStringLiteral("Auftragsbest."));
    // The window still stands on the last document of the loop, of kind 6, whose RGDATUM shows in
    // the fourth field. That document is not posted, so the first date can still be edited.
    EXPECT_TRUE(w->dbedtArtDatum[3]->text().contains(QStringLiteral("20.12.2026")));
    EXPECT_FALSE(w->dbedtArtDatum[0]->isReadOnly());
    const int gebucht = Db.Beleg("A", 3, QStringLiteral("9"), QStringLiteral("GEBUCHT='J'"));
    w->OpenAtrBstByLfdnr(gebucht);
    // The posted document gives the date, the value date and the header text the same reason for
    // the lock as hint. The list names its element type because the controls are of different
    // classes.
    for (QWidget *control : std::initializer_list<QWidget *>{w->dbedtArtDatum[0], w->dbedtValuta, w->memKopftext})
        EXPECT_EQ(control->toolTip(), w->SperrText()) << control->objectName().toStdString();
    EXPECT_TRUE(w->dbedtArtDatum[0]->isReadOnly());
}

// The position footer, header and footer texts and the customer's remark
// open with the heights stored per user and store them again on close.
TEST_F(Auftrag, ThePanelHeightsAreKeptPerUser)
{
    // The order of the keys, of the heights and of what PanelHoehen returns has to agree, as they
    // are compared by index.
    const QStringList keys = {QStringLiteral("AtrPositionFussSplitter"), QStringLiteral("AtrKopftextSplitter"),
                              QStringLiteral("AtrFusstextSplitter"), QStringLiteral("AtrBemerkungSplitter")};
    const QList<int> gewaehlt = {110, 70, 60, 50};
    // The remark is switched on and the heights are stored before the window is created, because
    // it takes them over on opening.
    UserSetup().WriteBool(QStringLiteral("AtrKunBemerkungAnzeigen"), true);
    for (int i = 0; i < 4; ++i)
        UserSetup().WriteInteger(keys[i], gewaehlt[i]);
    TfrmAuftrag *w = Oeffne(Db.Beleg("A", 1, QStringLiteral("1")));
    ASSERT_TRUE(w);
    w->resize(1000, 900);
    EXPECT_EQ(PanelHoehen(w), gewaehlt);
    QList<int> sizes = w->splKopfdaten->sizes();
    // The 10 that the second pane gains from 70 to 80 come off the first, because a splitter
    // spreads its sizes anew when their sum does not fit. This has to come before the next line,
    // after which the difference would be 0.
    sizes[0] -= 80 - sizes[1];
    sizes[1] = 80;
    w->splKopfdaten->setSizes(sizes);
    w->close();
    // Carries out a deletion that closing has merely queued, so the window is finished before the
    // settings are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(UserSetup().ReadIntegerDef(keys[1], 0), 80);
    // Moving one splitter must leave the other three heights as they were stored.
    for (int i : {0, 2, 3})
        EXPECT_EQ(UserSetup().ReadIntegerDef(keys[i], 0), gewaehlt[i]) << keys[i].toStdString();
}

// A click on a margin label hides the margin; a click on the totals panel
// at the caption's height shows it again, elsewhere on the panel nothing.
TEST_F(Auftrag, AClickHidesTheMarginAndTheCaptionsPlaceShowsItAgain)
{
    const int an = Db.Beleg("A", 1, QStringLiteral("1"), QStringLiteral("ERTRAG=8"));
    TfrmAuftrag *w = Oeffne(an);
    ASSERT_TRUE(w);
    w->resize(1000, 800);
    // The clicks go by the position of the labels, so the window is shown, both pages are brought
    // to the front and the layout is run before any geometry is read.
    w->show();
    w->pgcMain->setCurrentWidget(w->tsKartei);
    w->pgcPos->setCurrentWidget(w->tsPositionen);
    QCoreApplication::processEvents();
    const auto sichtbar = [w] {
        return w->lblErtrag->isVisibleTo(w->panSumme) && w->lblErtragWert->isVisibleTo(w->panSumme);
    };
    ASSERT_TRUE(sichtbar());
    QTest::mouseClick(w->lblErtragWert, Qt::LeftButton);
    EXPECT_FALSE(sichtbar());
    EXPECT_FALSE(w->lblErtragProz->isVisibleTo(w->panSumme));
    // A hidden label keeps its geometry, which is how its place can still be hit after the margin
    // has gone.
    const QRect caption = w->lblErtrag->geometry();
    // Inside the caption's width but 4 pixels above it: the height decides, and the margin stays
    // hidden.
    QTest::mouseClick(w->panSumme, Qt::LeftButton, {}, QPoint(caption.left() + 2, caption.top() - 4));
    EXPECT_FALSE(sichtbar());
    QTest::mouseClick(w->panSumme, Qt::LeftButton, {}, QPoint(caption.left() + 2, caption.center().y()));
    EXPECT_TRUE(sichtbar());
    // The click is sent to the panel itself, although the caption lies there again. The same place
    // therefore works as a switch: the first click shows the margin, the second hides it.
    QTest::mouseClick(w->panSumme, Qt::LeftButton, {}, QPoint(caption.left() + 2, caption.center().y()));
    EXPECT_FALSE(sichtbar());
}

// The free fields are captioned from the company settings: the customer's
// on the card, the document's on the terms page and the filter panel.
TEST_F(Auftrag, TheFreeFieldsAreCaptionedFromTheSettings)
{
    // One caption is stored, before the window opens. The two fields without a stored caption show
    // their built-in ones, "Freifeld 1" and "Vermerk".
    Setting(QStringLiteral("AtrFreifeld2"), QStringLiteral("Projekt"));
    TfrmAuftrag *w = Oeffne();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblKAdrFreifeld1->text(), QStringLiteral("Freifeld 1"));
    EXPECT_EQ(w->lblFltFreifeld1->text(), QStringLiteral("Vermerk"));
    EXPECT_EQ(w->tsKopfdaten->findChild<QLabel *>(QStringLiteral("lblFreifeld2"))->text(), QStringLiteral("Projekt"));
}

// A sales document continued as a purchase order opens in the purchase
// window without its discount, in header and positions; continued within
// sales it keeps it.
TEST_F(Auftrag, ASalesDiscountDoesNotGoIntoAPurchaseOrder)
{
    // The same source is continued twice: as 3 within sales, where the 10 percent stay, and as 12
    // into purchase, where they become 0.
    const struct {
        int Tag;
        const char *Rabatt;
    } faelle[] = {{3, "10"}, {12, "0"}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.Tag);
        const int ab = Db.Beleg("A", 2, QString::number(c.Tag), QStringLiteral("RABATT=10"));
        Db.Position(ab, A, QStringLiteral("2"), QStringLiteral("10"),
                    QStringLiteral("RABATT=10, PREISANZEIGEN='J', POSITIONANZEIGEN='J'"));
        TfrmAuftrag *w = Oeffne(ab);
        ASSERT_TRUE(w);
        w->actAtrFFExecute(c.Tag);
        const qint64 neu = Neuester();
        // The new document may be in a sales or a purchase window, so the search goes through
        // their common base class. HatBeleg is asked before the key, as a window may be open
        // without a document. DoPost then writes what is still pending in the header, so the SQL
        // below sees it.
        for (const auto &form : OpenBaseForms())
            if (auto *fenster = qobject_cast<TfrmAtrBst *>(form.data()); fenster && fenster->HatBeleg()
                                                                        && fenster->AtrBst()->Get_LFDNR() == neu)
                fenster->DoPost();
        // The cast to integer gives "10" instead of a number with decimals, and a header without a
        // discount counts as 0.
        EXPECT_EQ(Db.Value(QStringLiteral("select cast(coalesce(RABATT, 0) as integer) from AUFTRAG where LFDNR=%1").arg(neu))
                      .toString(),
                  QLatin1String(c.Rabatt));
        // The highest discount of the positions stands for them all: 0 means that none above zero
        // was carried over.
        EXPECT_EQ(Db.Value(QStringLiteral("select cast(max(RABATT) as integer) from ATRPOS where AUFTRAGLFDNR=%1")
                               .arg(neu))
                      .toString(),
                  QLatin1String(c.Rabatt));
    }
}

// Posting and cancelling in the sales window tell the open article windows
// to read their stock figures again.
TEST_F(Auftrag, PostingAndCancellingRefreshTheArticleWindows)
{
    TfrmStandInArtikel *artikelFenster = ArtikelFenster();
    ASSERT_TRUE(artikelFenster);
    const int ls = Db.Beleg("A", 3, QStringLiteral("1"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    Db.Position(ls, A, QStringLiteral("2"), QStringLiteral("10"));
    TfrmAuftrag *w = Oeffne(ls);
    ASSERT_TRUE(w);
    Answers.Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    // Triggered through the action, not by calling its method, so the test also covers that the
    // action is connected and enabled; a disabled one would do nothing.
    w->actMenAtrBuchen->trigger();
    EXPECT_EQ(Spalte(ls, "GEBUCHT"), QStringLiteral("J"));
    EXPECT_EQ(artikelFenster->Aktualisiert, 1);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie diesen Auftrag stornieren?"));
    w->actMenAtrStornieren->trigger();
    EXPECT_EQ(Spalte(ls, "GEBUCHT"), QStringLiteral("N"));
    // Exactly one refresh for the posting and one for the cancelling; a window told twice in one
    // step would fail here.
    EXPECT_EQ(artikelFenster->Aktualisiert, 2);
}
