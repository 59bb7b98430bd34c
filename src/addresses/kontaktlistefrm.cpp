/*
 * Shows the contacts of all addresses with a search panel, a filter tree and a grid. The panel's
 * fields reach the contact object through SetFilter, and WriteToFilterList and ReadFromFilterList
 * carry the same fields to and from a list of texts, so a new field has to be added to all three
 * and to ClearFilter. Object and mark store are shared with the grid and with the contact dialog.
 * The window also remembers the last current contact: OpenMDIForm reads its key and StartDestroy
 * writes it back if it has changed.
 */
#include "addresses/kontaktlistefrm.h"

#include "addresses/druckenadressen.h"
#include "addresses/kontaktefrm.h"
#include "addresses/kontaktegrid.h"
#include "addresses/kontaktfenster.h"
#include "addresses/kontaktlistevorgaben.h"
#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zddateedit.h"
#include "db/prgdata.h"
#include "forms/pagebar.h"
#include "forms/znfiltertree.h"
#include "model/kontaktdauer.h"
#include "printwindows/druckenfrm.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Stands for "no date" in the two date fields, because a QDateEdit has no empty value of its own.
// It is also day 0 of the saved day count, so both meanings fall together.
const QDate kKeinDatum(1899, 12, 30);

// The date as the filter list keeps it: days since 30.12.1899, 0 for none.
QString DatumText(const QDateEdit *edit)
{
    return QString::number(edit->date() == kKeinDatum ? 0 : kKeinDatum.daysTo(edit->date()));
}

// Reverses DatumText: "45000" gives 15.03.2023. A fraction is cut off, and text that is empty, not
// a number or not above 0 gives "no date".
void DatumLesen(QDateEdit *edit, const QString &text)
{
    const qint64 tage = qint64(text.toDouble());
    edit->setDate(tage > 0 ? kKeinDatum.addDays(tage) : kKeinDatum);
}

// Each item carries its filter value as data beside the visible text, so captions can change
// without touching saved filters that are found by value.
QComboBox *AuswahlBox(QWidget *parent, const char *name, std::initializer_list<std::pair<const char *, const char *>> items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const auto &[text, wert] : items)
        box->addItem(QString::fromUtf8(text), QString::fromUtf8(wert));
    return box;
}

} // namespace

TfrmKontaktliste::TfrmKontaktliste(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Kontakte"));
}

TfrmKontaktliste::~TfrmKontaktliste() = default;

// To be asked before the current row is used: it covers a missing object, a closed one and one
// without a row.
bool TfrmKontaktliste::HatKontakt() const
{
    return FKontakte && FKontakte->Get_Active() && FKontakte->ExistsDS();
}

void TfrmKontaktliste::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    NewRightIdent = 0x7000;
    ChangeRightIdent = 0x7001;
    DeleteRightIdent = 0x7002;
    DeleteQuestion = QStringLiteral("Möchten Sie diesen Kontakt wirklich löschen?");
    AutoPage = true;
    PageThreshold = 200;
    FKontakte = TKontakte::GetObjHandle();
    EditSchalterAn(*FKontakte);
    ActiveZNDBObj = FKontakte.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    CreatePanel(panel);
    layout->addWidget(panel);
    auto *splitter = new QSplitter(this);
    ncftMain = new TZNFilterTree(splitter);
    ncftMain->setObjectName(QStringLiteral("ncftMain"));
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5Kontaktliste>(splitter, FKontakte.get());
    grid->DBObject = FKontakte.get();
    splitter->addWidget(ncftMain);
    splitter->addWidget(grid);
    // Index 1 is the grid, as it was added second; it takes the additional width when the window
    // grows.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    layout->addWidget(NewPageBar(*this));
    ActiveGridFrame = grid;
    grid->OnGridDblClick = [this](QObject *) { KontaktDoppelklick(*this); };
    actTBGoto->setToolTip(QStringLiteral("Adresse bearbeiten"));
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto, actTBLupe, actTBNeuerTermin, actTBDrucken, actTBClose});
    CreateHelpButton();
    // Binds an action to a method of this window and runs it inside RunReportingErrors, so an
    // error in the command is reported and does not leave the Qt slot.
    const auto verbinde = [this](QAction *action, void (TfrmKontaktliste::*befehl)()) {
        connect(action, &QAction::triggered, this,
                [this, befehl] { RunReportingErrors([this, befehl] { (this->*befehl)(); }); });
    };
    verbinde(actTBGoto, &TfrmKontaktliste::GeheZu);
    verbinde(actTBLupe, &TfrmKontaktliste::ClearFilter);
    verbinde(actTBNeuerTermin, &TfrmKontaktliste::NeuerTermin);
    verbinde(actTBDrucken, &TfrmKontaktliste::Drucken);
}

