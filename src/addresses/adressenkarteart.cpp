// The card fields each kind adds to the shared address card: the customer's
// delivery address, sales and accounting fields, the supplier's order
// minimums, the staff member's commission settings and salary figures, and
// the picture. Their rules: the delivery address is chosen in the delivery-
// address window or cleared, the four commission buttons of a staff member
// are written at once, the birthday runs the duplicate check and a double
// click on "letzter Kontakt" stamps the contact date.

#include "controls/formhelpers.h"
#include "addresses/adressenfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zddbctrls.h"
#include "controls/zdradiogroup.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "forms/znformrights.h"
#include "model/adressen.h"
#include "schema/btglobalsmod.h"
#include "schema/setupstores.h"
#include "shell/btkvcommunicate.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Class name under which the delivery-address window is looked up. LoadArtAuswahl hides the menu
// action and LieferadresseWaehlen returns quietly when the registry does not know it, so both have
// to use this one name.
const char *const kLieferadressenFenster = "TfrmKunlief";
// Right asked for before the delivery-address window opens; KeineLieferadresse does not ask for
// it.
const int kRechtLieferadressen = 4109;

// The 25 country prefixes offered for the VAT number.
const QStringList &UstIdPraefixe()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid. "EL" is the VAT prefix of Greece, which differs from its country code GR.
    static const QStringList praefixe = {"AT", "BE", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "GB", "HU",
                                         "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "SE", "SI", "SK"};
    return praefixe;
}

// Label and control into the next free cell pair of a two-column grid.
class TFeldRaster {
public:
    // Starts below the rows the grid has at this moment. The count is read once, so a raster does
    // not notice widgets placed past it later; whoever adds rows directly must create a new raster
    // afterwards, as CreateArtFelder does after the turnover row.
    explicit TFeldRaster(QGridLayout *grid) : FGrid(grid), FRow(grid->rowCount()) { }
    void Add(const QString &text, QWidget *control)
    {
        FGrid->addWidget(Beschriftung(text, control), FRow, FCol);
        FGrid->addWidget(control, FRow, FCol + 1);
        Next();
    }
    // For labels the form keeps a pointer to. The buddy link lets the mnemonic of "&Vorlage am"
    // move the focus to the field, and ZeigeMitBeschriftung finds labels by the same link.
    void AddLabel(QLabel *label, QWidget *control)
    {
        label->setBuddy(control);
        FGrid->addWidget(label, FRow, FCol);
        FGrid->addWidget(control, FRow, FCol + 1);
        Next();
    }
    // Takes all four columns. A half-filled row is closed first, so the control never lands on top
    // of a field in columns 0 and 1.
    void AddWide(QWidget *control)
    {
        if (FCol != 0)
            Next();
        FGrid->addWidget(control, FRow, 0, 1, 4);
        ++FRow;
    }
    // First row that holds nothing yet. Starting at row 5, two fields fill row 5 and give 6; a
    // third one sits in the left half of row 6 and gives 7.
    int Row() const { return FCol == 0 ? FRow : FRow + 1; }

private:
    // Moves from the left pair (columns 0 and 1) to the right pair (2 and 3), and from there to
    // the left pair of the next row.
    void Next()
    {
        FCol = FCol == 0 ? 2 : 0;
        if (FCol == 0)
            ++FRow;
    }
    QGridLayout *FGrid;
    int FRow;
    int FCol = 0;
};

// Shows or hides a field together with the label that names it.
void ZeigeMitBeschriftung(QWidget *feld, bool sichtbar)
{
    // The label is found through its buddy among all labels below the field's parent. The field
    // must therefore already sit in a page, since its parent is used without a test.
    feld->setVisible(sichtbar);
    for (QLabel *label : feld->parentWidget()->findChildren<QLabel *>())
        if (label->buddy() == feld)
            label->setVisible(sichtbar);
}

} // namespace

// The edit is registered under the plain field name, which is how LoadArtAuswahl and
// ConnectArtHandlers find it again. A field the current kind lacks comes back from the map as
// null, so a lookup that can miss needs a test.
TZNwwDBEdit *TfrmAdressen::ArtFeld(const char *feld)
{
    auto *edit = NewDBEdit(this, dsAdresse, QStringLiteral("dbedt") + QLatin1String(feld), QLatin1String(feld));
    FArtFelder.insert(QLatin1String(feld), edit);
    return edit;
}

