/*
 * Edits one contact person, held in ActiveZNDBObj, under an address held in MasterZNDBObj; either
 * may be missing, so the code tests them before use. The input fields are bound to the row through
 * one shared DataSource, and leaving a changed salutation, title or name field runs the rule for
 * the letter salutation. The commands for phone, mail, task, appointment and contact save the row
 * first and go on only if there was one. A mark object set from outside is optional and drives the
 * check box.
 */
#include "addresses/ansprecheditfrm.h"

#include "addresses/ansprechfrm.h"
#include "base/sendmail.h"
#include "base/zdappexception.h"
#include "base/zddataset.h"
#include "base/zdmsgbox.h"
#include "controls/zddbctrls.h"
#include "forms/zndbedits.h"
#include "model/ansprechregeln.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"
#include "shell/btkvcommands.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAnsprechEdit::TfrmAnsprechEdit(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Ansprechpartner"));
}

TfrmAnsprechEdit::~TfrmAnsprechEdit() = default;

TAnsprech *TfrmAnsprechEdit::Ansprech() const
{
    return dynamic_cast<TAnsprech *>(ActiveZNDBObj);
}

TCustomAdressen *TfrmAnsprechEdit::Adresse() const
{
    return dynamic_cast<TCustomAdressen *>(MasterZNDBObj);
}

bool TfrmAnsprechEdit::HatAnsprech() const
{
    const TAnsprech *a = Ansprech();
    return a && a->Get_Active() && a->ExistsDS();
}

void TfrmAnsprechEdit::SetMark(TMark *mark)
{
    FMark = mark;
    // Printing again is what shows or hides the check box, since PrintData makes it visible only
    // while FMark is set.
    DoPrintData();
}

void TfrmAnsprechEdit::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    EnterMovesOn = true;
    SaveGrid = false;
    TextbausGruppe = QStringLiteral("Ansprechpartner");
    DeleteQuestion = QStringLiteral("Wollen Sie diesen Ansprechpartner wirklich löschen?");
    // Read once per window, so a changed setting takes effect in windows created later. Without a
    // stored value it is true.
    FBrAnredeAbfrage = UserSetup().ReadBoolDef(QStringLiteral("AdrBrAnredeAbfrage"), true);
    // The data source has to exist before CreateControls, which binds the controls to it.
    DataSource = new TzdDataSource(this);
    CreateControls();
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBTelefon, actTBNeueAufgabe, actTBNeuerTermin, actTBNeuerKontakt, actTBClose});
    CreateHelpButton();
    const auto verbinde = [this](QAction *action, void (TfrmAnsprechEdit::*befehl)()) {
        connect(action, &QAction::triggered, this,
                [this, befehl] { RunReportingErrors([this, befehl] { (this->*befehl)(); }); });
    };
    verbinde(actTBTelefon, &TfrmAnsprechEdit::Telefon);
    verbinde(actTBNeueAufgabe, &TfrmAnsprechEdit::NeueAufgabe);
    verbinde(actTBNeuerTermin, &TfrmAnsprechEdit::NeuerTermin);
    verbinde(actTBNeuerKontakt, &TfrmAnsprechEdit::NeuerKontakt);
}

