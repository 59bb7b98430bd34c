// The card page of the article window: its controls, what it shows and the
// logic behind the fields that do more than store what was typed (the price
// model, number, group, store, texts, stock keeping, accounts, picture).

#include "articles/artikelfrm.h"

#include "articles/formularpoolartikel.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/zngraphics.h"
#include "base/znbcd.h"
#include "base/dberror.h"
#include "base/eingabefehler.h"
#include "base/formatsettings.h"
#include "base/verove.h"
#include "controls/formhelpers.h"
#include "controls/scrollingpage.h"
#include "controls/zddbctrls.h"
#include "controls/zdnumberdigits.h"
#include "controls/zdselectonclick.h"
#include "db/znobjectdataset.h"
#include "forms/ledranoauswahl.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "forms/znformclass.h"
#include "model/arteanobj.h"
#include "model/artgrupobj.h"
#include "model/artikelkopieren.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "posting/artikelinventur.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// One index runs through this list, kKontoTexte, dbedtKonto and btnKonto, so an entry must keep
// its place in all of them. The first four are sales accounts, the last four purchase accounts;
// CreateFibu turns each half into a block of its own.
const char *const kKonten[8] = {"ERLOESKTO", "ERLOESEGMITID", "ERLOESEGOHNEID", "ERLOESAUSLAND",
                                "EKKTO",     "EKEGMITID",     "EKEGOHNEID",     "EKAUSLAND"};
const char *const kKontoTexte[8] = {"Erlös-Konto", "Erlöse EG mit ID", "Erlöse EG ohne ID", "Erlös Ausland",
                                    "Einkaufs-Konto", "EK EG mit ID", "EK EG ohne ID", "EK Ausland"};
// Text numbers run from 1 to 4 on the card, so the column of text n is entry n - 1.
const char *const kTexte[4] = {"TEXT", "TEXT2", "TEXT3", "TEXT4"};

QLineEdit *Edit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Takes two grid columns, the label at col and the control at col + 1. The buddy makes a "&" in
// the text work as an access key for the control, as in "&Vorlage am".
void Zeile(QGridLayout *grid, int row, int col, const QString &text, QWidget *control)
{
    auto *label = new QLabel(text);
    label->setBuddy(control);
    grid->addWidget(label, row, col);
    grid->addWidget(control, row, col + 1);
}

// A small "..." button in the cell right of the edit.
QToolButton *KnopfNeben(QGridLayout *grid, QWidget *edit, const char *name, const QString &hinweis)
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(hinweis);
    // Out of the Tab chain: the mouse, Alt+Down and Ctrl+F in the field reach it.
    button->setFocusPolicy(Qt::NoFocus);
    // The edit must already sit in the grid, in a single cell: its position is looked up, and a
    // horizontal layout with edit and button takes its place. From then on the cell holds a layout
    // and no longer the edit, which CreateDaten relies on when it adds the EAN mark.
    int index = grid->indexOf(edit), row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(index, &row, &col, &rows, &cols);
    auto *zelle = new QHBoxLayout;
    zelle->setContentsMargins(0, 0, 0, 0);
    grid->removeWidget(edit);
    zelle->addWidget(edit, 1);
    zelle->addWidget(button);
    grid->addLayout(zelle, row, col);
    return button;
}

// A price into an unbound edit; empty for zero surcharges (no purchase price).
void Zeige(QLineEdit *edit, const TBcd &wert, bool leerBeiNull = false)
{
    edit->setText(leerBeiNull && wert.IsZero() ? QString() : MyPrintPreis(wert).trimmed());
    // The leave handlers of ConnectKarte act only on a modified edit, so a value put there for
    // display must not count as typed.
    edit->setModified(false);
}

} // namespace

TZNwwDBEdit *TfrmArtikel::DBEdit(const QString &name, const QString &field)
{
    return NewDBEdit(this, dsArtikel, name, field);
}

// Read-only describes the starting state. For reserved and ordered quantity, as for the average
// price, SchutzUmschalten can lift the lock on the control.
TZNwwDBEdit *TfrmArtikel::DBAnzeige(const QString &name, const QString &field)
{
    TZNwwDBEdit *edit = DBEdit(name, field);
    edit->setReadOnly(true);
    return edit;
}

TzdDBCheckBox *TfrmArtikel::DBSchalter(const QString &name, const QString &caption, const QString &field)
{
    auto *box = new TzdDBCheckBox;
    box->setObjectName(name);
    box->SetCaption(caption);
    box->SetDataSource(dsArtikel);
    box->SetDataField(field);
    return box;
}

// Hides a control whose window class is not registered. This reaches further than the button
// itself: Nachschlagen asks most of these buttons whether they are hidden, so the keyboard lookup
// disappears together with the button.
void TfrmArtikel::NurMitFenster(QWidget *control, const char *klasse)
{
    control->setVisible(ModuleRegistry().FindWindowClass(QLatin1String(klasse)) != nullptr);
}

// The gate before each change to the article: true means there is an article and its record is in
// an editing state, false means the caller must leave it alone. Values in unbound controls have to
// be read before the call, because starting the edit shows the row again and overwrites them.
bool TfrmArtikel::Bearbeiten()
{
    if (!HatArtikel())
        return false;
    if (FArtikel->State() != TDataSetState::dsBrowse) {
        // The card action that follows may show the row again or post it
        // (the stock figure does): it takes what the card's fields hold
        // along, as "Speichern" does.
        if (FArtikelRows)
            FArtikelRows->UpdateRecord();
        return true;
    }
    // The state is asked again after DoEdit, so success is reported only when the record has
    // really left the browse state.
    return DoEdit() && FArtikel->State() != TDataSetState::dsBrowse;
}

// A price edit takes no more digits than the article's column holds.
TNumberDigits TfrmArtikel::SpaltenStellen(const char *feld) const
{
    const TField *field = FArtikel ? FArtikel->FindField(QLatin1String(feld)) : nullptr;
    // With no data set or no such column the default limits apply, so the method may be called
    // before an article is loaded.
    return field ? TNumberDigits{field->ColumnIntegerDigits(), field->ColumnDecimals()} : TNumberDigits{};
}

