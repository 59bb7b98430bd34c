// The purchase window on the posting's company, offscreen: its list grid and
// parked state, the card's supplier remark and delivery address, the print
// selection, labels and the document list, and the entries that open other
// subjects' windows (stand-ins registered under their names).

#include "atrbstsupport.h"

#include "db/prgdata.h"
#include "documents/bestellunggrid.h"
#include "documents/bestellungfrm.h"
#include "documents/druckenbeleg.h"
#include "documents/druckenlisten.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zngridmodel.h"
#include "model/atrbstobj.h"
#include "printing/btdrucken.h"
#include "printwindows/druckenfrm.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>

// A staff list as the address subject will offer it: its rows, choosable.
class TfrmStandInListe : public TfrmZNBaseMDI {
    Q_OBJECT
protected:
    void StartCreate() override
    {
        TfrmZNBaseMDI::StartCreate();
        ActiveZNDBObj = TMitarbeiter::GetObj();
        OwnsObjects = true;
        ActiveZNDBObj->Open();
    }
};

namespace {

class BestellungFrm : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        RegisterBestellungFenster();
        Lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    }
    // The parked list belongs to this test's company.
    void TearDown() override
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *fenster = qobject_cast<TfrmBestellung *>(form.data())) {
                if (fenster->AtrBst()->Get_Active())
                    fenster->AtrBst()->Cancel();
                fenster->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeBTPool();
        AtrBstTest::TearDown();
    }
    TfrmBestellung *Oeffne(int lfdnr = 0) { return GetMDIForm<TfrmBestellung>(nullptr, 0, lfdnr, false); }
    void Schliesse(TfrmBestellung *fenster)
    {
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int Bestellung(int kind, const QString &nummer, const QString &weitere = QString())
    {
        return Db.Beleg("B", kind, nummer,
                        QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='70001'%2")
                            .arg(Lieferant)
                            .arg(weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere));
    }
    // A form of the module in the company, so that the print window lists it.
    void Formular(const char *modul, const char *typ)
    {
        Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG, SORTIERUNG) values "
                               "(%1, '%2', '%3', 'Test', '1')")
                    .arg(Db.NewLfdnr())
                    .arg(QLatin1String(modul), QLatin1String(typ)));
    }
    static TfrmDrucken *Druckfenster()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *drucken = qobject_cast<TfrmDrucken *>(form.data()))
                return drucken;
        return nullptr;
    }
    static QStringList Nummern(TCustomDrucken &drucken)
    {
        QStringList werte;
        for (const auto &zeile : Zeilen(drucken, {QStringLiteral("AUFTRAGNR")}))
            werte << zeile[QStringLiteral("AUFTRAGNR")].trimmed();
        return werte;
    }
    QString Wert(const QString &sql) { return Db.Value(sql).toString(); }

    int Lieferant = 0;
};

} // namespace

// The grid shows the columns in their order with their captions, keyed and
// marked, sorted by number (the free field's caption is the company's
// name for it); its layout and export are the purchase list's.
// Closed and opened again, the window takes the parked list and frame.
TEST_F(BestellungFrm, TheGridShowsItsColumnsAndOutlivesTheWindow)
{
    Bestellung(2, QStringLiteral("B-2"));
    Bestellung(1, QStringLiteral("B-1"));
    TfrmBestellung *fenster = Oeffne();
    ASSERT_TRUE(fenster && fenster->Grid());
    TfraGridQG5Bestellung *grid = fenster->Grid();
    QStringList captions;
    for (const TGridColumn &column : grid->View()->Columns)
        captions << column.Caption;
    EXPECT_EQ(captions, QStringList({"Art", "m", "Bestellungnr.", "erld.", "gebucht", "Fortgef.nr.", "vom",
                                     "Lieferantnr.", "Name", "Vorname", "Name 2", "Ort", "Suchbegriff", "Endbetrag",
                                     "Bestellvermerk", "Urspr.nr.", "Liefertermin", "VorlageAm", "GeändertAm", "GeändertVon",
                                     ""}));
    EXPECT_EQ(TfraGridQG5Bestellung::Felder().last(), u"LFDNR");
    EXPECT_EQ(grid->View()->FirstSortedColumn(), 2);
    EXPECT_TRUE(grid->LayoutKey().startsWith(u"BST"));
    EXPECT_EQ(grid->ExportRightIdent, 57354);
    EXPECT_EQ(grid->Mark, fenster->Mark());
    EXPECT_EQ(grid->Model().rowCount(), 2);
    EXPECT_EQ(fenster->znftMain->FindNode(QStringLiteral("alle")) != nullptr, true);
    Schliesse(fenster);

    TfrmBestellung *wieder = Oeffne();
    EXPECT_EQ(wieder->Grid(), grid);
    EXPECT_EQ(wieder->Grid()->Mark, wieder->Mark());
    EXPECT_EQ(wieder->Grid()->Model().rowCount(), 2);
}

