#include "forms/znbaseeditdlg.h"

#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zddataset.h"
#include "base/zndb.h"
#include "db/zndbobject.h"
#include "db/znobjectdataset.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

TfrmZNBaseEditDialog::TfrmZNBaseEditDialog(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    resize(427, 211);
    dsMain = new TzdDataSource(this);
    dsMain->setObjectName(QStringLiteral("dsMain"));
    // The edit dialog's own OK and cancel replace the base window's.
    disconnect(actBtnOk, &QAction::triggered, this, nullptr);
    disconnect(actBtnCancel, &QAction::triggered, this, nullptr);
    connect(actBtnOk, &QAction::triggered, this, &TfrmZNBaseEditDialog::OkExecute);
    connect(actBtnCancel, &QAction::triggered, this, &TfrmZNBaseEditDialog::CancelExecute);
}

TfrmZNBaseEditDialog::~TfrmZNBaseEditDialog()
{
    SetZNDBObject(nullptr);
}

bool TfrmZNBaseEditDialog::SimpleEdit(const TFormClass &dialogClass, TZNDBObject *object, TMark *mark)
{
    const TFormPtr<TfrmZNBase> form = CreateBaseForm(dialogClass);
    auto *dialog = qobject_cast<TfrmZNBaseEditDialog *>(form.get());
    if (!dialog)
        return false;
    dialog->SetZNDBObject(object);
    dialog->SetMark(mark);
    const bool ok = dialog->exec() == QDialog::Accepted;
    // Closed by the window's close box: the edit is dropped as by cancel, so
    // no half-edited row stays behind in the caller's object.
    if (!ok && object && object->State() != TDataSetState::dsBrowse && object->State() != TDataSetState::dsInactive)
        object->Cancel();
    return ok;
}

void TfrmZNBaseEditDialog::SetZNDBObject(TZNDBObject *object)
{
    if (FRows) {
        dsMain->SetDataSet(nullptr);
        FRows->Detach();
        FRows.reset();
    }
    FZNDBObject = object;
    if (object) {
        FRows = std::make_unique<TZNObjectDataSet>(*object);
        dsMain->SetDataSet(FRows.get());
    }
}

void TfrmZNBaseEditDialog::StartCreate()
{
    TfrmZNBaseDialog::StartCreate();
    FUniqueViolationText = QStringLiteral("Es ist schon ein solcher Datensatz vorhanden!");
}

void TfrmZNBaseEditDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        actBtnOk->trigger();
        return;
    case Qt::Key_Escape:
        actBtnCancel->trigger();
        return;
    default:
        TfrmZNBaseDialog::keyPressEvent(event);
    }
}

void TfrmZNBaseEditDialog::OkExecute()
{
    if (FRows) {
        try {
            // The controls write their values first: a value its field
            // refuses ("5x" for a number) stops here, said at its control.
            FRows->UpdateRecord();
            if (!CanPost())
                return;
            // Through the data set: the controls write their pending values first.
            FRows->Post();
        } catch (const EAbort &) {
            return; // whoever aborted has said why; the edit stays for the user to mend
        } catch (const std::exception &e) {
            // Either way the dialog stays open with the edit pending, so the
            // user can mend the row; an error cannot leave through the
            // action's signal, so it is reported here.
            if (!IsUniqueException(e)) {
                ApplicationHandleException(std::current_exception());
                return;
            }
            if (FKeyControl)
                FKeyControl->setFocus();
            MsgBox(this, FUniqueViolationText, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    ModalOrClose(QDialog::Accepted);
}

QHBoxLayout *TfrmZNBaseEditDialog::OkAbbruchZeile(std::initializer_list<QWidget *> links, bool hilfe)
{
    auto *zeile = new QHBoxLayout;
    for (QWidget *widget : links)
        zeile->addWidget(widget);
    zeile->addStretch();
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    connect(ok, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(abbruch, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
    zeile->addWidget(ok);
    zeile->addWidget(abbruch);
    if (hilfe) {
        auto *knopf = new QPushButton(QStringLiteral("&Hilfe"), this);
        knopf->setEnabled(false);
        zeile->addWidget(knopf);
    }
    return zeile;
}

void TfrmZNBaseEditDialog::CancelExecute()
{
    if (FZNDBObject)
        FZNDBObject->Cancel();
    ModalOrClose(QDialog::Rejected);
}