// Reads a number from an unbound edit. An empty field counts as zero and succeeds. On false the
// user has already been told, and the caller is expected to show the stored value again.
bool TfrmArtikel::ZahlLesen(QLineEdit *edit, TBcd &wert)
{
    QString text = edit->text().trimmed();
    // Thousand separators are dropped before the conversion: with "." as separator, "1.234,50"
    // becomes "1234,50".
    text.remove(FormatSettings().ThousandSeparator);
    if (text.isEmpty()) {
        wert = TBcd();
        return true;
    }
    if (TryStrToBcd(text, wert))
        return true;
    MsgBox(this, KeineGueltigeZahl(edit->text(), ControlCaption(edit)), MB_OK | MB_ICONWARNING);
    // The keys go back to the refused field once the stored value is shown
    // there again: what the user types next must not land in the field the
    // Tab was heading for.
    QTimer::singleShot(0, edit, [edit] {
        // The zero delay lets the caller finish first, including its DoPrintData, so selectAll
        // marks the restored value. The edit is the timer's context object: if it is destroyed
        // before then, nothing runs.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    });
    return false;
}

// ---- layout -------------------------------------------------------------------------------------

// The card scrolls: on a small screen the maximised window keeps its page
// strip and record count within the workspace.
QWidget *TfrmArtikel::CreateKarte()
{
    auto *inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("panKartei"));
    QScrollArea *page = ScrollingPage(QStringLiteral("tsKartei"), inhalt);
    auto *column = new QVBoxLayout(inhalt);
    // The header stays reachable through FKopf because KarteTabFolge later reads the tab order
    // from its layout.
    FKopf = CreateKopf();
    column->addWidget(FKopf);
    pgcKartei = new QTabWidget;
    pgcKartei->setObjectName(QStringLiteral("pgcKartei"));
    tsDaten = CreateDaten();
    tsBestand = CreateBestand();
    tsFibu = CreateFibu();
    tsBild = CreateBild();
    pgcKartei->addTab(tsDaten, QStringLiteral("Daten"));
    pgcKartei->addTab(tsBestand, QStringLiteral("Bestand"));
    pgcKartei->addTab(tsFibu, QStringLiteral("Fibu"));
    pgcKartei->addTab(tsBild, QStringLiteral("Bild"));
    column->addWidget(pgcKartei, 1);
    memBemerkung = new TZNDBMemo(this);
    memBemerkung->setObjectName(QStringLiteral("memBemerkung"));
    memBemerkung->SetDataSource(dsArtikel);
    memBemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    memBemerkung->setVisible(false);
    column->addWidget(memBemerkung);
    return page;
}

void TfrmArtikel::KarteTabFolge()
{
    // The order follows the layouts: first the header, then the mark box, which is taken from its
    // place beside the number and put behind the header's last field, then the "Daten" page. Both
    // casts hold because CreateKopf and CreateDaten install a QGridLayout; another kind of layout
    // there would break them.
    QList<QWidget *> folge = LeseFolge(static_cast<QGridLayout *>(FKopf->layout()));
    folge.removeAll(cbxMark);
    folge << cbxMark << LeseFolge(static_cast<QGridLayout *>(tsDaten->layout()), 2);
    TabFolge(folge);
}

// Two kinds of fields meet here. Those made by DBEdit, DBAnzeige and DBSchalter are bound to
// dsArtikel and load themselves. The purchase price, surcharges, net prices, gross price, tax box
// and mark box are unbound: PrintData and PrintPreise fill them, and the handlers wired in
// ConnectKarte carry changes back, because one entry can alter several values of the article.
QWidget *TfrmArtikel::CreateKopf()
{
    auto *kopf = new QWidget;
    auto *grid = new QGridLayout(kopf);
    dbedtArtikelnr = DBEdit(QStringLiteral("dbedtArtikelnr"), QStringLiteral("ARTIKELNR"));
    dbedtBezeichnung = DBEdit(QStringLiteral("dbedtBezeichnung"), QStringLiteral("BEZEICHNUNG"));
    dbedtEinheit = DBEdit(QStringLiteral("dbedtEinheit"), QStringLiteral("MENGENEINHEIT"));
    dbedtEKLetzter = DBEdit(QStringLiteral("dbedtEKLetzter"), QStringLiteral("EKLETZTER"));
    dbedtEKMittel = DBEdit(QStringLiteral("dbedtEKMittel"), QStringLiteral("EKMITTEL"));
    dbedtEKMittel->setReadOnly(true);
    dbedtPreiseinheit = DBEdit(QStringLiteral("dbedtPreiseinheit"), QStringLiteral("PREISEINHEIT"));
    dbedtProvision = DBEdit(QStringLiteral("dbedtProvision"), QStringLiteral("PROVISION"));
    cbxMark = new QCheckBox(QStringLiteral("&markiert"));
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    Zeile(grid, 0, 0, QStringLiteral("Artikelnr."), dbedtArtikelnr);
    grid->addWidget(cbxMark, 0, 2);
    Zeile(grid, 1, 0, QStringLiteral("Bezeichnung"), dbedtBezeichnung);
    lblText = new QLabel(QStringLiteral("Text"));
    lblText->setObjectName(QStringLiteral("lblText"));
    grid->addWidget(lblText, 2, 0);
    auto *textButtons = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        btnText[n] = new QPushButton;
        btnText[n]->setObjectName(QStringLiteral("btnText%1").arg(n + 1));
        btnText[n]->setCheckable(true);
        // A click leaves the focus in the field being edited, so that field sees no leave event;
        // TextButton therefore calls DoPost itself before it switches the text.
        btnText[n]->setFocusPolicy(Qt::NoFocus);
        textButtons->addWidget(btnText[n]);
    }
    grid->addLayout(textButtons, 2, 1);
    memText = new TZNDBMemo(this);
    memText->setObjectName(QStringLiteral("memText"));
    memText->SetDataSource(dsArtikel);
    memText->SetDataField(QStringLiteral("TEXT"));
    // Without this, Tab would put a tab character into the text instead of moving on, and the tab
    // order set in KarteTabFolge would end here.
    memText->setTabChangesFocus(true);
    grid->addWidget(memText, 3, 0, 1, 4);
    Zeile(grid, 4, 0, QStringLiteral("Einheit"), dbedtEinheit);
    edtEKPreis = Edit("edtEKPreis");
    edtEKPreis->setToolTip(QStringLiteral("EK-Preise aufrufen   ALT+Pfeil nach unten"));
    Zeile(grid, 5, 0, QStringLiteral("Einkaufspreis"), edtEKPreis);
    btnEKPreis = KnopfNeben(grid, edtEKPreis, "btnEKPreis", QStringLiteral("EK-Preise aufrufen   ALT+Pfeil nach unten"));
    Zeile(grid, 5, 2, QStringLiteral("EK letzter"), dbedtEKLetzter);
    Zeile(grid, 5, 4, QString::fromUtf8("Ø"), dbedtEKMittel);
    edtBrutto = Edit("edtBrutto");
    comSteuer = new QComboBox;
    comSteuer->setObjectName(QStringLiteral("comSteuer"));
    for (int n = 0; n < 4; ++n) {
        // The byte array made by toLatin1 lives until the end of the full expression, which is
        // long enough because Edit turns the name into a QString at once.
        edtPlus[n] = Edit(QStringLiteral("edtPlus%1").arg(n + 1).toLatin1().constData());
        edtVK[n] = Edit(QStringLiteral("edtVK%1").arg(n + 1).toLatin1().constData());
        Zeile(grid, 6 + n, 0, n == 0 ? QStringLiteral("plus") : QStringLiteral("+"), edtPlus[n]);
        Zeile(grid, 6 + n, 2, n == 0 ? QStringLiteral("Nettopreis") : QStringLiteral("Netto Gr. %1").arg(n + 1), edtVK[n]);
        // Price groups 2 to 4 have a minimum quantity: n = 1 puts VK2ABMENGE into row 7. Group 1
        // has none, and its row 6 uses the same columns for the gross price.
        if (n > 0) {
            TZNwwDBEdit *abMenge = DBEdit(QStringLiteral("dbedtVK%1ABMENGE").arg(n + 1),
                                          QStringLiteral("VK%1ABMENGE").arg(n + 1));
            Zeile(grid, 6 + n, 4, QStringLiteral("ab Menge"), abMenge);
        }
    }
    Zeile(grid, 6, 4, QStringLiteral("Bruttopreis"), edtBrutto);
    const std::pair<QLineEdit *, const char *> preise[] = {{edtEKPreis, "EKPREIS"}, {edtBrutto, "VK1BRUTTO"},
                                                          {edtVK[0], "VK1"},       {edtVK[1], "VK2"},
                                                          {edtVK[2], "VK3"},       {edtVK[3], "VK4"}};
    // The limits are passed as a function, so the column is asked when they are needed and not
    // now, when there may be no article data yet. The captured pointer refers to a string literal
    // and stays valid. The surcharge edits are missing from the list because they do not hold one
    // of these price columns.
    for (const auto &[edit, feld] : preise)
        LimitNumberDigits(*edit, [this, feld = feld] { return SpaltenStellen(feld); });
    for (QLineEdit *edit : {edtEKPreis, edtBrutto, edtPlus[0], edtPlus[1], edtPlus[2], edtPlus[3], edtVK[0], edtVK[1],
                            edtVK[2], edtVK[3]})
        SelectOnClickEntry(*edit);
    Zeile(grid, 6, 6, QStringLiteral("Steuer %"), comSteuer);
    // Label and edit are placed by hand instead of through Zeile because PrintData needs the label
    // as a member to hide both together.
    lblPreiseinheit = new QLabel(QStringLiteral("Preiseinheit"));
    grid->addWidget(lblPreiseinheit, 10, 0);
    grid->addWidget(dbedtPreiseinheit, 10, 1);
    grid->addWidget(DBSchalter(QStringLiteral("dbchkProvisionMoeglich"), QStringLiteral("Provision"),
                               QStringLiteral("PROVISIONMOEGLICH")),
                    10, 2);
    grid->addWidget(dbedtProvision, 10, 3);
    Zeile(grid, 10, 4, QStringLiteral("Rab. Gruppe"), DBEdit(QStringLiteral("dbedtRabattgruppe"), QStringLiteral("RABATTGRUPPE")));
    // The day of the last sales-price change, beside the prices.
    grid->addWidget(DBAnzeige(QStringLiteral("dbedtVKGeaendertAm"), QStringLiteral("VKGEAENDERTAM")), 7, 6, 1, 2);
    Zeile(grid, 11, 0, QStringLiteral("Geändert am"), DBAnzeige(QStringLiteral("dbedtGeaendertAm"), QStringLiteral("GEAENDERTAM")));
    Zeile(grid, 11, 2, QStringLiteral("von"), DBAnzeige(QStringLiteral("dbedtGeaendertVon"), QStringLiteral("GEAENDERTVON")));
    Zeile(grid, 12, 0, QStringLiteral("Angelegt am"), DBAnzeige(QStringLiteral("dbedtAngelegtAm"), QStringLiteral("ANGELEGTAM")));
    Zeile(grid, 12, 2, QStringLiteral("von"), DBAnzeige(QStringLiteral("dbedtAngelegtVon"), QStringLiteral("ANGELEGTVON")));
    return kopf;
}

