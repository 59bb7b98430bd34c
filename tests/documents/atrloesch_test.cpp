// The deletion dialog, the serial-number commands of the editor, the serial
// numbers of a document and the collective-invoice wizard, offscreen with
// scripted answers on the posting's company.

#include "atrbstsupport.h"

#include "db/sqlgenerator.h"
#include "documents/atrbstsernrfrm.h"
#include "documents/atrloeschfrm.h"
#include "documents/atrposgrid.h"
#include "documents/atrsamrgfrm.h"
#include "documents/auftrag.h"
#include "forms/btpoolmod.h"
#include "model/atrnummer.h"
#include "posting/atrpostree.h"
#include "posting/postingservices.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The dialog is driven without its own event loop: it is shown, its OK handler is called directly,
// and visibility, result and the AUFTRAG table tell what happened.
class AtrLoesch : public AtrBstTest {
protected:
    // Prepare must come before show, as it sets captions and boxes from the facts. Showing instead
    // of executing returns at once, so the test can go on working with the open dialog.
    TFormPtr<TfrmAtrLoesch> Dialog(const TAtrLoeschFakten &fakten)
    {
        TFormPtr<TfrmAtrLoesch> d = CreateBaseForm<TfrmAtrLoesch>();
        d->Prepare(fakten);
        d->setModal(true);
        d->show();
        return d;
    }
    // The number is drawn from the real invoice counter, so the new document holds the last number
    // given out. Only then can deleting it hand the number back.
    int Rechnung()
    {
        const int n = GetAtrBstCounter(QStringLiteral("A"), 4)->GetID();
        return Db.Beleg("A", 4, QString::number(n));
    }
    bool Da(int beleg) { return Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR=%1").arg(beleg)) == 1; }
};

TEST_F(AtrLoesch, TheBoxesFollowTheDocumentAndAllOrMarkedOfferEveryBox)
{
    // The facts are deliberately mixed so that each box has its own reason: a posted document
    // enables the reversal of article bookings, a missing open item disables its box, and the two
    // accounting flags decide whether the matching accounting boxes appear at all.
    TAtrLoeschFakten f;
    f.Lfdnr = 1;
    f.Gebucht = true;
    f.OPVorhanden = false;
    f.ZahlungenVorhanden = true;
    f.OPFibuLoeschenMoeglich = false;
    f.ZahlungenFibuLoeschenMoeglich = true;
    auto d = Dialog(f);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Auftrag/Aufträge löschen?"));
    EXPECT_EQ(d->rbtDelSingle->text(), QStringLiteral("aktueller Auftrag"));
    EXPECT_TRUE(d->cbxArtBuchRueck->isEnabled());
    EXPECT_FALSE(d->cbxOPLoeschen->isEnabled());
    EXPECT_TRUE(d->cbxOPLoeschenFibu->isHidden());
    EXPECT_TRUE(d->cbxZahlungenLoeschen->isEnabled());
    EXPECT_FALSE(d->cbxZahlungenLoeschenFibu->isHidden());
    // No scope is preselected, so the user has to decide what is deleted before OK does anything.
    for (QRadioButton *r : {d->rbtDelSingle, d->rbtDelAll, d->rbtDelMark})
        EXPECT_FALSE(r->isChecked());
    // The facts describe only the current document. For marked or all documents they say nothing,
    // so every box has to be offered, including those just disabled or hidden.
    d->rbtDelMark->setChecked(true);
    for (QCheckBox *c : {d->cbxArtBuchRueck, d->cbxOPLoeschen, d->cbxOPLoeschenFibu, d->cbxZahlungenLoeschen,
                         d->cbxZahlungenLoeschenFibu}) {
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    }
    // With Auftrag set to false the same dialog speaks of purchase orders in its title and
    // choices.
    TAtrLoeschFakten b;
    b.Auftrag = false;
    auto e = Dialog(b);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Bestellung/Bestellungen löschen?"));
    EXPECT_EQ(e->rbtDelMark->text(), QStringLiteral("markierte Bestellungen"));
}

TEST_F(AtrLoesch, OkWithoutAChoiceOrAfterANoKeepsTheDialogAndTheDocument)
{
    const int rg = Rechnung();
    TAtrLoeschFakten f;
    f.Lfdnr = rg;
    auto d = Dialog(f);
    // No scope is chosen and no answer is scripted: OK must neither close the dialog nor delete.
    d->actBtnOkExecute();
    EXPECT_TRUE(d->isVisible());
    d->rbtDelSingle->setChecked(true);
    // The box for reversing article bookings is not ticked, so OK asks whether that is meant. No
    // returns to the dialog with the document untouched.
    Answers.Answer(mrNo, QStringLiteral("dass die Artikelbuchungen nicht rückgängig gemacht werden sollen?"));
    d->actBtnOkExecute();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Da(rg));
}

