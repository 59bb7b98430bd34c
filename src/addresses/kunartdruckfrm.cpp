/*
 * Collects articles and a period in a window and passes them to a print run. StartCreate builds
 * the controls and rewires the toolbar, Init supplies the position list that Drucken needs, and
 * Neu opens the article window, whose choice comes back through RcvAuswahl. The rows of lvArtikel
 * are the only store of the chosen articles: adding, deleting and reading them all work on the
 * tree itself.
 */
#include "addresses/kunartdruckfrm.h"

#include "addresses/druckenadressen.h"
#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "db/field.h"
#include "forms/zeitraumbox.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmKunArtDruck::TfrmKunArtDruck(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Artikelkäufe des Kunden drucken"));
}

void TfrmKunArtDruck::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    lvArtikel = new QTreeWidget;
    lvArtikel->setObjectName(QStringLiteral("lvArtikel"));
    lvArtikel->setHeaderLabels({QStringLiteral("Artikelnr"), QStringLiteral("Bezeichnung")});
    lvArtikel->setRootIsDecorated(false);
    rbZuDrucken = new QRadioButton(QStringLiteral("zu druckende Artikel"));
    rbNichtZuDrucken = new QRadioButton(QStringLiteral("nicht zu druckende Artikel"));
    rbNichtZuDrucken->setChecked(true);
    Zeitraum = new TZeitraumBox;
    layout->addWidget(lvArtikel, 1);
    layout->addWidget(rbZuDrucken);
    layout->addWidget(rbNichtZuDrucken);
    layout->addWidget(Zeitraum);
    AddToolbar({0});
    CreateToolbarButtons({actTBNew, actTBDelete, actTBDrucken, actTBClose});
    CreateHelpButton();
    // Drops every slot already connected to these three actions, so that a click runs only the
    // handler connected below. actTBClose keeps what it has.
    for (QAction *action : {actTBNew, actTBDelete, actTBDrucken})
        disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(actTBNew, &QAction::triggered, this, [this] { RunReportingErrors([this] { Neu(); }); });
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
}

void TfrmKunArtDruck::Init(bool lieferant, const TOrderByData &order, qint64 adresse, TKunArt *positionen)
{
    FLieferant = lieferant;
    FOrder = order;
    FAdresse = adresse;
    // Borrowed, not owned: whoever owns the list has to call Init again with null before it goes
    // away, after which Drucken does nothing.
    FPositionen = positionen;
}

void TfrmKunArtDruck::Neu()
{
    // A right number of 0 means there is nothing to check; any other must pass FormPasswordOK
    // first.
    if (NewRightIdent != 0 && !FormPasswordOK(NewRightIdent))
        return;
    if (TfrmZNBaseMDI *artikel = OeffneFenster(QStringLiteral("TfrmArtikel"), this, 0))
        artikel->Auswahl(this);
}

void TfrmKunArtDruck::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    if (chosen && chosen->Get_Active() && chosen->ExistsDS())
        ArtikelHinzufuegen(chosen->FieldByName(QStringLiteral("LFDNR")).AsLargeInt(),
                           chosen->FieldByName(QStringLiteral("ARTIKELNR")).AsString().trimmed(),
                           chosen->FieldByName(QStringLiteral("BEZEICHNUNG")).AsString());
}

void TfrmKunArtDruck::ArtikelHinzufuegen(qint64 lfdnr, const QString &artikelnr, const QString &bezeichnung)
{
    // Compared by LFDNR, not by the shown number or name, so two articles with equal texts can
    // both be listed.
    if (Artikel().contains(lfdnr))
        return;
    auto *zeile = new QTreeWidgetItem(lvArtikel, {artikelnr, bezeichnung});
    // Artikel reads the key back from this role of column 0; a row without it would be returned as
    // 0.
    zeile->setData(0, Qt::UserRole, lfdnr);
}

void TfrmKunArtDruck::Loeschen()
{
    QTreeWidgetItem *zeile = lvArtikel->currentItem();
    if (!zeile || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
        return;
    // Deleting the item also takes it out of the tree, so Artikel no longer returns it.
    delete zeile;
}

QList<qint64> TfrmKunArtDruck::Artikel() const
{
    QList<qint64> artikel;
    for (int i = 0; i < lvArtikel->topLevelItemCount(); ++i)
        artikel << lvArtikel->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
    return artikel;
}

void TfrmKunArtDruck::Drucken()
{
    if (!FPositionen)
        return;
    std::unique_ptr<TCustomDruckenAdrArtpos> drucken;
    if (FLieferant)
        drucken = std::make_unique<TDruckenLfrArtpos>(QStringLiteral("L"));
    else
        drucken = std::make_unique<TDruckenKunArt>(QStringLiteral("L"));
    // The flag is true when the articles are the ones to print, false when they are to be left
    // out. The end of the period goes in before its start.
    drucken->ExtInit(FPositionen, Artikel(), FOrder, rbZuDrucken->isChecked(), Zeitraum->Bis(), Zeitraum->Von(), FAdresse);
    ShowDrucken(this, FLieferant ? QStringLiteral("LfrArtPos") : QStringLiteral("KunArt"), std::move(drucken), false);
}
