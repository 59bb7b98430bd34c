// The steps of the shop exchange wizard: the pages "&Weiter", "&Zurück" and
// "&Ausführen" lead to, the shop check with its upload page, the loading of
// the shop's categories, manufacturers and articles, and the two runs with
// their log and cancel button.

#include "shop/artshopexportfrm.h"

#include "base/codepage.h"
#include "base/dirdlg.h"
#include "base/exceptionname.h"
#include "base/savefile.h"
#include "base/zdmsgbox.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/artshopexport.h"
#include "shop/artshopimport.h"
#include "shop/artshopimportgrid.h"
#include "shop/artshopkategorien.h"
#include "shop/artshoppruefung.h"
#include "shop/oscscriptshop.h"
#include "shop/shopftpupload.h"
#include "shop/shopscriptkey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// The status box for the time of a step, closed also when it raises.
auto ShopStatus(const QString &text)
{
    ShowStatusBox(text);
    // The guard holds the box open for as long as the caller keeps the returned object, so the
    // result must go into a named variable; a discarded one would close the box at once.
    return qScopeGuard([] { CloseStatusBox(); });
}

// Reads the data stored with the selected item, not its position. A combo without a selection or
// an item without data gives 0, which the import steps take as "no field chosen".
int ShopAuswahlWert(const QComboBox *combo)
{
    return combo->currentData().toInt();
}

} // namespace

// ---- navigation ------------------------------------------------------------------------------------

void TfrmArtShopExport::btnWeiterClick()
{
    QWidget *seite = pgcMain->currentWidget();
    if (seite == tsStart) {
        if (ShopGeprueft())
            ShowPage(FExport ? tsExport : tsImport);
    } else if (seite == tsExport) {
        // A radio button keeps its check mark while it is disabled, so this data set can be
        // selected without being possible; both states have to be tested.
        if (rbExpGelistet->isChecked() && !rbExpGelistet->isEnabled()) {
            MsgBox(this,
                   QStringLiteral("Die Einstellung \"alle zuvor aufgelisteten Artikel (Such- und Filterergebnis wird "
                                  "berücksichtigt)\" ist nur möglich, wenn der Export bei aktiver Artikelverwaltung "
                                  "ausgeführt wird."),
                   MB_OK | MB_ICONWARNING);
            return;
        }
        if (KategorienLaden())
            ShowPage(tsExportKategorien);
    } else if (seite == tsImport) {
        // TArtShopImport::Schreibe writes the formatted text first and the plain text after it, so
        // one field for both would lose the formatted text. Fields 2 and 2 are refused, while 0
        // and 0 pass because nothing is written then.
        const int formatiert = ShopAuswahlWert(cbImpTextfeld);
        if (formatiert != 0 && formatiert == ShopAuswahlWert(cbImpPlainTextfeld)) {
            MsgBox(this,
                   QStringLiteral("Es müssen unterschiedliche Textfelder für formatierten und\r\nunformatierten Text "
                                  "ausgewählt werden."),
                   MB_OK | MB_ICONWARNING);
            return;
        }
        // The import looks up manufacturer names in the list loaded here.
        if (!HerstellerLaden())
            return;
        // The category names are needed only when a free field is to receive them, so the request
        // is spared otherwise.
        if (ShopAuswahlWert(cbImpFFKategorie) != 0) {
            const auto status = ShopStatus(QStringLiteral("Die Kategorien des Shops werden geladen"));
            // A false result with an empty LastError does not count as a failure; the step goes on
            // with what the list holds. KategorienLaden and HerstellerLaden follow the same rule.
            if (!FShop->ReadKategorieList() && !FShop->LastError.isEmpty()) {
                // The status box has to go before the message appears. The guard closes it once
                // more when the function returns.
                CloseStatusBox();
                MsgBox(this, FShop->LastError, MB_OK | MB_ICONERROR);
                return;
            }
        }
        // A failed article read does not hold the wizard back: the next page opens with the rows
        // that could be read.
        ImportListeLaden();
        ShowPage(tsImportArtikel);
    }
}

