/*
 * Builds the article window, a card page and a list page over one shared article object, and
 * carries it from creation to closing. StartCreate fetches the pooled state and builds the
 * controls, AfterCreate then binds data, marks and filters, and OpenMDIForm opens the records.
 * Search fields reach the query through SetFilter, and records chosen in other windows come back
 * through RcvAuswahl. StartDestroy stores the settings and lets go of the article object, which
 * outlives the window in the pool.
 */
#include "articles/artikelfrm.h"

#include "articles/artikelfilter.h"
#include "articles/artikelgrid.h"
#include "articles/formularpoolartikel.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/znbcd.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zdspeedbutton.h"
#include "db/vavoraror.h"
#include "db/znobjectdataset.h"
#include "forms/btmod.h"
#include "forms/btpoolmod.h"
#include "forms/ledranoauswahl.h"
#include "forms/moduleregistry.h"
#include "forms/pagebar.h"
#include "forms/suchpanel.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "model/artgrupobj.h"
#include "model/artikelobj.h"
#include "model/artikelpreiseobj.h"
#include "model/btobj_articles.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScopeGuard>
#include <QToolButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *SuchEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}


} // namespace

TfrmArtikel::TfrmArtikel(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Artikelverwaltung"));
}

TfrmArtikel::~TfrmArtikel() = default;

// The marks belong to the pooled state. The result is null until StartCreate has fetched that
// state.
TMark *TfrmArtikel::Mark() const
{
    return FPool ? FPool->Marks.get() : nullptr;
}

// Null as long as there is no grid frame, or if the active one is of another class, so callers
// have to test the result.
TfraGridQG5Artikel *TfrmArtikel::Grid() const
{
    return qobject_cast<TfraGridQG5Artikel *>(ActiveGridFrame);
}

// True only if the object is there, its query is open and it stands on a row. The order of the
// tests matters: FArtikel is null again after StartDestroy, and the two calls behind it would then
// go through a null pointer.
bool TfrmArtikel::HatArtikel() const
{
    return FArtikel && FArtikel->Get_Active() && FArtikel->ExistsDS();
}

// 0 stands for "no article"; ButtonRefreshTimer and the commands that open other windows count on
// that.
qint64 TfrmArtikel::GetArtikelLfdnr() const
{
    return HatArtikel() ? FArtikel->Get_LFDNR() : 0;
}

// ---- life cycle --------------------------------------------------------------------------------

void TfrmArtikel::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    EnterMovesOn = true;
    AutoPage = true;
    TextbausGruppe = QStringLiteral("Artikel");
    NewRightIdent = 20480;
    ChangeRightIdent = 20481;
    DeleteRightIdent = 20482;
    // Loeschen puts its own question before it deletes.
    DeleteQuestion.clear();
    // The pool object and the article object are borrowed, not owned. They have to be fetched
    // before the grid frame and the data bindings are set up, which all use FArtikel.
    FPool = GetFPO<TFPOArtikel>();
    FormularPoolObject = FPool;
    FArtikel = FPool->Object();
    ActiveZNDBObj = FArtikel;
    CreateControls();
    // The pooled state may bring along a grid frame, which is then just moved into this window.
    // Otherwise a new one is built and given its free-field captions.
    TfraGridBase *frame = FPool->GridFrame;
    if (frame)
        frame->setParent(panListe);
    else {
        frame = TfraGridBase::GetGridFrame<TfraGridQG5Artikel>(panListe, FArtikel);
        frame->LabelFreifeld(QStringLiteral("Art"));
    }
    frame->DBObject = FArtikel;
    panListe->layout()->addWidget(frame);
    ActiveGridFrame = frame;
    frame->EnterAsDblClick = true;
    // A double click, or Enter through the flag above, hands the row to the caller if the window
    // was opened for a choice. Otherwise it leads to the card.
    frame->OnGridDblClick = [this](QObject *) {
        RunReportingErrors([this] {
            if (SelectionCaller())
                ChooseSelection();
            else
                pgcMain->setCurrentWidget(tsKartei);
        });
    };
    PageThreshold = SetupStoresExist() ? UserSetup().ReadIntegerDef(QStringLiteral("ArtFltMaxQuestion"), 200) : 200;
    // The order matters: the toolbar needs the actions made in CreateControls, and ConnectListe
    // puts the event filter on the child widgets that exist by then.
    CreateToolbar();
    ConnectListe();
    ConnectKarte();
}

