// In the started program with its own registration the user opens
// "Aufträge" from the side bar, makes an offer and carries it through order
// confirmation, delivery note (posted, stock booked), invoice (open item by
// the OP button) and credit note (negated), each step read back by SQL; a
// remote "NewAtrRG" opens a new invoice in the same window. The road of one
// invoice: a new invoice, the customer picked in the customer window, an
// article typed into the positions, printed as invoice with posting.

#include "programtest.h"

#include "articles/artikelfrm.h"
#include "base/zdmsgboxscript.h"
#include "documents/atrposgrid.h"
#include "documents/auftrag.h"
#include "documents/druckenbeleg.h"
#include "posting/atrpostree.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "model/atrbstobj.h"
#include "schema/btsetupobj.h"
#include "schema/boundstatement.h"
#include "shell/btkvcommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>


namespace {

// Runs the whole program on a test database, works its sales window as a user would and checks
// each step in the tables. Each test scripts the dialog answers, starts the program, inserts its
// own master data and reaches the window through the side bar. What both tests share is the
// window's current document: making or continuing a document moves `AtrBst()` to the new one, so
// the tests keep each LFDNR in a local for later queries. The helpers read single values, find the
// visible window and trigger a continuation. Open forms are closed before the main window at the
// end.
class AuftragProgram : public TProgramTest {
protected:
    // A failing query is recorded with its SQL text and yields a null value, which reads as 0 or
    // as an empty text. The failure is not fatal, so the remaining steps still run; an escaping
    // exception would end the test there.
    static QVariant Wert(const QString &sql)
    {
        try {
            return SelectValue(Provider(), sql);
        } catch (const Exception &e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.Message().toStdString();
            return {};
        }
    }
    // Joining columns with || suits this helper: in SQL one NULL makes the whole result NULL, so a
    // single missing column turns the text empty and the comparison fails.
    static QString Text(const QString &sql) { return Wert(sql).toString(); }
    // Only a visible sales window counts, and the first one found wins; null when there is none,
    // so callers have to check before using it.
    static TfrmAuftrag *Fenster()
    {
        for (const auto &form : OpenBaseForms())
            if (auto *w = qobject_cast<TfrmAuftrag *>(form.data()); w && w->isVisible())
                return w;
        return nullptr;
    }
    // Continues the shown document as the kind; the new document's LFDNR.
    static qint64 Fortfuehren(TfrmAuftrag &w, int tag)
    {
        // Comes before the lookup, so the enabled state checked below is the one this preparation
        // leaves.
        w.FortfuehrenVorbereiten();
        // The tag is the AUFTRAGART of the target and part of the action's object name: 3 looks up
        // actAtrFF3 and leads to a delivery note.
        QAction *action = w.findChild<QAction *>(QStringLiteral("actAtrFF%1").arg(tag));
        // Not fatal, since a fatal assertion cannot be used in a function that returns a value.
        // Without the action the LFDNR of the unchanged document comes back.
        EXPECT_TRUE(action && action->isEnabled());
        if (action)
            action->trigger();
        return w.AtrBst()->Get_LFDNR();
    }
};

} // namespace