// Without supplier the remark cannot be shown or changed; with one it is
// the supplier's, and an edited remark goes into the supplier's address,
// not into the document.
TEST_F(BestellungFrm, TheRemarkIsTheSuppliers)
{
    Db.Exec(QStringLiteral("update ADRESSEN set BEMERKUNG='liefert montags' where LFDNR=%1").arg(Lieferant));
    const int ohne = Db.Beleg("B", 2, QStringLiteral("B-1"));
    const int mit = Bestellung(2, QStringLiteral("B-2"));
    TfrmBestellung *fenster = Oeffne(ohne);
    EXPECT_EQ(fenster->lblKunLfrBemerkung->text(),
              u"Lieferanten-Bemerkung (nicht editierbar, da kein Lieferant zugewiesen)");
    EXPECT_FALSE(fenster->memKunLfrBemerkung->isEnabled());
    EXPECT_TRUE(fenster->memKunLfrBemerkung->toPlainText().isEmpty());

    fenster->OpenAtrBstByLfdnr(mit);
    EXPECT_EQ(fenster->lblKunLfrBemerkung->text(), u"Lieferanten-Bemerkung");
    EXPECT_TRUE(fenster->memKunLfrBemerkung->isEnabled());
    EXPECT_EQ(fenster->memKunLfrBemerkung->toPlainText(), u"liefert montags");
    fenster->memKunLfrBemerkung->setPlainText(QStringLiteral("liefert dienstags"));
    fenster->memKunLfrBemerkung->document()->setModified(true);
    fenster->memKunLfrBemerkungExit();
    EXPECT_EQ(Wert(QStringLiteral("select BEMERKUNG from ADRESSEN where LFDNR=%1").arg(Lieferant)),
              u"liefert dienstags");
    EXPECT_TRUE(Db.Value(QStringLiteral("select BEMERKUNG from AUFTRAG where LFDNR=%1").arg(mit)).isNull());
}

// The head data's free fields are captioned by the company's names for
// the purchase side's free fields.
TEST_F(BestellungFrm, TheFreeFieldsCarryTheCompanysCaptions)
{
    SysSetup().WriteString(QStringLiteral("BstFreifeld2"), QStringLiteral("Projekt"));
    TfrmBestellung *fenster = Oeffne();
    QStringList captions;
    for (TZNwwDBEdit *feld : fenster->dbedtAtrFreifeld)
        for (QLabel *label : fenster->tsKopfdaten->findChildren<QLabel *>())
            if (label->buddy() == feld)
                captions << label->text();
    EXPECT_EQ(captions, QStringList({"Bestellvermerk", "Projekt", "freies Feld 3", "freies Feld 4", "freies Feld 5",
                                     "freies Feld 6"}));
}

// The purchase window speaks of purchase documents: its folder commands and
// the search's "Exakt" question, whose Yes switches the match kind.
TEST_F(BestellungFrm, TheFolderCommandsAndTheSearchQuestionSpeakOfPurchaseDocuments)
{
    TfrmBestellung *fenster = Oeffne();
    EXPECT_EQ(fenster->actMenDokumenteImport->text(), u"zur Bestellung importieren");
    EXPECT_EQ(fenster->actMenDokumenteLink->text(), u"mit Bestellung verknüpfen");
    Db.Beleg("B", 1, QStringLiteral("8150"));
    fenster->comFltArt->setCurrentIndex(0);
    fenster->edtFltAuftragnr->setText(QStringLiteral("815"));
    Answers.Answer(mrYes, QStringLiteral("Es wurden keine passenden Bestellungen gefunden.\r\nSie haben als Suchart "
                                         "\"Exakt\" eingestellt."));
    fenster->actAtrSucheExecute();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(fenster->comFltArt->currentIndex(), 1);
    ASSERT_FALSE(fenster->AtrBst()->IsEmpty());
    EXPECT_EQ(fenster->AtrBst()->Get_AUFTRAGNR().trimmed(), u"8150");
}

