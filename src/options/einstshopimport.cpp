// "Shopimport Allgemein" and "Webshop": the rules by which imported shop
// orders and their addresses are taken over, and the five shops.

#include "options/einstshopimport.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zdcheckbox.h"
#include "controls/zdlabel.h"
#include "db/zncontrolexception.h"
#include "forms/setupcontrols.h"
#include "model/xmlimportfields.h"
#include "options/einstdefinitionen.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace Options {

namespace {

// Builds the two pages for importing shop orders and sets up the editor page for the import
// definitions. Each constructor creates the controls; afterwards one LS method runs through the
// setup keys in both directions, loading with true and saving with false. The code lists here
// stand beside the captions of the combos and box groups and are matched to them by position. The
// webshop page keeps its controls in Shops, filled once by ShopTab and then used by loading,
// saving, the check of the URL and the links to the definitions.
const QStringList kAtrArten = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("6")};
// Same order as the captions put into cbxTyp in ShopTab: the third caption, "osCommerce", belongs
// to "OC". A new shop type needs an entry at the same place in both lists.
const QStringList kShopTypen = {QString(), QStringLiteral("OCBE1"), QStringLiteral("OC"), QStringLiteral("XTC")};
const QStringList kNrArt = {QStringLiteral("N"), QStringLiteral("I")};
// "J" must stay first. It belongs to "Ja, immer", and the two ModusJaClick methods look at the
// first box of the group.
const QStringList kNrModus = {QStringLiteral("J"), QStringLiteral("E"), QStringLiteral("N")};

// Shops count from 0 in the code but from 1 in the keys: ShopKey("AtrXMLImpURLTyp", 0) gives
// "AtrXMLImpURLTyp1", index 4 gives "AtrXMLImpURLTyp5".
QString ShopKey(const char *name, int index) { return QLatin1String(name) + QString::number(index + 1); }

// The definition editor's entries before the field names.
const char *const kImportDefinitionTags[] = {
    "<DEFINES></DEFINES>",         "<DECIMALSEPARATOR></DECIMALSEPARATOR>",
    "<DATEFORMAT></DATEFORMAT>",   "<DATESEPARATOR></DATESEPARATOR>",
    "<TIMESEPARATOR></TIMESEPARATOR>", "<STEUERINKL></STEUERINKL>",
    "<CONVERTLAND></CONVERTLAND>", "<INLAND></INLAND>",
    "<CONVERTVERSANDKOSTEN></CONVERTVERSANDKOSTEN>", "<CONVERTNACHNAHMEKOSTEN></CONVERTNACHNAHMEKOSTEN>"};

// Holds umlauts, so it has to be turned into a QString with fromUtf8, unlike the plain ASCII tags
// above, for which QLatin1String is enough.
const char *const kImportInfo =
    "Mit Strg+Leertaste öffnen Sie die Liste der Befehle und Feldnamen.\n\n"
    "Im Abschnitt \"Defines\" werden festgelegt:\n\n"
    "DATESEPARATOR\nTrennzeichen im Datum\n\n"
    "TIMESEPARATOR\nTrennzeichen in der Uhrzeit\n\n"
    "DATEFORMAT\nFormat des Datums, z.B. dd.mm.yyyy\n\n"
    "DECIMALSEPARATOR\nDezimaltrennzeichen der Beträge\n\n"
    "STEUERINKL\nPreise inklusive Steuer (J/N)\n\n"
    "CONVERTLAND\nUmsetzung der Länderkennzeichen, z.B. AU=A,AUT=A\n\n"
    "INLAND\nLänderkennzeichen des Inlands, z.B. D,DE,DEU,DEUTSCHLAND";

QStringList ImportCompletions()
{
    // The fixed tags come first, the field references of the XML import after them. The list is
    // put together anew on every call.
    QStringList words;
    for (const char *tag : kImportDefinitionTags)
        words << QLatin1String(tag);
    return words + XMLImportFieldReferences();
}

