/*
 * Edits a single contact, held in ActiveZNDBObj; MasterZNDBObj may hold the address or contact
 * person a new contact starts from. Most controls are bound through DataSource, but order number,
 * name, address lines and mark are not: PrintData fills them and their handlers store the input.
 * Most changes take one path: Bearbeiten, the setters, RefreshJoins after a changed key, DoPost
 * and DoPrintData. Commands that need a stored row call Speichern first. Windows opened for a
 * choice answer through RcvAuswahl.
 */
#include "addresses/kontakteeditfrm.h"

#include "addresses/ansprechfrm.h"
#include "addresses/kontaktbilder.h"
#include "addresses/kontaktfenster.h"
#include "base/sendmail.h"
#include "base/verove.h"
#include "base/zdappexception.h"
#include "base/zddataset.h"
#include "base/zdmsgbox.h"
#include "controls/zddbctrls.h"
#include "controls/zndbdateedit.h"
#include "db/field.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zndbedits.h"
#include "model/ansprechregeln.h"
#include "model/btobj_documents.h"
#include "model/modelclock.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"
#include "shell/btkvcommands.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Null, a closed object and one without a current row all count as no row, so the result of a
// dynamic_cast can be passed in directly.
bool HatZeile(const TZNDBObject *object)
{
    return object && object->Get_Active() && object->ExistsDS();
}

} // namespace

TfrmKontakteEdit::TfrmKontakteEdit(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Kontakte"));
}

TfrmKontakteEdit::~TfrmKontakteEdit() = default;

// Gives null for a key that is not positive, for a contact that cannot be opened and when no
// dialog comes up. On these early returns the local handles release their objects themselves.
TfrmKontakteEdit *TfrmKontakteEdit::RemoteEditCont(qint64 key)
{
    if (key <= 0)
        return nullptr;
    TZNObjHandle<TKontakte> kontakt = TKontakte::GetObjHandle();
    EditSchalterAn(*kontakt);
    if (!kontakt->OpenLfdnr(key))
        return nullptr;
    TZNObjHandle<TAdressen> adresse;
    // 0 means that no address is assigned. The handle then stays empty, as it does when the
    // address cannot be opened, and the dialog gets a null master instead of failing.
    if (kontakt->Get_ADRESSENLFDNR() != 0) {
        adresse = TAdressen::GetObjHandle();
        EditSchalterAn(*adresse);
        if (!adresse->OpenLfdnr(kontakt->Get_ADRESSENLFDNR()))
            adresse.reset();
    }
    // The dialog receives plain pointers. The handles are moved into it below, because otherwise
    // they would release the objects at the end of this function while the dialog still uses them.
    auto *dialog = static_cast<TfrmKontakteEdit *>(GetMDIDialog(TFormClass::Of<TfrmKontakteEdit>(), nullptr,
                                                                kontakt.get(), 0, nullptr, adresse.get(), nullptr, 0));
    if (!dialog)
        return nullptr;
    // The dialog gives both back to their pools when it closes.
    dialog->FEigenerKontakt = std::move(kontakt);
    dialog->FEigeneAdresse = std::move(adresse);
    dialog->DoPrintData();
    return dialog;
}

// Null when there is no active object or it is of another type, so callers test HatKontakt before
// they use the result.
TKontakte *TfrmKontakteEdit::Kontakt() const
{
    return dynamic_cast<TKontakte *>(ActiveZNDBObj);
}

bool TfrmKontakteEdit::HatKontakt() const
{
    return HatZeile(Kontakt());
}

// Only the pointer is kept, so the marks must outlive their use here. The print is repeated
// because the check box is visible only while marks are set.
void TfrmKontakteEdit::SetMark(TMark *mark)
{
    FMark = mark;
    DoPrintData();
}

void TfrmKontakteEdit::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    EnterMovesOn = true;
    SaveGrid = false;
    TextbausGruppe = QStringLiteral("Kontakte");
    NewRightIdent = 0x7000;
    ChangeRightIdent = 0x7001;
    DeleteRightIdent = 0x7002;
    DeleteQuestion = QStringLiteral("Wollen Sie diesen Kontakt wirklich löschen?");
    // Read once per window; DoNew uses it to decide whether a new contact also updates the date of
    // the last contact in the address.
    FLetzterKontakt = UserSetup().ReadBoolDef(QStringLiteral("AdrLetzterKontaktOnKontakt"), true);
    // Must exist before CreateControls, which binds the controls to it.
    DataSource = new TzdDataSource(this);
    CreateControls();
    actTBGoto->setToolTip(QStringLiteral("Adresse bearbeiten"));
    actTBSendMail->setText(QStringLiteral("E-Mail senden..."));
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto, actTBSendMail, actTBClose});
    CreateHelpButton();
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { GeheZu(); }); });
    connect(actTBSendMail, &QAction::triggered, this, [this] { RunReportingErrors([this] { EMail(); }); });
}

