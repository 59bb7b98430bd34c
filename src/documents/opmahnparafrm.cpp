/*
 * Edits one dunning level at a time through fields bound by name to a single data source, with a
 * TMahnPara object behind it. StartCreate builds the object and the widgets, AfterCreate places
 * the dataset between them, OpenMDIForm opens the rows, and StartDestroy undoes the binding. The
 * level is posted when a field or the letter text is left, and once more on closing if an edit is
 * still pending. The combo box for the order lock is not part of the row: it reads and writes a
 * system setting directly.
 */
#include "documents/opmahnparafrm.h"

#include "base/zdappexception.h"
#include "db/prgdata.h"
#include "db/znobjectdataset.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

TfrmOPMahnPara::TfrmOPMahnPara(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Mahnvorgaben"));
}

TfrmOPMahnPara::~TfrmOPMahnPara() = default;

void TfrmOPMahnPara::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *para = TMahnPara::GetObj();
    // OpenMDIForm and PrintData cast ActiveZNDBObj back to TMahnPara with static_cast, so it must
    // stay an object of that class.
    ActiveZNDBObj = para;
    OwnsObjects = true;
    para->AutoTransaction = para->AutoLock = para->AutoRefresh = true;
    // Runs before OpenMDIForm opens the rows, so levels created here are already among those
    // shown.
    para->CheckMahnpara();
    AllowEdit = AllowPost = true;
    ChangeRightIdent = NewRightIdent = DeleteRightIdent = 0;
    // Has no dataset yet. The widgets bind to the source by field name now, and AfterCreate
    // supplies the rows.
    dsMahnPara = new TzdDataSource(this);
    auto *grid = new QGridLayout(this);
    const auto edit = [this](const char *name, const char *feld) {
        return NewDBEdit(this, dsMahnPara, QLatin1String(name), QLatin1String(feld));
    };
    lblStufe = new QLabel;
    lblStufe->setObjectName(QStringLiteral("lblStufe"));
    dbedtMahntitel = edit("dbedtMahntitel", "MAHNTITEL");
    dbedtMahngebuehr = edit("dbedtMahngebuehr", "MAHNGEBUEHR");
    dbedtMahnzinsen = edit("dbedtMahnzinsen", "MAHNZINSEN");
    dbedtMindestbetrag = edit("dbedtMindestbetrag", "MINDESTBETRAG");
    dbedtZahlfrist = edit("dbedtZahlfrist", "ZAHLFRIST");
    memMahntext = new TZNDBMemo(this);
    memMahntext->setObjectName(QStringLiteral("memMahntext"));
    memMahntext->SetDataSource(dsMahnPara);
    memMahntext->SetDataField(QStringLiteral("MAHNTEXT"));
    lblWaehrungGebuehr = new QLabel;
    lblWaehrungMindest = new QLabel;
    comAutomSperre = new QComboBox;
    comAutomSperre->setObjectName(QStringLiteral("comAutomSperre"));
    // The index of an entry is the stored setting: 0 for "nie", 1 to 5 for the level. Picking "3.
    // Mahnstufe" writes 3, so the order of the entries must not change.
    comAutomSperre->addItems({QStringLiteral("nie"), QStringLiteral("1. Mahnstufe"), QStringLiteral("2. Mahnstufe"),
                              QStringLiteral("3. Mahnstufe"), QStringLiteral("4. Mahnstufe"),
                              QStringLiteral("5. Mahnstufe")});
    // row moves on only with the last widget of a line, which keeps label, field and unit side by
    // side.
    int row = 0;
    grid->addWidget(lblStufe, row++, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Mahntitel")), row, 0);
    grid->addWidget(dbedtMahntitel, row++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Mahngebühr")), row, 0);
    grid->addWidget(dbedtMahngebuehr, row, 1);
    grid->addWidget(lblWaehrungGebuehr, row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("Mahnzinsen")), row, 0);
    grid->addWidget(dbedtMahnzinsen, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("%")), row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("Mindestbetrag")), row, 0);
    grid->addWidget(dbedtMindestbetrag, row, 1);
    grid->addWidget(lblWaehrungMindest, row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("Zahlfrist")), row, 0);
    grid->addWidget(dbedtZahlfrist, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tage")), row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("Mahntext")), row++, 0);
    grid->addWidget(memMahntext, row++, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Auftragssperre beim Kunden verhängen ab")), row, 0);
    grid->addWidget(comAutomSperre, row, 1, 1, 2);
    // Leaving a field saves the level.
    for (QWidget *feld : std::initializer_list<QWidget *>{dbedtMahntitel, dbedtMahngebuehr, dbedtMahnzinsen,
                                                          dbedtMindestbetrag, dbedtZahlfrist})
        connect(static_cast<QLineEdit *>(feld), &QLineEdit::editingFinished, this,
                [this] { RunReportingErrors([this] { DoPost(); }); });
    memMahntext->installEventFilter(this);
    // activated fires only on a choice by the user, so the setCurrentIndex in LoadSetupData does
    // not write the setting back.
    connect(comAutomSperre, &QComboBox::activated, this, [this](int index) { AutomSperreGewaehlt(index); });
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBClose});
    CreateHelpButton();
}