QWidget *TfrmArtikel::CreateDaten()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsDaten"));
    auto *grid = new QGridLayout(page);
    // Unbound, because the user types a group name while the article stores the group's LFDNR.
    // GruppeExit translates one into the other.
    edtGruppe = Edit("edtGruppe");
    edtGruppe->setToolTip(QStringLiteral("Artikelgruppe auswählen   ALT+Pfeil nach unten"));
    Zeile(grid, 0, 0, QStringLiteral("Gruppe"), edtGruppe);
    btnGruppe = KnopfNeben(grid, edtGruppe, "btnGruppe", QStringLiteral("Artikelgruppe auswählen   ALT+Pfeil nach unten"));
    NurMitFenster(btnGruppe, "TfrmArtgrup");
    for (int n = 0; n < 7; ++n) {
        dbedtFreifeld[n] = DBEdit(QStringLiteral("dbedtFreifeld%1").arg(n + 1), QStringLiteral("FREIFELD%1").arg(n + 1));
        lblFreifeld[n] = new QLabel;
        lblFreifeld[n]->setObjectName(QStringLiteral("lblFreifeld%1").arg(n + 1));
        lblFreifeld[n]->setBuddy(dbedtFreifeld[n]);
        grid->addWidget(lblFreifeld[n], 1 + n, 0);
        grid->addWidget(dbedtFreifeld[n], 1 + n, 1);
    }
    Zeile(grid, 0, 2, QStringLiteral("Gewicht"), DBEdit(QStringLiteral("dbedtGewicht"), QStringLiteral("GEWICHT")));
    comKundengruppe = new QComboBox;
    comKundengruppe->setObjectName(QStringLiteral("comKundengruppe"));
    Zeile(grid, 1, 2, QStringLiteral("Kundengruppe"), comKundengruppe);
    dbedtEAN = DBEdit(QStringLiteral("dbedtEAN"), QStringLiteral("EAN"));
    Zeile(grid, 2, 2, QStringLiteral("EAN"), dbedtEAN);
    btnEAN = KnopfNeben(grid, dbedtEAN, "btnEAN", QStringLiteral("EAN-Tabelle aufrufen   ALT+Pfeil nach unten"));
    NurMitFenster(btnEAN, "TfrmArtEAN");
    lblEANStatus = new QLabel;
    lblEANStatus->setObjectName(QStringLiteral("lblEANStatus"));
    // As wide as its longer word, so the field keeps its width whatever the mark.
    lblEANStatus->setMinimumWidth(lblEANStatus->fontMetrics().horizontalAdvance(QStringLiteral("Fehler")));
    // KnopfNeben has turned the EAN cell into a horizontal layout, and the mark joins edit and
    // button there. Row 2 and column 3 must match the Zeile call above: its column 2 holds the
    // label, column 3 the field.
    if (QLayoutItem *zelle = grid->itemAtPosition(2, 3); zelle && zelle->layout())
        zelle->layout()->addWidget(lblEANStatus);
    // Listening to textChanged makes the mark follow each key, and also a code that arrives
    // because another article is shown.
    connect(dbedtEAN, &QLineEdit::textChanged, this, [this](const QString &code) { ZeigeEANStatus(code); });
    auto *vorlageFuer = new TZNwwDBComboBox;
    vorlageFuer->setObjectName(QStringLiteral("comVorlageFuer"));
    vorlageFuer->SetDataSource(dsArtikel);
    vorlageFuer->SetDataField(QStringLiteral("VORLAGEFUER"));
    comVorlageFuer = vorlageFuer;
    Zeile(grid, 3, 2, QStringLiteral("für Mitarbeiter"), comVorlageFuer);
    Zeile(grid, 4, 2, QStringLiteral("&Vorlage am"), DBEdit(QStringLiteral("dbedtVorlageAm"), QStringLiteral("VORLAGEAM")));
    grid->addWidget(DBSchalter(QStringLiteral("dbchkPassiverArtikel"), QStringLiteral("passiver Artikel"),
                               QStringLiteral("PASSIVERARTIKEL")),
                    5, 2, 1, 2);
    grid->addWidget(DBSchalter(QStringLiteral("dbchkShopartikel"), QStringLiteral("Shopartikel"),
                               QStringLiteral("SHOPARTIKEL")),
                    6, 2, 1, 2);
    grid->addWidget(DBSchalter(QStringLiteral("dbchkSkontierbar"), QStringLiteral("Skontierbar"),
                               QStringLiteral("SKONTIERBAR")),
                    7, 2, 1, 2);
    grid->setRowStretch(8, 1);
    return page;
}

QWidget *TfrmArtikel::CreateBestand()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsBestand"));
    auto *grid = new QGridLayout(page);
    comLager = new QComboBox;
    comLager->setObjectName(QStringLiteral("comLager"));
    Zeile(grid, 0, 0, QStringLiteral("Lager"), comLager);
    // Unbound, because a typed stock figure is not simply stored: BestandExit hands it to
    // BestandEingeben, which may ask for the booking window instead.
    edtBestand = Edit("edtBestand");
    SelectOnClickEntry(*edtBestand);
    Zeile(grid, 1, 0, QStringLiteral("Bestand"), edtBestand);
    btnBestand = KnopfNeben(grid, edtBestand, "btnBestand", QStringLiteral("Lagerbewegung anlegen"));
    NurMitFenster(btnBestand, "TfrmArtbuchneu");
    cbxBestandFuehren = new QCheckBox(QStringLiteral("führen"));
    cbxBestandFuehren->setObjectName(QStringLiteral("cbxBestandFuehren"));
    grid->addWidget(cbxBestandFuehren, 1, 2);
    btnBuchen = new QPushButton(QStringLiteral("&+"));
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    NurMitFenster(btnBuchen, "TfrmArtbuchneu");
    grid->addWidget(btnBuchen, 0, 2);
    dbedtReserviert = DBAnzeige(QStringLiteral("dbedtReserviert"), QStringLiteral("RESERVIERT"));
    dbedtBestellt = DBAnzeige(QStringLiteral("dbedtBestellt"), QStringLiteral("BESTELLT"));
    Zeile(grid, 2, 0, QStringLiteral("- Reserviert"), dbedtReserviert);
    Zeile(grid, 3, 0, QStringLiteral("+ Bestellt"), dbedtBestellt);
    lblVerfuegbar = new QLabel;
    lblVerfuegbar->setObjectName(QStringLiteral("lblVerfuegbar"));
    grid->addWidget(new QLabel(QStringLiteral("= Verfügbar")), 4, 0);
    grid->addWidget(lblVerfuegbar, 4, 1);
    Zeile(grid, 5, 0, QStringLiteral("Mindestbestand"), DBEdit(QStringLiteral("dbedtBestandMindest"), QStringLiteral("BESTANDMINDEST")));
    Zeile(grid, 6, 0, QStringLiteral("Bestellmenge"), DBEdit(QStringLiteral("dbedtBestellmenge"), QStringLiteral("BESTELLMENGE")));
    Zeile(grid, 7, 0, QStringLiteral("letzte Bestellung"), DBAnzeige(QStringLiteral("dbedtBestandDatum"), QStringLiteral("BESTANDDATUM")));
    Zeile(grid, 8, 0, QStringLiteral("letzter Verkauf"), DBAnzeige(QStringLiteral("dbedtLetzterVerkauf"), QStringLiteral("LETZTERVERKAUF")));
    // The right half goes into the same grid from column 3 on; the rows above use columns 0 to 2.
    // A wider control on the left would run into it.
    CreateBestandRechts(grid);
    grid->setRowStretch(10, 1);
    return page;
}

