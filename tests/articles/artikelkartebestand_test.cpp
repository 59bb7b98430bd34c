// The article card beyond the price model: the fields of the "Bestand",
// "Daten" and "Fibu" pages bound to their columns, the supplier button with
// its pop-up, the protected fields, and the card's buttons and commands that
// open other windows (stock bookings, serial numbers, stock per store, the
// serial-number search, the document folder).

#include "artikelfenstertest.h"

#include "articles/artbuchneufrm.h"
#include "articles/arteanfrm.h"
#include "articles/artikelpreisefrm.h"
#include "articles/artsernrfrm.h"
#include "articles/formularpoolartikel.h"
#include "articles/lagerbestandfrm.h"
#include "articles/artbuchfrm.h"
#include "articles/artgrupfrm.h"
#include "base/codepage.h"
#include "controls/zddbctrls.h"
#include "db/vavoraror.h"
#include "forms/filedokumenter.h"
#include "model/artikelobj.h"
#include "model/btobj.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The serial-number search as the article window meets it: it keeps the number it was asked for.
class TfrmSernrSucheStandin : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Static, so the tests can read the number without holding a pointer to the search window.
    static inline QString Gesucht;
    // Q_INVOKABLE lets the method be called by name through the meta-object, so a caller needs
    // neither this class nor its header.
    Q_INVOKABLE void SucheSeriennummer(const QString &nummer) { Gesucht = nummer; }
};

namespace {

// Looks through all levels of child widgets by object name. The result is null when no child has
// both that name and the type T, so a wrong type shows up just like a wrong name.
template <class T>
T *Kind(TfrmArtikel &w, const char *name)
{
    return w.findChild<T *>(QLatin1String(name));
}

} // namespace

// Every field of the card pages shows its column, and what is typed or ticked reaches the row.
TEST_F(ArtikelFenster, CardPagesShowAndWriteTheirColumns)
{
    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    Db.Exec(QStringLiteral("update ADRESSEN set SUCHBEGRIFF='KABELWERK' where LFDNR=%1").arg(lieferant));
    // Day and month differ in each date, and the two guarantee periods differ too, so a field
    // bound to a neighbour's column or a swapped date format shows a wrong text.
    const int a = Db.Artikel(QStringLiteral("A-1"),
                             QStringLiteral("BESTANDDATUM='2026-02-03', LETZTERVERKAUF='2026-03-04', LIEFERANTLFDNR=%1, "
                                            "GARANTIEVERKAUFMONATE=24, GARANTIEEINKAUFMONATE=12, SERIENNRAKTIV='N', "
                                            "UMSATZFUEHREN='J', PASSIVERARTIKEL='N', KTOVERWENDEN='U', "
                                            "VKGEAENDERTAM='2026-01-02', ANGELEGTVON='ab', GEAENDERTVON='cd'")
                                 .arg(lieferant));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    // The texts are what the card shows, not what the row stores: BESTANDDATUM '2026-02-03' must
    // appear as 03.02.2026. The supplier's number and search term come from the ADRESSEN row that
    // LIEFERANTLFDNR points to.
    const struct {
        const char *Feld;
        const char *Text;
    } gezeigt[] = {{"dbedtBestandDatum", "03.02.2026"},   {"dbedtLetzterVerkauf", "04.03.2026"},
                   {"dbedtLieferantNr", "70001"},         {"dbedtLfrSuchbegriff", "KABELWERK"},
                   {"dbedtGARANTIEVERKAUFMONATE", "24"},  {"dbedtGARANTIEEINKAUFMONATE", "12"},
                   {"dbedtVKGeaendertAm", "02.01.2026"},  {"dbedtAngelegtVon", "ab"},
                   {"dbedtGeaendertVon", "cd"}};
    for (const auto &g : gezeigt) {
        TZNwwDBEdit *edit = Kind<TZNwwDBEdit>(*w, g.Feld);
        ASSERT_TRUE(edit) << g.Feld;
        EXPECT_EQ(edit->text().trimmed(), QLatin1String(g.Text)) << g.Feld;
    }
    EXPECT_TRUE(Kind<TZNwwDBEdit>(*w, "dbedtBestandDatum")->isReadOnly());
    EXPECT_TRUE(Kind<TzdDBCheckBox>(*w, "dbchkUmsFuehren")->Checked());
    EXPECT_FALSE(Kind<TzdDBCheckBox>(*w, "dbchkSeriennrAktiv")->Checked());

    // Ticked and typed on the card, written with the row.
    for (const char *box : {"dbchkSeriennrAktiv", "dbchkPassiverArtikel", "dbchkUmsFuehren"})
        Kind<TzdDBCheckBox>(*w, box)->Click();
    Tippe(Kind<TZNwwDBEdit>(*w, "dbedtGARANTIEVERKAUFMONATE"), QStringLiteral("36"));
    // Index 1 is the second radio button in child order; choosing it must turn KTOVERWENDEN from U
    // into A.
    Kind<TzdDBRadioGroup>(*w, "dbrgKtoVerwenden")->findChildren<TzdGroupRadio *>().at(1)->Click();
    // The check below reads by SQL, so the card's changes have to be posted to the row first.
    w->DoPost();
    // Each column started with another value, so one that was not written is noticed:
    // SERIENNRAKTIV and PASSIVERARTIKEL go from N to J, UMSATZFUEHREN from J to N, KTOVERWENDEN
    // from U to A and the months from 24 to 36. Joined in that order they give JJNA36.
    EXPECT_EQ(Db.Column(QStringLiteral("select SERIENNRAKTIV || PASSIVERARTIKEL || UMSATZFUEHREN || KTOVERWENDEN || "
                                       "GARANTIEVERKAUFMONATE from ARTIKEL where LFDNR=%1")
                            .arg(a)),
              QStringList{"JJNA36"});
}

