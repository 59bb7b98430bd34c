// The booking dialog and the bookings list of an article: the dialog's
// figures and labels as the kind and the entry change, what "&Ok" books and
// tells the article windows, the refusals that keep it open, the kind kept
// per user; the list's store and kind filters, its newest row, the serial
// numbers of a booking and the goto of the document that made it.

#include "lagerfenster.h"

#include "articles/artbuchfrm.h"
#include "articles/artbuchneufrm.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Drives the booking dialog and the bookings list on one article with stock in two stores. SetUp
// seeds stores, article and bookings with figures that agree, so the expected texts can be worked
// out by hand. Dialog() and Oeffne open the windows; the tests then type, switch kinds or filters,
// and read back widgets, tables and the user's settings. Message boxes are answered from a queue
// filled before the step that raises them. Aufraeumen has to run before a test checks that a
// window is gone or opens the next one.
class ArtbuchFenster : public TLagerFensterTest {
protected:
    void SetUp() override
    {
        TLagerFensterTest::SetUp();
        Nord = Lager(QStringLiteral("Nord"));
        Sued = Lager(QStringLiteral("Süd"));
        // The article's total of 10 is the sum of the two bookings below, 3 in Nord and 7 in Süd.
        // Nord is also its own store, which the dialog preselects.
        Artikel = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("BESTAND=10, LAGERLFDNR=%1").arg(Nord));
        // The last two figures are the movement and the stock of that store afterwards. A later
        // booking has to continue them: -1 in Nord leaves 2.
        Buchung(Artikel, Nord, "AZ", "3", "3");
        Buchung(Artikel, Sued, "AZ", "7", "7");
    }
    // The dialog gets a bare pointer to the article object, so the fixture keeps the handle for as
    // long as the dialog lives. A second call replaces that handle, hence close the earlier dialog
    // first.
    TfrmArtbuchneu *Dialog()
    {
        TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
        artikel->OpenLfdnr(Artikel);
        FArtikelObjekt = std::move(artikel);
        return static_cast<TfrmArtbuchneu *>(GetMDIDialog(TFormClass::Of<TfrmArtbuchneu>(), nullptr,
                                                          FArtikelObjekt.get(), Artikel, nullptr, nullptr, nullptr, 0));
    }
    // Flattens the dialog into one line for comparison. The second field gives its label alone,
    // because its value is what the test typed.
    static QString Felder(TfrmArtbuchneu &d)
    {
        return QStringList{d.lblErstes->text() + u'=' + d.edtErstes->text(),
                           d.lblZweites->text(), d.lblDrittes->text() + u'=' + d.edtDrittes->text(),
                           d.edtGesamt->text(), d.edtBemerkung->text()}
            .join(QStringLiteral(" | "));
    }

    int Nord = 0, Sued = 0, Artikel = 0;
    TZNObjHandle<TArtikel> FArtikelObjekt;
};

TEST_F(ArtbuchFenster, TheDialogShowsTheFiguresOfEachKindAndBooksOnOk)
{
    Standins({"TfrmArtikel"});
    // The article window has to be open before the booking, since it is the receiver of the
    // message checked at the end.
    auto *artikelfenster = GetMDIForm(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")), nullptr, 0,
                                      Artikel, false);
    ASSERT_TRUE(artikelfenster);
    TfrmArtbuchneu *d = Dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Neue Artikelbuchung (A-1:Artikel A-1)"));
    EXPECT_EQ(d->cbxLager->currentText(), QStringLiteral("Nord")) << "the article's store";
    // Nord holds 3, Süd 7, the total is 10. A receipt of 5 gives 3+5=8 and 15. For an inventory
    // the entry is the new stock, so 1 means a movement of 1-3=-2 and a total of 8. A transfer of
    // 2 leaves 3-2=1, brings the target to 7+2=9 and keeps the total at 10.
    const struct {
        TArtbuchArt Art;
        const char *Eingabe;
        const char *Felder;
    } cases[] = {
        {TArtbuchArt::ZugangAbgang, "5",
         "alter Lager-Bestand=3,00 | +/- Änderung | neuer Lager-Bestand=8,00 | 15,00 | Zugang / Abgang manuell"},
        {TArtbuchArt::Inventur, "1",
         "alter Lager-Bestand=3,00 | neuer Lager-Bestand | Bewegung=-2,00 | 8,00 | Inventurbuchung"},
        {TArtbuchArt::Umbuchung, "2",
         "neuer Lager-Bestand=1,00 | +/- Änderung | neuer Ziellager-Best.=9,00 | 10,00 | Lagerumbuchung"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Felder);
        d->cbxZiellager->setCurrentText(QStringLiteral("Süd"));
        // The entry is typed while the previous kind is still set, so the figures are right only
        // if SetArt recalculates them from the existing entry.
        Tippe(d->edtZweites, QLatin1String(c.Eingabe));
        d->SetArt(c.Art);
        EXPECT_EQ(Felder(*d), QString::fromUtf8(c.Felder));
        // isVisibleTo asks whether the panel would show together with the dialog, so the check
        // does not depend on the dialog being on screen.
        EXPECT_EQ(d->panZiellager->isVisibleTo(d), c.Art == TArtbuchArt::Umbuchung);
    }
    // The loop ends on the transfer; the kind is set back so that "&Ok" books a receipt of 5.
    d->SetArt(TArtbuchArt::ZugangAbgang);
    Tippe(d->edtZweites, QStringLiteral("5"));
    // The pointer becomes null when the dialog is destroyed, which tells a real close from a mere
    // hide.
    QPointer<TfrmArtbuchneu> offen(d);
    d->Ok();
    Aufraeumen();
    EXPECT_FALSE(offen) << "the dialog closes after booking";
    EXPECT_EQ(Db.LagerBestand(Artikel, Nord), Bcd("8"));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), Bcd("15"));
    EXPECT_TRUE(StandinJournal().contains(QStringLiteral("TfrmArtikel Nachricht 102 %1").arg(Artikel)));
    // The default of -1 would show that nothing was stored; 0 is the receipt kind.
    EXPECT_EQ(UserSetup().ReadIntegerDef(QStringLiteral("ArtbuchArt"), -1), 0);
}