// The right half of "Bestand": turnover, supplier, serial numbers, warranty, stock per store.
void TfrmArtikel::CreateBestandRechts(QGridLayout *grid)
{
    TZNwwDBEdit *umsatzMenge = DBEdit(QStringLiteral("dbedtUmsatzMenge"), QStringLiteral("UMSATZMENGE"));
    TZNwwDBEdit *umsatz = DBEdit(QStringLiteral("dbedtUmsatz"), QStringLiteral("UMSATZ"));
    auto *lblUmsatzMenge = new QLabel(QStringLiteral("Umsatz Menge"));
    lblUmsatzMenge->setObjectName(QStringLiteral("lblUmsatzMenge"));
    auto *lblUmsatz = new QLabel(QStringLiteral("Betrag"));
    lblUmsatz->setObjectName(QStringLiteral("lblUmsatzBetrag"));
    lblWaehrung = new QLabel;
    lblWaehrung->setObjectName(QStringLiteral("lblUmsatzWaehrung"));
    grid->addWidget(lblUmsatzMenge, 0, 3);
    grid->addWidget(umsatzMenge, 0, 4);
    grid->addWidget(lblUmsatz, 1, 3);
    grid->addWidget(umsatz, 1, 4);
    grid->addWidget(lblWaehrung, 1, 5);
    grid->addWidget(DBSchalter(QStringLiteral("dbchkUmsFuehren"), QStringLiteral("führen?"), QStringLiteral("UMSATZFUEHREN")),
                    0, 5);
    dbedtLieferantNr = DBAnzeige(QStringLiteral("dbedtLieferantNr"), QStringLiteral("LIEFERANTNR"));
    Zeile(grid, 2, 3, QStringLiteral("Lieferantnr."), dbedtLieferantNr);
    btnLieferant = KnopfNeben(grid, dbedtLieferantNr, "btnLieferant", QStringLiteral("Lieferant wählen"));
    // The button chooses; its arrow offers to take the supplier away as well.
    actLieferantWaehlen = new QAction(QStringLiteral("Lieferant wählen"), this);
    actLieferantWaehlen->setObjectName(QStringLiteral("actLieferantWaehlen"));
    actLieferantWaehlen->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // The shortcut works while the focus is on this form or one of its children, and for that the
    // action has to be added to the form as well. The form also owns it; the button's menu only
    // shows it.
    actLieferantWaehlen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actLieferantWaehlen);
    actKeinenLieferanten = new QAction(QStringLiteral("Keinen Lieferanten"), this);
    actKeinenLieferanten->setObjectName(QStringLiteral("actKeinenLieferanten"));
    auto *menu = new QMenu(btnLieferant);
    menu->addActions({actLieferantWaehlen, actKeinenLieferanten});
    btnLieferant->setMenu(menu);
    btnLieferant->setPopupMode(QToolButton::MenuButtonPopup);
    NurMitFenster(btnLieferant, "TfrmArtikelpreise");
    dbedtLfrSuchbegriff = DBAnzeige(QStringLiteral("dbedtLfrSuchbegriff"), QStringLiteral("LFRSUCHBEGRIFF"));
    grid->addWidget(dbedtLfrSuchbegriff, 3, 4, 1, 2);
    Zeile(grid, 4, 3, QStringLiteral("Bestellnr."), DBEdit(QStringLiteral("dbedtLieferantArtikelnr"), QStringLiteral("LIEFERANTARTIKELNR")));
    dbchkSeriennrAktiv =
        DBSchalter(QStringLiteral("dbchkSeriennrAktiv"), QStringLiteral("Seriennr. aktiv"), QStringLiteral("SERIENNRAKTIV"));
    grid->addWidget(dbchkSeriennrAktiv, 5, 3);
    btnSeriennummern = new QPushButton(QStringLiteral("Se&riennummern"));
    btnSeriennummern->setObjectName(QStringLiteral("btnSeriennummern"));
    NurMitFenster(btnSeriennummern, "TfrmArtsernr");
    grid->addWidget(btnSeriennummern, 5, 4);
    const std::pair<const char *, const char *> garantien[] = {{"Garantie Verkauf", "GARANTIEVERKAUFMONATE"},
                                                               {"Garantie Einkauf", "GARANTIEEINKAUFMONATE"}};
    int zeile = 6;
    for (const auto &[text, feld] : garantien) {
        Zeile(grid, zeile, 3, QLatin1String(text), DBEdit(QStringLiteral("dbedt") + QLatin1String(feld), QLatin1String(feld)));
        // The row number goes up in the last use, so field and "Monate" share a row. The two
        // warranties take rows 6 and 7, and the button below follows in row 8.
        grid->addWidget(new QLabel(QStringLiteral("Monate")), zeile++, 5);
    }
    btnLagerbestand = new QPushButton(QStringLiteral("Info &Lagerbestand"));
    btnLagerbestand->setObjectName(QStringLiteral("btnLagerbestand"));
    NurMitFenster(btnLagerbestand, "TfrmLagerBestand");
    grid->addWidget(btnLagerbestand, 8, 4);
}

QWidget *TfrmArtikel::CreateFibu()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsFibu"));
    auto *grid = new QGridLayout(page);
    for (int n = 0; n < 8; ++n) {
        dbedtKonto[n] = DBEdit(QStringLiteral("dbedt%1").arg(QLatin1String(kKonten[n])), QLatin1String(kKonten[n]));
        // Places the accounts in two blocks of four rows. Index 5, EKEGMITID, gets row 5 % 4 = 1
        // and starts at column (5 / 4) * 3 = 3: label in column 3, edit in 4, button in 5.
        Zeile(grid, n % 4, (n / 4) * 3, QString::fromUtf8(kKontoTexte[n]), dbedtKonto[n]);
        btnKonto[n] = new QToolButton;
        btnKonto[n]->setObjectName(QStringLiteral("btn%1").arg(QLatin1String(kKonten[n])));
        btnKonto[n]->setText(QStringLiteral("..."));
        btnKonto[n]->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(btnKonto[n], n % 4, (n / 4) * 3 + 2);
        // The click handler keeps its own copy of the column name, since the loop variable no
        // longer exists when the button is pressed.
        const QString spalte = QLatin1String(kKonten[n]);
        connect(btnKonto[n], &QToolButton::clicked, this,
                [this, spalte] { RunReportingErrors([this, spalte] { KontoSuchen(spalte); }); });
    }
    auto *konten = new TzdDBRadioGroup;
    konten->setObjectName(QStringLiteral("dbrgKtoVerwenden"));
    konten->SetCaption(QStringLiteral("Verwendete Fibu-Konten"));
    konten->SetItems({QStringLiteral("Konten des Steuersatzes"), QStringLiteral("folgende Konten:")});
    // Values and items belong together by position: "U" is stored for the accounts of the tax
    // rate, "A" for the accounts entered on this page. Reordering one list means reordering the
    // other.
    konten->SetValues({QStringLiteral("U"), QStringLiteral("A")});
    konten->SetDataSource(dsArtikel);
    konten->SetDataField(QStringLiteral("KTOVERWENDEN"));
    // The group places its buttons itself: room for the caption and two lines.
    konten->setMinimumSize(260, 64);
    grid->addWidget(konten, 4, 0, 1, 6);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget *TfrmArtikel::CreateBild()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsBild"));
    auto *column = new QVBoxLayout(page);
    auto *zeile = new QHBoxLayout;
    comZoom = new QComboBox;
    comZoom->setObjectName(QStringLiteral("comZoom"));
    // The listed percentages are suggestions; any other number can be typed, and ZoomChange deals
    // with text that is not a usable number.
    comZoom->setEditable(true);
    for (int prozent : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 400})
        comZoom->addItem(QString::number(prozent));
    auto *laden = new QPushButton(QStringLiteral("Bild laden..."));
    laden->setObjectName(QStringLiteral("btnBildLaden"));
    auto *entfernen = new QPushButton(QStringLiteral("Bild entfernen"));
    entfernen->setObjectName(QStringLiteral("btnBildEntfernen"));
    connect(laden, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { BildLaden(); }); });
    connect(entfernen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { BildEntfernen(); }); });
    zeile->addWidget(comZoom);
    zeile->addWidget(laden);
    zeile->addWidget(entfernen);
    column->addLayout(zeile);
    auto *scroll = new QScrollArea;
    lblBild = new QLabel;
    lblBild->setObjectName(QStringLiteral("lblBild"));
    scroll->setWidget(lblBild);
    column->addWidget(scroll, 1);
    return page;
}