// Has no parent yet: the layout the caller puts it into gives it one. Unlike the edits it is not
// registered in FArtFelder.
TzdDBCheckBox *TfrmAdressen::ArtSchalter(const QString &caption, const char *feld)
{
    auto *box = new TzdDBCheckBox;
    box->SetCaption(caption);
    box->setObjectName(QStringLiteral("dbchk") + QLatin1String(feld));
    box->SetDataSource(dsAdresse);
    box->SetDataField(QLatin1String(feld));
    return box;
}

// Texts and stored values belong together by position and must have the same length and order. For
// STEUERINKL the button "zzgl." is the second text and so stores the second value, "N".
TzdDBRadioGroup *TfrmAdressen::ArtAuswahl(const char *feld, const QStringList &texte, const QStringList &werte)
{
    auto *group = new TzdDBRadioGroup;
    group->setObjectName(QStringLiteral("dbrg") + QLatin1String(feld));
    group->SetItems(texte);
    // One line of buttons beside the field's label.
    group->SetColumns(int(texte.size()));
    group->SetValues(werte);
    group->SetDataSource(dsAdresse);
    group->SetDataField(QLatin1String(feld));
    return group;
}

// With frei the user may type text that is not in the list; without it only listed entries can be
// chosen. The box starts empty and its entries are added by CreateArtFelder or LoadArtAuswahl.
TZNwwDBComboBox *TfrmAdressen::ArtListe(const char *feld, bool frei)
{
    auto *box = new TZNwwDBComboBox;
    box->setObjectName(QStringLiteral("com") + QLatin1String(feld));
    box->setEditable(frei);
    box->SetDataSource(dsAdresse);
    box->SetDataField(QLatin1String(feld));
    return box;
}

