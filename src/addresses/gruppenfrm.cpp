/*
 * Lists the address groups in an upper grid with two mark columns and, on request, the addresses
 * of the current group below it. StartCreate builds the database objects, the marks and the grids;
 * OpenMDIForm then opens the groups. When the current group changes, PrintData closes the address
 * list and starts a countdown, at whose end DataRefreshTimer loads the list through AdressenLaden.
 * FGezeigteGruppe keeps the group key last printed, so printing the same group again reloads
 * nothing. Grid, marks and groups object refer to each other by plain pointers, which is why
 * StartDestroy takes them apart in a fixed order.
 */
#include "addresses/gruppenfrm.h"

#include "addresses/gruppeneditfrm.h"
#include "addresses/kontaktfenster.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/zngridmodel.h"
#include "forms/znformrights.h"
#include "model/adressen.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Links the column created in TfraGridQG5Gruppen::StartCreate with the lookup by name in
// TfrmGruppen::StartCreate; both have to use the same name.
constexpr const char *kAusschlussSpalte = "colAusschluss";

} // namespace

void TfraGridQG5Gruppen::StartCreate()
{
    TfraGridQG5::StartCreate();
    KontaktGrid(*this, "grdGruppen", true,
                {{"KURZBEZ", "Gruppe", 80},
                 {"BEZEICHNUNG", "Bezeichnung", 160},
                 {"ANGELEGTAM", "Seit", 110}, // date and time of day
                 {"FREIFELD1ZAHL", "Freifeld1 Zahl", 70},
                 {"FREIFELD2ZAHL", "Freifeld2 Zahl", 70},
                 {"FREIFELD4", "Freifeld 4", 90},
                 {"FREIFELD3", "Freifeld 3", 90},
                 {"BEMERKUNG", "Bemerkung", 160},
                 {"SORTIERUNG", "Sortierung", 60}},
                "KURZBEZ");
    // This column gets no database field. Its cells are filled by the UnboundText function that
    // the window installs. Inserting at position 2 needs a view that already holds at least two
    // columns, so KontaktGrid has to come first.
    TGridColumn ausschluss;
    ausschluss.Name = QLatin1String(kAusschlussSpalte);
    ausschluss.Caption = QStringLiteral("m. Ausschluss");
    ausschluss.Width = 70;
    Design.Views[0].Columns.insert(Design.Views[0].Columns.begin() + 2, ausschluss);
    // The view is handed over only now, with the extra column already in its list.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
}

