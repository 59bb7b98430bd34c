/*
 * Shows what one supplier delivers on two tabs, his articles and the article prices kept for him,
 * and lets the user remove, mark, print or open them. ListeOeffnen filters both lists by the
 * supplier's LFDNR and opens them together. SeiteGewechselt points ActiveZNDBObj and
 * ActiveGridFrame at the list of the tab in front, and the row actions follow these two.
 * ZeilenArtikel evens out the difference between the lists by giving the article of the current
 * row for either.
 */
#include "addresses/lieferprogrammfrm.h"

#include "addresses/adressengrid.h"
#include "addresses/druckenadressen.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "forms/znprogressform.h"
#include "model/adressen.h"
#include "model/artikelobj.h"
#include "model/artikelpreiseobj.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/markobj.h"

#include <QAction>
#include <QMetaObject>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmLieferprogramm::TfrmLieferprogramm(QWidget *parent) : TfrmAdrNebenfenster(parent)
{
    setWindowTitle(QStringLiteral("Lieferprogramm des Lieferanten"));
}

void TfrmLieferprogramm::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    AllowDelete = true;
    FArtikel = TArtikel::GetObj();
    FPreise = TArtikelpreise::GetObj();
    // The casts give both pointers the common base type that the braced list needs.
    for (TZNDBObject *liste : {static_cast<TZNDBObject *>(FArtikel), static_cast<TZNDBObject *>(FPreise)}) {
        liste->AutoTransaction = true;
        liste->AutoLock = true;
        liste->AutoRefresh = true;
    }
    // The tab widget and its pages are created without a parent; addTab and the layout below take
    // them over.
    pgcListen = new QTabWidget;
    pgcListen->setObjectName(QStringLiteral("pgcListen"));
    tsArtikel = new QWidget;
    tsArtikel->setObjectName(QStringLiteral("tsArtikel"));
    tsPreise = new QWidget;
    tsPreise->setObjectName(QStringLiteral("tsArtikelpreise"));
    FArtikelGrid = TfraGridBase::GetGridFrame<TfraGridQG5LPArtikel>(tsArtikel, FArtikel);
    FArtikelGrid->DBObject = FArtikel;
    FPreiseGrid = TfraGridBase::GetGridFrame<TfraGridQG5LPArtikelpreise>(tsPreise, FPreise);
    FPreiseGrid->DBObject = FPreise;
    (new QVBoxLayout(tsArtikel))->addWidget(FArtikelGrid);
    (new QVBoxLayout(tsPreise))->addWidget(FPreiseGrid);
    pgcListen->addTab(tsArtikel, QStringLiteral("Artikel"));
    pgcListen->addTab(tsPreise, QStringLiteral("Artikelpreise"));
    Inhalt->addWidget(pgcListen, 1);
    // Starts with the article list as the active one, matching the first tab, which Qt makes
    // current by itself. The tab change is connected only further down, so adding the pages does
    // not call SeiteGewechselt while the window is still being built.
    SetObjekte(TLieferant::GetObj(), FArtikel, FArtikelGrid, false);
    for (TfraGridBase *grid : {FArtikelGrid, FPreiseGrid})
        grid->OnGridDblClick = [this](QObject *) {
            // A double click chooses the row when a caller waits for a selection, otherwise it
            // triggers the change action.
            RunReportingErrors([this] { SelectionCaller() ? actTBAuswahl->trigger() : actTBChange->trigger(); });
        };
    connect(pgcListen, &QTabWidget::currentChanged, this, [this] { SeiteGewechselt(); });

    AddToolbar({0});
    actTBGoto->setToolTip(QStringLiteral("Artikel bearbeiten"));
    auto *markieren = new QAction(QStringLiteral("Artikel markieren"), this);
    markieren->setObjectName(QStringLiteral("actArtikelMarkieren"));
    CreateToolbarButtons({actTBRefresh, actTBDelete, actTBLupe, actTBGoto});
    CreateToolbarButton(markieren, true);
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
    // Drops the slots connected to delete before, or one click would run them besides Loeschen.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { ArtikelBearbeiten(); }); });
    connect(markieren, &QAction::triggered, this, [this] { RunReportingErrors([this] { ArtikelMarkieren(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
    // "Suchen" and the goto need the article window: "Suchen" shows its
    // emptied search panel, to find an article for the supplier.
    const bool artikelFenster = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel"));
    actTBGoto->setVisible(artikelFenster);
    actTBLupe->setVisible(artikelFenster);
    connect(actTBLupe, &QAction::triggered, this, [this] { RunReportingErrors([this] { ArtikelSuchen(); }); });
}

void TfrmLieferprogramm::StartDestroy()
{
    // The base gives back the active list and the supplier; the other list here.
    TZNDBObject *andere = ActiveZNDBObj == FArtikel ? static_cast<TZNDBObject *>(FPreise) : FArtikel;
    // The other list has to be picked before this call, while ActiveZNDBObj still tells which one
    // is active. With the price tab in front, the base gives back FPreise and DropPool gets
    // FArtikel.
    TfrmAdrNebenfenster::StartDestroy();
    DropPool(andere);
    FArtikel = nullptr;
    FPreise = nullptr;
}

void TfrmLieferprogramm::ListeOeffnen()
{
    // The queued close runs only when control is back in the event loop, so the callers of this
    // method finish with the window still there.
    if (!HatAdresse()) {
        // A supplier that is gone: nothing to show.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Each list is closed before its filter changes and then opened again, so it reads the rows of
    // the new address. Both are read whichever tab is in front, which is why a tab change needs no
    // query.
    FArtikel->Close();
    FArtikel->Set_FltLieferantLfdnr(Adresse()->Get_LFDNR());
    FArtikel->Open();
    FPreise->Close();
    FPreise->Set_FltKunLfrLfdnr(Adresse()->Get_LFDNR());
    FPreise->Open();
}

bool TfrmLieferprogramm::AufPreisen() const { return pgcListen->currentWidget() == tsPreise; }

void TfrmLieferprogramm::SeiteGewechselt()
{
    // Only the active list and grid are switched here, and the actions are updated last so that
    // they see the new ones. The cast gives both branches of the conditional one type.
    ActiveZNDBObj = AufPreisen() ? static_cast<TZNDBObject *>(FPreise) : FArtikel;
    ActiveGridFrame = AufPreisen() ? FPreiseGrid : FArtikelGrid;
    UpdateActions();
}

qint64 TfrmLieferprogramm::ZeilenArtikel() const
{
    if (!HatZeile())
        return 0;
    // A price row's own LFDNR is that of the price, so its ARTIKELLFDNR is taken instead: price 7
    // for article 42 gives 42. Without a row the result is 0.
    return AufPreisen() ? FPreise->Get_ARTIKELLFDNR() : FArtikel->Get_LFDNR();
}

void TfrmLieferprogramm::Loeschen()
{
    // A DeleteRightIdent of 0 means that no password is asked for.
    if (!HatZeile() || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
        return;
    // On the price tab the record itself is deleted, whereas on the article tab the article is
    // only changed.
    if (AufPreisen()) {
        if (MsgBoxKeepingData(this,
                              QStringLiteral("Diesen Artikelpreis wirklich aus der "
                                             "Liste des Lieferanten entfernen?"),
                              MB_YESNO | MB_ICONQUESTION, mrNo)
            == mrYes)
            FPreise->Delete();
        return;
    }
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Diesen Artikel wirklich aus der Artikelliste des "
                                         "Lieferanten entfernen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // The article and its special prices stay; only its supplier goes.
    FArtikel->Edit();
    // 0 stands for no supplier. The supplier's own article number is emptied with it, as it only
    // has a meaning together with him.
    FArtikel->Set_LIEFERANTLFDNR(0);
    FArtikel->Set_LIEFERANTARTIKELNR(QString());
    FArtikel->Post();
    // Opening again applies the supplier filter anew, and the article, now with supplier 0, drops
    // out of the list.
    FArtikel->Close();
    FArtikel->Open();
}

void TfrmLieferprogramm::ArtikelSuchen()
{
    // Both the class and the window may be null, and then nothing happens.
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
        if (TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, 0, false))
            fenster->actTBLupe->trigger();
}

void TfrmLieferprogramm::ArtikelBearbeiten()
{
    const qint64 artikel = ZeilenArtikel();
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel"));
    // The article's number is passed on in either case, also when the goto starts from a price
    // row.
    if (artikel != 0 && cls)
        GetMDIForm(*cls, this, 0, artikel, false);
}

void TfrmLieferprogramm::ArtikelMarkieren()
{
    if (!HatZeile())
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Sollen jetzt alle angezeigten Artikel markiert werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    TZNDBObject &liste = *ActiveZNDBObj;
    // The loop below moves the current row, so the row to return to is noted first.
    const qint64 zeile = liste.FieldByName(QStringLiteral("LFDNR")).AsLargeInt();
    TMark marken(&liste.ZNDBProvider());
    marken.Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    marken.Set_ListField(QStringLiteral("MARTIKELLFDNR"));
    marken.Open();
    // Paired with EnableControls in the guard below, which runs on the normal end, on a cancel and
    // on an exception alike.
    liste.DisableControls();
    // Whatever happens, the list shows its row again with the new marks.
    const auto zurueck = qScopeGuard([&liste, zeile] {
        // The order counts: the refresh brings in the new marks, then the old row is looked up,
        // and the controls come back last, so the grid does not follow the steps between.
        StopProgressForm();
        liste.Refresh(true);
        liste.FindLfdnr(zeile);
        liste.EnableControls();
    });
    StartProgressForm(QStringLiteral("Markiere Artikel"), liste.GetCount(), 1);
    for (liste.First(); !liste.Eof(); liste.Next()) {
        // False ends the marking early; marks set up to then are not taken back here.
        if (!StepProgressForm())
            return;
        // Works for both lists because liste is the active one that ZeilenArtikel reads. On the
        // price tab an article with several prices is simply marked several times.
        marken.SetMark(true, ZeilenArtikel());
    }
}

void TfrmLieferprogramm::Drucken()
{
    if (!HatAdresse())
        return;
    const bool preise = AufPreisen();
    // The tab is captured by value, so the factory keeps to the one in front when printing began,
    // however late it is called.
    const TDruckenClass klasse = [preise](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        if (preise)
            return std::make_unique<TDruckenArtikelpreiseAdr>(typ);
        return std::make_unique<TDruckenLfrArtArtikel>(typ);
    };
    // The print name and the order come from the same tab as the print class, while the record
    // number is the supplier's on both.
    SimplePrint(this, klasse, preise ? QStringLiteral("LfrPreis") : QStringLiteral("LfrArt"), QStringLiteral("L"),
                Adresse()->Get_LFDNR(), Adresse(), ActiveGridFrame->OrderByData());
}
