/*
 * Shows and edits the contacts of one address and supplies, as free functions, commands that need
 * only a window and a contact object. The window owns one contact object, and its grid, its mark
 * store and the contact dialog all work on that same object. StartCreate builds object, grid and
 * toolbar, AfterCreate adds marks and filter, and PrintMasterData links the object to the current
 * address and opens it.
 */
#include "addresses/kontaktefrm.h"

#include "addresses/druckenadressen.h"
#include "addresses/kontakteeditfrm.h"
#include "addresses/kontaktegrid.h"
#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "db/prgdata.h"
#include "printwindows/druckenfrm.h"
#include "schema/markobj.h"
#include "shell/btkvcommands.h"

#include <QAction>
#include <QVBoxLayout>

// The store keeps a plain pointer to the contact object, so its owner has to release it before
// that object. User and list field are set before Open so that they are in place when it runs.
std::unique_ptr<TMark> KontakteMark(TKontakte &kontakte)
{
    auto mark = std::make_unique<TMark>(&kontakte.ZNDBProvider());
    mark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    mark->Set_ListField(QStringLiteral("MKONTAKTELFDNR"));
    mark->BoundObject = &kontakte;
    mark->Open();
    return mark;
}

void KontaktDialog(TfrmZNBaseMDI &fenster, TKontakte &kontakte, TZNDBObject *master, TMark *mark, quint8 modus)
{
    // A new contact can be asked for while the list is still closed; the dialog then gets an open
    // object all the same.
    if (!kontakte.Get_Active())
        kontakte.OpenEmpty();
    auto *dialog = static_cast<TfrmKontakteEdit *>(GetMDIDialog(TFormClass::Of<TfrmKontakteEdit>(), &fenster, &kontakte,
                                                                0, fenster.ActiveGridFrame, master, nullptr, modus));
    if (dialog)
        dialog->SetMark(mark);
}

void KontaktNeuerTermin(TfrmZNBaseMDI &fenster, TKontakte &kontakte)
{
    // The tests run from left to right: the pending edit is posted last, and a refused post sends
    // nothing, so the number sent is read after the row was posted.
    if (kontakte.Get_Active() && kontakte.ExistsDS() && fenster.PostPendingEdit())
        SendeAnKuvara(bcNewAppmntByCont, kontakte.Get_LFDNR());
}

void KontaktDoppelklick(TfrmZNBaseMDI &fenster)
{
    // The change goes through the action, so a double click takes the same path as the command
    // itself. Outside selection mode nothing happens without a current row.
    RunReportingErrors([&fenster] {
        if (fenster.SelectionCaller())
            fenster.ChooseSelection();
        else if (fenster.ActiveZNDBObj && fenster.ActiveZNDBObj->Get_Active() && fenster.ActiveZNDBObj->ExistsDS())
            fenster.actTBChange->trigger();
    });
}

TfrmKontakte::TfrmKontakte(QWidget *parent) : TfrmAdresseDetail(parent)
{
    setWindowTitle(QStringLiteral("Kontakte"));
}

// Defaulted here and not in the header, where TMark is only declared: deleting the mark store
// needs the complete type.
TfrmKontakte::~TfrmKontakte() = default;

void TfrmKontakte::StartCreate()
{
    TfrmAdresseDetail::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    NewRightIdent = 0x7000;
    ChangeRightIdent = 0x7001;
    DeleteRightIdent = 0x7002;
    DeleteQuestion = QStringLiteral("Möchten Sie diesen Kontakt wirklich löschen?");
    FKontakte = TKontakte::GetObjHandle();
    EditSchalterAn(*FKontakte);
    ActiveZNDBObj = FKontakte.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5Kontakte>(this, FKontakte.get());
    grid->DBObject = FKontakte.get();
    layout->addWidget(grid);
    ActiveGridFrame = grid;
    grid->OnGridDblClick = [this](QObject *) { KontaktDoppelklick(*this); };
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBNeuerTermin, actTBDrucken, actTBFilter, actTBClose});
    CreateHelpButton();
    connect(actTBNeuerTermin, &QAction::triggered, this, [this] { RunReportingErrors([this] { NeuerTermin(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
}

void TfrmKontakte::AfterCreate()
{
    FMark = KontakteMark(*FKontakte);
    ActiveGridFrame->Mark = FMark.get();
    FKontakte->Set_LinkAdressen(Adresse());
    SetupZNFilter(*FKontakte, nullptr);
    ReadZNFilter(QStringLiteral("KontakteZNFilter"));
    TfrmAdresseDetail::AfterCreate();
}

void TfrmKontakte::StartDestroy()
{
    WriteZNFilter(QStringLiteral("KontakteZNFilter"));
    TfrmAdresseDetail::StartDestroy();
    // The grid lets go of the mark store before it is freed, and the store goes before the contact
    // object it is bound to.
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = nullptr;
    FMark.reset();
    ActiveZNDBObj = nullptr;
    FKontakte.reset();
}

void TfrmKontakte::PrintMasterData()
{
    TfrmAdresseDetail::PrintMasterData();
    if (!isEnabled() || !HatAdresse())
        return;
    SetFilter();
    // The window may show another address than at the last call, so the link is set again before
    // the object is opened.
    FKontakte->Set_LinkAdressen(Adresse());
    FKontakte->Open();
}

void TfrmKontakte::DoNew()
{
    if (HatAdresse())
        KontaktDialog(*this, *FKontakte, Adresse(), FMark.get(), 2);
}

bool TfrmKontakte::DoEdit()
{
    // Without a current row, or when the base class refuses the edit, no dialog opens and the
    // caller gets false.
    if (!FKontakte->ExistsDS() || !TfrmAdresseDetail::DoEdit())
        return false;
    KontaktDialog(*this, *FKontakte, Adresse(), FMark.get(), 0);
    return true;
}

void TfrmKontakte::NeuerTermin()
{
    KontaktNeuerTermin(*this, *FKontakte);
}

void TfrmKontakte::Drucken()
{
    // The pending edit is posted before printing starts; if that fails, nothing is printed.
    if (!HatAdresse() || !PostPendingEdit())
        return;
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenKontakte>(typ);
    };
    SimplePrint(this, klasse, QStringLiteral("Kontakte") + AdressenArt(), QStringLiteral("L"), AdressenLfdnr(),
                FKontakte.get(), ActiveGridFrame->OrderByData());
}