void TfrmKontakteEdit::CreateControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *adresse = new QGroupBox(QStringLiteral("Adresse"), this);
    auto *adresseLayout = new QVBoxLayout(adresse);
    lblAdresse1 = new QLabel(QStringLiteral("-"), adresse);
    lblAdresse2 = new QLabel(QStringLiteral("-"), adresse);
    for (QLabel *label : {lblAdresse1, lblAdresse2}) {
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so eventFilter catches the mouse release on both address
        // lines.
        label->installEventFilter(this);
        adresseLayout->addWidget(label);
    }
    layout->addWidget(adresse);

    auto *knoepfe = new QHBoxLayout;
    btnZuordnung = new QPushButton(QStringLiteral("&Zuordnung"), this);
    auto *zuordnung = new QMenu(btnZuordnung);
    const auto eintrag = [this](QMenu *menu, const char *text, const std::function<void()> &befehl) {
        // The command is copied into the connection, since the reference parameter ends with this
        // call. The same holds for knopf below.
        connect(menu->addAction(QString::fromUtf8(text)), &QAction::triggered, this,
                [befehl] { RunReportingErrors(befehl); });
    };
    eintrag(zuordnung, "&Kunde wählen", [this] { AdresseWaehlen(QStringLiteral("TfrmKunden")); });
    eintrag(zuordnung, "&Vertreter wählen", [this] { AdresseWaehlen(QStringLiteral("TfrmMitarbeiter")); });
    eintrag(zuordnung, "&Lieferant wählen", [this] { AdresseWaehlen(QStringLiteral("TfrmLieferanten")); });
    zuordnung->addSeparator();
    eintrag(zuordnung, "&Zuordnung aufheben", [this] { ZuordnungAufheben(); });
    btnZuordnung->setMenu(zuordnung);
    btnNeueAufgabe = new QPushButton(QStringLiteral("Neue &Aufgabe"), this);
    connect(btnNeueAufgabe, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { NeueAufgabe(); }); });
    btnNeuerAuftrag = new QPushButton(QStringLiteral("Neuer Auf&trag"), this);
    mnuNeuerAuftrag = new QMenu(btnNeuerAuftrag);
    const char *verkauf[] = {"&Angebot", "Auftrags&bestätigung", "&Lieferschein", "&Rechnung", "Barre&chnung", "&Gutschrift"};
    // Kinds count from 1 and the captions from 0: kind 4 takes verkauf[3], "&Rechnung". The number
    // goes to the service unchanged, so the order of the captions must not change.
    for (int art = 1; art <= 6; ++art)
        eintrag(mnuNeuerAuftrag, verkauf[art - 1], [this, art] { NeuerBeleg(false, art); });
    mnuNeuerAuftrag->addSeparator();
    const char *einkauf[] = {"Bestellanfrage", "Bestellung", "Wareneingang", "Bestell-Storno", "Sonstige"};
    // Purchase kinds start at 1 again; only the first argument of NeuerBeleg separates them from
    // the sales kinds. Kind 2 is "Bestellung" here but "Auftragsbestätigung" above.
    for (int art = 1; art <= 5; ++art)
        eintrag(mnuNeuerAuftrag, einkauf[art - 1], [this, art] { NeuerBeleg(true, art); });
    // The row is saved before the menu shows.
    connect(btnNeuerAuftrag, &QPushButton::clicked, this, [this] {
        RunReportingErrors([this] {
            // The menu is not attached with setMenu, as it is for btnZuordnung, because the button
            // would then open it by itself. Here it stays closed when there is no contact or
            // saving raises an error. The point handed over is the lower left corner of the
            // button.
            if (Speichern())
                mnuNeuerAuftrag->popup(btnNeuerAuftrag->mapToGlobal(QPoint(0, btnNeuerAuftrag->height())));
        });
    });
    for (QPushButton *button : {btnZuordnung, btnNeueAufgabe, btnNeuerAuftrag})
        knoepfe->addWidget(button);
    knoepfe->addStretch();
    layout->addLayout(knoepfe);

    auto *felder = new QGridLayout;
    layout->addLayout(felder, 1);
    int zeile = 0;
    // Adds one grid row and counts zeile up, which it shares by reference with the check boxes
    // placed by hand further down. The label is returned for callers that need it later, such as
    // lblVorlageAm.
    const auto feld = [&](const char *caption, QWidget *control, QWidget *button = nullptr) {
        auto *label = new QLabel(QString::fromUtf8(caption), this);
        // The buddy makes an "&" in the caption work as a shortcut that moves the focus to the
        // control.
        label->setBuddy(control);
        felder->addWidget(label, zeile, 0);
        felder->addWidget(control, zeile, 1);
        if (button)
            felder->addWidget(button, zeile, 2);
        ++zeile;
        return label;
    };
    const auto edit = [this](const char *name, const char *field) {
        return NewDBEdit(this, DataSource, QLatin1String(name), QLatin1String(field));
    };
    const auto knopf = [this](const std::function<void()> &befehl) {
        auto *button = new QPushButton(QStringLiteral("..."), this);
        connect(button, &QPushButton::clicked, this, [befehl] { RunReportingErrors(befehl); });
        return button;
    };
    const auto datum = [this](const char *name, const char *field, bool mitZeit) {
        auto *picker = new TZNDBDateEdit(this);
        picker->setObjectName(QLatin1String(name));
        picker->SetMitZeit(mitZeit);
        picker->SetDataSource(DataSource);
        picker->SetDataField(QLatin1String(field));
        return picker;
    };
    dtpDatum = datum("dtpDatum", "DATUM", true);
    feld("Datum", dtpDatum);
    feld("Dauer", edit("dbedtDauer", "DAUER"));
    // A choice of items storing values; with pictures each item shows its value's.
    using TBild = std::function<QIcon(const QString &)>;
    const auto liste = [this](const char *name, const char *field, const QStringList &items,
                              const QStringList &values, const TBild &bild = {}) {
        auto *box = new TZNwwDBComboBox(this);
        box->setObjectName(QLatin1String(name));
        // Without stored values the box takes free text, as for the employee; with values only the
        // listed items can be chosen.
        box->setEditable(values.isEmpty());
        box->addItems(items);
        // Items and values belong together by position, so both lists need the same length and
        // order. "Hoch" stores "1" and shows the picture of priority 1. Without a picture function
        // the loop does not run.
        for (int item = 0; bild && item < values.size(); ++item)
            box->setItemIcon(item, bild(values[item]));
        box->SetDataSource(DataSource);
        box->SetDataField(QLatin1String(field));
        box->SetValues(values);
        return box;
    };
    // Starts empty; LoadSetupData fills in the user codes.
    comMitarbeiter = liste("comMitarbeiter", "MITARBEITER", {}, {});
    feld("Mitarbeiter", comMitarbeiter);
    comPrioritaet = liste("comPrioritaet", "PRIORITAET",
                          {QStringLiteral("Hoch"), QStringLiteral("Normal"), QStringLiteral("Niedrig")},
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                          [](const QString &value) { return PrioritaetBild(value.toInt()); });
    feld("Priorität", comPrioritaet);
    feld("Anlass/Kategorie", edit("dbedtAnlass", "ANLASS"));
    comEingangAusgang = liste("comEingangAusgang", "EINGANGAUSGANG",
                              {QStringLiteral("Eingang"), QStringLiteral("Ausgang"), QStringLiteral("Intern")},
                              {QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("I")}, EingangAusgangBild);
    feld("E/A", comEingangAusgang);
    feld("Kontaktart", edit("dbedtKontaktart", "KONTAKTART"));
    dbedtKontaktMit = edit("dbedtKontaktMit", "KONTAKTMIT");
    feld("Ansprechpartner", dbedtKontaktMit, knopf([this] { AnsprechpartnerWaehlen(); }));
    feld("Maßnahme", edit("dbedtFreifeld1", "FREIFELD1"));
    feld("Freifeld2", edit("dbedtFreifeld2", "FREIFELD2"));
    edtAuftragnr = new QLineEdit(this);
    edtAuftragnr->setObjectName(QStringLiteral("edtAuftragnr"));
    feld("Auftragnr", edtAuftragnr);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    feld("Name", edtName, knopf([this] { AdresseWaehlen(QStringLiteral("TfrmKunden")); }));
    dtpVorlageAm = datum("dtpVorlageAm", "VORLAGEAM", false);
    lblVorlageAm = feld("&Vorlage am", dtpVorlageAm);
    lblVorlageAm->setCursor(Qt::PointingHandCursor);
    // A click on this label is routed by eventFilter to VorlageAm, which opens the task for the
    // date.
    lblVorlageAm->installEventFilter(this);
    // The label shows at once whether the user has set a follow-up date.
    connect(dtpVorlageAm, &QDateTimeEdit::dateTimeChanged, this,
            [this] { FaerbeVorlageAm(dtpVorlageAm->Datum().isValid()); });
    auto *erledigt = new TzdDBCheckBox(this);
    erledigt->setObjectName(QStringLiteral("dbcbxErledigt"));
    erledigt->SetCaption(QStringLiteral("Erledigt"));
    erledigt->SetDataSource(DataSource);
    erledigt->SetDataField(QStringLiteral("ERLEDIGT"));
    erledigt->SetValueChecked(QStringLiteral("J"));
    erledigt->SetValueUnchecked(QStringLiteral("N"));
    felder->addWidget(erledigt, zeile++, 1);
    auto *memo = new TZNDBMemo(this);
    memo->setObjectName(QStringLiteral("dbmemBemerkung"));
    memo->SetDataSource(DataSource);
    memo->SetDataField(QStringLiteral("BEMERKUNG"));
    feld("Bemerkung", memo);
    cbxMark = new QCheckBox(QStringLiteral("markiert"), this);
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    felder->addWidget(cbxMark, zeile++, 1);
    connect(cbxMark, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxMarkClick(); }); });
    connect(edtAuftragnr, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field is left without a change, so only input typed
        // by the user counts. The flag is cleared before the handler runs, because a message box
        // there takes the focus and can raise the signal a second time.
        if (edtAuftragnr->isModified()) {
            edtAuftragnr->setModified(false);
            RunReportingErrors([this] { AuftragnrExit(); });
        }
    });
    connect(edtName, &QLineEdit::editingFinished, this, [this] {
        if (edtName->isModified()) {
            edtName->setModified(false);
            RunReportingErrors([this] { NameExit(); });
        }
    });
}

