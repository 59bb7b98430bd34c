/*
 * Drives the address window: a card page and a list page over one address object. Captions, rights
 * and setup keys come from FWerte, so the same code serves customers, suppliers and
 * representatives. StartCreate takes the object from a pool and builds the controls, AfterCreate
 * binds the data set, the marks and the saved filters, OpenMDIForm places the cursor, and
 * StartDestroy undoes the bindings before the window lets go of the object. Text typed on the card
 * is written into the row first and then handed to the field rules in FRegeln, which work on that
 * row.
 */
#include "addresses/adressenfrm.h"

#include "controls/formhelpers.h"
#include "controls/scrollingpage.h"
#include "addresses/adressenfilter.h"
#include "addresses/druckenadressen.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "controls/zdspeedbutton.h"
#include "db/prgdata.h"
#include "db/sqlgenerator.h"
#include "db/znobjectdataset.h"
#include "forms/btmod.h"
#include "forms/btpoolmod.h"
#include "forms/filedokumenter.h"
#include "forms/moduleregistry.h"
#include "forms/suchpanel.h"
#include "forms/moduleservices.h"
#include "forms/pagebar.h"
#include "forms/phonedial.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "forms/znprogressform.h"
#include "model/adressen.h"
#include "model/ansprechobj.h"
#include "model/btobj_addresses.h"
#include "model/kunliefobj.h"
#include "model/laenderobj.h"
#include "printwindows/druckenfrm.h"
#include "shell/loggeduser.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"
#include "shell/btkvcommunicate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each edit starts its own transaction, locks the row and re-reads it first.
void EditSchalter(TZNDBObject &object, bool on)
{
    object.AutoTransaction = on;
    object.AutoLock = on;
    object.AutoRefresh = on;
}

QLineEdit *SuchEdit(const char *name)
{
    // Created without a parent; the grid layout of the search panel adopts it when the edit is
    // added there.
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A "..." button beside a card field.
QToolButton *FeldKnopf(const char *name, const QString &hinweis)
{
    auto *knopf = new QToolButton;
    knopf->setObjectName(QLatin1String(name));
    knopf->setText(QStringLiteral("..."));
    knopf->setToolTip(hinweis);
    // Out of the Tab chain: typing through the card goes from field to
    // field; the mouse and Ctrl+F in the field still reach the pick.
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}

// The field with its button in one cell.
QWidget *MitKnopf(QWidget *feld, QToolButton *knopf)
{
    // The new widget becomes the parent of both controls through its layout. Stretch 1 gives the
    // field all the width the button leaves.
    auto *zeile = new QWidget;
    auto *layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(feld, 1);
    layout->addWidget(knopf);
    return zeile;
}

// Trailing blanks off, as the search panel hands its texts on.
QString OhneEndBlanks(const QString &text)
{
    // Leading blanks stay and isSpace also takes tabs: " Weber  " becomes " Weber". A text of
    // blanks alone runs end down to 0 and gives an empty text.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}


} // namespace

TfrmAdressen::TfrmAdressen(int adrArt, QWidget *parent) : TfrmZNBaseMDI(parent), FWerte(AdressenArtWerte(adrArt))
{
    // A provisional title; StartCreate replaces it with the caption of the kind.
    setWindowTitle(QStringLiteral("Adressenverwaltung"));
}

TfrmAdressen::~TfrmAdressen() = default;

TfrmZNBaseMDI *TfrmAdressen::SimpleOpen(TfrmZNBase *caller, qint64 lfdnr)
{
    // The window follows from the address, not from the caller: its ART selects the values, and
    // their Fenster names the registered class. The result is null for key 0, for a kind without
    // values and for a class that is not registered, so a caller must be ready to get no window.
    if (lfdnr == 0)
        return nullptr;
    const TAdressenArtWerte *werte = AdressenArtWerteVon(ArtFromAdressenByLfdnr(lfdnr));
    if (!werte)
        return nullptr;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(werte->Fenster));
    return cls ? GetMDIForm(*cls, caller, 0, lfdnr, false) : nullptr;
}

qint64 TfrmAdressen::GetAdressenLfdnr() const
{
    // 0 stands for "no address" throughout this window, for instance in ButtonRefreshTimer, which
    // then leaves all counts at 0.
    return HatAdresse() ? FAdresse->Get_LFDNR() : 0;
}

bool TfrmAdressen::HatAdresse() const
{
    // The pointer is tested first because StartDestroy sets it to null. An open list without a row
    // also gives false, so a method that reads or edits the current row asks here before it
    // touches a field.
    return FAdresse && FAdresse->Get_Active() && FAdresse->ExistsDS();
}

// ---- life cycle --------------------------------------------------------------------------------

void TfrmAdressen::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setWindowTitle(QString::fromUtf8(FWerte.Caption));
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    EnterMovesOn = true;
    TextbausGruppe = QString::fromUtf8(FWerte.Wort);
    NewRightIdent = FWerte.RechtNeu;
    ChangeRightIdent = FWerte.RechtAendern;
    DeleteRightIdent = FWerte.RechtLoeschen;
    FCursorKey = QLatin1String(FWerte.Prefix) + QStringLiteral("Cursor");
    // The pool may hand back a list state parked earlier, with its grid still attached. The cast
    // below is unchecked: the pool object of this window must hold a TCustomAdressen.
    FormularPoolObject = TakePoolObject();
    FAdresse = static_cast<TCustomAdressen *>(FormularPoolObject->ZNDBObject);
    // The list shows its first rows at once and reads on as it scrolls,
    // however many addresses the search finds.
    FAdresse->EnableFetchDynamic(PrgData().PacketRecords > 0 ? PrgData().PacketRecords : AdressenListenPaket);
    ActiveZNDBObj = FAdresse;
    // The rules start with default settings, which LoadSetupData replaces later. They have to
    // exist before the card is used, as the exit handlers of its fields call them without a null
    // test.
    FRegeln = std::make_unique<TAdressRegeln>(*FAdresse, TAdressRegelEinstellungen());
    // Creates panListe, which has to be there before the grid can be placed in it.
    CreateControls();
    // A parked grid only moves into this window's list panel; a new one is built when the pool
    // object brings none. From here on both cases are treated alike.
    TfraGridBase *frame = FormularPoolObject->GridFrame;
    if (frame)
        frame->setParent(panListe);
    else
        frame = CreateGrid(panListe);
    frame->DBObject = FAdresse;
    panListe->layout()->addWidget(frame);
    ActiveGridFrame = frame;
    frame->EnterAsDblClick = true;
    // Choosing a row has two meanings. If another window opened this one to pick an address, the
    // row goes back to that window; otherwise the card of the address opens.
    frame->OnGridDblClick = [this](QObject *) {
        RunReportingErrors([this] {
            if (SelectionCaller())
                ChooseSelection();
            else
                pgcMain->setCurrentWidget(tsKartei);
        });
    };
    PageThreshold = UserSetup().ReadIntegerDef(QLatin1String(FWerte.Prefix) + QStringLiteral("FltMaxQuestion"), 200);
    CreateToolbar();
    // Has to follow the controls and the toolbar: it installs the event filter on the children
    // that exist at this moment, and a control created later would not pass its keys through it.
    ConnectHandlers();
    // The generator named by the kind is prepared once here and handed to NeueAdresse whenever
    // DoNew creates an address.
    FNrGenerator = std::make_unique<TSQLGenerator>(&FAdresse->ZNDBProvider(), QLatin1String(FWerte.Generator));
    FNrGenerator->PrepareGenerator();
    CreateBefehle();
}

void TfrmAdressen::AfterCreate()
{
    // The adapter lets the data-bound fields of the card work on the address object: they hang on
    // dsAdresse, which gets its rows from here. StartDestroy takes the two apart again in reverse.
    FAdresseRows = std::make_unique<TZNObjectDataSet>(*FAdresse);
    dsAdresse->SetDataSet(FAdresseRows.get());
    EditSchalter(*FAdresse, true);
    // User code, list field and bound object are set before Open, so the marks are those this user
    // keeps for addresses. The grid gets a plain pointer while the window keeps ownership.
    FMark = std::make_unique<TMark>(&FAdresse->ZNDBProvider());
    FMark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    FMark->Set_ListField(QStringLiteral("MADRESSENLFDNR"));
    FMark->BoundObject = FAdresse;
    FMark->Open();
    ActiveGridFrame->Mark = FMark.get();
    const struct {
        QLineEdit *Edit;
        const char *Feld;
    } laengen[] = {{edtFltNr, "NR"},        {edtFltNrKto, "NRKTO"}, {edtFltSuchbegriff, "SUCHBEGRIFF"},
                   {edtFltName, "NAME"},     {edtFltName2, "NAME2"}, {edtFltVorname, "VORNAME"},
                   {edtFltPLZ, "PLZ"},       {edtFltOrt, "ORT"},     {edtFltLand, "LAND"},
                   {edtFltEMail, "EMAIL"},   {edtFltFreifeld1, "FREIFELD1"}};
    // No search text can be longer than its column. A field the object does not know, or one
    // without a size, leaves the edit at its default length.
    for (const auto &l : laengen)
        if (const TField *field = FAdresse->FindField(QLatin1String(l.Feld)); field && field->Size() > 0)
            l.Edit->setMaxLength(field->Size());
    ncftMain->BenutzerLfdnr = LoggedUser().Get_ID();
    ncftMain->FilterID = FWerte.FilterID;
    // Has to be in place before the tree is loaded, as it supplies the fixed entries.
    ncftMain->BeforeLoadTree = [](TZNFilterTree &tree) { AdressenFilterVorgabenEintragen(tree); };
    SetupZNFilter(*FAdresse, btnFilter);
    // The last search comes back under the same two keys that StartDestroy writes, so the names
    // have to stay alike in both places.
    ReadFilter(QLatin1String(FWerte.Prefix) + QStringLiteral("Filter"));
    ReadZNFilter(QLatin1String(FWerte.Prefix) + QStringLiteral("ZNFilter"));
    SetupZNFilterTree(*ncftMain);
    TfrmZNBaseMDI::AfterCreate();
    const int kartei = UserSetup().ReadIntegerDef(QLatin1String(FWerte.Prefix) + QStringLiteral("Kartei"), 0);
    // Folds whatever number is stored onto the two main pages. 3 gives 1, and -1 gives (-1 + 2) %
    // 2 = 1, where % alone would leave -1 and select no page.
    FStartKartei = ((kartei % 2) + 2) % 2;
    FStartUKartei = UserSetup().ReadIntegerDef(QLatin1String(FWerte.Prefix) + QStringLiteral("UKartei"), 0);
    {
        // currentChanged is already connected to MainPageChange, which would post and redraw
        // before OpenMDIForm has opened the data. The signal is therefore held back for this one
        // change.
        const QSignalBlocker block(pgcMain);
        pgcMain->setCurrentIndex(FStartKartei);
    }
    // A stored index beyond the pages of this kind leaves the first page. The signal stays on
    // here, so the check on the page "Tessaro" applies to a restored page too: a customer window
    // that stored 1 goes back to "Daten" when right 4107 is refused.
    if (FStartUKartei >= 0 && FStartUKartei < pgcKartei->count())
        pgcKartei->setCurrentIndex(FStartUKartei);
    SetButtonRefreshTimer(6);
}