void TfrmAnsprechEdit::CreateControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *adresse = new QGroupBox(QStringLiteral("Adresse"), this);
    auto *adresseLayout = new QVBoxLayout(adresse);
    lblAdresse1 = new QLabel(QStringLiteral("-"), adresse);
    lblAdresse2 = new QLabel(QStringLiteral("-"), adresse);
    adresseLayout->addWidget(lblAdresse1);
    adresseLayout->addWidget(lblAdresse2);
    layout->addWidget(adresse);
    auto *felder = new QGridLayout;
    layout->addLayout(felder, 1);
    int zeile = 0;
    // Each call fills the grid row zeile and then moves it on. Controls added without this helper,
    // such as the check boxes, must advance zeile themselves or the next row would land on top of
    // them.
    const auto feld = [&](const char *caption, QWidget *control, QWidget *button = nullptr) {
        auto *label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(control);
        felder->addWidget(label, zeile, 0);
        felder->addWidget(control, zeile, 1);
        if (button)
            felder->addWidget(button, zeile, 2);
        ++zeile;
    };
    const auto edit = [this](const char *name, const char *field) {
        return NewDBEdit(this, DataSource, QLatin1String(name), QLatin1String(field));
    };
    // The slot's lambda keeps its own copy of befehl; a reference would dangle once CreateControls
    // has returned. The commands passed in read their edit field at the click, not now.
    const auto knopf = [this](const char *text, const std::function<void()> &befehl) {
        auto *button = new QPushButton(QString::fromUtf8(text), this);
        connect(button, &QPushButton::clicked, this, [befehl] { RunReportingErrors(befehl); });
        return button;
    };
    const auto liste = [this](const char *name, const char *field, const QStringList &items) {
        auto *box = new TZNwwDBComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        // A typed shortcut ("Fr") must stay as typed, not be completed to an item.
        box->setCompleter(nullptr);
        box->addItems(items);
        box->SetDataSource(DataSource);
        box->SetDataField(QLatin1String(field));
        return box;
    };
    QStringList anreden;
    BTGBrAnrede().AutoReload();
    // An empty table still offers the built-in salutations.
    BTGBrAnrede().SetDefaults(true, false);
    for (int i = 0; i < BTGBrAnrede().count(); ++i)
        anreden << BTGBrAnrede().Get_Items(i)->ANREDE;
    comAnrede = liste("comAnrede", "ANREDE", anreden);
    comTitel = liste("comTitel", "TITEL", {QStringLiteral("Dr."), QStringLiteral("Prof."), QStringLiteral("Prof. Dr.")});
    dbedtVorname = edit("dbedtVorname", "VORNAME");
    dbedtName = edit("dbedtName", "NAME");
    dbedtTelefon1 = edit("dbedtTelefon1", "TELEFON1");
    dbedtTelefon2 = edit("dbedtTelefon2", "TELEFON2");
    dbedtEMail = edit("dbedtEMail", "EMAIL");
    dbedtBriefanrede = edit("dbedtBriefanrede", "BRIEFANREDE");
    feld("Anrede", comAnrede);
    feld("Titel", comTitel);
    feld("Vorname", dbedtVorname);
    feld("Name", dbedtName);
    feld("Abteilung", edit("dbedtAbteilung", "ABTEILUNG"));
    feld("Position", edit("dbedtPos", "POS"));
    feld("Telefon", dbedtTelefon1, knopf("Wählen", [this] { TelefonWahl(dbedtTelefon1->text()); }));
    feld("Handy", dbedtTelefon2, knopf("Wählen", [this] { TelefonWahl(dbedtTelefon2->text()); }));
    feld("Fax", edit("dbedtFax", "FAX"));
    feld("E-Mail", dbedtEMail, knopf("...", [this] { EMail(); }));
    feld("Briefanrede", dbedtBriefanrede);
    feld("Geburtstag", edit("dbedtGeburtstag", "GEBURTSTAG"));
    feld("Freifeld1", edit("dbedtFreifeld1", "FREIFELD1"));
    auto *memo = new TZNDBMemo(this);
    memo->setObjectName(QStringLiteral("dbmemBemerkung"));
    memo->SetDataSource(DataSource);
    memo->SetDataField(QStringLiteral("BEMERKUNG"));
    feld("Bemerkung", memo);
    const auto box = [this](const char *caption, const char *field) {
        auto *check = new TzdDBCheckBox(this);
        check->SetCaption(QString::fromUtf8(caption));
        check->SetDataSource(DataSource);
        check->SetDataField(QLatin1String(field));
        // The fields hold text flags, J for ticked and N for not ticked.
        check->SetValueChecked(QStringLiteral("J"));
        check->SetValueUnchecked(QStringLiteral("N"));
        return check;
    };
    felder->addWidget(box("Serienbriefsperre", "SERIENBRIEFSPERRE"), zeile++, 1);
    felder->addWidget(box("Serien-E-Mailsperre", "SERIENEMAILSPERRE"), zeile++, 1);
    feld("Letzter S-Brief", edit("dbedtSerienbriefLetzter", "SERIENBRIEFLETZTER"));
    feld("Letzte S-E-Mail", edit("dbedtSerienEMailLetzte", "SERIENEMAILLETZTE"));
    cbxMark = new QCheckBox(QStringLiteral("markiert"), this);
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    felder->addWidget(cbxMark, zeile++, 1);
    // clicked is emitted for a user's action but not by setChecked, so PrintData can set the box
    // without changing the mark.
    connect(cbxMark, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxMarkClick(); }); });
    // Only the salutation field carries true, which makes BriefanredeRegel expand a typed shortcut
    // before it builds the text.
    for (const auto &[control, anrede] :
         {std::pair<QLineEdit *, bool>{comAnrede->lineEdit(), true}, {comTitel->lineEdit(), false}, {dbedtName, false}})
        connect(control, &QLineEdit::editingFinished, this, [this, control = control, anrede = anrede] {
            // editingFinished also comes when a field is merely left, so without this test tabbing
            // through the form would run the rule and perhaps ask its question.
            if (!control->isModified())
                return;
            // Cleared before the rule runs: its question box takes the focus, which can emit the
            // signal once more, and that second call then ends at the test above.
            control->setModified(false);
            RunReportingErrors([this, anrede] {
                // Every typed value into the row first: the rule reads the stored letter salutation too.
                if (DataSource->DataSet())
                    DataSource->DataSet()->UpdateRecord();
                BriefanredeRegel(anrede);
            });
        });
}

