// The shop exchange wizard offscreen on a real company and the program's
// script under PHP: the failed check leads to the upload page, whose FTP
// upload (a real server over the shop's folder) or saved copy makes the
// shop pass; the categories page; the settings kept over a close; a run
// that refuses the close and stops on cancel; the import list's checks and
// marks.

#include "artshoptestsupport.h"
#include "shopftpsupport.h"

#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "httpsupport/httpstub.h"
#include "schema/btsetupbinobj.h"
#include "shopclienttestsupport.h"
#include "forms/zngridmodel.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/artshopexportfrm.h"
#include "shop/artshopimportgrid.h"
#include "shop/oscscriptshop.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Each test builds the wizard with MakeBaseForm, clicks through it like a user and reads the
// result from the page that pgcMain shows, the shop's files and database, or the stored settings.
// Firma supplies the company together with its shop, while Answers holds the replies to message
// boxes and folder choices. A reply has to be queued before the click that raises its message,
// because the message is answered while click() is still running.
class ArtShopFenster : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so Answers can still be asked here. A
    // message that a test expected but that did not come up leaves its reply in the queue and
    // fails the test at this point.
    ~ArtShopFenster() override { EXPECT_EQ(Answers.Remaining(), 0); }

    // The admin folder here is the same one the FTP test types into edtPfad, so an upload lands
    // where the shop check looks.
    QString Script() const { return Firma.Shop.Root() + QStringLiteral("/admin/bt_script.php"); }
    // Picks the entry by its item data, not by its position or caption. A value that is missing
    // gives index -1, which clears the selection instead of reporting an error.
    static void Auswahl(QComboBox *combo, int wert) { combo->setCurrentIndex(combo->findData(wert)); }
    // Flattens the tree from top to bottom, with a parent ahead of its children. A child carries
    // only its direct parent's caption, so Tassen under Becher becomes "Becher>Tassen", and a
    // third level would not show its topmost ancestor.
    static QStringList Baum(const QTreeWidget *tree)
    {
        QStringList knoten;
        // The iterator takes only a non-const tree; the loop just reads captions, so the cast
        // changes nothing in the tree.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            knoten << ((*it)->parent() ? (*it)->parent()->text(0) + u'>' : QString()) + (*it)->text(0);
        return knoten;
    }

    TArtShopFirma Firma;
    TScriptedAnswerer Answers;
};

} // namespace

TEST_F(ArtShopFenster, AFailedCheckOffersTheUploadWhichBringsTheScriptByFtp)
{
    // The assertion also proves that the company starts with a script in place, so the failed
    // check below comes from this removal.
    ASSERT_TRUE(QFile::remove(Script()));
    // The FTP server's root is the folder the shop runs from. An uploaded file is therefore at
    // once the script that the next check reaches over HTTP.
    TFtpStub ftp(Firma.Shop.Root());
    auto form = MakeBaseForm<TfrmArtShopExport>();
    form->InitExport();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Artikelexport zu einem Webshop"));
    EXPECT_EQ(form->cbShop->itemText(0), QStringLiteral("Shop 1: Stub 1"));
    Answers.Answer(mrOk, QStringLiteral("Die Shop-Schnittstelle ist noch nicht vorhanden"));
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsUpload);
    EXPECT_TRUE(form->lblUploadInfo->text().contains(QStringLiteral("als \"bt_script.php\" in ein Verzeichnis")));
    // The form is not shown in this test, so isVisible() would be false for both buttons.
    // isVisibleTo() tells whether a button would appear if the form were shown.
    EXPECT_TRUE(form->btnAusfuehren->isVisibleTo(form.get()));
    EXPECT_FALSE(form->btnWeiter->isVisibleTo(form.get()));

    // The fields are asked for in this order; the password may stay empty.
    const std::pair<QLineEdit *, QString> felder[] = {{form->edtHost, ftp.Host()},
                                                       {form->edtUser, QLatin1String(TFtpStub::User)},
                                                       {form->edtPfad, QStringLiteral("admin")}};
    // Each pass clicks while its field is still empty, expects the message naming that field and
    // only then fills it, so the next pass gets one field further. Changing the order of the array
    // breaks the expected messages. After the third pass nothing has been sent yet; the login is
    // first tried by the click below.
    for (const auto &[edit, wert] : felder) {
        Answers.Answer(mrOk, QStringLiteral("Bitte einen ") + (edit == form->edtHost   ? QStringLiteral("Hostnamen")
                                                               : edit == form->edtUser ? QStringLiteral("Benutzernamen")
                                                                                       : QStringLiteral("Pfad")));
        form->btnAusfuehren->click();
        edit->setText(wert);
    }
    // A refused login keeps the page.
    form->edtPassword->setText(QStringLiteral("falsch"));
    Answers.Answer(mrOk, QStringLiteral("Beim Hochladen ist ein Fehler aufgetreten:\r\nEShopFtpError.Die Anmeldung"));
    form->btnAusfuehren->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsUpload);

    // No reply is queued for this click, since a successful upload should go through without a
    // message. The wizard then stands on the export page, where a passed check would have led from
    // the start.
    form->edtPassword->setText(QLatin1String(TFtpStub::Password));
    form->btnAusfuehren->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsExport);
    // Reads the file from the shop's folder and not from the form, which shows that the transfer
    // really wrote it and that the company's key was put in.
    QFile script(Script());
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_TRUE(script.readAll().contains(Firma.Shop.Key.toLatin1()));
}