// From the log the way leads back to the page that started the run, so the run can be repeated
// with other choices. Pages without a branch of their own lead to the start page.
void TfrmArtShopExport::btnZurueckClick()
{
    QWidget *seite = pgcMain->currentWidget();
    if (seite == tsExportKategorien)
        ShowPage(tsExport);
    else if (seite == tsImportArtikel)
        ShowPage(tsImport);
    else if (seite == tsLog)
        ShowPage(FExport ? tsExportKategorien : tsImportArtikel);
    else
        ShowPage(tsStart);
}

void TfrmArtShopExport::btnAusfuehrenClick()
{
    QWidget *seite = pgcMain->currentWidget();
    if (seite == tsUpload)
        Upload();
    else if (seite == tsExportKategorien)
        Exportieren();
    else if (seite == tsImportArtikel)
        Importieren();
}

void TfrmArtShopExport::btnAbbrechenClick()
{
    // The pointer is set only while a run is active, so a click at another time does nothing.
    // During a run the click merely raises the flag; the import tests it before each row, so the
    // article in work is still finished.
    if (FAbbruchFlag)
        *FAbbruchFlag = true;
}

// ---- the shop check and the script ------------------------------------------------------------------

bool TfrmArtShopExport::ShopGeprueft()
{
    // A passed check is remembered, so going back and forth does not ask the shop again. Upload
    // clears the flag because the script in the shop has changed.
    if (FGeprueft)
        return true;
    const TShopPruefung pruefung = PruefeShop(*FShop, Slot());
    switch (pruefung.Ergebnis) {
    case TShopPruefErgebnis::Ok:
        FGeprueft = true;
        return true;
    case TShopPruefErgebnis::Fehlgeschlagen:
        // The upload page is opened before the message, so the user finds the fields to fill in
        // once the message is closed. Other results besides Ok leave the current page as it is.
        ShowPage(tsUpload);
        lblUploadInfo->setText(ShopUploadInfo(FShop->ScriptName));
        edtHost->setFocus();
        break;
    default:
        break;
    }
    MsgBox(this, pruefung.Meldung, MB_OK | MB_ICONWARNING);
    return false;
}

void TfrmArtShopExport::Upload()
{
    // The first empty field stops the upload and receives the focus. The password is not in the
    // list, so it may be empty.
    const std::pair<QLineEdit *, const char *> pflicht[] = {{edtHost, "Bitte einen Hostnamen angeben."},
                                                             {edtUser, "Bitte einen Benutzernamen angeben."},
                                                             {edtPfad, "Bitte einen Pfad angeben."}};
    for (const auto &[edit, meldung] : pflicht)
        if (edit->text().trimmed().isEmpty()) {
            MsgBox(this, QString::fromUtf8(meldung), MB_OK | MB_ICONWARNING);
            edit->setFocus();
            return;
        }
    TShopFtpZugang zugang;
    zugang.Host = edtHost->text().trimmed();
    zugang.User = edtUser->text().trimmed();
    // Unlike the other entries the password is not trimmed, since spaces can be part of it.
    zugang.Password = edtPassword->text();
    zugang.Pfad = edtPfad->text().trimmed();
    ShopFtpProxyAusSetup(SysSetup(), zugang);
    // The key is put in for the chosen slot before the text becomes ANSI bytes. ScriptSpeichern
    // builds its file by the same calls, so both ways deliver the same script.
    const QByteArray script = ToAnsi(KeyShopScript(SysSetup(), Slot(), FShop->ScriptText));
    try {
        // The guard lives inside the try block, so the box is already closed when the handler
        // shows its message.
        const auto status = ShopStatus(QStringLiteral("Aktualisiere Shop-Schnittstelle"));
        ShopFtpUpload(zugang, FShop->ScriptName, script);
    } catch (const std::exception &e) {
        MsgBox(this,
               QStringLiteral("Beim Hochladen ist ein Fehler aufgetreten:\r\n%1.%2\r\n\r\nBitte rufen Sie ggfs. die "
                              "Onlinehilfe auf.")
                   .arg(ExceptionClassName(e), QString::fromUtf8(e.what())),
               MB_OK | MB_ICONERROR);
        return;
    }
    // The upload alone proves nothing; the check is made anew and decides whether the wizard goes
    // on. If it fails, ShopGeprueft shows the reason and the upload page stays.
    FGeprueft = false;
    if (ShopGeprueft())
        ShowPage(FExport ? tsExport : tsImport);
}