void TfrmAdressen::StartDestroy()
{
    // Setup values are written before the base class runs, while the search panel, the pages and
    // the current row can still be read.
    const QString prefix = QLatin1String(FWerte.Prefix);
    if (FAdresse) {
        WriteFilter(prefix + QStringLiteral("Filter"));
        WriteZNFilter(prefix + QStringLiteral("ZNFilter"));
        // Without a current address the cursor stored earlier stays, so an empty search result
        // does not wipe the place to return to.
        if (HatAdresse())
            UserSetup().WriteInteger(FCursorKey, int(FAdresse->Get_LFDNR()));
        // Pages are compared with the ones set at opening and stored only after a change, which
        // spares a write to the user's setup in the usual case.
        if (pgcMain->currentIndex() != FStartKartei)
            UserSetup().WriteInteger(prefix + QStringLiteral("Kartei"), pgcMain->currentIndex());
        if (pgcKartei->currentIndex() != FStartUKartei)
            UserSetup().WriteInteger(prefix + QStringLiteral("UKartei"), pgcKartei->currentIndex());
    }
    // After the base class the links are cut from the users towards the used: filter tree, data
    // source and grid let go first, then the objects they pointed to are freed. The other order
    // would leave a control with a pointer to a deleted object.
    TfrmZNBaseMDI::StartDestroy();
    if (ncftMain)
        ncftMain->ZNFilter = nullptr;
    if (dsAdresse)
        dsAdresse->SetDataSet(nullptr);
    // The adapter lets go of the address object before it is freed, because that object lives on
    // beyond this window.
    if (FAdresseRows)
        FAdresseRows->Detach();
    FAdresseRows.reset();
    // The grid holds only a plain pointer to the marks, so it has to be cleared before FMark is
    // freed in the next step.
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = nullptr;
    FMark.reset();
    FRegeln.reset();
    FNrGenerator.reset();
    FKontakte.reset();
    FAnsprech.reset();
    // The address object belongs to the parked list state.
    FAdresse = nullptr;
    ActiveZNDBObj = nullptr;
}

void TfrmAdressen::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // Load replaces the settings as a whole, the kind included, so Art has to be set after it and
    // not before.
    FRegeln->Einstellungen = TAdressRegelEinstellungen::Load(QLatin1String(FWerte.Prefix));
    FRegeln->Einstellungen.Art = QLatin1String(FWerte.Art);
    FLetzterKontaktOnPrtEtikett = UserSetup().ReadBoolDef(QStringLiteral("AdrLetzterKontaktOnPrtEtikett"), false);
    FAdresse->UpdateLetzterKontakt = UserSetup().ReadBoolDef(QStringLiteral("AdrLetzterKontaktOnChange"), false);
    const QString ziel =
        UserSetup().ReadStringDef(QLatin1String(FWerte.Prefix) + QStringLiteral("SuchIndexZiel"), QStringLiteral("N"));
    // Reduces the setting to one capital letter, with N for a blank one: " such" becomes "S".
    // LetterTab reads F as the second name, S as the search term and anything else as the name.
    FSuchIndexZiel = ziel.trimmed().isEmpty() ? QStringLiteral("N") : ziel.trimmed().left(1).toUpper();
    // A kind whose FibuRecht is 0 has no account field at all. For the others the system setup
    // decides, with "shown" as the default; the search field for the account is further limited to
    // customers.
    const bool fibu = FWerte.FibuRecht != 0
                      && SysSetup().ReadBoolDef(QLatin1String(FWerte.Prefix) + QStringLiteral("FibuKtoAnz"), true);
    MitBeschriftungZeigen(this, dbedtNrKto, fibu);
    MitBeschriftungZeigen(this, edtFltNrKto, fibu && FWerte.AdrArt == 0);
    for (int i = 0; i < 10; ++i)
        lblFreifeld[i]->setText(FreifeldBeschriftung(FWerte, i + 1));
    if (Dokumenter())
        Dokumenter()->Init();
    LoadArtAuswahl();
    // The mail product's tables may be missing from a company's database.
    FEMailsVorhanden = SelectValue(FAdresse->ZNDBProvider(),
                                   QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME='EMAILS'"))
                           .toInt()
                       > 0;
    // ZeigeNurMitHandler used the flag as it stood when the toolbar was built, so button and
    // action are set again now that the answer is known.
    for (const auto &[button, action] : FZaehlButtons)
        if (action == actTBEMails) {
            action->setVisible(FEMailsVorhanden);
            button->setVisible(FEMailsVorhanden);
        }
    FillGruppen();
}

void TfrmAdressen::OpenMDIForm(qint64 lfdnr)
{
    // The remembered cursor counts only when no address is asked for. With 4711 stored, key 0
    // opens with (true, 4711, 0) and key 12 with (true, 0, 12).
    const qint64 cursor = UserSetup().ReadIntegerDef(FCursorKey, 0);
    OpenActiveZNDBObj(true, lfdnr ? 0 : cursor, lfdnr);
    if (lfdnr)
        pgcMain->setCurrentWidget(tsKartei);
    // Called directly because the tab widget sends its signal only when the page really changes;
    // if the card is already in front, nothing else would fill it here.
    MainPageChange();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

// ---- display ------------------------------------------------------------------------------------

void TfrmAdressen::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const bool hat = HatAdresse();
    {
        const QSignalBlocker block(cbxMark);
        cbxMark->setChecked(hat && FMark && FMark->isMark(FAdresse->Get_LFDNR()));
        // A new address can be marked at once, as any address shown on the card.
        cbxMark->setEnabled(pgcMain->currentWidget() == tsKartei && hat);
    }
    // Group names and the representative's name are not bound to the data source, so they have to
    // be filled by hand on each redraw.
    ShowGroupText();
    lblVertreter->setText(hat && FAdresse->Get_VERTRETERLFDNR() != 0
                              ? SimpleNameFromAdressenByLfdnr(FAdresse->Get_VERTRETERLFDNR())
                              : QString());
    actVertreterAufrufen->setEnabled(hat && FAdresse->Get_VERTRETERLFDNR() != 0);
    PrintArtDaten();
    // A record shown anew: its toolbar marks are counted again shortly.
    FMarkiert.clear();
    for (const auto &[button, action] : FZaehlButtons)
        BTSignButton(button, false);
    SetButtonRefreshTimer(6);
    // The rules remember the row only while it is not being edited. A redraw in the middle of an
    // edit would otherwise replace the remembered values with half-changed ones.
    if (hat && FAdresse->State() == TDataSetState::dsBrowse)
        FRegeln->SaveValues();
}

void TfrmAdressen::ShowGroupText()
{
    edtGruppe->setText(HatAdresse() ? PrcAdressGruppen(FAdresse->Get_LFDNR()) : QString());
    // The modified flag decides whether leaving the field calls GruppeExit, so a text put there by
    // the program must not count as typed.
    edtGruppe->setModified(false);
}

void TfrmAdressen::SaveValues()
{
    TfrmZNBaseMDI::SaveValues();
    FRegeln->SaveValues();
}

void TfrmAdressen::WritePendingValues()
{
    // Takes over what has been typed in a field but not yet reached the row. Nothing is posted
    // here. The adapter is missing before AfterCreate and after StartDestroy, hence the test.
    if (FAdresseRows)
        FAdresseRows->UpdateRecord();
}

void TfrmAdressen::MainPageChange()
{
    // Pending input is posted before the other page is drawn, so the card and the list work from
    // the saved state.
    DoPost();
    if (pgcMain->currentWidget() == tsKartei)
        DoPrintData();
    cbxMark->setEnabled(pgcMain->currentWidget() == tsKartei && HatAdresse());
}

void TfrmAdressen::FormActivate()
{
    TfrmZNBaseMDI::FormActivate();
    // Work in other windows may have changed the counts while this one was in the background, so
    // they are taken anew.
    SetButtonRefreshTimer(6);
}

void TfrmAdressen::ButtonRefreshTimer()
{
    TfrmZNBaseMDI::ButtonRefreshTimer();
    // With key 0 no query runs: the counts stay at 0 and the marks go out. Otherwise each button
    // is matched by its action, and buttons that do not belong to this kind cost nothing because
    // they are not in FZaehlButtons.
    const qint64 lfdnr = GetAdressenLfdnr();
    FMarkiert.clear();
    for (const auto &[button, action] : FZaehlButtons) {
        int count = 0;
        if (lfdnr != 0) {
            if (action == actTBPreise)
                count = CountArtikelPreiseByKunLfrLfdnr(lfdnr);
            else if (action == actTBLieferprogramm)
                count = CountArtikelPreiseByKunLfrLfdnr(lfdnr) + CountArtikelByLieferantLfdnr(lfdnr);
            else if (action == actTBOP)
                count = CountOffposByKundenLfdnr(lfdnr);
            else if (action == actTBArtikel)
                count = CountAtrposByKundenLfdnr(lfdnr);
            else if (action == actTBUmsatz)
                count = FWerte.AdrArt == 0 ? CountAtrRGRBGSByKundenLfdnr(lfdnr) : CountBstBESTByKundenLfdnr(lfdnr);
            else if (action == actTBAP)
                count = CountAnsprechByAdressenLfdnr(lfdnr);
            else if (action == actTBKontakte)
                count = CountKontakteByAdressenLfdnr(lfdnr);
            else if (action == actTBEMails)
                count = FEMailsVorhanden ? CountEMailsAdressenZuord(lfdnr) : 0;
            else if (action == actTBSeriennummern)
                count = FWerte.AdrArt == 0 ? CountArtsernrByKundenLfdnr(lfdnr) : CountArtsernrByLieferantenLfdnr(lfdnr);
            else if (action == actTBDokumente)
                count = Dokumenter() && Dokumenter()->ExistsDokuments() ? 1 : 0;
        }
        // Only "more than none" matters for the mark. The object names of the lit buttons are
        // collected alongside, so MarkierteButtons can report them without asking the database
        // again.
        BTSignButton(button, count > 0);
        if (count > 0)
            FMarkiert << action->objectName();
    }
    if (FWerte.AdrArt == 0)
        lblVertreter->setText(lfdnr && FAdresse->Get_VERTRETERLFDNR()
                                  ? SimpleNameFromAdressenByLfdnr(FAdresse->Get_VERTRETERLFDNR())
                                  : QString());
}

