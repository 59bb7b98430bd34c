/*
 * Edits the stored properties of one print form in a modal dialog and runs the report designer on
 * that form. Edit hands the form row, the printer row, the print job and the engine component to
 * Fill, which keeps plain pointers to them and loads the controls; Store writes the controls back
 * after "&OK". The protection box and the designer post to the row at once, so "&Abbruch" does not
 * take their changes back. DruckLayout stands outside the dialog class: it moves the layout from
 * the row into temporary files, lets the designer work on them and reads the result back.
 */
#include "printwindows/druckenbearbeitenfrm.h"

#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
#include "printwindows/druckformulardateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Asked for by Entsperren before it enables the protected controls.
constexpr int kBearbeitenRightAendern = 73729;
// Asked for inside DruckLayout, so callers that bypass this dialog pass the same check.
constexpr int kBearbeitenRightLayout = 73731;

// Shown text and stored value of the attachment types.
const std::pair<const char *, const char *> kBearbeitenAnlageTypen[] = {
    {"PDF Dokument", "PDF"}, {"HTML", "HTML"}, {"MHTML", "MHTML"}, {"XML", "XML"},
    {"RTF", "RTF"},          {"Text", "TXT"},  {"Excel", "XLS"},
};

// Limits typing to the width of the database column. A column of size 60 gives 60; one that
// reports 0 or less gives 32767, which is also the limit a QLineEdit starts with.
int BearbeitenMaxLength(const TCustomDruckformular &formular, const char *column)
{
    const int size = formular.FieldByName(QLatin1String(column)).Size();
    return size > 0 ? size : 32767;
}

} // namespace

// No form is known yet: the four object pointers stay null until Fill, which is why the button
// handlers test them first.
TfrmDruckenBearbeiten::TfrmDruckenBearbeiten(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setWindowTitle(QStringLiteral("Bearbeiten"));
    CreateControls();
}

