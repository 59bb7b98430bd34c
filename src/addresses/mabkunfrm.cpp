/*
 * Serves two windows that hang off one staff record: the customers assigned to it and the sales
 * documents that carry it. In both, StartCreate gets the list object, hands it to the base window
 * together with the staff object and a grid, and wires the toolbar. ListeOeffnen then ties the
 * list to the staff member by closing it, setting the filter and opening it again. The commands
 * work on the current row of that list, so they first ask HatZeile, while printing needs only the
 * staff member.
 */
#include "addresses/mabkunfrm.h"

#include "addresses/adressenfrm.h"
#include "addresses/adressengrid.h"
#include "addresses/druckenadressen.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "forms/moduleregistry.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "model/adressen.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The staff member's record number as a list filter; none (no staff member
// shown) finds nothing.
qint64 FilterNummer(const TCustomAdressen *adresse, bool hat) { return hat ? adresse->Get_LFDNR() : -1; }

} // namespace

// ---- customers of a representative
// -----------------------------------------------------------

TfrmMabKun::TfrmMabKun(QWidget *parent) : TfrmAdrNebenfenster(parent)
{
    setWindowTitle(QStringLiteral("Kunden des Vertreters/Mitarbeiters"));
}

void TfrmMabKun::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    AllowDelete = true;
    FKunden = TKunde::GetObj();
    SetObjekte(TMitarbeiter::GetObj(), FKunden, TfraGridBase::GetGridFrame<TfraGridQG5MabKun>(this, FKunden));
    ActiveGridFrame->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { AdresseBearbeiten(); }); };
    AddToolbar({0});
    actTBGoto->setToolTip(QStringLiteral("Adresse bearbeiten"));
    CreateToolbarButtons({actTBRefresh, actTBDelete, actTBGoto, actTBDrucken, actTBClose});
    CreateHelpButton();
    // Drops whatever was connected to the delete action before, so that a click runs Loeschen
    // alone. It has to stay after CreateToolbarButtons and before the connect below, which it
    // would otherwise remove as well.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { AdresseBearbeiten(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
}

void TfrmMabKun::StartDestroy()
{
    TfrmAdrNebenfenster::StartDestroy();
    // The object came from GetObj and is not deleted here; only the pointer is dropped, after the
    // base class has finished its own teardown.
    FKunden = nullptr;
}

void TfrmMabKun::ListeOeffnen()
{
    FKunden->Close();
    // Set between Close and Open, so the list is read with the new number. Without a staff member
    // the filter is -1 and not 0, because 0 is what Loeschen writes into customers who have no
    // representative.
    FKunden->Set_FltVertreterLfdnr(FilterNummer(Adresse(), HatAdresse()));
    FKunden->Open();
}