void TfrmKontakteEdit::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    BTGBenutzer().AutoReload();
    QStringList kuerzel;
    for (int i = 0; i < BTGBenutzer().count(); ++i)
        kuerzel << BTGBenutzer().Get_Items(i)->KUERZEL;
    // Refilling must not change the shown value: the row's text is put back.
    const QString text = comMitarbeiter->currentText();
    comMitarbeiter->clear();
    comMitarbeiter->addItems(kuerzel);
    comMitarbeiter->setEditText(text);
}

void TfrmKontakteEdit::StartDestroy()
{
    // The base class closes down first, while both object pointers are still valid. They are
    // cleared afterwards only if the dialog owns the contact; otherwise the objects belong to the
    // opener and are left alone.
    TfrmZNBaseMDI::StartDestroy();
    // Opened by the remote command: the objects are the dialog's own.
    if (FEigenerKontakt) {
        ActiveZNDBObj = nullptr;
        MasterZNDBObj = nullptr;
    }
    FEigenerKontakt.reset();
    FEigeneAdresse.reset();
}

// True means that there is a contact and DoPost returned without raising. Callers can then pass on
// the key of the stored row.
bool TfrmKontakteEdit::Speichern()
{
    if (!HatKontakt())
        return false;
    DoPost();
    return true;
}