// Wires the controls to their rules in two ways. For unbound edits the rule reads the edit itself;
// for bound ones the typed text is first written to the record, and the rule then reads it from
// the article. Each handler runs inside RunReportingErrors.
void TfrmArtikel::ConnectKarte()
{
    const auto verlassen = [this](QLineEdit *edit, std::function<void()> regel) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, regel] {
            // Qt emits editingFinished on Enter and again when the focus leaves, even if nothing
            // was typed. Only a real change with an article present counts, and nothing that
            // happens while the card is being filled.
            if (!edit->isModified() || !HatArtikel() || inPrintData())
                return;
            // Reset before the rule runs: a message box opened by the rule takes the focus away,
            // which can emit editingFinished again, and the rule would then start a second time.
            edit->setModified(false);
            RunReportingErrors([&regel] { regel(); });
        });
    };
    verlassen(edtEKPreis, [this] { EKPreisExit(); });
    for (int n = 0; n < 4; ++n) {
        verlassen(edtPlus[n], [this, n] { PlusExit(n + 1); });
        verlassen(edtVK[n], [this, n] { VKExit(n + 1); });
    }
    verlassen(edtBrutto, [this] { BruttoExit(); });
    verlassen(edtGruppe, [this] { GruppeExit(); });
    verlassen(edtBestand, [this] { BestandExit(); });
    const auto gebunden = [this](TZNwwDBEdit *edit, void (TfrmArtikel::*regel)()) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, regel] {
            if (!edit->isModified() || !HatArtikel() || inPrintData())
                return;
            edit->setModified(false);
            RunReportingErrors([this, edit, regel] {
                // This must come before the rule. ArtikelnrExit, for example, takes the new number
                // from the article and not from the edit.
                edit->DataLink().UpdateRecord();
                (this->*regel)();
            });
        });
    };
    gebunden(dbedtArtikelnr, &TfrmArtikel::ArtikelnrExit);
    gebunden(dbedtBezeichnung, &TfrmArtikel::BezeichnungExit);
    gebunden(dbedtProvision, &TfrmArtikel::ProvisionExit);
    const auto combo = [this](QComboBox *box, void (TfrmArtikel::*regel)()) {
        // Qt emits activated only for a choice made by the user, so setting the index in PrintData
        // does not start a rule. It is also emitted when the entry already selected is chosen
        // again.
        connect(box, &QComboBox::activated, this, [this, regel] {
            if (!inPrintData())
                RunReportingErrors([this, regel] { (this->*regel)(); });
        });
    };
    combo(comSteuer, &TfrmArtikel::SteuerChange);
    combo(comLager, &TfrmArtikel::LagerChange);
    combo(comKundengruppe, &TfrmArtikel::KundengruppeChange);
    // Unlike the other boxes this one reacts to any change of its text, so that typed percentages
    // take effect. PrintBild has to block the signal while it sets the stored value.
    connect(comZoom, &QComboBox::currentTextChanged, this, [this] { RunReportingErrors([this] { ZoomChange(); }); });
    connect(cbxMark, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxMarkClick(); }); });
    connect(cbxBestandFuehren, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { BestandFuehrenClick(); }); });
    for (int n = 0; n < 4; ++n)
        connect(btnText[n], &QPushButton::clicked, this, [this, n] { RunReportingErrors([this, n] { TextButton(n + 1); }); });
    ConnectKnoepfe();
}

void TfrmArtikel::ConnectKnoepfe()
{
    // The command is copied into the connection, so the temporary function objects passed below
    // may end with this method.
    const auto knopf = [this](QAbstractButton *button, std::function<void()> befehl) {
        connect(button, &QAbstractButton::clicked, this, [befehl] { RunReportingErrors(befehl); });
    };
    knopf(btnEKPreis, [this] { LieferantWaehlen(); });
    knopf(btnLieferant, [this] { LieferantWaehlen(); });
    knopf(btnGruppe, [this] { GruppeWaehlen(false); });
    knopf(btnEAN, [this] { EANOeffnen(); });
    knopf(btnBestand, [this] { LagerbewegungKarte(); });
    knopf(btnBuchen, [this] { LagerbewegungKarte(); });
    knopf(btnSeriennummern, [this] { Seriennummern(); });
    knopf(btnLagerbestand, [this] { InfoLagerbestand(); });
    connect(actLieferantWaehlen, &QAction::triggered, this, [this] { RunReportingErrors([this] { LieferantWaehlen(); }); });
    connect(actKeinenLieferanten, &QAction::triggered, this, [this] { RunReportingErrors([this] { KeinenLieferanten(); }); });
}

// Finds the lookup that belongs to a field and returns it without running it; an empty function
// means there is none. Detailsuche and the Alt+Down handling both ask here, so a new lookup field
// has to be added in this one place. The tests use isHidden, which is true only for a button
// hidden on purpose and not for one whose page is merely in the background.
std::function<void()> TfrmArtikel::Nachschlagen(QObject *feld)
{
    if ((feld == edtEKPreis || feld == dbedtLieferantNr) && !btnLieferant->isHidden())
        return [this] { LieferantWaehlen(); };
    if (feld == edtGruppe && !btnGruppe->isHidden())
        return [this] { GruppeWaehlen(false); };
    if (feld == dbedtEAN && !btnEAN->isHidden())
        return [this] { EANOeffnen(); };
    // The stock field is the exception: it follows the toolbar action and its visibility, not the
    // button beside the field.
    if (feld == edtBestand && actTBBuchungen->isVisible())
        return [this] { actTBBuchungen->trigger(); };
    if (feld == dbchkSeriennrAktiv && !btnSeriennummern->isHidden())
        return [this] { Seriennummern(); };
    for (int n = 0; n < 8; ++n)
        if (feld == dbedtKonto[n] && !btnKonto[n]->isHidden())
            return [this, spalte = QLatin1String(kKonten[n])] { KontoSuchen(spalte); };
    return {};
}

void TfrmArtikel::Detailsuche()
{
    // Without a focused widget the pointer is null, matches none of the card's fields, and nothing
    // happens.
    if (const std::function<void()> suche = Nachschlagen(QApplication::focusWidget()))
        suche();
}

void TfrmArtikel::ZeigeEANStatus(const QString &code)
{
    // An empty code, or one of blanks only, shows no mark at all, so an article without an EAN is
    // not reported as an error.
    lblEANStatus->setText(code.trimmed().isEmpty() ? QString() : EANStatus(code));
}

void TfrmArtikel::EANOeffnen()
{
    if (HatArtikel())
        FensterOeffnen(QStringLiteral("TfrmArtEAN"), 0, GetArtikelLfdnr());
}

std::function<void()> TfrmArtikel::KarteTastenBefehl(QObject *watched, const QKeyEvent &key)
{
    // Alt+Down on a field with a lookup button presses the button.
    const bool altRunter = key.modifiers() == Qt::AltModifier && key.key() == Qt::Key_Down;
    // Alt+Down is limited to these four fields. Nachschlagen also knows the stock, serial number
    // and account fields, but those lookups are not started by this key.
    const bool mitKnopf = watched == edtEKPreis || watched == dbedtLieferantNr || watched == edtGruppe || watched == dbedtEAN;
    return altRunter && mitKnopf ? Nachschlagen(watched) : std::function<void()>();
}

// Only tells whether the key would start a command and runs nothing. It shares KarteTastenBefehl
// with KarteTaste, so the two cannot disagree about a key.
bool TfrmArtikel::KarteTasteFrei(QObject *watched, const QKeyEvent &key)
{
    return bool(KarteTastenBefehl(watched, key));
}

bool TfrmArtikel::KarteTaste(QObject *watched, const QKeyEvent &key)
{
    const std::function<void()> befehl = KarteTastenBefehl(watched, key);
    if (befehl)
        RunReportingErrors(befehl);
    // True means the key has been used up, even if the command ended in a reported error.
    return bool(befehl);
}

bool TfrmArtikel::KarteKlick(QObject *watched, const QMouseEvent &klick)
{
    const Qt::KeyboardModifiers alle = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // All three keys must be held: Ctrl+Shift alone leaves the masked value unequal to alle and
    // the click goes on as usual. Further modifiers are masked out and do not matter.
    if ((klick.modifiers() & alle) != alle)
        return false;
    for (TZNwwDBEdit *feld : {dbedtReserviert, dbedtBestellt, dbedtEKMittel})
        if (watched == feld) {
            RunReportingErrors([this, feld] { SchutzUmschalten(feld); });
            return true;
        }
    return false;
}