// Binds the window to its data after StartCreate. The fields of the card get the article object
// through FArtikelRows, which presents it as a data set.
void TfrmArtikel::AfterCreate()
{
    FArtikelRows = std::make_unique<TZNObjectDataSet>(*FArtikel);
    dsArtikel->SetDataSet(FArtikelRows.get());
    Mark()->Open();
    ActiveGridFrame->Mark = Mark();
    ncftMain->BenutzerLfdnr = LoggedUser().Get_ID();
    ncftMain->FilterID = 1;
    // The ready-made entries are supplied by a callback, which is set before SetupZNFilterTree
    // starts work on the tree.
    ncftMain->BeforeLoadTree = [](TZNFilterTree &tree) { ArtikelFilterVorgabenEintragen(tree); };
    SetupZNFilter(*FArtikel, btnFilter);
    ReadFilter(QStringLiteral("ArtFilter"));
    ReadZNFilter(QStringLiteral("ArtZNFilter"));
    SetupZNFilterTree(*ncftMain);
    TfrmZNBaseMDI::AfterCreate();
    const int kartei = UserSetup().ReadIntegerDef(QStringLiteral("ArtKartei"), 0);
    // The double modulo brings any stored number into the range 0 to 1, also a negative one: -1 %
    // 2 is -1, plus 2 is 1, and 1 % 2 stays 1. The next setting gets the same treatment with the
    // number of card tabs. Both start values are kept so that StartDestroy can tell whether the
    // user changed the page.
    FStartKartei = ((kartei % 2) + 2) % 2;
    const int ukartei = UserSetup().ReadIntegerDef(QStringLiteral("ArtUKartei"), 0);
    FStartUKartei = ((ukartei % pgcKartei->count()) + pgcKartei->count()) % pgcKartei->count();
    {
        // Without the blocker the page change would run MainPageChange, and so DoPost, before the
        // records are opened. OpenMDIForm makes that call itself later.
        const QSignalBlocker block(pgcMain);
        pgcMain->setCurrentIndex(FStartKartei);
    }
    pgcKartei->setCurrentIndex(FStartUKartei);
    KeinBuchstabe(*tcFlt);
}

// Saves filter, cursor and pages while the article object is still there, then cuts the links to
// it. The pages are written only if they differ from those at the start.
void TfrmArtikel::StartDestroy()
{
    if (FArtikel) {
        WriteFilter(QStringLiteral("ArtFilter"));
        WriteZNFilter(QStringLiteral("ArtZNFilter"));
        if (HatArtikel())
            UserSetup().WriteInteger(QStringLiteral("ArtCursor"), int(FArtikel->Get_LFDNR()));
        if (pgcMain->currentIndex() != FStartKartei)
            UserSetup().WriteInteger(QStringLiteral("ArtKartei"), pgcMain->currentIndex());
        if (pgcKartei->currentIndex() != FStartUKartei)
            UserSetup().WriteInteger(QStringLiteral("ArtUKartei"), pgcKartei->currentIndex());
    }
    TfrmZNBaseMDI::StartDestroy();
    if (ncftMain)
        ncftMain->ZNFilter = nullptr;
    // The data source lets go before FArtikelRows is destroyed, and FArtikelRows is detached from
    // the article object before that, since the object lives on in the pool and must not keep a
    // link to a deleted data set.
    if (dsArtikel)
        dsArtikel->SetDataSet(nullptr);
    if (FArtikelRows)
        FArtikelRows->Detach();
    FArtikelRows.reset();
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = nullptr;
    // The article object and the marks belong to the parked state.
    FArtikel = nullptr;
    ActiveZNDBObj = nullptr;
}