TEST_F(AuftragProgram, AnOfferBecomesAnInvoiceAndACreditNote)
{
    // Declared before the program and so destroyed after it: the scripted answers outlive every
    // dialog the program may still open while it is torn down.
    TScriptedAnswerer answers;
    // The test company was never checked: the start's reminder is declined.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    ASSERT_TRUE(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag")));
    // The open item of an invoice whose stock the delivery note posted comes by the OP button.
    UserSetup().WriteBool(QStringLiteral("AtrGebuchteAenderbar"), true);
    // The warehouse has to exist first, because the article below takes its LAGERLFDNR from
    // max(LFDNR) of this table.
    ExecBound(Provider(), QStringLiteral("insert into LAGER (LFDNR, LAGER) values (gen_id(GEN_LFDNR, 1), 'Hauptlager')"));
    ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values "
                                         "(gen_id(GEN_LFDNR, 1), 'K1', 'K', 'Meier', 'N')"));
    // Stock starts at 10 and is kept (BESTANDFUEHREN 'J'); the later checks count from this
    // figure.
    ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, "
                                         "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, "
                                         "EKPREIS, VK1, LAGERLFDNR) select gen_id(GEN_LFDNR, 1), 'A', 'Artikel A', 'J', "
                                         "'J', 10, 0, 0, 'N', ' 1', 6, 12, max(LFDNR) from LAGER"));
    const qint64 artikel = Wert(QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR = 'A'")).toLongLong();
    const qint64 kunde = Wert(QStringLiteral("select LFDNR from ADRESSEN where NR = 'K1'")).toLongLong();

    QToolButton *seitenleiste = nullptr;
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->text() == QStringLiteral("Aufträge"))
            seitenleiste = item;
    ASSERT_TRUE(seitenleiste);
    // Checked before the click, because `click()` on a disabled button does nothing and the fault
    // would only show as a missing window.
    ASSERT_TRUE(seitenleiste->isEnabled());
    seitenleiste->click();
    TfrmAuftrag *w = Fenster();
    ASSERT_TRUE(w);

    // The menu bar's "E&xtras" is the window's own, the main window's entries behind its own, once.
    QMenu *extras = nullptr;
    // The menu's text includes the ampersand that marks its shortcut letter, so the comparison
    // needs it too.
    for (QAction *item : program.Main().menuBar()->actions())
        if (item->text() == u"E&xtras")
            extras = item->menu();
    ASSERT_TRUE(extras);
    EXPECT_EQ(extras, w->mnuExtras);
    QStringList eintraege;
    for (const QAction *eintrag : extras->actions())
        if (!eintrag->isSeparator())
            eintraege << eintrag->text();
    // Fatal, because `first()` below must not be called on an empty list.
    ASSERT_FALSE(eintraege.isEmpty());
    EXPECT_EQ(eintraege.first(), QStringLiteral("Datenexport Aufträge"));
    EXPECT_EQ(eintraege.count(QStringLiteral("Taschenrechner")), 1);

    // A new offer for the customer, with one line of 2 × 12.
    const qint64 an = w->NeuerAuftrag(1, kunde);
    // The three columns read as one text: ART 'A', AUFTRAGART 1 and the name taken over from the
    // customer.
    EXPECT_EQ(Text(QStringLiteral("select ART || AUFTRAGART || NAME from AUFTRAG where LFDNR = %1").arg(an)),
              QStringLiteral("A1Meier"));
    // The line is written straight into the table, past the positions grid, so the insert has to
    // supply the amounts itself: GPREIS 24 for 2 × 12. POSITIONBUCHEN 'J' with ARTGEBUCHT 'N'
    // marks it as to be posted but not yet posted.
    ExecBound(Provider(), QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, "
                                         "BEZEICHNUNG, MENGE, EPREIS, EKPREIS, PREISEINHEIT, RABATT, STEUERSATZ, "
                                         "POSITIONBUCHEN, ARTGEBUCHT, ARTRESERVIERT, GPREIS, GPREISNETTO, LAGERLFDNR, "
                                         "PREISANZEIGEN, POSITIONANZEIGEN) "
                                         "select gen_id(GEN_LFDNR, 1), %1, 100, 'Pos', LFDNR, ARTIKELNR, BEZEICHNUNG, 2, "
                                         "12, 6, 1, 0, ' 1', 'J', 'N', 'N', 24, 24, LAGERLFDNR, 'J', 'J' from ARTIKEL where "
                                         "LFDNR = %2")
                                         .arg(an)
                                         .arg(artikel));
    // The totals have to match the inserted line: 24 net, 19 % tax is 4.56, together 28.56.
    ExecBound(Provider(), QStringLiteral("update AUFTRAG set ENDBETRAG = 28.56, STEUER1 = 4.56, ENDBETRAG1NETTO = 24 "
                                         "where LFDNR = %1")
                              .arg(an));
    // Position and totals were written past the window, so it opens the document again and
    // refreshes the row before anything is continued from it.
    w->OpenAtrBstByLfdnr(an);
    w->AtrBst()->RefreshRow();

    const qint64 ab = Fortfuehren(*w, 2);
    // A different LFDNR shows that continuing adds a document and does not convert the offer,
    // which keeps kind 1 and is marked ERLEDIGT.
    EXPECT_NE(ab, an);
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || ERLEDIGT from AUFTRAG where LFDNR = %1").arg(an)),
              QStringLiteral("1J"));
    // AUFTRAGNRAN carries the offer's number into the order confirmation. Both sides are trimmed
    // so that padding does not matter.
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || trim(AUFTRAGNRAN) from AUFTRAG where LFDNR = %1").arg(ab)),
              QStringLiteral("2") + Text(QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where LFDNR = %1").arg(an)));

    const qint64 ls = Fortfuehren(*w, 3);
    // The open article list, from the side bar, reads the posted stock again.
    Seitenleiste(program.Main(), QStringLiteral("Artikel"));
    TfrmArtikel *artikelfenster = nullptr;
    for (const auto &form : OpenBaseForms())
        if (auto *gefunden = qobject_cast<TfrmArtikel *>(form.data()))
            artikelfenster = gefunden;
    ASSERT_TRUE(artikelfenster);
    // `FindLfdnr` moves the list to the article's row, and `FieldByName` then reads from that row,
    // so the search has to succeed first.
    ASSERT_TRUE(artikelfenster->ActiveZNDBObj->FindLfdnr(artikel));
    // Still 10: making the delivery note alone takes nothing from stock, only the posting below
    // does.
    EXPECT_EQ(artikelfenster->ActiveZNDBObj->FieldByName(QStringLiteral("BESTAND")).AsBcd(), TBcd(10));
    // Queued before the trigger, because the question comes up while the action is running.
    answers.Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    w->findChild<QAction *>(QStringLiteral("actMenAtrBuchen"))->trigger();
    // The row is looked up again, as the test does not rely on the list staying on it through the
    // posting. 10 less the 2 delivered gives 8, without the test refreshing the list itself.
    ASSERT_TRUE(artikelfenster->ActiveZNDBObj->FindLfdnr(artikel));
    EXPECT_EQ(artikelfenster->ActiveZNDBObj->FieldByName(QStringLiteral("BESTAND")).AsBcd(), TBcd(8));
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || GEBUCHT from AUFTRAG where LFDNR = %1").arg(ls)),
              QStringLiteral("3J"));
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select BESTAND from ARTIKEL where LFDNR = %1").arg(artikel))), TBcd(8));
    // One position, so exactly one stock movement belongs to the delivery note.
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from ARTBUCH where ATRBSTLFDNR = %1").arg(ls)).toInt(), 1);

    // The invoice continues a posted delivery note and already carries GEBUCHT 'J', with no
    // posting step in between.
    const qint64 rg = Fortfuehren(*w, 4);
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || GEBUCHT from AUFTRAG where LFDNR = %1").arg(rg)),
              QStringLiteral("4J"));
    answers.Answer(mrYes, QStringLiteral("Es ist kein offener Posten zu diesem Auftrag vorhanden."));
    w->actTBOP->trigger();
    // The sum returns one row even when no open item exists; it is then NULL instead of the
    // invoice's end amount.
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select sum(AUFTRAGSWERT) from OFFPOS where AUFTRAGLFDNR = %1").arg(rg))),
              BcdOf(Wert(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(rg))));

    // Unlike the invoice, the credit note starts unposted, although it continues a posted
    // document.
    const qint64 gs = Fortfuehren(*w, 6);
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || GEBUCHT from AUFTRAG where LFDNR = %1").arg(gs)),
              QStringLiteral("6N"));
    // The sign is turned in the end amount and in the quantity alike: the line's 2 pieces become
    // -2.
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(gs))),
              TBcd(0) - BcdOf(Wert(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(rg))));
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select MENGE from ATRPOS where AUFTRAGLFDNR = %1").arg(gs))), TBcd(-2));

    // A remote command opens a new invoice.
    const qint64 vorher = Wert(QStringLiteral("select max(LFDNR) from AUFTRAG")).toLongLong();
    // The highest LFDNR before and after the command tells whether a document was added, and names
    // it.
    program.Remote().ExecuteBrelvikCmd(bcNewAtrRG, QString(), 0);
    const qint64 neu = Wert(QStringLiteral("select max(LFDNR) from AUFTRAG")).toLongLong();
    EXPECT_GT(neu, vorher);
    EXPECT_EQ(Text(QStringLiteral("select ART || AUFTRAGART from AUFTRAG where LFDNR = %1").arg(neu)), QStringLiteral("A4"));
    EXPECT_EQ(Fenster()->AtrBst()->Get_LFDNR(), neu);
    // Nothing may be left over: the reminder at the start, the posting question and the open item
    // question must each have come up.
    EXPECT_EQ(answers.Remaining(), 0);
    // The inner check skips a form that is already gone by the time its turn comes. A refused
    // close is reported with the class name.
    for (const auto &form : OpenBaseForms())
        if (form) {
            EXPECT_TRUE(form->close()) << form->metaObject()->className();
        }
    // Objects released with `deleteLater` wait for an event loop, which the test does not run
    // itself; this deletes them while the program still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.Main().SetSessionEnding();
    program.Main().close();
}

