// The commands of the article window: new, copy, delete (one or all marked),
// marks, ordering at the supplier, stock bookings, prints, the list-wide
// updates of average purchase prices and turnover, serial numbers, the web
// search, and the windows of other parts of the program it opens for the
// shown article.

#include "articles/artikelfrm.h"

#include "articles/artikelpreisefrm.h"
#include "articles/artikelwebsuche.h"
#include "articles/druckenartikel.h"
#include "articles/formularpoolartikel.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "controls/zddbctrls.h"
#include "db/znobjectdataset.h"
#include "forms/filedokumenter.h"
#include "forms/moduleregistry.h"
#include "forms/positionsbefehle.h"
#include "forms/zndbedits.h"
#include "forms/moduleservices.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "posting/artikelinventur.h"
#include "printwindows/druckenfrm.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>

// Makes the window's own actions, replaces the handlers of several inherited toolbar actions and
// lays out the four menus. CreateControls calls it last, and CreateToolbar must follow it, because
// the toolbar uses actWebsuche and mnuWebsuche, which are made here.
void TfrmArtikel::CreateAktionen()
{
    // A null handler leaves the new action without a connection. The commands that need an
    // argument use this and are wired with a lambda through Ausfuehren straight afterwards.
    const auto action = [this](const char *name, const char *caption, void (TfrmArtikel::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        if (handler)
            Run(a, handler);
        return a;
    };
    actMarkierteLoeschen = action("actMarkierteLoeschen", "alle markierten löschen", &TfrmArtikel::MarkierteLoeschen);
    actMarkAll = action("actMarkAll", "alle markieren", nullptr);
    Ausfuehren(actMarkAll, [this] { AlleMarkieren(true); });
    actUnmarkAll = action("actUnmarkAll", "alle Markierungen aufheben", nullptr);
    Ausfuehren(actUnmarkAll, [this] { AlleMarkieren(false); });
    actBestellen = action("actBestellen", "Artikel beim Lieferanten bestellen", &TfrmArtikel::BeimLieferantenBestellen);
    actLagerbewegung = action("actLagerbewegung", "Lagerbewegung anlegen", &TfrmArtikel::Lagerbewegung);
    actLagerbewegung->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Plus));
    actPrtEtikett = action("actPrtEtikett", "Etikett aktueller Artikel", &TfrmArtikel::EtikettAktuell);
    actPrtEtikett->setShortcut(Qt::Key_F4);
    actPrtEtiketten = action("actPrtEtiketten", "Etikett aller Artikel", &TfrmArtikel::EtikettenAlle);
    actPrtListe = action("actPrtListe", "Liste", &TfrmArtikel::ListeDrucken);
    actEKMittel = action("actEKMittel", "EK nach Ø-EK schreiben", &TfrmArtikel::EKNachEKMittel);
    actUmsatzLeeren = action("actUmsatzLeeren", "Umsatzfelder leeren", &TfrmArtikel::UmsatzfelderLeeren);
    actInventur = action("actInventur", "&Inventur", nullptr);
    Ausfuehren(actInventur, [this] { FensterOeffnen(QStringLiteral("TfrmArtInventur"), 0, 0); });
    actPreiskalkulation = action("actPreiskalkulation", "Preiskalkulation", &TfrmArtikel::Preiskalkulation);
    actWebsuche = action("actWebsuche", "Websu&che", nullptr);
    actWebsuche->setToolTip(QStringLiteral("Artikel im Internet suchen"));
    mnuWebsuche = new QMenu(this);
    // The loop counter is captured by value, so each menu entry keeps its own search number; a
    // reference would dangle once the loop is over.
    for (int n = 0; n < ArtikelWebsucheAnzahl; ++n)
        connect(mnuWebsuche->addAction(ArtikelWebsucheCaption(n)), &QAction::triggered, this,
                [this, n] { RunReportingErrors([this, n] { Websuche(n); }); });
    actSucheSeriennummer = action("actSucheSeriennummer", "Suche Seriennummer", &TfrmArtikel::SucheSeriennummer);
    actDokumenteLink = action("actDokumenteLink", "mit Artikel verknüpfen", nullptr);
    Ausfuehren(actDokumenteLink, [this] { DokumenteImportieren(true); });
    actDokumenteImport = action("actDokumenteImport", "zum Artikel importieren", nullptr);
    Ausfuehren(actDokumenteImport, [this] { DokumenteImportieren(false); });
    // The toolbar actions from here on come from the base class. Run first cuts every connection
    // of their triggered signal, so these handlers take the place of earlier ones instead of
    // running after them.
    Run(actTBDelete, &TfrmArtikel::Loeschen);
    Run(actTBChange, &TfrmArtikel::Aendern);
    Run(actTBDetailsuche, &TfrmArtikel::Detailsuche);
    // Ctrl+Q chooses the card's supplier here; the window has no goto of its own.
    actTBGoto->setShortcut(QKeySequence());
    Run(actTBKopieren, &TfrmArtikel::Kopieren);
    Run(actTBSeriennummern, &TfrmArtikel::Seriennummern);
    Run(actTBLager, &TfrmArtikel::LagerOeffnen);
    // The windows of the stock and price parts open by class, hidden until they are registered.
    const struct {
        QAction *Action;
        const char *Klasse;
        // 0 stands for a window that is opened without asking for a right; FensterOeffnen skips
        // the check then.
        int Recht;
    } fenster[] = {{actTBGruppen, "TfrmArtgrup", 0},       {actTBStueckliste, "TfrmArtstlst", 20496},
                   {actTBPreise, "TfrmArtikelpreise", 20494}, {actTBKunden, "TfrmArtKun", 20493},
                   {actTBEinkauf, "TfrmArtLfr", 20491},    {actTBBuchungen, "TfrmArtbuch", 0}};
    // Class name and right are copied into the lambda, because the table is gone when the action
    // fires. The article number is read at the click, not here, so the window opens for the
    // article shown at that moment, or with 0 when there is none.
    for (const auto &f : fenster)
        Ausfuehren(f.Action, [this, klasse = QLatin1String(f.Klasse), recht = f.Recht] {
            FensterOeffnen(klasse, recht, GetArtikelLfdnr());
        });
    QMenu *bearbeiten = AddMainMenuItem(QStringLiteral("Bearbeiten"), 20);
    bearbeiten->addActions({actTBNew, actTBChange, actTBPost, actTBKopieren, actTBDelete, actMarkierteLoeschen});
    bearbeiten->addSeparator();
    // The toolbar's magnifier under its hint in the menu.
    actTBLupe->setText(QStringLiteral("Suchen"));
    bearbeiten->addActions({actTBLupe, actSucheSeriennummer});
    bearbeiten->addSeparator();
    bearbeiten->addActions({actMarkAll, actUnmarkAll});
    QMenu *aktionen = AddMainMenuItem(QStringLiteral("Aktionen"), 40);
    aktionen->addActions({actBestellen, actLagerbewegung});
    mnuDokumente = aktionen->addMenu(QStringLiteral("Dokumente"));
    mnuDokumente->setObjectName(QStringLiteral("mnuDokumente"));
    // The toolbar's "Dokumente" (Shift+Ctrl+D) under its menu caption.
    QAction *aufrufen = mnuDokumente->addAction(QStringLiteral("Dokumente aufrufen"), actTBDokumente, &QAction::trigger);
    aufrufen->setObjectName(QStringLiteral("actDokumenteAufrufen"));
    // insertActions puts the two import entries above "Dokumente aufrufen", which is why that
    // entry had to be added to the menu first.
    mnuDokumente->insertActions(aufrufen, {actDokumenteLink, actDokumenteImport});
    QMenu *drucken = AddMainMenuItem(QStringLiteral("Drucken"), 45);
    drucken->addActions({actPrtEtikett, actPrtEtiketten, actPrtListe});
    QMenu *extras = AddMainMenuItem(QStringLiteral("E&xtras"), 50);
    extras->addActions({actTBGruppen, actTBStueckliste, actTBPreise, actTBKunden, actTBEinkauf, actTBBuchungen,
                        actTBLager, actTBSeriennummern, actInventur, actPreiskalkulation, actEKMittel,
                        actUmsatzLeeren});
    // Commands whose window class is not registered are hidden. The registry is asked once, while
    // this window is being built, so a class registered later does not bring the command back in a
    // window that is already open.
    const bool lagerbewegung = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtbuch")) != nullptr;
    actLagerbewegung->setVisible(lagerbewegung);
    actTBSeriennummern->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtsernr")) != nullptr);
    actSucheSeriennummer->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmSearchSernr")) != nullptr);
    actTBLager->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmLager")) != nullptr);
    actInventur->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtInventur")) != nullptr);
    actPreiskalkulation->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtpreisCalcGlobal")) != nullptr);
}