// Saving differs from the FTP upload in where it ends: the user still has to bring the file to the
// server, so the wizard returns to the start page instead of going on to the import.
TEST_F(ArtShopFenster, TheScriptSavedIntoAFolderCarriesTheSlotsKey)
{
    auto ordner = MakeTestDir();
    // The slot has to be switched before the form is made and the shop is checked. The edition
    // also decides the file name, bt_xtscript.php here against bt_script.php in the test above.
    Firma.Slot(1, QStringLiteral("XTC"));
    // The xt:Commerce edition is not on the server.
    Answers.Answer(mrOk, QStringLiteral("Die Shop-Schnittstelle ist noch nicht vorhanden"));
    auto form = MakeBaseForm<TfrmArtShopExport>();
    form->InitImport();
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsUpload);
    // A cancelled folder choice must leave the page as it is and raise no message, so only the
    // folder reply is queued.
    Answers.CancelDir();
    form->btnScriptSpeichern->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsUpload);
    const QString pfad = ordner->path() + QStringLiteral("/bt_xtscript.php");
    // Two replies for one click: first the folder, then the message that names the full path of
    // the written file.
    Answers.AnswerDir(ordner->path());
    Answers.Answer(mrOk, QStringLiteral("Das Script wurde unter \"%1\" gespeichert.\r\nBitte laden").arg(pfad));
    form->btnScriptSpeichern->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsStart);
    QFile script(pfad);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QByteArray text = script.readAll();
    // Compares the whole PHP assignment, so the key must stand inside the quotes of $script_key
    // and not just somewhere in the text.
    EXPECT_TRUE(text.contains("$script_key = '" + Firma.Shop.Key.toLatin1() + "';"));
    // Without the categories page the category chosen before stays.
    SysSetup().WriteInteger(QStringLiteral("ArtXMLExpDefaultCategorie"), 5);
    // Destroying the form is what stores its settings. The 5 was written while the form was open,
    // so a form that saved an empty category choice would overwrite it here.
    form.reset();
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("ArtXMLExpDefaultCategorie")), 5);
}

TEST_F(ArtShopFenster, CategoriesPageMakesAMainCategoryOrPreselectsTheStoredOne)
{
    auto form = MakeBaseForm<TfrmArtShopExport>();
    form->InitExport();
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsExport);
    // The listed articles need the article window.
    form->rbExpGelistet->setChecked(true);
    Answers.Answer(mrOk, QStringLiteral("ist nur möglich, wenn der Export bei aktiver Artikelverwaltung ausgeführt wird."));
    form->btnWeiter->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsExport);
    // The handle stays alive to the end of the test. Copying the article object's filter into the
    // form makes the choice of listed articles usable, and the same click that was refused above
    // now goes on.
    TZNObjHandle<TArtikel> fenster = TArtikel::GetObjHandle();
    form->CopyArtikelFilter(*fenster);
    EXPECT_TRUE(form->rbExpGelistet->isEnabled());

    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsExportKategorien);
    EXPECT_EQ(Baum(form->tvKategorien), QStringList{QStringLiteral("Hauptkategorie")});
    // Counts in the shop's own database, because the main category must really have been created
    // there and not only be drawn in the tree.
    EXPECT_EQ(Firma.Shop.Value(QStringLiteral("select count(*) from categories where parent_id = 0")).toInt(), 1);
    form->rbKatAuswahl->setChecked(true);
    EXPECT_FALSE(form->rbKatPfad->isEnabled());

    // A second shop's categories; the key stored last is selected.
    Firma.Kategorie(7, 0, QStringLiteral("Becher"));
    Firma.Kategorie(8, 7, QStringLiteral("Tassen"));
    SysSetup().WriteInteger(QStringLiteral("ArtXMLExpDefaultCategorie"), 8);
    form->btnZurueck->click();
    form->btnZurueck->click();
    // Closing the shop choice's list makes the next step check the shop and read its categories again.
    form->cbShop->showPopup();
    form->cbShop->hidePopup();
    form->btnWeiter->click();
    form->btnWeiter->click();
    EXPECT_EQ(Baum(form->tvKategorien),
              (QStringList{QStringLiteral("Hauptkategorie"), QStringLiteral("Becher"), QStringLiteral("Becher>Tassen")}));
    ASSERT_TRUE(form->tvKategorien->currentItem());
    EXPECT_EQ(form->tvKategorien->currentItem()->text(0), QStringLiteral("Tassen"));
    // Item 0 is the main category, so item 1 is Becher with key 7. Moving away from the
    // preselected 8 lets the stored value show that the current selection was saved.
    form->tvKategorien->setCurrentItem(form->tvKategorien->topLevelItem(1));
    form->rbOverwriteP->setChecked(true);
    form.reset();
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("ArtXMLExpDefaultCategorie")), 7);
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("ArtXMLExpKategorie")), QStringLiteral("S"));
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("ArtXMLExpOverwrite")), QStringLiteral("P"));
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("ArtXMLExpDatenmenge")), QStringLiteral("F"));
    // Neither InitExport nor InitImport is called, so the constructor alone has to bring the saved
    // choices back.
    auto next = MakeBaseForm<TfrmArtShopExport>();
    EXPECT_TRUE(next->rbOverwriteP->isChecked());
    EXPECT_TRUE(next->rbKatAuswahl->isChecked());
}

