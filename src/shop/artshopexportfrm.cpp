/*
 * Builds the window of the shop exchange wizard and steers its pages, buttons and life cycle. The
 * constructor creates the pages in a stack and connects the buttons; StartCreate then makes the
 * shop object, fills the choice lists and loads the stored settings, in that order, before it
 * shows the start page. ShowPage derives the visible and usable buttons from the page and from
 * FLaeuft, the flag that also keeps the window from closing during a data exchange. FGeprueft and
 * FKategorienGeladen belong to the chosen shop and are cleared when its list closes or the setup
 * is read again.
 */
#include "shop/artshopexportfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj_articles.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/artshopimportgrid.h"
#include "shop/oscscriptshop.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its own type, so a control can be created, named and assigned in
// one expression.
template <class T>
T *ShopNamed(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// The parent owns the button. An ampersand in the text makes the next letter the Alt shortcut, so
// texts shown together need different letters.
QPushButton *ShopKnopf(QWidget *parent, const char *name, const QString &text)
{
    return ShopNamed(new QPushButton(text, parent), name);
}

// A group of radio buttons, one below the other.
QGroupBox *ShopRadios(QWidget *parent, const QString &caption, std::initializer_list<QRadioButton *> buttons)
{
    auto *group = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(group);
    // A button group is exclusive by default: checking one button releases the others of this box
    // and leaves the other boxes on the page alone.
    auto *exclusive = new QButtonGroup(group);
    for (QRadioButton *button : buttons) {
        // The buttons come from ShopRadio without a parent; from here on the box owns and deletes
        // them.
        button->setParent(group);
        exclusive->addButton(button);
        layout->addWidget(button);
    }
    return group;
}

// The button has no parent yet. The caller must put it into ShopRadios or give it a parent itself,
// or nobody deletes it.
QRadioButton *ShopRadio(const char *name, const QString &text)
{
    return ShopNamed(new QRadioButton(text), name);
}

// The combo is created empty and filled later by FillChoices or LoadSetupData; with this size
// policy its width follows the entries it gets then.
QComboBox *ShopAuswahl(QWidget *parent, const char *name)
{
    auto *combo = ShopNamed(new QComboBox(parent), name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// Appends a label and its control as a new row. A new QGridLayout already counts one row, so the
// first pair lands in row 1 and row 0 stays empty without harm.
void ShopZeile(QGridLayout *grid, const QString &text, QWidget *control)
{
    const int row = grid->rowCount();
    grid->addWidget(Beschriftung(text, control), row, 0);
    grid->addWidget(control, row, 1);
}

// The combo shows the shop's choice with the shop closed when its list closes.
class TShopCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // May stay unset. It runs whenever the list closes, also when the user leaves the old entry as
    // it is.
    std::function<void()> OnHidePopup;
    void hidePopup() override
    {
        // The base class closes the list first, so the handler runs with the popup gone. Calling
        // an empty std::function would throw, hence the test.
        QComboBox::hidePopup();
        if (OnHidePopup)
            OnHidePopup();
    }
};

} // namespace

// Creates and connects the controls but reads no settings; that is left to StartCreate and
// LoadSetupData. The pages are switched by their widget and not by their index, so their order in
// the stack carries no meaning for ShowPage.
TfrmArtShopExport::TfrmArtShopExport(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Export und Import von Artikeln zu einem Webshop"));
    // Must exist before the Make functions run, since they use it as the parent of their pages.
    pgcMain = ShopNamed(new QStackedWidget(this), "pgcMain");
    for (QWidget *page : {MakeStartPage(), MakeUploadPage(), MakeExportPage(), MakeKategorienPage(), MakeImportPage(),
                          MakeImportArtikelPage(), MakeLogPage()})
        pgcMain->addWidget(page);
    btnZurueck = ShopKnopf(this, "btnZurueck", QStringLiteral("&Zurück"));
    btnWeiter = ShopKnopf(this, "btnWeiter", QStringLiteral("&Weiter"));
    btnAusfuehren = ShopKnopf(this, "btnAusfuehren", QStringLiteral("&Ausführen"));
    // The shortcut sits on the b because the A already belongs to btnAusfuehren.
    btnAbbrechen = ShopKnopf(this, "btnAbbrechen", QStringLiteral("A&bbrechen"));
    btnSchliessen = ShopKnopf(this, "btnSchliessen", QStringLiteral("&Schließen"));
    btnHilfe = ShopKnopf(this, "btnHilfe", QStringLiteral("&Hilfe"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {btnZurueck, btnWeiter, btnAusfuehren, btnAbbrechen, btnSchliessen, btnHilfe})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    layout->addLayout(buttons);
    // Turns a member function into a click handler that runs through RunReportingErrors. The
    // member pointer is captured by value in both lambdas, because the handler outlives this
    // constructor.
    const auto reporting = [this](void (TfrmArtShopExport::*step)()) {
        return [this, step] { RunReportingErrors([this, step] { (this->*step)(); }); };
    };
    connect(btnWeiter, &QPushButton::clicked, this, reporting(&TfrmArtShopExport::btnWeiterClick));
    connect(btnZurueck, &QPushButton::clicked, this, reporting(&TfrmArtShopExport::btnZurueckClick));
    connect(btnAusfuehren, &QPushButton::clicked, this, reporting(&TfrmArtShopExport::btnAusfuehrenClick));
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
    // close() passes through closeEvent, which refuses while an exchange is running.
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    resize(530, 460);
}

// Defined here because FShop takes over a std::unique_ptr, and deleting its object needs the
// complete shop type, which this file includes.
TfrmArtShopExport::~TfrmArtShopExport() = default;

// The page for choosing the shop. The combo stays empty here; LoadSetupData fills it and can do so
// again when the setup changes.
QWidget *TfrmArtShopExport::MakeStartPage()
{
    tsStart = ShopNamed(new QWidget(pgcMain), "tsStart");
    auto *titel = new QLabel(QStringLiteral("Assistent zum Export und Import von Artikeln zu einem Webshop"), tsStart);
    QFont font = titel->font();
    font.setBold(true);
    titel->setFont(font);
    auto *shop = new TShopCombo(tsStart);
    // The hook exists in the derived class alone, so it is set through the local pointer before
    // the combo is passed on as a plain QComboBox.
    shop->OnHidePopup = [this] { ShopGewechselt(); };
    cbShop = ShopNamed(static_cast<QComboBox *>(shop), "cbShop");
    auto *hinweis = new QLabel(tsStart);
    hinweis->setWordWrap(true);
    hinweis->setText(QStringLiteral(
        "<span style=\"color:red\">Hinweis:</span><br>Jeder Artikel kann nur mit einem Shopartikel verknüpft werden."
        "<br>Wird ein Export zu einem anderen Shop durchgeführt, so lassen sich diese Artikel nicht mehr mit dem "
        "vorherigem Shop abgleichen.<br><br>Für die nächsten Schritte ist eine Internetverbindung erforderlich, "
        "damit die benötigten Daten vom Shop heruntergeladen werden können."));
    btnEinstellungen = ShopKnopf(tsStart, "btnEinstellungen", QStringLiteral("Einstellungen"));
    auto *layout = new QVBoxLayout(tsStart);
    layout->addWidget(titel);
    auto *grid = new QGridLayout;
    ShopZeile(grid, QStringLiteral("Shop"), cbShop);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(hinweis);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnEinstellungen);
    layout->addLayout(row);
    layout->addStretch();
    return tsStart;
}

// The page with the FTP access for the shop script and a button that saves the script to a
// directory instead. The fields and the info label start empty.
QWidget *TfrmArtShopExport::MakeUploadPage()
{
    tsUpload = ShopNamed(new QWidget(pgcMain), "tsUpload");
    edtHost = ShopNamed(new QLineEdit(tsUpload), "edtHost");
    edtUser = ShopNamed(new QLineEdit(tsUpload), "edtUser");
    edtPassword = ShopNamed(new QLineEdit(tsUpload), "edtPassword");
    // Shows placeholder characters in place of the typed password.
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPfad = ShopNamed(new QLineEdit(tsUpload), "edtPfad");
    lblUploadInfo = ShopNamed(new QLabel(tsUpload), "lblUploadInfo");
    lblUploadInfo->setWordWrap(true);
    btnScriptSpeichern = ShopKnopf(tsUpload, "btnScriptSpeichern", QStringLiteral("Script in ein Verzeichnis speichern"));
    connect(btnScriptSpeichern, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { ScriptSpeichern(); }); });
    auto *grid = new QGridLayout;
    ShopZeile(grid, QStringLiteral("FTP-Host"), edtHost);
    ShopZeile(grid, QStringLiteral("Benutzername"), edtUser);
    ShopZeile(grid, QStringLiteral("Passwort"), edtPassword);
    ShopZeile(grid, QStringLiteral("Pfad zum Administrationsbereich"), edtPfad);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(tsUpload);
    layout->addLayout(grid);
    layout->addWidget(lblUploadInfo, 1);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnScriptSpeichern);
    layout->addLayout(row);
    return tsUpload;
}