TEST_F(AtrLoesch, TheCurrentLastInvoiceGivesItsNumberBackAllNever)
{
    TSQLGenerator &generator = *GetAtrBstCounter(QStringLiteral("A"), 4);
    const int rg = Rechnung();
    // GetFreezeID reads the counter without drawing a number. If it reads 6 here, it must read 5
    // after the deletion.
    const int naechste = generator.GetFreezeID();
    TAtrLoeschFakten f;
    f.Lfdnr = rg;
    auto d = Dialog(f);
    d->rbtDelSingle->setChecked(true);
    Answers.Answer(mrYes, QStringLiteral("nicht rückgängig"));
    d->actBtnOkExecute();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_FALSE(Da(rg));
    EXPECT_EQ(generator.GetFreezeID(), naechste - 1);

    // A fresh invoice again holds the last number, so the second half differs from the first only
    // in the scope chosen.
    const int letzte = Rechnung();
    f.Lfdnr = letzte;
    auto alle = Dialog(f);
    alle->rbtDelAll->setChecked(true);
    // Ticking the reversal avoids the question about article bookings, leaving just the two
    // confirmations for deleting everything.
    alle->cbxArtBuchRueck->setChecked(true);
    Answers.Answer(mrYes, QStringLiteral("Sollen jetzt wirklich <b>ALLE</b> Aufträge gelöscht werden?"))
        .Answer(mrYes, QStringLiteral("<b>ALLE</b> Aufträge löschen möchten?"));
    // The counter is read after the new invoice has drawn its number and before the deletion, so
    // any change comes from the deletion alone.
    const int vorher = generator.GetFreezeID();
    alle->actBtnOkExecute();
    EXPECT_FALSE(Da(letzte));
    EXPECT_EQ(generator.GetFreezeID(), vorher) << "all documents never give a number back";
}

TEST_F(AtrLoesch, TheEditorsDeleteReachesTheDialogThroughTheRegistry)
{
    // The editor reaches the dialog through the registry, so the class has to be registered before
    // the delete command runs.
    RegisterAtrLoesch();
    const int rg = Db.Beleg("A", 4, QStringLiteral("R-1"));
    TfrmTestAuftrag *w = OeffneAuftrag(rg);
    ASSERT_TRUE(w);
    // The modal dialog is driven by the scripted box answering its own question: Cancel keeps all.
    bool gezeigt = false;
    // The delete command blocks in the modal dialog, so the code driving it must be queued
    // beforehand. The timer fires inside the dialog's event loop, finds it among the open windows
    // and confirms it.
    QTimer::singleShot(0, [&] {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *dialog = qobject_cast<TfrmAtrLoesch *>(form.data())) {
                gezeigt = true;
                dialog->rbtDelSingle->setChecked(true);
                dialog->actBtnOkExecute();
            }
    });
    Answers.Answer(mrYes, QStringLiteral("nicht rückgängig"));
    w->actAtrLoeschenExecute();
    // Without this check a timer that found no dialog could go unnoticed.
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(Da(rg));
}

// ---- serial numbers of positions --------------------------------------------------------------