TEST_F(ArtbuchFenster, RefusalsKeepTheDialogOpenAndItRemembersTheKind)
{
    TfrmArtbuchneu *d = Dialog();
    ASSERT_TRUE(d);
    d->show();
    d->SetArt(TArtbuchArt::Umbuchung);
    // Nord is already the source store, so choosing it as the target provokes the first refusal.
    d->cbxZiellager->setCurrentText(QStringLiteral("Nord"));
    Tippe(d->edtZweites, QStringLiteral("2"));
    Answers.Answer(mrOk, QStringLiteral("Lager und Ziellager dürfen nicht identisch sein!"));
    d->Ok();
    d->cbxZiellager->setCurrentText(QStringLiteral("Süd"));
    Tippe(d->edtZweites, QStringLiteral("0"));
    Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie einen gültigen Wert für die Bewegung an."));
    d->Ok();
    Aufraeumen();
    // The same window object is still there, so neither refusal closed or replaced it.
    ASSERT_EQ(Fenster<TfrmArtbuchneu>(), d);
    EXPECT_EQ(d->focusWidget(), d->edtZweites);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where BUCHUNGSART = 'Umb'")), 0);
    d->close();
    Aufraeumen();
    // Closing without a booking stores the kind too: 2 is the transfer, which the next dialog
    // starts with.
    EXPECT_EQ(UserSetup().ReadIntegerDef(QStringLiteral("ArtbuchArt"), -1), 2);
    TfrmArtbuchneu *wieder = Dialog();
    ASSERT_TRUE(wieder);
    EXPECT_TRUE(wieder->rbUmbuchung->isChecked());
    wieder->close();
    Aufraeumen();

    // Without any store there is nothing to book into, and the user is told so.
    Db.Exec(QStringLiteral("delete from LAGERBESTAND; delete from ARTBUCH; update ARTIKEL set LAGERLFDNR = null; "
                           "delete from LAGER"));
    // The stores were deleted by plain SQL, so the shared store list has to be told to read them
    // again.
    BTGLager().MustReload();
    Answers.Answer(mrOk, QStringLiteral("Es ist noch kein Lager angelegt."));
    QPointer<TfrmArtbuchneu> leer(Dialog());
    QCoreApplication::processEvents();
    Aufraeumen();
    EXPECT_FALSE(leer);
    // An empty queue proves that the message appeared; the vanished dialog alone would not.
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(ArtbuchFenster, TheListFiltersByStoreAndKindShowsTheNewestRowAndKeepsItsFilters)
{
    Buchung(Artikel, Nord, "Inv", "-1", "2");
    // The two halves of one transfer of 2: Süd goes from 7 to 5, Nord from 2 to 4.
    Buchung(Artikel, Sued, "Umb", "-2", "5");
    Buchung(Artikel, Nord, "Umb", "2", "4");
    auto *w = Oeffne<TfrmArtbuch>(Artikel);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cbxLager->itemText(0), QStringLiteral("Alle Lager"));
    const struct {
        const char *Lager, *Art;
        const char *Bewegungen; // in order; the last one current
    } cases[] = {
        {"Alle Lager", "Alle Arten", "3 7 -1 -2 2"},
        {"Nord", "Alle Arten", "3 -1 2"},
        {"Alle Lager", "Abgang oder Zugang", "3 7"},
        {"Alle Lager", "Inventurbuchung", "-1"},
        {"Süd", "Umbuchung zwischen 2 Lagern", "-2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Lager) + " / " + c.Art);
        w->cbxLager->setCurrentText(QString::fromUtf8(c.Lager));
        w->cbxArt->setCurrentText(QString::fromUtf8(c.Art));
        QStringList bewegungen;
        TArtbuch &b = w->Buchungen();
        // The current row is read before the loop, because First and Next move it.
        const qint64 aktuell = b.Get_LFDNR();
        for (b.First(); !b.Eof(); b.Next())
            bewegungen << QString::number(b.Get_BCD_BEWEGUNG().ToInt64());
        EXPECT_EQ(bewegungen.join(u' '), QLatin1String(c.Bewegungen));
        b.Last();
        EXPECT_EQ(aktuell, b.Get_LFDNR()) << "the newest row is current";
    }
    w->close();
    Aufraeumen();
    // The filters of the last case are what closing the window stored.
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("ArtbuchFltLager"), QString()), QStringLiteral("Süd"));
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("ArtbuchFltArt"), QString()),
              QStringLiteral("Umbuchung zwischen 2 Lagern"));
    // No store has this name, so the next window falls back to the first entry for the store while
    // the kind filter is still restored.
    UserSetup().WriteString(QStringLiteral("ArtbuchFltLager"), QStringLiteral("Abgerissen"));
    w = Oeffne<TfrmArtbuch>(Artikel);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cbxLager->currentIndex(), 0) << "a stored store that is gone selects all";
    EXPECT_EQ(w->cbxArt->currentText(), QStringLiteral("Umbuchung zwischen 2 Lagern"));
}