// Lays out the card by AdrArt: 0 is a customer, 1 a supplier, 2 a staff member. The later methods
// recognise the kind largely by which member pointers are set, so a control created here for
// another kind also switches on its handling in PrintArtDaten and ConnectArtHandlers. This has to
// run before LoadArtAuswahl, which uses some fields without testing them.
void TfrmAdressen::CreateArtFelder()
{
    const int art = FWerte.AdrArt;
    auto *daten = static_cast<QGridLayout *>(tsDaten->layout());
    TFeldRaster d(daten);
    if (art == 0) {
        dbedtNrZweitadresse = ArtFeld("NRZWEITADRESSE");
        // The number is not typed; it is chosen through the menu or the field's own dialog, or
        // cleared through the menu.
        dbedtNrZweitadresse->setReadOnly(true);
        btnLieferadresse = new QToolButton;
        btnLieferadresse->setObjectName(QStringLiteral("btnLieferadresse"));
        btnLieferadresse->setText(QStringLiteral("..."));
        // A click opens the menu at once, as the button has no action of its own. Without a focus
        // policy it also leaves the focus in the field, on which the detail search depends.
        btnLieferadresse->setPopupMode(QToolButton::InstantPopup);
        btnLieferadresse->setFocusPolicy(Qt::NoFocus);
        auto *menu = new QMenu(btnLieferadresse);
        actLieferadresseWaehlen = menu->addAction(QStringLiteral("Lieferadresse wählen"));
        actLieferadresseWaehlen->setObjectName(QStringLiteral("actLieferadresseWaehlen"));
        actKeineLieferadresse = menu->addAction(QStringLiteral("Keine Lieferadresse"));
        actKeineLieferadresse->setObjectName(QStringLiteral("actKeineLieferadresse"));
        btnLieferadresse->setMenu(menu);
        lblLieferadresse = new QLabel;
        lblLieferadresse->setObjectName(QStringLiteral("lblLieferadresse"));
        // Number, button and address text share one grid cell by way of this row widget; the
        // stretch of 1 gives the text the spare width.
        auto *zeile = new QWidget;
        auto *zeileLayout = new QHBoxLayout(zeile);
        zeileLayout->setContentsMargins(0, 0, 0, 0);
        zeileLayout->addWidget(dbedtNrZweitadresse);
        zeileLayout->addWidget(btnLieferadresse);
        zeileLayout->addWidget(lblLieferadresse, 1);
        d.Add(QStringLiteral("Lieferadresse"), zeile);
    }
    if (art != 2) {
        // The edit and the currency label sit in one widget so that LoadArtAuswahl can hide both
        // by hiding the edit's parent.
        auto *umsatz = new QWidget;
        auto *umsatzLayout = new QHBoxLayout(umsatz);
        umsatzLayout->setContentsMargins(0, 0, 0, 0);
        umsatzLayout->addWidget(ArtFeld("UMSATZ"));
        lblWaehrung = new QLabel;
        lblWaehrung->setObjectName(QStringLiteral("lblWaehrung"));
        umsatzLayout->addWidget(lblWaehrung);
        lblUmsatz = Beschriftung(QStringLiteral("Umsatz"), umsatz);
        // Placed by hand in the first free row, because the label is kept for hiding. If a
        // customer's delivery address went into row 5, d.Row() gives 6; a supplier has no such
        // field and gets 5.
        daten->addWidget(lblUmsatz, d.Row(), 0);
        daten->addWidget(umsatz, d.Row(), 1);
        // A new raster is needed here: d does not know about the turnover row and would go on
        // filling the cells beside or on top of it. The new one reads the row count again and
        // starts below.
        TFeldRaster rest(daten);
        if (art == 0) {
            rest.Add(QStringLiteral("letzte Serien-E-Mail"), ArtFeld("SERIENEMAILLETZTE"));
            rest.Add(QStringLiteral("letzter Serienbrief"), ArtFeld("SERIENBRIEFLETZTER"));
            rest.Add(QStringLiteral("letzte Rechnung"), ArtFeld("LETZTERECHNUNG"));
        }
        comUstIdNr = ArtListe("USTIDNR", true);
        rest.Add(QStringLiteral("USt-IdNr."), comUstIdNr);
        rest.Add(QStringLiteral("Steuernummer"), ArtFeld("STEUERNUMMER"));
        rest.Add(QStringLiteral("Angelegt am"), ArtFeld("ANGELEGTAM"));
        rest.Add(QStringLiteral("von"), ArtFeld("ANGELEGTVON"));
        rest.Add(QStringLiteral("Geändert am"), ArtFeld("GEAENDERTAM"));
        rest.Add(QStringLiteral("von"), ArtFeld("GEAENDERTVON"));
        lblLetzterKontakt = new QLabel(QStringLiteral("letzter Kontakt"));
        lblLetzterKontakt->setObjectName(QStringLiteral("lblLetzterKontakt"));
        rest.AddLabel(lblLetzterKontakt, ArtFeld("LETZTERKONTAKT"));
        rest.Add(QStringLiteral("Geburtstag"), ArtFeld("GEBURTSTAG"));
        comVorlageFuer = ArtListe("VORLAGEFUER", false);
        rest.Add(QStringLiteral("Vorlage für"), comVorlageFuer);
        lblVorlageAm = new QLabel(QStringLiteral("&Vorlage am"));
        lblVorlageAm->setObjectName(QStringLiteral("lblVorlageAm"));
        rest.AddLabel(lblVorlageAm, ArtFeld("VORLAGEAM"));
        btnNeueAufgabe = new QPushButton(QStringLiteral("Neue &Aufgabe"));
        btnNeueAufgabe->setObjectName(QStringLiteral("btnNeueAufgabe"));
        rest.AddWide(btnNeueAufgabe);
        // The prefixes are only a typing aid; the box is editable, so the rest of the number is
        // typed behind the chosen prefix.
        for (const QString &p : UstIdPraefixe())
            comUstIdNr->addItem(p);
        CreateArtTessaro();
        CreateArtSonstiges();
    } else {
        lblVorlageAm = new QLabel(QStringLiteral("&Vorlage am"));
        lblVorlageAm->setObjectName(QStringLiteral("lblVorlageAm"));
        d.AddLabel(lblVorlageAm, ArtFeld("VORLAGEAM"));
        d.Add(QStringLiteral("Austritt"), ArtFeld("AUSTRITT"));
        d.Add(QStringLiteral("Geburtstag"), ArtFeld("GEBURTSTAG"));
        lblLetzterKontakt = new QLabel(QStringLiteral("letzter Kontakt"));
        lblLetzterKontakt->setObjectName(QStringLiteral("lblLetzterKontakt"));
        d.AddLabel(lblLetzterKontakt, ArtFeld("LETZTERKONTAKT"));
        // The entry date of a staff member is kept in ANGELEGTAM, the field that the other kinds
        // show as "Angelegt am". A change to the meaning of that field affects both cards.
        d.Add(QStringLiteral("Eintritt"), ArtFeld("ANGELEGTAM"));
        d.Add(QStringLiteral("Provision in %"), ArtFeld("PROVISION"));
        d.Add(QStringLiteral("Gebiet"), ArtFeld("GEBIET"));
        d.Add(QStringLiteral("Fixum"), ArtFeld("FIXUM"));
        d.AddWide(ArtSchalter(QStringLiteral("Steuer ausweisen"), "STEUERAUSWEISEN"));
        // Builds two radio buttons in a widget of their own. Qt makes radio buttons exclusive
        // among those with the same parent, so the two pairs would switch each other off if they
        // shared one. The buttons are not bound to a field: PrintArtDaten sets them and
        // ProvisionKlick stores them. The pointers are returned through the reference parameters.
        const auto paar = [this](const char *name1, const QString &text1, const char *name2, const QString &text2,
                                 QRadioButton *&b1, QRadioButton *&b2) {
            auto *box = new QWidget;
            auto *layout = new QHBoxLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            b1 = new QRadioButton(text1);
            b1->setObjectName(QLatin1String(name1));
            b2 = new QRadioButton(text2);
            b2->setObjectName(QLatin1String(name2));
            layout->addWidget(b1);
            layout->addWidget(b2);
            layout->addStretch();
            return box;
        };
        d.Add(QStringLiteral("Provisionsbasis"),
              paar("rbUmsatz", QStringLiteral("Umsatz"), "rbErtrag", QStringLiteral("Ertrag"), rbUmsatz, rbErtrag));
        d.Add(QStringLiteral("Fällig bei"),
              paar("rbRechnung", QStringLiteral("Rechnung"), "rbBezahlung", QStringLiteral("Bezahlung"), rbRechnung,
                   rbBezahlung));
        auto *mehr = static_cast<QGridLayout *>(tsTessaro->layout());
        // Takes the stretch away from row 3, which now gets fields; it is given to a row below the
        // last field further down, so that spare height collects there and the fields stay
        // together at the top.
        mehr->setRowStretch(3, 0);
        TFeldRaster m(mehr);
        m.Add(QStringLiteral("Gehalt pro Monat"), ArtFeld("GEHALTPROMONAT"));
        m.Add(QStringLiteral("Gehälter"), ArtFeld("GEHAELTERANZAHL"));
        m.Add(QStringLiteral("Stundenlohn"), ArtFeld("STUNDENLOHN"));
        m.Add(QStringLiteral("Wochenstunden"), ArtFeld("WOCHENSTUNDEN"));
        m.Add(QStringLiteral("Urlaubstage Soll"), ArtFeld("URLAUBSTAGESOLL"));
        m.Add(QStringLiteral("Urlaubstage Ist"), ArtFeld("URLAUBSTAGEIST"));
        m.Add(QStringLiteral("Krankheitstage"), ArtFeld("KRANKHEITSTAGE"));
        for (const auto &[text, feld] : ArtBankFelder())
            m.Add(text, feld);
        mehr->setRowStretch(m.Row() + 1, 1);
    }
    if (art != 1)
        CreateArtBild();
}