void TfrmArtikel::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // The setting is passed on as 1 for on and 2 for off, not as a truth value.
    FArtikel->VKNeuberechnen = SysSetup().ReadBoolDef(QStringLiteral("ArtVKNeuberechnen"), false) ? 1 : 2;
    FArtNrGross = SysSetup().ReadBoolDef(QStringLiteral("ArtNrGross"), false);
    static const char *const freifelder[] = {"Größe", "Freifeld 2", "Freifeld 3", "Ersatzartikel",
                                             "Freifeld 5", "Freifeld 6", "Hersteller"};
    // The setup keys count from 1 and the labels from 0: lblFreifeld[0] shows ArtFreifeld1, or
    // "Größe" if nothing is stored.
    for (int n = 0; n < 7; ++n)
        lblFreifeld[n]->setText(
            SysSetup().ReadStringDef(QStringLiteral("ArtFreifeld%1").arg(n + 1), QString::fromUtf8(freifelder[n])));
    memBemerkung->setVisible(UserSetup().ReadBoolDef(QStringLiteral("ArtBemerkungAnzeigen"), false));
    const bool umsatz = UserSetup().ReadBoolDef(QStringLiteral("ArtUmsatzAnzeigen"), true);
    // The widgets are found by their object names. Any widget on this page with "Umsatz" in its
    // name follows the setting, so the name of a new one decides whether it can be hidden.
    for (QWidget *w : tsBestand->findChildren<QWidget *>(QRegularExpression(QStringLiteral("Umsatz"))))
        w->setVisible(umsatz);
    FPool->Dokumenter.Init();
    // The account lookup only while the accounting program's module is part of the program.
    for (QToolButton *button : btnKonto)
        button->setVisible(LedranoSichtbar());
    FillLookups();
    LoadTextButtons();
    if (Grid())
        Grid()->LoadTextSpalten();
}

// With a number, that article is opened and its card shown; with 0 the article stored at the last
// closing is the starting point. With 17 stored, a call with 0 passes cursor 17 and number 0, and
// a call with 42 passes cursor 0 and number 42.
void TfrmArtikel::OpenMDIForm(qint64 lfdnr)
{
    const qint64 cursor = UserSetup().ReadIntegerDef(QStringLiteral("ArtCursor"), 0);
    OpenActiveZNDBObj(true, lfdnr ? 0 : cursor, lfdnr);
    if (lfdnr)
        pgcMain->setCurrentWidget(tsKartei);
    // Called directly, because AfterCreate chose the page with signals blocked and
    // setCurrentWidget sends nothing if the card is already in front.
    MainPageChange();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    ButtonRefreshTimer();
}

void TfrmArtikel::FormActivate()
{
    TfrmZNBaseMDI::FormActivate();
    if (FArtikel && FArtikel->Get_Active())
        DoPrintData();
    SetButtonRefreshTimer(6);
}

// Runs on each page change and is also called directly where no signal can be relied on. DoPost
// comes first, so changes made on the card are saved when the user leaves it, and the card is
// drawn only while it is in front.
void TfrmArtikel::MainPageChange()
{
    DoPost();
    if (pgcMain->currentWidget() == tsKartei)
        DoPrintData();
    cbxMark->setEnabled(pgcMain->currentWidget() == tsKartei && HatArtikel());
}

// Highlights the toolbar buttons behind which the shown article has records, and rebuilds the list
// of their names in FMarkiert. Without an article the counts stay 0, so old highlights go out. The
// part list button adds two counts, one for each of the two article columns. For documents it is
// just a yes or no.
void TfrmArtikel::ButtonRefreshTimer()
{
    TfrmZNBaseMDI::ButtonRefreshTimer();
    const qint64 lfdnr = GetArtikelLfdnr();
    FMarkiert.clear();
    for (const auto &[button, action] : FZaehlButtons) {
        int count = 0;
        if (lfdnr != 0) {
            if (action == actTBStueckliste)
                count = CountArtStLstByOArtikelLfdnr(lfdnr) + CountArtStLstByArtikelLfdnr(lfdnr);
            else if (action == actTBPreise)
                count = CountArtikelPreiseByArtikelLfdnr(lfdnr);
            else if (action == actTBKunden)
                count = CountAtrposOnAtrByArtikelLfdnr(lfdnr);
            else if (action == actTBEinkauf)
                count = CountAtrposOnBstByArtikelLfdnr(lfdnr);
            else if (action == actTBBuchungen)
                count = CountArtbuchByArtikelLfdnr(lfdnr);
            else if (action == actTBDokumente)
                count = FPool->Dokumenter.ExistsDokuments() ? 1 : 0;
        }
        BTSignButton(button, count > 0);
        if (count > 0)
            FMarkiert << action->objectName();
    }
}

