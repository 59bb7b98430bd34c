/*
 * Runs the country list as a window for both upkeep and selection, together with the dialog for a
 * single row. The window holds one TLaender handle from StartCreate to StartDestroy, and the grid,
 * the toolbar actions and the dialog share that object, so the dialog edits the row on which the
 * list stands. The cached list behind BTGLaender() is separate from it and has to be told of each
 * change.
 */
#include "addresses/laenderfrm.h"

#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "forms/zndbedits.h"
#include "forms/znformrights.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void TfraGridQG5Laender::StartCreate()
{
    TfraGridQG5::StartCreate();
    KontaktGrid(*this, "grdLaender", false,
                {{"LANDESKUERZEL", "Landeskürzel", 70}, {"LANDESVORWAHL", "Landesvorwahl", 80}, {"LAND", "Land", 160}});
    // KontaktGrid has to come first, as the first entry of Design.Views is taken here.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmLaender::TfrmLaender(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Länderauswahl"));
}

TfrmLaender::~TfrmLaender() = default;

void TfrmLaender::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    FLaender = TLaender::GetObjHandle();
    EditSchalterAn(*FLaender);
    ActiveZNDBObj = FLaender.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5Laender>(this, FLaender.get());
    grid->DBObject = FLaender.get();
    layout->addWidget(grid);
    ActiveGridFrame = grid;
    grid->EnterAsDblClick = true;
    // Without a selection caller a double click or Enter does nothing; it does not open the edit
    // dialog.
    grid->OnGridDblClick = [this](QObject *) {
        RunReportingErrors([this] {
            if (SelectionCaller())
                ChooseSelection();
        });
    };
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1, 3});
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
    // Removes every slot connected to the delete action so far, so that a click runs Loeschen with
    // its question and nothing else. It must stand before the connect, which it would otherwise
    // undo as well.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
}

void TfrmLaender::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // The active pointer refers to the object held by the handle, so it is cleared before the
    // handle lets go of it.
    ActiveZNDBObj = nullptr;
    FLaender.reset();
}

void TfrmLaender::OpenMDIForm(qint64 lfdnr)
{
    FLaender->InitFilter();
    FLaender->Open();
    // 0 asks for no particular row. The search comes after Open because it looks through the
    // opened list.
    if (lfdnr != 0)
        FLaender->FindLfdnr(lfdnr);
    ActiveGridFrame->setFocus();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

void TfrmLaender::DoNew()
{
    // Insert needs an open object, so a list that is still closed is opened empty first.
    if (!FLaender->Get_Active())
        FLaender->OpenEmpty();
    FLaender->Insert();
    if (TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmLaenderEdit>(), FLaender.get(), nullptr))
        BTGLaender().MustReload();
}

bool TfrmLaender::DoEdit()
{
    // The order matters: the row is only asked for on an open list, and the base's own check runs
    // only when there is a row to edit.
    if (!FLaender->Get_Active() || !FLaender->ExistsDS() || !TfrmZNBaseMDI::DoEdit())
        return false;
    if (TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmLaenderEdit>(), FLaender.get(), nullptr))
        BTGLaender().MustReload();
    // True also after a cancelled dialog: it says that editing was possible, not that something
    // was saved.
    return true;
}

void TfrmLaender::Loeschen()
{
    if (!FLaender->Get_Active() || !FLaender->ExistsDS() || !FormPasswordOK(DeleteRightIdent))
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie den Eintrag wirklich löschen?"), MB_YESNO | MB_ICONQUESTION,
                          mrNo)
        != mrYes)
        return;
    // An exception in Delete skips the reload flag, and RunReportingErrors around the toolbar's
    // call reports it.
    FLaender->Delete();
    BTGLaender().MustReload();
}

TfrmLaenderEdit::TfrmLaenderEdit(QWidget *parent) : TfrmZNBaseEditDialog(parent)
{
    setWindowTitle(QStringLiteral("Länder"));
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QFormLayout;
    // Kept in a member because CanPost sends the focus back to this field.
    dbedtLandeskuerzel = NewDBEdit(this, dsMain, QStringLiteral("dbedtLandeskuerzel"), QStringLiteral("LANDESKUERZEL"));
    felder->addRow(QStringLiteral("Landeskürzel"), dbedtLandeskuerzel);
    felder->addRow(QStringLiteral("Landesvorwahl"),
                   NewDBEdit(this, dsMain, QStringLiteral("dbedtLandesvorwahl"), QStringLiteral("LANDESVORWAHL")));
    felder->addRow(QStringLiteral("Land"), NewDBEdit(this, dsMain, QStringLiteral("dbedtLand"), QStringLiteral("LAND")));
    layout->addLayout(felder);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    // The first entry spells out std::pair and so fixes the element type for the other two. The
    // buttons only trigger the dialog's actions and hold no logic of their own.
    for (const auto &[text, action] : {std::pair{"&Ok", actBtnOk}, {"&Abbruch", actBtnCancel}, {"&Hilfe", actHelp}}) {
        auto *button = new QPushButton(QString::fromUtf8(text), this);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        knoepfe->addWidget(button);
    }
    layout->addLayout(knoepfe);
    SetKeyControl(dbedtLandeskuerzel);
}

// Refuses the save when the country code is empty after trimming, so "  " counts as empty too.
// Without an object or without the field the check is skipped and the save goes ahead.
bool TfrmLaenderEdit::CanPost()
{
    const TZNDBObject *laender = ZNDBObject();
    const TField *kuerzel = laender ? laender->FindField(QStringLiteral("LANDESKUERZEL")) : nullptr;
    if (kuerzel && kuerzel->AsString().trimmed().isEmpty()) {
        // Focus first, then the message, so that the cursor is in the field once the message is
        // closed.
        dbedtLandeskuerzel->setFocus();
        MsgBox(this, QStringLiteral("Landeskürzel darf nicht leer sein"), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Reached only when the check has passed; a refused entry leaves the cached list unflagged.
    BTGLaender().MustReload();
    return true;
}