void TfrmArtikel::Preiskalkulation()
{
    // The run reads this window's filter through its article object, the master of the dialog.
    if (!PostPendingEdit())
        return;
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtpreisCalcGlobal")))
        GetMDIDialog(*cls, this, nullptr, 0, nullptr, FArtikel, nullptr, 0);
}

// The common way to open another window by its class name. It returns null if the pending edit
// could not be posted, if the class is unknown or if the right is refused, so callers have to test
// the result. The class is looked up before the right, so no right is asked for a window that
// cannot open.
TfrmZNBaseMDI *TfrmArtikel::FensterOeffnen(const QString &klasse, int recht, qint64 lfdnr)
{
    if (!PostPendingEdit())
        return nullptr;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse);
    if (!cls || (recht != 0 && !FormPasswordOK(recht)))
        return nullptr;
    return GetMDIForm(*cls, this, 0, lfdnr, false);
}

// Opens a window so that the user can choose a record in it for this one. RcvAuswahl gets just the
// sender and the chosen object, so the purpose is kept in FAuswahlZweck until then. It is set
// after the window has opened, and there is room for one purpose: a second call replaces the
// first.
void TfrmArtikel::AuswahlOeffnen(const QString &klasse, qint64 lfdnr, const QString &zweck)
{
    if (TfrmZNBaseMDI *fenster = FensterOeffnen(klasse, 0, lfdnr)) {
        FAuswahlZweck = zweck;
        fenster->Auswahl(this);
    }
}