void TfrmKontaktliste::CreatePanel(QWidget *panel)
{
    auto *felder = new QGridLayout(panel);
    // The position of an item is its value here: SetFilter and WriteToFilterList use the index and
    // not the data. Inserting or moving an item would change the meaning of filters already saved.
    comFilterart = AuswahlBox(panel, "comFilterart",
                           {{"Exakt", "0"}, {"Teilweise am Anfang", "1"}, {"Teilweise innerhalb des Feldes", "2"},
                            {"Teilweise am Ende", "3"}});
    // The first item of this box and of the three after it means "no restriction". ClearFilter and
    // ReadFromFilterList rely on that when they fall back to index 0.
    comArt = AuswahlBox(panel, "comArt", {{"Alle", ""}, {"Kunden", "K"}, {"Mitarbeiter", "M"}, {"Lieferanten", "L"}});
    comStatus = AuswahlBox(panel, "comStatus", {{"alle", "A"}, {"erledigt", "E"}, {"unerledigt", "U"}});
    comPrioritaet = AuswahlBox(panel, "comPrioritaet", {{"Alle", "0"}, {"Hoch", "1"}, {"Normal", "2"}, {"Niedrig", "3"}});
    comEingangAusgang = AuswahlBox(panel, "comEingangAusgang", {{"Alle", ""}, {"Eingang", "E"}, {"Ausgang", "A"}});
    comMitarbeiter = new QComboBox(panel);
    comMitarbeiter->setObjectName(QStringLiteral("comMitarbeiter"));
    comMitarbeiter->setEditable(true);
    const auto edit = [panel](const char *name) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    edtName = edit("edtName");
    edtName2 = edit("edtName2");
    edtSuchbegriff = edit("edtSuchbegriff");
    edtDauerVon = edit("edtDauerVon");
    edtDauerBis = edit("edtDauerBis");
    edtAnlass = edit("edtAnlass");
    const auto datum = [panel](const char *name) {
        auto *d = new TzdDateEdit(panel);
        d->setObjectName(QLatin1String(name));
        // Lets the field hold the day that means "no date"; SetFilter and DatumText test for
        // exactly this day.
        d->LeerErlauben(kKeinDatum);
        return d;
    };
    dtpDatumVon = datum("dtpDatumVon");
    dtpDatumBis = datum("dtpDatumBis");
    const struct {
        const char *Caption;
        QWidget *Control;
    } zeilen[] = {{"A&rt", comFilterart},        {"Art", comArt},
                  {"Status", comStatus},          {"Priorität", comPrioritaet},
                  {"Name", edtName},              {"Name 2/Firma", edtName2},
                  {"Suchbegriff", edtSuchbegriff}, {"Datum vom", dtpDatumVon},
                  {"Datum bis", dtpDatumBis},     {"Dauer von", edtDauerVon},
                  {"Dauer bis", edtDauerBis},     {"E/A", comEingangAusgang},
                  {"Mitarbeiter", comMitarbeiter}, {"Anlass", edtAnlass}};
    int i = 0;
    // Four pairs of label and control go into each row. "Anlass", the fourteenth entry with i =
    // 13, lands in row 3 with its label in column 2 and its control in column 3.
    for (const auto &z : zeilen) {
        auto *label = new QLabel(QString::fromUtf8(z.Caption), panel);
        label->setBuddy(z.Control);
        felder->addWidget(label, i / 4, (i % 4) * 2);
        felder->addWidget(z.Control, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    auto *suchen = new QPushButton(QStringLiteral("Su&che beginnen"), panel);
    suchen->setObjectName(QStringLiteral("btnSuche"));
    // This is the cell a sixteenth entry would get (i = 15: row 3, column 7), so the table above
    // can grow by one entry before it meets the button.
    felder->addWidget(suchen, 3, 7);
    connect(suchen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FltSuche(); }); });
}

