#include "shop/atrxmlimpauftragfrm.h"

#include <QVBoxLayout>

namespace {

struct TImpAuftragSpalte {
    const char *Field;
    const char *Caption;
    int Width;
};

const TImpAuftragSpalte kSpalten[] = {
    {"AUFTRAGNR", "Auftragnr.", 80}, {"ATRPOSITIONEN", "Positionen", 60}, {"UEBERNOMMEN", "Übernommen", 60},
    {"DATUM", "vom", 70},            {"KUNNR", "Kd.Nr.", 60},            {"KUNNAME", "Name", 120},
    {"KUNVORNAME", "Vorname", 90},   {"KUNNAME2", "Name 2", 100},         {"KUNSTRASSE", "Straße", 120},
    {"KUNLAND", "L", 25},            {"KUNPLZ", "PLZ", 50},               {"KUNORT", "Ort", 100},
};

TGridColumn Spalte(const QString &field, const QString &caption, int width)
{
    TGridColumn column;
    column.Name = QStringLiteral("col") + field;
    column.FieldName = field;
    column.Caption = caption;
    column.Width = width;
    return column;
}

} // namespace

void TfraGridQG5ImpAuftrag::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdImpAuftrag");
    TGridColumn key = Spalte(QStringLiteral("LFDNR"), QStringLiteral("LFDNR"), 40);
    key.Visible = false;
    key.Hidden = true;
    view.Columns.push_back(key);
    for (const TImpAuftragSpalte &s : kSpalten)
        view.Columns.push_back(Spalte(QLatin1String(s.Field), QString::fromUtf8(s.Caption), s.Width));
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmAtrXMLImpAuftrag::TfrmAtrXMLImpAuftrag(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Importierte Aufträge"));
}

TfrmAtrXMLImpAuftrag::~TfrmAtrXMLImpAuftrag() = default;

void TfrmAtrXMLImpAuftrag::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    FImpAuftrag = TImpAuftragNoData::GetObjHandle();
    ActiveZNDBObj = FImpAuftrag.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5ImpAuftrag>(this, FImpAuftrag.get());
    grid->DBObject = FImpAuftrag.get();
    layout->addWidget(grid);
    ActiveGridFrame = grid;
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBClose});
    CreateHelpButton();
}

void TfrmAtrXMLImpAuftrag::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    ActiveZNDBObj = nullptr;
    FImpAuftrag.reset();
}

void TfrmAtrXMLImpAuftrag::OpenMDIForm(qint64 lfdnr)
{
    FImpAuftrag->InitFilter();
    FImpAuftrag->OrderBy({&FImpAuftrag->FieldByName(QStringLiteral("LFDNR"))}, true);
    FImpAuftrag->Open();
    if (lfdnr != 0)
        FImpAuftrag->FindLfdnr(lfdnr);
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}