// The supplier button opens the supplier prices to choose from; its pop-up also takes the supplier away.
TEST_F(ArtikelFenster, SupplierButtonChoosesOrRemovesTheSupplier)
{
    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    const int a = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("LIEFERANTLFDNR=%1").arg(lieferant));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    // isHidden asks only whether the button itself was hidden. isVisible would also depend on the
    // window and the pages around it being shown.
    ASSERT_FALSE(w->btnLieferant->isHidden());
    // Compares the order as well: choosing comes first, removing second.
    EXPECT_EQ(w->btnLieferant->menu()->actions(), (QList<QAction *>{w->actLieferantWaehlen, w->actKeinenLieferanten}));
    w->btnLieferant->click();
    auto *preise = Fenster<TfrmArtikelpreise>();
    ASSERT_TRUE(preise);
    // The card must be registered as the caller, which marks the price window as opened for a
    // choice and not just for viewing.
    EXPECT_EQ(preise->SelectionCaller(), w);
    preise->close();
    // A closed window may still wait for its deletion, and no event loop turns here to carry it
    // out. Sending the deferred deletes removes the window before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w->actKeinenLieferanten->trigger();
    // The test does not post anything itself, so the command has to write the row on its own. The
    // column must become NULL; a 0 would not pass.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select LIEFERANTLFDNR from ARTIKEL where LFDNR=%1").arg(a)));
    EXPECT_TRUE(w->dbedtLieferantNr->text().trimmed().isEmpty());
}

