/*
 * Edits sort key and quantity of one part-list row through data-bound fields and shows the rest of
 * the row as plain text. The caller hands the row over through SetZNDBObject, which fills the
 * labels once. A quantity goes back into the row rounded as soon as its field is left.
 */
#include "articles/artstlsteditfrm.h"

#include "base/formatsettings.h"
#include "base/znbcd.h"
#include "controls/formhelpers.h"
#include "forms/zndbedits.h"
#include "model/artstlstobj.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The cast is unchecked: the dialog must be given a TCustomArtstlst, and callers here first make
// sure that an object is set.
TCustomArtstlst &TfrmArtStLstEdit::Zeile() const
{
    return *static_cast<TCustomArtstlst *>(ZNDBObject());
}

void TfrmArtStLstEdit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    setObjectName(QStringLiteral("frmArtStLstEdit"));
    setWindowTitle(QStringLiteral("Artikelstückliste ändern"));
    lblArtikel = new QLabel(this);
    lblArtikel->setObjectName(QStringLiteral("lblArtikel"));
    lblWerte = new QLabel(this);
    lblWerte->setObjectName(QStringLiteral("lblWerte"));
    dbedtSortierung = NewDBEdit(this, dsMain, QStringLiteral("dbedtSortierung"), QStringLiteral("SORTIERUNG"));
    dbedtMenge = NewDBEdit(this, dsMain, QStringLiteral("dbedtMenge"), QStringLiteral("MENGE"));
    connect(dbedtMenge, &QLineEdit::editingFinished, this, [this] { MengeVerlassen(); });
    auto *felder = new QFormLayout;
    felder->addRow(lblArtikel);
    felder->addRow(Beschriftung(QStringLiteral("Sortierung"), dbedtSortierung), dbedtSortierung);
    felder->addRow(Beschriftung(QStringLiteral("Menge"), dbedtMenge), dbedtMenge);
    felder->addRow(lblWerte);
    QHBoxLayout *knoepfe = OkAbbruchZeile();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    SetKeyControl(dbedtMenge);
    resize(420, 220);
}

void TfrmArtStLstEdit::SetZNDBObject(TZNDBObject *object)
{
    // The base class has to take the object first, because Zeile() reads it back from there. A
    // null object detaches the row and leaves the labels as they are.
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    if (!object)
        return;
    lblArtikel->setText(Zeile().Get_ARTARTIKELNR().trimmed() + QStringLiteral("  ") + Zeile().Get_ARTBEZEICHNUNG());
    lblWerte->setText(QStringLiteral("EK-Ges.Preis %1   VK-Ges.Preis %2   Gewicht %3")
                          .arg(MyPrintPreis(Zeile().Get_clcSUMEKPREIS()).trimmed(),
                               MyPrintPreis(Zeile().Get_clcSUMVKPREIS()).trimmed(),
                               MyPrintMenge(Zeile().Get_clcSUMGEWICHT()).trimmed()));
}

void TfrmArtStLstEdit::MengeVerlassen()
{
    // editingFinished also comes when the field is left without a change; only typed changes are
    // rounded.
    if (!dbedtMenge->isModified() || !ZNDBObject())
        return;
    // An unreadable quantity stays as typed: "Ok" names it at the field.
    TBcd menge;
    // Thousands separators are removed before reading, so with "." as separator "1.250" is read as
    // 1250.
    if (!TryStrToBcd(dbedtMenge->text().trimmed().remove(FormatSettings().ThousandSeparator), menge))
        return;
    // Into the row: the edit shows the rounded value from there.
    Zeile().Set_MENGE(MyRoundMenge(menge));
}
