/*
 * Builds a list window on the BENUTZER table whose grid loads its rows in packets instead of all
 * at once. The window's StartCreate makes the table object, turns on packet fetching, ties the
 * marks to it and then creates the frame; the frame's StartCreate describes the columns and sets
 * up the grid. OpenMDIForm opens the rows and can place the cursor on one record.
 */
#include "largelistwindow.h"

#include "formssupport/gridtestsupport.h"

#include "db/zndbobject.h"
#include "schema/btobj_system.h"
#include "schema/markobj.h"

#include <QVBoxLayout>

void TfraGrosseListe::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdGrosseListe");
    view.Columns = {TestGridColumn(QStringLiteral("colMark"), QString()),
                    TestGridColumn(QStringLiteral("colLFDNR"), QStringLiteral("LFDNR"), false),
                    TestGridColumn(QStringLiteral("colKUERZEL"), QStringLiteral("KUERZEL")),
                    TestGridColumn(QStringLiteral("colNAME"), QStringLiteral("NAME"))};
    view.Columns[0].Width = 28;
    Design.Views = {view};
    // Takes the address of the element kept in Design.Views, because the local view ends with this
    // method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
}

TfrmGrosseListe::TfrmGrosseListe() = default;
TfrmGrosseListe::~TfrmGrosseListe() = default;

// The short code is the number in base 62, lowest digit first: user 1 gets "100", user 62 gets
// "010". With a count of 1000, user 1 is named "Name 000919" (7919 mod 1000). The single arg call
// fills both places of %1.
void TfrmGrosseListe::FillUsers(TListWindowHost &host, int count)
{
    // Three characters of 62 name 238,328 users; the names run backwards
    // through a scrambled order, so neither sort is the record order.
    host.Data->Db.Exec(
        QStringLiteral("execute block as declare i integer = 1; declare a varchar(62) = "
                       "'0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'; begin "
                       "while (i <= %1) do begin "
                       "insert into BENUTZER (LFDNR, KUERZEL, NAME) values (:i, "
                       "substring(:a from mod(:i, 62) + 1 for 1) || substring(:a from mod(:i / 62, 62) + 1 for 1) "
                       "|| substring(:a from mod(:i / 3844, 62) + 1 for 1), "
                       "'Name ' || lpad(mod(:i * 7919, %1), 6, '0')); "
                       "i = i + 1; end end;\n")
            .arg(count));
}

TfraGrosseListe *TfrmGrosseListe::Frame() const
{
    return static_cast<TfraGrosseListe *>(ActiveGridFrame);
}

void TfrmGrosseListe::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    // The search below needs an open table.
    if (!ActiveZNDBObj->Get_Active())
        ActiveZNDBObj->Open();
    if (lfdnr)
        ActiveZNDBObj->FindLfdnr(lfdnr);
}

void TfrmGrosseListe::StartCreate()
{
    TfrmStubList::StartCreate();
    setWindowTitle(QStringLiteral("Große Liste"));
    ActiveZNDBObj = TBenutzer::GetObj();
    OwnsObjects = true;
    ActiveZNDBObj->EnableFetchDynamic(PacketRows);
    Marks = TestAddressMarks(ActiveZNDBObj->ZNDBProvider(), QStringLiteral("TST"), ActiveZNDBObj);
    auto *frame = TfraGridBase::GetGridFrame<TfraGrosseListe>(this, ActiveZNDBObj);
    // The frame gets a bare pointer; the window's Marks stays the owner.
    frame->Mark = Marks.get();
    frame->GridSettingsPrefix = QStringLiteral("TST");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    ActiveGridFrame = frame;
    resize(500, 400);
}