void TfraGridQG5GrZuordAdr::StartCreate()
{
    TfraGridQG5::StartCreate();
    KontaktGrid(*this, "grdGrZuordAdr", false,
                {{"ADRNR", "AdrNr", 60},
                 {"ADRSUCHBEGRIFF", "Suchbegriff", 90},
                 {"ADRNAME", "Name", 140},
                 {"ADRVORNAME", "Vorname", 90},
                 {"ADRNAME2", "Name 2", 110},
                 {"ADRNAME3", "Name 3", 110},
                 {"ADRSTRASSE", "Straße", 120},
                 {"ADRLAND", "Land", 40},
                 {"ADRPLZ", "PLZ", 50},
                 {"ADRORT", "Ort", 100},
                 {"ADRTELEFON1", "Telefon", 90},
                 {"ADRTELEFON3", "Handy", 90},
                 {"ADRTELEFON2", "Telefon 2", 90},
                 {"ADRFAX", "Fax", 90},
                 {"ADREMAIL", "E-Mail", 120},
                 {"ADRINTERNET", "Internet", 120},
                 {"ADRAUFTRAGSSPERRE", "Auftragsperre", 60},
                 {"ADRSERIENBRIEFSPERRE", "S-Brief-Sperre", 60},
                 {"ADRSERIENEMAILSPERRE", "S-EMail-Sperre", 60},
                 {"ADRUMSATZ", "Umsatz", 80},
                 {"ADRFREIFELD1", "Freifeld 1", 80},
                 {"ADRFREIFELD2", "Freifeld 2", 80},
                 {"ADRFREIFELD3", "Freifeld 3", 80},
                 {"ADRFREIFELD4", "Freifeld 4", 80},
                 {"ADRFREIFELD5", "Freifeld 5", 80},
                 {"ADRFREIFELD6", "Freifeld 6", 80},
                 {"ADRFREIFELD7", "Freifeld 7", 80},
                 {"ADRFREIFELD8", "Freifeld 8", 80},
                 {"ADRFREIFELD9", "Freifeld 9", 80},
                 {"ADRFREIFELD10", "Freifeld 10", 80},
                 {"ADRANGELEGTAM", "Angelegt am", 80},
                 {"ADRGEAENDERTAM", "Geändert am", 80},
                 {"ADRGEAENDERTVON", "von", 40}});
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

// ---- shared by the group windows -------------------------------------------------------------------

void GruppenFensterGeschlossen(TfrmZNBase *sender)
{
    SendFormMessage(sender, 104);
    SendFormMessage(sender, 101);
}

// True only when there was a row, the user answered yes and the delete ran through; Loeschen
// refreshes the groups on that result alone. Without an open object or a current row it returns
// false and asks nothing.
bool GruppeLoeschen(QWidget *owner, TGruppen &gruppen)
{
    if (!gruppen.Get_Active() || !gruppen.ExistsDS())
        return false;
    if (MsgBoxKeepingData(owner,
                          QStringLiteral("Möchten Sie diese Gruppe wirklich löschen?\r\n\r\nHinweis:\r\nDie "
                                         "Adresszuordnungen werden ebenfalls gelöscht, jedoch nicht die Adressen."),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return false;
    DeleteAdrGruppe(gruppen);
    // Flagged after the delete, because a reload before it would still find the group in the
    // table.
    BTGGruppen().MustReload();
    return true;
}

// The caller owns the result, but the marks keep a plain pointer to the groups object and use its
// provider. They must therefore be released before that object, as StartDestroy does.
std::unique_ptr<TMark> GruppenMarks(TZNDBObject &gruppen, const QString &spalte)
{
    auto mark = std::make_unique<TMark>(&gruppen.ZNDBProvider());
    // User and column are set before Open, since together they decide which marks are loaded.
    mark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    mark->Set_ListField(spalte);
    mark->BoundObject = &gruppen;
    mark->Open();
    return mark;
}

// ---- the window ------------------------------------------------------------------------------------

TfrmGruppen::TfrmGruppen(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Adressgruppen"));
}

TfrmGruppen::~TfrmGruppen() = default;

void TfrmGruppen::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmGruppen"));
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = 0xA000;
    ChangeRightIdent = 0xA001;
    // Loeschen checks this right itself, because CreateAktionen replaces the handler of the delete
    // action.
    DeleteRightIdent = 0xA002;
    FGruppen = TGruppen::GetObjHandle();
    EditSchalterAn(*FGruppen);
    FGruppen->DisableFetchDynamic();
    FAdressen = TGrZuordAdr::GetObjHandle();
    ActiveZNDBObj = FGruppen.get();
    // The grid frame takes one Mark and gets the inclusion set. The exclusion set is shown and
    // toggled by this window's own functions below.
    FMarkIncl = GruppenMarks(*FGruppen, QStringLiteral("MGRUPPENLFDNR"));
    FMarkExcl = GruppenMarks(*FGruppen, QStringLiteral("MGRUPPENEXCLLFDNR"));

    fraGruppen = TfraGridBase::GetGridFrame<TfraGridQG5Gruppen>(this, FGruppen.get());
    fraGruppen->DBObject = FGruppen.get();
    fraGruppen->Mark = FMarkIncl.get();
    ActiveGridFrame = fraGruppen;
    // Looked up once and captured by value in both functions below, so they rely on the column
    // keeping this position in the view.
    const int ausschluss = fraGruppen->View()->IndexOf(QLatin1String(kAusschlussSpalte));
    // Asked for the text of cells without a field: "J" in the exclusion column when the row's key
    // is in FMarkExcl, otherwise empty. It reads FMarkExcl through this, so it has to be removed
    // before the marks are freed.
    fraGruppen->Model().UnboundText = [this, ausschluss](int row, int column) {
        return column == ausschluss && FMarkExcl->isMark(fraGruppen->Model().RowLfdnr(row)) ? QStringLiteral("J")
                                                                                            : QString();
    };
    fraGruppen->Model().TickColumns = {ausschluss};
    // The clicked row is not passed on. AusschlussUmschalten works on the current group, so the
    // click must already have made its row the current one.
    connect(fraGruppen->GridControl(), &QTableView::clicked, this, [this, ausschluss](const QModelIndex &index) {
        if (index.column() == ausschluss)
            RunReportingErrors([this] { AusschlussUmschalten(); });
    });
    // Has to run before CreateAdressenListe, which sets the check box created here.
    CreateAktionen();

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(fraGruppen);
    splitter->addWidget(CreateAdressenListe());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter, 1);
    resize(820, 600);
}

QWidget *TfrmGruppen::CreateAdressenListe()
{
    FAdressenPanel = new QWidget(this);
    auto *column = new QVBoxLayout(FAdressenPanel);
    auto *kopf = new QHBoxLayout;
    lblAnzahl = new QLabel(QStringLiteral("- - -"), FAdressenPanel);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    kopf->addWidget(new QLabel(QStringLiteral("Adressen zu dieser Gruppe:"), FAdressenPanel));
    kopf->addWidget(lblAnzahl, 1);
    column->addLayout(kopf);
    fraAdressen = TfraGridBase::GetGridFrame<TfraGridQG5GrZuordAdr>(FAdressenPanel, FAdressen.get());
    fraAdressen->DBObject = FAdressen.get();
    // Uses the object name given at the start of StartCreate; without it the stored grid settings
    // would have no prefix of this window.
    fraAdressen->GridSettingsPrefix = objectName();
    fraAdressen->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { GeheZu(); }); };
    column->addWidget(fraAdressen, 1);
    const bool zeigen = UserSetup().ReadBoolDef(QStringLiteral("GruppenShowAdressen"), false);
    // setChecked does not emit clicked, the signal AdressenAnzeigenKlick is connected to, so
    // restoring the setting loads nothing while the window is still being built.
    cbxAdressenAnzeigen->setChecked(zeigen);
    FAdressenPanel->setVisible(zeigen);
    const int hoehe = UserSetup().ReadIntegerDef(QStringLiteral("GruppenAdressenHeight"), 0);
    // A height of 0 means that none has been stored yet; the layout then decides.
    if (zeigen && hoehe > 0)
        FAdressenPanel->resize(FAdressenPanel->width(), hoehe);
    return FAdressenPanel;
}