// The purpose decides what RcvAuswahl does with the group: "Filter" fills the search field of the
// list, while "Karte" changes the article. For the card the window starts at the article's present
// group, for the filter or without an article at 0.
void TfrmArtikel::GruppeWaehlen(bool fuerFilter)
{
    AuswahlOeffnen(QStringLiteral("TfrmArtgrup"), fuerFilter || !HatArtikel() ? 0 : FArtikel->Get_GRUPPELFDNR(),
                   fuerFilter ? QStringLiteral("Filter") : QStringLiteral("Karte"));
}

void TfrmArtikel::LieferantWaehlen()
{
    if (!HatArtikel())
        return;
    AuswahlOeffnen(QStringLiteral("TfrmArtikelpreise"), FArtikel->Get_LFDNR(), QStringLiteral("Lieferant"));
    // The price window stands on the card's supplier before the choice.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *preise = qobject_cast<TfrmArtikelpreise *>(form.data()); preise && preise->SelectionCaller() == this)
            preise->FindKunLfr(FArtikel->Get_LIEFERANTLFDNR());
}

// ---- record commands ----------------------------------------------------------------------------

bool TfrmArtikel::DoEdit()
{
    if (!HatArtikel())
        return false;
    // A row already being edited or inserted counts as success; the base class is asked to start
    // an edit only from the browse state.
    if (FArtikel->State() != TDataSetState::dsBrowse)
        return true;
    return TfrmZNBaseMDI::DoEdit();
}

void TfrmArtikel::DoNew()
{
    // The new row is written at once with its number: besides the new right
    // the action asked, the change right.
    if (!FormPasswordOK(20481))
        return;
    // The row being edited is dealt with before the page changes and the new row is inserted,
    // since all of them go through the same article object.
    DoPost();
    // The card comes to the front before the insert. A page change runs MainPageChange and with it
    // DoPost, which would otherwise hit the new row.
    pgcMain->setCurrentWidget(tsKartei);
    if (!FArtikel->Get_Active())
        FArtikel->OpenEmpty();
    FArtikel->InsertWithArtikelnr(true);
    NewRowWrittenAtOnce();
    DoPrintData();
    // The made number is an offer: the number the user types at once takes its place.
    dbedtArtikelnr->setFocus();
    dbedtArtikelnr->selectAll();
}