// The delivery address shows its number and a one-line hint (the second
// name only when there is one); "Keine Lieferadresse" clears it, and the
// normal save stores that.
TEST_F(BestellungFrm, TheDeliveryAddressIsShownAndCleared)
{
    const int lager = Db.Adresse(QStringLiteral("90001"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("update ADRESSEN set NAME2='Lager Nord', VORNAME='Eva', NAME='Ost', ORT='Kiel' "
                           "where LFDNR=%1")
                .arg(lager));
    const int beleg = Bestellung(2, QStringLiteral("B-1"), QStringLiteral("LFDNRZWEITADRESSE=%1").arg(lager));
    TfrmBestellung *fenster = Oeffne(beleg);
    EXPECT_EQ(fenster->edtLAdrNr->text().trimmed(), u"90001");
    EXPECT_EQ(fenster->lblLAdrHinweis->text(), u"Lager Nord, Eva Ost, Kiel");
    Db.Exec(QStringLiteral("update ADRESSEN set NAME2=null where LFDNR=%1").arg(lager));
    fenster->AtrBst()->RefreshRow();
    fenster->DoPrintData();
    EXPECT_EQ(fenster->lblLAdrHinweis->text(), u"Eva Ost, Kiel");

    fenster->actMenClearLieferExecute();
    EXPECT_TRUE(fenster->lblLAdrHinweis->text().isEmpty());
    EXPECT_TRUE(fenster->edtLAdrNr->text().isEmpty());
    fenster->DoPost();
    EXPECT_TRUE(Db.Value(QStringLiteral("select LFDNRZWEITADRESSE from AUFTRAG where LFDNR=%1").arg(beleg)).isNull());
}

// The selection names itself in the menu; article labels of a marked or
// listed selection say that only the current document's articles print,
// then print them.
TEST_F(BestellungFrm, TheSelectionIsCaptionedAndArticleLabelsCoverTheCurrentDocument)
{
    const int beleg = Bestellung(2, QStringLiteral("B-1"));
    TfrmBestellung *fenster = Oeffne(beleg);
    EXPECT_EQ(fenster->mnuSelektion->menuAction()->text(), u"Selektion: aktuelle Bestellung");
    fenster->actMenDruckeBstAlle->trigger();
    EXPECT_EQ(fenster->PrintSelektion(), 2);
    EXPECT_EQ(fenster->mnuSelektion->menuAction()->text(), u"Selektion: alle aufgelisteten Bestellungen");
    fenster->SetPrintSelektion(1);
    EXPECT_EQ(fenster->mnuSelektion->menuAction()->text(), u"Selektion: markierte Bestellungen");

    Answers.Answer(mrOk, QStringLiteral("nicht für alle markierten Bestellungen"));
    Formular("BstEArt", "E");
    fenster->actMenDruckeEtikettArtExecute();
    TfrmDrucken *drucken = Druckfenster();
    ASSERT_TRUE(drucken);
    EXPECT_TRUE(dynamic_cast<TDruckenBstEtikettArt *>(drucken->DruckenObj()));
    EXPECT_EQ(fenster->PrintSelektion(), 1);
}

// The document list prints what the list shows: the kind boxes' filter in
// the grid's order; the address labels the current document alone,
// whatever the selection.
TEST_F(BestellungFrm, TheListPrintsTheListedDocumentsAndLabelsTheCurrentOne)
{
    Bestellung(1, QStringLiteral("B-1"));
    Bestellung(2, QStringLiteral("B-2"));
    const int we = Bestellung(3, QStringLiteral("B-3"));
    TfrmBestellung *fenster = Oeffne(we);
    fenster->cbxArt[0]->setChecked(false);
    fenster->actFltSuche->trigger();
    fenster->Grid()->View()->SortBy(2, TGridSortOrder::Descending);
    Formular("BstLBL", "L");
    fenster->actMenDruckeListeExecute();
    ASSERT_TRUE(Druckfenster());
    auto *liste = dynamic_cast<TDruckenBstListe *>(Druckfenster()->DruckenObj());
    ASSERT_TRUE(liste);
    EXPECT_EQ(Nummern(*liste), QStringList({"B-3", "B-2"}));
    Druckfenster()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fenster->SetPrintSelektion(2);
    fenster->AtrBst()->FindLfdnr(we);
    Formular("BstEAdr", "E");
    fenster->actMenDruckeEtikettAdrExecute();
    ASSERT_TRUE(Druckfenster());
    auto *etikett = dynamic_cast<TDruckenBstEtikettAdr *>(Druckfenster()->DruckenObj());
    ASSERT_TRUE(etikett);
    TZNDBObject &belege = *etikett->MasterObj;
    QStringList nummern;
    for (belege.First(); !belege.Eof(); belege.Next())
        nummern << belege.FieldByName(QStringLiteral("AUFTRAGNR")).AsString().trimmed();
    EXPECT_EQ(nummern, QStringList({"B-3"}));
}

namespace {

const QStringList kHoehenKeys = {QStringLiteral("BstPositionFussSplitter"), QStringLiteral("BstKopftextSplitter"),
                                 QStringLiteral("BstFusstextSplitter"), QStringLiteral("BstBemerkungSplitter")};

} // namespace

// The four panels open with the heights stored on close; a stored text that
// is no number or out of range keeps the design height, one below the
// splitter's minimum is raised to it; a window closed before it was ever
// shown keeps the stored heights.
TEST_F(BestellungFrm, ThePanelHeightsAreStoredAndRestored)
{
    UserSetup().WriteBool(QStringLiteral("BstLfrBemerkungAnzeigen"), true);
    TfrmBestellung *fenster = Oeffne();
    const QList<int> design = PanelHoehen(fenster);
    Schliesse(fenster);

    const QList<int> gewaehlt = {110, 70, 60, 50};
    const struct {
        const char *Text;
        bool Design;
    } faelle[] = {{"abc", true}, {"-5", true}, {"99999", true}, {"", true}, {"10", false}};
    for (const auto &fall : faelle) {
        for (const QString &key : kHoehenKeys)
            UserSetup().WriteString(key, QLatin1String(fall.Text));
        fenster = Oeffne();
        const QList<int> hoehen = PanelHoehen(fenster);
        for (int i = 0; i < 4; ++i)
            if (fall.Design)
                EXPECT_EQ(hoehen[i], design[i]) << fall.Text << " " << i;
            else
                EXPECT_EQ(hoehen[i], 30) << fall.Text << " " << i;
        Schliesse(fenster);
    }

    for (int i = 0; i < 4; ++i)
        UserSetup().WriteInteger(kHoehenKeys[i], gewaehlt[i]);
    fenster = Oeffne();
    EXPECT_EQ(PanelHoehen(fenster), gewaehlt);
    // Dragged by the user: the fields give the texts their room.
    QList<int> sizes = fenster->splKopfdaten->sizes();
    sizes[0] -= 80 - sizes[1] + 55 - sizes[2];
    sizes[1] = 80;
    sizes[2] = 55;
    fenster->splKopfdaten->setSizes(sizes);
    Schliesse(fenster);
    EXPECT_EQ(UserSetup().ReadIntegerDef(kHoehenKeys[1], 0), 80);
    EXPECT_EQ(UserSetup().ReadIntegerDef(kHoehenKeys[2], 0), 55);
    EXPECT_EQ(UserSetup().ReadIntegerDef(kHoehenKeys[0], 0), gewaehlt[0]);

    Schliesse(Oeffne());
    fenster = Oeffne();
    EXPECT_EQ(PanelHoehen(fenster), QList<int>({gewaehlt[0], 80, 55, gewaehlt[3]}));
}

// "Überweisungen erstellen" and the staff pick show only while the banking
// service and a staff window are registered; then they open them: banking
// for transfers, the staff list choosing the delivery address.
TEST_F(BestellungFrm, OtherSubjectsAreReachedOnlyWhenRegistered)
{
    const int beleg = Bestellung(2, QStringLiteral("B-1"));
    TfrmBestellung *fenster = Oeffne(beleg);
    EXPECT_FALSE(fenster->actMenUeberweisungen->isVisible());
    EXPECT_FALSE(fenster->actMenMabLiefer->isVisible());
    Schliesse(fenster);

    QVariantMap banking;
    ModuleRegistry().RegisterService(ServiceBanking, [&banking](const QVariantMap &arguments) {
        banking = arguments;
        return QVariant(true);
    });
    TFormClass mitarbeiter = TFormClass::Of<TfrmStandInListe>();
    mitarbeiter.Name = QStringLiteral("TfrmMitarbeiter");
    ModuleRegistry().RegisterWindowClass(mitarbeiter);
    const int vertreter = Db.Adresse(QStringLiteral("5"), QStringLiteral("M"));
    Db.Exec(QStringLiteral("update ADRESSEN set NAME='Vogt', ORT='Ulm' where LFDNR=%1").arg(vertreter));

    fenster = Oeffne(beleg);
    ASSERT_TRUE(fenster->actMenUeberweisungen->isVisible());
    fenster->actMenUeberweisungen->trigger();
    EXPECT_EQ(banking.value(ArgModus).toInt(), 1);
    EXPECT_EQ(banking.value(ArgCaller).value<QObject *>(), fenster);

    ASSERT_TRUE(fenster->actMenMabLiefer->isVisible());
    fenster->actMenMabLiefer->trigger();
    TfrmStandInListe *liste = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *gefunden = qobject_cast<TfrmStandInListe *>(form.data()))
            liste = gefunden;
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->ActiveZNDBObj->FindLfdnr(vertreter));
    liste->ChooseSelection();
    EXPECT_EQ(fenster->lblLAdrHinweis->text(), u"Vogt, Ulm");
    EXPECT_EQ(Db.Count(QStringLiteral("select LFDNRZWEITADRESSE from AUFTRAG where LFDNR=%1").arg(beleg)), vertreter);
}