void TfrmOPMahnPara::AfterCreate()
{
    // Wraps the object made in StartCreate, so it cannot be built earlier.
    FRows = std::make_unique<TZNObjectDataSet>(*ActiveZNDBObj);
    dsMahnPara->SetDataSet(FRows.get());
    TfrmZNBaseMDI::AfterCreate();
}

void TfrmOPMahnPara::StartDestroy()
{
    // A pending edit is posted first, while the object, the dataset and the fields are still
    // connected.
    if (ActiveZNDBObj && ActiveZNDBObj->Get_Active() && ActiveZNDBObj->State() != TDataSetState::dsBrowse)
        RunReportingErrors([this] { DoPost(); });
    TfrmZNBaseMDI::StartDestroy();
    // The source lets go of the dataset before the dataset is detached and freed. dsMahnPara is a
    // child of the window and is destroyed after the FRows member, so it would otherwise keep a
    // pointer to a freed dataset.
    if (dsMahnPara)
        dsMahnPara->SetDataSet(nullptr);
    if (FRows)
        FRows->Detach();
    FRows.reset();
}

void TfrmOPMahnPara::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    lblWaehrungGebuehr->setText(PrgData().Waehrung);
    lblWaehrungMindest->setText(PrgData().Waehrung);
    const int sperre = SysSetup().ReadIntegerDef(QStringLiteral("AtrAutomSperre"), 0);
    // A stored value outside 0 to 5, such as 7 or -1, is shown as "nie"; the setting itself stays
    // as it is until the user picks an entry.
    comAutomSperre->setCurrentIndex(sperre >= 0 && sperre <= 5 ? sperre : 0);
}

void TfrmOPMahnPara::OpenMDIForm(qint64 lfdnr)
{
    // lfdnr does not choose a level here; it is only passed on to the base class.
    auto &para = static_cast<TMahnPara &>(*ActiveZNDBObj);
    para.Set_FltNr(0);
    para.Open();
    DoPrintData();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

void TfrmOPMahnPara::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    auto &para = static_cast<TMahnPara &>(*ActiveZNDBObj);
    // The number is read only when the object is open and on a row. Otherwise the label shows the
    // word without a number.
    lblStufe->setText(para.Get_Active() && para.ExistsDS() ? QStringLiteral("Mahnstufe %1").arg(para.Get_NR())
                                                          : QStringLiteral("Mahnstufe "));
}

void TfrmOPMahnPara::AutomSperreGewaehlt(int index)
{
    SysSetup().WriteInteger(QStringLiteral("AtrAutomSperre"), index);
}

void TfrmOPMahnPara::StufeLoeschen()
{
    // On a closed object or without a row the shortcut does nothing.
    if (ActiveZNDBObj && ActiveZNDBObj->Get_Active() && ActiveZNDBObj->ExistsDS())
        ActiveZNDBObj->Delete();
}

void TfrmOPMahnPara::keyPressEvent(QKeyEvent *event)
{
    // The modifiers are compared for equality, so Ctrl+Shift+Alt+D does not delete. The key
    // arrives here only if the focused widget has not consumed it.
    if (event->key() == Qt::Key_D && event->modifiers() == (Qt::ShiftModifier | Qt::AltModifier)) {
        RunReportingErrors([this] { StufeLoeschen(); });
        return;
    }
    TfrmZNBaseMDI::keyPressEvent(event);
}

bool TfrmOPMahnPara::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the letter text saves the level, as the other fields do.
    if (watched == memMahntext && event->type() == QEvent::FocusOut)
        RunReportingErrors([this] { DoPost(); });
    return TfrmZNBaseMDI::eventFilter(watched, event);
}