void TfrmArtikel::Aendern()
{
    if (!HatArtikel())
        return;
    // Editing already: the action saves.
    if (FArtikel->State() != TDataSetState::dsBrowse) {
        PostPendingEdit();
        return;
    }
    if (pgcMain->currentWidget() == tsListe) {
        pgcMain->setCurrentWidget(tsKartei);
        dbedtBezeichnung->setFocus();
    }
    // This has to come after the page switch above, because the switch runs DoPost and would end
    // an edit begun before it. The state is tested as well as the result, so the focus moves only
    // if the row really is in edit.
    if (!DoEdit() || FArtikel->State() == TDataSetState::dsBrowse)
        return;
    // A user who already stands in a data field or check box of the window stays there; from
    // anywhere else the focus goes to the Bezeichnung field.
    QWidget *fokus = QApplication::focusWidget();
    if (!qobject_cast<TZNwwDBEdit *>(fokus) && !qobject_cast<TzdDBCheckBox *>(fokus))
        dbedtBezeichnung->setFocus();
}

// Starts an article under a number given by the caller. In contrast to DoNew, it asks for no right
// itself, and the row is left in insert state for the user to complete and save.
void TfrmArtikel::NewArtikel(const QString &artikelnr)
{
    pgcMain->setCurrentWidget(tsKartei);
    // Called directly because setCurrentWidget sends no signal when the card is already in front.
    // It posts a row still being edited before Insert starts the new one.
    MainPageChange();
    if (!FArtikel->Get_Active())
        FArtikel->OpenEmpty();
    FArtikel->Insert();
    FArtikel->CopyNumberZero();
    FArtikel->Set_ARTIKELNR(artikelnr);
    // 0 means no store. A new article then gets the main store if one is set, and RefreshJoins
    // follows because the store number was changed in code, so that the joined columns match it.
    if (FArtikel->Get_LAGERLFDNR() == 0 && BTGLager().Get_HauptlagerLfdnr() != 0) {
        FArtikel->Set_LAGERLFDNR(int(BTGLager().Get_HauptlagerLfdnr()));
        FArtikel->RefreshJoins();
    }
    DoPrintData();
}

void TfrmArtikel::DoPost()
{
    // HatArtikel asks for an existing row. The insert state is accepted beside it, so that a new
    // row is not passed over while ExistsDS still says no, for example in an empty list.
    if (!HatArtikel() && !(FArtikel && FArtikel->Get_Active() && FArtikel->State() == TDataSetState::dsInsert))
        return;
    if (FArtikel->State() != TDataSetState::dsBrowse) {
        // UpdateRecord comes before the check of the number, so that the check sees text which a
        // control has not yet handed to the row.
        if (FArtikelRows)
            FArtikelRows->UpdateRecord();
        // A number of blanks counts as empty. The method then returns before the base class saves,
        // and the row stays in edit or insert state. As DoPost has no result, a caller that needs
        // to know has to look at State().
        if (FArtikel->Get_ARTIKELNR().trimmed().isEmpty()) {
            MsgBox(this, QStringLiteral("Ein Artikel mit leerer Artikelnummer kann nicht gespeichert werden!"),
                   MB_OK | MB_ICONWARNING);
            return;
        }
        StatusBar(QStringLiteral("Stücklisten, die diesen Artikel enthalten, werden jetzt neu berechnet."));
    }
    // The guard clears the status text on each way out from here, also when the save below throws.
    const auto leeren = qScopeGuard([] { StatusBar(QString()); });
    TfrmZNBaseMDI::DoPost();
    // An open part list of the article shows its prices and data anew.
    if (HatArtikel() && FArtikel->State() == TDataSetState::dsBrowse)
        if (const TFormClass *stueckliste = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtstlst")))
            SendFormClassMessage(this, *stueckliste, 102, FArtikel->Get_LFDNR());
}

void TfrmArtikel::Kopieren()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    // The number must be read before the insert, because afterwards FArtikel stands on the new
    // row. Copying article 17, the dialog gets 17 as the template and the article object, now on
    // the new row, as the target.
    const qint64 vorlage = FArtikel->Get_LFDNR();
    FArtikel->InsertWithArtikelnr(true);
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikelKopieren")))
        GetMDIDialog(*cls, this, FArtikel, vorlage, nullptr, nullptr, nullptr, 0);
    DoPrintData();
}