// The window is registered with its parked state and answers "OpenBst"
// with the document shown on the card.
TEST_F(BestellungFrm, OpenBstShowsTheDocument)
{
    const int beleg = Bestellung(3, QStringLiteral("WE-7"));
    ASSERT_TRUE(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmBestellung")));
    ASSERT_TRUE(ModuleRegistry().RemoteHandlers().contains(bcOpenBst));
    ModuleRegistry().RemoteHandlers().value(bcOpenBst)({bcOpenBst, QString(), beleg});
    TfrmBestellung *fenster = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *gefunden = qobject_cast<TfrmBestellung *>(form.data()))
            fenster = gefunden;
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->AtrBst()->Get_LFDNR(), beleg);
    EXPECT_EQ(fenster->edtAuftragnr->text(), u"WE-7");
    EXPECT_EQ(fenster->pgcMain->currentWidget(), fenster->tsKartei);
}

// The preview shows the current document with its kind's form (a fresh
// company takes the standard forms) and closes its print window again; it
// neither posts nor flags the document. Without the print right nothing
// opens. Every kind of either side has its module, others take kind 1's.
TEST_F(BestellungFrm, ThePreviewShowsTheDocumentWithoutPosting)
{
    const int beleg = Bestellung(3, QStringLiteral("WE-1"));
    TfrmBestellung *fenster = Oeffne(beleg);
    Refused << 57350;
    fenster->actTBVorschau->trigger();
    EXPECT_FALSE(Druckfenster());
    EXPECT_TRUE(Hooks->Previews.empty());

    Refused.clear();
    Answers.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
    fenster->actTBVorschau->trigger();
    EXPECT_EQ(Answers.Remaining(), 0);
    ASSERT_EQ(Hooks->Previews.size(), 1U);
    EXPECT_TRUE(Rights.contains(57350));
    EXPECT_FALSE(Rights.contains(57351));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Druckfenster());
    EXPECT_EQ(Wert(QStringLiteral("select coalesce(GEBUCHT, 'N') || coalesce(ATRTYP3, 'N') from AUFTRAG where LFDNR=%1").arg(beleg)), u"NN");
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH")), 0);

    const struct {
        bool Auftrag;
        int Kind;
        const char *Modul;
    } module[] = {{false, 4, "BstLST"}, {false, 7, "BstLBA"}, {true, 5, "AtrLRB"},
                  {true, 9, "AtrLRG"}, {true, 0, "AtrLAN"}, {true, 6, "AtrLGS"}};
    for (const auto &fall : module)
        EXPECT_EQ(TfrmAtrBst::VorschauModul(fall.Auftrag, fall.Kind), QLatin1String(fall.Modul)) << fall.Kind;
}

