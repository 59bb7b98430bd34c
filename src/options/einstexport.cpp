// "Aufträge" / "Export", "Exportdefinitionen" and "Bestellungen" / "Export".

#include "options/einstexport.h"

#include "controls/zdcheckbox.h"
#include "controls/zdlabel.h"
#include "forms/atrexportmod.h"
#include "forms/setupcontrols.h"
#include "options/einstdefinitionen.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Options {

namespace {

// Builds the option pages for the automatic export of orders and purchase orders, and the entry of
// the page that edits the definitions' scripts. The Make functions at the end pair a page widget
// with the routine that loads and saves it, and the dialog calls that routine through its page
// table. The pages share the definition names through the edit fields of the order page, reached
// through the dialog, so a name just typed counts before OK. Definitions are numbered from 1 in
// captions, keys and stored positions, but from 0 in the array and the tabs.
const QStringList kExportTypen = {QStringLiteral("A"), QStringLiteral("X")};

// Turns the array index into the numbered settings key: "AtrExpTyp" with index 0 gives
// "AtrExpTyp1", with index 4 "AtrExpTyp5". Changing the offset would detach the values already
// stored.
QString DefKey(const char *name, int index) { return QLatin1String(name) + QString::number(index + 1); }

// "Nein" and one item per definition, the combo's position stored.
QComboBox *DefinitionCombo(QWidget *parent, const std::function<QString(int nr)> &caption)
{
    // "Nein" takes position 0, so a combo position equals the definition number and LSPosition can
    // store it unconverted. The caption function therefore receives numbers from 1, not array
    // indexes.
    auto *combo = new QComboBox(parent);
    combo->addItem(QStringLiteral("Nein"));
    for (int nr = 1; nr <= TEinstExport::Anzahl; ++nr)
        combo->addItem(caption(nr));
    return combo;
}

// The position, written at every save; an unknown stored one selects
// nothing and stays as it is.
void LSPosition(TSetup &setup, bool load, const QString &key, QComboBox *combo)
{
    if (load) {
        // With "Nein" and five definitions the count is 6: a stored 3 selects definition 3, while
        // 6 or -2 gives -1. The save branch then skips -1, so the stored number is not overwritten
        // until the user picks an entry.
        const int position = setup.ReadInteger(key);
        combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
    } else if (combo->currentIndex() >= 0) {
        setup.WriteInteger(key, combo->currentIndex());
    }
}

// Null when the order page is not registered or the widget has another type; callers have to check
// before using the result.
TEinstExport *ExportSeite(TfrmEinstellungen &dialog)
{
    return qobject_cast<TEinstExport *>(dialog.Page(tsAtrExport));
}

// Reads the edit field rather than the settings, so the result follows unsaved typing. nr must lie
// between 1 and Anzahl, because nr - 1 indexes the array unchecked; without the order page the
// name is empty.
QString DefinitionName(TfrmEinstellungen &dialog, int nr)
{
    TEinstExport *page = ExportSeite(dialog);
    return page ? page->Definitionen[size_t(nr - 1)].edtName->text() : QString();
}

// Kept as UTF-8 bytes and converted with fromUtf8 where the script page is made; reading it as
// Latin-1 would garble the umlauts.
const char *const kExportInfo =
    "Mit Strg+Leertaste öffnen Sie die Liste der Befehle und Feldnamen.\n\n"
    "!BeginAuftrag ... !EndAuftrag\nDer Block wird für jeden Auftrag einmal geschrieben.\n\n"
    "!BeginAtrpos ... !EndAtrpos\nDer Block wird für jede Auftragsposition einmal geschrieben.\n\n"
    "!EncodeXML\nAlle Feldwerte werden für XML kodiert (&, <, > usw.).\n\n"
    "!Trim\nFührende und folgende Leerzeichen der Feldwerte werden entfernt.\n\n"
    "!FormatDateTime <Format>\nDatumswerte werden ab hier im angegebenen Format ausgegeben:\n"
    "y = Jahr, m = Monat, d = Tag, h = Stunde, n = Minute, s = Sekunde\n"
    "z.B. !FormatDateTime dd.mm.yyyy\n\n"
    "Felder werden mit # angegeben, z.B. #Auftrag.Auftragnr oder #Atrpos.Menge.";

} // namespace

// ---- "Aufträge" / "Export" ---------------------------------------------------------------------