// Each call creates new controls and registers them in FArtFelder, so it is meant to be called
// once per card and its result put into a grid straight away. The last pair is a plain hint
// without a caption, not a field.
QList<std::pair<QString, QWidget *>> TfrmAdressen::ArtBankFelder()
{
    return {{QStringLiteral("Konto-Nr."), ArtFeld("BANKKTONR")},
            {QStringLiteral("BIC"), ArtFeld("BIC")},
            {QStringLiteral("IBAN"), ArtFeld("IBAN")},
            {QStringLiteral("Kontoinhaber"), ArtFeld("KONTOINHABER")},
            {QString(), new QLabel(QStringLiteral("(leer= wie Adresse)"))}};
}

// The payment page of customers and suppliers. Fields run left to right, two to a row: a customer
// has 14 before the price group and a supplier 16. Both numbers are even, so "Preisgruppe" and
// "Steuer" share a row on either card; one field more or less above them splits the two.
void TfrmAdressen::CreateArtTessaro()
{
    auto *tessaro = static_cast<QGridLayout *>(tsTessaro->layout());
    tessaro->setRowStretch(3, 0);
    TFeldRaster t(tessaro);
    t.Add(QStringLiteral("Skontotage"), ArtFeld("SKONTOTAGE"));
    t.Add(QStringLiteral("Skonto %"), ArtFeld("SKONTO"));
    t.Add(QStringLiteral("Zahlung in"), ArtFeld("ZAHLUNGIN"));
    t.Add(QStringLiteral("Rabatt %"), ArtFeld("RABATT"));
    comZahlweise = ArtListe("ZAHLWEISE", true);
    t.Add(QStringLiteral("Zahlweise"), comZahlweise);
    comLieferart = ArtListe("LIEFERART", true);
    t.Add(QStringLiteral("Lieferart"), comLieferart);
    t.Add(QStringLiteral("Zahlungsbedingungen"), ArtFeld("ZAHLBEDINGUNGEN"));
    t.Add(QString(), ArtSchalter(QStringLiteral("Bankeinzug"), "BANKEINZUG"));
    for (const auto &[text, feld] : ArtBankFelder())
        t.Add(text, feld);
    if (FWerte.AdrArt == 0)
        t.Add(QStringLiteral("Provision %"), ArtFeld("PROVISION"));
    else {
        t.Add(QStringLiteral("Eigene KdNr."), ArtFeld("EIGENEKDNR"));
        t.Add(QStringLiteral("Mindestbestellwert"), ArtFeld("MINDESTBESTELLWERT"));
        t.Add(QStringLiteral("Mindermengenzuschlag"), ArtFeld("MINDERMENGENZUSCHLAG"));
    }
    t.Add(QStringLiteral("Preisgruppe"), ArtAuswahl("PREISGRUPPE", {"1", "2", "3", "4"}, {"1", "2", "3", "4"}));
    t.Add(QStringLiteral("Steuer"), ArtAuswahl("STEUERINKL", {"inkl.", "zzgl.", "ohne"}, {"J", "N", "0"}));
    tessaro->setRowStretch(t.Row() + 1, 1);
}