// Creates the controls first and lays them out afterwards, because ShopRadios needs finished
// buttons and gives them their parent. Which button is checked is decided later in LoadSettings.
QWidget *TfrmArtShopExport::MakeExportPage()
{
    tsExport = ShopNamed(new QWidget(pgcMain), "tsExport");
    rbExpAlle = ShopRadio("rbExpAlle", QStringLiteral("alle Artikel"));
    rbExpMarkiert = ShopRadio("rbExpMarkiert", QStringLiteral("alle markierten Artikel"));
    rbExpShop = ShopRadio("rbExpShop", QStringLiteral("alle Shopartikel"));
    rbExpVerknuepft = ShopRadio("rbExpVerknuepft", QStringLiteral("alle mit diesem Shop verknüpften Artikel"));
    rbExpGelistet = ShopRadio("rbExpGelistet",
                              QStringLiteral("alle zuvor aufgelisteten Artikel (Such- und Filterergebnis wird berücksichtigt)"));
    rbOverwriteN = ShopRadio("rbOverwriteN", QStringLiteral("nein"));
    rbOverwriteJ = ShopRadio("rbOverwriteJ", QStringLiteral("ja"));
    rbOverwriteP = ShopRadio("rbOverwriteP", QStringLiteral("nur Preise"));
    rbOverwriteB = ShopRadio("rbOverwriteB", QStringLiteral("nur Bestand"));
    rbOverwritePB = ShopRadio("rbOverwritePB", QStringLiteral("nur Preise und Bestand"));
    rbExpBrutto = ShopRadio("rbExpBrutto", QStringLiteral("Bruttopreise (Shop für Endkunden)"));
    rbExpNetto = ShopRadio("rbExpNetto", QStringLiteral("Nettopreise (Shop für Händler)"));
    chkExpBilder = ShopNamed(new QCheckBox(QStringLiteral("Bilder hochladen"), tsExport), "chkExpBilder");
    chkExpKategorieBild = ShopNamed(
        new QCheckBox(QStringLiteral("bei fehlendem Artikelbild das Kategoriebild verwenden"), tsExport),
        "chkExpKategorieBild");
    chkExpShopArtikel = ShopNamed(
        new QCheckBox(QStringLiteral("Einstellung \"Shopartikel\" für jeden exportierten Artikel setzen"), tsExport),
        "chkExpShopArtikel");
    cbExpTextfeld = ShopAuswahl(tsExport, "cbExpTextfeld");
    cbExpFFHersteller = ShopAuswahl(tsExport, "cbExpFFHersteller");
    // This choice needs the list of the article window, so it stays locked until CopyArtikelFilter
    // has brought a filter.
    rbExpGelistet->setEnabled(false);

    auto *layout = new QGridLayout(tsExport);
    layout->addWidget(ShopRadios(tsExport, QStringLiteral("Artikel"),
                                 {rbExpAlle, rbExpMarkiert, rbExpShop, rbExpVerknuepft, rbExpGelistet}),
                      0, 0, 1, 2);
    layout->addWidget(ShopRadios(tsExport, QStringLiteral("Vorhandene Artikel im Shop überschreiben"),
                                 {rbOverwriteN, rbOverwriteJ, rbOverwriteP, rbOverwriteB, rbOverwritePB}),
                      1, 0);
    layout->addWidget(ShopRadios(tsExport, QStringLiteral("Preise"), {rbExpBrutto, rbExpNetto}), 1, 1);
    auto *optionen = new QVBoxLayout;
    for (QCheckBox *box : {chkExpBilder, chkExpKategorieBild, chkExpShopArtikel})
        optionen->addWidget(box);
    layout->addLayout(optionen, 2, 0, 1, 2);
    auto *felder = new QGridLayout;
    ShopZeile(felder, QStringLiteral("Artikeltext als Shopbeschreibung"), cbExpTextfeld);
    ShopZeile(felder, QStringLiteral("Freifeld mit dem Hersteller"), cbExpFFHersteller);
    layout->addLayout(felder, 3, 0, 1, 2);
    // Row 4 holds no control and takes the spare height, which keeps the rows above together at
    // the top.
    layout->setRowStretch(4, 1);
    return tsExport;
}