// Alt+Down on a field with a lookup button and the detail search (Ctrl+F) on a field open its lookup (Ctrl+Q
// chooses the supplier anywhere); the stock's lookup is its bookings.
TEST_F(ArtikelFenster, CardKeysOpenTheirLookups)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    w->show();
    // Qt gives a widget the keyboard focus only inside the active window, so the card must be
    // shown and activated before the keys are sent.
    QApplication::setActiveWindow(w);
    // Each row names the field that has the focus, the key with its modifier, the window class
    // expected to open and whether that window must have the card as its selection caller.
    const struct {
        const char *Name;
        QWidget *Feld;
        int Taste;
        Qt::KeyboardModifier Umschalt;
        const QMetaObject *Fenster;
        bool Auswahl;
    } tasten[] = {{"EK-Preis", w->edtEKPreis, Qt::Key_Down, Qt::AltModifier, &TfrmArtikelpreise::staticMetaObject, true},
                  {"Lieferant", w->dbedtLieferantNr, Qt::Key_Down, Qt::AltModifier, &TfrmArtikelpreise::staticMetaObject,
                   true},
                  {"Strg+Q", w->edtBestand, Qt::Key_Q, Qt::ControlModifier, &TfrmArtikelpreise::staticMetaObject,
                   true},
                  {"Gruppe", w->edtGruppe, Qt::Key_Down, Qt::AltModifier, &TfrmArtgrup::staticMetaObject, true},
                  {"Gruppe Strg+F", w->edtGruppe, Qt::Key_F, Qt::ControlModifier, &TfrmArtgrup::staticMetaObject, true},
                  {"EAN", w->dbedtEAN, Qt::Key_Down, Qt::AltModifier, &TfrmArtEAN::staticMetaObject, false},
                  {"EAN Strg+F", w->dbedtEAN, Qt::Key_F, Qt::ControlModifier, &TfrmArtEAN::staticMetaObject, false},
                  {"Bestand", w->edtBestand, Qt::Key_F, Qt::ControlModifier, &TfrmArtbuch::staticMetaObject, false}};
    for (const auto &t : tasten) {
        // The lookup opened in the round before may have taken the activation, so the card is made
        // active again before setFocus.
        QApplication::setActiveWindow(w);
        t.Feld->setFocus();
        QTest::keyClick(t.Feld, Qt::Key(t.Taste), t.Umschalt);
        TfrmZNBaseMDI *offen = nullptr;
        // Comparing the meta-objects accepts exactly the expected class and no class derived from
        // it. The visibility test leaves out closed windows that still wait for their deletion.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form && form->metaObject() == t.Fenster && form->isVisible())
                offen = qobject_cast<TfrmZNBaseMDI *>(form.data());
        ASSERT_TRUE(offen) << t.Name;
        // Checks both directions: the price and group windows must name the card as caller, while
        // the EAN and booking windows must not.
        EXPECT_EQ(offen->SelectionCaller() == w, t.Auswahl) << t.Name;
        offen->close();
        // The first three rows all expect the price window, so the one just closed is deleted
        // before the next key could be credited with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With the diagnosis switched on, the window's own commands are logged with the window's class.
TEST_F(ArtikelFenster, OwnActionsAreLoggedForTheDiagnosis)
{
    DGS().dbgActions = true;
    // The flag is global and would stay on for later tests. The guard resets it even when an
    // ASSERT leaves the test early.
    const auto aus = qScopeGuard([] { DGS().dbgActions = false; });
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    // Answering No is enough here: the log entry has to be there even though the command is then
    // not carried out.
    Answers.Answer(mrNo, QStringLiteral("Es wird nun für alle Artikel mit leerem EK-Ø der EK-Preis eingetragen."));
    w->actEKMittel->trigger();
    QFile log(DGS().LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is read as raw bytes and converted from the ANSI code page before it is compared
    // with a QString.
    const QString text = FromAnsi(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Name=\"actEKMittel\" Von=\"TfrmArtikel\""))) << text.toStdString();
}

// "- Reserviert", "+ Bestellt" and "Ø" open up only after a question, and lock again without one.
TEST_F(ArtikelFenster, ProtectedFieldsUnlockWithCtrlShiftAltAndAQuestion)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    // The three keys must be held together; the plain click in the loop below shows that the mouse
    // alone does not unlock a field.
    const Qt::KeyboardModifiers alle = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    const struct {
        TZNwwDBEdit *Feld;
        const char *Frage;
    } felder[] = {{w->dbedtReserviert, "Soll die Reserviert-Menge wirklich manuell änderbar sein?"},
                  {w->dbedtBestellt, "Soll die Bestellt-Menge wirklich manuell änderbar sein?"},
                  {w->dbedtEKMittel, "Soll der Durchschnittspreis wirklich manuell änderbar sein?"}};
    // Takes each field through its states: a plain click leaves it locked, the keys with No leave
    // it locked, the keys with Yes open it, and the same click once more locks it.
    for (const auto &f : felder) {
        QTest::mouseClick(f.Feld, Qt::LeftButton);
        EXPECT_TRUE(f.Feld->isReadOnly());
        Answers.Answer(mrNo, QString::fromUtf8(f.Frage));
        QTest::mouseClick(f.Feld, Qt::LeftButton, alle);
        EXPECT_TRUE(f.Feld->isReadOnly());
        Answers.Answer(mrYes, QString::fromUtf8(f.Frage));
        QTest::mouseClick(f.Feld, Qt::LeftButton, alle);
        EXPECT_FALSE(f.Feld->isReadOnly());
        // No answer is scripted for this click, because locking the field again must not ask
        // anything.
        QTest::mouseClick(f.Feld, Qt::LeftButton, alle);
        EXPECT_TRUE(f.Feld->isReadOnly());
    }
}