void TfrmGruppen::CreateAktionen()
{
    // Disconnecting with two null arguments removes every receiver of the action's triggered
    // signal. Without it an already connected handler would run in addition to the one given here.
    const auto ersetze = [this](QAction *action, void (TfrmGruppen::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    ersetze(actTBDelete, &TfrmGruppen::Loeschen);
    ersetze(actTBGoto, &TfrmGruppen::GeheZu);
    ersetze(actTBRefresh, &TfrmGruppen::Aktualisieren);
    actMarkierAssistent = new QAction(QStringLiteral("Markier-Assistent"), this);
    actMarkierAssistent->setObjectName(QStringLiteral("actMarkierAssistent"));
    actMarkierAssistent->setToolTip(QStringLiteral("Adressen anhand von Gruppenzuordnungen automatisch markieren"));
    connect(actMarkierAssistent, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { OeffneFenster(QStringLiteral("TfrmGruppenAdrAssi"), this, 0); }); });
    cbxAdressenAnzeigen = new QCheckBox(QStringLiteral("Adressen anzeigen"), this);
    cbxAdressenAnzeigen->setObjectName(QStringLiteral("cbxAdressenAnzeigen"));
    connect(cbxAdressenAnzeigen, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { AdressenAnzeigenKlick(); }); });
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto});
    CreateToolbarButton(actMarkierAssistent, true);
    PlaceToolbarControl(cbxAdressenAnzeigen);
    AddToolbar({3});
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

// Settings are written first, while the widgets and objects still exist. The height is stored only
// while the list is shown, so a hidden panel does not overwrite the last useful value.
void TfrmGruppen::StartDestroy()
{
    fraAdressen->SaveGridSettings();
    UserSetup().WriteBool(QStringLiteral("GruppenShowAdressen"), cbxAdressenAnzeigen->isChecked());
    if (cbxAdressenAnzeigen->isChecked())
        UserSetup().WriteInteger(QStringLiteral("GruppenAdressenHeight"), FAdressenPanel->height());
    GruppenFensterGeschlossen(this);
    TfrmZNBaseMDI::StartDestroy();
    // The grid lets go of the marks before they are freed, and the marks go before FGruppen, to
    // which they are bound.
    fraGruppen->Mark = nullptr;
    fraGruppen->Model().UnboundText = nullptr;
    ActiveZNDBObj = nullptr;
    FMarkIncl.reset();
    FMarkExcl.reset();
    FAdressen.reset();
    FGruppen.reset();
}

void TfrmGruppen::OpenMDIForm(qint64 lfdnr)
{
    FGruppen->Open();
    // Key 0 asks for no particular group and keeps the position that Open left.
    if (lfdnr != 0)
        FGruppen->FindLfdnr(lfdnr);
    fraAdressen->LoadGridSettings();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    // The list follows two seconds after the window opens.
    SetDataRefreshTimer(1);
}

// Guards the reads of the group's key. The handle itself is tested too, because StartDestroy
// empties it.
bool TfrmGruppen::HatGruppe() const
{
    return FGruppen && FGruppen->Get_Active() && FGruppen->ExistsDS();
}