// Page with the discount groups, dunning days and blocks. Ten discount fields fill five rows and
// four dunning fields two, so the wide check boxes start on a fresh row.
void TfrmAdressen::CreateArtSonstiges()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("tsSonstiges"));
    auto *grid = new QGridLayout(seite);
    TFeldRaster s(grid);
    for (int n = 1; n <= 10; ++n) {
        // The field name is held in a variable because ArtFeld gets only a pointer to its
        // characters. The names RABATTGR1 to RABATTGR10 are built the same way in LoadArtAuswahl
        // and have to agree.
        const QByteArray feld = "RABATTGR" + QByteArray::number(n);
        s.Add(QStringLiteral("Rabattgruppe %1 %").arg(n), ArtFeld(feld.constData()));
    }
    for (int n = 1; n <= 4; ++n) {
        const QByteArray feld = "MAHNTAGE" + QByteArray::number(n);
        s.Add(QStringLiteral("Mahntage %1").arg(n), ArtFeld(feld.constData()));
    }
    s.AddWide(ArtSchalter(QStringLiteral("Mahnsperre"), "MAHNSPERRE"));
    s.AddWide(ArtSchalter(QStringLiteral("Auftragssperre"), "AUFTRAGSSPERRE"));
    s.AddWide(ArtSchalter(QStringLiteral("Serienbriefsperre"), "SERIENBRIEFSPERRE"));
    s.AddWide(ArtSchalter(QStringLiteral("Serien-E-Mail-Sperre"), "SERIENEMAILSPERRE"));
    grid->setRowStretch(s.Row() + 1, 1);
    pgcKartei->addTab(seite, QStringLiteral("Sonstiges"));
}

// Only the empty page is built here; PrintArtDaten fills the label for each address shown.
void TfrmAdressen::CreateArtBild()
{
    tsBild = new QWidget;
    tsBild->setObjectName(QStringLiteral("tsBild"));
    imgBild = new QLabel;
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(tsBild))->addWidget(imgBild);
    pgcKartei->addTab(tsBild, QStringLiteral("Bild"));
}