class AtrSernr : public AtrBstTest {
protected:
    // Document 300 has a main position whose article takes no serial numbers, and below it a
    // component with quantity 2 whose article does. K1 and K2 are assigned to the component,
    // matching its stored count SERIENNRANZ of 2, so the document starts out complete.
    void SetUp() override
    {
        AtrBstTest::SetUp();
        Sn = Db.Artikel(QStringLiteral("SN"), QStringLiteral("SERIENNRAKTIV='J'"));
        Ohne = Db.Artikel(QStringLiteral("OHNE"));
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Beleg = Db.Beleg("A", 3, QStringLiteral("300"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
        Haupt = Db.Position(Beleg, Ohne, QStringLiteral("1"), QStringLiteral("10"));
        Komponente = Db.Position(Beleg, Sn, QStringLiteral("2"), QStringLiteral("0"),
                                 QStringLiteral("HAUPTARTATRPOSLFDNR=%1, SERIENNRANZ=2").arg(Haupt));
        for (const char *nr : {"K1", "K2"})
            Seriennummer(Komponente, QLatin1String(nr));
    }
    // The sales window a go-to opened parks its list in the window pool: freed after the windows.
    void TearDown() override
    {
        FensterSchliessen();
        FreeBTPool();
        AtrBstTest::TearDown();
    }
    // The result is null once a position has left the tree; the deletion tests rely on that.
    TAPNode *Knoten(TfrmAtrBst &w, int lfdnr) { return w.APRoot()->APTSearch(lfdnr); }
    // A serial number counts as free only when both its position and its customer are cleared, so
    // a half-finished release is not counted.
    int Frei()
    {
        return Db.Count(QStringLiteral("select count(*) from ARTSERNR where ATRPOSLFDNR is null and KUNDENLFDNR is null"));
    }

    int Sn = 0, Ohne = 0, Kunde = 0, Beleg = 0, Haupt = 0, Komponente = 0;
};

TEST_F(AtrSernr, ChoosingSerialNumbersIsOfferedOnlyOnAnArticleThatTakesThem)
{
    // A text line has no article at all, the third case next to articles with and without serial
    // numbers.
    const int text = Zeile(Beleg, QStringLiteral("Text"), QStringLiteral("Hinweis"), "0", "0", "0");
    TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
    ASSERT_TRUE(w);
    const struct {
        int Zeile;
        bool Aktiv;
    } faelle[] = {{Komponente, true}, {Haupt, false}, {text, false}};
    for (const auto &f : faelle) {
        // The command judges the focused row, so the focus has to move before its state is asked.
        w->vstAtrpos->FocusCell(Knoten(*w, f.Zeile), TAtrposGrid::spArtikelnr);
        EXPECT_EQ(w->actPosSeriennummernUpdate(), f.Aktiv) << f.Zeile;
    }
    QList<TSernrAuswahl> gezeigt;
    // This hook takes the place of the selection dialog: it records the request and returns true
    // as if the user had confirmed.
    PostingServices().SernrAuswahl = [&](TSernrAuswahl &a) {
        gezeigt << a;
        return true;
    };
    w->vstAtrpos->FocusCell(Knoten(*w, Komponente), TAtrposGrid::spArtikelnr);
    w->actPosSeriennummernExecute();
    // The services are shared by the whole program and the hook refers to a local list, so it is
    // removed before the test ends.
    PostingServices() = {};
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(gezeigt[0].AtrposLfdnr, Komponente);
    // The requested quantity is the component's own 2, not the 1 of its main position.
    EXPECT_EQ(gezeigt[0].Menge, TBcd(2));
    EXPECT_FALSE(gezeigt[0].MengeAenderbar) << "the quantity stays as it is";
}

TEST_F(AtrSernr, DeletingAMainPositionAsksAboutItsComponentsNumbersAndYesReleasesThem)
{
    TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
    ASSERT_TRUE(w);
    // The main position has no numbers of its own; the check is true because it also looks at the
    // components.
    EXPECT_TRUE(TfrmAtrBst::CheckExistsSernr(Knoten(*w, Haupt)));
    // Cancel at the serial-number question leaves the position in place.
    w->vstAtrpos->FocusCell(Knoten(*w, Haupt), TAtrposGrid::spArtikelnr);
    // The answers are used up in this order: first the deletion itself, then the serial numbers.
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?"))
        .Answer(mrCancel, QStringLiteral("Es sind Seriennummern zugeordnet.\r\nSollen diese ebenfalls gelöscht werden?"));
    w->actPosDeleteExecute();
    ASSERT_TRUE(Knoten(*w, Haupt));
    EXPECT_EQ(Frei(), 0);
    EXPECT_EQ(w->vstAtrpos->FocusedNode(), Knoten(*w, Haupt)) << "the focus stays on the position";
    // The second attempt says yes to both questions. A part of the message text is enough for a
    // scripted answer.
    Answers.Answer(mrYes, QStringLiteral("wirklich löschen?")).Answer(mrYes, QStringLiteral("Seriennummern zugeordnet"));
    w->actPosDeleteExecute();
    EXPECT_FALSE(Knoten(*w, Haupt));
    EXPECT_FALSE(Knoten(*w, Komponente));
    // K1 and K2 lose position and customer, although the position deleted was their component's
    // parent.
    EXPECT_EQ(Frei(), 2) << "customer and position released";
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR=%1").arg(Beleg)), 0);
    // The tree never becomes empty, so the editor still has a row to type into, while the table
    // above has none left.
    ASSERT_EQ(w->APRoot()->ChildCount(), 1) << "an empty position takes the place of the last";
}

TEST_F(AtrSernr, AnEmptyPositionGoesWithoutAQuestion)
{
    // The line has neither article key nor article number, which makes it empty despite being a
    // saved position.
    const int leer = Zeile(Beleg, QStringLiteral("Pos"), QString(), "0", "0", "0",
                           QStringLiteral("ARTIKELLFDNR=null, ARTIKELNR=null"));
    TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
    ASSERT_TRUE(w);
    w->vstAtrpos->FocusCell(Knoten(*w, leer), TAtrposGrid::spArtikelnr);
    w->actPosDeleteExecute();
    EXPECT_FALSE(Knoten(*w, leer));
    // No answer was scripted, and the list of asked questions confirms that none came up.
    EXPECT_TRUE(Answers.Asked().isEmpty());
}

TEST_F(AtrSernr, TheCheckBeforePostingCountsComponentsAndCancelStops)
{
    // The count is lowered to 1 against a quantity of 2, before the editor loads the positions, so
    // exactly one article is incomplete.
    Db.Exec(QStringLiteral("update ATRPOS set SERIENNRANZ=1 where LFDNR=%1").arg(Komponente));
    TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
    ASSERT_TRUE(w);
    Answers.Answer(mrCancel, QStringLiteral("1 Artikel haben zu viele oder zu wenige Seriennummern zugeordnet."
                                            "\r\nWollen Sie die Seriennummern jetzt zuordnen?"));
    // Cancel makes the check return false, which tells the caller not to go on posting.
    EXPECT_FALSE(w->SernrCheck());
    QList<qint64> reihenfolge;
    PostingServices().SernrAuswahl = [&](TSernrAuswahl &a) {
        reihenfolge << a.AtrposLfdnr;
        // The hook reports two numbers chosen. That equals the quantity, so the repeated check can
        // return true.
        a.Anzahl = 2;
        return true;
    };
    Answers.Answer(mrYes, QStringLiteral("Seriennummern zugeordnet"));
    EXPECT_TRUE(w->SernrCheck());
    PostingServices() = {};
    // Only the incomplete component is offered for selection; the main position takes no numbers.
    EXPECT_EQ(reihenfolge, (QList<qint64>{Komponente}));
    EXPECT_EQ(Knoten(*w, Komponente)->SERIENNRANZ, 2) << "the tree shows the saved count";
}

TEST_F(AtrSernr, TheSerialWindowShowsTheDocumentsNumbersFilteredAndByPosition)
{
    // A second position with its own number makes it possible to tell the text filter from the
    // position filter.
    const int zweite = Db.Position(Beleg, Sn, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("SERIENNRANZ=1"));
    Seriennummer(zweite, QStringLiteral("ab-7"));
    RegisterAtrBstSernr();
    auto *f = GetMDIForm<TfrmAtrBstSernr>(nullptr, 0, Beleg, true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Seriennummern eines Auftrags"));
    // The helper walks the window's current result from the start each time. Sorting without
    // regard to case makes the comparison independent of the query's order and puts ab-7 before
    // K1.
    const auto nummern = [f] {
        QStringList n;
        for (f->Seriennummern()->First(); !f->Seriennummern()->Eof(); f->Seriennummern()->Next())
            n << f->Seriennummern()->Get_SERIENNR();
        n.sort(Qt::CaseInsensitive);
        return n;
    };
    EXPECT_EQ(nummern(), (QStringList{"ab-7", "K1", "K2"}));
    f->edtSernr->setText(QStringLiteral("AB"));
    f->SernrOeffnen();
    EXPECT_EQ(nummern(), (QStringList{"ab-7"})) << "contains, case ignored";
    // The text filter is emptied first; otherwise AB would still apply and hide K1 and K2 of the
    // chosen position.
    f->edtSernr->clear();
    // Jumping to a position also ticks the position box, and the list narrows without a separate
    // call to reopen it.
    f->FindAtrpos(Komponente);
    EXPECT_TRUE(f->cbxPosition->isChecked());
    EXPECT_EQ(nummern(), (QStringList{"K1", "K2"}));
    // Go-to by the column: the sale's date leads to the sales document.
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    f->GeheZu(QStringLiteral("DATUMVERKAUF"));
    TfrmAuftrag *auftrag = nullptr;
    // The go-to opens its window by itself, so the test looks for it among the open ones.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *a = qobject_cast<TfrmAuftrag *>(form.data()))
            auftrag = a;
    ASSERT_TRUE(auftrag);
    EXPECT_EQ(auftrag->AtrBst()->Get_LFDNR(), Beleg);
    f->close();

    // A purchase order without positions covers the other title and the case where the position
    // box is ticked with nothing to choose.
    const int leer = Db.Beleg("B", 3, QStringLiteral("17"));
    auto *b = GetMDIForm<TfrmAtrBstSernr>(nullptr, 0, leer, true);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Seriennummern einer Bestellung"));
    b->cbxPosition->setChecked(true);
    b->SernrOeffnen();
    EXPECT_EQ(b->AktuellePosition(), 0) << "an empty document has no position to narrow to";
    b->close();
}

TEST_F(AtrSernr, ADocumentThatIsGoneClosesTheSerialWindow)
{
    RegisterAtrBstSernr();
    // No document has this key. The QPointer turns null when the window is deleted, so the check
    // below can tell a deleted window from one merely closed.
    QPointer<TfrmAtrBstSernr> f = GetMDIForm<TfrmAtrBstSernr>(nullptr, 0, 999999, true);
    QCoreApplication::processEvents();
    // processEvents does not carry out deferred deletions when called outside an event loop, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!f || !f->isVisible());
}

// ---- the collective-invoice wizard ------------------------------------------------------------

class AtrSamRG : public AtrBstTest {
protected:
    // The wizard is opened on the editor and its document, from which it takes the customer. A
    // window of another class gives null, which the tests assert against.
    TfrmAtrSamRG *Assistent(TfrmAtrBst &editor)
    {
        RegisterAtrSamRG();
        return qobject_cast<TfrmAtrSamRG *>(GetMDIDialog(TFormClass::Of<TfrmAtrSamRG>(), &editor, editor.AtrBst(), 0,
                                                          nullptr, nullptr, nullptr, 0));
    }
};

TEST_F(AtrSamRG, AnEmptyCustomerOrNothingFoundKeepsTheCriteriaPage)
{
    const int kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    // The customer has an invoice but no delivery note, so the search with a valid number still
    // finds nothing.
    const int rg = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("KUNDENLFDNR=%1").arg(kunde));
    TfrmTestAuftrag *w = OeffneAuftrag(rg);
    ASSERT_TRUE(w);
    TfrmAtrSamRG *s = Assistent(*w);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Sammelrechnungen"));
    // The field came prefilled from the document and is emptied to reach the first message.
    s->edtKundennr->clear();
    Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie eine gültige Kundennr ein!"));
    s->StartListe();
    EXPECT_EQ(s->pgcWizard->currentWidget(), s->tsEingabe);
    s->edtKundennr->setText(QStringLiteral("10001"));
    Answers.Answer(mrOk, QStringLiteral("Es konnten keine Lieferscheine gefunden werden"));
    s->StartListe();
    EXPECT_EQ(s->pgcWizard->currentWidget(), s->tsEingabe);
    // Summing switches the line options off.
    s->rbtArtikelSum->click();
    EXPECT_FALSE(s->cbxLeerzeile->isEnabled());
    EXPECT_FALSE(s->cbxTextzeile->isEnabled());
    EXPECT_FALSE(s->edtTextzeile->isEnabled());
    s->edtTextzeile->setText(QStringLiteral("LS [#AUFTRAGNR]"));
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The text line is stored when the wizard closes, even though its field is disabled at that
    // moment.
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("AtrSamRGTextZeile")), QStringLiteral("LS [#AUFTRAGNR]"));
}