void TfrmAnsprechEdit::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // NeuerKontakt passes this handle on by name, so what it holds lasts beyond the single command
    // and is given up here, when the window closes.
    FKontakte.reset();
}

void TfrmAnsprechEdit::DoNew()
{
    TfrmZNBaseMDI::DoNew();
    TAnsprech *a = Ansprech();
    TCustomAdressen *adresse = Adresse();
    // The base may come back without a new row; presetting the fields is meant only for a row in
    // insert state.
    if (!a || a->State() != TDataSetState::dsInsert)
        return;
    if (adresse && adresse->Get_Active() && adresse->ExistsDS()) {
        // Kind and record number together tie the new contact to its address. Without an address
        // row both stay as the base left them.
        a->Set_ART(adresse->Get_ART());
        a->Set_ADRESSENLFDNR(adresse->Get_LFDNR());
    }
    // The focus can be set only in a window that is shown and on a control that is enabled.
    if (isVisible() && comAnrede->isEnabled())
        comAnrede->setFocus();
}

void TfrmAnsprechEdit::DoPost()
{
    // Text still being typed may not have reached the row yet. UpdateRecord moves it there before
    // the base posts, otherwise the last entry could be missing from the saved record.
    if (DataSource->DataSet())
        DataSource->DataSet()->UpdateRecord();
    TfrmZNBaseMDI::DoPost();
}

// True means that there was a row and DoPost came back. An exception from DoPost passes through to
// the caller, so the command that wanted to save first is not carried out.
bool TfrmAnsprechEdit::Speichern()
{
    if (!HatAnsprech())
        return false;
    DoPost();
    return true;
}