// The page that decides where exported articles go in the shop. Two choices are nested: the
// article's group or one fixed category, and below the group either its whole path or the top
// level alone. The tree starts empty, and SaveSettings relies on that to recognise categories that
// were never shown.
QWidget *TfrmArtShopExport::MakeKategorienPage()
{
    tsExportKategorien = ShopNamed(new QWidget(pgcMain), "tsExportKategorien");
    rbKatGruppe = ShopRadio("rbKatGruppe", QStringLiteral("Artikelgruppe aus den Artikeldaten von Brelvik-Tessaro "
                                                          "verwenden\n(Artikel ohne Artikelgruppe werden in die unten "
                                                          "ausgewählte Kategorie eingetragen)"));
    rbKatAuswahl = ShopRadio("rbKatAuswahl", QStringLiteral("Alle Artikel in die unten ausgewählte Shopkategorie einfügen"));
    rbKatPfad = ShopRadio("rbKatPfad", QStringLiteral("Artikelgruppe mit ihren übergeordneten Gruppen als Kategoriepfad"));
    rbKatOberste = ShopRadio("rbKatOberste", QStringLiteral("Artikelgruppe als Kategorie auf der obersten Ebene"));
    tvKategorien = ShopNamed(new QTreeWidget(tsExportKategorien), "tvKategorien");
    tvKategorien->setHeaderHidden(true);
    const auto regel = [this] {
        rbKatPfad->setEnabled(rbKatGruppe->isChecked());
        rbKatOberste->setEnabled(rbKatGruppe->isChecked());
    };
    // toggled also fires when rbKatGruppe loses its check to rbKatAuswahl, so one connection
    // covers both directions.
    connect(rbKatGruppe, &QRadioButton::toggled, this, regel);
    auto *layout = new QVBoxLayout(tsExportKategorien);
    auto *gruppe = ShopRadios(tsExportKategorien, QStringLiteral("Kategorie"), {rbKatGruppe, rbKatAuswahl});
    auto *unter = new QWidget(gruppe);
    auto *unterLayout = new QVBoxLayout(unter);
    unterLayout->setContentsMargins(20, 0, 0, 0);
    // The nested pair has its own button group. In the group of the upper pair, choosing the path
    // would release rbKatGruppe, on which the path depends.
    auto *unterGruppe = new QButtonGroup(unter);
    for (QRadioButton *button : {rbKatPfad, rbKatOberste}) {
        button->setParent(unter);
        unterGruppe->addButton(button);
        unterLayout->addWidget(button);
    }
    // ShopRadios put rbKatGruppe at position 0 and rbKatAuswahl at 1. Inserting at 1 places the
    // indented pair between them and moves rbKatAuswahl to 2. The cast holds as long as ShopRadios
    // uses a QVBoxLayout.
    static_cast<QVBoxLayout *>(gruppe->layout())->insertWidget(1, unter);
    layout->addWidget(gruppe);
    layout->addWidget(Beschriftung(QStringLiteral("Kategorien des Shops"), tvKategorien));
    layout->addWidget(tvKategorien, 1);
    return tsExportKategorien;
}

