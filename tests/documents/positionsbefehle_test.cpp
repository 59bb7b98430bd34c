// The editor's commands on whole positions over a seeded invoice: new and
// insert by kind (also at a part-list component), navigating, moving with
// renumbering, the jump to the article and the article chosen in the
// article window, converting, deleting posted positions and subtotals, the
// tax mode once positions are filled, the sort dialog's settings and the
// detail dialog applying changed fields in order at once.

#include "atrbstsupport.h"

#include "base/znbcd.h"
#include "documents/atrbstsortatrposfrm.h"
#include "documents/atrposeditfrm.h"
#include "documents/atrposgrid.h"
#include "model/artikelobj.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// Each test starts from invoice 500 with two positions of the same article: quantity 2 at POS 100
// and quantity 1 at POS 200, both at a price of 10. The POS values leave room for inserting
// between them.
class Positionsbefehle : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        A = Db.Artikel(QStringLiteral("A1"), QStringLiteral("VK1=10, EKPREIS=6, BESTANDFUEHREN='N'"));
        Beleg = Db.Beleg("A", 4, QStringLiteral("500"), QStringLiteral("STEUERINKL='N'"));
        Db.Position(Beleg, A, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("POS=100, EKPREIS=6"));
        Db.Position(Beleg, A, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("POS=200, EKPREIS=6"));
    }
    // Opens the invoice and puts it into edit mode. Entering that mode reads the positions anew,
    // so fetch nodes after this call and not before.
    TfrmTestAuftrag *Fenster()
    {
        TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
        if (w)
            w->BelegEdit();
        return w;
    }
    // Describes the top level of the tree as kind and number, for instance Pos:100. Components of
    // a part list hang below their main article and do not appear.
    static QStringList Arten(TfrmAtrBst *w)
    {
        // Indexed by the numeric value of NodeKind, so the order must follow that of the
        // enumeration. It is not the order of the menu tags.
        static const char *const arten[] = {"Pos", "ZS", "ZSB", "AP", "Text", "Bem"};
        QStringList result;
        for (TAPNode *n = w->APRoot()->FirstAPChild(); n; n = static_cast<TAPNode *>(n->NextSibling()))
            result << QStringLiteral("%1:%2").arg(QLatin1String(arten[int(n->NodeKind)])).arg(n->POS);
        return result;
    }
    int A = 0, Beleg = 0;
};

TEST_F(Positionsbefehle, NewAndInsertPlaceTheKindAroundTheFocusedPositionAndMovingRenumbers)
{
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    // With two positions and no focus the place for a new one is ambiguous, so the command asks
    // for a click and inserts nothing.
    w->vstAtrpos->setCurrentIndex(QModelIndex());
    Answers.Answer(mrOk, QStringLiteral("Bitte klicken Sie zuerst auf die Auftragsposition, welche den Artikel "
                                        "erhalten soll."));
    w->actApNeuPosExecute(1, 1);
    EXPECT_EQ(w->APRoot()->ChildCount(), 2);

    TAPNode *erste = w->APRoot()->FirstAPChild();
    w->vstAtrpos->FocusCell(erste, TAtrposGrid::spMenge);
    // The first argument gives the side, 1 after and 2 before the focused position; the second is
    // the kind. The number is the middle of the neighbours: between 100 and 200 it is 150.
    w->actApNeuPosExecute(1, 4); // a remark after the first
    // The focus lands where typing starts for the kind: the description for a remark, the article
    // number for the subtotal below.
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spBezeichnung));
    // The focus is on the new remark, so the subtotal goes between 100 and 150, which gives 125.
    w->actApNeuPosExecute(2, 5); // a subtotal before the remark
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spArtikelnr));
    EXPECT_EQ(Arten(w), (QStringList{"Pos:100", "ZS:125", "Bem:150", "Pos:200"}));

    // The first cannot go up; moving renumbers every position.
    w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);
    // Already at the top, so nothing moves, and the uneven numbers 125 and 150 stay: a move that
    // does not take place does not renumber either.
    w->actPosupExecute();
    EXPECT_EQ(Arten(w), (QStringList{"Pos:100", "ZS:125", "Bem:150", "Pos:200"}));
    // The first position changes places with the subtotal, and all four are then numbered afresh
    // in steps of 100.
    w->actPosdownExecute();
    EXPECT_EQ(Arten(w), (QStringList{"ZS:100", "Pos:200", "Bem:300", "Pos:400"}));
    EXPECT_EQ(w->vstAtrpos->FocusedNode()->ARTIKELLFDNR, A) << "the moved position keeps the focus";

    // The jump needs an article.
    w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);
    // After the move the first line is the subtotal, which has no article to jump to.
    Answers.Answer(mrOk, QStringLiteral("Diese Position ist mit keinem Artikel aus den Stammdaten verbunden."));
    w->actPosGotoExecute();
    TfrmStandInArtikel *artikel = ArtikelFenster();
    // The second line is now the moved position. The condition yields null instead of going on
    // from a missing sibling.
    w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild()->NextSibling() ? static_cast<TAPNode *>(
                                w->APRoot()->FirstAPChild()->NextSibling())
                                                                        : nullptr,
                            TAtrposGrid::spArtikelnr);
    w->actPosGotoExecute();
    // The article window notes the calls it receives; this one asks for the record by its key.
    EXPECT_EQ(artikel->Aufrufe, QStringList{QStringLiteral("Datensatz %1").arg(A)});

    // The new order and numbers so far exist in the tree; posting has to bring them into the
    // table.
    w->DoPost();
    EXPECT_EQ(Db.Column(QStringLiteral("select ART || ':' || POS from ATRPOS where AUFTRAGLFDNR=%1 order by POS")
                            .arg(Beleg)),
              (QStringList{"ZS:100", "Pos:200", "Bem:300", "Pos:400"}));
}

