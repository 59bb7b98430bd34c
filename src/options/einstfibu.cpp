// "Schnittstelle" / "Fibu".

#include "options/einstfibu.h"

#include "base/zdmsgbox.h"
#include "controls/zdcheckbox.h"
#include "controls/zdhelpcontext.h"
#include "forms/ledranoauswahl.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/setupcontrols.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupdefaults.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Options {

namespace {

// Builds the page for the accounting interface and moves its settings between controls and store.
// The combo at the top chooses the interface; its position selects the page of the stack below it
// and decides which posting rows are visible. The tabs underneath hold the posting texts, accounts
// and further switches. Small tables tie captions, stored codes and keys together by position, so
// the order of their entries matters. LSFibu handles the fields of the unselected interfaces too,
// so their values survive a switch.
const QStringList kFibuAktiv = {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("J"),
                                QStringLiteral("HX")};
// Parallel to the entries of cbxDatevKLen: "1-5" is stored as "4" and "5-9" as "8". Both lists
// must keep the same length and order.
const QStringList kDatevKLen = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                QStringLiteral("8")};
// Stored codes in the order of the captions given to Auswahl: "A" for moving to the archive, "L"
// for deleting, "N" for leaving the postings in the file. LSFibu uses the same list.
const QStringList kArchivierArt = {QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("N")};

// One row of the posting table. Code is the middle part of three settings keys, so changing it
// would cut the row off from its stored values; Caption is display text.
struct TUebergabeZeile {
    const char *Code;
    const char *Caption; // UTF-8
};
// The position in this table is also the index into Uebergabe, and the grid row less one.
const TUebergabeZeile kUebergabe[4] = {
    {"RG", "Rechnungen"}, {"ZE", "Zahlungseingänge"}, {"BE", "Bestellungen"}, {"ZA", "Zahlungsausgänge"}};
// Indexes of the rows "RG" and "BE" in kUebergabe, which comFibuAktivChange hides for Halvex. They
// must be adjusted when the table is reordered.
constexpr int kRowRG = 0, kRowBE = 2;

struct TSonstigesBox {
    const char *Caption; // UTF-8
    const char *Key;
};
// SonstigesTab creates one box per entry in this order, and LSFibu finds the key of a box by its
// position. A new switch therefore needs an entry here and a larger array size, nothing more.
const TSonstigesBox kSonstiges[5] = {
    {"fehlende Debitoren-/Kreditoren-Kontonummern bei Kunden/Lieferanten automatisch eintragen",
     "FibuDebitKreditKtoAutom"},
    {"in der Ledrano nicht vorhandene Debitoren-/Kreditoren-Konten automatisch anlegen", "LedranoKtoAutomAnlegen"},
    {"in der Ledrano vorhandene Debitoren-/Kreditoren-Konten automatisch aktualisieren", "LedranoKtoAutomAktual"},
    {"Separate Buchung für Skontoaufwendungen erstellen", "FibuBucheSkonto"},
    {"Separate Buchung für \"Ust.-Anteil Gewährte Skonti\" erstellen", "FibuBucheUstSkonti"}};

// For values the program enters on the user's behalf. setText clears the field's modified flag, so
// the flag has to be set afterwards; in the reverse order the chosen value would look like an
// untouched one.
void Gewaehlt(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setModified(true);
}

} // namespace

// Hides or shows the three controls of a posting row together. Their contents are untouched, so a
// hidden row still takes part in loading and saving.
void TEinstFibu::TUebergabe::SetVisible(bool visible) const
{
    chkUebergabe->setVisible(visible);
    edtBeleg->setVisible(visible);
    edtBuchtext->setVisible(visible);
}