QStringList TfrmAdressen::MarkierteButtons() const
{
    return FMarkiert;
}

// ---- search panel and letter tabs ---------------------------------------------------------------

void TfrmAdressen::ClearFilter()
{
    // Clears the search fields but leaves the kind of search in comFltArt as it is. The flag for
    // marked addresses goes as well, which is why LetterTab sets it only after calling this.
    for (QLineEdit *edit : {edtFltNr, edtFltName, edtFltVorname, edtFltOrt, edtFltPLZ, edtFltLand, edtFltNrKto,
                            edtFltFreifeld1, edtFltEMail, edtFltSuchbegriff, edtFltName2, edtFltVolltext})
        edit->clear();
    comFltGruppe->setCurrentIndex(0);
    FFilterNurMarkierte = false;
}

void TfrmAdressen::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    // Carries the search panel over into the filter of the address object. A search field added
    // here also belongs in ClearFilter and FilterListTexte, or it would survive a clearing and be
    // missing from saved searches. The number is passed on as typed; the other texts lose their
    // trailing blanks.
    TCustomAdressen &a = *FAdresse;
    a.Set_Filterart(comFltArt->currentIndex());
    a.Set_FltNr(edtFltNr->text());
    a.Set_FltSuchbegriff(OhneEndBlanks(edtFltSuchbegriff->text()));
    a.Set_FltNName(OhneEndBlanks(edtFltName->text()));
    a.Set_FltNName2(OhneEndBlanks(edtFltName2->text()));
    a.Set_FltPLZ(OhneEndBlanks(edtFltPLZ->text()));
    a.Set_FltOrt(OhneEndBlanks(edtFltOrt->text()));
    a.Set_FltEMail(OhneEndBlanks(edtFltEMail->text()));
    // The account only while its field is shown.
    if (edtFltNrKto->isVisibleTo(this))
        a.Set_FltNrKto(OhneEndBlanks(edtFltNrKto->text()));
    a.Set_FltGruppeLfdnr(comFltGruppe->currentData().toLongLong());
    a.Set_FltVorname(OhneEndBlanks(edtFltVorname->text()));
    a.Set_FltLand(OhneEndBlanks(edtFltLand->text()));
    a.Set_FltFreifeld1(OhneEndBlanks(edtFltFreifeld1->text()));
    a.Set_FltVolltext(OhneEndBlanks(edtFltVolltext->text()));
    // The limit to marked addresses has no field in the panel. It comes from the letter tab "m"
    // and travels in this flag until the filter is set.
    if (FFilterNurMarkierte)
        a.Set_FltMark(1);
}

std::vector<std::pair<const char *, QLineEdit *>> TfrmAdressen::FilterListTexte() const
{
    // The writer and the reader of saved searches both run through this table, and its names are
    // the keys in the stored list. Renaming one makes existing saved searches lose that text.
    return {{"Nr", edtFltNr},       {"Vorname", edtFltVorname},     {"Suchbegriff", edtFltSuchbegriff},
            {"Name", edtFltName},   {"Name2", edtFltName2},         {"EMail", edtFltEMail},
            {"PLZ", edtFltPLZ},     {"Ort", edtFltOrt},             {"Land", edtFltLand},
            {"NrKto", edtFltNrKto}, {"Freifeld1", edtFltFreifeld1}, {"Volltext", edtFltVolltext}};
}

void TfrmAdressen::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    list.SetValues(QStringLiteral("Filterart"), QString::number(comFltArt->currentIndex()));
    for (const auto &[name, edit] : FilterListTexte())
        list.SetValues(QLatin1String(name), edit->text());
    // Stored by the group's key, not by its place in the box, because FillGruppen rebuilds the box
    // and places can shift.
    list.SetValues(QStringLiteral("Gruppe"), QString::number(comFltGruppe->currentData().toLongLong()));
}

void TfrmAdressen::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    SuchartAusListe(*comFltArt, list);
    for (const auto &[name, edit] : FilterListTexte())
        edit->setText(list.Values(QLatin1String(name)));
    // A group that has since disappeared is not found and findData gives -1, which becomes entry
    // 0, the blank one. A missing or unreadable value turns into 0 and finds the same entry, as
    // that is its key.
    const int gruppe = comFltGruppe->findData(list.Values(QStringLiteral("Gruppe")).toLongLong());
    comFltGruppe->setCurrentIndex(gruppe >= 0 ? gruppe : 0);
}

void TfrmAdressen::FillGruppen()
{
    // The chosen group is remembered by key, since clearing the box loses the selection. It is
    // picked again at the end; if it no longer exists, the blank entry takes its place.
    const qint64 gewaehlt = comFltGruppe->currentData().toLongLong();
    const QSignalBlocker block(comFltGruppe);
    comFltGruppe->clear();
    comFltGruppe->addItem(QString(), qint64(0));
    TBTGGruppen &gruppen = BTGGruppen();
    // Groups without a short name are left out, as they could not be told from the blank entry
    // that stands for "no group".
    for (int i = 0; i < gruppen.count(); ++i)
        if (const TBTGGruppenItem *gruppe = gruppen.Get_Items(i); !gruppe->KURZBEZ.trimmed().isEmpty())
            comFltGruppe->addItem(gruppe->KURZBEZ, gruppe->LFDNR);
    const int index = comFltGruppe->findData(gewaehlt);
    comFltGruppe->setCurrentIndex(index >= 0 ? index : 0);
}

void TfrmAdressen::SearchNr(const QString &nr)
{
    // The other search fields are emptied first, so the number is looked for among all addresses
    // and not within an earlier search. The page goes back to 0 for the same reason: the new
    // result starts at its beginning.
    ClearFilter();
    edtFltNr->setText(nr);
    Page = 0;
    OpenActiveZNDBObj(true, 0, 0);
    pgcMain->setCurrentWidget(tsListe);
}

void TfrmAdressen::LetterTab(int index)
{
    // A click beside the tabs arrives with the index -1 and does nothing.
    if (index < 0 || index >= tcFlt->count())
        return;
    {
        const QSignalBlocker block(tcFlt);
        tcFlt->setCurrentIndex(index);
    }
    // Has to come before the target field and the marked flag are set, because it empties both.
    ClearFilter();
    if (comFltArt->currentIndex() == 0)
        comFltArt->setCurrentIndex(1);
    const QString text = tcFlt->tabText(index);
    // "*" leaves the search empty, "m" asks for the marked addresses, and any other tab puts its
    // text into the field named by FSuchIndexZiel. With "F" the tab "B" searches for B in the
    // second name. Setting the text from here does not send textEdited, so the chosen tab stays
    // selected.
    if (text != u"*" && text != u"m") {
        QLineEdit *ziel = FSuchIndexZiel == u"F" ? edtFltName2 : FSuchIndexZiel == u"S" ? edtFltSuchbegriff : edtFltName;
        ziel->setText(text);
    }
    FFilterNurMarkierte = text == u"m";
    Page = 0;
    SetFilter();
    OpenActiveZNDBObj(false, 0, 0);
    pgcMain->setCurrentWidget(tsListe);
}

void TfrmAdressen::SucheBeginnen()
{
    SucheMitNachfragen(*this, *comFltArt);
}

