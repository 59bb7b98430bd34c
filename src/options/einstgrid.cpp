/*
 * Turns a column list into a one-view grid design, and opens a table object with its editing
 * switches set beforehand.
 */
#include "options/einstgrid.h"

#include "db/zndbobject.h"

void TfraGridQG5Einst::DesignEinst(const char *gridName, std::initializer_list<TEinstSpalte> columns)
{
    TGridView view;
    view.Name = QLatin1String(gridName);
    // InitGrid below refers to this column by its name, so both spellings must agree.
    TGridColumn lfdnr;
    lfdnr.Name = QStringLiteral("colLFDNR");
    lfdnr.FieldName = QStringLiteral("LFDNR");
    lfdnr.Caption = QStringLiteral("LFDNR");
    lfdnr.Visible = false;
    lfdnr.Hidden = true;
    view.Columns.push_back(lfdnr);
    for (const TEinstSpalte &spalte : columns) {
        TGridColumn column;
        column.FieldName = QLatin1String(spalte.Field);
        // The field STEUERSATZ gives the column name colSTEUERSATZ.
        column.Name = QStringLiteral("col") + column.FieldName;
        column.Caption = QString::fromUtf8(spalte.Caption);
        column.Width = spalte.Width;
        view.Columns.push_back(column);
    }
    Design.Views = {view};
    // InitGrid gets a pointer into the member Design, since the local view ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void OpenEinstObjekt(TZNDBObject &object)
{
    object.AutoTransaction = true;
    object.AutoLock = true;
    object.AutoRefresh = true;
    object.DisableFetchDynamic();
    object.Open();
}