bool HatSchema(const QString &url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

// ---- "Aufträge" / "Shopimport Allgemein" ---------------------------------------------------------

TEinstShopimport::TEinstShopimport(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Aufträge - Shopimport Allgemein"))
{
    QGridLayout *grid = Gruppe(QStringLiteral("Übernahme"));
    Label(grid, QStringLiteral("als"), 0, 0);
    cbxAtrArt = new QComboBox(grid->parentWidget());
    // The order has to match kAtrArten. The code is not simply the position plus one: the fifth
    // caption, "Gutschrift", belongs to "6".
    cbxAtrArt->addItems({QStringLiteral("Angebot"), QStringLiteral("Auftragsbestätigung"),
                         QStringLiteral("Lieferschein"), QStringLiteral("Rechnung"), QStringLiteral("Gutschrift")});
    grid->addWidget(cbxAtrArt, 0, 1);
    chkAuftragnrUebern = Box(grid, QStringLiteral("Importiertes Auftragsdatum übernehmen"));

    const QStringList artCaptions = {QStringLiteral("Kdnr oder"), QStringLiteral("ID/LfdNr. aus Import übernehmen")};
    const QStringList modusCaptions = {QStringLiteral("Ja, immer"), QStringLiteral("Ja, wenn noch nicht vergeben"),
                                       QStringLiteral("Nein (immer neue Nr. anlegen bzw. autom. ermitteln)")};
    // Builds the same block for customer and delivery address. The controls are passed as
    // references, so the assignments in here set the members of the page.
    auto adresse = [&](const QString &caption, TzdCheckBox *&uebern, TEinstAuswahl &art, TEinstAuswahl &modus,
                       TzdCheckBox *&readOnly) {
        // The row is read once, before anything is added, because each new widget can raise
        // rowCount. With 2 rows present, the box and the kind of number go to row 2, the modes to
        // row 3 and the read-only box to row 4.
        const int row = grid->rowCount();
        uebern = Box(grid, caption, row, 0);
        art = Auswahl(grid, row, 1, artCaptions, kNrArt);
        modus = Auswahl(grid, row + 1, 1, modusCaptions, kNrModus);
        readOnly = Box(grid, QStringLiteral("Adressdaten nicht überschreiben"), row + 2, 1);
    };
    adresse(QStringLiteral("Kundenadresse anhand"), chkKunAdrNrUebern, rbtKunAdrNrArt, rbtKunAdrNrModus,
            chkKunAdrReadOnly);
    adresse(QStringLiteral("Lieferadresse anhand"), chkLfrAdrNrUebern, rbtLfrAdrNrArt, rbtLfrAdrNrModus,
            chkLfrAdrReadOnly);
    // Every box of the group gets the handler, not only "Ja, immer": choosing one of the others
    // must grey out the read-only box again.
    for (TzdCheckBox *box : rbtKunAdrNrModus.Boxes)
        box->OnClick = [this](QObject *) { KunAdrNrModusJaClick(); };
    for (TzdCheckBox *box : rbtLfrAdrNrModus.Boxes)
        box->OnClick = [this](QObject *) { LfrAdrNrModusJaClick(); };

    int row = grid->rowCount();
    Label(grid, QStringLiteral("Importierte Artikeldaten in den Artikelstamm schreiben:"), row, 0);
    chkArtikelNeu = Box(grid, QStringLiteral("bei neuen Artikeln"), row, 1);
    chkArtikelExists = Box(grid, QStringLiteral("bei vorhandenen Artikeln"), row + 1, 1);

    QGridLayout *suche = Gruppe(QStringLiteral("Adresssuche über"));
    chkSuchenPLZ = Box(suche, QStringLiteral("PLZ"));
    // The caption ends with an open bracket on purpose. Suchfeld sets the edit and ") Zeichen"
    // behind it, so that the row reads "Strasse ( 5 ) Zeichen".
    chkSuchenStrasse = Suchfeld(suche, QStringLiteral("Strasse ("), edtSuchenStrassez);
    chkSuchenVorname = Suchfeld(suche, QStringLiteral("Vorname ("), edtSuchenVornamez);
    chkSuchenName = Suchfeld(suche, QStringLiteral("Name ("), edtSuchenNamez);
    chkSuchenFirma = Suchfeld(suche, QStringLiteral("Firma ("), edtSuchenFirmaz);
    chkSuchenEMail = Box(suche, QStringLiteral("E-Mail"));

    QGridLayout *weiteres = Gruppe(QString());
    chkAdrSuchen =
        Box(weiteres, QStringLiteral("bei Adressen ohne Nummer/ID nach einer passenden vorhandenen Adresse suchen"));
    chkAtrAdrFromKunde = Box(weiteres, QStringLiteral("Auftragsadresse aus den Kundenstammdaten übernehmen"));
    chkAdrNummernkreis = Box(weiteres, QStringLiteral("bei neuen Adressen die Kundennummer aus dem Nummernkreis "
                                                      "ermitteln, und die Shopnummer ignorieren"));
    chkAtrNummernkreis = Box(weiteres, QStringLiteral("bei neuen Aufträgen die Auftragsnummer aus dem Nummernkreis "
                                                      "ermitteln, und die Shopnummer ignorieren"));
    auto *knoepfe = new QHBoxLayout;
    weiteres->addLayout(knoepfe, weiteres->rowCount(), 0);
    btnWebshop = Knopf(knoepfe, QStringLiteral("Webshop konfigurieren"), "btnWebshop",
                       [this] { Dialog.ShowSheet(tsWebshops); });
    knoepfe->addStretch();
}

TzdCheckBox *TEinstShopimport::Suchfeld(QGridLayout *grid, const QString &caption, QLineEdit *&zeichen)
{
    // Taken before the first widget is added, so that box, edit and closing label share one row.
    // Asking rowCount again after the box would put the edit one row lower.
    const int row = grid->rowCount();
    TzdCheckBox *box = Box(grid, caption, row, 0);
    // Sets the caller's member through the reference, while the check box goes back as the result.
    zeichen = EditAt(grid, row, 1);
    Label(grid, QStringLiteral(") Zeichen"), row, 2);
    return box;
}

void TEinstShopimport::KunAdrNrModusJaClick()
{
    // Changes only whether the box can be clicked. A tick already set stays, and saving still
    // passes it to LSB while the box is grey.
    chkKunAdrReadOnly->setEnabled(rbtKunAdrNrModus.Boxes.first()->Checked());
}

void TEinstShopimport::LfrAdrNrModusJaClick()
{
    // Looks at the delivery group alone, so customer and delivery address can be set independently
    // of each other.
    chkLfrAdrReadOnly->setEnabled(rbtLfrAdrNrModus.Boxes.first()->Checked());
}

void TEinstShopimport::LSAtrXMLImpAllgemein(bool load)
{
    // One list serves both directions, so a key cannot be read under one name and written under
    // another. A new control needs its line here, otherwise its value is neither loaded nor saved.
    TBTSetup &setup = SysSetup();
    // Puts the common prefix in front: key("ArtikelNeu") becomes "AtrXMLImpArtikelNeu".
    auto key = [](const char *name) { return QStringLiteral("AtrXMLImp") + QLatin1String(name); };
    LSWerteCombo(setup, load, key("AtrArt"), cbxAtrArt, kAtrArten);
    LSB(setup, load, key("AuftragnrUebern"), chkAuftragnrUebern);
    LSB(setup, load, key("KunAdrNrUebern"), chkKunAdrNrUebern);
    LSG(setup, load, key("KunAdrNrArt"), rbtKunAdrNrArt.Boxes, kNrArt);
    LSG(setup, load, key("KunAdrNrModus"), rbtKunAdrNrModus.Boxes, kNrModus);
    LSB(setup, load, key("KunAdrReadOnly"), chkKunAdrReadOnly);
    LSB(setup, load, key("LfrAdrNrUebern"), chkLfrAdrNrUebern);
    LSG(setup, load, key("LfrAdrNrArt"), rbtLfrAdrNrArt.Boxes, kNrArt);
    LSG(setup, load, key("LfrAdrNrModus"), rbtLfrAdrNrModus.Boxes, kNrModus);
    LSB(setup, load, key("LfrAdrReadOnly"), chkLfrAdrReadOnly);
    LSB(setup, load, key("ArtikelNeu"), chkArtikelNeu);
    LSB(setup, load, key("ArtikelExists"), chkArtikelExists);
    LSB(setup, load, key("AdrSuchenPLZ"), chkSuchenPLZ);
    LSB(setup, load, key("AdrSuchenStrasse"), chkSuchenStrasse);
    LSI(setup, load, key("AdrSuchenStrassez"), edtSuchenStrassez);
    LSB(setup, load, key("AdrSuchenVorname"), chkSuchenVorname);
    LSI(setup, load, key("AdrSuchenVornamez"), edtSuchenVornamez);
    LSB(setup, load, key("AdrSuchenName"), chkSuchenName);
    LSI(setup, load, key("AdrSuchenNamez"), edtSuchenNamez);
    LSB(setup, load, key("AdrSuchenFirma"), chkSuchenFirma);
    LSI(setup, load, key("AdrSuchenFirmaz"), edtSuchenFirmaz);
    LSB(setup, load, key("AdrSuchenEMail"), chkSuchenEMail);
    LSB(setup, load, key("AdrSuchen"), chkAdrSuchen);
    LSB(setup, load, key("AtrAdrFromKunde"), chkAtrAdrFromKunde);
    LSB(setup, load, key("AdrNummernkreis"), chkAdrNummernkreis);
    LSB(setup, load, key("AtrNummernkreis"), chkAtrNummernkreis);
    // Whether the read-only boxes are enabled is not stored but follows from the modes. It is
    // therefore worked out after both mode groups have been loaded; saving changes no mode and
    // needs no such step.
    if (load) {
        KunAdrNrModusJaClick();
        LfrAdrNrModusJaClick();
    }
}

// ---- "Schnittstelle" / "Webshop" ---------------------------------------------------------------

TEinstWebshops::TEinstWebshops(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Webshops"))
{
    // Has to exist before the loop, as ShopTab makes it the parent of every tab.
    pgcShops = new QTabWidget(this);
    // The tabs are added in the order of the shops, so tab index and shop index are equal.
    // LSWebshops relies on this when it brings a shop to the front.
    for (int i = 0; i < Anzahl; ++i)
        pgcShops->addTab(ShopTab(i), QStringLiteral("Shop %1").arg(i + 1));
    Fuellend(pgcShops);
}

QWidget *TEinstWebshops::ShopTab(int index)
{
    auto *tab = new QWidget(pgcShops);
    auto *column = new QVBoxLayout(tab);
    // A reference into the member array: the assignments below fill Shops[index], which loading,
    // saving and the event filter use later. A copy would leave the array without its controls.
    TShop &shop = Shops[size_t(index)];

    auto *zugangBox = new QGroupBox(QStringLiteral("Shop %1").arg(index + 1), tab);
    auto *zugang = new QGridLayout(zugangBox);
    column->addWidget(zugangBox);
    Label(zugang, QStringLiteral("Typ"), 0, 0);
    shop.cbxTyp = new QComboBox(zugangBox);
    shop.cbxTyp->addItems({QStringLiteral("-"), QStringLiteral("osCommerce Brelvik-Edition"),
                           QStringLiteral("osCommerce"), QStringLiteral("xtCommerce")});
    zugang->addWidget(shop.cbxTyp, 0, 1);
    shop.edtName = Edit(zugang, QStringLiteral("Bezeichnung"));
    shop.edtURL = Edit(zugang, QStringLiteral("URL"));
    shop.edtUser = Edit(zugang, QStringLiteral("Name"));
    shop.edtPassword = Edit(zugang, QStringLiteral("Passwort"));
    PasswortEdit(shop.edtPassword);
    // QLineEdit has no signal of its own for losing the focus alone, so the page watches its URL
    // edits through eventFilter.
    shop.edtURL->installEventFilter(this);

    auto *auftragBox = new QGroupBox(QStringLiteral("Auftragsimport"), tab);
    auto *auftrag = new QGridLayout(auftragBox);
    column->addWidget(auftragBox);
    shop.edtAtrNrOffset = Edit(auftrag, QStringLiteral("Auftragnr. +"));
    shop.edtKunNrOffset = Edit(auftrag, QStringLiteral("KunAdrNr. +"));
    shop.edtLfrNrOffset = Edit(auftrag, QStringLiteral("LfrAdrNr. +"));
    shop.edtAbAuftragID = Edit(auftrag, QStringLiteral("Ab Auftrag-ID"));

    shop.lblShowAtrImpDefData = new TzdHotLabel(tab);
    shop.lblShowAtrImpDefData->SetCaption(QStringLiteral("Importdefinitionen anzeigen"));
    // The index is captured by value, because the click comes long after ShopTab has returned.
    shop.lblShowAtrImpDefData->OnClick = [this, index](QObject *) { lblShowAtrImpDefDataClick(index); };
    column->addWidget(shop.lblShowAtrImpDefData);
    column->addStretch();
    return tab;
}

void TEinstWebshops::LSWebshops(bool load)
{
    TBTSetup &setup = SysSetup();
    // The types of all shops are handled first, then the remaining values shop by shop. If the
    // third shop fails, all types and the first two shops have already been through.
    for (int i = 0; i < Anzahl; ++i)
        LSWerteCombo(setup, load, ShopKey("AtrXMLImpURLTyp", i), Shops[size_t(i)].cbxTyp, kShopTypen);
    for (int i = 0; i < Anzahl; ++i) {
        try {
            LSShop(load, i);
        } catch (const EZNControlException &) {
            // The value that cannot be stored shows on its shop's tab.
            pgcShops->setCurrentIndex(i);
            // Passes the same exception on. Without it the loop would go on with the next shop,
            // and the caller would take the values as accepted.
            throw;
        }
    }
}

void TEinstWebshops::LSShop(bool load, int i)
{
    TBTSetup &setup = SysSetup();
    TShop &shop = Shops[size_t(i)];
    LSS(setup, load, ShopKey("AtrXMLImpURLName", i), shop.edtName);
    LSS(SysSetupBin(), load, ShopKey("AtrXMLImpURL", i), *shop.edtURL);
    // Must follow the loading of the address, as it remembers the text now in the edit. This keeps
    // edtAtrXMLImpURLExit from asking about a stored address that nobody has changed.
    if (load)
        FUrlGeprueft[size_t(i)] = shop.edtURL->text();
    LSS(setup, load, ShopKey("AtrXMLImpURLUser", i), shop.edtUser);
    // Written also unchanged: a password still stored in clear is then
    // stored scrambled (WriteStringChg writes nothing else).
    if (load) {
        // Loading takes the usual way; only saving needs the direct call to WriteStringChg below.
        LSS(setup, true, ShopKey("AtrXMLImpURLPassword", i), shop.edtPassword);
    } else {
        setup.WriteStringChg(ShopKey("AtrXMLImpURLPassword", i), shop.edtPassword->text());
        // Saving the password goes past LSS, so the edit's modified mark is taken back here.
        shop.edtPassword->setModified(false);
    }
    LSI64(setup, load, ShopKey("AtrXMLImpURLAtrNrOffset", i), shop.edtAtrNrOffset);
    LSI64(setup, load, ShopKey("AtrXMLImpURLAbAuftragID", i), shop.edtAbAuftragID);
    LSI64(setup, load, ShopKey("AtrXMLImpURLKunNrOffset", i), shop.edtKunNrOffset);
    LSI64(setup, load, ShopKey("AtrXMLImpURLLfrNrOffset", i), shop.edtLfrNrOffset);
}

void TEinstWebshops::edtAtrXMLImpURLExit(int index)
{
    QLineEdit *edit = Shops[size_t(index)].edtURL;
    // A reference, so each assignment below goes straight into FUrlGeprueft.
    QString &geprueft = FUrlGeprueft[size_t(index)];
    // A pasted address often brings a blank before or after it.
    if (edit->text() != edit->text().trimmed())
        edit->setText(edit->text().trimmed());
    // Compared after trimming: blanks added around an already checked address do not count as a
    // change.
    if (edit->text() == geprueft)
        return;
    // QLineEdit::setText clears the modified mark, so after the trimming above it has to be set
    // again for the edit to count as changed.
    edit->setModified(true);
    // Remembered before the question is asked. If the edit loses the focus again with the same
    // text, the comparison above ends the method and no second question appears.
    geprueft = edit->text();
    // An empty address is accepted without a question, so a shop can be left unfilled or cleared.
    if (geprueft.isEmpty() || HatSchema(geprueft))
        return;
    // Without a person the address stays as typed.
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Die URL muss mit http:// oder https:// beginnen.\r\nSoll ein http:// "
                                         "vorangestellt werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes) {
        // The remembered text is changed together with the edit; otherwise the next exit would see
        // a difference and mark the edit as changed once more.
        geprueft = QStringLiteral("http://") + geprueft;
        edit->setText(geprueft);
        edit->setModified(true);
    }
}

void TEinstWebshops::lblShowAtrImpDefDataClick(int index)
{
    // The definition is selected before the sheet is shown. ZeigeDefinition counts from 1 like the
    // setup keys, so index 0 asks for definition 1. If the page is not a TEinstDefinitionen,
    // qobject_cast gives null and only the sheet is shown.
    if (auto *definitionen = qobject_cast<TEinstDefinitionen *>(Dialog.Page(tsAtrImportDefinitionen)))
        definitionen->ZeigeDefinition(index + 1);
    Dialog.ShowSheet(tsAtrImportDefinitionen);
}

bool TEinstWebshops::eventFilter(QObject *watched, QEvent *event)
{
    // Compares the watched object with the URL edits to find the shop. The check runs inside
    // RunReportingErrors, since an exception must not leave a Qt event handler.
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < Anzahl; ++i)
            if (watched == Shops[size_t(i)].edtURL)
                RunReportingErrors([this, i] { edtAtrXMLImpURLExit(i); });
    // The event is not swallowed: the edit still gets its FocusOut and can finish its own work,
    // such as hiding the cursor.
    return TEinstSeite::eventFilter(watched, event);
}

TEinstPage MakeEinstShopimport(TfrmEinstellungen &dialog)
{
    return MakeEinstPage(new TEinstShopimport(dialog), &TEinstShopimport::LSAtrXMLImpAllgemein);
}

TEinstPage MakeEinstWebshops(TfrmEinstellungen &dialog)
{
    return MakeEinstPage(new TEinstWebshops(dialog), &TEinstWebshops::LSWebshops);
}

TEinstPage MakeEinstImportDefinitionen(TfrmEinstellungen &dialog)
{
    // Asks the shop page at the moment of the call, so a name typed but not yet saved is shown as
    // well. nr counts from 1 and must lie between 1 and 5: nr 2 reads Shops[1]. The dialog is held
    // by reference and must outlive this function.
    auto shopName = [&dialog](int nr) {
        auto *shops = qobject_cast<TEinstWebshops *>(dialog.Page(tsWebshops));
        return shops ? shops->Shops[size_t(nr - 1)].edtName->text() : QString();
    };
    // ImportCompletions is handed over as a function, not as a finished list; shopName likewise is
    // called only when a name is wanted.
    return MakeEinstDefinitionen(dialog, {.Banner = QStringLiteral("Aufträge - Importdefinitionen"),
                                          .KeyPrefix = QStringLiteral("AtrXMLImpURLDefData"),
                                          .InfoText = QString::fromUtf8(kImportInfo),
                                          .Form = ZeilenForm(),
                                          .Completions = ImportCompletions,
                                          .Name = shopName});
}

} // namespace Options