bool TfrmAdressen::eventFilter(QObject *watched, QEvent *event)
{
    // The keys of the kind come first and can take precedence over the shared ones below.
    // Returning true ends the event, so the control under the cursor never sees that key.
    if (ArtEvent(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Shift+key on the list page picks the letter tab of that key ("m": the marked ones).
        if (const int tab = BuchstabenTab(*tcFlt, *key); tab >= 0 && pgcMain->currentWidget() == tsListe) {
            RunReportingErrors([this, tab] { LetterTab(tab); });
            return true;
        }
        // Ctrl+1 ... Ctrl+4: the card's pages.
        if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_4) {
            // Ctrl+3 gives 2, the third page. If the card has fewer pages, the key is not used up
            // and goes on to the control.
            const int seite = key->key() - Qt::Key_1;
            if (seite < pgcKartei->count()) {
                pgcMain->setCurrentWidget(tsKartei);
                pgcKartei->setCurrentIndex(seite);
                return true;
            }
        }
        // Ctrl+T in the second phone, mobile or fax field copies the first phone.
        const std::pair<TZNwwDBEdit *, const char *> telefone[] = {
            {dbedtTelefon2, "TELEFON2"}, {dbedtTelefon3, "TELEFON3"}, {dbedtFax, "FAX"}};
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_T)
            for (const auto &[edit, feld] : telefone)
                if (watched == edit) {
                    // The two names are captured with an initialiser because a structured binding
                    // cannot be captured directly before C++20. The typed text goes into the row
                    // first, as the rule works on the row, and the cursor moves to the end only
                    // when a number was copied.
                    RunReportingErrors([this, edit = edit, feld = feld] {
                        edit->DataLink().UpdateRecord();
                        if (FRegeln->TelefonKopieren(QLatin1String(feld)))
                            edit->setCursorPosition(int(edit->text().size()));
                    });
                    return true;
                }
        // Enter in the search panel starts the search.
        auto *widget = qobject_cast<QWidget *>(watched);
        // Push buttons are left out, so Enter on one of them still reaches the button. Enter
        // outside the search panel goes on to the base class.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget && panFilter->isAncestorOf(widget)
            && !qobject_cast<QPushButton *>(widget)) {
            RunReportingErrors([this] { SucheBeginnen(); });
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

// ---- commands -----------------------------------------------------------------------------------

void TfrmAdressen::DoNew()
{
    // The new row is not in the database yet, so there is nothing to lock or re-read while it is
    // created. The guard switches the three settings on again on each way out, an exception
    // included; without it later edits would run without a lock.
    EditSchalter(*FAdresse, false);
    const auto wieder = qScopeGuard([this] { EditSchalter(*FAdresse, true); });
    pgcMain->setCurrentWidget(tsKartei);
    // An address can be created before any search has run, but the object has to be open to take a
    // row.
    if (!FAdresse->Get_Active())
        FAdresse->OpenEmpty();
    FRegeln->NeueAdresse(*FNrGenerator);
    NewRowWrittenAtOnce();
    // The number was put there by the program. With the flag cleared, leaving the field untouched
    // does not start NrExit.
    dbedtNr->setModified(false);
    DoPrintData();
    dbedtNr->setFocus();
}

void TfrmAdressen::DoPost()
{
    // A row at rest needs no check. For one being edited the typed text is taken over first, so
    // that the number tested is the one on the screen. With a blank number the method returns
    // without posting: the row stays in edit and the focus goes to the number.
    if (HatAdresse() && FAdresse->State() != TDataSetState::dsBrowse) {
        FAdresseRows->UpdateRecord();
        if (FAdresse->Get_NR().trimmed().isEmpty()) {
            MsgBox(this, QStringLiteral("Eine Adresse mit leerer Nummer kann nicht gespeichert werden!"), MB_OK | MB_ICONWARNING);
            pgcMain->setCurrentWidget(tsKartei);
            dbedtNr->setFocus();
            return;
        }
    }
    TfrmZNBaseMDI::DoPost();
}

void TfrmAdressen::Loeschen()
{
    // Up to three gates stand before the deletion: the right of the kind, the question with "No"
    // as its default, and right 4113 if LoeschFrage asked for it. A refusal at any of them leaves
    // the address untouched.
    if (!HatAdresse() || !FormPasswordOK(FWerte.RechtLoeschen))
        return;
    // Set by LoeschFrage along with the text of the question, so it can be read only after that
    // call.
    bool rechtNoetig = false;
    const QString frage = FRegeln->LoeschFrage(rechtNoetig);
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    if (rechtNoetig && !FormPasswordOK(4113))
        return;
    FAdresse->Delete();
}

void TfrmAdressen::cbxMarkClick()
{
    // PrintData sets the box itself; a change made while the card is being drawn must not toggle
    // the mark in the database.
    if (inPrintData() || !HatAdresse())
        return;
    FMark->ToggleMark(FAdresse->Get_LFDNR());
    DoPrintData();
}

bool TfrmAdressen::DruckVorbereiten()
{
    if (!HatAdresse())
        return false;
    // Pending input is posted before printing, so that it can appear on the paper.
    DoPost();
    // The staff window prints without a right.
    return FWerte.DruckRecht == 0 || FormPasswordOK(FWerte.DruckRecht);
}

bool TfrmAdressen::Drucken(const QString &druckTyp, qint64 key)
{
    // The print window creates its print object through this factory, with the print type it was
    // given. A key of 0 stands for the whole list in the grid's present order, any other key for
    // that one address.
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenAdresse>(typ);
    };
    return SimplePrint(this, klasse, QLatin1String(FWerte.Prefix), druckTyp, key, FAdresse,
                       ActiveGridFrame->OrderByData())
           != nullptr;
}

void TfrmAdressen::EtikettAktuell()
{
    if (!DruckVorbereiten())
        return;
    // Printing a label counts as a contact, for customers only and only if the user's setup says
    // so. The date is saved before printing and carries no time of day.
    if (FWerte.AdrArt == 0 && FLetzterKontaktOnPrtEtikett) {
        FAdresse->Edit();
        FAdresse->Set_LETZTERKONTAKT(QDate::currentDate().startOfDay());
        FAdresse->Post();
    }
    Drucken(QStringLiteral("E"), FAdresse->Get_LFDNR());
}

void TfrmAdressen::EtikettenAlle()
{
    if (!DruckVorbereiten())
        return;
    if (FWerte.AdrArt == 0 && FLetzterKontaktOnPrtEtikett) {
        // The loop moves the cursor through the whole list. Row and display are put back by the
        // guard, also when the user cancels or an exception is thrown, and the controls stay
        // frozen meanwhile so the card does not follow each step.
        const qint64 aktuell = FAdresse->Get_LFDNR();
        const QDateTime heute = QDate::currentDate().startOfDay();
        FAdresse->DisableControls();
        const auto zurueck = qScopeGuard([this, aktuell] {
            StopProgressForm();
            FAdresse->FindLfdnr(aktuell);
            FAdresse->EnableControls();
        });
        StartProgressForm(QStringLiteral("Aktualisiere Kontakte"), FAdresse->GetCount(), 1);
        for (FAdresse->First(); !FAdresse->Eof(); FAdresse->Next()) {
            // A cancel ends the whole command: nothing is printed, while the addresses already
            // passed keep their new date.
            if (!StepProgressForm())
                return;
            // Addresses that already carry today's date are skipped, which saves a lock and a
            // write for each of them.
            if (FAdresse->Get_LETZTERKONTAKT().date() != heute.date()) {
                FAdresse->Edit();
                FAdresse->Set_LETZTERKONTAKT(heute);
                FAdresse->Post();
            }
        }
    }
    // The guard ended with the block above, so the address chosen before is current again by the
    // time the print window opens.
    Drucken(QStringLiteral("E"), 0);
}

void TfrmAdressen::ListeDrucken()
{
    if (DruckVorbereiten())
        Drucken(QStringLiteral("L"), 0);
}

void TfrmAdressen::UmsatzfelderLeeren()
{
    // A right of 0 means the kind has no such command; CreateControls hides the action in that
    // case too.
    if (FWerte.UmsatzRecht == 0 || !FormPasswordOK(FWerte.UmsatzRecht))
        return;
    const QString wer = FWerte.AdrArt == 0 ? QStringLiteral("Kunden") : QStringLiteral("Lieferanten");
    if (MsgBoxKeepingData(this,
                          Format(QStringLiteral("Soll jetzt bei allen %s das Umsatzfeld geleert werden/auf Null gesetzt "
                                                "werden?"),
                                 wer),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    // One statement for all addresses of this kind in the database, whether or not they are in the
    // present list. It goes past the address object, so the list has to be read again afterwards.
    TBoundStatement leeren(FAdresse->ZNDBProvider(), QStringLiteral("update ADRESSEN set UMSATZ=NULL where ART=:ART"));
    leeren.Exec({{QStringLiteral("ART"), QLatin1String(FWerte.Art)}});
    FAdresse->Refresh(true);
}

void TfrmAdressen::AuswahlOeffnen(const QString &fensterKlasse)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(fensterKlasse);
    if (!cls)
        return;
    // Customers can also be picked as representatives, and then the window wanted is of the
    // caller's own class. GetMDIForm is told so through its last argument.
    const bool eigeneKlasse = fensterKlasse == QLatin1String(FWerte.Fenster);
    // Opens at the present representative, or at no address in particular when the key is 0. The
    // choice comes back later through RcvAuswahl.
    TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, HatAdresse() ? FAdresse->Get_VERTRETERLFDNR() : 0, eigeneKlasse);
    if (fenster)
        fenster->Auswahl(this);
}

void TfrmAdressen::VertreterWaehlen(const QString &fensterKlasse)
{
    // The pending edit is posted before the other window opens, since the answer starts an edit of
    // its own on the same row.
    if (!HatAdresse() || !PostPendingEdit())
        return;
    // An address coming back does not tell what it was chosen for. This property says so;
    // RcvAuswahl reads and clears it.
    setProperty("VertreterAuswahl", true);
    AuswahlOeffnen(fensterKlasse);
}

void TfrmAdressen::VertreterAufrufen()
{
    if (!HatAdresse() || FAdresse->Get_VERTRETERLFDNR() == 0 || !PostPendingEdit())
        return;
    SimpleOpen(this, FAdresse->Get_VERTRETERLFDNR());
}

void TfrmAdressen::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // Read and cleared before the first return, so a flag left over from this choice cannot turn a
    // later one into a representative.
    const bool vertreter = property("VertreterAuswahl").toBool();
    setProperty("VertreterAuswahl", false);
    if (!HatAdresse() || !chosen)
        return;
    // The type of the chosen object decides what is taken over: a country code, a second address,
    // the name of a contact person or the representative. An address that was not asked for as
    // representative changes nothing.
    if (auto *land = dynamic_cast<TCustomLaender *>(chosen)) {
        FAdresse->Edit();
        FAdresse->Set_LAND(land->Get_LANDESKUERZEL());
        FAdresse->Post();
    } else if (auto *lieferadresse = dynamic_cast<TCustomKunlief *>(chosen)) {
        // A delivery address may only be used by the customer it belongs to. If it carries
        // customer 12 while address 15 is shown, the message appears and the row is left as it
        // was, not even put into edit.
        if (lieferadresse->Get_KUNDENLFDNR() != FAdresse->Get_LFDNR()) {
            MsgBox(this,
                   QStringLiteral("Die Lieferadresse kann diesem Kunden nicht zugewiesen werden, da sie zu einem anderen "
                                  "Kunden gehört"),
                   MB_OK | MB_ICONWARNING);
            return;
        }
        FAdresse->Edit();
        FAdresse->Set_LFDNRZWEITADRESSE(lieferadresse->Get_LFDNRZWEITADRESSE());
        // Comes after the new key is set and before the row is posted, so the fields fetched
        // through that key match it.
        FAdresse->RefreshJoins();
        FAdresse->Post();
    } else if (auto *ansprech = dynamic_cast<TCustomAnsprech *>(chosen)) {
        FAdresse->Edit();
        FAdresse->Set_ANREDE(ansprech->Get_ANREDE());
        FAdresse->Set_TITEL(ansprech->Get_TITEL());
        FAdresse->Set_VORNAME(ansprech->Get_VORNAME());
        FAdresse->Set_NAME(ansprech->Get_NAME());
        // Search term and salutation are derived from the name, so both have to wait until the
        // fields above hold the new person.
        FRegeln->SuchbegriffAusName();
        MakeBriefanrede(*FAdresse, FRegeln->Einstellungen.BrAnredeAbfrage);
        FAdresse->Post();
    } else if (auto *adresse = dynamic_cast<TCustomAdressen *>(chosen); adresse && vertreter) {
        FAdresse->Edit();
        FAdresse->Set_VERTRETERLFDNR(int(adresse->Get_LFDNR()));
        FAdresse->RefreshJoins();
        FAdresse->Post();
        // Drops any half-typed number in the field; otherwise leaving it would run VertreterExit
        // over the choice just made.
        dbedtVertreterNr->setModified(false);
    }
    DoPrintData();
}