void TfrmDruckenBearbeiten::CreateControls()
{
    pgcBearbeiten = new QTabWidget(this);
    auto *formulare = new QWidget(pgcBearbeiten);
    auto *form = new QFormLayout(formulare);
    edtBezeichnung = new QLineEdit(formulare);
    lblBezeichnung = new QLabel(QStringLiteral("&Bezeichnung"), formulare);
    lblBezeichnung->setBuddy(edtBezeichnung);
    form->addRow(lblBezeichnung, edtBezeichnung);
    edtBemerkung = new QLineEdit(formulare);
    form->addRow(QStringLiteral("Beme&rkung"), edtBemerkung);
    edtSortierung = new QLineEdit(formulare);
    form->addRow(QStringLiteral("Sor&tierung"), edtSortierung);
    spedtAusdrucke = new QSpinBox(formulare);
    // QSpinBox clamps to this range, so a stored count above 999 is shown as 999 and written back
    // as 999 by Store.
    spedtAusdrucke->setRange(0, 999);
    form->addRow(QStringLiteral("Au&sdrucke"), spedtAusdrucke);
    comFormularlink = new QComboBox(formulare);
    form->addRow(QStringLiteral("Verknüpft mit"), comFormularlink);
    lblFormularInDB = new QLabel(formulare);
    form->addRow(QStringLiteral("Formular"), lblFormularInDB);
    dbcbxReadonly = new QCheckBox(QStringLiteral("schreibgeschützt"), formulare);
    // The box starts locked and Fill locks it again for each form; Entsperren is what enables it.
    dbcbxReadonly->setEnabled(false);
    form->addRow(QString(), dbcbxReadonly);
    btnLayout = new QPushButton(QStringLiteral("&Layout bearbeiten"), formulare);
    btnImport = new QPushButton(QStringLiteral("Formular &importieren"), formulare);
    btnExport = new QPushButton(QStringLiteral("Formular &exportieren"), formulare);
    for (QPushButton *button : {btnLayout, btnImport, btnExport})
        form->addRow(QString(), button);
    pgcBearbeiten->addTab(formulare, QStringLiteral("&Formulare verwalten"));

    auto *mail = new QWidget(pgcBearbeiten);
    auto *mailForm = new QFormLayout(mail);
    edtEMailTo = new QLineEdit(mail);
    btnVoreinstellung = new QPushButton(QStringLiteral("Voreinstellung"), mail);
    auto *to = new QHBoxLayout;
    to->addWidget(edtEMailTo, 1);
    to->addWidget(btnVoreinstellung);
    mailForm->addRow(QStringLiteral("Empfänger"), to);
    edtEMailCC = new QLineEdit(mail);
    mailForm->addRow(QStringLiteral("CC"), edtEMailCC);
    edtEMailBCC = new QLineEdit(mail);
    mailForm->addRow(QStringLiteral("BCC"), edtEMailBCC);
    edtEMailBetreff = new QLineEdit(mail);
    mailForm->addRow(QStringLiteral("Betreff"), edtEMailBetreff);
    edtEMailAnlageName = new QLineEdit(mail);
    comEMailAnlageTyp = new QComboBox(mail);
    // The shown text and the stored value are kept apart through the item data: "Excel" is
    // displayed while Fill searches for, and Store writes, "XLS".
    for (const auto &[text, value] : kBearbeitenAnlageTypen)
        comEMailAnlageTyp->addItem(QString::fromUtf8(text), QLatin1String(value));
    auto *anlage = new QHBoxLayout;
    anlage->addWidget(edtEMailAnlageName, 1);
    anlage->addWidget(comEMailAnlageTyp);
    mailForm->addRow(QStringLiteral("Anlagename"), anlage);
    memEMailText = new QTextEdit(mail);
    mailForm->addRow(QStringLiteral("Text"), memEMailText);
    pgcBearbeiten->addTab(mail, QStringLiteral("E-Mail"));

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Abbruch"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcBearbeiten);
    layout->addWidget(buttons);

    // toggled also fires when code sets the box, not just on a click; ReadonlyChanged has to tell
    // the two apart.
    connect(dbcbxReadonly, &QCheckBox::toggled, this, [this](bool on) { ReadonlyChanged(on); });
    connect(btnLayout, &QPushButton::clicked, this, [this] { LayoutBearbeiten(); });
    connect(btnImport, &QPushButton::clicked, this, [this] { FormularImportieren(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { FormularExportieren(); });
    // FDrucken is looked up at the moment of the click, because each Fill may bring another print
    // job or none.
    connect(btnVoreinstellung, &QPushButton::clicked, this,
            [this] { edtEMailTo->setText(FDrucken ? FDrucken->EMailToVoreinstellung : QString()); });
}

// The passed objects stay the caller's and must live until exec returns, since the handlers work
// on them directly while the dialog is open.
void TfrmDruckenBearbeiten::Edit(TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                                 TCustomDrucken *drucken, TLLComponent *ll)
{
    Fill(formular, drucker, drucken, ll);
    if (exec() == QDialog::Accepted)
        Store();
}

// drucken and ll may be null: without a print job there is no recipient preset, and DruckLayout
// then provides its own substitutes for both.
void TfrmDruckenBearbeiten::Fill(TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                                 TCustomDrucken *drucken, TLLComponent *ll)
{
    // Loading the protection box below can emit toggled. The flag keeps ReadonlyChanged from
    // treating that as a user's change, and the scope guard clears it on every way out, an
    // exception included.
    FFilling = true;
    const auto filled = qScopeGuard([this] { FFilling = false; });
    FFormular = &formular;
    FDrucker = &drucker;
    FDrucken = drucken;
    FLLComponent = ll;
    dbcbxReadonly->setChecked(formular.Get_READONLY());
    // Takes back an earlier unlocking when the same dialog instance is filled again.
    dbcbxReadonly->setEnabled(false);
    FormularCheck();
    // Protection covers what would replace the layout. The export button is left alone because
    // exporting reads the form.
    btnLayout->setEnabled(!formular.Get_READONLY());
    btnImport->setEnabled(!formular.Get_READONLY());
    pgcBearbeiten->setCurrentIndex(0);
    FillFormularlink();

    const std::pair<QLineEdit *, const char *> texts[] = {
        {edtBezeichnung, "BEZEICHNUNG"}, {edtBemerkung, "BEMERKUNG"},   {edtSortierung, "SORTIERUNG"},
        {edtEMailTo, "EMAILTO"},         {edtEMailCC, "EMAILCC"},       {edtEMailBCC, "EMAILBCC"},
        {edtEMailBetreff, "EMAILBETREFF"}, {edtEMailAnlageName, "EMAILANLAGENAME"},
    };
    for (const auto &[edit, column] : texts) {
        // The limit has to be set before the text: QLineEdit cuts a text to the limit in force,
        // which could otherwise be the one of an earlier Fill.
        edit->setMaxLength(BearbeitenMaxLength(formular, column));
        edit->setText(formular.FieldByName(QLatin1String(column)).AsString());
    }
    spedtAusdrucke->setValue(formular.Get_AUSDRUCKE());
    // An empty or unknown type is not found (-1) and falls to entry 0, PDF. Store then writes
    // "PDF" into the row.
    const int typ = comEMailAnlageTyp->findData(formular.Get_EMAILANLAGETYP());
    comEMailAnlageTyp->setCurrentIndex(typ < 0 ? 0 : typ);
    memEMailText->setPlainText(formular.Get_EMAILTEXT());
    btnVoreinstellung->setEnabled(drucken && !drucken->EMailToVoreinstellung.isEmpty());
}

// Offers the forms that may be printed after this one. The data value 0 of the entry "-" stands
// for no link, and the print window skips a link of 0.
void TfrmDruckenBearbeiten::FillFormularlink()
{
    comFormularlink->clear();
    comFormularlink->addItem(QStringLiteral("-"), 0);
    // The forms of the same module and kind, never the form itself.
    TZNObjHandle<TDruckformular> andere = TDruckformular::GetObjHandle();
    andere->Set_FltModul(FFormular->Get_MODUL());
    andere->Set_FltTyp(FFormular->Get_TYP());
    andere->Open();
    // The row number travels as item data, so two forms with the same caption remain distinct
    // choices.
    for (andere->First(); !andere->Eof(); andere->Next())
        if (andere->Get_LFDNR() != FFormular->Get_LFDNR())
            comFormularlink->addItem(andere->Get_BEZEICHNUNG(), andere->Get_LFDNR());
    // A link to a form that is not in the list, for instance a deleted one, gives -1 and shows
    // "-"; "&OK" then stores 0 in its place.
    const int link = comFormularlink->findData(FFormular->Get_FORMULARLINK());
    comFormularlink->setCurrentIndex(link < 0 ? 0 : link);
}

// Writes the controls within a single Edit and Post. It needs a preceding Fill, as FFormular is
// used without a test. READONLY is left out because ReadonlyChanged posts it on its own.
void TfrmDruckenBearbeiten::Store()
{
    FFormular->Edit();
    FFormular->Set_BEZEICHNUNG(edtBezeichnung->text());
    FFormular->Set_BEMERKUNG(edtBemerkung->text());
    FFormular->Set_SORTIERUNG(edtSortierung->text());
    FFormular->Set_AUSDRUCKE(spedtAusdrucke->value());
    FFormular->Set_EMAILTO(edtEMailTo->text());
    FFormular->Set_EMAILCC(edtEMailCC->text());
    FFormular->Set_EMAILBCC(edtEMailBCC->text());
    FFormular->Set_EMAILBETREFF(edtEMailBetreff->text());
    FFormular->Set_EMAILANLAGENAME(edtEMailAnlageName->text());
    FFormular->Set_EMAILANLAGETYP(comEMailAnlageTyp->currentData().toString());
    FFormular->Set_EMAILTEXT(memEMailText->toPlainText());
    FFormular->Set_FORMULARLINK(comFormularlink->currentData().toInt());
    FFormular->Post();
}

// Project and sketch count together: a form with just one of the two is reported as missing. Runs
// after loading, layout and import, since each can change the answer.
void TfrmDruckenBearbeiten::FormularCheck()
{
    const bool vorhanden = !FFormular->Get_LLDATA().isEmpty() && !FFormular->Get_LLSKETCH().isEmpty();
    lblFormularInDB->setText(vorhanden ? QStringLiteral("vorhanden") : QStringLiteral("nicht vorhanden"));
    QPalette palette = lblFormularInDB->palette();
    // The normal colour is taken from the caption label and set explicitly, because this label may
    // still be red from an earlier check.
    palette.setColor(QPalette::WindowText,
                     vorhanden ? lblBezeichnung->palette().color(QPalette::WindowText) : QColor(Qt::red));
    lblFormularInDB->setPalette(palette);
}

// Stores the protection at once, without waiting for "&OK". Nothing is posted while Fill loads the
// box, before a form is set, or when the row already holds the value.
void TfrmDruckenBearbeiten::ReadonlyChanged(bool readonly)
{
    if (FFilling || !FFormular || FFormular->Get_READONLY() == readonly)
        return;
    FFormular->Edit();
    FFormular->Set_READONLY(readonly);
    FFormular->Post();
}

// The result says whether the key was the shortcut, not whether the unlocking succeeded: a refused
// password still returns true, so the key goes no further. The modifiers must match exactly; with
// Shift added it is another key.
bool TfrmDruckenBearbeiten::Entsperren(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_R || modifiers != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (FormPasswordOK(kBearbeitenRightAendern)) {
        // This enables the controls and leaves the stored protection as it is. DruckLayout tests
        // READONLY itself, so the user must also clear the box before the designer opens.
        for (QWidget *control : {static_cast<QWidget *>(dbcbxReadonly), static_cast<QWidget *>(btnLayout),
                                 static_cast<QWidget *>(btnImport)})
            control->setEnabled(true);
    }
    return true;
}

void TfrmDruckenBearbeiten::keyPressEvent(QKeyEvent *event)
{
    if (Entsperren(event->key(), event->modifiers()))
        return;
    // Other keys go on to the base class, which keeps the usual dialog keys working.
    TfrmZNBaseDialog::keyPressEvent(event);
}

void TfrmDruckenBearbeiten::LayoutBearbeiten()
{
    if (!FFormular || FFormular->IsEmpty())
        return;
    // The guard refreshes the "vorhanden" label however DruckLayout ends, including its early
    // returns and an exception.
    const auto checked = qScopeGuard([this] { FormularCheck(); });
    DruckLayout(FDrucken, *FFormular, *FDrucker, FLLComponent);
}

// Asks for the project file, then leaves the loading to ImportDruckformular. Cancelling the file
// dialog changes nothing.
void TfrmDruckenBearbeiten::FormularImportieren()
{
    if (!FFormular || FFormular->IsEmpty())
        return;
    TzdOpenDialog dialog;
    dialog.SetInitialDir(PrgDateiDialogOrdner());
    dialog.Filter = DruckDateiArtVonTyp(FFormular->Get_TYP()).Filter;
    if (!dialog.Execute())
        return;
    // Handed over as a callback, so the second file dialog opens only if the import asks for a
    // sketch. An empty name tells it that the user cancelled.
    const auto chooseSketch = [] {
        TzdOpenDialog sketch;
        sketch.SetInitialDir(PrgDateiDialogOrdner());
        sketch.Filter = QStringLiteral("Alle (*.*)|*.*");
        return sketch.Execute() ? sketch.GetFileName() : QString();
    };
    const TFormularImport result =
        ImportDruckformular(*FFormular, *FDrucker, PrgData().BenutzerID, dialog.GetFileName(), chooseSketch);
    // An empty text means there is nothing to report.
    if (const QString text = FormularImportText(result); !text.isEmpty())
        MsgError(this, text);
    FormularCheck();
}

// The kind of form decides both the file filter and the extension added to a name typed without
// one. The row is not edited here.
void TfrmDruckenBearbeiten::FormularExportieren()
{
    if (!FFormular || FFormular->IsEmpty())
        return;
    const TDruckDateiArt art = DruckDateiArtVonTyp(FFormular->Get_TYP());
    TzdSaveDialog dialog;
    dialog.SetInitialDir(PrgDateiDialogOrdner());
    dialog.Filter = art.Filter;
    dialog.DefaultExt = art.Projekt;
    if (!dialog.Execute())
        return;
    if (!ExportDruckformular(*FFormular, *FDrucker, PrgData().BenutzerID, dialog.GetFileName()))
        MsgError(this, QStringLiteral("Die Formulardateien konnten nicht geschrieben werden."));
}

// Runs in fixed steps: check right and protection, write the row's files, run the designer, then
// store its files. An early return before the storing leaves the form row as it was.
void DruckLayout(TCustomDrucken *drucken, TCustomDruckformular &formular, TCustomDruckformularPrinter &drucker,
                 TLLComponent *ll)
{
    if (formular.IsEmpty() || !FormPasswordOK(kBearbeitenRightLayout))
        return;
    if (formular.Get_READONLY()) {
        MsgBox(nullptr, QStringLiteral("Das Formular ist schreibgeschützt,\nund kann daher nicht bearbeitet werden."),
               MB_OK | MB_ICONSTOP);
        return;
    }
    TDruckformularTempFiles files(formular);
    if (files.IsEmpty())
        return;
    // The designer works on files, so the stored layout and this user's printer settings have to
    // be on disk before it starts. With no printer row for this user, nullptr is passed.
    files.WriteForm(formular);
    const qint64 benutzer = PrgData().BenutzerID;
    const qint64 lfdnr = formular.Get_LFDNR();
    files.WritePrinter(OpenBenutzerDrucker(drucker, lfdnr, benutzer) ? &drucker : nullptr);

    // A form opened from a list without its print data designs without data.
    TCustomDrucken ohneDaten(formular.Get_TYP());
    TCustomDrucken *druck = drucken ? drucken : &ohneDaten;
    TLLComponent *component = ll ? ll : GetLLComponent(nullptr);
    // A component fetched here is dropped on each later return; one passed in by the caller is
    // left to the caller.
    const auto dropped = qScopeGuard([ll, &component] {
        if (!ll)
            DropLLComponent(component);
    });
    // These values are set on the caller's own job when there is one. The print window sets them
    // anew before it prints.
    druck->Formularname = files.BaseName();
    druck->Titel = formular.Get_BEZEICHNUNG();
    druck->LLComponent = component;
    if (!druck->Layout())
        return;
    // A new form has no files until the designer saves. Both must exist before the row is touched,
    // so project and sketch are replaced together.
    if (!files.Exists(QStringLiteral("lld")) || !files.Exists(QStringLiteral("lls"))) {
        MsgError(QStringLiteral("Formulardatei nicht gefunden."));
        return;
    }
    formular.Edit();
    formular.Set_LLDATA(files.Read(QStringLiteral("lld")));
    formular.Set_LLSKETCH(files.Read(QStringLiteral("lls")));
    formular.Post();
    // The printer file is optional. Without it the user's printer row keeps its content; with it,
    // the printer's name is read from the file and stored beside its bytes.
    if (files.Exists(QStringLiteral("llp"))) {
        QString printer;
        component->ZNGetPrinterFromPrinterFile(druck->GetLLDruckTyp(), files.BaseName(), printer);
        StoreBenutzerDrucker(drucker, lfdnr, benutzer, files.Read(QStringLiteral("llp")), printer);
    }
}