// With one position and none focused the new one goes after it; each tag of
// the kind menu gives its kind; navigation walks the rows; a plain and an
// alternative position convert into each other, the context menu offering
// only the conversion that fits; subtotals go without a question.
TEST_F(Positionsbefehle, KindsNavigationConversionAndSubtotalsWithoutAQuestion)
{
    // Leaves one position. It must happen before the window opens, since the window reads the
    // positions on opening.
    Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1 and POS=200").arg(Beleg));
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAtrposGrid *grid = w->vstAtrpos;
    grid->setCurrentIndex(QModelIndex());
    // Tags 1 to 6 stand for position, alternative, text, remark, subtotal and ZSB. Each new line
    // takes the focus and the next goes after it, so the numbers rise by 100 at the end of the
    // list.
    for (int tag = 1; tag <= 6; ++tag)
        w->actApNeuPosExecute(1, tag);
    EXPECT_EQ(Arten(w), (QStringList{"Pos:100", "Pos:200", "AP:300", "Text:400", "Bem:500", "ZS:600", "ZSB:700"}));

    w->actPosFirstExecute();
    EXPECT_EQ(grid->FocusedNode()->POS, 100);
    w->actPosNextExecute();
    EXPECT_EQ(grid->FocusedNode()->POS, 200);
    w->actPosLastExecute();
    EXPECT_EQ(grid->FocusedNode()->POS, 700);
    w->actPosPriorExecute();
    EXPECT_EQ(grid->FocusedNode()->POS, 600);

    // The third line is the alternative position made with tag 2.
    TAPNode *ap = static_cast<TAPNode *>(w->APRoot()->FirstAPChild()->NextSibling()->NextSibling());
    grid->FocusCell(ap, TAtrposGrid::spArtikelnr);
    // Filling the menu is what sets the visibility of the two actions, so it is called again after
    // each conversion.
    w->menAtrposPopup();
    EXPECT_TRUE(w->actPosConvertToNormal->isVisible());
    EXPECT_FALSE(w->actPosConvertToAlt->isVisible());
    w->actPosConvertToNormalExecute();
    EXPECT_TRUE(grid->FocusedNode()->isPosition());
    w->menAtrposPopup();
    EXPECT_FALSE(w->actPosConvertToNormal->isVisible());
    EXPECT_TRUE(w->actPosConvertToAlt->isVisible());
    w->actPosConvertToAltExecute();
    EXPECT_TRUE(grid->FocusedNode()->isAlternativPosition());

    // Removes ZSB:700 and then ZS:600. The jump to the last line is repeated because the end of
    // the list has moved.
    for (int i = 0; i < 2; ++i) {
        w->actPosLastExecute();
        w->actPosDeleteExecute();
    }
    EXPECT_EQ(Arten(w), (QStringList{"Pos:100", "Pos:200", "AP:300", "Text:400", "Bem:500"}));
    // Covers the whole test: neither the new position without a focus nor the deletions may have
    // asked anything.
    EXPECT_TRUE(Answers.Asked().isEmpty());
}