void TfrmAdressen::RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text)
{
    if (code != 104) {
        TfrmZNBaseMDI::RcvFormMessage(sender, code, wert, text);
        return;
    }
    // The group box is rebuilt before the card is redrawn, so both show the groups as they stand
    // after the message.
    FillGruppen();
    DoPrintData();
}

// ---- card fields --------------------------------------------------------------------------------

void TfrmAdressen::NrExit()
{
    // A number the rule refuses pulls the focus back into the field.
    if (FRegeln->NummerVerlassen())
        return;
    dbedtNr->setFocus();
}

// These short methods exist so that ConnectFeld can take them all as member pointers of one form.
// By the time one runs, the typed text is already in the row, and the rule may change other fields
// of that row.
void TfrmAdressen::AnredeExit() { FRegeln->AnredeVerlassen(); }
void TfrmAdressen::NameExit() { FRegeln->NameVerlassen(); }
void TfrmAdressen::Name2Exit() { FRegeln->Name2Verlassen(); }
// Serves two fields, the third name and the title. Text typed into the salutation itself takes the
// next method instead.
void TfrmAdressen::BriefanredeExit() { FRegeln->BriefanredeFeldVerlassen(); }
void TfrmAdressen::BriefanredeGetippt() { FRegeln->BriefanredeGetippt(); }
void TfrmAdressen::SuchbegriffExit() { FRegeln->SuchbegriffVerlassen(); }
// Fields without a rule of their own share one rule and pass the name of their column.
void TfrmAdressen::VornameExit() { FRegeln->StandardFeldVerlassen(QStringLiteral("VORNAME")); }
void TfrmAdressen::StrasseExit() { FRegeln->StandardFeldVerlassen(QStringLiteral("STRASSE")); }
void TfrmAdressen::OrtExit() { FRegeln->StandardFeldVerlassen(QStringLiteral("ORT")); }
void TfrmAdressen::Telefon1Exit() { FRegeln->StandardFeldVerlassen(QStringLiteral("TELEFON1")); }
void TfrmAdressen::PLZExit() { FRegeln->PLZVerlassen(); }
void TfrmAdressen::EMailExit() { FRegeln->EMailVerlassen(); }
void TfrmAdressen::InternetExit() { FRegeln->InternetVerlassen(); }
// The system setup can switch off the check of the bank code; without an entry it is on.
void TfrmAdressen::BLZExit() { FRegeln->BLZVerlassen(SysSetup().ReadBoolDef(QStringLiteral("CheckBLZ"), true)); }

void TfrmAdressen::NrKtoExit()
{
    // The right is asked only where the kind has one, as && stops at a FibuRecht of 0. The answer
    // goes to the rule as a value; the exit itself is not blocked here.
    FRegeln->NrKtoVerlassen(FWerte.FibuRecht != 0 && FormPasswordOK(FWerte.FibuRecht));
}

void TfrmAdressen::VertreterExit()
{
    FRegeln->VertreterVerlassen();
    // The name beside the number is a plain label, so it needs a redraw to follow the new
    // representative.
    DoPrintData();
}

void TfrmAdressen::GruppeExit()
{
    if (!HatAdresse())
        return;
    // Groups are stored under the address key and not in the row, so no edit or post of the
    // address is involved. Reading the text back shows what was stored, not what was typed.
    SetExistsAdressGruppen(edtGruppe->text(), FAdresse->Get_LFDNR());
    ShowGroupText();
}

// ---- controls -----------------------------------------------------------------------------------

TZNwwDBEdit *TfrmAdressen::DBEdit(const QString &name, const QString &field)
{
    return NewDBEdit(this, dsAdresse, name, field);
}

void TfrmAdressen::CreateControls()
{
    // Comes first because DBEdit binds each field of the card to it.
    dsAdresse = new TzdDataSource(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);
    tsKartei = CreateKarte();
    tsListe = CreateListe();
    // The stored value "Kartei" is the index in this order: 0 the card, 1 the list. AfterCreate
    // folds it with % 2, so a third page or another order would need a change there too.
    pgcMain->addTab(tsKartei, QStringLiteral("&Kartei"));
    pgcMain->addTab(tsListe, QStringLiteral("L&iste"));
    KarteTabFolge();
    // The lower toolbar: the page strip with the record count.
    layout->addWidget(NewPageBar(*this));
    // PageLabel is taken over only after NewPageBar has been called for this window.
    lblRecordCount = PageLabel;
    const auto action = [this](const char *name, const char *caption) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    actPrtEtikett = action("actPrtEtikett", FWerte.EtikettCaption);
    actPrtEtiketten = action("actPrtEtiketten", FWerte.EtikettenCaption);
    actPrtListe = action("actPrtListe", "Liste");
    actUmsatzfelderLeeren = action("actUmsatzfelderLeeren", "Umsatzfelder leeren");
    actUmsatzfelderLeeren->setVisible(FWerte.UmsatzRecht != 0);
    actVertreterAufrufen = action("actVertreterAufrufen", "Vertreter aufrufen");
    actTBClpbdCopy->setText(QStringLiteral("Adresse in die Zwischenablage kopieren"));
    // The command for a new contact would find no dialog if that window is not registered, so it
    // is hidden then.
    actTBNeuerKontakt->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKontakteEdit")) != nullptr);
}