// ---- list page ----------------------------------------------------------------------------------

void TfrmArtikel::ClearFilter()
{
    // The search kind is left as it is; callers that need a certain one set it themselves.
    for (QLineEdit *edit : {edtFltArtikelnr, edtFltBezeichnung, edtFltGruppe, edtFltFreifeld1, edtFltVolltext})
        edit->clear();
    FFilterNurMarkierte = false;
}

void TfrmArtikel::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    // The capitals are written back into the field, so the user sees the text that is searched
    // for.
    if (FArtNrGross)
        edtFltArtikelnr->setText(edtFltArtikelnr->text().toUpper());
    TCustomArtikel &a = *FArtikel;
    a.Set_Filterart(comFltArt->currentIndex());
    a.Set_FltArtikelnr(edtFltArtikelnr->text());
    a.Set_FltBezeichnung(edtFltBezeichnung->text());
    a.Set_FltGruppe(edtFltGruppe->text());
    a.Set_FltFreifeld1(edtFltFreifeld1->text());
    a.Set_FltVolltext(edtFltVolltext->text());
    if (FFilterNurMarkierte)
        a.Set_FltMark(1);
}

// The names used here are the keys by which ReadFromFilterList finds the values again, so both
// methods must change together, and renamed keys would lose filters that users have stored. The
// restriction to marked articles is not written.
void TfrmArtikel::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    list.SetValues(QStringLiteral("Filterart"), QString::number(comFltArt->currentIndex()));
    list.SetValues(QStringLiteral("Artikelnr"), edtFltArtikelnr->text());
    list.SetValues(QStringLiteral("Bezeichnung"), edtFltBezeichnung->text());
    list.SetValues(QStringLiteral("Gruppe"), edtFltGruppe->text());
    list.SetValues(QStringLiteral("Freifeld1"), edtFltFreifeld1->text());
    list.SetValues(QStringLiteral("Volltext"), edtFltVolltext->text());
}

void TfrmArtikel::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    SuchartAusListe(*comFltArt, list);
    edtFltArtikelnr->setText(list.Values(QStringLiteral("Artikelnr")));
    edtFltBezeichnung->setText(list.Values(QStringLiteral("Bezeichnung")));
    edtFltGruppe->setText(list.Values(QStringLiteral("Gruppe")));
    edtFltFreifeld1->setText(list.Values(QStringLiteral("Freifeld1")));
    edtFltVolltext->setText(list.Values(QStringLiteral("Volltext")));
}

// Lets a caller search by number and Bezeichnung. The other search fields and the composed filter
// are switched off first, so that nothing left over narrows the result.
void TfrmArtikel::SearchArtikel(const QString &artikelnr, const QString &bezeichnung)
{
    ClearFilter();
    DeactivateZNFilter();
    edtFltArtikelnr->setText(artikelnr);
    edtFltBezeichnung->setText(bezeichnung);
    comFltArt->setCurrentIndex(1);
    pgcMain->setCurrentWidget(tsListe);
    // If the list was already in front, setCurrentWidget sent no signal; this call makes sure that
    // a pending edit is posted before the search.
    MainPageChange();
    FltSuche();
}

// Prepares a new search by emptying the fields and placing the cursor; the query itself does not
// run yet.
void TfrmArtikel::Suchen()
{
    ClearFilter();
    pgcMain->setCurrentWidget(tsListe);
    edtFltArtikelnr->setFocus();
}