// Fills what depends on program data and setup rather than on the address. It can run again after
// the lists have changed, since each box is emptied first and its text put back.
void TfrmAdressen::LoadArtAuswahl()
{
    if (lblWaehrung)
        lblWaehrung->setText(PrgData().Waehrung);
    // Signals are blocked while the box is emptied and refilled, so that listeners do not take
    // this for a choice by the user. The old text is then restored: an editable box takes it even
    // if the list no longer has it, while a plain box only selects a matching entry. A null box
    // belongs to another kind and is skipped.
    const auto fuellen = [](QComboBox *box, const QStringList &texte) {
        if (!box)
            return;
        const QSignalBlocker block(box);
        const QString gewaehlt = box->currentText();
        box->clear();
        box->addItems(texte);
        box->setCurrentText(gewaehlt);
    };
    // The user list starts with an empty entry so that "Vorlage für" can be set back to nobody.
    QStringList zahlweisen, lieferarten, benutzer{QString()};
    TBTGZahlweise &z = BTGZahlweise();
    for (int i = 0, n = z.count(); i < n; ++i)
        zahlweisen << z.Get_Items(i)->ZAHLWEISE;
    TBTGLieferart &l = BTGLieferart();
    for (int i = 0, n = l.count(); i < n; ++i)
        lieferarten << l.Get_Items(i)->LIEFERART;
    TBTGBenutzer &b = BTGBenutzer();
    for (int i = 0, n = b.count(); i < n; ++i)
        benutzer << b.Get_Items(i)->KUERZEL;
    fuellen(comZahlweise, zahlweisen);
    fuellen(comLieferart, lieferarten);
    fuellen(comVorlageFuer, benutzer);
    if (FWerte.AdrArt == 0) {
        // Without a setup entry the turnover is shown. Hiding the edit's parent takes the currency
        // along, but the caption lies outside that widget and is hidden separately.
        const bool umsatz = SysSetup().ReadBoolDef(QStringLiteral("KunUmsatzAnzeigen"), true);
        FArtFelder.value(QStringLiteral("UMSATZ"))->parentWidget()->setVisible(umsatz);
        lblUmsatz->setVisible(umsatz);
        const bool rabatte = SysSetup().ReadBoolDef(QStringLiteral("KunRabattgruppenAnzeigen"), true);
        // Looked up without a null test: a customer card has all ten fields from
        // CreateArtSonstiges.
        for (int n = 1; n <= 10; ++n)
            ZeigeMitBeschriftung(FArtFelder.value(QStringLiteral("RABATTGR%1").arg(n)), rabatte);
    }
    if (actLieferadresseWaehlen)
        actLieferadresseWaehlen->setVisible(ModuleRegistry().FindWindowClass(QLatin1String(kLieferadressenFenster)));
}

// Shows the parts of the card that no data control keeps up to date by itself. It also runs
// without an address, so hat is tested before each read of FAdresse.
void TfrmAdressen::PrintArtDaten()
{
    const bool hat = HatAdresse();
    if (lblLieferadresse) {
        QString text;
        // Joins the filled parts with commas. Name2 "Lager", no first name, name "Muster" and town
        // "Bonn" give "Lager, Muster, Bonn"; trimmed() removes the blank left by the missing first
        // name. With number 0 the text stays empty.
        if (hat && FAdresse->Get_LFDNRZWEITADRESSE() != 0) {
            const QString name2 = FAdresse->Get_LADRNAME2();
            if (!name2.isEmpty())
                text = name2 + QStringLiteral(", ");
            text += (FAdresse->Get_LADRVORNAME() + QLatin1Char(' ') + FAdresse->Get_LADRNAME()).trimmed();
            if (!FAdresse->Get_LADRORT().isEmpty())
                text += QStringLiteral(", ") + FAdresse->Get_LADRORT();
        }
        lblLieferadresse->setText(text);
        actKeineLieferadresse->setEnabled(hat);
    }
    if (lblVorlageAm) {
        // Red while a presentation date is set.
        const bool vorlage = hat && FAdresse->Get_VORLAGEAM().isValid();
        lblVorlageAm->setStyleSheet(vorlage ? QStringLiteral("color: red;") : QString());
    }
    if (rbUmsatz) {
        // setChecked() emits toggled just as a click does. The flag makes ProvisionKlick return at
        // once; without it, merely showing an address would edit and post it.
        FProvisionAnzeigen = true;
        const QString basis = hat ? FAdresse->Get_PROVISIONSBASIS() : QString();
        const QString abrechnung = hat ? FAdresse->Get_ABRECHNUNGSART() : QString();
        if (basis == u"U")
            rbUmsatz->setChecked(true);
        else if (basis == u"E")
            rbErtrag->setChecked(true);
        if (abrechnung == u"R")
            rbRechnung->setChecked(true);
        else if (abrechnung == u"B")
            rbBezahlung->setChecked(true);
        FProvisionAnzeigen = false;
    }
    if (imgBild) {
        QImage bild;
        if (hat)
            bild.loadFromData(FAdresse->Get_BILD());
        // A picture Qt cannot read (an old metafile) leaves the page empty.
        imgBild->setPixmap(bild.isNull() ? QPixmap() : QPixmap::fromImage(bild));
    }
}