TEST_F(ArtbuchFenster, TheListShowsTheSerialNumbersOfABookingAndGoesToItsDocument)
{
    Standins({"TfrmAuftrag", "TfrmBestellung"});
    Db.Exec(QStringLiteral("update ARTIKEL set SERIENNRAKTIV = 'J' where LFDNR = %1").arg(Artikel));
    const int rechnung = Db.Beleg("A", 4, QStringLiteral("R-1"));
    const int wareneingang = Db.Beleg("B", 3, QStringLiteral("W-1"));
    // The last argument ties a booking to its document; the bookings from SetUp have none.
    const int vonRechnung = Buchung(Artikel, Nord, "AZ", "-1", "2", rechnung);
    const int vonEingang = Buchung(Artikel, Nord, "AZ", "2", "4", wareneingang);
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ARTBUCHLFDNR) values "
                           "(gen_id(GEN_LFDNR, 1), %1, 'S-1', %2)")
                .arg(Artikel)
                .arg(vonEingang));
    auto *w = Oeffne<TfrmArtbuch>(Artikel);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->panSeriennummern->isVisibleTo(w));
    // The receipt is the newest booking and therefore current, so the first goto below opens the
    // order.
    ASSERT_EQ(w->Buchungen().Get_LFDNR(), vonEingang);
    ASSERT_TRUE(w->Seriennummern().Get_Active());
    EXPECT_EQ(w->Seriennummern().Get_SERIENNR(), QStringLiteral("S-1"));
    w->GeheZuBeleg();
    // Moving to another booking makes the serial numbers follow; S-1 belongs to the receipt.
    ASSERT_TRUE(w->Buchungen().FindLfdnr(vonRechnung));
    EXPECT_FALSE(w->Seriennummern().ExistsDS()) << "the sale brought none";
    w->GeheZuBeleg();
    EXPECT_EQ(StandinJournal(), (QStringList{QStringLiteral("TfrmBestellung %1").arg(wareneingang),
                                             QStringLiteral("TfrmAuftrag %1").arg(rechnung)}));
    // The oldest booking comes from SetUp and has no document, so the goto answers with a message.
    w->Buchungen().First();
    Answers.Answer(mrOk, QStringLiteral("Dieser Eintrag wurde nicht durch ein Auftrag oder eine Bestellung angelegt."));
    w->GeheZuBeleg();

    // A missing article closes the window.
    QPointer<TfrmArtbuch> fehlt(GetMDIForm<TfrmArtbuch>(nullptr, 0, Db.NewLfdnr(), true));
    QCoreApplication::processEvents();
    Aufraeumen();
    EXPECT_FALSE(fehlt);
}

} // namespace