// Shows the articles of one letter tab. "*" stands for all, the small "m" for the marked ones, and
// any other text goes into the Bezeichnung search, so "B" finds what begins with B under search
// kind 1.
void TfrmArtikel::LetterTab(int index)
{
    if (index < 0 || index >= tcFlt->count())
        return;
    {
        const QSignalBlocker block(tcFlt);
        tcFlt->setCurrentIndex(index);
    }
    ClearFilter();
    // Only kind 0 is replaced by 1; another kind chosen by the user stays.
    if (comFltArt->currentIndex() == 0)
        comFltArt->setCurrentIndex(1);
    const QString text = tcFlt->tabText(index);
    if (text != u"*" && text != u"m")
        edtFltBezeichnung->setText(text);
    // Set after ClearFilter, which resets this flag, and before SetFilter, which reads it.
    FFilterNurMarkierte = text == u"m";
    Page = 0;
    SetFilter();
    OpenActiveZNDBObj(false, 0, 0);
    pgcMain->setCurrentWidget(tsListe);
}

void TfrmArtikel::SucheBeginnen()
{
    SucheMitNachfragen(*this, *comFltArt);
}

bool TfrmArtikel::eventFilter(QObject *watched, QEvent *event)
{
    // The card's own handling comes first, so a click or key it takes does not reach the general
    // keys below.
    if (event->type() == QEvent::MouseButtonPress && KarteKlick(watched, *static_cast<QMouseEvent *>(event)))
        return true;
    // Alt+Down on a field with a lookup is the card's own, before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && KarteTasteFrei(watched, *static_cast<QKeyEvent *>(event))) {
        // Accepting a ShortcutOverride tells Qt to deliver the key as a normal key press instead
        // of firing a shortcut. The press then arrives at KarteTaste below.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (KarteTaste(watched, *key))
            return true;
        // Ctrl+Shift+key on the list page: the letter tab of that key ("m" before "M").
        if (const int tab = BuchstabenTab(*tcFlt, *key); tab >= 0 && pgcMain->currentWidget() == tsListe) {
            RunReportingErrors([this, tab] { LetterTab(tab); });
            return true;
        }
        // Ctrl+1 to Ctrl+4 lead to the first four tabs of the card. The key codes are consecutive,
        // so Ctrl+3 gives Key_3 - Key_1 = 2, the index of the third tab.
        if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_4) {
            pgcMain->setCurrentWidget(tsKartei);
            pgcKartei->setCurrentIndex(key->key() - Qt::Key_1);
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_S) {
            actTBLupe->trigger();
            return true;
        }
        // Enter in a search field starts the search. Push buttons are left out, so that a focused
        // button gets the key itself.
        auto *widget = qobject_cast<QWidget *>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget && panFilter->isAncestorOf(widget)
            && !qobject_cast<QPushButton *>(widget)) {
            RunReportingErrors([this] { SucheBeginnen(); });
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

// ---- selections received ------------------------------------------------------------------------

void TfrmArtikel::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // The purpose is taken and cleared at once, so an early return below does not leave it behind
    // for the next choice.
    const QString zweck = FAuswahlZweck;
    FAuswahlZweck.clear();
    // Redraws the card on every way out, also after a refusal or an exception.
    const auto zeigen = qScopeGuard([this] { DoPrintData(); });
    // The type of the chosen object decides what happens: a group is entered in the filter or the
    // article, a price sets supplier and prices, and another article is copied into the shown one.
    if (auto *gruppe = dynamic_cast<TCustomArtgrup *>(chosen)) {
        if (zweck == u"Filter") {
            edtFltGruppe->setText(gruppe->Get_GRUPPE());
            return;
        }
        if (!HatArtikel() || !Bearbeiten())
            return;
        FArtikel->Set_GRUPPELFDNR(int(gruppe->Get_LFDNR()));
        // The account columns are offered for copying only if KTOVERWENDEN is "A". The group
        // itself is assigned whatever the answer is.
        if (FArtikel->Get_KTOVERWENDEN() == u"A"
            && MsgBoxKeepingData(this,
                                 Format(QStringLiteral("Sollen die Fibu-Konten der ausgewählten Gruppe %s bei diesem "
                                                       "Artikel eingetragen werden?"),
                                        {gruppe->Get_GRUPPE()}),
                                 MB_YESNO | MB_ICONQUESTION, mrNo)
                   == mrYes)
            for (const char *spalte : {"ERLOESKTO", "ERLOESEGOHNEID", "ERLOESEGMITID", "ERLOESAUSLAND", "EKKTO",
                                       "EKEGOHNEID", "EKEGMITID", "EKAUSLAND"})
                FArtikel->FieldByName(QLatin1String(spalte))
                    .SetAsString(gruppe->FieldByName(QLatin1String(spalte)).AsString());
        FArtikel->RefreshJoins();
        FArtikel->Post();
    } else if (auto *preis = dynamic_cast<TCustomArtikelpreise *>(chosen)) {
        if (!HatArtikel())
            return;
        // The user can move to the prices of another article in the price window, so the chosen
        // row is checked against the shown article before anything is changed.
        if (preis->Get_ARTIKELLFDNR() != FArtikel->Get_LFDNR()) {
            MsgBox(this,
                   QStringLiteral("Der Lieferant kann diesem Artikel nicht zugewiesen werden, da er zu einem anderen "
                                  "Artikel gehört"),
                   MB_OK | MB_ICONWARNING);
            return;
        }
        if (!Bearbeiten())
            return;
        // RABATT is a percentage. The discount is rounded first and the net price again: a PREIS
        // of 80 with a RABATT of 25 gives 20 off and an EK price of 60.
        const TBcd rabatt = MyRoundPreis(preis->Get_PREIS() * preis->Get_RABATT() / TBcd(100));
        const TBcd ek = MyRoundPreis(preis->Get_PREIS() - rabatt);
        if (!ek.IsZero()
            || MsgBoxKeepingData(this,
                                 QStringLiteral("Als EK-Preis des Lieferanten wurde 0 eingetragen. Soll der EK-Preis des "
                                                "Artikels jetzt auf 0 gesetzt werden?"),
                                 MB_YESNO | MB_ICONQUESTION, mrNo)
                   == mrYes)
            FArtikel->EKPreisChangeValue(ek);
        // The supplier is assigned even if the user refused an EK price of 0. The supplier's
        // article number replaces the old one only if it is not blank, and VK1 is filled only if
        // it was 0.
        FArtikel->Set_LIEFERANTLFDNR(preis->Get_KUNLFRLFDNR());
        if (!preis->Get_LIEFERANTARTIKELNR().trimmed().isEmpty())
            FArtikel->Set_LIEFERANTARTIKELNR(preis->Get_LIEFERANTARTIKELNR());
        if (FArtikel->Get_VK1().IsZero())
            FArtikel->VK1ChangeValue(preis->Get_VKEMPFOHLEN(), true);
        FArtikel->RefreshJoins();
        FArtikel->Post();
    } else if (auto *artikel = dynamic_cast<TCustomArtikel *>(chosen)) {
        if (!HatArtikel() || !Bearbeiten())
            return;
        // The figures of the article's own history stay its own.
        const TBcd bestand = FArtikel->Get_BESTAND(), reserviert = FArtikel->Get_RESERVIERT(),
                   bestellt = FArtikel->Get_BESTELLT(), umsatz = FArtikel->Get_UMSATZ(),
                   umsatzmenge = FArtikel->Get_UMSATZMENGE(), ekmittel = FArtikel->Get_EKMITTEL();
        const QString shopid = FArtikel->FieldByName(QStringLiteral("SHOPID")).AsString();
        FArtikel->SmallAssign(*artikel);
        // The values kept above go back after SmallAssign and before Post. Another field that is
        // to survive the copy needs a line in both places.
        FArtikel->Set_BESTAND(bestand);
        FArtikel->Set_RESERVIERT(reserviert);
        FArtikel->Set_BESTELLT(bestellt);
        FArtikel->Set_UMSATZ(umsatz);
        FArtikel->Set_UMSATZMENGE(umsatzmenge);
        FArtikel->Set_EKMITTEL(ekmittel);
        FArtikel->FieldByName(QStringLiteral("SHOPID")).SetAsString(shopid);
        FArtikel->RefreshJoins();
        FArtikel->Post();
    }
}