TEST_F(ArtShopFenster, ImportListRefusesOneFieldForBothTextsAndItsMarksDecideTheImport)
{
    // The values are key, quantity, number, picture file, price, weight, status, tax key and
    // manufacturer key. Product 17 thus has 2 pieces at 11.9 and tax key 1.
    Firma.Produkt(QStringLiteral("17, 2, 'K-1', '', 11.9, 0, 1, 1, 0"), QStringLiteral("Becher"), QStringLiteral("<b>gut</b>"));
    Firma.Produkt(QStringLiteral("18, 2, 'K-2', '', 5.95, 0, 1, 1, 0"), QStringLiteral("Tasse"));
    auto form = MakeBaseForm<TfrmArtShopExport>();
    form->InitImport();
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsImport);
    Auswahl(form->cbImpTextfeld, 1);
    Auswahl(form->cbImpPlainTextfeld, 1);
    Answers.Answer(mrOk, QStringLiteral("Es müssen unterschiedliche Textfelder für formatierten und\r\nunformatierten Text"));
    form->btnWeiter->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsImport);
    Auswahl(form->cbImpPlainTextfeld, 0);
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsImportArtikel);
    EXPECT_EQ(form->fraImportArtikel->Model().rowCount(), 2);
    EXPECT_EQ(form->memText->toPlainText(), QStringLiteral("<b>gut</b>"));
    // Each column shows its whole caption ("in Stammdaten" read "Stammdater").
    const QHeaderView *kopf = form->fraImportArtikel->GridControl()->horizontalHeader();
    for (int spalte = 0; spalte < kopf->count(); ++spalte) {
        const QString titel = kopf->model()->headerData(spalte, Qt::Horizontal).toString();
        QFont schrift = kopf->font();
        // The model may give a column its own font, and the width must be measured with the font
        // that is drawn. The 8 pixels leave some room beside the caption.
        if (const QVariant eigen = kopf->model()->headerData(spalte, Qt::Horizontal, Qt::FontRole); eigen.isValid())
            schrift = eigen.value<QFont>();
        EXPECT_GE(kopf->sectionSize(spalte), QFontMetrics(schrift).horizontalAdvance(titel) + 8) << titel.toStdString();
    }

    // Inverting and marking everything come first, so that the removal has marks to clear; the
    // outcome is "NN" whatever the list started with.
    form->btnMarkierungenUmkehren->click();
    form->btnAlleMarkieren->click();
    form->btnMarkierungenAufheben->click();
    EXPECT_EQ(form->ImportListe()[0].MARK + form->ImportListe()[1].MARK, QStringLiteral("NN"));
    // The grid must show the changed mark as well, not only the list behind it.
    EXPECT_EQ(form->fraImportArtikel->Model().index(1, 0).data().toString(), QStringLiteral("N"));
    // Inverting "NN" marks both rows again, so the run below imports two articles.
    form->btnMarkierungenUmkehren->click();
    form->btnAusfuehren->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsLog);
    // SHOPID is the shop number followed by the product key, so 17 in shop 1 becomes 117. Text
    // field 1 was chosen for the formatted text, which is why TEXT keeps its tags.
    EXPECT_EQ(Firma.Db.Column(QStringLiteral("select ARTIKELNR || '|' || SHOPID || '|' || TEXT from ARTIKEL order by 1")),
              (QStringList{QStringLiteral("K-1|117|<b>gut</b>"), QStringLiteral("K-2|118|Tasse")}));
    // The text box returns line breaks as \n, although the import's own log entry joins the two
    // counts with \r\n.
    EXPECT_TRUE(form->memLog->toPlainText().endsWith(
        QStringLiteral("2 Artikel in den Stammdaten eingetragen\n0 Artikel in den Stammdaten aktualisiert")));
    EXPECT_TRUE(form->btnZurueck->isEnabled());
    EXPECT_FALSE(form->btnAbbrechen->isVisibleTo(form.get()));
}

