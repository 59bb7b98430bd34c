/*
 * Builds and runs the dialog that creates or changes one article group. StartCreate lays out the
 * widgets and fetches a separate object for the list of all groups; SetZNDBObject relies on both
 * when it fills the parent tree and shows parent and picture. The text fields are bound to dsMain,
 * whereas parent and picture are moved by hand: a click or a new picture first puts the record
 * into edit state, and CanPost copies the chosen parent into it.
 */
#include "articles/artgrupeditfrm.h"

#include "articles/artgrupbild.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/zngraphics.h"
#include "controls/formhelpers.h"
#include "forms/zndbedits.h"
#include "forms/zndbtree.h"
#include "model/artgrupobj.h"
#include "model/artgrupregeln.h"
#include "model/btobj.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmArtgrupedit::TfrmArtgrupedit(QWidget *parent) : TfrmZNBaseEditDialog(parent) {}

TfrmArtgrupedit::~TfrmArtgrupedit() = default;

// The cast is unchecked and the result is dereferenced, so call this only while the dialog holds
// an object, which must be a TCustomArtgrup.
TCustomArtgrup &TfrmArtgrupedit::Gruppe() const
{
    return *static_cast<TCustomArtgrup *>(ZNDBObject());
}

void TfrmArtgrupedit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    setObjectName(QStringLiteral("frmArtgrupedit"));
    setWindowTitle(QStringLiteral("Artikelgruppe"));
    // CanPost shows this same text for a blank name.
    SetUniqueViolationText(QStringLiteral("Bitte geben Sie einen eindeutigen Gruppennamen ein."));
    FAlleGruppen = TArtgrup::GetObjHandle();
    dbedtGruppe = NewDBEdit(this, dsMain, QStringLiteral("dbedtGruppe"), QStringLiteral("GRUPPE"));
    dbedtBezeichnung = NewDBEdit(this, dsMain, QStringLiteral("dbedtBezeichnung"), QStringLiteral("BEZEICHNUNG"));
    dbedtErloeskto = NewDBEdit(this, dsMain, QStringLiteral("dbedtErloeskto"), QStringLiteral("ERLOESKTO"));
    dbedtEkkto = NewDBEdit(this, dsMain, QStringLiteral("dbedtEkkto"), QStringLiteral("EKKTO"));
    connect(dbedtGruppe, &QLineEdit::editingFinished, this, [this] { NameVerlassen(); });
    auto *felder = new QFormLayout;
    felder->addRow(Beschriftung(QStringLiteral("&Gruppe"), dbedtGruppe), dbedtGruppe);
    felder->addRow(Beschriftung(QStringLiteral("&Bezeichnung"), dbedtBezeichnung), dbedtBezeichnung);
    felder->addRow(Beschriftung(QStringLiteral("Erlös-Kto."), dbedtErloeskto), dbedtErloeskto);
    felder->addRow(Beschriftung(QStringLiteral("Einkauf-Kto."), dbedtEkkto), dbedtEkkto);

    QHBoxLayout *knoepfe = OkAbbruchZeile();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CreateAnlegenAls(), 1);
    layout->addLayout(felder);
    layout->addWidget(CreateBild());
    layout->addLayout(knoepfe);
    SetKeyControl(dbedtGruppe);
    resize(460, 560);
}

QWidget *TfrmArtgrupedit::CreateAnlegenAls()
{
    auto *box = new QGroupBox(QStringLiteral("Anlegen als"), this);
    rbHauptgruppe = new QRadioButton(QStringLiteral("Hauptgruppe"), box);
    rbHauptgruppe->setObjectName(QStringLiteral("rbHauptgruppe"));
    rbUntergruppe = new QRadioButton(QStringLiteral("Untergruppe von:"), box);
    rbUntergruppe->setObjectName(QStringLiteral("rbUntergruppe"));
    tvVater = new TZNDBTree(box);
    tvVater->setObjectName(QStringLiteral("tvVater"));
    tvVater->SetColumns({{QStringLiteral("GRUPPE"), QStringLiteral("Gruppe")},
                         {QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")}});
    // setChecked does not emit clicked, so ZeigeVater can set the buttons without starting an
    // edit.
    for (QRadioButton *knopf : {rbHauptgruppe, rbUntergruppe})
        connect(knopf, &QRadioButton::clicked, this, [this] { InBearbeitung(); });
    connect(tvVater, &QAbstractItemView::clicked, this, [this] { InBearbeitung(); });
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(rbHauptgruppe);
    layout->addWidget(rbUntergruppe);
    layout->addWidget(tvVater, 1);
    return box;
}

QWidget *TfrmArtgrupedit::CreateBild()
{
    auto *panel = new QWidget(this);
    imgBild = new QLabel(panel);
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setMinimumSize(120, 80);
    auto *laden = new QPushButton(QStringLiteral("Bild &laden..."), panel);
    auto *entfernen = new QPushButton(QStringLiteral("Bild entfernen"), panel);
    connect(laden, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { BildLaden(); }); });
    connect(entfernen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { BildEntfernen(); }); });
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(laden);
    knoepfe->addWidget(entfernen);
    knoepfe->addStretch();
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(imgBild, 1);
    layout->addLayout(knoepfe);
    return panel;
}

// The base call comes first because Gruppe() needs the object. The tree must have its groups
// before ZeigeVater, which asks for its item count and looks up the parent in it. A null object
// ends the method early, as everything below needs a record.
void TfrmArtgrupedit::SetZNDBObject(TZNDBObject *object)
{
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    if (!object)
        return;
    FAlleGruppen->Open();
    tvVater->SetDBObject(FAlleGruppen.get());
    ZeigeVater();
    ZeigeBild();
    dbedtGruppe->setFocus();
}