// "&+" books only into a store; "Se&riennummern" turns a plain article into a serial-number article first.
TEST_F(ArtikelFenster, BookingAndSerialNumberButtons)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    // SetUp loaded the stores before this one was inserted, so they have to be loaded again for
    // the card to know it.
    BTGLager().MustReload();
    const int ohneLager = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("LAGERLFDNR=NULL"));
    const int mitLager = Db.Artikel(QStringLiteral("A-2"), QStringLiteral("LAGERLFDNR=%1, SERIENNRAKTIV='N'").arg(lager));
    TfrmArtikel *w = Karte(ohneLager);
    ASSERT_TRUE(w);
    // Starts on another page, so that the jump to the stock page after the message can be seen.
    w->pgcKartei->setCurrentWidget(w->tsDaten);
    Answers.Answer(mrOk, QStringLiteral("Um eine Buchung vorzunehmen, müssen Sie vorher ein Lager auswählen."));
    w->btnBuchen->click();
    EXPECT_EQ(w->pgcKartei->currentWidget(), w->tsBestand);
    // The message alone must appear; without a store the booking window stays closed.
    EXPECT_FALSE(Fenster<TfrmArtbuchneu>());
    w->close();
    // Removes the first card completely before the second article is opened, so that the pointer
    // reused below refers to a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = Karte(mitLager);
    ASSERT_TRUE(w);
    // This button also leads to the booking window, just as btnBuchen would have done in the first
    // half had a store been set.
    w->btnBestand->click();
    TfrmArtbuchneu *buchung = Fenster<TfrmArtbuchneu>();
    ASSERT_TRUE(buchung);
    // The card waits for its dialog.
    EXPECT_FALSE(w->btnSeriennummern->isEnabled());
    // The dialog has to go first: click() does nothing on a disabled button, and the card keeps
    // its serial-number button disabled while the dialog is open.
    buchung->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Answers.Answer(mrNo, QStringLiteral("Dies ist kein Seriennummern-Artikel."));
    w->btnSeriennummern->click();
    EXPECT_FALSE(Fenster<TfrmArtsernr>());
    // After No the article must be unchanged in the database, not only on the card.
    EXPECT_EQ(Spalte(mitLager, "SERIENNRAKTIV"), u"N");
    Answers.Answer(mrYes, QStringLiteral("Dies ist kein Seriennummern-Artikel."));
    w->btnSeriennummern->click();
    // After Yes the change is already stored when the serial-number window is open, without the
    // test posting the card.
    EXPECT_EQ(Spalte(mitLager, "SERIENNRAKTIV"), u"J");
    TfrmArtsernr *seriennummern = Fenster<TfrmArtsernr>();
    ASSERT_TRUE(seriennummern);
    EXPECT_EQ(seriennummern->Artikel().Get_LFDNR(), mitLager);
}

// "Info &Lagerbestand" shows the stock per store of the shown article alone, found by its exact number.
TEST_F(ArtikelFenster, StockInfoShowsTheArticlesStoresOnly)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    const int zweit = Db.Lager(QStringLiteral("Zweitlager"));
    BTGLager().MustReload();
    const int a = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    // A-10 begins with A-1, so a search by prefix would list this article too and bring its stock
    // of 9 into the result.
    const int b = Db.Artikel(QStringLiteral("A-10"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    // arg() replaces every occurrence of the lowest number left, so %2 and %3 each serve two rows.
    // The rows come out as: first article in the main store with 4, first article in the second
    // store with 6, other article in the main store with 9.
    Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%1, %2, %3, 4); "
                           "insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%4, %2, %5, 6); "
                           "insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%6, %7, %3, 9)")
                .arg(Db.NewLfdnr())
                .arg(a)
                .arg(lager)
                .arg(Db.NewLfdnr())
                .arg(zweit)
                .arg(Db.NewLfdnr())
                .arg(b));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    w->btnLagerbestand->click();
    TfrmLagerBestand *bestand = Fenster<TfrmLagerBestand>();
    ASSERT_TRUE(bestand);
    // The window must take over the number of the article shown on the card.
    EXPECT_EQ(bestand->edtArtikelnr->text(), u"A-1");
    QStringList zeilen;
    TLagerBestand &rows = bestand->Bestand();
    for (rows.First(); !rows.Eof(); rows.Next())
        zeilen << rows.FieldByName(QStringLiteral("ARTIKELLFDNR")).AsString() + u'/'
                      + rows.FieldByName(QStringLiteral("BESTAND")).AsBcd().ToString();
    // The rows may come in any order, so they are sorted before the comparison. Both begin with
    // the same LFDNR, which puts the stock of 4 before the 6.
    zeilen.sort();
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("%1/4").arg(a), QStringLiteral("%1/6").arg(a)}));
}