void TfrmMabKun::Loeschen()
{
    // The password is asked only when there is a row to detach and a delete right is set; a
    // DeleteRightIdent of 0 skips the question.
    if (!HatZeile() || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Soll der Kunde wirklich nicht mehr "
                                         "diesem Vertreter zugeordnet werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // Only the customer's link goes; his documents keep their representative.
    FKunden->Edit();
    FKunden->Set_VERTRETERLFDNR(0);
    FKunden->Post();
    // The customer no longer matches the filter, so the list is read again to take him out of it.
    ListeOeffnen();
}

void TfrmMabKun::AdresseBearbeiten()
{
    if (HatZeile())
        TfrmAdressen::SimpleOpen(this, FKunden->Get_LFDNR());
}

void TfrmMabKun::Drucken()
{
    if (!HatAdresse())
        return;
    // A factory: each call makes a new print object for the given type and passes its ownership to
    // the caller.
    const TDruckenClass klasse
        = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> { return std::make_unique<TDruckenMabKun>(typ); };
    // The staff number selects whose customers are printed, and the grid's order data goes along
    // with it.
    SimplePrint(this, klasse, QStringLiteral("MabKun"), QStringLiteral("L"), Adresse()->Get_LFDNR(), Adresse(),
                ActiveGridFrame->OrderByData());
}

// ---- commission of a representative
// ----------------------------------------------------------

TfrmMabProvision::TfrmMabProvision(QWidget *parent) : TfrmAdrNebenfenster(parent)
{
    setWindowTitle(QStringLiteral("Provision des Vertreters/Mitarbeiters"));
}

// The boxes must exist before ListeOeffnen runs, because it reads both of them. FStart stays true
// until the last line, so a toggle during the setup reloads nothing.
void TfrmMabProvision::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    auto *boxen = new QHBoxLayout;
    chkBezahlt = new QCheckBox(QStringLiteral("Bezahlte Provisionen"));
    chkBezahlt->setObjectName(QStringLiteral("chkBezahlt"));
    chkUnbezahlt = new QCheckBox(QStringLiteral("Unbezahlte Provisionen"));
    chkUnbezahlt->setObjectName(QStringLiteral("chkUnbezahlt"));
    boxen->addWidget(chkBezahlt);
    boxen->addWidget(chkUnbezahlt);
    boxen->addStretch();
    Inhalt->addLayout(boxen);
    FBelege = TAuftrag::GetObj();
    SetObjekte(TMitarbeiter::GetObj(), FBelege, TfraGridBase::GetGridFrame<TfraGridQG5MabProvision>(this, FBelege));
    ActiveGridFrame->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { BelegAufrufen(); }); };
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBGoto, actTBDrucken, actTBClose});
    CreateHelpButton();
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { BelegAufrufen(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] {
        MsgBox(this,
               QStringLiteral("Um die Provisionsliste zu drucken, rufen Sie bitte den Menupunkt "
                              "Aufträge/Drucken/Provisionsabrechnung auf."),
               MB_OK | MB_ICONINFORMATION);
    });
    // The saved ticks are restored before the toggled signals are connected; both boxes start
    // unticked when nothing is stored, which lists every document.
    chkBezahlt->setChecked(UserSetup().ReadBoolDef(QStringLiteral("MabProvFltBezahlt"), false));
    chkUnbezahlt->setChecked(UserSetup().ReadBoolDef(QStringLiteral("MabProvFltUnbezahlt"), false));
    for (QCheckBox *box : {chkBezahlt, chkUnbezahlt})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!FStart)
                RunReportingErrors([this] {
                    ListeOeffnen();
                    DoPrintData();
                });
        });
    FStart = false;
}

void TfrmMabProvision::StartDestroy()
{
    // The boxes are null when StartCreate has not created them, and then the stored settings stay
    // as they are. The ticks are saved before the base class tears the window down.
    if (chkBezahlt) {
        UserSetup().WriteBool(QStringLiteral("MabProvFltBezahlt"), chkBezahlt->isChecked());
        UserSetup().WriteBool(QStringLiteral("MabProvFltUnbezahlt"), chkUnbezahlt->isChecked());
    }
    TfrmAdrNebenfenster::StartDestroy();
    FBelege = nullptr;
}

void TfrmMabProvision::ListeOeffnen()
{
    FBelege->Close();
    // Exactly one box ticked filters; both or none list every document.
    const bool bezahlt = chkBezahlt->isChecked(), unbezahlt = chkUnbezahlt->isChecked();
    // Paid alone gives 1, unpaid alone gives 2. When the two are equal the result is 0, whether
    // both are ticked or neither is.
    FBelege->Set_FltProvisionBezahlt(bezahlt == unbezahlt ? 0 : bezahlt ? 1 : 2);
    FBelege->Set_FltVertreterLfdnr(FilterNummer(Adresse(), HatAdresse()));
    FBelege->Open();
}

// The focused column decides what opens. On AUFTRAGNR it is the document, and the method ends
// there even if TfrmAuftrag is not registered, so the customer does not open in its place. With
// another column, or none focused, the customer opens unless his number is 0.
void TfrmMabProvision::BelegAufrufen()
{
    if (!HatZeile())
        return;
    const TField *spalte = ActiveGridFrame->FocusedField();
    if (spalte && spalte->FieldName() == u"AUFTRAGNR") {
        if (const TFormClass *auftraege = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag")))
            GetMDIForm(*auftraege, this, 0, FBelege->Get_LFDNR(), false);
        return;
    }
    if (FBelege->Get_KUNDENLFDNR() != 0)
        TfrmAdressen::SimpleOpen(this, FBelege->Get_KUNDENLFDNR());
}