// Connects the controls the current kind has, so it must run after CreateArtFelder and only once:
// a second call would make each action run twice. The slots go through RunReportingErrors so that
// an exception does not escape into Qt's event loop.
void TfrmAdressen::ConnectArtHandlers()
{
    if (TZNwwDBEdit *geburtstag = FArtFelder.value(QStringLiteral("GEBURTSTAG")))
        ConnectFeld(geburtstag, &TfrmAdressen::GeburtstagExit);
    // Leaving the date field redraws the card, which brings the red colour of the label up to
    // date.
    if (TZNwwDBEdit *vorlage = FArtFelder.value(QStringLiteral("VORLAGEAM")); vorlage && FWerte.AdrArt != 2)
        connect(vorlage, &QLineEdit::editingFinished, this, [this] { RunReportingErrors([this] { DoPrintData(); }); });
    if (actKeineLieferadresse) {
        connect(actKeineLieferadresse, &QAction::triggered, this,
                [this] { RunReportingErrors([this] { KeineLieferadresse(); }); });
        connect(actLieferadresseWaehlen, &QAction::triggered, this,
                [this] { RunReportingErrors([this] { LieferadresseWaehlen(); }); });
        // The field's own dialog takes the same path as the menu action, including the check of
        // the right.
        dbedtNrZweitadresse->OnCustomDlg
            = [this](TZNwwDBEdit &) { RunReportingErrors([this] { LieferadresseWaehlen(); }); };
    }
    if (rbUmsatz)
        for (QRadioButton *button : {rbUmsatz, rbErtrag, rbRechnung, rbBezahlung})
            connect(button, &QRadioButton::toggled, this, [this](bool on) {
                // When a pair changes, both of its buttons emit toggled, one with false and one
                // with true. Reacting only to true stores a click once.
                if (on)
                    RunReportingErrors([this] { ProvisionKlick(); });
            });
    // A label has no double-click signal, so its events are watched and arrive in ArtEvent. Staff
    // members are left out here.
    if (lblLetzterKontakt && FWerte.AdrArt != 2)
        lblLetzterKontakt->installEventFilter(this);
    if (btnNeueAufgabe)
        connect(btnNeueAufgabe, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { NeueAufgabe(); }); });
    connect(actTBLupe, &QAction::triggered, this, [this] { RunReportingErrors([this] { Suchen(); }); });
    connect(actKLShowList, &QAction::triggered, this, [this] { RunReportingErrors([this] { ListeZeigen(); }); });
    // "Suche von Detaildaten" (Ctrl+F) chooses for the focused field.
    connect(actTBDetailsuche, &QAction::triggered, this, [this] {
        // The first focused field decides, and nothing happens if none of these has the focus. The
        // delivery-address field is tested for null and the representative only for customers, as
        // other kinds need not have them.
        RunReportingErrors([this] {
            if (dbedtNrZweitadresse && dbedtNrZweitadresse->hasFocus())
                LieferadresseWaehlen();
            else if (FWerte.AdrArt == 0 && dbedtVertreterNr->hasFocus())
                VertreterWaehlen(QStringLiteral("TfrmMitarbeiter"));
            else if (dbedtLand->hasFocus())
                LandWaehlen();
            else if (dbedtVorname->hasFocus() || dbedtName->hasFocus())
                AnsprechWaehlen();
            else if (edtGruppe->hasFocus())
                AdrGruppen();
        });
    });
}

// Returns true when the event was used up here and false when the caller should go on with it. The
// null tests keep a missing label from matching.
bool TfrmAdressen::ArtEvent(QObject *watched, QEvent *event)
{
    // "Vorlage am": the follow-up task in the mail product.
    if (lblVorlageAm && watched == lblVorlageAm && event->type() == QEvent::MouseButtonRelease) {
        RunReportingErrors([this] { VorlageAmKlick(); });
        return true;
    }
    if (watched != lblLetzterKontakt || !lblLetzterKontakt || event->type() != QEvent::MouseButtonDblClick)
        return false;
    RunReportingErrors([this] { LetzterKontaktKlick(); });
    return true;
}

void TfrmAdressen::GeburtstagExit() { FRegeln->StandardFeldVerlassen(QStringLiteral("GEBURTSTAG")); }