TEST_F(AtrSamRG, UntickingEveryDeliveryNoteRunsNothingATickedOneBecomesAnInvoice)
{
    const int kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("update ADRESSEN set STEUERINKL='N', LAND='D' where LFDNR=%1").arg(kunde));
    // Kind 3 makes this a delivery note, the kind the wizard collects. The document carries the
    // customer number as well as the key, and the criteria page is expected to show that number.
    const int ls = Db.Beleg("A", 3, QStringLiteral("30"), QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='10001'").arg(kunde));
    Zeile(ls, QStringLiteral("Pos"), QStringLiteral("Ware"), "1", "10", "10");
    TfrmTestAuftrag *w = OeffneAuftrag(ls);
    ASSERT_TRUE(w);
    TfrmAtrSamRG *s = Assistent(*w);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->edtKundennr->text(), QStringLiteral("10001")) << "the calling document's customer";
    s->StartListe();
    ASSERT_EQ(s->pgcWizard->currentWidget(), s->tsListe);
    EXPECT_EQ(s->Auswahl(), (QList<qint64>{ls})) << "all found are ticked";
    // The ticks sit one level down: the delivery note is a child of the first top-level row.
    QTreeWidgetItem *zeile = s->lstLieferscheine->topLevelItem(0)->child(0);
    zeile->setCheckState(0, Qt::Unchecked);
    // No answer is scripted here, so a message or a started run would show up as a failure.
    s->StartProgress();
    EXPECT_EQ(s->pgcWizard->currentWidget(), s->tsListe) << "nothing ticked: nothing runs";
    zeile->setCheckState(0, Qt::Checked);
    Answers.Answer(mrOk, QStringLiteral("Sammelrechnung wurde erstellt."));
    s->StartProgress();
    ASSERT_EQ(s->Ergebnis().Rechnungen.size(), 1);
    EXPECT_TRUE(s->memProtokoll->toPlainText().contains(QStringLiteral("Trage Lieferschein 30 ein.")));
    // The delivery note is marked as done once it is on an invoice.
    EXPECT_EQ(Text(QStringLiteral("select ERLEDIGT from AUFTRAG where LFDNR=%1").arg(ls)), QStringLiteral("J"));
}

} // namespace