void TfrmArtikel::SchutzUmschalten(TZNwwDBEdit *feld)
{
    // Locking again needs no question; only opening the field does, and only a clear yes opens it.
    // The lock is a property of the control and not of the article shown.
    if (!feld->isReadOnly()) {
        feld->setReadOnly(true);
        return;
    }
    const QString frage = feld == dbedtReserviert ? QStringLiteral("Soll die Reserviert-Menge wirklich manuell änderbar sein?")
                          : feld == dbedtBestellt ? QStringLiteral("Soll die Bestellt-Menge wirklich manuell änderbar sein?")
                                                  : QStringLiteral("Soll der Durchschnittspreis wirklich manuell änderbar sein?");
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes)
        feld->setReadOnly(false);
}

// ---- lookups and settings -----------------------------------------------------------------------

void TfrmArtikel::FillLookups()
{
    // Clearing and refilling moves the current index. The blockers keep the boxes silent until the
    // method ends, so this does not look like a choice by the user.
    const QSignalBlocker b1(comSteuer), b2(comLager), b3(comKundengruppe), b4(comVorlageFuer);
    comSteuer->clear();
    TBTGStSatz &saetze = BTGStSatz();
    for (int i = 0; i < saetze.count(); ++i) {
        const TBTGStSatzItem *satz = saetze.Get_Items(i);
        // Only keys of exactly one character after trimming are offered: " 1" passes, "10" and an
        // empty key do not. The key becomes the item's number, by which PrintData finds the entry
        // and from which SteuerChange builds the stored value. The percentage shown is the one
        // valid at the moment of filling.
        if (satz->STEUERSATZ.trimmed().size() != 1)
            continue;
        comSteuer->addItem(MyPrint(satz->SteuerAt(QDateTime::currentDateTime()), 2, 0).trimmed(),
                           satz->STEUERSATZ.trimmed().toInt());
    }
    comLager->clear();
    TBTGLager &lager = BTGLager();
    lager.Get_HauptlagerLfdnr();
    for (int i = 0; i < lager.count(); ++i)
        comLager->addItem(lager.Get_Items(i)->LAGER, lager.Get_Items(i)->LFDNR);
    comKundengruppe->clear();
    // The blank entry carries 0, which lets the user take a customer group away again. Groups
    // without a short name are skipped below; an article in such a group finds no entry, and the
    // box stays empty.
    comKundengruppe->addItem(QString(), qint64(0));
    TBTGGruppen &gruppen = BTGGruppen();
    for (int i = 0; i < gruppen.count(); ++i)
        if (!gruppen.Get_Items(i)->KURZBEZ.trimmed().isEmpty())
            comKundengruppe->addItem(gruppen.Get_Items(i)->KURZBEZ, gruppen.Get_Items(i)->LFDNR);
    comVorlageFuer->clear();
    TBTGBenutzer &benutzer = BTGBenutzer();
    for (int i = 0; i < benutzer.count(); ++i)
        comVorlageFuer->addItem(benutzer.Get_Items(i)->KUERZEL);
    lblWaehrung->setText(SysSetup().ReadStringDef(QStringLiteral("Waehrung"), QStringLiteral("EUR")));
}

void TfrmArtikel::LoadTextButtons()
{
    int sichtbar = 0;
    for (int n = 0; n < 4; ++n) {
        const QString caption =
            SysSetup().ReadStringDef(QStringLiteral("ArtText%1").arg(n + 1), QStringLiteral("Text %1").arg(n + 1));
        btnText[n]->setText(caption);
        btnText[n]->setVisible(!caption.isEmpty());
        // Counts the captions in use. With "Info" as the only caption, in first place, the button
        // is hidden and the label reads "Info". If the only caption is in second place, its button
        // stays and the label is hidden, because the label can stand in for the first text only.
        sichtbar += caption.isEmpty() ? 0 : 1;
    }
    lblText->setText(QStringLiteral("Text"));
    // A single first text needs no button: the label takes its caption.
    if (sichtbar == 1 && btnText[0]->isVisibleTo(this)) {
        btnText[0]->setVisible(false);
        lblText->setText(btnText[0]->text());
        // From here on zero means that no button is shown, whether all captions were empty or the
        // label has taken over. Both cases bind the memo to the first text.
        sichtbar = 0;
    }
    lblText->setVisible(sichtbar == 0);
    int gewaehlt = UserSetup().ReadIntegerDef(QStringLiteral("ArtTextbutton"), 1);
    if (sichtbar == 0) {
        FTextNummer = 1;
        memText->SetDataField(QLatin1String(kTexte[0]));
        return;
    }
    // The remembered choice may point to a button that is no longer shown. The loop runs
    // downwards, so the lowest visible one wins: with 2 and 4 visible it sets 4, then 2. The test
    // uses isVisibleTo because isVisible would be false for each button while the form itself is
    // not yet shown.
    if (gewaehlt < 1 || gewaehlt > 4 || !btnText[gewaehlt - 1]->isVisibleTo(this))
        for (int n = 4; n >= 1; --n)
            if (btnText[n - 1]->isVisibleTo(this))
                gewaehlt = n;
    for (int n = 0; n < 4; ++n)
        btnText[n]->setChecked(n + 1 == gewaehlt);
    // The number and the memo's field must change together: BezeichnungExit checks the memo for
    // being empty and then writes to the text with this number.
    FTextNummer = gewaehlt;
    memText->SetDataField(QLatin1String(kTexte[gewaehlt - 1]));
}

void TfrmArtikel::TextButton(int nummer)
{
    // Must come before the switch: the memo still belongs to the previous text, and what was typed
    // there has to reach that column.
    DoPost();
    // The buttons are checkable one by one, so a click on the active button unchecks it. Setting
    // all four brings it back and releases the others.
    for (int n = 0; n < 4; ++n)
        btnText[n]->setChecked(n + 1 == nummer);
    FTextNummer = nummer;
    memText->SetDataField(QLatin1String(kTexte[nummer - 1]));
    UserSetup().WriteInteger(QStringLiteral("ArtTextbutton"), nummer);
    // The editors take the article text of positions from the same setting.
    for (const QString &klasse : {QStringLiteral("TfrmAuftrag"), QStringLiteral("TfrmBestellung")})
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse))
            SendFormClassMessage(this, *cls, 1);
}

// ---- display ------------------------------------------------------------------------------------

void TfrmArtikel::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    // The base class comes first; from here on the unbound controls are filled from the article,
    // or emptied when there is none. The method also runs during editing, so text typed into an
    // unbound control but not yet taken over is lost.
    const bool hat = HatArtikel();
    {
        const QSignalBlocker b1(cbxMark), b2(cbxBestandFuehren), b3(comSteuer), b4(comLager), b5(comKundengruppe);
        cbxMark->setChecked(hat && Mark() && Mark()->isMark(FArtikel->Get_LFDNR()));
        // A new article can be marked at once, as any article shown on the card.
        cbxMark->setEnabled(pgcMain->currentWidget() == tsKartei && hat);
        cbxBestandFuehren->setChecked(hat && FArtikel->Get_BESTANDFUEHREN());
        // A key that is not in the list gives index -1 and an empty box. Without an article the
        // first entry is shown, or nothing if the list is empty.
        comSteuer->setCurrentIndex(hat ? comSteuer->findData(FArtikel->Get_STEUERSATZ().trimmed().toInt())
                                       : (comSteuer->count() ? 0 : -1));
        comLager->setCurrentIndex(hat ? comLager->findData(qint64(FArtikel->Get_LAGERLFDNR())) : (comLager->count() ? 0 : -1));
        comKundengruppe->setCurrentIndex(hat ? comKundengruppe->findData(qint64(FArtikel->Get_KUNDENGRUPPELFDNR())) : -1);
    }
    PrintPreise();
    edtGruppe->setText(hat ? FArtikel->Get_GRUPPE() : QString());
    edtGruppe->setModified(false);
    if (hat) {
        edtBestand->setText(MyPrintMenge(FArtikel->Get_BESTAND()).trimmed());
        // Stock minus reserved plus ordered: 10 - 4 + 3 gives 9. With 2 - 5 + 1 the result is -2
        // and turns red; the empty style sheet takes the colour away again for the next article.
        const TBcd verfuegbar = FArtikel->Get_BESTAND() - FArtikel->Get_RESERVIERT() + FArtikel->Get_BESTELLT();
        lblVerfuegbar->setText(MyPrintMenge(verfuegbar).trimmed());
        lblVerfuegbar->setStyleSheet(verfuegbar < TBcd() ? QStringLiteral("color: red") : QString());
    } else {
        edtBestand->clear();
        lblVerfuegbar->clear();
    }
    edtBestand->setModified(false);
    const bool einheit = UserSetup().ReadBoolDef(QStringLiteral("ArtPreiseinheitAnzeigen"), false);
    const TBcd pe = hat ? FArtikel->FieldByName(QStringLiteral("PREISEINHEIT")).AsBcd() : TBcd();
    // The price unit appears if the user wants it, or if the article has one other than 0 or 1: a
    // unit of 100 is shown even with the setting off, so it cannot be overlooked.
    lblPreiseinheit->setVisible(einheit || (hat && !pe.IsZero() && pe != TBcd(1)));
    dbedtPreiseinheit->setVisible(lblPreiseinheit->isVisibleTo(this));
    // The picture is read and decoded at this point only if its page is in front. Otherwise the
    // flag records that the picture page does not yet show this article.
    FBildGeladen = false;
    if (pgcKartei->currentWidget() == tsBild)
        PrintBild();
    // A record shown anew: its toolbar marks are counted again shortly.
    FMarkiert.clear();
    for (const auto &[button, action] : FZaehlButtons)
        BTSignButton(button, false);
    SetButtonRefreshTimer(6);
    // The remembered values are to be the stored ones, so a display during editing leaves them
    // alone. EKPreisExit and ArtikelnrExit need them to know the state before the change.
    if (hat && FArtikel->State() == TDataSetState::dsBrowse)
        SaveValues();
}