// The checks run in this order so that the right is only asked for when there is an address, and
// the record is only posted once the right is granted. Pending changes are saved before the other
// window opens, since it is given just the number of the address; Auswahl then hands it this
// window as the one to choose for.
void TfrmAdressen::LieferadresseWaehlen()
{
    if (!HatAdresse() || !FormPasswordOK(kRechtLieferadressen) || !PostPendingEdit())
        return;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(kLieferadressenFenster));
    if (!cls)
        return;
    if (TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, FAdresse->Get_LFDNR(), false))
        fenster->Auswahl(this);
}

void TfrmAdressen::KeineLieferadresse()
{
    if (!HatAdresse())
        return;
    // Saved with the record, as any other card change.
    FAdresse->Edit();
    FAdresse->Set_LFDNRZWEITADRESSE(0);
    // The name and town shown beside the number are joined from the other address, so they have to
    // be fetched again after the number changes and before the card is redrawn.
    FAdresse->RefreshJoins();
    DoPrintData();
}

// Stores both pairs together, whichever button was clicked: "Umsatz" clicked while "Bezahlung" is
// on writes "U" and "B". Unlike the delivery address or the contact date, the change is posted at
// once.
void TfrmAdressen::ProvisionKlick()
{
    if (FProvisionAnzeigen || !HatAdresse())
        return;
    // Read before the edit: it re-reads the row, which shows it again.
    const QString basis = rbUmsatz->isChecked() ? QStringLiteral("U") : QStringLiteral("E");
    const QString abrechnung = rbRechnung->isChecked() ? QStringLiteral("R") : QStringLiteral("B");
    FAdresse->Edit();
    FAdresse->Set_PROVISIONSBASIS(basis);
    FAdresse->Set_ABRECHNUNGSART(abrechnung);
    FAdresse->Post();
    DoPrintData();
}

// A new task for the address in the mail product, the address saved first.
void TfrmAdressen::NeueAufgabe()
{
    if (HatAdresse() && PostPendingEdit())
        SendOrRunBrelvikPrgMessage(BrelvikRowMail, MakeParamCmd(bcNewTaskByAdr, GetAdressenLfdnr()));
}

// A double click at 14:30 gives a customer 00:00 of that day and a supplier 14:30. The record
// stays in edit mode, so the user can still discard the stamp.
void TfrmAdressen::LetzterKontaktKlick()
{
    if (!HatAdresse())
        return;
    FAdresse->Edit();
    // Customers keep the day, suppliers the moment.
    FAdresse->Set_LETZTERKONTAKT(FWerte.AdrArt == 0 ? QDate::currentDate().startOfDay() : QDateTime::currentDateTime());
    DoPrintData();
}

// While a customer's representative number has the focus, "Suchen" and the
// list act on the staff window, where the representative is looked for.
TfrmAdressen *TfrmAdressen::VertreterFenster()
{
    // Null means that the caller acts on its own window. It must be asked first, while the focus
    // is still in the field. The staff window is no customer card, so its own call gives null and
    // the passing on ends after one step.
    if (FWerte.AdrArt != 0 || !dbedtVertreterNr->hasFocus())
        return nullptr;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmMitarbeiter"));
    return cls ? qobject_cast<TfrmAdressen *>(GetMDIForm(*cls, this, 0, 0, false)) : nullptr;
}

// Starts a new search: the old filter is cleared before the list page comes to the front. The
// number filter gets the focus only if it is not hidden; isVisibleTo asks this relative to the
// window, whether or not the window itself is on screen.
void TfrmAdressen::Suchen()
{
    if (TfrmAdressen *mitarbeiter = VertreterFenster()) {
        mitarbeiter->Suchen();
        return;
    }
    ClearFilter();
    pgcMain->setCurrentWidget(tsListe);
    if (edtFltNr->isVisibleTo(this))
        edtFltNr->setFocus();
}

// Brings up the list like Suchen, but leaves the filter as it is.
void TfrmAdressen::ListeZeigen()
{
    if (TfrmAdressen *mitarbeiter = VertreterFenster()) {
        mitarbeiter->ListeZeigen();
        return;
    }
    pgcMain->setCurrentWidget(tsListe);
}

// Opens a side window for the current address. The class is looked up first, so an unknown one
// does not cause pending changes to be posted; if posting fails, the window stays closed.
void TfrmAdressen::NebenfensterOeffnen(const QString &klasse)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse);
    if (cls && HatAdresse() && PostPendingEdit())
        GetMDIForm(*cls, this, 0, FAdresse->Get_LFDNR(), false);
}