// The card scrolls: on a small screen every field stays within reach.
QWidget *TfrmAdressen::CreateKarte()
{
    auto *inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("panKartei"));
    QScrollArea *page = ScrollingPage(QStringLiteral("tsKartei"), inhalt);
    auto *column = new QVBoxLayout(inhalt);
    auto *kopf = new QGridLayout;
    dbedtNr = DBEdit(QStringLiteral("dbedtNr"), QStringLiteral("NR"));
    lblNummer = Beschriftung(QString::fromUtf8(FWerte.NrBeschriftung), dbedtNr);
    dbedtAnrede = DBEdit(QStringLiteral("dbedtAnrede"), QStringLiteral("ANREDE"));
    dbedtTitel = DBEdit(QStringLiteral("dbedtTitel"), QStringLiteral("TITEL"));
    dbedtVorname = DBEdit(QStringLiteral("dbedtVorname"), QStringLiteral("VORNAME"));
    dbedtName = DBEdit(QStringLiteral("dbedtName"), QStringLiteral("NAME"));
    dbedtName2 = DBEdit(QStringLiteral("dbedtName2"), QStringLiteral("NAME2"));
    dbedtName3 = DBEdit(QStringLiteral("dbedtName3"), QStringLiteral("NAME3"));
    dbedtStrasse = DBEdit(QStringLiteral("dbedtStrasse"), QStringLiteral("STRASSE"));
    dbedtLand = DBEdit(QStringLiteral("dbedtLand"), QStringLiteral("LAND"));
    dbedtPLZ = DBEdit(QStringLiteral("dbedtPLZ"), QStringLiteral("PLZ"));
    dbedtOrt = DBEdit(QStringLiteral("dbedtOrt"), QStringLiteral("ORT"));
    dbedtTelefon1 = DBEdit(QStringLiteral("dbedtTelefon1"), QStringLiteral("TELEFON1"));
    dbedtTelefon2 = DBEdit(QStringLiteral("dbedtTelefon2"), QStringLiteral("TELEFON2"));
    dbedtTelefon3 = DBEdit(QStringLiteral("dbedtTelefon3"), QStringLiteral("TELEFON3"));
    dbedtFax = DBEdit(QStringLiteral("dbedtFax"), QStringLiteral("FAX"));
    dbedtEMail = DBEdit(QStringLiteral("dbedtEMail"), QStringLiteral("EMAIL"));
    dbedtInternet = DBEdit(QStringLiteral("dbedtInternet"), QStringLiteral("INTERNET"));
    dbedtBriefanrede = DBEdit(QStringLiteral("dbedtBriefanrede"), QStringLiteral("BRIEFANREDE"));
    dbedtSuchbegriff = DBEdit(QStringLiteral("dbedtSuchbegriff"), QStringLiteral("SUCHBEGRIFF"));
    dbedtNrKto = DBEdit(QStringLiteral("dbedtNrKto"), QStringLiteral("NRKTO"));
    dbedtNrKto->setMaxLength(8);
    cbxMark = new QCheckBox(QStringLiteral("&markiert"));
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    // Order here is order on the card. Postcode and town are missing on purpose: they share the
    // cell of "L -", which LandPlzOrt builds.
    const struct {
        const char *Text;
        QWidget *Edit;
    } felder[] = {{"Anrede", dbedtAnrede},       {"Titel", dbedtTitel},        {"Vorname", dbedtVorname},
                  {"Name", dbedtName},           {"Name 2", dbedtName2},       {"Name 3", dbedtName3},
                  {"Straße", dbedtStrasse},      {"L -", dbedtLand},           {"Telefon", dbedtTelefon1},
                  {"Telefon 2", dbedtTelefon2},
                  {"Handy", dbedtTelefon3},      {"Fax", dbedtFax},            {"E-Mail", dbedtEMail},
                  {"Internet", dbedtInternet},   {"Briefanrede", dbedtBriefanrede}, {"Suchbegriff", dbedtSuchbegriff},
                  {"Fibu Kto.", dbedtNrKto}};
    kopf->addWidget(lblNummer, 0, 0);
    kopf->addWidget(dbedtNr, 0, 1);
    kopf->addWidget(cbxMark, 0, 2);
    btnAnsprechVorname = FeldKnopf("btnAnsprechVorname", QStringLiteral("Ansprechpartnerliste aufrufen"));
    btnAnsprechName = FeldKnopf("btnAnsprechName", QStringLiteral("Ansprechpartnerliste aufrufen"));
    btnEMail = FeldKnopf("btnEMail", QStringLiteral("E-Mail an Adresse senden (Strg+M)"));
    btnInternet = FeldKnopf("btnInternet", QStringLiteral("Internetbrowser aufrufen (Strg+I)"));
    // Fields listed here get their button in the same cell; the others go into the grid as they
    // are.
    const QHash<QWidget *, QToolButton *> knoepfe = {
        {dbedtVorname, btnAnsprechVorname}, {dbedtName, btnAnsprechName}, {dbedtEMail, btnEMail},
        {dbedtInternet, btnInternet}};
    int i = 0;
    for (const auto &f : felder) {
        // Two fields share a row, each with a column for the caption and one for the input; row 0
        // is taken by the number. "L -" has i = 7, which gives row 1 + 3 = 4, caption in column 2
        // and field in column 3.
        const int row = 1 + i / 2, col = (i % 2) * 2;
        kopf->addWidget(Beschriftung(QString::fromUtf8(f.Text), f.Edit), row, col);
        QWidget *zelle = f.Edit == dbedtLand        ? LandPlzOrt()
                         : knoepfe.contains(f.Edit) ? MitKnopf(f.Edit, knoepfe.value(f.Edit))
                                                    : f.Edit;
        kopf->addWidget(zelle, row, col + 1);
        ++i;
    }
    column->addLayout(kopf);

    pgcKartei = new QTabWidget;
    pgcKartei->setObjectName(QStringLiteral("pgcKartei"));
    tsDaten = new QWidget;
    tsDaten->setObjectName(QStringLiteral("tsDaten"));
    auto *daten = new QGridLayout(tsDaten);
    edtGruppe = new QLineEdit;
    edtGruppe->setObjectName(QStringLiteral("edtGruppe"));
    btnGruppe = FeldKnopf("btnGruppe", QStringLiteral("Adressgruppen"));
    daten->addWidget(Beschriftung(QStringLiteral("&Gruppe"), edtGruppe), 0, 0);
    daten->addWidget(MitKnopf(edtGruppe, btnGruppe), 0, 1);
    for (int n = 0; n < 10; ++n) {
        dbedtFreifeld[n] = DBEdit(QStringLiteral("dbedtFreifeld%1").arg(n + 1), QStringLiteral("FREIFELD%1").arg(n + 1));
        lblFreifeld[n] = Beschriftung(QString(), dbedtFreifeld[n]);
        // Two blocks of five below the group line. For n = 7, the field FREIFELD8, this gives row
        // 3, caption in column 2 and field in column 3. Row 6 is thereby free for the remark.
        daten->addWidget(lblFreifeld[n], 1 + n % 5, (n / 5) * 2);
        daten->addWidget(dbedtFreifeld[n], 1 + n % 5, (n / 5) * 2 + 1);
    }
    memBemerkung = new TZNDBMemo(this);
    memBemerkung->setObjectName(QStringLiteral("memBemerkung"));
    memBemerkung->SetDataSource(dsAdresse);
    memBemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    // Tab goes on to the fields of the kind below it, as in every other field.
    memBemerkung->setTabChangesFocus(true);
    daten->addWidget(Beschriftung(QStringLiteral("Bemerkung"), memBemerkung), 6, 0);
    daten->addWidget(memBemerkung, 6, 1, 1, 3);
    pgcKartei->addTab(tsDaten, QStringLiteral("Daten"));

    tsTessaro = new QWidget;
    tsTessaro->setObjectName(QStringLiteral("tsTessaro"));
    auto *tessaro = new QGridLayout(tsTessaro);
    dbedtBank = DBEdit(QStringLiteral("dbedtBank"), QStringLiteral("BANK"));
    dbedtBLZ = DBEdit(QStringLiteral("dbedtBLZ"), QStringLiteral("BLZ"));
    dbedtVertreterNr = DBEdit(QStringLiteral("dbedtVertreterNr"), QStringLiteral("VERTRETERNR"));
    lblVertreter = new QLabel;
    lblVertreter->setObjectName(QStringLiteral("lblVertreter"));
    tessaro->addWidget(Beschriftung(QStringLiteral("Bank"), dbedtBank), 0, 0);
    tessaro->addWidget(dbedtBank, 0, 1);
    tessaro->addWidget(Beschriftung(QStringLiteral("BLZ"), dbedtBLZ), 1, 0);
    tessaro->addWidget(dbedtBLZ, 1, 1);
    tessaro->addWidget(Beschriftung(QStringLiteral("Vertreter"), dbedtVertreterNr), 2, 0);
    tessaro->addWidget(dbedtVertreterNr, 2, 1);
    btnVertreter = new QToolButton;
    btnVertreter->setObjectName(QStringLiteral("btnVertreter"));
    btnVertreter->setText(QStringLiteral("..."));
    // The button has no action of its own; a click opens the menu at once.
    btnVertreter->setPopupMode(QToolButton::InstantPopup);
    btnVertreter->setFocusPolicy(Qt::NoFocus);
    auto *vertreterMenu = new QMenu(btnVertreter);
    const std::pair<const char *, const char *> wahl[] = {
        {"Kunde wählen", "TfrmKunden"}, {"Vertreter wählen", "TfrmMitarbeiter"}, {"Lieferant wählen", "TfrmLieferanten"}};
    // One menu entry for each kind of address that can act as representative. The class name
    // points to a string literal, which lives as long as the program, so the lambda may keep it
    // without a copy.
    for (const auto &[caption, klasse] : wahl)
        connect(vertreterMenu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, klasse = QLatin1String(klasse)] { RunReportingErrors([this, klasse] { VertreterWaehlen(klasse); }); });
    btnVertreter->setMenu(vertreterMenu);
    tessaro->addWidget(btnVertreter, 2, 2);
    tessaro->addWidget(lblVertreter, 2, 3);
    tessaro->setRowStretch(3, 1);
    // Created for all kinds and only hidden for the others, so PrintData and RcvAuswahl can use
    // these controls without a null test.
    dbedtVertreterNr->setVisible(FWerte.AdrArt == 0);
    btnVertreter->setVisible(FWerte.AdrArt == 0);
    lblVertreter->setVisible(FWerte.AdrArt == 0);
    pgcKartei->addTab(tsTessaro, FWerte.AdrArt == 2 ? QStringLiteral("Mehr...") : QStringLiteral("Tessaro"));
    column->addWidget(pgcKartei, 1);
    // The kind adds its own fields last, when both pages of the card exist.
    CreateArtFelder();
    return page;
}

// Tab goes through the card as the user reads it: the upper panel row by
// row, then the page "Daten".
void TfrmAdressen::KarteTabFolge()
{
    // Called from CreateControls after both pages are in the window, because Qt links a tab order
    // only between widgets of the same window. A new field on the card has to be entered here, or
    // it keeps the place its creation gave it.
    QList<QWidget *> folge = {dbedtNr,       dbedtAnrede,   dbedtTitel,    dbedtVorname,     dbedtName,
                              dbedtName2,    dbedtName3,    dbedtStrasse,  dbedtLand,        dbedtPLZ,
                              dbedtOrt,      dbedtTelefon1, dbedtTelefon2, dbedtTelefon3,    dbedtFax,
                              dbedtEMail,    dbedtInternet, dbedtBriefanrede, dbedtSuchbegriff, dbedtNrKto,
                              cbxMark,       edtGruppe};
    for (TZNwwDBEdit *freifeld : dbedtFreifeld)
        folge << freifeld;
    folge << memBemerkung;
    TabFolge(folge);
}

// "L - Plz Ort" in one line, each field with its part of the caption.
QWidget *TfrmAdressen::LandPlzOrt()
{
    // The three edits have to exist already, as CreateKarte makes them; only btnLand is created
    // here. Country and postcode are kept narrow and the town takes the rest of the line.
    auto *zeile = new QWidget;
    auto *layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    dbedtLand->setMaximumWidth(40);
    dbedtPLZ->setMaximumWidth(70);
    btnLand = FeldKnopf("btnLand", QStringLiteral("Länderauswahl"));
    layout->addWidget(dbedtLand);
    layout->addWidget(btnLand);
    layout->addWidget(Beschriftung(QStringLiteral("Plz"), dbedtPLZ));
    layout->addWidget(dbedtPLZ);
    layout->addWidget(Beschriftung(QStringLiteral("Ort"), dbedtOrt));
    layout->addWidget(dbedtOrt, 1);
    return zeile;
}