// A print from the window posts, opens the print window on the printed
// kind's module and tells the open article windows to read their rows again.
TEST_F(BestellungFrm, PrintingPostsAndRefreshesTheArticleWindows)
{
    TfrmStandInArtikel *artikelFenster = ArtikelFenster();
    ASSERT_TRUE(artikelFenster);
    const int beleg = Bestellung(2, QStringLiteral("B-1"));
    Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Kabel"), "1", "10", "10");
    Formular("BstLBE", "L");
    TfrmBestellung *fenster = Oeffne(beleg);
    fenster->actMenDruckeBst[1]->trigger();
    EXPECT_EQ(Wert(QStringLiteral("select ATRTYP2 from AUFTRAG where LFDNR=%1").arg(beleg)), u"J");
    ASSERT_TRUE(Druckfenster());
    EXPECT_TRUE(dynamic_cast<TDruckenBestellung *>(Druckfenster()->DruckenObj()));
    EXPECT_EQ(artikelFenster->Aktualisiert, 1);
    EXPECT_EQ(fenster->AtrBst()->Get_LFDNR(), beleg);
}

// The free fields are captioned from the company settings: the supplier's
// on the card, the purchase document's on the terms page and the filter panel.
TEST_F(BestellungFrm, TheFreeFieldsAreCaptionedFromTheSupplierAndPurchaseSettings)
{
    Setting(QStringLiteral("BstFreifeld3"), QStringLiteral("Projekt"));
    TfrmBestellung *fenster = Oeffne();
    EXPECT_EQ(fenster->lblKAdrFreifeld1->text(), QStringLiteral("Branche"));
    EXPECT_EQ(fenster->lblFltFreifeld1->text(), QStringLiteral("Bestellvermerk"));
    EXPECT_EQ(fenster->tsKopfdaten->findChild<QLabel *>(QStringLiteral("lblFreifeld1"))->text(),
              QStringLiteral("Bestellvermerk"));
    EXPECT_EQ(fenster->tsKopfdaten->findChild<QLabel *>(QStringLiteral("lblFreifeld3"))->text(),
              QStringLiteral("Projekt"));
}