void TfrmKontakteEdit::Bearbeiten()
{
    // Only a row that is merely being browsed is switched to edit. One in insert or edit state
    // keeps its state and the input so far.
    if (Kontakt()->State() == TDataSetState::dsBrowse)
        Kontakt()->Edit();
}

void TfrmKontakteEdit::DoNew()
{
    TfrmZNBaseMDI::DoNew();
    TKontakte *k = Kontakt();
    // Without insert state no new row was begun, and filling in the fields would change whatever
    // contact is current.
    if (!k || k->State() != TDataSetState::dsInsert)
        return;
    // An address as master supplies its kind and key. A contact person supplies the same for the
    // address it belongs to, and its own name as the contact's counterpart. Without either the new
    // contact starts unassigned.
    if (auto *adresse = dynamic_cast<TCustomAdressen *>(MasterZNDBObj); HatZeile(adresse)) {
        k->Set_ART(adresse->Get_ART());
        k->Set_ADRESSENLFDNR(adresse->Get_LFDNR());
        k->RefreshJoins();
        // Written to the address as soon as the new contact is begun, before the contact itself is
        // posted.
        if (FLetzterKontakt) {
            adresse->Edit();
            adresse->Set_LETZTERKONTAKT(ModelToday());
            adresse->Post();
        }
    } else if (auto *ansprech = dynamic_cast<TCustomAnsprech *>(MasterZNDBObj); HatZeile(ansprech)) {
        k->Set_ART(ansprech->Get_ART());
        k->Set_ADRESSENLFDNR(ansprech->Get_ADRESSENLFDNR());
        k->Set_KONTAKTMIT(KontaktMitText(ansprech->Get_ANREDE(), ansprech->Get_NAME()));
        k->RefreshJoins();
    }
    DoPrintData();
}