// Sets the choice from VATERLFDNR, where 0 means main group: 0 checks rbHauptgruppe, 12 checks
// rbUntergruppe and moves the tree to key 12. FFuellen keeps InBearbeitung and NameVerlassen quiet
// meanwhile, and the scope guard resets it even when a call throws.
void TfrmArtgrupedit::ZeigeVater()
{
    FFuellen = true;
    const auto fertig = qScopeGuard([this] { FFuellen = false; });
    const qint64 vater = Gruppe().Get_VATERLFDNR();
    rbUntergruppe->setEnabled(tvVater->ItemCount() > 0);
    (vater == 0 ? rbHauptgruppe : rbUntergruppe)->setChecked(true);
    if (vater != 0)
        tvVater->Locate(vater);
}

void TfrmArtgrupedit::ZeigeBild()
{
    ZeigeArtgrupBild(*imgBild, Gruppe().Get_BILD());
}

// A record already in dsInsert or dsEdit keeps its state, so a new group remains an insert.
void TfrmArtgrupedit::InBearbeitung()
{
    if (!FFuellen && Gruppe().State() == TDataSetState::dsBrowse)
        Gruppe().Edit();
}

// Only a move to another field is stopped: the way out ("Abbruch", Escape,
// another window) must not be, and "Ok" refuses the empty name itself.
bool TfrmArtgrupedit::FocusStaysInTheFields()
{
    const QWidget *next = QApplication::focusWidget();
    // Radio buttons are QAbstractButtons too, so moving to "Hauptgruppe" or "Untergruppe von:"
    // also passes without the message.
    return next && next->window() == this && !qobject_cast<const QAbstractButton *>(next);
}

void TfrmArtgrupedit::NameVerlassen()
{
    if (!FFuellen && isVisible() && FocusStaysInTheFields() && dbedtGruppe->text().trimmed().isEmpty()) {
        MsgBox(this, QStringLiteral("Bitte geben Sie einen gültigen Gruppennamen an."), MB_OK | MB_ICONWARNING);
        dbedtGruppe->setFocus();
    }
}

// Copies the choice into the record and returns false if it would make a loop. A main group cannot
// close a loop and a new group has no subgroups yet, so the check is left to existing groups with
// a parent. If group 8 lies below group 5, choosing 8 as the parent of 5 is refused.
bool TfrmArtgrupedit::VaterUebernehmen()
{
    const qint64 vater = rbUntergruppe->isChecked() ? tvVater->CurrentKey() : 0;
    Gruppe().Set_VATERLFDNR(int(vater));
    const bool neu = Gruppe().State() == TDataSetState::dsInsert;
    if (vater == 0 || neu || !TArtgrupBaum::Lesen(Gruppe().ZNDBProvider()).WaereRekursion(Gruppe().Get_LFDNR(), vater))
        return true;
    FAlleGruppen->FindLfdnr(vater);
    const QString name = FAlleGruppen->Get_GRUPPE();
    MsgBox(this,
           Format(QStringLiteral("Die Gruppe kann keine Untergruppe von %s sein, da dies eine Rekursion auslöst."), {name}),
           MB_OK | MB_ICONWARNING);
    // Record and display go back to main group together, so posting again without a new choice
    // saves the group at the top level.
    Gruppe().Set_VATERLFDNR(0);
    ZeigeVater();
    return false;
}

// The parent is settled before the name is checked, so a blank name leaves the chosen parent
// already written to the record.
bool TfrmArtgrupedit::CanPost()
{
    if (Gruppe().State() != TDataSetState::dsInsert && Gruppe().State() != TDataSetState::dsEdit)
        return false;
    if (!VaterUebernehmen())
        return false;
    if (Gruppe().Get_GRUPPE().trimmed().isEmpty()) {
        MsgBox(this, UniqueViolationText(), MB_OK | MB_ICONWARNING);
        dbedtGruppe->setFocus();
        return false;
    }
    return true;
}

void TfrmArtgrupedit::BildLaden()
{
    TzdOpenDialog dialog(this);
    dialog.Filter = QStringLiteral("Alle (*.*)|*.*|JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|"
                                   "Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|Metadateien (*.wmf)|*.wmf|"
                                   "GIF-Grafikdatei (*.gif)|*.gif");
    if (!dialog.Execute())
        return;
    const QString datei = dialog.GetFileName();
    QFile file(datei);
    // The "*.*" filter lets any file be chosen, so the format is checked here, and a file that
    // cannot be opened gets the same message. Both tests come before InBearbeitung, so a refused
    // file leaves the record's state alone.
    if (!IsValidPictureFile(datei) || !file.open(QIODevice::ReadOnly)) {
        MsgBox(this, Format(QStringLiteral("Das Grafikformat von %s wird nicht unterstützt."), {datei}),
               MB_OK | MB_ICONWARNING);
        return;
    }
    InBearbeitung();
    Gruppe().Set_BILD(file.readAll());
    ZeigeBild();
}

void TfrmArtgrupedit::BildEntfernen()
{
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie das Bild wirklich entfernen?"), MB_YESNO | MB_ICONQUESTION,
                          mrNo)
        != mrYes)
        return;
    InBearbeitung();
    Gruppe().Set_BILD(QByteArray());
    ZeigeBild();
}
