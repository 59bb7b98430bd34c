/*
 * Builds the edit dialog of one booking from two tables of field names and captions, and binds the
 * edits to the record through dsMain. The left column can be changed, the stamps on the right are
 * read-only. The mark is no field of the record: it is looked up in the mark store by LFDNR on
 * showing and written back there on OK. Clearing the transfer stamps only changes the record in
 * its open edit, which the base dialog's OK then deals with.
 */
#include "finance/fibueditfrm.h"

#include "db/zndbobject.h"
#include "forms/zndbedits.h"
#include "schema/markobj.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TFibuFeld {
    const char *Feld;
    const char *Caption;
};

const TFibuFeld kFibuEditFelder[] = {
    {"DATUM", "Datum"},          {"BELEG", "Beleg"},           {"SOLLKTO", "Sollkonto"},
    {"SOLLKTOART", "Art"},       {"HABENKTO", "Habenkonto"},   {"HABENKTOART", "Art"},
    {"BUCHUNGSTEXT", "Buchungstext"}, {"BRUTTO", "Brutto"},    {"NETTO", "Netto"},
    {"STEUERBETRAG", "Steuer"},  {"STEUERPROZENT", "Steuer %"}, {"BUCHART", "Buchart"},
    {"ATRAUFTRAGNR", "Auftr./Best."},
};

const TFibuFeld kFibuStempel[] = {
    {"LFDNR", "Lfdnr"},           {"ANGELEGTAM", "angelegt am"}, {"ANGELEGTVON", ".. von"},
    {"GEAENDERTAM", "geändert am"}, {"GEAENDERTVON", ".. von"},  {"FIBUTRANSAM", "Transfer am"},
    {"FIBUTRANSVON", ".. von"},
};

} // namespace

// The control is named after its column, so "DATUM" gives "dbedtDATUM". No column stands in both
// tables; one listed twice would give two controls of the same name.
TZNwwDBEdit *TfrmFibuEdit::Feld(const char *feld, bool nurLesen)
{
    auto *edit = new TZNwwDBEdit(this);
    edit->setObjectName(QStringLiteral("dbedt") + QLatin1String(feld));
    edit->SetDataSource(dsMain);
    edit->SetDataField(QLatin1String(feld));
    edit->setReadOnly(nurLesen);
    return edit;
}

void TfrmFibuEdit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    setObjectName(QStringLiteral("frmFibuEdit"));
    setWindowTitle(QStringLiteral("Fibu-Buchung ändern"));
    auto *felder = new QFormLayout;
    for (const TFibuFeld &feld : kFibuEditFelder)
        felder->addRow(QString::fromUtf8(feld.Caption), Feld(feld.Feld));
    dbmemBemerkung = new TZNDBMemo(this);
    dbmemBemerkung->setObjectName(QStringLiteral("dbmemBemerkung"));
    dbmemBemerkung->SetDataSource(dsMain);
    dbmemBemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    dbmemFehlertext = new TZNDBMemo(this);
    dbmemFehlertext->setObjectName(QStringLiteral("dbmemFehlertext"));
    dbmemFehlertext->SetDataSource(dsMain);
    dbmemFehlertext->SetDataField(QStringLiteral("FEHLERTEXT"));
    felder->addRow(QStringLiteral("Bemerkung"), dbmemBemerkung);
    felder->addRow(QStringLiteral("Fehlertext"), dbmemFehlertext);

    auto *stempel = new QFormLayout;
    // Captions such as "geändert am" hold UTF-8 bytes and need fromUtf8; the column names are
    // plain ASCII.
    for (const TFibuFeld &feld : kFibuStempel)
        stempel->addRow(QString::fromUtf8(feld.Caption), Feld(feld.Feld, true));
    cbxMarkiert = new QCheckBox(QStringLiteral("&markiert"), this);
    cbxMarkiert->setObjectName(QStringLiteral("cbxMarkiert"));
    btnErneutUebergeben = new QPushButton(QStringLiteral("erneut übergeben"), this);
    btnErneutUebergeben->setObjectName(QStringLiteral("btnErneutUebergeben"));
    connect(btnErneutUebergeben, &QPushButton::clicked, this, [this] { ErneutUebergeben(); });
    stempel->addRow(cbxMarkiert);
    stempel->addRow(btnErneutUebergeben);

    auto *spalten = new QGridLayout;
    spalten->addLayout(felder, 0, 0);
    spalten->addLayout(stempel, 0, 1, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(spalten);
    layout->addLayout(OkAbbruchZeile());
    resize(620, 520);
}

// Looks the mark up again on each showing, so a tick not confirmed with OK is lost. Without a mark
// store or a record the box is unticked.
void TfrmFibuEdit::showEvent(QShowEvent *event)
{
    TfrmZNBaseEditDialog::showEvent(event);
    cbxMarkiert->setChecked(Mark() && ZNDBObject() && Mark()->isMark(ZNDBObject()->Get_LFDNR()));
}

void TfrmFibuEdit::ErneutUebergeben()
{
    if (!ZNDBObject())
        return;
    // The record must be in edit state before its fields change. Nothing is posted here.
    ZNDBObject()->BeginEdit();
    ZNDBObject()->FieldByName(QStringLiteral("FIBUTRANSAM")).Clear();
    ZNDBObject()->FieldByName(QStringLiteral("FIBUTRANSVON")).Clear();
}

void TfrmFibuEdit::OkExecute()
{
    // The box's state is passed on either way, so an unticked box reaches the store as false.
    if (Mark() && ZNDBObject())
        Mark()->SetMark(cbxMarkiert->isChecked(), ZNDBObject()->Get_LFDNR());
    TfrmZNBaseEditDialog::OkExecute();
}
