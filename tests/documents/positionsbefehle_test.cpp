// The editor's commands on whole positions over a seeded invoice: new and
// insert by kind (also at a part-list component), moving with renumbering,
// the jump to the article, deleting and converting posted positions, the
// tax mode once positions are filled, the sort dialog's settings and the
// detail dialog applying a changed quantity at once.

#include "atrbstsupport.h"

#include "base/znbcd.h"
#include "documents/atrbstsortatrposfrm.h"
#include "documents/atrposeditfrm.h"
#include "documents/atrposgrid.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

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
    TfrmTestAuftrag *Fenster()
    {
        TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
        if (w)
            w->BelegEdit();
        return w;
    }
    static QStringList Arten(TfrmAtrBst *w)
    {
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
    w->vstAtrpos->setCurrentIndex(QModelIndex());
    Answers.Answer(mrOk, QStringLiteral("Bitte klicken Sie zuerst auf die Auftragsposition, welche den Artikel "
                                        "erhalten soll."));
    w->actApNeuPosExecute(1, 1);
    EXPECT_EQ(w->APRoot()->ChildCount(), 2);

    TAPNode *erste = w->APRoot()->FirstAPChild();
    w->vstAtrpos->FocusCell(erste, TAtrposGrid::spMenge);
    w->actApNeuPosExecute(1, 4); // a remark after the first
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spBezeichnung));
    w->actApNeuPosExecute(2, 5); // a subtotal before the remark
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spArtikelnr));
    EXPECT_EQ(Arten(w), (QStringList{"Pos:100", "ZS:125", "Bem:150", "Pos:200"}));

    // The first cannot go up; moving renumbers every position.
    w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);
    w->actPosupExecute();
    EXPECT_EQ(Arten(w), (QStringList{"Pos:100", "ZS:125", "Bem:150", "Pos:200"}));
    w->actPosdownExecute();
    EXPECT_EQ(Arten(w), (QStringList{"ZS:100", "Pos:200", "Bem:300", "Pos:400"}));
    EXPECT_EQ(w->vstAtrpos->FocusedNode()->ARTIKELLFDNR, A) << "the moved position keeps the focus";

    // The jump needs an article.
    w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);
    Answers.Answer(mrOk, QStringLiteral("Diese Position ist mit keinem Artikel aus den Stammdaten verbunden."));
    w->actPosGotoExecute();
    TfrmStandInArtikel *artikel = ArtikelFenster();
    w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild()->NextSibling() ? static_cast<TAPNode *>(
                                w->APRoot()->FirstAPChild()->NextSibling())
                                                                        : nullptr,
                            TAtrposGrid::spArtikelnr);
    w->actPosGotoExecute();
    EXPECT_EQ(artikel->Aufrufe, QStringList{QStringLiteral("Datensatz %1").arg(A)});

    w->DoPost();
    EXPECT_EQ(Db.Column(QStringLiteral("select ART || ':' || POS from ATRPOS where AUFTRAGLFDNR=%1 order by POS")
                            .arg(Beleg)),
              (QStringList{"ZS:100", "Pos:200", "Bem:300", "Pos:400"}));
}

// Going into edit mode reads the positions anew, and the new empty line of
// an empty document then has another key: the command still finds it.
TEST_F(Positionsbefehle, ANewPositionGoesAroundTheEmptyLineOfADocumentNotYetInEditMode)
{
    const int leer = Db.Beleg("A", 4, QStringLiteral("501"));
    TfrmTestAuftrag *w = OeffneAuftrag(leer);
    ASSERT_TRUE(w);
    TAPNode *zeile = w->APRoot()->FirstAPChild();
    ASSERT_TRUE(zeile && zeile->New && zeile->IsEmpty());
    w->vstAtrpos->FocusCell(zeile, TAtrposGrid::spArtikelnr);
    w->actApNeuPosExecute(1, 4);
    EXPECT_EQ(Arten(w), (QStringList{"Pos:101", "Bem:201"}));
    EXPECT_TRUE(w->vstAtrpos->FocusedNode()->isBemerkung());
}

TEST_F(Positionsbefehle, InsertingAtAPartListComponentPlacesTheNewPositionAroundItsMainArticle)
{
    const int haupt = Db.Count(QStringLiteral("select LFDNR from ATRPOS where AUFTRAGLFDNR=%1 and POS=100").arg(Beleg));
    const int komponente = Db.Position(Beleg, A, QStringLiteral("1"), QStringLiteral("0"),
                                       QStringLiteral("POS=110, HAUPTARTATRPOSLFDNR=%1").arg(haupt));
    const struct {
        int MenuTag;
        QStringList Arten;
    } faelle[] = {{2, {"Text:50", "Pos:100", "Pos:200"}}, {1, {"Pos:100", "Text:155", "Pos:200"}}};
    for (const auto &f : faelle) {
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        w->vstAtrpos->FocusCell(w->APRoot()->APTSearch(komponente), TAtrposGrid::spArtikelnr);
        w->actApNeuPosExecute(f.MenuTag, 3);
        EXPECT_EQ(Arten(w), f.Arten) << f.MenuTag;
        const TAPNode *hauptKnoten = w->APRoot()->APTSearch(haupt);
        ASSERT_TRUE(hauptKnoten);
        EXPECT_EQ(hauptKnoten->ChildCount(), 1) << "the part list keeps only its component";
        EXPECT_TRUE(w->vstAtrpos->FocusedNode()->isTextPosition());
        FensterSchliessen();
    }
}

