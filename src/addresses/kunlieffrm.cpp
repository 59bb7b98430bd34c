/*
 * Lists the delivery addresses linked to a customer and lets the user add, remove, open or choose
 * one. StartCreate links the list to the customer object, and AfterCreate puts a data set over it
 * that feeds the remark memo. A new link takes two steps: DoNew opens a customer window for a
 * choice, and RcvAuswahl later stores the chosen address. StartDestroy takes the data set down
 * before the base class cleans up.
 */
#include "addresses/kunlieffrm.h"

#include "addresses/adressenfrm.h"
#include "addresses/adressengrid.h"
#include "base/dberror.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/znobjectdataset.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "model/adressen.h"
#include "model/articleerrors.h"
#include "model/kunliefobj.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmKunlief::TfrmKunlief(QWidget *parent) : TfrmAdrNebenfenster(parent)
{
    setWindowTitle(QStringLiteral("Kunden: Lieferadressen"));
}

TfrmKunlief::~TfrmKunlief() = default;

void TfrmKunlief::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    AllowNew = AllowDelete = true;
    TCustomAdressen *kunde = TAdressen::GetObj();
    FLieferadressen = TKunlief::GetObj();
    // Ties the list to the customer object before the grid and the window get hold of it.
    FLieferadressen->Set_LinkAdressen(kunde);
    TfraGridBase *frame = TfraGridBase::GetGridFrame<TfraGridQG5Kunlief>(this, FLieferadressen);
    SetObjekte(kunde, FLieferadressen, frame);
    // A double click triggers the same action as the toolbar's choose button, so both take one
    // path.
    frame->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { actTBAuswahl->trigger(); }); };
    dsLieferadressen = new TzdDataSource(this);
    memBemerkung = new TZNDBMemo(this);
    memBemerkung->setObjectName(QStringLiteral("memBemerkung"));
    memBemerkung->setReadOnly(true);
    memBemerkung->SetDataSource(dsLieferadressen);
    memBemerkung->SetDataField(QStringLiteral("ADRBEMERKUNG"));
    memBemerkung->setMaximumHeight(80);
    auto *bemerkung = new QLabel(QStringLiteral("Bemerkung:"));
    bemerkung->setBuddy(memBemerkung);
    Inhalt->addWidget(bemerkung);
    Inhalt->addWidget(memBemerkung);

    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBDelete, actTBAuswahl, actTBAuswahlCancel});
    actTBGoto->setToolTip(QStringLiteral("Lieferadresse aufrufen"));
    CreateToolbarButtons({actTBGoto, actTBClose});
    CreateHelpButton();
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { LieferadresseAufrufen(); }); });
    // Removes every receiver connected so far, so that a click runs Loeschen and no earlier
    // handler as well.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    frame->installEventFilter(this);
    // Key events go to the child widget that has the focus, so the filter must sit on the children
    // too. Children created after this loop are not covered.
    for (QWidget *child : frame->findChildren<QWidget *>())
        child->installEventFilter(this);
}

// The data set refers to the list object, so it is built only after StartCreate has fetched that
// object, and it is attached before the base class continues.
void TfrmKunlief::AfterCreate()
{
    FRows = std::make_unique<TZNObjectDataSet>(*FLieferadressen);
    dsLieferadressen->SetDataSet(FRows.get());
    TfrmAdrNebenfenster::AfterCreate();
}

// Order matters: the source lets go of the data set, the data set detaches from the list, and only
// then may the base class release its objects. The null checks cover a window that closes before
// AfterCreate has run.
void TfrmKunlief::StartDestroy()
{
    if (dsLieferadressen)
        dsLieferadressen->SetDataSet(nullptr);
    if (FRows)
        FRows->Detach();
    FRows.reset();
    TfrmAdrNebenfenster::StartDestroy();
    FLieferadressen = nullptr;
}

// Linked to the customer: without one the list is empty.
void TfrmKunlief::ListeOeffnen() { FLieferadressen->Open(); }

// Only starts the choice; nothing is written until RcvAuswahl gets the chosen address.
void TfrmKunlief::DoNew()
{
    if (!HatAdresse())
        return;
    const TFormClass *kunden = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden"));
    if (!kunden)
        return;
    // A second customer window: the class factory never hands the caller's own.
    if (TfrmZNBaseMDI *fenster = GetMDIForm(*kunden, this, 0, 0, false))
        fenster->Auswahl(this);
}

// A choice that is null or no address fails the cast and changes nothing, as does a list that is
// not open.
void TfrmKunlief::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    auto *adresse = dynamic_cast<TCustomAdressen *>(chosen);
    if (!adresse || !FLieferadressen->Get_Active())
        return;
    FLieferadressen->Insert();
    FLieferadressen->Set_LFDNRZWEITADRESSE(int(adresse->Get_LFDNR()));
    // The number of the linked address has just been set, so the joined fields are fetched again
    // for it.
    FLieferadressen->RefreshJoins();
    try {
        FLieferadressen->Post();
    } catch (const EDatabaseError &e) {
        // Leaves insert mode before anything else, so the failed record does not stay pending
        // while the message is shown or the error travels on. Only a violation of KUNLIEF_UK, an
        // address linked already, becomes a message; other database errors are raised again.
        FLieferadressen->Cancel();
        if (!IsUniqueViolationOf(e, QStringLiteral("KUNLIEF_UK")))
            throw;
        MsgBox(this, QStringLiteral("Dieser Kunde ist schon eingetragen."), MB_OK | MB_ICONWARNING);
    }
    DoPrintData();
}

void TfrmKunlief::Loeschen()
{
    // The row is checked first, so no password is asked when there is nothing to delete. A
    // DeleteRightIdent of 0 skips the password.
    if (!HatZeile() || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
        return;
    // Only the link goes; the address itself and a customer's standard
    // delivery address pointing to it stay.
    if (MsgBoxKeepingData(this, QStringLiteral("Diese Lieferadresse aus der Liste löschen?"), QStringLiteral("Achtung"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        == mrYes)
        FLieferadressen->Delete();
}

void TfrmKunlief::LieferadresseAufrufen()
{
    // Opens by the number of the linked address, not by the number of the link record.
    if (HatZeile())
        TfrmAdressen::SimpleOpen(this, FLieferadressen->Get_LFDNRZWEITADRESSE());
}

bool TfrmKunlief::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the list chooses (only while a caller waits for a choice).
    if (event->type() == QEvent::KeyPress && ActiveGridFrame
        && (watched == ActiveGridFrame || ActiveGridFrame->isAncestorOf(qobject_cast<QWidget *>(watched)))) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier
            && SelectionCaller()) {
            // Returning true consumes the key, so the grid does not act on it as well. Without a
            // waiting caller the key goes on to the base class.
            RunReportingErrors([this] { actTBAuswahl->trigger(); });
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}