// Deletes the one shown article after a single question. The right is asked first, so a user
// without it does not see the question. No pending edit is posted here, in contrast to
// MarkierteLoeschen.
void TfrmArtikel::Loeschen()
{
    if (!FormPasswordOK(20482) || !HatArtikel())
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Artikel wirklich löschen?"), QStringLiteral("Löschen"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    FArtikel->Delete();
    DoPrintData();
}

// Deletes the marked articles among the rows of the open list. The loop walks that list and not
// the marks, so a marked article that the current filter leaves out is kept.
void TfrmArtikel::MarkierteLoeschen()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Sollen von den aufgelisteten Artikeln jetzt wirklich alle Artikel gelöscht "
                                         "werden, die markiert sind?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
            != mrYes
        || MsgBoxKeepingData(this,
                             QStringLiteral("Sind Sie wirklich sicher, dass Sie ALLE markierten Artikel löschen möchten?"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes)
        return;
    const qint64 vorher = FArtikel->Get_LFDNR();
    int geloescht = 0;
    FArtikel->DisableControls();
    {
        // The guard runs on every way out of the block, also on "no" after an error or on an
        // exception. It rereads the marks, goes back to the former article, switches the controls
        // on again and redraws. If the former article was itself deleted, FindLfdnr has no such
        // row to find. The block closes before the final message, so the list is live again behind
        // that box.
        const auto zurueck = qScopeGuard([this, vorher] {
            Mark()->Open();
            FArtikel->FindLfdnr(vorher);
            FArtikel->EnableControls();
            DoPrintData();
        });
        FArtikel->First();
        // After a successful Delete there is no Next: the loop relies on the cursor standing on
        // the following row by then. With rows A, B and C and marks on A and B, deleting A leads
        // to B; a Next would step over it.
        while (!FArtikel->Eof()) {
            if (!Mark()->isMark(FArtikel->Get_LFDNR())) {
                FArtikel->Next();
                continue;
            }
            try {
                FArtikel->Delete();
                ++geloescht;
            } catch (const std::exception &e) {
                // A failed delete can leave the row outside the browse state, so it is cancelled
                // before the question and before the cursor moves.
                if (FArtikel->State() != TDataSetState::dsBrowse)
                    FArtikel->Cancel();
                if (MsgBox(this,
                           Format(QStringLiteral("Beim Löschen ist ein Fehler aufgetreten:\r\n%s: %s\r\nSoll das Löschen "
                                                 "fortgeführt werden?"),
                                  {ExceptionClassName(e), ExceptionText(e)}),
                           MB_YESNO | MB_ICONQUESTION)
                    != mrYes)
                    break;
                // The row that could not be deleted is still there, so it has to be passed here;
                // without this the loop would try it again without end.
                FArtikel->Next();
            }
        }
    }
    MsgBox(this, Format(QStringLiteral("Es wurden %s Artikel gelöscht."), {QString::number(geloescht)}),
           MB_OK | MB_ICONINFORMATION);
}

void TfrmArtikel::AlleMarkieren(bool markieren)
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    MarkAllRows(*Mark(), markieren,
                markieren ? QStringLiteral("Sollen jetzt bei allen sichtbaren Artikel die Markierungen gesetzt werden?")
                          : QStringLiteral("Sollen jetzt bei allen sichtbaren Artikel die Markierungen entfernt werden?"));
}

// ---- actions ------------------------------------------------------------------------------------