void TfrmKontaktliste::AfterCreate()
{
    FMark = KontakteMark(*FKontakte);
    ActiveGridFrame->Mark = FMark.get();
    ncftMain->BenutzerLfdnr = LoggedUser().Get_ID();
    ncftMain->FilterID = 2;
    // User, filter number and this hook are set before SetupZNFilterTree, so they are in place
    // when the tree is set up. The hook enters the default filters for the logged-in user's
    // abbreviation.
    ncftMain->BeforeLoadTree = [](TZNFilterTree &tree) { KontaktlisteVorgabenEintragen(tree, PrgData().BenutzerKuerzel); };
    SetupZNFilter(*FKontakte, nullptr);
    // The panel fields and the free filter are saved under separate names; StartDestroy writes
    // both back under the same two.
    ReadFilter(QStringLiteral("KontaktlisteFlt"));
    ReadZNFilter(QStringLiteral("KontaktlisteZNFilter"));
    SetupZNFilterTree(*ncftMain);
    TfrmZNBaseMDI::AfterCreate();
}

void TfrmKontaktliste::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // Clearing the box would also lose what is chosen or typed, so the text is kept and put back
    // after filling. As the box is editable, an abbreviation that is no longer in the user list
    // survives too.
    const QString text = comMitarbeiter->currentText();
    comMitarbeiter->clear();
    // The blank entry lets the user choose "no staff member" from the list.
    comMitarbeiter->addItem(QString());
    BTGBenutzer().AutoReload();
    for (int i = 0; i < BTGBenutzer().count(); ++i)
        comMitarbeiter->addItem(BTGBenutzer().Get_Items(i)->KUERZEL);
    comMitarbeiter->setCurrentText(text);
}

void TfrmKontaktliste::StartDestroy()
{
    // The filters are written first, while the panel and the contact object still exist.
    if (FKontakte) {
        WriteFilter(QStringLiteral("KontaktlisteFlt"));
        WriteZNFilter(QStringLiteral("KontaktlisteZNFilter"));
        // Without a current row the old key stays stored, so closing on an empty result does not
        // lose the remembered place. An unchanged key is not written again.
        if (HatKontakt() && FKontakte->Get_LFDNR() != FCursor)
            UserSetup().WriteInteger(QStringLiteral("KontaktlisteCursor"), FKontakte->Get_LFDNR());
    }
    TfrmZNBaseMDI::StartDestroy();
    // Tree and grid give up their pointers before the things they point to are freed. The mark
    // store goes before the contact object, to which it is bound.
    if (ncftMain)
        ncftMain->ZNFilter = nullptr;
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = nullptr;
    FMark.reset();
    ActiveZNDBObj = nullptr;
    FKontakte.reset();
}