// Going into edit mode reads the positions anew, and the new empty line of
// an empty document then has another key: the command still finds it.
TEST_F(Positionsbefehle, ANewPositionGoesAroundTheEmptyLineOfADocumentNotYetInEditMode)
{
    const int leer = Db.Beleg("A", 4, QStringLiteral("501"));
    // Opened without the helper above, because that one would already switch to edit mode.
    TfrmTestAuftrag *w = OeffneAuftrag(leer);
    ASSERT_TRUE(w);
    TAPNode *zeile = w->APRoot()->FirstAPChild();
    // Makes sure the case is the intended one: a document without positions still shows one line,
    // new and empty.
    ASSERT_TRUE(zeile && zeile->New && zeile->IsEmpty());
    w->vstAtrpos->FocusCell(zeile, TAtrposGrid::spArtikelnr);
    // The command enters edit mode itself, and the lines are read again on the way. The node
    // fetched above is therefore not used from here on.
    w->actApNeuPosExecute(1, 4);
    // The empty line stands at 101 and nothing follows it, so the remark comes one step of 100
    // later.
    EXPECT_EQ(Arten(w), (QStringList{"Pos:101", "Bem:201"}));
    EXPECT_TRUE(w->vstAtrpos->FocusedNode()->isBemerkung());
}

TEST_F(Positionsbefehle, InsertingAtAPartListComponentPlacesTheNewPositionAroundItsMainArticle)
{
    // Count simply returns the number the query yields, here the key of the main position.
    const int haupt = Db.Count(QStringLiteral("select LFDNR from ATRPOS where AUFTRAGLFDNR=%1 and POS=100").arg(Beleg));
    // The component is an ordinary row that points to its main position; this link puts it below
    // that one in the tree.
    const int komponente = Db.Position(Beleg, A, QStringLiteral("1"), QStringLiteral("0"),
                                       QStringLiteral("POS=110, HAUPTARTATRPOSLFDNR=%1").arg(haupt));
    // Before the main article the new number is half of 100, so 50. After it the component's 110
    // counts as the lower neighbour, and the middle to 200 is 155; counting from the main article
    // would give 150 and break up the part list.
    const struct {
        int MenuTag;
        QStringList Arten;
    } faelle[] = {{2, {"Text:50", "Pos:100", "Pos:200"}}, {1, {"Pos:100", "Text:155", "Pos:200"}}};
    for (const auto &f : faelle) {
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        // The search by key goes down the tree, so it also finds the component below its main
        // article.
        w->vstAtrpos->FocusCell(w->APRoot()->APTSearch(komponente), TAtrposGrid::spArtikelnr);
        w->actApNeuPosExecute(f.MenuTag, 3);
        EXPECT_EQ(Arten(w), f.Arten) << f.MenuTag;
        // Fetched again by key after the insertion instead of keeping a node from before.
        const TAPNode *hauptKnoten = w->APRoot()->APTSearch(haupt);
        ASSERT_TRUE(hauptKnoten);
        EXPECT_EQ(hauptKnoten->ChildCount(), 1) << "the part list keeps only its component";
        EXPECT_TRUE(w->vstAtrpos->FocusedNode()->isTextPosition());
        // Closed without posting, so the second case starts from the seeded rows again and its
        // list has no Text:50.
        FensterSchliessen();
    }
}