// The road of one invoice through the program's own start: "Neu" as
// "Rechnung" draws the number, the customer arrives from the customer
// window's selection with price group and representative, an article number
// typed into the positions takes the article at the price group's price,
// 3 pieces; printed as RG (the print dialog recorded) it is posted: stock,
// open item of the end amount, printed flag and invoice date.
TEST_F(AuftragProgram, TheRoadOfOneInvoice)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    ExecBound(Provider(), QStringLiteral("insert into LAGER (LFDNR, LAGER) values (gen_id(GEN_LFDNR, 1), 'Hauptlager')"));
    // The representative comes first, because the customer's insert selects its LFDNR; without
    // this row that insert would add no customer at all.
    ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, PROVISIONSBASIS) values "
                                         "(gen_id(GEN_LFDNR, 1), 'V7', 'M', 'Vertreter', 'E')"));
    ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL, PREISGRUPPE, "
                                         "ZAHLUNGIN, ZAHLWEISE, LIEFERART, VERTRETERLFDNR) select gen_id(GEN_LFDNR, 1), "
                                         "'K1', 'K', 'Meier', 'N', '2', 14, 'Bar', 'Post', LFDNR from ADRESSEN "
                                         "where NR = 'V7'"));
    // VK1 is 12 and VK2 is 10, so the price in the position later tells which price group was
    // used.
    ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, "
                                         "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, "
                                         "EKPREIS, VK1, VK2, RABATTGRUPPE, LAGERLFDNR) select gen_id(GEN_LFDNR, 1), "
                                         "'A', 'Artikel A', 'J', 'J', 10, 0, 0, 'N', ' 1', 6, 12, 10, '1', max(LFDNR) "
                                         "from LAGER"));
    const qint64 artikel = Wert(QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR = 'A'")).toLongLong();
    const qint64 kunde = Wert(QStringLiteral("select LFDNR from ADRESSEN where NR = 'K1'")).toLongLong();

    QToolButton *seitenleiste = nullptr;
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->text() == QStringLiteral("Aufträge"))
            seitenleiste = item;
    ASSERT_TRUE(seitenleiste);
    seitenleiste->click();
    TfrmAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    QAction *neu = w->findChild<QAction *>(QStringLiteral("actAtrNeu4"));
    ASSERT_TRUE(neu);
    neu->trigger();
    const qint64 rg = w->AtrBst()->Get_LFDNR();
    // Only the presence of a number is checked, before any customer or position is entered.
    EXPECT_FALSE(Text(QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where LFDNR = %1").arg(rg)).isEmpty());

    // The customer window in selection mode hands the customer back.
    w->actKundenwahlExecute();
    // The list is recognised by its selection caller, so a list window opened for another purpose
    // is not mistaken for it.
    TfrmZNBaseMDI *kunden = nullptr;
    for (const auto &form : OpenBaseForms())
        if (auto *liste = qobject_cast<TfrmZNBaseMDI *>(form.data()); liste && liste->SelectionCaller() == w)
            kunden = liste;
    ASSERT_TRUE(kunden && kunden->ActiveZNDBObj);
    ASSERT_TRUE(kunden->ActiveZNDBObj->FindLfdnr(kunde));
    kunden->ChooseSelection();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first four values come from the customer, V7 and E from the representative's record that
    // the customer points to.
    EXPECT_EQ(Text(QStringLiteral("select KUNDENLFDNR || '|' || PREISGRUPPE || '|' || STEUERINKL || '|' || ZAHLUNGIN "
                                  "|| '|' || trim(VERTRETERNR) || '|' || PROVISIONSBASIS from AUFTRAG where LFDNR = %1")
                       .arg(rg)),
              QStringLiteral("%1|2|N|14|V7|E").arg(kunde));

    // "A" typed into "Artikelnr.", then 3 into "Menge", each with Enter.
    TAtrposGrid *grid = w->vstAtrpos;
    // Takes the document's first line if there is one and adds one otherwise, so the typing below
    // has a line either way.
    TAPNode *zeile = w->APRoot()->FirstAPChild() ? w->APRoot()->FirstAPChild()
                                                 : w->APRoot()->AddAPChild(w->APRoot(), true);
    // The text goes into the cell's editor and Enter is sent to that editor, which completes the
    // input. A failed assertion leaves only this lambda, so the test itself goes on.
    const auto tippe = [grid](TAPNode *node, int spalte, const QString &text) {
        ASSERT_TRUE(grid->APEdit(node, spalte, true, text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(grid->comAP, &enter);
    };
    tippe(zeile, TAtrposGrid::spArtikelnr, QStringLiteral("A"));
    EXPECT_EQ(zeile->ARTIKELLFDNR, artikel);
    // The price of group 2 (VK2), not the 12 of VK1.
    EXPECT_EQ(zeile->EPREIS, TBcd(10));
    tippe(zeile, TAtrposGrid::spMenge, QStringLiteral("3"));
    // Has to come before the query, which reads the table and not the grid: 3 × 10 gives 30.
    w->DoPost();
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select MENGE * EPREIS from ATRPOS where AUFTRAGLFDNR = %1").arg(rg))), TBcd(30));

    // "Drucken" as RG: the print dialog gets the module, print type and key.
    QStringList gedruckt;
    // Replaces the print step, so no dialog opens. The callback owns the print job and frees it on
    // return, so the wanted values are copied out as texts.
    w->DruckLauf().Drucken = [&gedruckt](const QString &modul, std::unique_ptr<TDruckenAuftrag> d, bool) {
        gedruckt << modul << d->DruckTyp << QString::number(d->LfdnrListe[0]);
    };
    w->actMenDruckeAtrExecute(4);
    // The whole list is compared, so a second print call would fail as well.
    EXPECT_EQ(gedruckt, (QStringList{"AtrLRG", "L", QString::number(rg)}));
    // The case has no else: with any other invoice date it is NULL and empties the whole text. The
    // cast drops a time of day before the comparison.
    EXPECT_EQ(Text(QStringLiteral("select GEBUCHT || ATRTYP4 || case when cast(RGDATUM as date) = current_date then 'heute' "
                                  "end from AUFTRAG where LFDNR = %1")
                       .arg(rg)),
              QStringLiteral("JJheute"));
    // 10 less the 3 pieces typed in; printing posted the invoice without a separate posting step.
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select BESTAND from ARTIKEL where LFDNR = %1").arg(artikel))), TBcd(7));
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from ARTBUCH where ATRBSTLFDNR = %1").arg(rg)).toInt(), 1);
    // Here the open item comes with the posting, whereas the other test creates it by the OP
    // button.
    EXPECT_EQ(BcdOf(Wert(QStringLiteral("select AUFTRAGSWERT from OFFPOS where AUFTRAGLFDNR = %1").arg(rg))),
              BcdOf(Wert(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(rg))));
    // Only the reminder at the start was scripted for this road.
    EXPECT_EQ(answers.Remaining(), 0);
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.Main().SetSessionEnding();
    program.Main().close();
}