// "Suche Seriennummer" appears with the search window and hands it the number typed.
TEST_F(ArtikelFenster, SerialNumberSearchFromTheEditMenu)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TfrmArtikel *ohne = Karte(a);
    ASSERT_TRUE(ohne);
    // No search window is registered yet, so the command must stay hidden.
    EXPECT_FALSE(ohne->actSucheSeriennummer->isVisible());
    // The command's visibility is checked on a freshly opened card after the registration, so the
    // old one is closed first.
    FensterSchliessen();
    // Registers the class above under the name TfrmSearchSernr, which differs from its C++ name.
    AlsFenster(TFormClass::Of<TfrmSernrSucheStandin>(), "TfrmSearchSernr");
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->actSucheSeriennummer->isVisible());
    Answers.CancelInput(QStringLiteral("Bitte geben Sie die Seriennummer ein"));
    w->actSucheSeriennummer->trigger();
    // Cancelling the input must end the command before any search window opens.
    EXPECT_FALSE(Fenster<TfrmSernrSucheStandin>());
    Answers.AnswerInput(QStringLiteral("SN-42"), QStringLiteral("Bitte geben Sie die Seriennummer ein"));
    w->actSucheSeriennummer->trigger();
    EXPECT_TRUE(Fenster<TfrmSernrSucheStandin>());
    EXPECT_EQ(TfrmSernrSucheStandin::Gesucht, u"SN-42");
}

// "zum Artikel importieren" copies, "mit Artikel verknüpfen" links the chosen file into the article's folder.
TEST_F(ArtikelFenster, DocumentsImportedIntoTheArticlesFolder)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    QTemporaryDir ordner;
    // Points the article documents at the temporary directory before the card is opened. The
    // directory and its content are deleted when the test ends.
    UserSetupBin().WriteString(QStringLiteral("DokumentePfadArt"), ordner.path());
    QFile datei(ordner.filePath(QStringLiteral("Blatt.pdf")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("%PDF");
    datei.close();
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    const QList<QAction *> menu = w->mnuDokumente->actions();
    // An ASSERT, because the lines below index the list and must not run with fewer entries.
    ASSERT_EQ(menu.size(), 3);
    EXPECT_EQ(menu.at(0), w->actDokumenteLink);
    EXPECT_EQ(menu.at(1), w->actDokumenteImport);
    EXPECT_EQ(menu.at(2)->text(), u"Dokumente aufrufen");
    // Each command asks for a file once, so the same file is scripted again before the second
    // command.
    Answers.AnswerFile(datei.fileName());
    w->actDokumenteImport->trigger();
    Answers.AnswerFile(datei.fileName());
    w->actDokumenteLink->trigger();
    TFileDokumenter &doku = w->Pool()->Dokumenter;
    // Works out the folder for the article first; the path is read only afterwards.
    doku.CalcDokumentPath();
    ASSERT_FALSE(doku.DokumentPath().isEmpty());
    EXPECT_TRUE(doku.DokumentPath().startsWith(ordner.path()));
    // The copy keeps the name Blatt.pdf and the link gets .desktop added, so both can lie in the
    // folder although the same file was chosen twice. entryList sorts by name, which fixes the
    // order.
    EXPECT_EQ(QDir(doku.DokumentPath()).entryList(QDir::Files), (QStringList{"Blatt.pdf", "Blatt.pdf.desktop"}));
}

#include "artikelkartebestand_test.moc"