// A posted line or a reserved document: without the setting nothing is
// deleted; with it the posted line may go but still never becomes an
// alternative (its stock would stay behind).
TEST_F(Positionsbefehle, APostedPositionIsDeletedOnlyWithTheSettingAndNeverConverted)
{
    const QString gebucht = QStringLiteral("Ein gebuchter oder reservierter Auftrag kann nicht geändert werden.");
    // The line stays posted through all cases; they differ in the setting and in the document's
    // reservation.
    Db.Exec(QStringLiteral("update ATRPOS set ARTGEBUCHT='J', POSITIONBUCHEN='J' where AUFTRAGLFDNR=%1 and POS=100")
                .arg(Beleg));
    // Uebrig is the number of positions left after the attempt to delete. The case that really
    // deletes must come last, because the rows are not seeded again in between.
    const struct {
        const char *Name;
        const char *Aenderbar;
        const char *Reserviert;
        int Uebrig;
    } faelle[] = {
        {"posted line", "N", "N", 2}, {"reserved document", "N", "J", 2}, {"posted line, allowed", "J", "N", 1}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // Set before the window is opened, as is the reservation below.
        UserSetting(QStringLiteral("AtrGebuchteAenderbar"), QLatin1String(f.Aenderbar));
        Db.Exec(QStringLiteral("update AUFTRAG set RESERVIERT='%1' where LFDNR=%2")
                    .arg(QLatin1String(f.Reserviert))
                    .arg(Beleg));
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);
        // Expected in all three cases: the setting that permits deletion does not permit the
        // conversion.
        Answers.Answer(mrOk, gebucht);
        w->actPosConvertToAltExecute();
        EXPECT_TRUE(w->APRoot()->FirstAPChild()->isPosition());

        // A refused deletion brings the same message as the conversion, a permitted one asks for
        // confirmation first. The expected number of rows tells which it is.
        if (f.Uebrig == 2)
            Answers.Answer(mrOk, gebucht);
        else
            Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?"));
        w->actPosDeleteExecute();
        EXPECT_EQ(w->APRoot()->ChildCount(), f.Uebrig);
        w->DoPost();
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR=%1").arg(Beleg)), f.Uebrig);
        // No scripted answer may be left over, which proves that each expected question was asked.
        EXPECT_EQ(Answers.Remaining(), 0);
        FensterSchliessen();
    }
}

// "Artikel aus Artikelverwaltung eintragen": the article window lists for
// the focused position, and the article chosen there lands in it, saved.
TEST_F(Positionsbefehle, TheArticleChosenInTheArticleWindowGoesIntoTheFocusedPosition)
{
    const int b = Db.Artikel(QStringLiteral("B1"), QStringLiteral("VK1=7, BESTANDFUEHREN='N'"));
    // Opened first, so that it is there to note the calls made by the command.
    TfrmStandInArtikel *artikel = ArtikelFenster();
    ASSERT_TRUE(artikel);
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    w->vstAtrpos->setCurrentIndex(QModelIndex());
    Answers.Answer(mrOk, QStringLiteral("Bitte klicken Sie zuerst auf die Auftragsposition, welche den Artikel "
                                        "erhalten soll."));
    w->actPosGetArtikelExecute();
    // Without a focused position the article window must not be called at all.
    EXPECT_TRUE(artikel->Aufrufe.isEmpty());

    auto *zweite = static_cast<TAPNode *>(w->APRoot()->FirstAPChild()->NextSibling());
    // The key is kept because the position is looked up again later, in the table and in the grid,
    // where the node may have been replaced.
    const qint64 key = zweite->LFDNR;
    w->vstAtrpos->FocusCell(zweite, TAtrposGrid::spArtikelnr);
    w->actPosGetArtikelExecute();
    // The text after the word is empty: the window is asked to list without a search term.
    EXPECT_EQ(artikel->Aufrufe, QStringList{QStringLiteral("Suche ")});
    TZNObjHandle<TArtikel> gewaehlt = TArtikel::GetObjHandle();
    ASSERT_TRUE(gewaehlt->OpenLfdnr(b));
    // Hands the choice over directly, with the article window as sender, as if the user had picked
    // B1 there.
    w->RcvAuswahl(artikel, gewaehlt.get());
    // Read from the table without a post in the test, so taking over the article must save by
    // itself.
    EXPECT_EQ(Db.Count(QStringLiteral("select ARTIKELLFDNR from ATRPOS where LFDNR=%1").arg(key)), b);
    ASSERT_TRUE(w->vstAtrpos->FocusedNode());
    EXPECT_EQ(w->vstAtrpos->FocusedNode()->LFDNR, key);
    // The focus goes on to the quantity, the next thing to enter, in the same position.
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spMenge));
}

TEST_F(Positionsbefehle, TheTaxModeChangesOnlyWhileNoPositionIsFilled)
{
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    Answers.Answer(mrOk, QStringLiteral("Wenn Sie bereits Positionen eingegeben haben, können Sie die Besteuerung "
                                        "des Auftrags nicht mehr ändern."));
    // The click has already moved the radio button, so after the message the window must put it
    // back; the next two checks cover the button and the table.
    w->rbtStIncl->click();
    EXPECT_TRUE(w->rbtStzzgl->isChecked());
    EXPECT_EQ(Text(QStringLiteral("select STEUERINKL from AUFTRAG where LFDNR=%1").arg(Beleg)), u"N");
    FensterSchliessen();

    // Without positions the mode may change again. The window has to be closed first and opened
    // anew to see the empty document.
    Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1").arg(Beleg));
    w = OeffneAuftrag(Beleg);
    ASSERT_TRUE(w);
    w->rbtStohne->click();
    // The click alone stores the mode; there is no post in between.
    EXPECT_EQ(Text(QStringLiteral("select STEUERINKL from AUFTRAG where LFDNR=%1").arg(Beleg)), u"0");
    EXPECT_TRUE(w->rbtStohne->isChecked());
}