// The settings of the import. The combos get their entries from FillChoices and, unlike the export
// text, can all be set to "-" when a value is not wanted.
QWidget *TfrmArtShopExport::MakeImportPage()
{
    tsImport = ShopNamed(new QWidget(pgcMain), "tsImport");
    rbImpBehalten = ShopRadio("rbImpBehalten", QStringLiteral("nein"));
    rbImpUeberschreiben = ShopRadio("rbImpUeberschreiben", QStringLiteral("ja"));
    rbImpBrutto = ShopRadio("rbImpBrutto", QStringLiteral("Bruttopreise"));
    rbImpNetto = ShopRadio("rbImpNetto", QStringLiteral("Nettopreise"));
    rbImpAlle = ShopRadio("rbImpAlle", QStringLiteral("alle Artikel im Shop"));
    rbImpAktive = ShopRadio("rbImpAktive", QStringLiteral("alle aktiven Artikel im Shop"));
    chkImpMenge = ShopNamed(new QCheckBox(QStringLiteral("Bei neuen Artikeln die Menge übernehmen"), tsImport), "chkImpMenge");
    chkImpBilder = ShopNamed(new QCheckBox(QStringLiteral("Bilder runterladen"), tsImport), "chkImpBilder");
    chkImpShopArtikel = ShopNamed(
        new QCheckBox(QStringLiteral("Einstellung \"Shopartikel\" für jeden importierten Artikel setzen"), tsImport),
        "chkImpShopArtikel");
    cbImpTextfeld = ShopAuswahl(tsImport, "cbImpTextfeld");
    cbImpPlainTextfeld = ShopAuswahl(tsImport, "cbImpPlainTextfeld");
    cbImpFFHersteller = ShopAuswahl(tsImport, "cbImpFFHersteller");
    cbImpFFHerstellerID = ShopAuswahl(tsImport, "cbImpFFHerstellerID");
    cbImpFFBildDatei = ShopAuswahl(tsImport, "cbImpFFBildDatei");
    cbImpFFKategorie = ShopAuswahl(tsImport, "cbImpFFKategorie");

    auto *layout = new QGridLayout(tsImport);
    layout->addWidget(ShopRadios(tsImport, QStringLiteral("Verknüpfte Artikel überschreiben"),
                                 {rbImpBehalten, rbImpUeberschreiben}),
                      0, 0);
    layout->addWidget(ShopRadios(tsImport, QStringLiteral("Preise im Shop"), {rbImpBrutto, rbImpNetto}), 0, 1);
    auto *optionen = new QVBoxLayout;
    for (QCheckBox *box : {chkImpMenge, chkImpBilder, chkImpShopArtikel})
        optionen->addWidget(box);
    layout->addLayout(optionen, 1, 0, 1, 2);
    layout->addWidget(ShopRadios(tsImport, QStringLiteral("Artikel"), {rbImpAlle, rbImpAktive}), 2, 0, 1, 2);
    auto *felder = new QGridLayout;
    ShopZeile(felder, QStringLiteral("Text formatiert"), cbImpTextfeld);
    ShopZeile(felder, QStringLiteral("Text unformatiert"), cbImpPlainTextfeld);
    ShopZeile(felder, QStringLiteral("Hersteller"), cbImpFFHersteller);
    ShopZeile(felder, QStringLiteral("Hersteller-ID"), cbImpFFHerstellerID);
    ShopZeile(felder, QStringLiteral("Bilddatei"), cbImpFFBildDatei);
    ShopZeile(felder, QStringLiteral("Kategorie"), cbImpFFKategorie);
    layout->addLayout(felder, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    return tsImport;
}

// The page with the shop's articles before the import: the grid on top, the buttons for marking
// below it and the two texts of the current article at the bottom. The texts are for reading and
// cannot be edited here.
QWidget *TfrmArtShopExport::MakeImportArtikelPage()
{
    tsImportArtikel = ShopNamed(new QWidget(pgcMain), "tsImportArtikel");
    fraImportArtikel = TfraGridBase::GetGridFrame<TfraGridQG5ShopImportArtikel>(tsImportArtikel, nullptr);
    pgcTexte = ShopNamed(new QTabWidget(tsImportArtikel), "pgcTexte");
    memText = ShopNamed(new QPlainTextEdit(pgcTexte), "memText");
    memPlainText = ShopNamed(new QPlainTextEdit(pgcTexte), "memPlainText");
    for (QPlainTextEdit *memo : {memText, memPlainText})
        memo->setReadOnly(true);
    pgcTexte->addTab(memText, QStringLiteral("Text formatiert"));
    pgcTexte->addTab(memPlainText, QStringLiteral("Text unformatiert"));
    btnAlleMarkieren = ShopKnopf(tsImportArtikel, "btnAlleMarkieren", QStringLiteral("Alle markieren"));
    btnMarkierungenAufheben = ShopKnopf(tsImportArtikel, "btnMarkierungenAufheben", QStringLiteral("Markierungen aufheben"));
    btnMarkierungenUmkehren = ShopKnopf(tsImportArtikel, "btnMarkierungenUmkehren", QStringLiteral("Markierungen umkehren"));
    btnVerknuepfteMarkieren =
        ShopKnopf(tsImportArtikel, "btnVerknuepfteMarkieren", QStringLiteral("Verknüpfte Artikel markieren"));
    // Ties each button to its kind of marking, so the loop below can connect them all alike; a
    // further kind needs a button and a line here.
    const std::pair<QPushButton *, TShopImportMarke> marken[] = {
        {btnAlleMarkieren, TShopImportMarke::Alle},
        {btnMarkierungenAufheben, TShopImportMarke::Keine},
        {btnMarkierungenUmkehren, TShopImportMarke::Umkehren},
        {btnVerknuepfteMarkieren, TShopImportMarke::Verknuepfte}};
    auto *knoepfe = new QHBoxLayout;
    for (const auto &[button, marke] : marken) {
        // The init capture copies the mark into the handler. The structured binding itself ends
        // with the loop pass and cannot be captured by name in every language standard.
        connect(button, &QPushButton::clicked, this, [this, m = marke] { Markieren(m); });
        knoepfe->addWidget(button);
    }
    knoepfe->addStretch();
    // A click shows the texts even when the row was current already. Moves by keyboard reach
    // ZeigeTexte through the row signal that StartCreate connects.
    connect(fraImportArtikel->GridControl(), &QTableView::clicked, this, [this] { ZeigeTexte(); });
    auto *layout = new QVBoxLayout(tsImportArtikel);
    layout->addWidget(fraImportArtikel, 3);
    layout->addLayout(knoepfe);
    layout->addWidget(pgcTexte, 1);
    return tsImportArtikel;
}

// The page for the running exchange and its result: the log is read-only and takes the spare
// height, with the progress bar below it.
QWidget *TfrmArtShopExport::MakeLogPage()
{
    tsLog = ShopNamed(new QWidget(pgcMain), "tsLog");
    memLog = ShopNamed(new QPlainTextEdit(tsLog), "memLog");
    memLog->setReadOnly(true);
    pbFortschritt = ShopNamed(new QProgressBar(tsLog), "pbFortschritt");
    auto *layout = new QVBoxLayout(tsLog);
    layout->addWidget(Beschriftung(QStringLiteral("Protokoll"), memLog));
    layout->addWidget(memLog, 1);
    layout->addWidget(pbFortschritt);
    return tsLog;
}

// Uses the grid's row as the index into FListe, so both must keep the same order. Without a valid
// row, such as -1 or row 3 of a list with three articles, both texts are cleared instead of
// showing those of the article before.
void TfrmArtShopExport::ZeigeTexte()
{
    const int zeile = fraImportArtikel->AktuelleZeile();
    const bool gueltig = zeile >= 0 && zeile < FListe.size();
    memText->setPlainText(gueltig ? FListe[zeile].TEXT : QString());
    memPlainText->setPlainText(gueltig ? FListe[zeile].PLAINTEXT : QString());
}

// Sets all buttons anew from the page and FLaeuft. It has to be called again after FLaeuft
// changes, even for the same page, or the buttons keep their old state. On the log page neither
// btnWeiter nor btnAusfuehren is visible.
void TfrmArtShopExport::ShowPage(QWidget *page)
{
    pgcMain->setCurrentWidget(page);
    // These three pages are the last ones before an action; they offer btnAusfuehren where the
    // others with a next step offer btnWeiter.
    const bool ausfuehren = page == tsUpload || page == tsExportKategorien || page == tsImportArtikel;
    btnWeiter->setVisible(page == tsStart || page == tsExport || page == tsImport);
    btnAusfuehren->setVisible(ausfuehren);
    btnZurueck->setVisible(page != tsStart);
    btnAbbrechen->setVisible(FLaeuft);
    // btnAbbrechen is missing from this list on purpose: it is the one button that must stay
    // usable during a run.
    for (QPushButton *button : {btnZurueck, btnWeiter, btnAusfuehren, btnSchliessen, btnHilfe})
        button->setEnabled(!FLaeuft);
}

// ---- life cycle ------------------------------------------------------------------------------

void TfrmArtShopExport::StartCreate()
{
    // The base class goes first, as the toolbar buttons and the steps below build on its window.
    TfrmZNBaseMDI::StartCreate();
    SaveGrid = false;
    CreateToolbarButton(actTBClose);
    CreateHelpButton();
    connect(btnHilfe, &QPushButton::clicked, actTBHelp, &QAction::trigger);
    connect(btnEinstellungen, &QPushButton::clicked, this, [this] {
        RunReportingErrors([this] { ModuleRegistry().CallService(ServiceEinstellungen); });
    });
    // The selection model belongs to the model the view has now. Setting another model on the view
    // creates a new selection model, and this connection would have to be made again.
    connect(fraImportArtikel->GridControl()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ZeigeTexte(); });
    FShop = std::make_unique<ToscScriptShop>();
    // The lists must be filled before LoadSettings looks up the stored numbers in them.
    FillChoices();
    LoadSettings();
    ShowPage(tsStart);
}