TEinstFibu::TEinstFibu(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Schnittstelle - Fibu"))
{
    QGridLayout *aktiv = Gruppe(QString());
    Label(aktiv, QStringLiteral("Aktivierte Schnittstelle"), 0, 0);
    comFibuAktiv = new QComboBox(aktiv->parentWidget());
    // The order must match kFibuAktiv and the order in which the pages are added to the stack:
    // "Datev" is position 2, stored as "D", and shows tsDatev.
    comFibuAktiv->addItems({QStringLiteral("KEINE"), QStringLiteral("Ledrano"), QStringLiteral("Datev"),
                            QStringLiteral("Sonstige Fibu"), QStringLiteral("Halvex")});
    aktiv->addWidget(comFibuAktiv, 0, 1);

    // Created before the build calls because SubPage and TextPage use it as parent.
    pgcFibuArt = new QStackedWidget(this);
    tsKeine = TextPage({QStringLiteral("Es ist keine Fibu-Schnittstelle aktiv."),
                        QStringLiteral("Wählen Sie bei Bedarf  in der obigen Liste die Schnittstelle aus, die Sie "
                                       "aktivieren möchten!")});
    BuildLedrano();
    BuildDatev();
    tsSonstige = TextPage({QStringLiteral("Die Fibu-Daten können an jede beliebige Fibu übergeben werden, sofern diese "
                                          "über eine allgemeine Importfunktion für Buchungsdaten verfügt."),
                           QStringLiteral("Führen Sie in Brelvik-Tessaro zuerst einen Export der Buchungsdaten durch "
                                          "und importieren diese dann in Ihre Fibu.")});
    BuildHalvex();
    // Adding the pages in combo order makes the stack index equal to the combo position, which
    // comFibuAktivChange passes on directly.
    for (QWidget *page : {tsKeine, tsLedrano, tsDatev, tsSonstige, tsHalvex})
        pgcFibuArt->addWidget(page);
    SetHelpContext(tsDatev, 7030);
    SetHelpContext(tsHalvex, 7040);
    Fuellend(pgcFibuArt);

    pgcFibuDaten = new QTabWidget(this);
    pgcFibuDaten->addTab(DatenuebergabeTab(), QStringLiteral("Datenübergabe"));
    pgcFibuDaten->addTab(KontenTab(), QStringLiteral("Konten"));
    pgcFibuDaten->addTab(SonstigesTab(), QStringLiteral("sonstiges"));
    SetHelpContext(pgcFibuDaten, 7020);
    Fuellend(pgcFibuDaten);

    // Connected last, because the handler touches the stack and the posting rows, and filling the
    // empty combo already changes its index. The direct call that follows sets up the initial
    // state, which no signal would announce.
    connect(comFibuAktiv, &QComboBox::currentIndexChanged, this, [this] { comFibuAktivChange(); });
    comFibuAktivChange();
}

// Returns the page and hands back, through grid, the layout the caller fills. The stretch below
// the group box keeps the fields at the top when the stack is taller than the page.
QWidget *TEinstFibu::SubPage(const QString &group, QGridLayout *&grid)
{
    auto *page = new QWidget(pgcFibuArt);
    auto *column = new QVBoxLayout(page);
    auto *box = new QGroupBox(group, page);
    grid = new QGridLayout(box);
    column->addWidget(box);
    column->addStretch();
    return page;
}

// Like SubPage, but also hands out the column and adds no stretch: the caller does that at the
// end, so that KontenTab can still put its button row under the box.
QWidget *TEinstFibu::Tab(QGridLayout *&grid, QVBoxLayout *&column)
{
    auto *tab = new QWidget(pgcFibuDaten);
    column = new QVBoxLayout(tab);
    auto *box = new QGroupBox(tab);
    grid = new QGridLayout(box);
    column->addWidget(box);
    return tab;
}

QWidget *TEinstFibu::TextPage(const QStringList &texts)
{
    auto *page = new QWidget(pgcFibuArt);
    auto *column = new QVBoxLayout(page);
    for (const QString &text : texts) {
        auto *label = new QLabel(text, page);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addStretch();
    return page;
}

void TEinstFibu::BuildLedrano()
{
    QGridLayout *grid = nullptr;
    tsLedrano = SubPage(QStringLiteral("Schnittstelle Ledrano"), grid);
    edtLedranoPfad = Edit(grid, QStringLiteral("Dateipfad für Ledrano"));
    // Display field: LSFibu fills it from a service on loading and does not write it back. The two
    // pickers below test it for being empty.
    edtLedranoPfad->setEnabled(false);
    edtLedranoMandantName =
        DialogEdit(grid, QStringLiteral("Fibu-Mandant"), [this](QLineEdit &) { edtLedranoMandantNameCustomDlg(); });
    edtLedranoStapelName =
        DialogEdit(grid, QStringLiteral("Fibu-Stapel"), [this](QLineEdit &) { edtLedranoStapelNameCustomDlg(); });
    // Names and numbers cannot be typed; they are set in pairs by the selection dialogs, so that a
    // name and its number come from the same choice.
    edtLedranoMandantName->setReadOnly(true);
    edtLedranoStapelName->setReadOnly(true);
    edtLedranoMandantNr = Edit(grid, QStringLiteral("MandantNr"));
    edtLedranoStapelNr = Edit(grid, QStringLiteral("StapelNr"));
    edtLedranoMandantNr->setEnabled(false);
    edtLedranoStapelNr->setEnabled(false);
}

void TEinstFibu::BuildDatev()
{
    QGridLayout *grid = nullptr;
    tsDatev = SubPage(QStringLiteral("Schnittstelle Datev"), grid);
    edtDatevPfad = OrdnerEdit(grid, QStringLiteral("Ziel-Pfad für Datev-Exportdatei"));
    // Taken before the label is added, because that raises rowCount(); label and combo thus share
    // the row.
    const int row = grid->rowCount();
    Label(grid, QStringLiteral("Kontenlänge (von-bis)"), row, 0);
    cbxDatevKLen = new QComboBox(grid->parentWidget());
    cbxDatevKLen->addItems({QStringLiteral("1-5"), QStringLiteral("2-6"), QStringLiteral("3-7"),
                            QStringLiteral("4-8"), QStringLiteral("5-9")});
    grid->addWidget(cbxDatevKLen, row, 1);
}

void TEinstFibu::BuildHalvex()
{
    QGridLayout *grid = nullptr;
    tsHalvex = SubPage(QStringLiteral("Schnittstelle Halvex"), grid);
    edtPfadBuchhaltung = OrdnerEdit(grid, QStringLiteral("Dateipfad für Halvex"));
    btnPfadBuchhaltungSuche = new QPushButton(QStringLiteral("finden"), grid->parentWidget());
    connect(btnPfadBuchhaltungSuche, &QPushButton::clicked, this, [this] { btnPfadBuchhaltungSucheClick(); });
    // rowCount() - 1 is the row the folder field has just opened, so the button must be added
    // before the next Edit call, or it would end up beside another field.
    grid->addWidget(btnPfadBuchhaltungSuche, grid->rowCount() - 1, 3);
    edtErlKto = Edit(grid, QStringLiteral("Erlöskonto"));
    edtErlKtoBar = Edit(grid, QStringLiteral("für Barrechnungen"));
    edtAufwKto = Edit(grid, QStringLiteral("Aufwand Kto."));
}

QWidget *TEinstFibu::DatenuebergabeTab()
{
    QGridLayout *grid = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *tab = Tab(grid, column);
    Label(grid, QStringLiteral("Buchung erstellen?"), 0, 0);
    Label(grid, QStringLiteral("Beleg"), 0, 1);
    Label(grid, QStringLiteral("Buchungstext"), 0, 2);
    for (int i = 0; i < 4; ++i) {
        // Row 0 holds the column headings, so table entry i sits in grid row i + 1: "RG" in row 1,
        // "ZA" in row 4. The controls are kept in Uebergabe for LSFibu and for hiding.
        TUebergabe &row = Uebergabe[size_t(i)];
        row.chkUebergabe = Box(grid, QString::fromUtf8(kUebergabe[i].Caption), i + 1, 0);
        row.edtBeleg = EditAt(grid, i + 1, 1);
        row.edtBuchtext = EditAt(grid, i + 1, 2);
    }
    const int row = grid->rowCount();
    Label(grid, QStringLiteral("übergebene Buchungen:"), row, 0);
    rbtArchivierArt = Auswahl(grid, row, 1,
                              {QStringLiteral("ins Archiv verschieben"), QStringLiteral("löschen"),
                               QStringLiteral("in Übergabedatei belassen")},
                              kArchivierArt);
    chkBuchZusammenfassen =
        Box(grid, QStringLiteral("bei Rechnungen/Bestellungen identische Erlös/Aufwandskonten zusammenfassen"));
    // Loaded and saved, but not for the user to change.
    edtBelegMaxLaenge = EditAt(grid, grid->rowCount(), 0);
    edtBelegMaxLaenge->setVisible(false);
    column->addStretch();
    return tab;
}

QWidget *TEinstFibu::KontenTab()
{
    QGridLayout *grid = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *tab = Tab(grid, column);
    edtGeldKto = Edit(grid, QStringLiteral("Geldkonto Zahlungseingang"));
    edtGeldKtoBar = Edit(grid, QStringLiteral("dito. für Barrechnungen"));
    edtAufwGeldKto = Edit(grid, QStringLiteral("Zahl.ausgang"));
    edtKunKtoMahngebuehr = Edit(grid, QStringLiteral("Konto Mahngebühr   Kunden"));
    // The supplier's label and field go into columns 2 and 3 of the row just opened by the
    // customer's field. A further Edit call in between would shift them one row down.
    Label(grid, QStringLiteral("Lieferanten"), grid->rowCount() - 1, 2);
    edtLfrKtoMahngebuehr = EditAt(grid, grid->rowCount() - 1, 3);
    edtKunKtoMahnzinsen = Edit(grid, QStringLiteral("Konto Mahnzinsen    Kunden"));
    Label(grid, QStringLiteral("Lieferanten"), grid->rowCount() - 1, 2);
    edtLfrKtoMahnzinsen = EditAt(grid, grid->rowCount() - 1, 3);
    auto *knoepfe = new QHBoxLayout;
    column->addLayout(knoepfe);
    // Jumps to the tax rate page within the same dialog; what was entered here stays in the
    // controls.
    btnKonten = Knopf(knoepfe, QStringLiteral("&Steuersätze"), "btnKonten", [this] { Dialog.ShowSheet(tsSteuersatz); });
    knoepfe->addStretch();
    column->addStretch();
    return tab;
}

QWidget *TEinstFibu::SonstigesTab()
{
    QGridLayout *grid = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *tab = Tab(grid, column);
    // Appending in table order keeps Sonstiges parallel to kSonstiges, on which LSFibu relies.
    for (const TSonstigesBox &sonstiges : kSonstiges)
        Sonstiges << Box(grid, QString::fromUtf8(sonstiges.Caption));
    column->addStretch();
    return tab;
}

// Brings the lower part of the page in line with the combo; it runs from the constructor, on a
// change of selection and after loading.
void TEinstFibu::comFibuAktivChange()
{
    const int position = comFibuAktiv->currentIndex();
    // A position outside the known range, such as -1 for no selection, falls back to the page
    // saying that no interface is active; the combo itself is not changed.
    pgcFibuArt->setCurrentIndex(position >= fbLedrano && position <= fbHalvex ? position : fbKeine);
    const bool halvex = position == fbHalvex;
    // With Halvex the invoice and purchase order rows disappear, while the two payment rows stay.
    // Returning to another interface shows them again with their contents.
    Uebergabe[kRowRG].SetVisible(!halvex);
    Uebergabe[kRowBE].SetVisible(!halvex);
}

void TEinstFibu::edtLedranoMandantNameCustomDlg()
{
    // Without a Ledrano path the picker does nothing. If the selection returns no value, both
    // fields keep their contents.
    if (edtLedranoPfad->text().isEmpty())
        return;
    if (const auto mandant = LedranoMandantWaehlen()) {
        Gewaehlt(edtLedranoMandantName, mandant->Name);
        Gewaehlt(edtLedranoMandantNr, QString::number(mandant->Nr));
    }
}

void TEinstFibu::edtLedranoStapelNameCustomDlg()
{
    if (edtLedranoPfad->text().isEmpty())
        return;
    // The number is read from the field, so a client just chosen counts before it is saved. Empty
    // or non-numeric text converts to 0, which is treated as no client chosen and answered with
    // the message.
    const int mandantNr = edtLedranoMandantNr->text().trimmed().toInt();
    if (mandantNr == 0) {
        MsgBox(QStringLiteral("Es wurde kein Mandant ausgewählt."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (const auto stapel = LedranoStapelWaehlen(mandantNr)) {
        Gewaehlt(edtLedranoStapelName, stapel->Name);
        Gewaehlt(edtLedranoStapelNr, QString::number(stapel->Nr));
    }
}

void TEinstFibu::btnPfadBuchhaltungSucheClick()
{
    // The field is overwritten only if a path was found; otherwise an entered path remains,
    // without a message.
    if (const auto pfad = HalvexRegistryPfad())
        Gewaehlt(edtPfadBuchhaltung, *pfad);
}

// Loads with load true and saves with it false, using the same keys both ways. Fields on hidden
// stack pages and in hidden rows are included.
void TEinstFibu::LSFibu(bool load)
{
    TBTSetup &setup = SysSetup();
    LSWerteCombo(setup, load, QStringLiteral("FibuAktiv"), comFibuAktiv, kFibuAktiv, fbKeine);
    if (load) {
        // Called explicitly because the combo sends no signal when loading leaves its index as it
        // was, for example at position 0.
        comFibuAktivChange();
        // Asked for on loading instead of being read from this page's settings. An empty answer
        // leaves both Ledrano pickers without effect.
        edtLedranoPfad->setText(ModuleRegistry().CallService(ServiceLedranoPfad).toString());
    }
    LSS(setup, load, QStringLiteral("LedranoMandantName"), edtLedranoMandantName);
    LSS(setup, load, QStringLiteral("LedranoMandantNr"), edtLedranoMandantNr);
    LSS(setup, load, QStringLiteral("LedranoStapelName"), edtLedranoStapelName);
    LSS(setup, load, QStringLiteral("LedranoStapelNr"), edtLedranoStapelNr);
    LSS(setup, load, QStringLiteral("DatevPfad"), edtDatevPfad);
    LSWerteCombo(setup, load, QStringLiteral("DatevKLen"), cbxDatevKLen, kDatevKLen);
    LSS(setup, load, QStringLiteral("PfadBuchhaltung"), edtPfadBuchhaltung);
    LSS(setup, load, QStringLiteral("Bu_GeldKto"), edtGeldKto);
    LSS(setup, load, QStringLiteral("Bu_AufwGeldKto"), edtAufwGeldKto);
    LSS(setup, load, QStringLiteral("Bu_GeldKtoBar"), edtGeldKtoBar);
    LSI(setup, load, QStringLiteral("FibuBelegMaxLaenge"), edtBelegMaxLaenge);
    for (int i = 0; i < 4; ++i) {
        // The code completes the key: "RG" gives "FibuRGUebergabe", "FibuRGBeleg" and
        // "FibuRGBuchtext".
        const QString code = QLatin1String(kUebergabe[i].Code);
        const TUebergabe &row = Uebergabe[size_t(i)];
        LSB(setup, load, QStringLiteral("Fibu%1Uebergabe").arg(code), row.chkUebergabe);
        LSS(setup, load, QStringLiteral("Fibu%1Beleg").arg(code), row.edtBeleg);
        LSS(setup, load, QStringLiteral("Fibu%1Buchtext").arg(code), row.edtBuchtext);
    }
    LSG(setup, load, QStringLiteral("FibuArchivierArt"), rbtArchivierArt.Boxes, kArchivierArt);
    LSB(setup, load, QStringLiteral("FibuBuchZusammenfassen"), chkBuchZusammenfassen);
    LSS(setup, load, QStringLiteral("Bu_ErlKto"), edtErlKto);
    LSS(setup, load, QStringLiteral("Bu_ErlKtoBar"), edtErlKtoBar);
    LSS(setup, load, QStringLiteral("Bu_AufwKto"), edtAufwKto);
    LSS(setup, load, QStringLiteral("FibuKunKtoMahngebuehr"), edtKunKtoMahngebuehr);
    LSS(setup, load, QStringLiteral("FibuKunKtoMahnzinsen"), edtKunKtoMahnzinsen);
    LSS(setup, load, QStringLiteral("FibuLfrKtoMahngebuehr"), edtLfrKtoMahngebuehr);
    LSS(setup, load, QStringLiteral("FibuLfrKtoMahnzinsen"), edtLfrKtoMahnzinsen);
    // Runs over the boxes actually created; each index is valid in kSonstiges because SonstigesTab
    // added one box per table entry.
    for (int i = 0; i < Sonstiges.size(); ++i)
        LSB(setup, load, QLatin1String(kSonstiges[i].Key), Sonstiges[i]);
}

TEinstPage MakeEinstFibu(TfrmEinstellungen &dialog)
{
    // Ties the new page to LSFibu, so that the dialog can load and save it through its page table
    // without knowing the class.
    return MakeEinstPage(new TEinstFibu(dialog), &TEinstFibu::LSFibu);
}

} // namespace Options