TEST_F(Positionsbefehle, TheSortSettingsAreLoadedAndSavedOnlyOnOK)
{
    // The keys start with Bst because Prepare is called with false, the purchase side. BZ must
    // come back as the ticked description button.
    TBTSetup &setup = UserSetup();
    setup.WriteString(QStringLiteral("BstSortAtrposSortierung"), QStringLiteral("BZ"));
    setup.WriteBool(QStringLiteral("BstSortAtrposInsertTitle"), true);
    setup.WriteString(QStringLiteral("BstSortAtrposTitle"), QStringLiteral("Kapitel #Artikelgruppe"));
    setup.WriteBool(QStringLiteral("BstSortAtrposZwischensumme"), true);
    // Reads the four settings as text, booleans included, which come back as J or N. Captures the
    // setup by reference, so each call shows the current state.
    const auto gespeichert = [&setup] {
        return QStringList{setup.ReadStringDef(QStringLiteral("BstSortAtrposSortierung"), QString()),
                           setup.ReadStringDef(QStringLiteral("BstSortAtrposInsertTitle"), QString()),
                           setup.ReadStringDef(QStringLiteral("BstSortAtrposTitle"), QString()),
                           setup.ReadStringDef(QStringLiteral("BstSortAtrposZwischensumme"), QString())};
    };
    const QStringList vorher = gespeichert();
    TfrmAtrBstSortAtrpos dialog;
    dialog.Prepare(false);
    EXPECT_EQ(dialog.windowTitle(), u"Bestellpositionen sortieren");
    EXPECT_TRUE(dialog.rbtBezeichnung->isChecked());
    EXPECT_TRUE(dialog.cbxInsertTitle->isChecked());
    EXPECT_EQ(dialog.edtTitle->text(), u"Kapitel #Artikelgruppe");
    EXPECT_TRUE(dialog.cbxZwischensumme->isChecked());
    // The group belonging to the article-group sort is not offered while another sort is chosen.
    EXPECT_FALSE(dialog.grpArtikelgruppe->isVisibleTo(&dialog));
    dialog.rbtArtikelgruppe->setChecked(true);
    dialog.cbxZwischensumme->setChecked(false);
    dialog.edtTitle->setText(QStringLiteral("Gruppe #Artikelgruppe"));
    EXPECT_EQ(gespeichert(), vorher) << "nothing is saved before OK";
    // The start values differ from the expected results, so a value that Finish fails to write is
    // noticed.
    int art = -1;
    bool zwischensumme = true;
    QString titel;
    // Finish does what OK does: it returns the choices, with 0 for the article group, and saves
    // all four settings.
    dialog.Finish(art, zwischensumme, titel);
    EXPECT_EQ(art, 0);
    EXPECT_FALSE(zwischensumme);
    EXPECT_EQ(titel, u"Gruppe #Artikelgruppe");
    EXPECT_EQ(gespeichert(), (QStringList{"AG", "J", "Gruppe #Artikelgruppe", "N"}));

    // Cancelled: no sort, nothing saved.
    setup.WriteString(QStringLiteral("BstSortAtrposSortierung"), QStringLiteral("LG"));
    // ShowDialog blocks until the dialog ends. The timer is therefore set beforehand and fires
    // inside the dialog's own event loop, where it changes the sort and cancels.
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<TfrmAtrBstSortAtrpos *>(QApplication::activeModalWidget())) {
            d->rbtArtikelnummer->setChecked(true);
            d->reject();
        }
    });
    EXPECT_FALSE(TfrmAtrBstSortAtrpos::ShowDialog(false, art, zwischensumme, titel));
    EXPECT_EQ(setup.ReadStringDef(QStringLiteral("BstSortAtrposSortierung"), QString()), u"LG");
}