void TfrmArtikel::BeimLieferantenBestellen()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    // 0 means that no supplier is assigned. The test comes before the service call, so that no
    // order is made without a supplier.
    const qint64 lieferant = FArtikel->Get_LIEFERANTLFDNR();
    if (lieferant == 0) {
        MsgBox(this, QStringLiteral("Sie haben bei diesem Artikel keinen Lieferanten zugeordnet."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A purchase order (purchase kind 2) for the supplier, the article as its position.
    const QVariant beleg = ModuleRegistry().CallService(
        ServiceNeuerBeleg, {{ArgArt, QStringLiteral("B")}, {ArgKind, 2}, {ArgAdressenLfdnr, lieferant}});
    // An invalid result converts to 0 as well, so the position is added only if an order came
    // back. The second call names no document, just the kind and the article, and therefore
    // follows directly after the order was made.
    if (beleg.toLongLong() != 0)
        ModuleRegistry().CallService(ServiceAddArtikel,
                                     {{ArgArt, QStringLiteral("B")}, {ArgArtikel, FArtikel->Get_LFDNR()}});
}

// The dialog chooses the article's store, the first store for an article without one.
void TfrmArtikel::Lagerbewegung()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    if (const TFormClass *dialog = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtbuchneu")))
        GetMDIDialog(*dialog, this, FArtikel, FArtikel->Get_LFDNR(), nullptr, nullptr, nullptr, 0);
}

// The card's own button insists on a store, whereas Lagerbewegung leaves that choice to its
// dialog.
void TfrmArtikel::LagerbewegungKarte()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    if (FArtikel->Get_LAGERLFDNR() == 0) {
        MsgBox(this, QStringLiteral("Um eine Buchung vorzunehmen, müssen Sie vorher ein Lager auswählen."),
               MB_OK | MB_ICONINFORMATION);
        // The main page, then the inner tab, then the focus: the field has to be on a visible page
        // before it can take the focus.
        pgcMain->setCurrentWidget(tsKartei);
        pgcKartei->setCurrentWidget(tsBestand);
        comLager->setFocus();
        return;
    }
    Lagerbewegung();
}

// The stores, positioned at the article's store.
void TfrmArtikel::LagerOeffnen()
{
    FensterOeffnen(QStringLiteral("TfrmLager"), 0, HatArtikel() ? FArtikel->Get_LAGERLFDNR() : 0);
}

// Prints labels or the list through SimplePrint, which gets a factory and makes the print object
// itself. A key of 0 stands for all articles, another value for the one article with that number.
// The sort order of the list goes along. The result is false if there is no article, the edit
// cannot be posted, the right is refused or SimplePrint returns nothing.
bool TfrmArtikel::Drucken(const QString &druckTyp, qint64 key, int recht)
{
    if (!HatArtikel() || !PostPendingEdit() || !FormPasswordOK(recht))
        return false;
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenArtikel>(typ);
    };
    return SimplePrint(this, klasse, QStringLiteral("Art"), druckTyp, key, FArtikel,
                       ActiveGridFrame->OrderByData())
           != nullptr;
}

void TfrmArtikel::EtikettAktuell()
{
    // Drucken makes the same test, but its argument is read before it runs, so the article must be
    // checked here too.
    if (HatArtikel())
        Drucken(QStringLiteral("E"), FArtikel->Get_LFDNR(), 20487);
}

void TfrmArtikel::EtikettenAlle()
{
    Drucken(QStringLiteral("E"), 0, 20487);
}

void TfrmArtikel::ListeDrucken()
{
    Drucken(QStringLiteral("L"), 0, 20488);
}

// Works on the whole table by SQL, regardless of the filter, and so does not need a shown article.
// An edit is posted first only if the list is open.
void TfrmArtikel::EKNachEKMittel()
{
    if (FArtikel->Get_Active() && !PostPendingEdit())
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Es wird nun für alle Artikel mit leerem EK-Ø der EK-Preis eingetragen.\r\n"
                                         "Möchten Sie fortfahren?"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    try {
        // Only rows with NULL are filled: an EKPREIS of 12.50 becomes the average where there is
        // none, while a stored average of 0 stays 0.
        ExecBound(FArtikel->ZNDBProvider(), QStringLiteral("update ARTIKEL set EKMITTEL=EKPREIS where EKMITTEL is NULL"));
        MsgBox(this, QStringLiteral("Das Eintragen der EK-Preise wurde erfolgreich abgeschlossen."), MB_OK | MB_ICONINFORMATION);
    } catch (const std::exception &e) {
        MsgBox(this,
               Format(QStringLiteral("Beim Eintragen ist ein Fehler aufgetreten:\r\n%s.%s"),
                      {ExceptionClassName(e), ExceptionText(e)}),
               MB_OK | MB_ICONERROR);
    }
    // The update went past the article object, so an open list still holds the old values until it
    // is read again. This runs after an error as well.
    if (FArtikel->Get_Active())
        FArtikel->Refresh(true);
}