void TfrmKontaktliste::OpenMDIForm(qint64 lfdnr)
{
    // Read even when a certain contact is asked for, because StartDestroy compares against this
    // value.
    FCursor = UserSetup().ReadIntegerDef(QStringLiteral("KontaktlisteCursor"), 0);
    // A requested contact wins over the remembered one: with lfdnr 7 and a stored key 12 the call
    // gets 0 and 7, with lfdnr 0 it gets 12 and 0.
    OpenActiveZNDBObj(true, lfdnr ? 0 : FCursor, lfdnr);
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

// Carries each panel field into the contact object. Empty fields are passed on as well, so a
// restriction from an earlier search does not stay behind.
void TfrmKontaktliste::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    TKontakte &k = *FKontakte;
    k.Set_Filterart(comFilterart->currentIndex());
    k.Set_FltArt(comArt->currentData().toString());
    const QString status = comStatus->currentData().toString();
    // Done contacts give 1, open ones 2 and everything else 0, the value for "alle".
    k.Set_FltErledigt(status == u"E" ? 1 : status == u"U" ? 2 : 0);
    k.Set_FltPrioritaet(comPrioritaet->currentData().toInt());
    k.Set_FltAdrName(edtName->text());
    k.Set_FltAdrName2(edtName2->text());
    k.Set_FltAdrSuchbegriff(edtSuchbegriff->text());
    // The upper limit is the last millisecond of its day, since contacts carry a time: with "Datum
    // bis" 15.03. a contact of 14:30 that day is still inside. "No date" becomes a null QDateTime.
    const auto datum = [](const QDateEdit *edit, bool bis) {
        if (edit->date() == kKeinDatum)
            return QDateTime();
        return bis ? QDateTime(edit->date(), QTime(23, 59, 59, 999)) : QDateTime(edit->date(), QTime(0, 0));
    };
    k.Set_FltDatumVon(datum(dtpDatumVon, false));
    k.Set_FltDatumBis(datum(dtpDatumBis, true));
    // Both duration fields go through the same steps, each paired with the setter for its limit.
    for (const auto &[edit, setter] : {std::pair{edtDauerVon, &TCustomKontakte::Set_FltDauerVon},
                                       std::pair{edtDauerBis, &TCustomKontakte::Set_FltDauerBis}}) {
        const TBcd dauer = DauerFilterwert(edit->text());
        // A result below zero empties the field, so the rejected text does not stay visible; the
        // setter is called in either case.
        if (dauer < TBcd(0))
            edit->clear();
        (k.*setter)(dauer);
    }
    k.Set_FltEingangAusgang(comEingangAusgang->currentData().toString());
    k.Set_FltMitarbeiter(comMitarbeiter->currentText());
    k.Set_FltAnlass(edtAnlass->text());
}

// The key names are the contract with ReadFromFilterList; renaming one makes filters saved earlier
// lose that field.
void TfrmKontaktliste::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    // The index is stored, matching what SetFilter passes on. The other fixed boxes store their
    // item data, so their entries may be reordered as long as the first one stays in place.
    list.SetValues(QStringLiteral("Filterart"), QString::number(comFilterart->currentIndex()));
    list.SetValues(QStringLiteral("Art"), comArt->currentData().toString());
    list.SetValues(QStringLiteral("Status"), comStatus->currentData().toString());
    list.SetValues(QStringLiteral("Prioritaet"), comPrioritaet->currentData().toString());
    list.SetValues(QStringLiteral("Name"), edtName->text());
    list.SetValues(QStringLiteral("Name2"), edtName2->text());
    list.SetValues(QStringLiteral("Suchbegriff"), edtSuchbegriff->text());
    list.SetValues(QStringLiteral("DatumVon"), DatumText(dtpDatumVon));
    list.SetValues(QStringLiteral("DatumBis"), DatumText(dtpDatumBis));
    list.SetValues(QStringLiteral("DauerVon"), edtDauerVon->text());
    list.SetValues(QStringLiteral("DauerBis"), edtDauerBis->text());
    list.SetValues(QStringLiteral("EingangAusgang"), comEingangAusgang->currentData().toString());
    list.SetValues(QStringLiteral("Mitarbeiter"), comMitarbeiter->currentText());
    list.SetValues(QStringLiteral("Anlass"), edtAnlass->text());
}