void TfrmArtikel::PrintPreise()
{
    if (!HatArtikel()) {
        for (QLineEdit *edit : {edtEKPreis, edtBrutto, edtPlus[0], edtPlus[1], edtPlus[2], edtPlus[3], edtVK[0], edtVK[1],
                                edtVK[2], edtVK[3]})
            edit->clear();
        return;
    }
    Zeige(edtEKPreis, FArtikel->Get_EKPREIS());
    Zeige(edtBrutto, FArtikel->Get_VK1BRUTTO());
    static const char *const plus[] = {"clcPLUS", "clcPLUS2", "clcPLUS3", "clcPLUS4"};
    for (int n = 0; n < 4; ++n) {
        const TField &feld = FArtikel->FieldByName(QLatin1String(plus[n]));
        // Null and zero differ here: a surcharge without a value leaves the edit empty, while a
        // surcharge of zero is printed as a number. That is why Zeige is not used.
        edtPlus[n]->setText(feld.IsNull() ? QString() : MyPrintPreis(feld.AsBcd()).trimmed());
        edtPlus[n]->setModified(false);
        Zeige(edtVK[n], FArtikel->Get_BCD_VK(n + 1));
    }
}

void TfrmArtikel::SaveValues()
{
    TfrmZNBaseMDI::SaveValues();
    if (!HatArtikel())
        return;
    // The old number goes to ArtikelnrSchreiben as the value before the change, and the old
    // purchase price becomes the last purchase price in EKPreisExit. Without an article the
    // previous values stay as they are.
    FMemArtikelnr = FArtikel->Get_ARTIKELNR();
    FMemBestand = FArtikel->Get_BESTAND();
    FMemEKPreis = FArtikel->Get_EKPREIS();
}

void TfrmArtikel::WritePendingValues()
{
    // Takes what the bound fields hold into the record without posting it. Unbound edits are not
    // covered; their values arrive through their leave rules.
    if (FArtikelRows)
        FArtikelRows->UpdateRecord();
}

// ---- prices -------------------------------------------------------------------------------------

void TfrmArtikel::EKPreisExit()
{
    TBcd wert;
    // The number is read first because Bearbeiten may show the row again and replace the typed
    // text. If either step fails, the display brings back the stored price.
    if (!ZahlLesen(edtEKPreis, wert) || !Bearbeiten()) {
        DoPrintData();
        return;
    }
    FArtikel->EKPreisChangeValue(MyRoundPreis(wert));
    // The last purchase price receives the price from before this entry, so SaveValues must not
    // run earlier. With 10 remembered and 12 typed, EKLETZTER becomes 10; SaveValues then
    // remembers the new price for the next change.
    FArtikel->Set_EKLETZTER(FMemEKPreis);
    SaveValues();
    DoPrintData();
}

void TfrmArtikel::PlusExit(int gruppe)
{
    TBcd wert;
    if (ZahlLesen(edtPlus[gruppe - 1], wert) && Bearbeiten()) {
        // The first surcharge has its own calculation in the article object. For the other groups
        // the price is worked out here from the purchase price: 20 with a surcharge of 25 gives 20
        // * 1.25 = 25, and a surcharge of -10 gives 18.
        if (gruppe == 1)
            FArtikel->clcPlusChangeValue(wert);
        else
            FArtikel->VKChangeValue(gruppe, MyRoundPreis(FArtikel->Get_EKPREIS() * (TBcd(1) + wert / TBcd(100))));
    }
    DoPrintData();
}

void TfrmArtikel::VKExit(int gruppe)
{
    TBcd wert;
    if (ZahlLesen(edtVK[gruppe - 1], wert) && Bearbeiten()) {
        // The price is rounded and set directly. DoPrintData then reads the surcharges again from
        // their clcPLUS fields, so the edit beside the price shows what now belongs to it.
        FArtikel->Set_BCD_VK(gruppe, MyRoundPreis(wert));
        SaveValues();
    }
    DoPrintData();
}

void TfrmArtikel::BruttoExit()
{
    TBcd wert;
    if (ZahlLesen(edtBrutto, wert) && Bearbeiten()) {
        FArtikel->VK1BruttoChangeValue(MyRoundPreis(wert), true);
        SaveValues();
    }
    // Runs after a refused number too, which puts the stored gross price back into the edit.
    DoPrintData();
}

void TfrmArtikel::SteuerChange()
{
    // Read first: going into edit state shows the row again.
    const int schluessel = comSteuer->currentData().toInt();
    if (comSteuer->currentIndex() < 0 || !Bearbeiten())
        return;
    // The key is stored with a leading blank: 1 becomes " 1". PrintData trims it before it looks
    // for the entry, so both sides have to keep to this form.
    FArtikel->SteuersatzChangeValue(u' ' + QString::number(schluessel));
    DoPrintData();
}

void TfrmArtikel::ProvisionExit()
{
    // A commission other than zero also switches commission on for the article. Going back to zero
    // does not switch it off. The check box is bound to this field, so no display call is needed
    // here.
    if (Bearbeiten() && !FArtikel->Get_PROVISION().IsZero())
        FArtikel->FieldByName(QStringLiteral("PROVISIONMOEGLICH")).SetAsString(QStringLiteral("J"));
}

// ---- number, description, group, combos ---------------------------------------------------------

void TfrmArtikel::ArtikelnrExit()
{
    if (!Bearbeiten())
        return;
    // Another failure is the user's to see, the number stays as typed.
    const QString getippt = FArtikel->Get_ARTIKELNR().trimmed();
    // The typed number is already in the record at this point, and only FMemArtikelnr still holds
    // the old one. A false result means the number is taken; the message then shows it in capitals
    // if numbers are kept that way.
    if (!ArtikelnrSchreiben(*FArtikel, getippt, FArtNrGross, FMemArtikelnr))
        MsgBox(this, Format(QStringLiteral("Die Artikelnr %s gibt es schon."), {FArtNrGross ? getippt.toUpper() : getippt}),
               MB_OK | MB_ICONWARNING);
    DoPrintData();
}

void TfrmArtikel::BezeichnungExit()
{
    // The description is copied only if the setting allows it, which is the default, and only into
    // an empty text. The memo shows the text with number FTextNummer, so the text tested is the
    // one written below.
    if (!SysSetup().ReadBoolDef(QStringLiteral("ArtBezText"), true) || !memText->toPlainText().trimmed().isEmpty())
        return;
    if (!Bearbeiten())
        return;
    FArtikel->Set_TextFrom(FTextNummer, FArtikel->Get_BEZEICHNUNG());
    // The copy is an offer: what the user types into the text (Tab leads
    // there) takes its place, instead of standing before it.
    memText->selectAll();
    DoPrintData();
}