namespace {

// The failure is provoked in the database itself, so the wizard goes its normal way until a
// statement is refused.
TEST_F(AtrSamRG, AFailedInvoiceIsNamedInTheClosingMessageInsteadOfSuccess)
{
    const int kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("update ADRESSEN set STEUERINKL='N', LAND='D' where LFDNR=%1").arg(kunde));
    const int ls = Db.Beleg("A", 3, QStringLiteral("31"), QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='10001'").arg(kunde));
    // The trigger raises its exception only when this one delivery note is about to be marked as
    // done. Other updates of AUFTRAG pass, so the error strikes in the middle of creating the
    // invoice.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_LS for AUFTRAG before update as begin "
                           "if (old.LFDNR = %1 and new.ERLEDIGT = 'J') then exception E_TEST; end")
                .arg(ls));
    TfrmTestAuftrag *w = OeffneAuftrag(ls);
    ASSERT_TRUE(w);
    TfrmAtrSamRG *s = Assistent(*w);
    ASSERT_TRUE(s);
    s->StartListe();
    // Success and failure are counted separately: none created, one failed. This message replaces
    // the usual success text.
    Answers.Answer(mrOk, QStringLiteral("Es wurden 0 Sammelrechnungen erstellt, 1 konnten wegen eines Fehlers nicht "
                                        "erstellt werden."));
    s->StartProgress();
    EXPECT_EQ(s->Ergebnis().Fehlgeschlagen, 1);
    // The database's own error text reaches the log page, so the user can see the cause and not
    // just the count.
    EXPECT_TRUE(s->memProtokoll->toPlainText().contains(QStringLiteral("Testfehler")));
    // After the failure the delivery note must still be open, or it would count as invoiced
    // without an invoice.
    EXPECT_EQ(Text(QStringLiteral("select ERLEDIGT from AUFTRAG where LFDNR=%1").arg(ls)), QStringLiteral("N"));
}

} // namespace