void TfrmGruppen::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const qint64 gruppe = HatGruppe() ? FGruppen->Get_LFDNR() : 0;
    // 0 stands for no group, and the field starts at -1, so the first print counts as a change
    // even in an empty table. Printing group 7 twice ends here the second time; moving from 7 to 9
    // goes on.
    if (gruppe == FGezeigteGruppe)
        return;
    FGezeigteGruppe = gruppe;
    lblAnzahl->setText(QStringLiteral("wird aktualisiert"));
    // Closed at once, so that the old group's addresses do not stand under the new group during
    // the countdown. GeheZu finds the list inactive and does nothing until it is loaded.
    FAdressen->Close();
    SetDataRefreshTimer(1);
}

void TfrmGruppen::DataRefreshTimer()
{
    AdressenLaden();
}

void TfrmGruppen::AdressenLaden()
{
    FAdressen->Close();
    const qint64 gruppe = HatGruppe() ? FGruppen->Get_LFDNR() : 0;
    if (!cbxAdressenAnzeigen->isChecked() || gruppe == 0) {
        // The grid has to follow the closed object, otherwise it would keep showing rows that are
        // gone.
        fraAdressen->Model().Reload();
        return;
    }
    // Started anew for each load, since an earlier large group may have left its row limit set.
    FAdressen->InitFilter();
    FAdressen->Set_FltGruppeLfdnr(gruppe);
    // Counted before the limit is set, so the label names the full number. With 730 addresses the
    // list gets 500 rows and the label reads "730 (auf 500 eingeschränkt)"; exactly 500 are loaded
    // without a limit.
    const int anzahl = FAdressen->GetCount();
    QString text = FormatNumber(anzahl, 0, true);
    if (anzahl > MaxAdressen) {
        FAdressen->Set_FltMaxRows(MaxAdressen);
        text = Format(QStringLiteral("%s (auf %s eingeschränkt)"), text, FormatNumber(MaxAdressen, 0, true));
    }
    lblAnzahl->setText(text);
    FAdressen->Open();
    fraAdressen->Model().Reload();
}

void TfrmGruppen::AdressenAnzeigenKlick()
{
    FAdressenPanel->setVisible(cbxAdressenAnzeigen->isChecked());
    // A list that is still open is shown again as it is. One that was closed by a group change is
    // loaded at once, without waiting for the countdown.
    if (cbxAdressenAnzeigen->isChecked() && !FAdressen->Get_Active())
        AdressenLaden();
}

void TfrmGruppen::DoNew()
{
    // The dialog works on this same object, already in insert state, so it receives no key. The
    // grid is refreshed afterwards whatever the outcome of the dialog.
    FGruppen->Insert();
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmGruppenEdit>(), FGruppen.get(), FMarkIncl.get());
    fraGruppen->Refresh();
}

bool TfrmGruppen::DoEdit()
{
    if (!HatGruppe() || !TfrmZNBaseMDI::DoEdit())
        return false;
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmGruppenEdit>(), FGruppen.get(), FMarkIncl.get());
    // Makes PrintData take the unchanged key for a new group. Otherwise it would return early and
    // the address list would keep its state from before the edit.
    FGezeigteGruppe = -1;
    DoPrintData();
    return true;
}

void TfrmGruppen::Loeschen()
{
    // The order matters: first a row, then the right, then the question, so nobody is asked about
    // a delete they may not perform.
    if (HatGruppe() && FormPasswordOK(DeleteRightIdent) && GruppeLoeschen(this, *FGruppen))
        FGruppen->Refresh(true);
}

void TfrmGruppen::Aktualisieren()
{
    // Both mark sets are read again before the grid is refreshed at the end, so that it draws the
    // new marks.
    FMarkIncl->Open();
    FMarkExcl->Open();
    AdressenLaden();
    FGruppen->Refresh(true);
    fraGruppen->Refresh();
}

void TfrmGruppen::GeheZu()
{
    if (cbxAdressenAnzeigen->isChecked() && FAdressen->Get_Active() && FAdressen->ExistsDS())
        OeffneAdresse(FAdressen->Get_ADRART(), FAdressen->Get_KUNDENLFDNR(), this);
}

void TfrmGruppen::AusschlussUmschalten()
{
    if (!HatGruppe())
        return;
    FMarkExcl->ToggleMark(FGruppen->Get_LFDNR());
    // A toggled mark changes no group row, so nothing else tells the grid to draw the exclusion
    // column again.
    fraGruppen->GridControl()->viewport()->update();
}
