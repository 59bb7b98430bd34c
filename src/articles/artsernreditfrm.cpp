/*
 * Builds a small form whose fields are all bound to one data source, so they show and change the
 * serial number row the caller opened it on. Posting goes to the dataset behind that data source
 * and falls back to the base form if there is none.
 */
#include "articles/artsernreditfrm.h"

#include "base/zddataset.h"
#include "forms/zndbedits.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QFormLayout>
#include <QLabel>

void TfrmArtsernrEdit::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtsernrEdit"));
    setWindowTitle(QStringLiteral("Seriennummer ändern"));
    SavePosition = false;
    SaveGrid = false;
    AllowEdit = AllowPost = true;
    ChangeRightIdent = 0;
    // Must exist before the first call of feld, which binds each new field to it.
    DataSource = new TzdDataSource(this);
    const auto feld = [this](const char *name, const char *field) {
        auto *edit = new TZNwwDBEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataSource(DataSource);
        edit->SetDataField(QLatin1String(field));
        return edit;
    };
    dbedtSeriennr = feld("dbedtSeriennr", "SERIENNR");
    dbedtSeriennr->setReadOnly(true);
    dbedtFreifeld1 = feld("dbedtFreifeld1", "FREIFELD1");
    dbedtFreifeld2 = feld("dbedtFreifeld2", "FREIFELD2");
    dbedtGarantieEinkauf = feld("dbedtGarantieEinkauf", "GARANTIEEINKAUF");
    dbedtGarantieVerkauf = feld("dbedtGarantieVerkauf", "GARANTIEVERKAUF");
    // Captions can be renamed in the system setup: number 1 reads "ArtsernrFreifeld1" and falls
    // back to "Freifeld 1". Without setup stores the default is used directly, so SysSetup is not
    // called.
    const auto beschriftung = [](int nr) {
        const QString vorgabe = QStringLiteral("Freifeld %1").arg(nr);
        return SetupStoresExist() ? SysSetup().ReadStringDef(QStringLiteral("ArtsernrFreifeld%1").arg(nr), vorgabe)
                                  : vorgabe;
    };
    lblFreifeld1 = new QLabel(beschriftung(1), this);
    lblFreifeld2 = new QLabel(beschriftung(2), this);
    AddToolbar({0, 2});
    CreateToolbarButtons({actTBRefresh, actTBClose});
    CreateHelpButton();
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Seriennummer"), dbedtSeriennr);
    layout->addRow(lblFreifeld1, dbedtFreifeld1);
    layout->addRow(lblFreifeld2, dbedtFreifeld2);
    layout->addRow(QStringLiteral("Garantie Einkauf"), dbedtGarantieEinkauf);
    layout->addRow(QStringLiteral("Garantie Verkauf"), dbedtGarantieVerkauf);
    resize(380, 220);
}

// Both checks are needed, because the data source may have no dataset attached.
void TfrmArtsernrEdit::DoPost()
{
    if (DataSource && DataSource->DataSet())
        DataSource->DataSet()->Post();
    else
        TfrmZNBaseMDI::DoPost();
}