TEinstExport::TEinstExport(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Aufträge - Export"))
{
    QGridLayout *daten = Gruppe(QStringLiteral("Definitionsdaten"));
    // Has to exist before the loop, since DefinitionTab uses it as the parent of the tabs it
    // creates. The loop also fills Definitionen, whose pointers LSAtrExport and DefinitionName
    // follow without a check.
    pgcDefinitionen = new QTabWidget(daten->parentWidget());
    for (int i = 0; i < Anzahl; ++i)
        pgcDefinitionen->addTab(DefinitionTab(i), QString::number(i + 1));
    daten->addWidget(pgcDefinitionen, 0, 0);

    QGridLayout *druck = Gruppe(QStringLiteral("Auftragsdruck"));
    auto vonDefinition = [](int nr) { return QStringLiteral("Von Definition %1").arg(nr); };
    Label(druck, QStringLiteral("Rechnungen beim Ausdruck automatisch exportieren:"), 0, 0);
    // Mind the member names: this combo belongs to plain printing, while cbxBeiDruckenDef below
    // belongs to printing as e-mail. Their settings keys follow the same pattern.
    cbxBeiDruckenNoMailDef = DefinitionCombo(druck->parentWidget(), vonDefinition);
    druck->addWidget(cbxBeiDruckenNoMailDef, 0, 1);
    Label(druck, QStringLiteral("Rechnungen beim Ausdruck als E-Mail automatisch exportieren:"), 1, 0);
    cbxBeiDruckenDef = DefinitionCombo(druck->parentWidget(), vonDefinition);
    druck->addWidget(cbxBeiDruckenDef, 1, 1);
    chkBeiDruckenSendDef = Box(druck, QStringLiteral("Import-Definition als zusätzliche Anlage mitsenden"));
}

// Builds the fields of one definition and records them in Definitionen at the same index, which
// ties tab, array element and numbered keys together: index 1 is the tab "2" and the keys ending
// in 2.
QWidget *TEinstExport::DefinitionTab(int index)
{
    auto *tab = new QWidget(pgcDefinitionen);
    auto *grid = new QGridLayout(tab);
    TDefinition &definition = Definitionen[size_t(index)];
    definition.edtName = Edit(grid, QStringLiteral("Bezeichnung"));
    // The label opens a new row at rowCount(), which raises the count by one; the combo then uses
    // rowCount() - 1 to land beside it. With a count of 2, both end up in row 2.
    Label(grid, QStringLiteral("Typ"), grid->rowCount(), 0);
    definition.cbxTyp = new QComboBox(tab);
    // The order must match kExportTypen, which supplies the stored codes by position: "ASCII" goes
    // with "A" and "XML" with "X".
    definition.cbxTyp->addItems({QStringLiteral("ASCII"), QStringLiteral("XML")});
    grid->addWidget(definition.cbxTyp, grid->rowCount() - 1, 1);
    definition.edtVerzeichnis = OrdnerEdit(grid, QStringLiteral("Exportverzeichnis"));
    definition.edtDateiname = Edit(grid, QStringLiteral("Dateiname"));
    definition.edtAppStart = Edit(grid, QStringLiteral("Nach dem Export folgendes Programm aufrufen"));
    definition.edtAppParam = Edit(grid, QStringLiteral("Folgenden Parameter übergeben"));
    return tab;
}

// One routine serves both directions: the helpers read into the controls when load is true and
// write from them when it is false. A new field needs a single line here, which keeps the key
// identical for loading and saving.
void TEinstExport::LSAtrExport(bool load)
{
    TBTSetup &setup = SysSetup();
    LSPosition(setup, load, QStringLiteral("AtrExpBeiDruckenNoMailDef"), cbxBeiDruckenNoMailDef);
    LSPosition(setup, load, QStringLiteral("AtrExpBeiDruckenDef"), cbxBeiDruckenDef);
    for (int i = 0; i < Anzahl; ++i)
        LSWerteCombo(setup, load, DefKey("AtrExpTyp", i), Definitionen[size_t(i)].cbxTyp, kExportTypen);
    LSB(setup, load, QStringLiteral("AtrExpBeiDruckenSendDef"), chkBeiDruckenSendDef);
    for (int i = 0; i < Anzahl; ++i) {
        const TDefinition &definition = Definitionen[size_t(i)];
        LSS(setup, load, DefKey("AtrExpName", i), definition.edtName);
        // The folder goes to SysSetupBin, unlike the other fields of the definition, which use
        // SysSetup. Moving it to the other store would lose the folders already saved.
        LSS(SysSetupBin(), load, DefKey("AtrExpVerzeichnis", i), *definition.edtVerzeichnis);
        LSS(setup, load, DefKey("AtrExpDateiname", i), definition.edtDateiname);
        LSS(setup, load, DefKey("AtrExpAppStart", i), definition.edtAppStart);
        LSS(setup, load, DefKey("AtrExpAppParam", i), definition.edtAppParam);
    }
}

// ---- "Bestellungen" / "Export" -----------------------------------------------------------------

TEinstBstExport::TEinstBstExport(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Bestellungen - Export"))
{
    QGridLayout *druck = Gruppe(QStringLiteral("Bestelldruck"));
    // The captions start as bare numbers such as "1: ", because the names come from another page;
    // Beschriften fills them in before this page is shown.
    auto nummer = [](int nr) { return QStringLiteral("%1: ").arg(nr); };
    Label(druck, QStringLiteral("Preisanfragen beim Ausdruck autom. exportieren"), 0, 0);
    cbxBeiDruckenBA = DefinitionCombo(druck->parentWidget(), nummer);
    druck->addWidget(cbxBeiDruckenBA, 0, 1);
    Label(druck, QStringLiteral("Bestellungen beim Ausdruck autom. exportieren"), 1, 0);
    cbxBeiDruckenBE = DefinitionCombo(druck->parentWidget(), nummer);
    druck->addWidget(cbxBeiDruckenBE, 1, 1);
    chkBeiDruckenSendDef = Box(druck, QStringLiteral("Import-Definition als zusätzliche Anlage mitsenden"));

    lblShowAtrExportData = new TzdHotLabel(druck->parentWidget());
    lblShowAtrExportData->SetCaption(QStringLiteral("Definitionsdaten anzeigen"));
    lblShowAtrExportData->OnClick = [this](QObject *) { lblShowAtrExportDataClick(); };
    druck->addWidget(lblShowAtrExportData, druck->rowCount(), 0);
    lblShowAtrExpDefData = new TzdHotLabel(druck->parentWidget());
    lblShowAtrExpDefData->SetCaption(QStringLiteral("Exportdefinitionen anzeigen"));
    lblShowAtrExpDefData->OnClick = [this](QObject *) { lblShowAtrExpDefDataClick(); };
    druck->addWidget(lblShowAtrExpDefData, druck->rowCount(), 0);
}

// Starts at item 1 so that "Nein" at position 0 keeps its text. Texts are replaced in place
// instead of refilling the combo, which would drop the selection.
void TEinstBstExport::Beschriften()
{
    // The name is inserted by the last arg call, so a "%1" typed in a name is not taken for a
    // placeholder. Definition 2 named "Rechnung" becomes "2: Rechnung".
    for (QComboBox *combo : {cbxBeiDruckenBA, cbxBeiDruckenBE})
        for (int nr = 1; nr <= TEinstExport::Anzahl; ++nr)
            combo->setItemText(nr, QStringLiteral("%1: %2").arg(nr).arg(DefinitionName(Dialog, nr)));
}

// Stores the positions and not the captions, so renaming a definition leaves the chosen export
// intact.
void TEinstBstExport::LSBstExport(bool load)
{
    TBTSetup &setup = SysSetup();
    LSPosition(setup, load, QStringLiteral("BstExpBeiDruckenBA"), cbxBeiDruckenBA);
    LSPosition(setup, load, QStringLiteral("BstExpBeiDruckenBE"), cbxBeiDruckenBE);
    LSB(setup, load, QStringLiteral("BstExpBeiDruckenSendDef"), chkBeiDruckenSendDef);
}

void TEinstBstExport::lblShowAtrExportDataClick() { Dialog.ShowSheet(tsAtrExport); }

void TEinstBstExport::lblShowAtrExpDefDataClick()
{
    // Carries the tab selected on the order page over to the script page before switching: tab
    // index 2 opens definition 3. If either page is missing, this step is skipped and ShowSheet
    // still runs.
    auto *definitionen = qobject_cast<TEinstDefinitionen *>(Dialog.Page(tsAtrExportDefinitionen));
    if (TEinstExport *exportSeite = ExportSeite(Dialog); definitionen && exportSeite)
        definitionen->ZeigeDefinition(exportSeite->pgcDefinitionen->currentIndex() + 1);
    Dialog.ShowSheet(tsAtrExportDefinitionen);
}

// ---- the page table's entries ------------------------------------------------------------------

TEinstPage MakeEinstAtrExport(TfrmEinstellungen &dialog)
{
    return MakeEinstPage(new TEinstExport(dialog), &TEinstExport::LSAtrExport);
}

TEinstPage MakeEinstAtrExportDefinitionen(TfrmEinstellungen &dialog)
{
    // The lambda for the names holds the dialog by reference and looks the name up at the time of
    // the call, so the dialog must outlive this entry. The completion list likewise comes from a
    // fresh TAtrExport per call.
    return MakeEinstDefinitionen(dialog, {.Banner = QStringLiteral("Aufträge - Exportdefinitionen"),
                                          .KeyPrefix = QStringLiteral("AtrExpDefData"),
                                          .InfoText = QString::fromUtf8(kExportInfo),
                                          .Form = KommaForm(),
                                          .Completions = [] { return TAtrExport().CompletionList(); },
                                          .Name = [&dialog](int nr) { return DefinitionName(dialog, nr); }});
}

TEinstPage MakeEinstBstExport(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstBstExport(dialog);
    TEinstPage entry = MakeEinstPage(page, &TEinstBstExport::LSBstExport);
    // Loading happens once, but the names can change on the order page afterwards, so the captions
    // are renewed through this hook. It keeps a plain pointer to the page, which must live as long
    // as the entry.
    entry.BeforeShow = [page] { page->Beschriften(); };
    return entry;
}

} // namespace Options