void TfrmArtikel::RcvClose(TfrmZNBaseMDI *sender)
{
    TfrmZNBaseMDI::RcvClose(sender);
    if (FArtikel && FArtikel->Get_Active())
        DoPrintData();
    SetButtonRefreshTimer(6);
}

void TfrmArtikel::RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text)
{
    // Code 103 makes this window read the marks again; the base class still gets the message.
    if (code == 103 && Mark())
        Mark()->Open();
    TfrmZNBaseMDI::RcvFormMessage(sender, code, wert, text);
}

// ---- controls -----------------------------------------------------------------------------------

void TfrmArtikel::Run(QAction *action, void (TfrmArtikel::*handler)())
{
    Ausfuehren(action, [this, handler] { (this->*handler)(); });
}

// Gives an action exactly one handler. Called again for the same action, it replaces the earlier
// handler, and it also removes connections made elsewhere to the triggered signal, so further ones
// have to be added after this call. Errors thrown by the handler end up in RunReportingErrors.
void TfrmArtikel::Ausfuehren(QAction *action, std::function<void()> handler)
{
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this, action, handler = std::move(handler)] {
        // The diagnosis log follows what the user ran, when it is asked to.
        if (DGS().dbgActions)
            DGS().LogXML(QStringLiteral("Action"),
                         XMLLogAttribute(QStringLiteral("Name"), action->objectName()) + u' '
                             + XMLLogAttribute(QStringLiteral("Von"), ClassName()),
                         QString());
        RunReportingErrors(handler);
    });
}