void TfrmArtikel::GruppeExit()
{
    // Read before Bearbeiten, which may put the stored group name back into the edit.
    const QString text = edtGruppe->text().trimmed();
    if (!Bearbeiten())
        return;
    if (text.isEmpty())
        FArtikel->Set_GRUPPELFDNR(0);
    else {
        TZNObjHandle<TArtgrup> gruppe = TArtgrup::GetObjHandle();
        gruppe->Open();
        if (gruppe->FindGruppe(text))
            FArtikel->Set_GRUPPELFDNR(int(gruppe->Get_LFDNR()));
        else if (MsgBoxKeepingData(this,
                                   QStringLiteral("Die Gruppe existiert nicht.\r\nSoll sie als Hauptgruppe angelegt werden?"),
                                   MB_YESNO | MB_ICONQUESTION, mrNo)
                 == mrYes) {
            // The new group is posted on its own, because the article needs its LFDNR. It
            // therefore remains even if the change to the article is dropped later. If the user
            // declines, the article keeps its group and the display brings the old name back.
            gruppe->Insert();
            gruppe->Set_GRUPPE(text);
            gruppe->Post();
            FArtikel->Set_GRUPPELFDNR(int(gruppe->Get_LFDNR()));
        }
    }
    // The article now has a new key, but the group name shown by PrintData comes from the joined
    // data and has to be fetched again first.
    FArtikel->RefreshJoins();
    DoPrintData();
}

// Changes the article and posts it at once, unlike the price rules, which leave the record in
// edit. Other changes still pending on the card are stored along with it. The aenderung function
// must not read a control, since the row may have been shown again by the time it runs.
void TfrmArtikel::Speichern(const std::function<void(TCustomArtikel &)> &aenderung)
{
    if (!Bearbeiten())
        return;
    aenderung(*FArtikel);
    FArtikel->RefreshJoins();
    FArtikel->Post();
    DoPrintData();
}

// The combos are read first: going into edit state shows the row again.
void TfrmArtikel::LagerChange()
{
    const int lager = comLager->currentData().toInt();
    Speichern([lager](TCustomArtikel &a) { a.Set_LAGERLFDNR(lager); });
}

void TfrmArtikel::KundengruppeChange()
{
    const int gruppe = comKundengruppe->currentData().toInt();
    Speichern([gruppe](TCustomArtikel &a) { a.Set_KUNDENGRUPPELFDNR(gruppe); });
}

void TfrmArtikel::KeinenLieferanten()
{
    // Zero stands for no supplier, as it does for the article group and the customer group.
    Speichern([](TCustomArtikel &a) { a.Set_LIEFERANTLFDNR(0); });
}

void TfrmArtikel::cbxMarkClick()
{
    // The mark refers to the stored row: a new article is saved first.
    if (inPrintData() || !HatArtikel() || !PostPendingEdit())
        return;
    // The display afterwards reads the mark back, so the box shows the list's state and not just
    // the click.
    Mark()->ToggleMark(FArtikel->Get_LFDNR());
    DoPrintData();
}

// ---- stock --------------------------------------------------------------------------------------

void TfrmArtikel::BestandFuehrenClick()
{
    // The box as clicked: going into edit state shows the row again.
    const bool ein = cbxBestandFuehren->isChecked();
    // Shows the row on each way out, also when the switch throws or the edit is refused, so the
    // box falls back to the value the article really has.
    const auto zeigen = qScopeGuard([this] { DoPrintData(); });
    if (Bearbeiten())
        BestandFuehrenSchalten(*FArtikel, ein);
}

void TfrmArtikel::BestandExit()
{
    // Declared first and therefore run last: the row is shown again only after the booking window
    // call below has returned, and also after a refused number.
    const auto zeigen = qScopeGuard([this] { DoPrintData(); });
    TBcd neu;
    if (!ZahlLesen(edtBestand, neu) || !Bearbeiten())
        return;
    // BestandEingeben decides what becomes of the figure. Only the result Buchungsfenster leads to
    // the booking window; with another result there is nothing left to do but show the row.
    if (BestandEingeben(*FArtikel, neu) == TBestandEingabe::Buchungsfenster)
        LagerbewegungKarte();
}

// ---- accounts and picture -----------------------------------------------------------------------

void TfrmArtikel::KontoSuchen(const QString &spalte)
{
    if (!HatArtikel() || !LedranoSichtbar())
        return;
    const std::optional<QString> konto = LedranoKontoWaehlen(1);
    // An empty result means that no account was chosen. Editing starts only after the choice, so
    // the article stays untouched until then.
    if (!konto || !Bearbeiten())
        return;
    // At most eight characters of the account are stored; a longer one is cut on the right.
    FArtikel->FieldByName(spalte).SetAsString(konto->left(8));
    DoPrintData();
}

void TfrmArtikel::BildLaden()
{
    if (!HatArtikel())
        return;
    TzdOpenDialog dialog(this);
    dialog.Filter = QStringLiteral("Alle (*.*)|*.*|JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|"
                                          "Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|Metadateien (*.wmf)|*.wmf|"
                                   "GIF-Grafikdatei (*.gif)|*.gif");
    if (!dialog.Execute())
        return;
    const QString datei = dialog.GetFileName();
    // The first filter entry admits files of any kind, so the format has to be checked after the
    // choice.
    if (!IsValidPictureFile(datei)) {
        MsgBox(this, Format(QStringLiteral("Das Grafikformat von %s wird nicht unterstützt."), {datei}), MB_OK | MB_ICONWARNING);
        return;
    }
    QFile file(datei);
    // The file is opened before the edit starts, so one that cannot be read does not put the
    // article into edit state.
    if (!file.open(QIODevice::ReadOnly) || !Bearbeiten())
        return;
    // The file's bytes are stored as they are and decoded only for display. The zoom goes back to
    // 100 because the old value belonged to the previous picture.
    FArtikel->Set_BILD(file.readAll());
    FArtikel->FieldByName(QStringLiteral("BILDANZEIGE")).SetAsInteger(100);
    DoPrintData();
}

void TfrmArtikel::BildEntfernen()
{
    // The order of the conditions matters: the question comes only if there is an article, and
    // editing starts only after a yes.
    if (!HatArtikel()
        || MsgBoxKeepingData(this, QStringLiteral("Möchten Sie das Bild wirklich entfernen?"), MB_YESNO | MB_ICONQUESTION,
                             mrNo)
               != mrYes
        || !Bearbeiten())
        return;
    // An empty byte array stands for no picture; ZoomChange then clears the label's text.
    FArtikel->Set_BILD(QByteArray());
    DoPrintData();
}

void TfrmArtikel::PrintBild()
{
    // Set even when there is no article, since the emptied label is then the right display.
    FBildGeladen = true;
    lblBild->clear();
    if (!HatArtikel())
        return;
    // Setting the text would call ZoomChange only if the text changes, and two articles can share
    // the same zoom. So the signal is blocked and the call below is made in any case, exactly
    // once.
    const QSignalBlocker block(comZoom);
    comZoom->setCurrentText(QString::number(FArtikel->Get_BILDANZEIGE()));
    ZoomChange();
}

void TfrmArtikel::ZoomChange()
{
    if (!HatArtikel())
        return;
    // The picture is decoded from the stored bytes each time, so repeated zooming never scales an
    // already scaled image. The zoom chosen here changes the display only and is not written to
    // the article.
    const QByteArray bild = FArtikel->Get_BILD();
    QImage image;
    if (bild.isEmpty() || !image.loadFromData(bild)) {
        // A metafile or an unknown format: a placeholder in place of the picture.
        lblBild->setText(bild.isEmpty() ? QString() : QStringLiteral("(Bild)"));
        lblBild->adjustSize();
        return;
    }
    bool ok = false;
    int prozent = comZoom->currentText().trimmed().toInt(&ok);
    // The text may be half typed. An empty text, letters, zero or a negative number count as 100.
    // Typing 150 passes through 1 and 15 percent on the way.
    if (!ok || prozent <= 0)
        prozent = 100;
    const QSize groesse = image.size() * prozent / 100;
    // A picture of 800 x 600 at 50 percent becomes 400 x 300. Small pictures can come out with a
    // side of 0, which would give an empty image, so each side is kept at one pixel or more.
    lblBild->setPixmap(QPixmap::fromImage(image.scaled(groesse.expandedTo(QSize(1, 1)))));
    // The scroll area does not size its widget by itself, so the label must take the picture's
    // size for the scroll bars to fit.
    lblBild->resize(groesse);
}