void TfrmKontaktliste::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    const int art = list.Values(QStringLiteral("Filterart")).toInt();
    // Text that is not a number reads as 0, and a number outside the list, such as 7 with four
    // items, also falls back to "Exakt".
    comFilterart->setCurrentIndex(art >= 0 && art < comFilterart->count() ? art : 0);
    for (const auto &[box, key] : {std::pair{comArt, "Art"}, {comStatus, "Status"}, {comPrioritaet, "Prioritaet"},
                                   {comEingangAusgang, "EingangAusgang"}}) {
        // A value that no item carries, including one from a list without this key, selects the
        // first item and so lifts the restriction.
        const int index = box->findData(list.Values(QLatin1String(key)));
        box->setCurrentIndex(index >= 0 ? index : 0);
    }
    for (const auto &[edit, key] : {std::pair{edtName, "Name"}, {edtName2, "Name2"}, {edtSuchbegriff, "Suchbegriff"},
                                    {edtDauerVon, "DauerVon"}, {edtDauerBis, "DauerBis"}, {edtAnlass, "Anlass"}})
        edit->setText(list.Values(QLatin1String(key)));
    DatumLesen(dtpDatumVon, list.Values(QStringLiteral("DatumVon")));
    DatumLesen(dtpDatumBis, list.Values(QStringLiteral("DatumBis")));
    comMitarbeiter->setCurrentText(list.Values(QStringLiteral("Mitarbeiter")));
}

// Sets the restrictions back to empty but leaves comFilterart as chosen, since it says how text is
// compared and restricts nothing by itself. The method only changes the fields and starts no
// search of its own.
void TfrmKontaktliste::ClearFilter()
{
    for (QComboBox *box : {comArt, comStatus, comPrioritaet, comEingangAusgang})
        box->setCurrentIndex(0);
    for (QLineEdit *edit : {edtName, edtName2, edtSuchbegriff, edtDauerVon, edtDauerBis, edtAnlass})
        edit->clear();
    comMitarbeiter->setCurrentText(QString());
    dtpDatumVon->setDate(kKeinDatum);
    dtpDatumBis->setDate(kKeinDatum);
    comArt->setFocus();
}

void TfrmKontaktliste::DoNew()
{
    // There is no master here, so the new contact starts without an address taken from this
    // window.
    KontaktDialog(*this, *FKontakte, nullptr, FMark.get(), 2);
}

bool TfrmKontaktliste::DoEdit()
{
    // The row is tested first, so the base class is not asked to start an edit when there is
    // nothing to edit. If it refuses, the dialog stays closed.
    if (!HatKontakt() || !TfrmZNBaseMDI::DoEdit())
        return false;
    KontaktDialog(*this, *FKontakte, nullptr, FMark.get(), 0);
    return true;
}

void TfrmKontaktliste::GeheZu()
{
    if (!HatKontakt())
        return;
    // 0 is the key of "no address". With an address, the contact's kind decides which window
    // opens; a kind other than K, L or M opens none.
    if (FKontakte->Get_ADRESSENLFDNR() == 0)
        MsgBox(this, QStringLiteral("Es ist keine Adresse zugeordnet."), MB_OK | MB_ICONINFORMATION);
    else
        OeffneAdresse(FKontakte->Get_ART(), FKontakte->Get_ADRESSENLFDNR(), this);
}

void TfrmKontaktliste::NeuerTermin()
{
    KontaktNeuerTermin(*this, *FKontakte);
}

void TfrmKontaktliste::Drucken()
{
    // Stops when the pending edit cannot be posted, so no list is printed while a change is still
    // unsaved.
    if (!PostPendingEdit())
        return;
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenKontaktliste>(typ);
    };
    // The 0 stands where the window of a single address passes that address's key, as this list
    // belongs to no one address. The grid's current order is handed along for the printout.
    SimplePrint(this, klasse, QStringLiteral("Kontaktliste"), QStringLiteral("L"), 0, FKontakte.get(),
                ActiveGridFrame->OrderByData());
}