QWidget *TfrmAdressen::CreateListe()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsListe"));
    auto *column = new QVBoxLayout(page);
    panFilter = new QWidget;
    panFilter->setObjectName(QStringLiteral("panFilter"));
    auto *filter = new QGridLayout(panFilter);
    edtFltNr = SuchEdit("edtFltNr");
    edtFltName = SuchEdit("edtFltName");
    // The object names matter beyond this method: panFilter finds its edits through findChildren,
    // and the saved searches reach them through FilterListTexte.
    edtFltVorname = SuchEdit("edtFltVorname");
    edtFltOrt = SuchEdit("edtFltOrt");
    edtFltPLZ = SuchEdit("edtFltPLZ");
    edtFltLand = SuchEdit("edtFltLand");
    edtFltNrKto = SuchEdit("edtFltNrKto");
    edtFltFreifeld1 = SuchEdit("edtFltFreifeld1");
    edtFltEMail = SuchEdit("edtFltEMail");
    edtFltSuchbegriff = SuchEdit("edtFltSuchbegriff");
    edtFltName2 = SuchEdit("edtFltName2");
    edtFltVolltext = SuchEdit("edtFltVolltext");
    comFltGruppe = new QComboBox;
    comFltGruppe->setObjectName(QStringLiteral("comFltGruppe"));
    comFltArt = NeueSuchart();
    auto *btnSuche = new QPushButton(QStringLiteral("Su&che beginnen"));
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    connect(btnSuche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { SucheBeginnen(); }); });
    const struct {
        const char *Text;
        QWidget *Edit;
    } felder[] = {{FWerte.NrBeschriftung, edtFltNr}, {"Name", edtFltName},     {"&Vorname", edtFltVorname},
                  {"Ort", edtFltOrt},                {"PL&Z", edtFltPLZ},      {"Lan&d", edtFltLand},
                  {"Fibu Kto.", edtFltNrKto},        {"&Gruppe", comFltGruppe}, {"Freifeld 1", edtFltFreifeld1},
                  {"E-Mail", edtFltEMail},           {"S&uchbegriff", edtFltSuchbegriff},
                  {"Name 2 / Firma", edtFltName2},   {"Voll&textsuche", edtFltVolltext}, {"Art", comFltArt}};
    int i = 0;
    for (const auto &f : felder) {
        // Four fields to a row, each with caption and input. The last of the fourteen has i = 13,
        // which gives row 3 and columns 2 and 3, so the buttons can take row 4 on the right half.
        filter->addWidget(Beschriftung(QString::fromUtf8(f.Text), f.Edit), i / 4, (i % 4) * 2);
        filter->addWidget(f.Edit, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    filter->addLayout(SuchKnoepfe(*this, btnSuche, btnFilter), 4, 4, 1, 4);
    column->addWidget(panFilter);

    tcFlt = NeueBuchstabenTabs();
    column->addWidget(tcFlt);

    auto *splitter = new QSplitter;
    ncftMain = new TZNFilterTree;
    ncftMain->setObjectName(QStringLiteral("ncftMain"));
    // Stays empty here apart from its layout; StartCreate puts the grid in, either a new one or
    // one from the pool.
    panListe = new QWidget;
    panListe->setObjectName(QStringLiteral("panListe"));
    auto *liste = new QVBoxLayout(panListe);
    liste->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(ncftMain);
    splitter->addWidget(panListe);
    // The list takes the extra width when the window grows, while the filter tree keeps its own.
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    return page;
}

void TfrmAdressen::CreateToolbar()
{
    const std::pair<QAction *, const char *> hinweise[] = {
        {actTBPreise, "individuelle Artikelpreise"}, {actTBOP, "Offene Posten"},
        {actTBArtikel, "Artikelkäufe"},              {actTBUmsatz, "Umsatzübersicht"},
        {actTBAP, "Ansprechpartner"},                {actTBKontakte, "Kontakthistorie"},
        {actTBEMails, "zugeordnete E-Mails"},        {actTBAufgaben, "zugeordnete Aufgaben"},
        {actTBSeriennummern, "zugeordnete Seriennummern"}, {actTBSendMail, "E-Mail an Adresse senden"}};
    for (const auto &[action, hinweis] : hinweise)
        action->setToolTip(QString::fromUtf8(hinweis));
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBDelete, actTBChange, actTBLupe});
    // The buttons that can carry a mark depend on the kind. The first group differs, the ones for
    // contact persons, contacts, mails and documents are common to all, and serial numbers are
    // left out for representatives.
    QList<QAction *> zaehler;
    if (FWerte.AdrArt == 0)
        zaehler = {actTBPreise, actTBOP, actTBArtikel, actTBUmsatz};
    else if (FWerte.AdrArt == 1)
        zaehler = {actTBLieferprogramm, actTBOP, actTBArtikel, actTBUmsatz};
    else
        zaehler = {actTBKunden, actTBProvision};
    zaehler += {actTBAP, actTBKontakte, actTBEMails};
    if (FWerte.AdrArt != 2)
        zaehler += actTBSeriennummern;
    zaehler += actTBDokumente;
    for (QAction *action : zaehler) {
        TzdSpeedButton *button = CreateToolbarButton(action, true);
        // Customers and commission have no count in ButtonRefreshTimer and stay out of the list.
        // The others enter it before their visibility is decided, so hidden buttons are counted
        // too.
        if (action != actTBKunden && action != actTBProvision)
            FZaehlButtons.append({button, action});
        ZeigeNurMitHandler(action, button);
    }
    for (QAction *action : {actTBSendMail, actTBTelefon, actTBClpbdCopy})
        ZeigeNurMitHandler(action, CreateToolbarButton(action));
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

// The windows and services behind most toolbar buttons (prices, open items,
// mail, dialling …) are not part of the program yet: their buttons stay
// hidden, so no visible button does nothing; the counts are kept all the
// same, so the marks are right once a button shows. Contact persons and
// contacts show while their windows are registered, the mails while the
// company has the mail product's tables.
void TfrmAdressen::ZeigeNurMitHandler(QAction *action, TzdSpeedButton *button)
{
    // Neither button gets a handler here: open items are connected in ConnectHandlers, which calls
    // the service tested for in this line.
    if (action == actTBDokumente || (action == actTBOP && ModuleRegistry().HasService(ServiceShowOPByAdr)))
        return;
    // A representative's customers and commission, a supplier's programme
    // (right "Lieferanten Lieferprogramm anzeigen"), the turnover overview and
    // the articles bought (rights "Artikelkäufe des Kunden anzeigen",
    // "Artikeleinkäufe beim Lieferanten anzeigen").
    const bool lieferant = FWerte.AdrArt == 1;
    // Action, window class and the right asked for it, with 0 for none. Turnover and articles take
    // another right for suppliers than for customers, and articles another window as well.
    const std::tuple<QAction *, const char *, int> nebenfenster[] = {
        {actTBKunden, "TfrmMabKun", 0},
        {actTBProvision, "TfrmMabProvision", 0},
        {actTBLieferprogramm, "TfrmLieferprogramm", 8204},
        {actTBUmsatz, "TfrmKunUmsatz", FWerte.AdrArt == 0 ? 4103 : lieferant ? 8199 : 0},
        {actTBArtikel, lieferant ? "TfrmLfrart" : "TfrmKunart", lieferant ? 8202 : 4106}};
    // If the class is not registered, the search goes on and the action ends at the bottom of this
    // method, where it is hidden.
    for (const auto &[neben, klasse, recht] : nebenfenster)
        if (action == neben && ModuleRegistry().FindWindowClass(QLatin1String(klasse))) {
            // The right is asked at each click and not when the toolbar is built, so a user
            // without it still sees the button.
            connect(action, &QAction::triggered, this, [this, klasse = QLatin1String(klasse), recht = recht] {
                RunReportingErrors([this, klasse, recht] {
                    if (recht == 0 || FormPasswordOK(recht))
                        NebenfensterOeffnen(klasse);
                });
            });
            return;
        }
    // The special prices of the address: the price window in its address mode (3).
    if (action == actTBPreise && ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikelpreise"))) {
        action->setToolTip(QStringLiteral("individuelle Artikelpreise"));
        connect(action, &QAction::triggered, this, [this] {
            RunReportingErrors([this] {
                const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikelpreise"));
                // The conditions run from left to right and stop at the first refusal. Right 4110
                // is asked of customers only, and the pending edit is posted last, so a refused
                // right leaves the input unsaved and still in edit.
                if (cls && HatAdresse() && (FWerte.AdrArt != 0 || FormPasswordOK(4110)) && PostPendingEdit())
                    GetMDIForm(*cls, this, 3, GetAdressenLfdnr(), false);
            });
        });
        return;
    }
    // A mail to the address in the mail program.
    if (action == actTBSendMail) {
        connect(action, &QAction::triggered, this, [this] { RunReportingErrors([this] { MailSenden(); }); });
        return;
    }
    // The address through the user's template onto the clipboard.
    if (action == actTBClpbdCopy) {
        connect(action, &QAction::triggered, this, [this] { RunReportingErrors([this] { InZwischenablage(); }); });
        return;
    }
    // The serial numbers of the address, once their window is part of the program.
    if (action == actTBSeriennummern && ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAdrSernr"))) {
        connect(action, &QAction::triggered, this, [this] {
            RunReportingErrors([this] {
                // The class is looked up again at the click rather than kept from the test above,
                // so no pointer has to stay valid in between.
                if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAdrSernr")))
                    GetMDIForm(*cls, this, 0, GetAdressenLfdnr(), false);
            });
        });
        return;
    }
    if (action == actTBTelefon && ModuleRegistry().HasService(ServicePhoneDialDlg)) {
        connect(action, &QAction::triggered, this, [this] { RunReportingErrors([this] { TelefonWahl(QString()); }); });
        return;
    }
    const auto registriert = [](const char *klasse) {
        return ModuleRegistry().FindWindowClass(QLatin1String(klasse)) != nullptr;
    };
    // Whatever reaches this point has no handler from above. It stays hidden unless one of the
    // cases below finds its window or its tables; their handlers are connected in ConnectHandlers.
    bool zeigen = action == actTBDokumente;
    // A right of 0 asks none: the button shows all the same.
    if (action == actTBAP)
        zeigen = registriert("TfrmAnsprech");
    else if (action == actTBKontakte)
        zeigen = registriert("TfrmKontakte");
    else if (action == actTBEMails)
        zeigen = FEMailsVorhanden;
    action->setVisible(zeigen);
    button->setVisible(zeigen);
}

void TfrmAdressen::TelefonWahl(const QString &nummer)
{
    if (!HatAdresse())
        return;
    const QString telefone[] = {FAdresse->Get_TELEFON1().trimmed(), FAdresse->Get_TELEFON2().trimmed(),
                                FAdresse->Get_TELEFON3().trimmed()};
    // Three sources in turn: the number passed in, the phone field that has the focus, then the
    // first number that is not blank. With the focus elsewhere, no first phone and a second one
    // filled in, the second is chosen. A focused but blank field falls through to the third
    // source.
    QString gewaehlt = nummer.trimmed();
    const TZNwwDBEdit *felder[] = {dbedtTelefon1, dbedtTelefon2, dbedtTelefon3};
    for (int i = 0; gewaehlt.isEmpty() && i < 3; ++i)
        if (felder[i]->hasFocus())
            gewaehlt = telefone[i];
    for (const QString &telefon : telefone)
        if (gewaehlt.isEmpty())
            gewaehlt = telefon;
    QStringList angebot;
    for (const QString &telefon : telefone)
        if (!telefon.isEmpty())
            angebot << telefon;
    // Puts the two phone columns of the contact persons into one list. Sorting by key and then by
    // the constant 1 or 2 keeps both numbers of a person together, the first phone before the
    // second.
    TBoundStatement ansprech(FAdresse->ZNDBProvider(),
                             QStringLiteral("select TELEFON1, LFDNR, 1 from ANSPRECH where ADRESSENLFDNR=:LFDNR "
                                            "union all select TELEFON2, LFDNR, 2 from ANSPRECH where "
                                            "ADRESSENLFDNR=:LFDNR order by 2, 3"));
    for (const QVariant &telefon : ansprech.Column({{QStringLiteral("LFDNR"), GetAdressenLfdnr()}}))
        if (!telefon.toString().trimmed().isEmpty())
            angebot << telefon.toString().trimmed();
    // Each number is put in quotes because the list is joined with commas; a comma within a number
    // would otherwise split it in two.
    for (QString &telefon : angebot)
        telefon = QLatin1Char('"') + telefon + QLatin1Char('"');
    // The caption of the number field carries a "&" for its shortcut, which must not appear in the
    // text. Caption and value are separated by a tab and the lines by a line feed.
    const QString info = lblNummer->text().remove(QLatin1Char('&')) + QLatin1Char('\t') + FAdresse->Get_NR().trimmed()
                         + QStringLiteral("\nName\t") + FAdresse->Get_clcVORNAMENAME()
                         + QStringLiteral("\nL - Plz Ort\t") + FAdresse->Get_clcLPLZORT();
    PhoneDialDlg(QStringLiteral("Adresse"), angebot.join(QLatin1Char(',')), gewaehlt, info, FAdresse->Get_EMAIL(),
                 GetAdressenLfdnr());
}

