/*
 * Sets the shared open-item window up for purchase. StartCreate gives the base the supplier table
 * object, grid and rights through Setup, lets it build the window, and then adds two bound dunning
 * fields to the panel left for the side.
 */
#include "documents/opbstfrm.h"

#include "documents/opgrid.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmOPBst::TfrmOPBst(QWidget *parent) : TfrmOPAtrBst(parent)
{
    setWindowTitle(QStringLiteral("Offene Posten bei Lieferanten"));
}

void TfrmOPBst::StartCreate()
{
    TSeite seite;
    seite.Verkauf = false;
    seite.Offpos = TOffposBst::GetObj();
    seite.Grid = TfraGridBase::GetGridFrame<TfraGridQG5OPBst>(this, nullptr);
    seite.Prefix = QStringLiteral("OPBst");
    seite.FilterID = 4;
    seite.RechtZahlung = 61447;
    seite.RechtListe = 61446;
    // Shares its number with RechtListe, so one right covers the list and the payment lists.
    // RechtSumme is not set here and keeps 0.
    seite.RechtZahlungsliste = 61446;
    seite.KundenFenster = QStringLiteral("TfrmLieferanten");
    seite.BelegFenster = QStringLiteral("TfrmBestellung");
    Setup(seite);
    TfrmOPAtrBst::StartCreate();
    NewRightIdent = 61440;
    ChangeRightIdent = 61441;
    DeleteRightIdent = 61442;
    setWindowTitle(QStringLiteral("Offene Posten bei Lieferanten"));
    dbedtLetzteMahnung = DBEdit(QStringLiteral("dbedtLetzteMahnung"), QStringLiteral("LETZTEMAHNUNG"));
    dbedtMahnstufe = DBEdit(QStringLiteral("dbedtMahnstufe"), QStringLiteral("MAHNSTUFE"));
    // The layout belongs to panSeite, so the fields and labels added to it become children of that
    // panel and are deleted with it.
    auto *zeile = new QHBoxLayout(panSeite);
    auto *letzte = new QLabel(QStringLiteral("L&etzte Mahnung"));
    letzte->setBuddy(dbedtLetzteMahnung);
    auto *stufe = new QLabel(QStringLiteral("Ma&hnstufe"));
    stufe->setBuddy(dbedtMahnstufe);
    zeile->addWidget(letzte);
    zeile->addWidget(dbedtLetzteMahnung);
    zeile->addWidget(stufe);
    zeile->addWidget(dbedtMahnstufe);
    zeile->addStretch(1);
}