void TfrmArtikel::CreateControls()
{
    dsArtikel = new TzdDataSource(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);
    tsKartei = CreateKarte();
    tsListe = CreateListe();
    pgcMain->addTab(tsKartei, QStringLiteral("&Kartei"));
    pgcMain->addTab(tsListe, QStringLiteral("L&iste"));
    KarteTabFolge();
    // The card scrolls only where the workspace is too small for it: the
    // window is built for the whole card (its frame is bounded by the
    // workspace when it is placed).
    if (auto *karte = qobject_cast<QScrollArea *>(tsKartei); karte && karte->widget())
        resize(size().expandedTo(layout->totalSizeHint()
                                 + (karte->widget()->sizeHint() - karte->sizeHint()).expandedTo(QSize(0, 0))));
    // The lower toolbar: the page strip with the record count.
    layout->addWidget(NewPageBar(*this));
    lblRecordCount = PageLabel;
    CreateAktionen();
}

QWidget *TfrmArtikel::CreateListe()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsListe"));
    auto *column = new QVBoxLayout(page);
    panFilter = new QWidget;
    panFilter->setObjectName(QStringLiteral("panFilter"));
    auto *filter = new QGridLayout(panFilter);
    edtFltArtikelnr = SuchEdit("edtFltArtikelnr");
    edtFltBezeichnung = SuchEdit("edtFltBezeichnung");
    edtFltGruppe = SuchEdit("edtFltGruppe");
    edtFltFreifeld1 = SuchEdit("edtFltFreifeld1");
    edtFltVolltext = SuchEdit("edtFltVolltext");
    comFltArt = NeueSuchart();
    auto *btnSuche = new QPushButton(QStringLiteral("Su&che beginnen"));
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    connect(btnSuche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { SucheBeginnen(); }); });
    auto *btnFltGruppe = new QToolButton;
    btnFltGruppe->setText(QStringLiteral("..."));
    btnFltGruppe->setObjectName(QStringLiteral("btnFltGruppe"));
    connect(btnFltGruppe, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { GruppeWaehlen(true); }); });
    btnFltGruppe->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtgrup")) != nullptr);
    const std::pair<const char *, QWidget *> felder[] = {
        {"Artikelnr.", edtFltArtikelnr}, {"Bezeichnung", edtFltBezeichnung}, {"Gruppe", edtFltGruppe},
        {"Freifeld 1", edtFltFreifeld1}, {"Voll&textsuche", edtFltVolltext}, {"Suchart", comFltArt}};
    // Three fields go in a row, each with three grid columns: label, field and one spare. Number
    // 2, "Gruppe", takes columns 6 and 7 of row 0, which leaves column 8 for its "..." button;
    // number 4 starts at row 1, column 3.
    int i = 0;
    for (const auto &[text, edit] : felder) {
        auto *label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(edit);
        filter->addWidget(label, i / 3, (i % 3) * 3);
        filter->addWidget(edit, i / 3, (i % 3) * 3 + 1);
        ++i;
    }
    filter->addWidget(btnFltGruppe, 0, 8);
    filter->addLayout(SuchKnoepfe(*this, btnSuche, btnFilter), 2, 6, 1, 3);
    column->addWidget(panFilter);

    tcFlt = NeueBuchstabenTabs();
    column->addWidget(tcFlt);

    auto *splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("splListe"));
    ncftMain = new TZNFilterTree;
    ncftMain->setObjectName(QStringLiteral("ncftMain"));
    panListe = new QWidget;
    panListe->setObjectName(QStringLiteral("panListe"));
    auto *liste = new QVBoxLayout(panListe);
    liste->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(ncftMain);
    splitter->addWidget(panListe);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    return page;
}

