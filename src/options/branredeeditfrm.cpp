#include "options/branredeeditfrm.h"

#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/zndbedits.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Anrede(const TZNDBObject *object)
{
    const TField *field = object ? object->FindField(QStringLiteral("ANREDE")) : nullptr;
    return field && object->Get_Active() && object->ExistsDS() ? field->AsString() : QString();
}

} // namespace

void TfraGridQG5BrAnrede::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdBrAnrede");
    for (const auto &[name, field, caption, width] :
         {std::tuple{"colLFDNR", "LFDNR", "LFDNR", 40}, {"colANREDE", "ANREDE", "Anrede", 100},
          {"colBRIEFANREDE", "BRIEFANREDE", "Briefanrede", 260}}) {
        TGridColumn column;
        column.Name = QLatin1String(name);
        column.FieldName = QLatin1String(field);
        column.Caption = QLatin1String(caption);
        column.Width = width;
        view.Columns.push_back(column);
    }
    view.Columns[0].Visible = false;
    view.Columns[0].Hidden = true;
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmBrAnredeEdit::TfrmBrAnredeEdit(QWidget *parent) : TfrmZNBaseEditDialog(parent)
{
    setWindowTitle(QStringLiteral("Briefanrede editieren"));
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QFormLayout;
    dbedtAnrede = NewDBEdit(this, dsMain, QStringLiteral("dbedtAnrede"), QStringLiteral("ANREDE"));
    dbedtBriefanrede = NewDBEdit(this, dsMain, QStringLiteral("dbedtBriefanrede"), QStringLiteral("BRIEFANREDE"));
    felder->addRow(QStringLiteral("Anrede"), dbedtAnrede);
    felder->addRow(QStringLiteral("Briefanrede"), dbedtBriefanrede);
    layout->addLayout(felder);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (const auto &[text, action] : {std::pair{"&Ok", actBtnOk}, {"&Abbruch", actBtnCancel}, {"&Hilfe", actHelp}}) {
        auto *button = new QPushButton(QString::fromUtf8(text), this);
        button->setObjectName(QStringLiteral("btn") + QString::fromUtf8(text).remove(u'&'));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        knoepfe->addWidget(button);
    }
    layout->addLayout(knoepfe);
    SetKeyControl(dbedtAnrede);
    dbedtAnrede->setFocus();
}

void TfrmBrAnredeEdit::SetZNDBObject(TZNDBObject *object)
{
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    // The row for every other salutation keeps its word.
    dbedtAnrede->setEnabled(Anrede(object).trimmed().compare(QLatin1String("Sonst"), Qt::CaseInsensitive) != 0);
}

bool TfrmBrAnredeEdit::CanPost()
{
    if (!Anrede(ZNDBObject()).trimmed().isEmpty())
        return true;
    dbedtAnrede->setFocus();
    MsgBox(this, QStringLiteral("Bitte geben Sie eine Anrede ein."), MB_OK | MB_ICONWARNING);
    return false;
}
