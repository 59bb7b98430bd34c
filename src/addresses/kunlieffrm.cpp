#include "addresses/kunlieffrm.h"

#include "addresses/adressenfrm.h"
#include "addresses/adressengrid.h"
#include "base/dberror.h"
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

TfrmKunlief::TfrmKunlief(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Kunden: Lieferadressen"));
}

TfrmKunlief::~TfrmKunlief() = default;

void TfrmKunlief::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowDelete = true;
    OwnsObjects = true;
    FKunde = TAdressen::GetObj();
    FLieferadressen = TKunlief::GetObj();
    FLieferadressen->Set_LinkAdressen(FKunde);
    MasterZNDBObj = FKunde;
    ActiveZNDBObj = FLieferadressen;

    auto *layout = new QVBoxLayout(this);
    lblKunde = new QLabel;
    lblKunde->setObjectName(QStringLiteral("lblKunde"));
    layout->addWidget(lblKunde);
    TfraGridBase *frame = TfraGridBase::GetGridFrame<TfraGridQG5Kunlief>(this, FLieferadressen);
    frame->DBObject = FLieferadressen;
    layout->addWidget(frame, 1);
    ActiveGridFrame = frame;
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
    layout->addWidget(bemerkung);
    layout->addWidget(memBemerkung);

    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBDelete, actTBAuswahl, actTBAuswahlCancel});
    actTBGoto->setToolTip(QStringLiteral("Lieferadresse aufrufen"));
    CreateToolbarButtons({actTBGoto, actTBClose});
    CreateHelpButton();
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { LieferadresseAufrufen(); }); });
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    frame->installEventFilter(this);
    for (QWidget *child : frame->findChildren<QWidget *>())
        child->installEventFilter(this);
}

void TfrmKunlief::AfterCreate()
{
    FRows = std::make_unique<TZNObjectDataSet>(*FLieferadressen);
    dsLieferadressen->SetDataSet(FRows.get());
    TfrmZNBaseMDI::AfterCreate();
}

void TfrmKunlief::StartDestroy()
{
    if (dsLieferadressen)
        dsLieferadressen->SetDataSet(nullptr);
    if (FRows)
        FRows->Detach();
    FRows.reset();
    TfrmZNBaseMDI::StartDestroy();
    FKunde = nullptr;
    FLieferadressen = nullptr;
}

void TfrmKunlief::OpenMDIForm(qint64 lfdnr)
{
    // A record number that finds no customer leaves master and list empty.
    FKunde->OpenLfdnr(lfdnr);
    FLieferadressen->Open();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    DoPrintData();
}

void TfrmKunlief::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const bool kunde = FKunde && FKunde->Get_Active() && FKunde->ExistsDS();
    lblKunde->setText(kunde ? FKunde->Get_NR().trimmed() + QStringLiteral("  ")
                                  + (FKunde->Get_VORNAME() + QLatin1Char(' ') + FKunde->Get_NAME()).trimmed()
                            : QString());
}

void TfrmKunlief::DoNew()
{
    if (!FKunde->Get_Active() || !FKunde->ExistsDS())
        return;
    const TFormClass *kunden = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden"));
    if (!kunden)
        return;
    // A second customer window: the class factory never hands the caller's own.
    if (TfrmZNBaseMDI *fenster = GetMDIForm(*kunden, this, 0, 0, false))
        fenster->Auswahl(this);
}

void TfrmKunlief::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    auto *adresse = dynamic_cast<TCustomAdressen *>(chosen);
    if (!adresse || !FLieferadressen->Get_Active())
        return;
    FLieferadressen->Insert();
    FLieferadressen->Set_LFDNRZWEITADRESSE(int(adresse->Get_LFDNR()));
    FLieferadressen->RefreshJoins();
    try {
        FLieferadressen->Post();
    } catch (const EDatabaseError &e) {
        FLieferadressen->Cancel();
        if (!IsUniqueViolationOf(e, QStringLiteral("KUNLIEF_UK")))
            throw;
        MsgBox(this, QStringLiteral("Dieser Kunde ist schon eingetragen."), MB_OK | MB_ICONWARNING);
    }
    DoPrintData();
}

void TfrmKunlief::Loeschen()
{
    if (!FLieferadressen->Get_Active() || !FLieferadressen->ExistsDS()
        || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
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
    if (FLieferadressen->Get_Active() && FLieferadressen->ExistsDS())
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
            RunReportingErrors([this] { actTBAuswahl->trigger(); });
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}