TEST_F(ArtShopFenster, ARunRefusesTheCloseAndStopsOnCancel)
{
    Firma.Db.Artikel(QStringLiteral("A-1"), QStringLiteral("SHOPARTIKEL='J'"));
    auto form = MakeBaseForm<TfrmArtShopExport>();
    form->InitExport();
    form->btnWeiter->click();
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsExportKategorien);
    form->rbKatAuswahl->setChecked(true);
    // The form must be on screen here, since the test reads isVisible() and closes a real window.
    form->show();
    // Once the run has begun: the close is refused, the cancel ends it before the first article.
    bool sichtbar = false;
    bool einmal = false;
    // The queued connection runs the lambda from the event loop and not inside the progress bar's
    // setter, so it gets its turn only when the run processes events. The form as context object
    // ends the connection when the form goes.
    QObject::connect(
        form->pbFortschritt, &QProgressBar::valueChanged, form.get(),
        [&] {
            // Later progress changes must not close and cancel again, as a second close would need
            // a second reply.
            if (std::exchange(einmal, true))
                return;
            // The button states are recorded during the run and checked afterwards, because
            // click() returns only when the run is over.
            sichtbar = form->btnAbbrechen->isVisible() && !form->btnSchliessen->isEnabled();
            form->close();
            form->btnAbbrechen->click();
        },
        Qt::QueuedConnection);
    Answers.Answer(mrOk, QStringLiteral("Es findet gerade ein Datenaustausch statt.\r\nBitte beenden Sie zuerst die "
                                        "Verarbeitung durch den Abbrechen-Button."));
    form->btnAusfuehren->click();
    EXPECT_TRUE(sichtbar);
    EXPECT_TRUE(form->isVisible());
    // The log holds the cancel line and the counts and nothing about A-1, and the shop's product
    // table stays empty too.
    EXPECT_EQ(form->Protokoll(), (QStringList{QStringLiteral("Export abgebrochen!"),
                                              QStringLiteral("0 Artikel neu im Shop eingetragen\r\n0 Artikel im Shop "
                                                             "aktualisiert")}));
    EXPECT_EQ(Firma.Shop.Value(QStringLiteral("select count(*) from products")).toInt(), 0);
}

TEST_F(ArtShopFenster, ABrokenPictureIsShownAndTheListKeepsWhatCameBeforeIt)
{
    THttpStub server;
    // Points shop 1 at the recording server before the form is made, so the wizard talks to the
    // queued replies instead of the PHP script.
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), server.Url(QStringLiteral("/shop/admin")));
    const auto antwort = [&server](const QString &xml) { server.Queue({"200 OK", ShopXml(xml)}); };
    // Replies are used up in the order of the requests: the version for the check, two empty
    // lists, then the articles. A further request by the wizard would shift them, so a new one
    // needs its reply queued at the right place.
    antwort(QStringLiteral("<STATUS><STATUS_DATA><SCRIPT_VERSION_MAJOR>1</SCRIPT_VERSION_MAJOR><SCRIPT_VERSION_MINOR>"
                           "14</SCRIPT_VERSION_MINOR></STATUS_DATA></STATUS>"));
    antwort(QStringLiteral("<HERSTELLER/>"));
    antwort(QStringLiteral("<HERSTELLER/>"));
    // The asterisks and the blank cannot be decoded as picture data, so the second article fails.
    // The first has no picture and is complete by then.
    antwort(QStringLiteral("<ARTIKEL><ARTIKEL_DATA><ID>17</ID><ARTIKELNR>K-1</ARTIKELNR><STATUS>1</STATUS></ARTIKEL_DATA>"
                           "<ARTIKEL_DATA><ID>18</ID><ARTIKELNR>K-2</ARTIKELNR><BILD>*kein Bild*</BILD></ARTIKEL_DATA>"
                           "</ARTIKEL>"));
    auto form = MakeBaseForm<TfrmArtShopExport>();
    form->InitImport();
    form->btnWeiter->click();
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsImport);
    Answers.Answer(mrOk, QStringLiteral("EzdCoderError"));
    form->btnWeiter->click();
    // The message does not hold the wizard back; it goes on to the list, which contains K-1 but
    // not the article with the broken picture.
    ASSERT_EQ(form->pgcMain->currentWidget(), form->tsImportArtikel);
    ASSERT_EQ(form->ImportListe().size(), 1);
    EXPECT_EQ(form->ImportListe()[0].ARTIKELNR, QStringLiteral("K-1"));
}