void TfrmKontakteEdit::DoPost()
{
    // The bound control that still has the focus may hold input the row does not have yet.
    // UpdateRecord fetches it and so has to come before the post.
    if (DataSource->DataSet())
        DataSource->DataSet()->UpdateRecord();
    TfrmZNBaseMDI::DoPost();
}

void TfrmKontakteEdit::AuftragnrExit()
{
    if (!HatKontakt())
        return;
    TKontakte &k = *Kontakt();
    // The question appears only when an order is already linked. If it is declined, the linked
    // number is put back into the field and the row keeps its key.
    if (k.Get_AUFTRAGLFDNR() != 0
        && MsgBoxKeepingData(this, QStringLiteral("Soll die Auftragszuweisung wirklich geändert werden?"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes) {
        k.RefreshJoins();
        edtAuftragnr->setText(k.Get_ATRAUFTRAGNR().trimmed());
        return;
    }
    const QString nummer = edtAuftragnr->text().trimmed();
    Bearbeiten();
    // An emptied field removes the link; key 0 means no order.
    if (nummer.isEmpty()) {
        k.Set_AUFTRAGLFDNR(0);
    } else {
        TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
        const TField *feld = auftrag->FindField(QStringLiteral("AUFTRAGNR"));
        auftrag->Set_Filterart(0);
        // The input is fitted to the width of the AUFTRAGNR column before it is used as a filter,
        // the counterpart of the trimming done for display.
        auftrag->Set_FltAuftragnr(NumRight(nummer, feld ? feld->Size() : 0));
        auftrag->Open();
        if (auftrag->ExistsDS()) {
            k.Set_AUFTRAGLFDNR(auftrag->Get_LFDNR());
        } else {
            // For an unknown number the row's key is left unchanged, and DoPrintData below
            // replaces the typed text with the number that is really linked.
            edtAuftragnr->setFocus();
            MsgBox(this, QStringLiteral("Die Auftragnr %1 existiert nicht!").arg(nummer), MB_OK | MB_ICONWARNING);
        }
    }
    // Fetches the joined order number for the new key, which PrintData then shows. The row is not
    // posted here, unlike in NameExit, so the change waits for the next save.
    k.RefreshJoins();
    DoPrintData();
}

void TfrmKontakteEdit::NameExit()
{
    // An unchanged name ends here, so leaving the field does not put the row into edit or post it.
    if (!HatKontakt() || edtName->text() == Kontakt()->Get_NAME())
        return;
    Bearbeiten();
    Kontakt()->Set_NAME(edtName->text());
    DoPost();
    DoPrintData();
}

void TfrmKontakteEdit::AnsprechpartnerWaehlen()
{
    if (!HatKontakt())
        return;
    // The list of contact persons is opened for one address, so without an address there is
    // nothing to choose from.
    if (Kontakt()->Get_ADRESSENLFDNR() == 0) {
        MsgBox(this, QStringLiteral("Bitte ordnen Sie zuerst eine Adresse zu."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The choice does not come back as a return value: Auswahl registers this window and the
    // chosen person arrives later in RcvAuswahl.
    if (TfrmZNBaseMDI *liste = GetMDIForm<TfrmAnsprech>(this, 0, Kontakt()->Get_ADRESSENLFDNR(), true))
        liste->Auswahl(this);
}

void TfrmKontakteEdit::AdresseWaehlen(const QString &fensterKlasse)
{
    if (!HatKontakt())
        return;
    // The present address key is passed along, or 0 when none is assigned. The result arrives
    // through RcvAuswahl, whichever of the address windows was opened.
    if (TfrmZNBaseMDI *fenster = OeffneFenster(fensterKlasse, this, Kontakt()->Get_ADRESSENLFDNR()))
        fenster->Auswahl(this);
}

void TfrmKontakteEdit::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    if (!HatKontakt() || !HatZeile(chosen))
        return;
    TKontakte &k = *Kontakt();
    Bearbeiten();
    // The type of the chosen object decides what changes. A contact person replaces only the name
    // text, while an address replaces kind and key together, because GeheZu needs both to open the
    // matching window.
    if (auto *ansprech = dynamic_cast<TCustomAnsprech *>(chosen)) {
        k.Set_KONTAKTMIT(KontaktMitText(ansprech->Get_ANREDE(), ansprech->Get_NAME()));
    } else if (auto *adresse = dynamic_cast<TCustomAdressen *>(chosen)) {
        k.Set_ART(adresse->Get_ART());
        k.Set_ADRESSENLFDNR(adresse->Get_LFDNR());
        k.RefreshJoins();
    }
    DoPost();
    DoPrintData();
}

void TfrmKontakteEdit::ZuordnungAufheben()
{
    if (!HatKontakt() || Kontakt()->Get_ADRESSENLFDNR() == 0)
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie die Zuordnung wirklich aufheben?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    Bearbeiten();
    Kontakt()->Set_ADRESSENLFDNR(0);
    // Read again with key 0, so that the joined address fields do not keep the former address.
    Kontakt()->RefreshJoins();
    DoPost();
    DoPrintData();
}

void TfrmKontakteEdit::GeheZu()
{
    if (!HatKontakt())
        return;
    const TKontakte &k = *Kontakt();
    // The focus chooses the target: with the cursor in the order number and an order linked, the
    // order opens; in every other case it is the address.
    if (edtAuftragnr->hasFocus() && k.Get_AUFTRAGLFDNR() != 0) {
        // "B" marks a purchase document, the same letter NeuerBeleg passes to the service for one.
        const bool einkauf = k.Get_ATRART().trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
        OeffneFenster(einkauf ? QStringLiteral("TfrmBestellung") : QStringLiteral("TfrmAuftrag"), this,
                      k.Get_AUFTRAGLFDNR());
    } else if (k.Get_ADRESSENLFDNR() != 0) {
        OeffneAdresse(k.Get_ART(), k.Get_ADRESSENLFDNR(), this);
    } else {
        MsgBox(this, QStringLiteral("Es ist keine Adresse zugeordnet."), MB_OK | MB_ICONINFORMATION);
    }
}

void TfrmKontakteEdit::NeueAufgabe()
{
    // Saved first, because the receiver gets nothing but the key and has to find the row under it.
    if (Speichern())
        SendeAnKuvara(bcNewTaskByCont, Kontakt()->Get_LFDNR());
}

void TfrmKontakteEdit::VorlageAm()
{
    // The picker shows the date the row is about to get, as the red label does.
    if (!HatKontakt() || !dtpVorlageAm->Datum().isValid() || !Speichern() || !TAufgabenZuord::ExistsTable())
        return;
    // Read after Speichern, so VORLAGEAM already holds the date just entered in the picker.
    const TKontakte &k = *Kontakt();
    TZNObjHandle<TAufgabenZuord> links = TAufgabenZuord::GetObjHandle();
    links->Set_FltZielLfdnr(k.Get_LFDNR());
    links->Set_FltZielTyp(50);
    links->Open();
    qint64 aufgabe = 0;
    // The first linked task that starts exactly at the follow-up date is taken. If none matches,
    // aufgabe stays 0 and is sent as 0.
    for (links->First(); !links->Eof(); links->Next())
        if (links->Get_EDSTARTDATETIME() == k.Get_VORLAGEAM()) {
            aufgabe = links->Get_EDLFDNR();
            break;
        }
    SendeAnKuvara(bcEditTask, aufgabe);
}

void TfrmKontakteEdit::NeuerBeleg(bool einkauf, int art)
{
    if (!Speichern())
        return;
    TKontakte &k = *Kontakt();
    // The contact's address is handed over only if it suits the document: "L" for a purchase, "K"
    // for a sale. A purchase begun from a contact with a "K" address gets 0 and so starts without
    // an address.
    const bool kunde = k.Get_ADRART().trimmed().toUpper() == (einkauf ? QLatin1String("L") : QLatin1String("K"));
    const qint64 beleg = ModuleRegistry()
                             .CallService(ServiceNeuerBeleg, {{ArgArt, einkauf ? QStringLiteral("B") : QStringLiteral("A")},
                                                              {ArgKind, art},
                                                              {ArgAdressenLfdnr, kunde ? k.Get_ADRESSENLFDNR() : 0}})
                             .toLongLong();
    // No document came about, so the contact keeps its present order link.
    if (beleg <= 0)
        return;
    // Speichern has posted the row, so it must go back into edit before the new link can be set.
    Bearbeiten();
    k.Set_AUFTRAGLFDNR(int(beleg));
    k.RefreshJoins();
    DoPost();
    DoPrintData();
}

void TfrmKontakteEdit::EMail()
{
    // Without an assigned address there is no recipient, and nothing happens.
    if (!Speichern() || Kontakt()->Get_ADRESSENLFDNR() == 0)
        return;
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    if (adresse->OpenLfdnr(Kontakt()->Get_ADRESSENLFDNR()))
        SendMail(adresse->Get_EMAIL());
}

bool TfrmKontakteEdit::HatVorlageDatum(const QDateTime &vorlageAm)
{
    // The day zero of the stored day numbers is no date.
    return vorlageAm.isValid() && vorlageAm.date() != TZNDBDateEdit::Leer();
}

void TfrmKontakteEdit::FaerbeVorlageAm(bool rot)
{
    // An empty style sheet gives the label back its normal colour.
    lblVorlageAm->setStyleSheet(rot ? QStringLiteral("color: red;") : QString());
}

void TfrmKontakteEdit::cbxMarkClick()
{
    // Filling the box in PrintData must not write a mark, and without a mark set there is nowhere
    // to write one.
    if (inPrintData() || !HatKontakt() || !FMark)
        return;
    // A mark is stored under the contact's key, so a new row is posted before its key is used.
    if (Kontakt()->State() == TDataSetState::dsInsert)
        DoPost();
    FMark->SetMark(cbxMark->isChecked(), Kontakt()->Get_LFDNR());
}

bool TfrmKontakteEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblAdresse1 || watched == lblAdresse2) {
            RunReportingErrors([this] { GeheZu(); });
            // True ends the handling of this release; events not dealt with here go on to the base
            // class.
            return true;
        }
        if (watched == lblVorlageAm) {
            RunReportingErrors([this] { VorlageAm(); });
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

void TfrmKontakteEdit::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const bool hat = HatKontakt();
    const TKontakte *k = Kontakt();
    edtName->setText(hat ? k->Get_NAME() : QString());
    // Text filled in by the program must not pass for user input, or leaving the field would start
    // AuftragnrExit or NameExit.
    edtName->setModified(false);
    edtAuftragnr->setText(hat ? k->Get_ATRAUFTRAGNR().trimmed() : QString());
    edtAuftragnr->setModified(false);
    FaerbeVorlageAm(hat && HatVorlageDatum(k->Get_VORLAGEAM()));
    {
        const QSignalBlocker block(cbxMark);
        cbxMark->setVisible(FMark != nullptr);
        // Evaluated from left to right, so neither the marks nor the row are touched when one of
        // them is absent.
        cbxMark->setChecked(hat && FMark && FMark->isMark(k->Get_LFDNR()));
    }
    // The test of hat comes first because k may be null without a contact. Below this block the
    // address fields come from the join, which is why each change of the key is followed by
    // RefreshJoins.
    if (!hat || k->Get_ADRESSENLFDNR() == 0) {
        lblAdresse1->setText(QStringLiteral("-"));
        lblAdresse2->setText(QStringLiteral("-"));
        return;
    }
    lblAdresse1->setText(AdressZeileName(k->Get_ADRNAME2(), k->Get_ADRVORNAME(), k->Get_ADRNAME()));
    lblAdresse2->setText(AdressZeileOrt(k->Get_ADRLAND(), k->Get_ADRPLZ(), k->Get_ADRORT()));
}