void TfrmArtShopExport::ScriptSpeichern()
{
    const QString ordner = SimpleDirDlg(QString());
    if (ordner.isEmpty())
        return;
    // The slash is added only where it is missing: "/srv/shop" and "/srv/shop/" give the same file
    // path.
    const QString pfad = ordner + (ordner.endsWith(u'/') ? QString() : QStringLiteral("/")) + FShop->ScriptName;
    try {
        WriteSaveFile(pfad, ToAnsi(KeyShopScript(SysSetup(), Slot(), FShop->ScriptText)));
    } catch (const std::exception &e) {
        MsgBox(this,
               QStringLiteral("Es ist ein Fehler beim Speichern von \"%1\" aufgetreten:\r\n%2.%3")
                   .arg(pfad, ExceptionClassName(e), QString::fromUtf8(e.what())),
               MB_OK | MB_ICONERROR);
        return;
    }
    MsgBox(this,
           QStringLiteral("Das Script wurde unter \"%1\" gespeichert.\r\nBitte laden Sie es in den "
                          "Administrationsbereich des\r\nShops hoch.")
               .arg(pfad),
           MB_OK | MB_ICONINFORMATION);
    ShowPage(tsStart);
}

// ---- what the shop holds ---------------------------------------------------------------------------

bool TfrmArtShopExport::KategorienLaden()
{
    // Once loaded, the tree is left alone, so the user's selected category survives a change of
    // pages.
    if (FKategorienGeladen)
        return true;
    {
        // The braces end the first status box before the next step opens its own.
        const auto status = ShopStatus(QStringLiteral("Die Kategorien des Shops werden geladen"));
        if (!FShop->ReadKategorieList() && !FShop->LastError.isEmpty()) {
            CloseStatusBox();
            MsgBox(this, FShop->LastError, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    // Exportieren needs a selected category, so a shop without one first gets a main category.
    if (FShop->KategorieList.count() == 0) {
        const auto status = ShopStatus(QStringLiteral("Hauptkategorie wird angelegt"));
        try {
            ShopHauptkategorieAnlegen(*FShop);
        } catch (const std::exception &) {
            // The tree stays empty; the export then asks for a category.
        }
    }
    FillKategorien();
    FKategorienGeladen = true;
    return true;
}

void TfrmArtShopExport::FillKategorien()
{
    tvKategorien->clear();
    // Works down the tree from parent 0: a category with parent 0 becomes a top-level item, and
    // one whose parent is 5 goes below the item with ID 5. It is a std::function because the
    // lambda has to call itself. The ID stored in the item's user data is what Exportieren reads
    // later.
    const std::function<void(QTreeWidgetItem *, qint32)> kinder = [&](QTreeWidgetItem *knoten, qint32 parent) {
        for (int index : ShopKategorieKinder(*FShop, parent)) {
            const TShopKategorie &kategorie = *FShop->KategorieList.Get_Items(index);
            auto *item = knoten ? new QTreeWidgetItem(knoten) : new QTreeWidgetItem(tvKategorien);
            item->setText(0, kategorie.Name);
            item->setData(0, Qt::UserRole, kategorie.ID);
            // A category that is its own parent would otherwise recurse without end.
            if (kategorie.ID != parent)
                kinder(item, kategorie.ID);
        }
    };
    kinder(nullptr, 0);
    tvKategorien->expandAll();
    // The stored default category is selected if the tree has it, otherwise the first top-level
    // item. With a default of 0 the loop ends at once. In an empty tree the selection is null,
    // which Exportieren catches with its message.
    const int vorgabe = SysSetup().ReadInteger(QStringLiteral("ArtXMLExpDefaultCategorie"));
    QTreeWidgetItem *auswahl = tvKategorien->topLevelItem(0);
    for (QTreeWidgetItemIterator it(tvKategorien); vorgabe != 0 && *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == vorgabe)
            auswahl = *it;
    tvKategorien->setCurrentItem(auswahl);
}

// Both directions use this: the import before its article list is loaded, the export right before
// its run. The list is read again on each call.
bool TfrmArtShopExport::HerstellerLaden()
{
    const auto status = ShopStatus(QStringLiteral("Lade Herstellerliste"));
    if (FShop->ReadHerstellerList() || FShop->LastError.isEmpty())
        return true;
    CloseStatusBox();
    MsgBox(this, FShop->LastError, MB_OK | MB_ICONERROR);
    return false;
}

void TfrmArtShopExport::ImportListeLaden()
{
    // A failed read is shown; the list holds what arrived before it.
    QString fehler;
    // Both kinds of failure, a false result and an exception, are only collected here; the message
    // follows after the block, when the status box is closed.
    try {
        const auto status = ShopStatus(QStringLiteral("Artikel des Shops werden geladen"));
        if (!FShop->ReadArtikelList(chkImpBilder->isChecked()))
            fehler = FShop->LastError;
    } catch (const std::exception &e) {
        fehler = ExceptionClassName(e) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    if (!fehler.isEmpty())
        MsgBox(this, fehler, MB_OK | MB_ICONERROR);
    // Built anew on each visit, so marks set on an earlier list are not carried over by this step.
    FListe = ShopImportListe(FShop->ArtikelList, Slot(), rbImpAktive->isChecked());
    fraImportArtikel->Zeigen(FListe);
    ZeigeTexte();
}

void TfrmArtShopExport::Markieren(TShopImportMarke marke)
{
    // The marks are changed in FListe itself, the list Importieren hands to the run; the grid is
    // then shown again from it.
    ShopImportMarken(FListe, marke);
    fraImportArtikel->Zeigen(FListe);
}

// ---- the runs ----------------------------------------------------------------------------------------

void TfrmArtShopExport::Exportieren()
{
    // Null when nothing is selected, as in an empty tree. This must be settled before the
    // category's ID is read below.
    const QTreeWidgetItem *kategorie = tvKategorien->currentItem();
    if (!kategorie) {
        MsgBox(this, QStringLiteral("Bitte eine Shopkategorie auswählen."), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!HerstellerLaden())
        return;
    TArtShopExportOptionen o;
    o.Slot = Slot();
    // The last value is the fallback and stands for rbExpShop, which is not queried. The mode
    // below works alike: without one of the four other buttons nothing is overwritten.
    o.Datenmenge = rbExpAlle->isChecked()         ? QStringLiteral("A")
                   : rbExpMarkiert->isChecked()   ? QStringLiteral("M")
                   : rbExpVerknuepft->isChecked() ? QStringLiteral("E")
                   : rbExpGelistet->isChecked()   ? QStringLiteral("F")
                                                  : QStringLiteral("S");
    o.ExportModus = rbOverwriteJ->isChecked()    ? semOverwrite
                    : rbOverwriteP->isChecked()  ? semPriceOnly
                    : rbOverwriteB->isChecked()  ? semQuantityOnly
                    : rbOverwritePB->isChecked() ? semPriceAndQuantityOnly
                                                 : semNoOverwrite;
    o.Brutto = rbExpBrutto->isChecked();
    o.MitBildern = chkExpBilder->isChecked();
    o.KategorieBild = chkExpKategorieBild->isChecked();
    o.ShopArtikelSetzen = chkExpShopArtikel->isChecked();
    o.GruppeAlsKategorie = rbKatGruppe->isChecked();
    o.GruppenPfad = rbKatPfad->isChecked();
    // The export needs a text field, so 0 becomes 1, while a chosen 3 stays 3.
    o.Textfeld = qMax(1, ShopAuswahlWert(cbExpTextfeld));
    o.FFHersteller = ShopAuswahlWert(cbExpFFHersteller);
    o.Kategorie = kategorie->data(0, Qt::UserRole).toInt();
    // Only a plain pointer is passed; the window's handle has to keep the filter object for the
    // length of the run.
    o.FilterArtikel = FFilterArtikel.get();

    TArtShopExport lauf(*FShop);
    lauf.OnLog = [this](const QString &zeile) { Protokolliere(zeile); };
    lauf.OnFortschritt = [this](int position, int anzahl) { Fortschritt(position, anzahl); };
    // The flag belongs to the local run object. The guard below is declared after that object and
    // so is destroyed before it, which lets LaufEnde clear the pointer while its target still
    // exists, also when Run raises. Keep this order.
    FAbbruchFlag = &lauf.Abgebrochen;
    LaufStarten(0);
    const auto ende = qScopeGuard([this] { LaufEnde(); });
    lauf.Run(o);
}

void TfrmArtShopExport::Importieren()
{
    TArtShopImportOptionen o;
    o.Slot = Slot();
    o.Ueberschreiben = rbImpUeberschreiben->isChecked();
    o.Brutto = rbImpBrutto->isChecked();
    o.NeuMitMenge = chkImpMenge->isChecked();
    o.MitBildern = chkImpBilder->isChecked();
    o.ShopArtikelSetzen = chkImpShopArtikel->isChecked();
    // This option comes from the setup, not from the wizard's pages.
    o.BezText = SysSetup().ReadBool(QStringLiteral("ArtBezText"));
    o.Textfeld = ShopAuswahlWert(cbImpTextfeld);
    o.PlainTextfeld = ShopAuswahlWert(cbImpPlainTextfeld);
    o.FFHersteller = ShopAuswahlWert(cbImpFFHersteller);
    o.FFHerstellerID = ShopAuswahlWert(cbImpFFHerstellerID);
    o.FFBildDatei = ShopAuswahlWert(cbImpFFBildDatei);
    o.FFKategorie = ShopAuswahlWert(cbImpFFKategorie);

    TArtShopImport lauf(*FShop);
    lauf.OnLog = [this](const QString &zeile) { Protokolliere(zeile); };
    lauf.OnFortschritt = [this](int position, int anzahl) { Fortschritt(position, anzahl); };
    FAbbruchFlag = &lauf.Abgebrochen;
    LaufStarten(int(FListe.size()));
    // A guard, so that this also happens when Run raises: articles written before the failure
    // still have to appear in the open windows.
    const auto ende = qScopeGuard([this] {
        LaufEnde();
        // The article windows show what the import wrote.
        if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
            SendFormClassMessage(this, *artikel, 103);
        FreeBTPool();
    });
    lauf.Run(FListe, o);
}

void TfrmArtShopExport::LaufStarten(int anzahl)
{
    memLog->clear();
    FProtokoll.clear();
    // Here and in LaufEnde the flag is changed before ShowPage is called, so that the page is
    // shown with the current state.
    FLaeuft = true;
    // The upper end is at least 1, because Qt shows a range of 0 to 0 as a busy bar without a
    // position. The export starts with 0 and supplies its real number through Fortschritt.
    pbFortschritt->setRange(0, qMax(1, anzahl));
    pbFortschritt->setValue(0);
    ShowPage(tsLog);
}

void TfrmArtShopExport::LaufEnde()
{
    FLaeuft = false;
    FAbbruchFlag = nullptr;
    ShowPage(tsLog);
}

void TfrmArtShopExport::Fortschritt(int position, int anzahl)
{
    // The run may name a different total than LaufStarten did, so the range is set each time.
    // Handlers served below run in the middle of the exchange; FLaeuft tells them so.
    pbFortschritt->setRange(0, qMax(1, anzahl));
    pbFortschritt->setValue(position);
    // The cancel button and the painting are served between two articles.
    QCoreApplication::processEvents();
}

void TfrmArtShopExport::Protokolliere(const QString &zeile)
{
    // The protocol keeps the entry unchanged, while the widget gets a copy with plain line feeds.
    // An entry with a "\r\n" inside, such as the import's summary, is therefore one protocol entry
    // but two lines on screen.
    FProtokoll << zeile;
    memLog->appendPlainText(QString(zeile).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