// The detail search in the delivery-address number picks a customer as the
// delivery address; elsewhere it opens no customer list.
TEST_F(BestellungFrm, TheDetailSearchInTheDeliveryAddressPicksACustomer)
{
    TFormClass kunden = TFormClass::Of<TfrmStandInKunden>();
    kunden.Name = QStringLiteral("TfrmKunden");
    ModuleRegistry().RegisterWindowClass(kunden);
    const int kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("update ADRESSEN set NAME='Kurz', ORT='Bonn' where LFDNR=%1").arg(kunde));
    const int beleg = Bestellung(2, QStringLiteral("B-1"));
    TfrmBestellung *fenster = Oeffne(beleg);
    const auto kundenliste = [] {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *gefunden = qobject_cast<TfrmStandInKunden *>(form.data()))
                return gefunden;
        return static_cast<TfrmStandInKunden *>(nullptr);
    };
    fenster->show();
    fenster->activateWindow();
    fenster->pgcMain->setCurrentWidget(fenster->tsKartei);
    fenster->pgcPos->setCurrentWidget(fenster->tsKopfdaten);
    fenster->edtAuftragnr->setFocus();
    QCoreApplication::processEvents();
    fenster->actTBDetailsuche->trigger();
    EXPECT_FALSE(kundenliste());

    fenster->edtLAdrNr->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fenster->edtLAdrNr->hasFocus());
    fenster->actTBDetailsuche->trigger();
    TfrmStandInKunden *liste = kundenliste();
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->ActiveZNDBObj->FindLfdnr(kunde));
    liste->ChooseSelection();
    EXPECT_EQ(fenster->lblLAdrHinweis->text(), u"Kurz, Bonn");
    EXPECT_EQ(Db.Count(QStringLiteral("select LFDNRZWEITADRESSE from AUFTRAG where LFDNR=%1").arg(beleg)), kunde);
}

#include "bestellungfrm_test.moc"
