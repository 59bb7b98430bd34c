/*
 * Shows and edits the eight accounts of one article group and can write them into the group's
 * articles. StartCreate binds one edit to each account column, and from there two separate paths
 * lead out: OkExecute saves the group row in its own transaction, while KontenEintragen passes the
 * texts of the edits to the articles without saving the group.
 */
#include "articles/artgrupfibueditfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "forms/zndbedits.h"
#include "model/artgrupobj.h"
#include "model/artgrupregeln.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCustomArtgrup &TfrmArtgrupFibuedit::Gruppe() const
{
    return *static_cast<TCustomArtgrup *>(ZNDBObject());
}

void TfrmArtgrupFibuedit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    setObjectName(QStringLiteral("frmArtgrupFibuedit"));
    setWindowTitle(QStringLiteral("Artikelgruppe: Fibu-Konten"));
    lblGruppe = new QLabel(this);
    lblGruppe->setObjectName(QStringLiteral("lblGruppe"));
    const char *beschriftungen[] = {"Erlös-Konto",    "Erlöse EG mit ID",  "Erlöse EG ohne ID",  "Erlöse Ausland",
                                    "Einkaufs-Konto", "Einkauf EG mit ID", "Einkauf EG ohne ID", "Einkauf Ausland"};
    auto *felder = new QGridLayout;
    // Labels and ArtgrupKontoSpalten are matched by index, so their order must agree. The first
    // four accounts fill the left half, the others the right: i = 5 gives row 1, with the label in
    // column 2 and the edit in column 3.
    for (size_t i = 0; i < dbedtKonten.size(); ++i) {
        const QString spalte = QLatin1String(ArtgrupKontoSpalten[i]);
        dbedtKonten[i] = NewDBEdit(this, dsMain, QStringLiteral("dbedt") + spalte, spalte);
        const int zeile = int(i % 4), seite = int(i / 4) * 2;
        felder->addWidget(Beschriftung(QString::fromUtf8(beschriftungen[i]), dbedtKonten[i]), zeile, seite);
        felder->addWidget(dbedtKonten[i], zeile, seite + 1);
    }
    auto *eintragen = new QPushButton(QStringLiteral("obige Konten bei allen Artikeln dieser Gruppe eintragen"), this);
    eintragen->setObjectName(QStringLiteral("btnEintragen"));
    connect(eintragen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { KontenEintragen(); }); });
    QHBoxLayout *knoepfe = OkAbbruchZeile({eintragen}, true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblGruppe);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    resize(620, 220);
}

void TfrmArtgrupFibuedit::SetZNDBObject(TZNDBObject *object)
{
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    // Gruppe() dereferences the object, so it must not be called for null.
    lblGruppe->setText(object ? Gruppe().Get_GRUPPE() : QString());
}

// The transaction has to start before the base class saves. The state tells whether that worked:
// only a row back in dsBrowse is committed, while one still being edited leaves the scope without
// a commit.
void TfrmArtgrupFibuedit::OkExecute()
{
    TObjectTransaction transaction(Gruppe());
    TfrmZNBaseEditDialog::OkExecute();
    if (Gruppe().State() == TDataSetState::dsBrowse)
        transaction.Commit();
}

void TfrmArtgrupFibuedit::KontenEintragen()
{
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Sollen die Konten jetzt bei allen Artikeln eingetragen werden, die zu dieser "
                                         "Gruppe gehören?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // As they stand in the dialog: typed values count before they are saved.
    TArtgrupKonten konten;
    for (size_t i = 0; i < konten.size(); ++i)
        konten[i] = dbedtKonten[i]->text();
    // A separate article object is used, so the article grid of the calling window is not moved by
    // the writes.
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ArtgrupKontenEintragen(*artikel, Gruppe().Get_LFDNR(), konten);
}