// Saves the settings before the base class tears down the window, while the controls still hold
// the choices. The copied article filter is released in between.
void TfrmArtShopExport::StartDestroy()
{
    RunReportingErrors([this] { SaveSettings(); });
    FFilterArtikel.reset();
    TfrmZNBaseMDI::StartDestroy();
}

// Rebuilds the shop list from the setup, for instance after a shop was renamed there, and keeps
// the shop that is chosen now. Since the access data may have changed too, the check and the
// loaded categories no longer count.
void TfrmArtShopExport::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    if (!cbShop)
        return;
    const QString gewaehlt = SysSetup().ReadString(QStringLiteral("ArtXMLImpExpShop"));
    // A choice already made wins over the stored one. At the first filling the combo has no
    // current entry, so the stored number is used; an empty one becomes 0, is not found below and
    // ends at shop 1.
    const int bisher = cbShop->currentIndex() >= 0 ? Slot() : gewaehlt.toInt();
    // The current slot has to be read before this line, since clear() drops it.
    cbShop->clear();
    for (int n = 1; n <= 5; ++n) {
        const QString eintrag = QStringLiteral("Shop %1: %2\t%3")
                                    .arg(n)
                                    .arg(SysSetup().ReadString(QStringLiteral("AtrXMLImpURLName%1").arg(n)))
                                    .arg(n);
        // The part before the tab becomes the visible text and the part after it the data: "Shop
        // 2: Name", tab, "2" gives the entry "Shop 2: Name" with the slot 2.
        cbShop->addItem(eintrag.section(u'\t', 0, 0), eintrag.section(u'\t', 1).toInt());
    }
    cbShop->setCurrentIndex(qMax(0, cbShop->findData(bisher)));
    FGeprueft = FKategorienGeladen = false;
    // During a run the page stays, so the log and the cancel button are not taken from the user.
    if (!FLaeuft)
        ShowPage(tsStart);
}