// A posted line or a reserved document: without the setting nothing is
// deleted; with it the posted line may go but still never becomes an
// alternative (its stock would stay behind).
TEST_F(Positionsbefehle, APostedPositionIsDeletedOnlyWithTheSettingAndNeverConverted)
{
    const QString gebucht = QStringLiteral("Ein gebuchter oder reservierter Auftrag kann nicht geändert werden.");
    Db.Exec(QStringLiteral("update ATRPOS set ARTGEBUCHT='J', POSITIONBUCHEN='J' where AUFTRAGLFDNR=%1 and POS=100")
                .arg(Beleg));
    const struct {
        const char *Name;
        const char *Aenderbar;
        const char *Reserviert;
        int Uebrig;
    } faelle[] = {
        {"posted line", "N", "N", 2}, {"reserved document", "N", "J", 2}, {"posted line, allowed", "J", "N", 1}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        UserSetting(QStringLiteral("AtrGebuchteAenderbar"), QLatin1String(f.Aenderbar));
        Db.Exec(QStringLiteral("update AUFTRAG set RESERVIERT='%1' where LFDNR=%2")
                    .arg(QLatin1String(f.Reserviert))
                    .arg(Beleg));
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        w->vstAtrpos->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);
        Answers.Answer(mrOk, gebucht);
        w->actPosConvertToAltExecute();
        EXPECT_TRUE(w->APRoot()->FirstAPChild()->isPosition());

        if (f.Uebrig == 2)
            Answers.Answer(mrOk, gebucht);
        else
            Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?"));
        w->actPosDeleteExecute();
        EXPECT_EQ(w->APRoot()->ChildCount(), f.Uebrig);
        w->DoPost();
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR=%1").arg(Beleg)), f.Uebrig);
        EXPECT_EQ(Answers.Remaining(), 0);
        FensterSchliessen();
    }
}

TEST_F(Positionsbefehle, TheTaxModeChangesOnlyWhileNoPositionIsFilled)
{
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    Answers.Answer(mrOk, QStringLiteral("Wenn Sie bereits Positionen eingegeben haben, können Sie die Besteuerung "
                                        "des Auftrags nicht mehr ändern."));
    w->rbtStIncl->click();
    EXPECT_TRUE(w->rbtStzzgl->isChecked());
    EXPECT_EQ(Text(QStringLiteral("select STEUERINKL from AUFTRAG where LFDNR=%1").arg(Beleg)), u"N");
    FensterSchliessen();

    Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1").arg(Beleg));
    w = OeffneAuftrag(Beleg);
    ASSERT_TRUE(w);
    w->rbtStohne->click();
    EXPECT_EQ(Text(QStringLiteral("select STEUERINKL from AUFTRAG where LFDNR=%1").arg(Beleg)), u"0");
    EXPECT_TRUE(w->rbtStohne->isChecked());
}

TEST_F(Positionsbefehle, TheSortSettingsAreSavedOnlyOnOK)
{
    UserSetup().WriteString(QStringLiteral("BstSortAtrposSortierung"), QStringLiteral("BZ"));
    TfrmAtrBstSortAtrpos dialog;
    dialog.Prepare(false);
    EXPECT_EQ(dialog.windowTitle(), u"Bestellpositionen sortieren");
    EXPECT_TRUE(dialog.rbtBezeichnung->isChecked());
    EXPECT_FALSE(dialog.grpArtikelgruppe->isVisibleTo(&dialog));
    dialog.rbtArtikelgruppe->setChecked(true);
    dialog.cbxInsertTitle->setChecked(true);
    dialog.edtTitle->setText(QStringLiteral("Gruppe #Artikelgruppe"));
    // Cancelled: nothing is saved.
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("BstSortAtrposSortierung"), QString()), u"BZ");
    int art = -1;
    bool zwischensumme = true;
    QString titel;
    dialog.Finish(art, zwischensumme, titel);
    EXPECT_EQ(art, 0);
    EXPECT_FALSE(zwischensumme);
    EXPECT_EQ(titel, u"Gruppe #Artikelgruppe");
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("BstSortAtrposSortierung"), QString()), u"AG");
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("BstSortAtrposTitle"), QString()), u"Gruppe #Artikelgruppe");
}

TEST_F(Positionsbefehle, TheDetailDialogAppliesALeftQuantityAtOnceAndRefusesSubtotals)
{
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAPNode *node = w->APRoot()->FirstAPChild();
    TfrmAtrposEdit dialog;
    dialog.Init(node, *w->vstAtrpos, true);
    EXPECT_EQ(dialog.lblProvision->text(), u"Provision v.E.");
    EXPECT_EQ(dialog.lblErtragskto->text(), u"Ertragskonto");
    EXPECT_EQ(dialog.edtclcGPreis->text(), MyPrintGPreis(TBcd(20)).trimmed());
    dialog.edtMenge->setText(QStringLiteral("3"));
    dialog.edtMenge->setModified(true);
    dialog.FeldVerlassen();
    EXPECT_EQ(node->MENGE, TBcd(3));
    EXPECT_EQ(dialog.edtclcGPreis->text(), MyPrintGPreis(TBcd(30)).trimmed()) << "the total follows at once";
    EXPECT_EQ(dialog.edtErtrag->text(), u"12,00");

    TfrmAtrposEdit einkauf;
    einkauf.Init(node, *w->vstAtrpos, false);
    EXPECT_FALSE(einkauf.edtEKPreis->isVisibleTo(&einkauf));
    EXPECT_FALSE(einkauf.edtProvision->isVisibleTo(&einkauf));

    node->NodeKind = TAPNodeKind::ZS;
    w->vstAtrpos->FocusCell(node, TAtrposGrid::spArtikelnr);
    Answers.Answer(mrOk, QStringLiteral("Eine Zwischensumme kann nicht editiert werden."));
    w->actPosDetailsExecute();
}

} // namespace