// Clears the turnover through the open article object, not by a table-wide statement as in
// EKNachEKMittel. It asks twice, and both questions have "no" as the default button.
void TfrmArtikel::UmsatzfelderLeeren()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Soll jetzt bei allen angezeigten Artikeln das Umsatzfeld geleert werden/auf "
                                         "Null gesetzt werden?"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
            != mrYes
        || MsgBoxKeepingData(this,
                             QStringLiteral("Wollen Sie jetzt wirklich alle Werte im Feld \"Umsatz\" unwiderruflich "
                                            "löschen?"),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
               != mrYes)
        return;
    ArtikelUmsatzLeeren(*FArtikel);
    DoPrintData();
}

void TfrmArtikel::Seriennummern()
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    // An article without serial number handling can be switched over here. If the user declines or
    // the article cannot be put into edit, the window is not opened.
    if (!FArtikel->Get_SERIENNRAKTIV()) {
        if (MsgBoxKeepingData(this,
                              QStringLiteral("Dies ist kein Seriennummern-Artikel. \r\nSoll die Seriennummern-Verwaltung "
                                             "bei diesem Artikel aktiviert werden?"),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
                != mrYes
            || !Bearbeiten())
            return;
        FArtikel->Set_SERIENNRAKTIV(true);
        // The switch is saved before the serial number window opens, so that window finds it in
        // the stored row.
        FArtikel->Post();
    }
    FensterOeffnen(QStringLiteral("TfrmArtsernr"), 0, FArtikel->Get_LFDNR());
}

// The leading :: in the last line selects the free function; without it the name would mean this
// method, which takes no argument.
void TfrmArtikel::SucheSeriennummer()
{
    if (FArtikel->Get_Active() && !PostPendingEdit())
        return;
    ::SucheSeriennummer(this);
}

// Opens the stock overview even without a shown article; it is then just not positioned.
void TfrmArtikel::InfoLagerbestand()
{
    if (FArtikel->Get_Active() && !PostPendingEdit())
        return;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmLagerBestand"));
    TfrmZNBaseMDI *bestand = cls ? GetMDIForm(*cls, this, 4, 0, false) : nullptr;
    // The method is called by name, so this file needs no header of that window. The name and the
    // QString parameter are matched at run time: after a rename the build still succeeds, but the
    // call no longer reaches anything.
    if (bestand && HatArtikel())
        QMetaObject::invokeMethod(bestand, "ZeigeArtikel", Q_ARG(QString, FArtikel->Get_ARTIKELNR()));
}

void TfrmArtikel::DokumenteImportieren(bool alsVerknuepfung)
{
    if (HatArtikel() && PostPendingEdit())
        FileDokumenterSimpleImport(FArtikel, alsVerknuepfung);
}

// Searches by the article's Bezeichnung, not by its number. An address that is not valid ends the
// command without a message.
void TfrmArtikel::Websuche(int nummer)
{
    if (!HatArtikel() || !PostPendingEdit())
        return;
    const QUrl url = ArtikelWebsucheUrl(nummer, FArtikel->Get_BEZEICHNUNG());
    if (!url.isValid())
        return;
    // As with the Windows call ShellExecute, a result above 32 means success and anything up to 32
    // is an error.
    if (ShellExecUrl(url) <= 32)
        MsgBox(this,
               Format(QStringLiteral("Beim Starten des Browsers ist ein Fehler aufgetreten:\r\n%s.%s"),
                      {QStringLiteral("EzdShellExecError"), url.toString()}),
               MB_OK | MB_ICONERROR);
}