void TfrmAdressen::NeuInDialog(const char *dialogKlasse, TZNDBObject &detail)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(dialogKlasse));
    if (!cls)
        return;
    // The dialog works on an open object. Both callers have opened theirs with what they need, and
    // this catches one that is not open yet.
    if (!detail.Get_Active())
        detail.OpenEmpty();
    GetMDIDialog(*cls, this, &detail, 0, nullptr, FAdresse, nullptr, 2);
}

void TfrmAdressen::Ansprechpartner(bool neu)
{
    // The address has to be saved before the other window opens, since the contact persons refer
    // to it by key. The right comes before that, so a refusal does not post anything.
    if (!HatAdresse() || (FWerte.APRecht != 0 && !FormPasswordOK(FWerte.APRecht)) || !PostPendingEdit())
        return;
    if (!neu) {
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAnsprech")))
            GetMDIForm(*cls, this, 0, GetAdressenLfdnr(), false);
        return;
    }
    // Created at the first use and kept for the next ones; StartDestroy frees it. The three
    // settings give each edit its own transaction and lock, as for the address itself.
    if (!FAnsprech) {
        FAnsprech = TAnsprech::GetObjHandle();
        FAnsprech->AutoTransaction = FAnsprech->AutoLock = FAnsprech->AutoRefresh = true;
    }
    // The object is used again for other addresses, so the old filter has to go before the key of
    // the present one is set.
    FAnsprech->InitFilter();
    FAnsprech->Set_FltAdressenLfdnr(GetAdressenLfdnr());
    FAnsprech->Open();
    NeuInDialog("TfrmAnsprechEdit", *FAnsprech);
}

void TfrmAdressen::Kontakte(bool neu)
{
    if (!HatAdresse() || (FWerte.KontakteRecht != 0 && !FormPasswordOK(FWerte.KontakteRecht)) || !PostPendingEdit())
        return;
    if (!neu) {
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKontakte")))
            GetMDIForm(*cls, this, 0, GetAdressenLfdnr(), false);
        return;
    }
    if (!FKontakte) {
        FKontakte = TKontakte::GetObjHandle();
        FKontakte->AutoTransaction = FKontakte->AutoLock = FKontakte->AutoRefresh = true;
    }
    // Unlike the contact persons, no existing rows are read here: the dialog only adds a new
    // contact, and the list of old ones belongs to the other window.
    FKontakte->OpenEmpty();
    NeuInDialog("TfrmKontakteEdit", *FKontakte);
}

void TfrmAdressen::EMails()
{
    // The mails are shown by another program, which is started if need be and gets nothing but the
    // key of the address.
    if (HatAdresse())
        SendOrRunBrelvikPrgMessage(BrelvikRowMail, MakeParamCmd(bcOneToNMail, GetAdressenLfdnr()));
}

void TfrmAdressen::ReplaceAction(QAction *action, void (TfrmAdressen::*handler)())
{
    // Removes all receivers of the signal, those of the base class included; otherwise both
    // handlers would run on one click. It also drops anything connected to the same action earlier
    // in this class, so it has to come before such a connection.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
}

void TfrmAdressen::ConnectFeld(TZNwwDBEdit *edit, void (TfrmAdressen::*rule)())
{
    // editingFinished comes on Enter and again when the focus leaves. The modified flag lets the
    // rule run once for each input and keeps it from running for a text the program has set.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, rule] {
        if (!edit->isModified() || !HatAdresse())
            return;
        // Cleared before the rule runs: a message box in the rule takes the focus from the field,
        // which sends the signal again, and the flag then stops a second run.
        edit->setModified(false);
        RunReportingErrors([this, edit, rule] {
            // The typed text into the row first; the rule reads the row.
            edit->DataLink().UpdateRecord();
            (this->*rule)();
        });
    });
}

void TfrmAdressen::ConnectHandlers()
{
    ReplaceAction(actTBDelete, &TfrmAdressen::Loeschen);
    // Ctrl held during the click asks for a new entry instead of the list. The lambdas read the
    // key right at the click, before a password dialog can come up and the user lets go of it.
    const auto mitStrg = [] { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); };
    connect(actTBAP, &QAction::triggered, this,
            [this, mitStrg] { RunReportingErrors([this, neu = mitStrg()] { Ansprechpartner(neu); }); });
    connect(actTBKontakte, &QAction::triggered, this,
            [this, mitStrg] { RunReportingErrors([this, neu = mitStrg()] { Kontakte(neu); }); });
    connect(actTBNeuerKontakt, &QAction::triggered, this, [this] { RunReportingErrors([this] { Kontakte(true); }); });
    connect(actTBEMails, &QAction::triggered, this, [this] { RunReportingErrors([this] { EMails(); }); });
    connect(actPrtEtikett, &QAction::triggered, this, [this] { RunReportingErrors([this] { EtikettAktuell(); }); });
    connect(actPrtEtiketten, &QAction::triggered, this, [this] { RunReportingErrors([this] { EtikettenAlle(); }); });
    connect(actPrtListe, &QAction::triggered, this, [this] { RunReportingErrors([this] { ListeDrucken(); }); });
    connect(actUmsatzfelderLeeren, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { UmsatzfelderLeeren(); }); });
    connect(actTBOP, &QAction::triggered, this, [this] {
        RunReportingErrors([this] {
            if (HatAdresse() && PostPendingEdit())
                ModuleRegistry().CallService(ServiceShowOPByAdr,
                                             {{ArgCaller, QVariant::fromValue(static_cast<QObject *>(this))},
                                              {ArgAdressenLfdnr, FAdresse->Get_LFDNR()}});
        });
    });
    connect(actVertreterAufrufen, &QAction::triggered, this, [this] { RunReportingErrors([this] { VertreterAufrufen(); }); });
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { MainPageChange(); }); });
    // clicked comes only from the user. PrintData calls setChecked, which does not send it, so
    // showing an address cannot change its mark.
    connect(cbxMark, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxMarkClick(); }); });
    // tabBarClicked also comes for the tab already selected, so a second click repeats the search.
    connect(tcFlt, &QTabBar::tabBarClicked, this, [this](int index) { RunReportingErrors([this, index] { LetterTab(index); }); });
    for (QLineEdit *edit : panFilter->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // Once the user types a search of their own, no letter describes it any more and the
            // selection goes. The signals of the tab bar are held back meanwhile.
            const QSignalBlocker block(tcFlt);
            KeinBuchstabe(*tcFlt);
        });
    for (QWidget *control : panFilter->findChildren<QWidget *>())
        control->installEventFilter(this);
    installEventFilter(this);
    // This also returns the children of the search panel a second time. Qt keeps a filter object
    // once for each widget, so their keys are not handled twice.
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
    // Each line ties a card field to its rule. A field not listed here is only written to the row
    // by its data binding and has no effect on other fields.
    ConnectFeld(dbedtNr, &TfrmAdressen::NrExit);
    ConnectFeld(dbedtAnrede, &TfrmAdressen::AnredeExit);
    ConnectFeld(dbedtName, &TfrmAdressen::NameExit);
    ConnectFeld(dbedtName2, &TfrmAdressen::Name2Exit);
    ConnectFeld(dbedtName3, &TfrmAdressen::BriefanredeExit);
    ConnectFeld(dbedtTitel, &TfrmAdressen::BriefanredeExit);
    ConnectFeld(dbedtSuchbegriff, &TfrmAdressen::SuchbegriffExit);
    ConnectFeld(dbedtBriefanrede, &TfrmAdressen::BriefanredeGetippt);
    ConnectFeld(dbedtVorname, &TfrmAdressen::VornameExit);
    ConnectFeld(dbedtStrasse, &TfrmAdressen::StrasseExit);
    ConnectFeld(dbedtOrt, &TfrmAdressen::OrtExit);
    ConnectFeld(dbedtTelefon1, &TfrmAdressen::Telefon1Exit);
    ConnectFeld(dbedtPLZ, &TfrmAdressen::PLZExit);
    ConnectFeld(dbedtEMail, &TfrmAdressen::EMailExit);
    ConnectFeld(dbedtInternet, &TfrmAdressen::InternetExit);
    ConnectFeld(dbedtBLZ, &TfrmAdressen::BLZExit);
    ConnectFeld(dbedtNrKto, &TfrmAdressen::NrKtoExit);
    ConnectFeld(dbedtVertreterNr, &TfrmAdressen::VertreterExit);
    ConnectArtHandlers();
    // The group field is not data-bound, so it cannot go through ConnectFeld, which writes to the
    // row through the field's data link. It makes the same test for typed text by itself.
    connect(edtGruppe, &QLineEdit::editingFinished, this, [this] {
        if (edtGruppe->isModified())
            RunReportingErrors([this] { GruppeExit(); });
    });
    // The page "Tessaro" of customers shows only with its right.
    connect(pgcKartei, &QTabWidget::currentChanged, this, [this](int index) {
        // The right is asked last in the condition, so the password question comes up only when a
        // customer's page "Tessaro" is really being opened.
        if (FWerte.AdrArt == 0 && pgcKartei->widget(index) == tsTessaro && !FormPasswordOK(4107)) {
            // Going back to "Daten" changes the page once more; with the signal blocked this
            // handler does not run again for it.
            const QSignalBlocker block(pgcKartei);
            pgcKartei->setCurrentWidget(tsDaten);
        }
    });
}