TEST_F(Positionsbefehle, TheDetailDialogAppliesLeftFieldsInOrderAtOnceAndRefusesSubtotals)
{
    // The discount of 10 percent is put in before the window reads the positions.
    Db.Exec(QStringLiteral("update ATRPOS set RABATT=10 where AUFTRAGLFDNR=%1 and POS=100").arg(Beleg));
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAPNode *node = w->APRoot()->FirstAPChild();
    TfrmAtrposEdit dialog;
    dialog.Init(node, *w->vstAtrpos, true);
    EXPECT_EQ(dialog.lblProvision->text(), u"Provision v.E.");
    EXPECT_EQ(dialog.lblErtragskto->text(), u"Ertragskonto");
    // Quantity 2 at 10 gives 20: the total shown here is before the discount.
    EXPECT_EQ(dialog.edtclcGPreis->text(), MyPrintGPreis(TBcd(20)).trimmed());
    // setText clears the modified mark of a QLineEdit, so it is set afterwards to make the change
    // look typed.
    const auto aendern = [](QLineEdit *edit, const char *text) {
        edit->setText(QLatin1String(text));
        edit->setModified(true);
    };
    aendern(dialog.edtMenge, "3");
    dialog.FeldVerlassen();
    EXPECT_EQ(node->MENGE, TBcd(3));
    EXPECT_EQ(dialog.edtclcGPreis->text(), MyPrintGPreis(TBcd(30)).trimmed()) << "the total follows at once";
    // Ten percent of the new total of 30.
    EXPECT_EQ(dialog.edtclcRabattbetrag->text(), u"3,00");
    EXPECT_EQ(dialog.edtErtrag->text(), u"9,00") << "30 less 3 discount less 3 x 6 purchase";
    // The discount amount is applied after the percentage: it wins.
    aendern(dialog.edtRabatt, "30");
    aendern(dialog.edtclcRabattbetrag, "6");
    // Both changes are applied in one go. The 30 percent would mean 9 off, then the amount of 6
    // replaces it, and 6 of 30 is 20 percent.
    dialog.FeldVerlassen();
    EXPECT_EQ(node->RABATT, TBcd(20));
    EXPECT_EQ(dialog.edtRabatt->text(), u"20,00");

    // A text line refuses the quantity and shows its own again; its description is taken.
    auto *text = static_cast<TAPNode *>(node->NextSibling());
    // Turns the second position into a text line in the tree alone; the table is not touched.
    text->NodeKind = TAPNodeKind::Text;
    TfrmAtrposEdit textDialog;
    textDialog.Init(text, *w->vstAtrpos, true);
    // Both fields count as changed, and one call handles them: refusing the quantity must not lose
    // the description.
    aendern(textDialog.edtBezeichnung, "Hinweis");
    aendern(textDialog.edtMenge, "5");
    Answers.Answer(mrOk,
                   QStringLiteral("In einer Textposition kann nur die Artikelnr und die Bezeichnung editiert werden."));
    textDialog.FeldVerlassen();
    EXPECT_EQ(text->BEZEICHNUNG, u"Hinweis");
    // The seeded quantity of the second position, both in the node and, below, back in the field.
    EXPECT_EQ(text->MENGE, TBcd(1));
    EXPECT_EQ(textDialog.edtMenge->text(), MyPrintMenge(TBcd(1)).trimmed());

    TfrmAtrposEdit einkauf;
    // False opens the dialog for the purchase side, where purchase price, commission and profit
    // are hidden.
    einkauf.Init(node, *w->vstAtrpos, false);
    for (QWidget *verkauf : std::initializer_list<QWidget *>{einkauf.edtEKPreis, einkauf.edtProvision, einkauf.edtErtrag})
        EXPECT_FALSE(verkauf->isVisibleTo(&einkauf)) << verkauf->objectName().toStdString();
    // The commission basis is read when a dialog is set up, hence the new dialog: with U the label
    // changes from v.E. to v.U.
    w->AtrBst()->FieldByName(QStringLiteral("PROVISIONSBASIS")).SetAsString(QStringLiteral("U"));
    TfrmAtrposEdit umsatz;
    umsatz.Init(node, *w->vstAtrpos, true);
    EXPECT_EQ(umsatz.lblProvision->text(), u"Provision v.U.");

    // The kind is changed in the tree again, now to a subtotal, and the command must refuse it
    // with a message.
    node->NodeKind = TAPNodeKind::ZS;
    w->vstAtrpos->FocusCell(node, TAtrposGrid::spArtikelnr);
    Answers.Answer(mrOk, QStringLiteral("Eine Zwischensumme kann nicht editiert werden."));
    w->actPosDetailsExecute();
}

} // namespace