// Refuses to close while an exchange runs, because the run still uses this window. The event is
// ignored and the base class is not asked; the user has to cancel the run first.
void TfrmArtShopExport::closeEvent(QCloseEvent *event)
{
    if (FLaeuft) {
        MsgBox(this,
               QStringLiteral("Es findet gerade ein Datenaustausch statt.\r\nBitte beenden Sie zuerst die Verarbeitung "
                              "durch den Abbrechen-Button."),
               MB_OK | MB_ICONWARNING);
        event->ignore();
        return;
    }
    TfrmZNBaseMDI::closeEvent(event);
}

// ---- the main menu's calls ------------------------------------------------------------------------

void TfrmArtShopExport::InitExport()
{
    // The main menu opens the same window for both directions; the title and FExport are what set
    // them apart.
    setWindowTitle(QStringLiteral("Artikelexport zu einem Webshop"));
    FExport = true;
}

// Counterpart of InitExport. It changes the title and the direction alone; page and settings stay
// as they are.
void TfrmArtShopExport::InitImport()
{
    setWindowTitle(QStringLiteral("Artikelimport von einem Webshop"));
    FExport = false;
}

// Takes over the filter of the article window for the choice rbExpGelistet. The object is created
// at the first call and used again for later ones, so a new call replaces the filter; StartDestroy
// releases it.
void TfrmArtShopExport::CopyArtikelFilter(const TZNDBObject &artikel)
{
    if (!FFilterArtikel)
        FFilterArtikel = TArtikel::GetObjHandle();
    FFilterArtikel->CopyFilter(artikel);
    // From now on there is a list to export, so the choice locked in MakeExportPage becomes
    // available.
    rbExpGelistet->setEnabled(true);
}

// The chosen shop's number from 1 to 5, taken from the entry's data. A combo without a current
// entry yields 0, which is raised to 1, so callers can build setup keys from it without a test.
int TfrmArtShopExport::Slot() const
{
    return qMax(1, cbShop->currentData().toInt());
}

// Runs at each closing of the shop list, even if the same shop was picked again. It just clears
// the flags; nothing is loaded from the shop here.
void TfrmArtShopExport::ShopGewechselt()
{
    FGeprueft = FKategorienGeladen = false;
}