void TfrmArtikel::ConnectListe()
{
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { MainPageChange(); }); });
    // The picture is loaded when its tab comes to the front and has not been loaded yet, so paging
    // through articles on other tabs does not wait for it.
    connect(pgcKartei, &QTabWidget::currentChanged, this, [this] {
        if (pgcKartei->currentWidget() == tsBild && !FBildGeladen)
            RunReportingErrors([this] { PrintBild(); });
    });
    // tabBarClicked also fires for the letter that is already selected, so a second click runs the
    // search again. LetterTab then sets the current tab itself.
    connect(tcFlt, &QTabBar::tabBarClicked, this, [this](int index) { RunReportingErrors([this, index] { LetterTab(index); }); });
    // textEdited reports typing but not setText. So a search text typed by hand drops the chosen
    // letter, while LetterTab can fill the field and keep it.
    for (QLineEdit *edit : panFilter->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textEdited, this, [this] {
            const QSignalBlocker block(tcFlt);
            KeinBuchstabe(*tcFlt);
        });
    // The filter goes on the window and on each child widget that exists now. A control made later
    // needs its own installEventFilter, or the window's keys do not work while it has the focus.
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
    connect(actKLShowList, &QAction::triggered, this, [this] { pgcMain->setCurrentWidget(tsListe); });
    connect(actTBLupe, &QAction::triggered, this, [this] { RunReportingErrors([this] { Suchen(); }); });
    connect(actTBRefresh, &QAction::triggered, this, [this] {
        if (Mark())
            Mark()->Open();
    });
}

void TfrmArtikel::CreateToolbar()
{
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBDelete, actTBChange, actTBLupe, actTBKopieren});
    const std::pair<QAction *, const char *> markiert[] = {
        {actTBGruppen, "TfrmArtgrup"},   {actTBStueckliste, "TfrmArtstlst"}, {actTBPreise, "TfrmArtikelpreise"},
        {actTBKunden, "TfrmArtKun"},  {actTBEinkauf, "TfrmArtLfr"},     {actTBBuchungen, "TfrmArtbuch"},
        {actTBDokumente, ""}};
    for (const auto &[action, klasse] : markiert) {
        TzdSpeedButton *button = CreateToolbarButton(action, true);
        // The group button is left out because ButtonRefreshTimer has no count for it.
        if (action != actTBGruppen)
            FZaehlButtons.append({button, action});
        // A later window of the articles stays hidden until it is registered.
        const bool da = *klasse == 0 || ModuleRegistry().FindWindowClass(QLatin1String(klasse));
        // Hiding the action takes the menu entry away and hiding the button the one in the
        // toolbar. An empty class name marks the documents, which need no registered window, so
        // they stay visible.
        action->setVisible(da);
        button->setVisible(da);
    }
    actTBPreise->setToolTip(QStringLiteral("individuelle Kundenpreise"));
    TzdSpeedButton *websuche = CreateToolbarButton(actWebsuche, true);
    // actWebsuche has no handler of its own: the button opens the menu of searches, placed at its
    // lower left corner.
    connect(websuche, &QAbstractButton::clicked, this, [this, websuche] {
        mnuWebsuche->popup(websuche->mapToGlobal(QPoint(0, websuche->height())));
    });
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}