void TfrmAnsprechEdit::BriefanredeRegel(bool anredeVerlassen)
{
    TAnsprech *a = Ansprech();
    // The rule writes fields, so it does nothing while the row is only being browsed.
    if (!a || (a->State() != TDataSetState::dsEdit && a->State() != TDataSetState::dsInsert))
        return;
    if (anredeVerlassen) {
        const QString anrede = AnredeAusKuerzel(a->Get_ANREDE());
        // Written only if the expansion changed something; a salutation already in its full form
        // is left alone.
        if (anrede != a->Get_ANREDE())
            a->Set_ANREDE(anrede);
    }
    // Built after the shortcut has been expanded, so the text uses the full salutation and not the
    // typed letters.
    const QString neu = BTGBrAnrede().GenerateBriefAnrede(a->Get_ANREDE(), a->Get_TITEL(), a->Get_VORNAME(),
                                                          a->Get_NAME(), QString(), QString());
    switch (BriefanredeAktion(a->Get_BRIEFANREDE(), neu, FBrAnredeAbfrage)) {
    case TBriefanredeAktion::Behalten: return;
    case TBriefanredeAktion::Fragen:
        // The hand-written text stays unless a person wants it replaced.
        if (MsgBoxKeepingData(this,
                              QStringLiteral("Möchten Sie, dass die Briefanrede folgendermaßen aktualisiert wird:\r\n\"%1\"")
                                  .arg(neu),
                              MB_YESNO | MB_ICONQUESTION, mrNo)
            != mrYes)
            return;
        // A yes to the question ends in the same assignment as a replacement without a question.
        [[fallthrough]];
    case TBriefanredeAktion::Ersetzen: a->Set_BRIEFANREDE(neu);
    }
}

// The number is the caller's text from the edit field, while the contact comes from the row just
// saved. An empty number is passed on as it is.
void TfrmAnsprechEdit::TelefonWahl(const QString &nummer)
{
    if (Speichern())
        AnsprechWaehlen(*Ansprech(), nummer);
}

void TfrmAnsprechEdit::Telefon()
{
    QString nummer;
    // The focused phone field supplies the number. With the focus elsewhere nummer stays empty,
    // and AnsprechWaehlen has to deal with that.
    if (dbedtTelefon1->hasFocus())
        nummer = dbedtTelefon1->text();
    else if (dbedtTelefon2->hasFocus())
        nummer = dbedtTelefon2->text();
    TelefonWahl(nummer);
}

void TfrmAnsprechEdit::EMail()
{
    // The address is read from the row after saving, so the mail uses the value that was stored
    // and not the text of the edit field.
    if (Speichern())
        SendMail(Ansprech()->Get_EMAIL());
}

void TfrmAnsprechEdit::NeueAufgabe()
{
    if (Speichern())
        AnsprechAnKuvara(*Ansprech(), bcNewTaskByCP);
}

void TfrmAnsprechEdit::NeuerTermin()
{
    if (Speichern())
        AnsprechAnKuvara(*Ansprech(), bcNewAppmntByCP);
}

void TfrmAnsprechEdit::NeuerKontakt()
{
    if (Speichern())
        AnsprechNeuerKontakt(*this, *Ansprech(), FKontakte);
}

void TfrmAnsprechEdit::cbxMarkClick()
{
    // A call during printing is ignored, because the box is then only being brought into line with
    // the row.
    if (inPrintData() || !HatAnsprech() || !FMark)
        return;
    // A row still being inserted is posted first, so that the mark is set for a record that has
    // been written.
    if (Ansprech()->State() == TDataSetState::dsInsert)
        DoPost();
    FMark->SetMark(cbxMark->isChecked(), Ansprech()->Get_LFDNR());
}

void TfrmAnsprechEdit::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    {
        // The blocker lives only inside these braces; the box sends its signals again as soon as
        // the block ends.
        const QSignalBlocker block(cbxMark);
        cbxMark->setVisible(FMark != nullptr);
        // The row is tested before its number is read; without a row or a mark object the box is
        // simply unticked.
        cbxMark->setChecked(HatAnsprech() && FMark && FMark->isMark(Ansprech()->Get_LFDNR()));
    }
    const TCustomAdressen *adresse = Adresse();
    // A missing address shows dashes and leaves the method, so anything printed without regard to
    // the address belongs above this test.
    if (!adresse || !adresse->Get_Active() || !adresse->ExistsDS()) {
        lblAdresse1->setText(QStringLiteral("-"));
        lblAdresse2->setText(QStringLiteral("-"));
        return;
    }
    lblAdresse1->setText(AdressZeileName(adresse->Get_NAME2(), adresse->Get_VORNAME(), adresse->Get_NAME()));
    lblAdresse2->setText(AdressZeileOrt(adresse->Get_LAND(), adresse->Get_PLZ(), adresse->Get_ORT()));
}
