/*
 * Lists the print forms of one module and print type and prints, previews, mails or saves the
 * current one. ShowDrucken and SimplePrint pass a print job to ShowMe, which takes it over, opens
 * the matching rows and has the controls filled from the current row. Print writes that row's
 * layout and the user's printer settings into temporary files, completes the job and starts it.
 * The grid, the controls and the print share the current row of FFormulare, so code that moves it
 * has to move it back. FDrucker is positioned anew through OpenBenutzerDrucker before its content
 * is used.
 */
#include "printwindows/druckenfrm.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "controls/zdspeedbutton.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/btdrucken.h"
#include "printing/currentprinter.h"
#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
#include "printing/llenginehooks.h"
#include "printwindows/druckanlage.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "printwindows/druckenwebdownload.h"
#include "printwindows/druckformularaktionen.h"
#include "printwindows/druckformulardateien.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Asked for before NeuesFormular inserts a row.
constexpr int kDruckenRightNeu = 73728;
// The same number that unlocks a protected form in the properties dialog.
constexpr int kDruckenRightAendern = 73729;

// An invisible column is also marked Hidden, so one argument settles both flags. The caption is
// read as UTF-8, the two names as Latin-1.
TGridColumn DruckenColumn(const char *name, const char *field, const char *caption, int width, bool visible = true)
{
    TGridColumn column;
    column.Name = QLatin1String(name);
    column.FieldName = QLatin1String(field);
    column.Caption = QString::fromUtf8(caption);
    column.Width = width;
    column.Visible = visible;
    column.Hidden = !visible;
    return column;
}

// Printer lists may name a printer as name, " an ", port.
QString DruckenPrinterName(const QString &text)
{
    // "Laser an LPT1:" has the separator at 5 and yields "Laser"; a text without it comes back
    // whole.
    const qsizetype an = text.indexOf(QLatin1String(" an "));
    return an < 0 ? text : text.left(an);
}

// A recipient list without entries shows no drop-down button: there is
// nothing to choose, the address is typed.
void DruckenShowComboButton(QComboBox *combo, bool show)
{
    // The padding makes the style sheet lay the combo out, so the button's width holds.
    combo->setStyleSheet(show ? QString()
                              : QStringLiteral("QComboBox { padding-right: 0px; }"
                                               "QComboBox::drop-down { width: 0px; border: none; }"
                                               "QComboBox::down-arrow { image: none; }"));
}

// Tells whether letters and digits belong to the focused field instead of the form shortcuts. A
// combo box that cannot be edited does not count, while a read-only line edit does.
bool DruckenInEditField(QWidget *focus)
{
    if (!focus)
        return false;
    // The combo itself may hold the focus, so its editability decides here; the parent test below
    // catches a child widget inside a combo.
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        return combo->isEditable();
    return qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)
           || qobject_cast<QComboBox *>(focus->parentWidget());
}

} // namespace

// ---- the grid -------------------------------------------------------------------------------------

void TfraGridQG5Druckformular::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdDruckformular");
    // The first two columns are not for display: InitGrid gets their names as the row key and the
    // mark column.
    view.Columns = {DruckenColumn("colMark", "", "", 0, false),
                    DruckenColumn("colLFDNR", "LFDNR", "LFDNR", 40, false),
                    DruckenColumn("colSORTIERUNG", "SORTIERUNG", "Sort.", 40),
                    DruckenColumn("colBEZEICHNUNG", "BEZEICHNUNG", "Bezeichnung", 260),
                    DruckenColumn("colAUSDRUCKE", "AUSDRUCKE", "Ausdrucke", 70)};
    Design.Views = {view};
    // InitGrid receives the address of the stored view, so the view must already be in
    // Design.Views and not just in the local variable.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
}

// ---- the window -------------------------------------------------------------------------------------

TfrmDrucken::TfrmDrucken(QWidget *parent) : TfrmZNBaseMDI(parent)
{
}

TfrmDrucken::~TfrmDrucken() = default;

// One replaceable dialog function, shared by all print windows. While it is empty, Bearbeiten and
// FormularKopieren use DruckformularEigenschaften.
TfrmDrucken::TBearbeitenDialog &TfrmDrucken::BearbeitenDialog()
{
    static TBearbeitenDialog dialog;
    return dialog;
}

// Opens the properties of the given form through the replacement if one is set, else through the
// standard editor. If that editor comes back empty, nothing is opened.
void TfrmDrucken::Bearbeiten(TCustomDruckformular &formular)
{
    if (BearbeitenDialog()) {
        BearbeitenDialog()(formular, *FDrucker, FDrucken.get(), LLComponent());
        return;
    }
    if (const TDruckformularEditor bearbeiten = DruckformularEigenschaften(*FDrucker, FDrucken.get(), LLComponent()))
        bearbeiten(formular);
}

// The right click on "Ändern" skips the properties dialog and goes straight to the designer. The
// layout right and the write protection are checked by DruckLayout.
void TfrmDrucken::LayoutDirekt()
{
    if (!HasForm())
        return;
    const qint64 lfdnr = FFormulare->Get_LFDNR();
    // Gives the user an empty printer row for this form if there is none yet, so the designer run
    // starts with one in place.
    if (!OpenBenutzerDrucker(*FDrucker, lfdnr, BenutzerLfdnr()))
        StoreBenutzerDrucker(*FDrucker, lfdnr, BenutzerLfdnr(), QByteArray(), QString());
    DruckLayout(FDrucken.get(), *FFormulare, *FDrucker, LLComponent());
    DoPrintData();
}

// A replaceable loader for standard forms, empty by default. ShowMe calls it instead of the web
// download and ignores the number it returns.
std::function<int()> &TfrmDrucken::StandardformulareLaden()
{
    static std::function<int()> laden;
    return laden;
}

// The data objects come before CreateControls, which binds the grid to FFormulare, and the saved
// check marks come after it, because the boxes must exist first.
void TfrmDrucken::StartCreate()
{
    setWindowTitle(QStringLiteral("Drucken"));
    TfrmZNBaseMDI::StartCreate();
    FFormulare = TDruckformular::GetObj();
    FDrucker = TDruckformularPrinter::GetObj();
    for (TZNDBObject *object : {static_cast<TZNDBObject *>(FFormulare), static_cast<TZNDBObject *>(FDrucker)}) {
        object->AutoLock = true;
        object->AutoRefresh = true;
        object->AutoTransaction = true;
    }
    ActiveZNDBObj = FFormulare;
    OwnsObjects = true;
    CreateControls();
    cbxDruckenAutoClose->setChecked(UserSetup().ReadBool(QStringLiteral("DruckenAutoClose")));
    cbxMitOptionen->setChecked(UserSetup().ReadBool(QStringLiteral("DruckenMitOptionen")));
    cbxMAPIDialog->setChecked(UserSetup().ReadBool(QStringLiteral("DruckenMAPIDialog")));
    ShowEMailOptionen(false);
}

// Saves the three check marks and releases what the window holds.
void TfrmDrucken::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // The job goes before the component is dropped below, since Print leaves a pointer to that
    // component in it.
    FDrucken.reset();
    // The marks are written only while the setup stores still exist, which they may not when the
    // program is shutting down.
    if (SetupStoresExist()) {
        UserSetup().WriteBool(QStringLiteral("DruckenAutoClose"), cbxDruckenAutoClose->isChecked());
        UserSetup().WriteBool(QStringLiteral("DruckenMitOptionen"), cbxMitOptionen->isChecked());
        UserSetup().WriteBool(QStringLiteral("DruckenMAPIDialog"), cbxMAPIDialog->isChecked());
    }
    // FDrucker is not the window's active object, so it is dropped explicitly.
    DropPool(FDrucker);
    if (FLLComponent)
        DropLLComponent(FLLComponent);
}

// Builds toolbar, grid, output box and buttons, then connects them. The order of the toolbar calls
// is the order on the screen, which is why the change button is created singly between two groups.
void TfrmDrucken::CreateControls()
{
    actDruckenRefresh = new QAction(QStringLiteral("Aktualisieren"), this);
    actDruckenNeu = new QAction(QStringLiteral("Neu"), this);
    actDruckenLoeschen = new QAction(QStringLiteral("Löschen"), this);
    actDruckenAendern = new QAction(QStringLiteral("Ändern"), this);
    actDruckenKopieren = new QAction(QStringLiteral("Kopieren"), this);
    connect(actDruckenRefresh, &QAction::triggered, this, [this] { OpenFormulare(); });
    connect(actDruckenNeu, &QAction::triggered, this, [this] { NeuesFormular(); });
    connect(actDruckenLoeschen, &QAction::triggered, this, [this] { FormularLoeschen(); });
    connect(actDruckenAendern, &QAction::triggered, this, [this] { FormularAendern(); });
    connect(actDruckenKopieren, &QAction::triggered, this, [this] { FormularKopieren(); });
    CreateToolbarButtons({actDruckenRefresh, actDruckenNeu, actDruckenLoeschen});
    TzdSpeedButton *aendern = CreateToolbarButton(actDruckenAendern);
    // The custom policy turns the right click into a signal instead of a menu; LayoutDirekt
    // answers it.
    aendern->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(aendern, &QWidget::customContextMenuRequested, this, [this] { LayoutDirekt(); });
    CreateToolbarButtons({actDruckenKopieren});
    cbxDruckenAutoClose = new QCheckBox(QStringLiteral("nach Druck sc&hließen"), this);
    cbxDruckenAutoClose->adjustSize();
    PlaceToolbarControl(cbxDruckenAutoClose);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();

    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5Druckformular>(this, FFormulare);
    ActiveGridFrame = fraGrid;
    fraGrid->GridControl()->setFocus();
    fraGrid->OnGridDblClick = [this](QObject *) { Drucken(); };
    // Setting key to 0 marks it as used. Enter prints like a double click, other keys are offered
    // to DruckenKey, and what that declines keeps its value.
    fraGrid->OnGridKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers modifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            Drucken();
        } else if (DruckenKey(key, modifiers)) {
            key = 0;
        }
    };

    auto *ausgabe = new QGroupBox(QStringLiteral("Ausgabe auf"), this);
    auto *grid = new QGridLayout(ausgabe);
    rbtStandarddrucker = new QRadioButton(QStringLiteral("&Standarddrucker"), ausgabe);
    comStandarddrucker = new QComboBox(ausgabe);
    rbtFormulardrucker = new QRadioButton(QStringLiteral("&Formulardrucker"), ausgabe);
    comFormulardrucker = new QLineEdit(ausgabe);
    // Shows the printer stored for this user and form. It changes through the "..." button, as the
    // name has to match the stored printer file.
    comFormulardrucker->setReadOnly(true);
    btnFormulardrucker = new QToolButton(ausgabe);
    btnFormulardrucker->setText(QStringLiteral("..."));
    rbtEMail = new QRadioButton(QStringLiteral("E-Mai&l"), ausgabe);
    rbtDatei = new QRadioButton(QStringLiteral("Date&i"), ausgabe);
    lblAnzAusdrucke = new QLabel(QStringLiteral("1"), ausgabe);
    cbxMitOptionen = new QCheckBox(QStringLiteral("&mit Optionen"), ausgabe);
    comEMailTo = new QComboBox(ausgabe);
    comEMailCC = new QComboBox(ausgabe);
    comEMailBCC = new QComboBox(ausgabe);
    for (QComboBox *combo : {comEMailTo, comEMailCC, comEMailBCC})
        combo->setEditable(true);
    edtEMailBetreff = new QLineEdit(ausgabe);
    cbxMAPIDialog = new QCheckBox(QStringLiteral("mit E-Mail Di&alog"), ausgabe);
    btnEMailOptionen = new QPushButton(QStringLiteral(">>"), ausgabe);
    btnEMailOptionen->setToolTip(QStringLiteral("E-Mail Optionen"));
    grid->addWidget(rbtStandarddrucker, 0, 0);
    grid->addWidget(comStandarddrucker, 0, 1, 1, 2);
    grid->addWidget(rbtFormulardrucker, 1, 0);
    grid->addWidget(comFormulardrucker, 1, 1);
    grid->addWidget(btnFormulardrucker, 1, 2);
    grid->addWidget(rbtEMail, 2, 0);
    grid->addWidget(rbtDatei, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Anzahl Ausdrucke:"), ausgabe), 3, 0);
    grid->addWidget(lblAnzAusdrucke, 3, 1);
    grid->addWidget(cbxMitOptionen, 3, 2);
    // A label shows its Alt letter underlined only with the field it leads to.
    const auto beschriftung = [ausgabe](const QString &caption, QWidget *field) {
        // The buddy makes Alt plus the marked letter move the focus to the field.
        auto *label = new QLabel(caption, ausgabe);
        label->setBuddy(field);
        return label;
    };
    grid->addWidget(beschriftung(QStringLiteral("Em&pfänger"), comEMailTo), 4, 0);
    grid->addWidget(comEMailTo, 4, 1);
    grid->addWidget(btnEMailOptionen, 4, 2);
    // FEMailZeilen gathers the widgets that the ">>" button shows and hides: the labels here,
    // their fields and the dialog box further down. The recipient row is not among them and stays
    // visible.
    FEMailZeilen.push_back(beschriftung(QStringLiteral("&CC"), comEMailCC));
    grid->addWidget(FEMailZeilen.back(), 5, 0);
    grid->addWidget(comEMailCC, 5, 1, 1, 2);
    FEMailZeilen.push_back(beschriftung(QStringLiteral("&BCC"), comEMailBCC));
    grid->addWidget(FEMailZeilen.back(), 6, 0);
    grid->addWidget(comEMailBCC, 6, 1, 1, 2);
    FEMailZeilen.push_back(beschriftung(QStringLiteral("Be&treff"), edtEMailBetreff));
    grid->addWidget(FEMailZeilen.back(), 7, 0);
    grid->addWidget(edtEMailBetreff, 7, 1, 1, 2);
    grid->addWidget(cbxMAPIDialog, 8, 1, 1, 2);
    FEMailZeilen.insert(FEMailZeilen.end(), {comEMailCC, comEMailBCC, edtEMailBetreff, cbxMAPIDialog});

    btnDrucken = new QPushButton(QStringLiteral("&Drucken"), this);
    btnVorschau = new QPushButton(QStringLiteral("&Vorschau"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnVorschau);
    buttons->addWidget(btnDrucken);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraGrid, 1);
    layout->addWidget(ausgabe);
    layout->addLayout(buttons);

    const std::pair<QRadioButton *, const char *> outputs[] = {
        {rbtStandarddrucker, "S"}, {rbtFormulardrucker, "F"}, {rbtDatei, "D"}, {rbtEMail, "E"}};
    for (const auto &[button, code] : outputs) {
        const QString ausgabeCode = QLatin1String(code);
        // clicked comes from the user, not from setChecked, so filling the window from a row does
        // not write an output back. The code is copied into the lambda because the loop variable
        // ends with its turn.
        connect(button, &QRadioButton::clicked, this, [this, ausgabeCode] { AusgabeGewaehlt(ausgabeCode); });
    }
    connect(btnFormulardrucker, &QToolButton::clicked, this, [this] { FormulardruckerWaehlen(); });
    connect(btnEMailOptionen, &QPushButton::clicked, this, [this] { ShowEMailOptionen(!FEMailOptionen); });
    connect(btnDrucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(btnVorschau, &QPushButton::clicked, this, [this] { Print(true); });

    const std::shared_ptr<ILLPrinterPort> printers = LLEngineHooks().Printers;
    comStandarddrucker->addItems(printers->PrinterNames());
    // The default printer is preselected; if the list does not contain that name, the selection
    // stays as it was.
    comStandarddrucker->setCurrentText(printers->DefaultPrinter());
    // The chosen printer becomes the program's default for its jobs; the
    // desktop's default, which other programs share, stays.
    connect(comStandarddrucker, &QComboBox::textActivated, this,
            [](const QString &text) { SetCurrentPrinter(DruckenPrinterName(text)); });
    rbtStandarddrucker->setChecked(true);
}

// Part of the key of the printer rows: each user has an own printer for the same form.
qint64 TfrmDrucken::BenutzerLfdnr() const
{
    return PrgData().BenutzerID;
}

// The common precondition of the actions on the current row. It covers a missing object, a closed
// one and an empty selection.
bool TfrmDrucken::HasForm() const
{
    return FFormulare && FFormulare->Get_Active() && !FFormulare->IsEmpty();
}

// Prepares the window for one print job and runs again when an open window gets another. The
// previous job is destroyed when the new one moves in, and a null job leaves the print type empty.
void TfrmDrucken::ShowMe(const QString &modul, std::unique_ptr<TCustomDrucken> drucken, bool emailModus,
                         bool druckenGesperrt)
{
    FDrucken = std::move(drucken);
    FEMailModus = emailModus;
    FModul = modul;
    FDruckTyp = FDrucken ? FDrucken->DruckTyp : QString();
    OpenFormulare();
    // With no matching form the user may load standard forms. The rows are opened again after
    // that, and if there are still none the window stays open with a message, so a form can be
    // created by hand.
    if (!HasForm()) {
        const int antwort = MsgBox(this,
                                   QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden.\n"
                                                  "Soll ein Standardformular aus dem Internet geladen werden?\n\n"
                                                  "Für diesen Vorgang muss eine Internetverbindung aufgebaut sein."),
                                   MB_YESNO | MB_ICONQUESTION);
        if (antwort == mrYes) {
            if (StandardformulareLaden()) {
                StandardformulareLaden()();
            } else {
                const std::unique_ptr<IDruckformularQuelle> quelle = DruckformularQuelle();
                TDruckenWebdownload(*quelle).Execute();
            }
            OpenFormulare();
        }
        if (!HasForm())
            MsgBox(this, QStringLiteral("Es wurden keine passenden Druckformulare gefunden."), MB_OK);
    }
    // Drucken tests this button too, so a locked print also stops Enter, the double click and the
    // sort-key shortcut. The preview stays available.
    btnDrucken->setEnabled(!druckenGesperrt);
    // Has to precede DoPrintData: in e-mail mode the row's stored output is not applied, and the
    // button caption follows the chosen output.
    if (FEMailModus)
        rbtEMail->setChecked(true);
    DoPrintData();
    InDenArbeitsbereich();
}

// The window is raised again for each print: meanwhile the main window may
// have become smaller or the window been moved aside. It comes back wholly
// inside the workspace, so that "Vorschau" and "Drucken" stay within reach.
void TfrmDrucken::InDenArbeitsbereich()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Nothing to place when the window is not inside a workspace, or is minimised and has no
    // visible place to correct.
    if (!frame || !frame->mdiArea() || frame->isMinimized())
        return;
    const QSize room = frame->mdiArea()->viewport()->size();
    if (frame->isMaximized()) {
        // Opened while its caller was maximised, the window took that state
        // over and then its stored place: maximised anew it fills the
        // workspace, with its title and buttons in the main window's.
        if (frame->geometry() != QRect(QPoint(0, 0), room)) {
            // Passing through the normal state makes the second call a real change of state, so
            // the window takes the current size of the workspace.
            frame->showNormal();
            frame->showMaximized();
        }
        return;
    }
    // Shrinks first, because the limits of the move depend on the new size. In a workspace 800
    // wide, a window 600 wide at x 500 moves to 200; one 1000 wide is cut to 800 and moves to 0.
    // qMax keeps the upper limit from turning negative if a minimum size leaves the window larger
    // than the room.
    frame->resize(frame->size().boundedTo(room));
    frame->move(qBound(0, frame->x(), qMax(0, room.width() - frame->width())),
                qBound(0, frame->y(), qMax(0, room.height() - frame->height())));
}

// Module and type come from the last ShowMe, so "Aktualisieren" and the reopening after a copy
// show the same selection again.
void TfrmDrucken::OpenFormulare()
{
    FFormulare->InitFilter();
    FFormulare->Set_FltModul(FModul);
    FFormulare->Set_FltTyp(FDruckTyp);
    FFormulare->Open();
}

// Fills the output controls from the current row. The order matters: the output choice comes
// before the button caption, which is derived from it.
void TfrmDrucken::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    // While the flag is set AusgabeGewaehlt returns at once, so showing a row cannot store an
    // output in it.
    FShowing = true;
    const auto shown = qScopeGuard([this] { FShowing = false; });
    if (!HasForm()) {
        // Without a row, the count and the recipient are reset so that nothing of the previous
        // form remains there.
        lblAnzAusdrucke->setText(QStringLiteral("1"));
        comEMailTo->setCurrentText(QString());
        return;
    }
    // Positions FDrucker on the row of this user and form; the field stays empty if there is none.
    comFormulardrucker->setText(OpenBenutzerDrucker(*FDrucker, FFormulare->Get_LFDNR(), BenutzerLfdnr())
                                    ? FDrucker->Get_TREIBER()
                                    : QString());
    // A stored count of 0 is shown, and so printed, as 1.
    lblAnzAusdrucke->setText(QString::number(std::max(FFormulare->Get_AUSDRUCKE(), 1)));
    if (!FEMailModus)
        ShowAusgabe(FFormulare->Get_AUSGABE());
    ShowEMailFelder();
    btnDrucken->setText(rbtDatei->isChecked()   ? QStringLiteral("Speicher&n")
                        : rbtEMail->isChecked() ? QStringLiteral("Sende&n")
                                                : QStringLiteral("&Drucken"));
}

// "S", an empty value and any unknown code select the standard printer.
void TfrmDrucken::ShowAusgabe(const QString &ausgabe)
{
    if (ausgabe == QLatin1String("F"))
        rbtFormulardrucker->setChecked(true);
    else if (ausgabe == QLatin1String("D"))
        rbtDatei->setChecked(true);
    else if (ausgabe == QLatin1String("E"))
        rbtEMail->setChecked(true);
    else
        rbtStandarddrucker->setChecked(true);
}

// For one document the fields show the finished addresses and subject; for several they show the
// form's unresolved templates and the recipients are locked, since those can differ per document.
void TfrmDrucken::ShowEMailFelder()
{
    const bool mehrere = FDrucken && FDrucken->MehrereBelege;
    QStringList items;
    if (FDrucken && !mehrere)
        FDrucken->FillEMailToItems(items);
    for (QComboBox *combo : {comEMailTo, comEMailCC, comEMailBCC}) {
        combo->setEnabled(!mehrere);
        combo->clear();
        // Filling an empty combo box selects its first entry. The texts are therefore set further
        // down, after the items, or the first address would replace the form's own.
        combo->addItems(items);
        DruckenShowComboButton(combo, !items.isEmpty());
    }
    if (mehrere || !FDrucken) {
        comEMailTo->setCurrentText(FFormulare->Get_EMAILTO());
        comEMailCC->setCurrentText(FFormulare->Get_EMAILCC());
        comEMailBCC->setCurrentText(FFormulare->Get_EMAILBCC());
        edtEMailBetreff->setText(FFormulare->Get_EMAILBETREFF());
        return;
    }
    // The templates must be in the job before ReplaceEMailFields, which fills the resolved values
    // read just below.
    FDrucken->EMailToVorlage = FFormulare->Get_EMAILTO();
    FDrucken->EMailCCVorlage = FFormulare->Get_EMAILCC();
    FDrucken->EMailBCCVorlage = FFormulare->Get_EMAILBCC();
    FDrucken->EMailBetreffVorlage = FFormulare->Get_EMAILBETREFF();
    FDrucken->ReplaceEMailFields();
    comEMailTo->setCurrentText(FDrucken->EMailTo);
    comEMailCC->setCurrentText(FDrucken->EMailCC);
    comEMailBCC->setCurrentText(FDrucken->EMailBCC);
    edtEMailBetreff->setText(FDrucken->EMailBetreff);
}

// A click on an output is remembered in the form row and returns the next time the form is shown.
// In e-mail mode the choice holds for this window only and is not stored.
void TfrmDrucken::AusgabeGewaehlt(const QString &ausgabe)
{
    if (!HasForm() || FShowing)
        return;
    // An unchanged output is not posted again.
    if (!FEMailModus && FFormulare->Get_AUSGABE() != ausgabe) {
        FFormulare->Edit();
        FFormulare->Set_AUSGABE(ausgabe);
        FFormulare->Post();
    }
    DoPrintData();
}

void TfrmDrucken::ShowEMailOptionen(bool show)
{
    FEMailOptionen = show;
    for (QWidget *control : FEMailZeilen)
        control->setVisible(show);
    btnEMailOptionen->setText(show ? QStringLiteral("<<") : QStringLiteral(">>"));
}

// Created on first use and then kept for previews, prints and the designer until StartDestroy
// drops it.
TLLComponent *TfrmDrucken::LLComponent()
{
    if (!FLLComponent)
        FLLComponent = GetLLComponent(this);
    return FLLComponent;
}

// Completes the job for sending and returns false if the attachment folder cannot be made, which
// cancels the print. Print has already made sure of a job and a current row.
bool TfrmDrucken::PrepareEMail()
{
    // The visible texts, perhaps edited by the user, become the templates, so what stands in the
    // window is what the job gets.
    FDrucken->EMailToVorlage = comEMailTo->currentText();
    FDrucken->EMailCCVorlage = comEMailCC->currentText();
    FDrucken->EMailBCCVorlage = comEMailBCC->currentText();
    FDrucken->EMailBetreffVorlage = edtEMailBetreff->text();
    const QString ordner = EMailAnlagenOrdner(UserSetup().ReadString(QStringLiteral("EMailAnlagenPfad")));
    // mkpath also succeeds when the folder already exists, so an error here means that it is
    // really unavailable.
    if (!QDir().mkpath(ordner)) {
        MsgError(this, EMailAnlagenOrdnerFehler(ordner));
        return false;
    }
    FDrucken->EMailAnlageTyp = EMailAnlageTyp(FFormulare->Get_EMAILANLAGETYP());
    // The name "Rechnung" with an empty type ends as "Rechnung.PDF" in the folder; an empty name
    // for several documents ends as "Anlage#Auftragnr.PDF".
    FDrucken->EMailAnlageVorlage = EMailAnlageVorlage(ordner, FFormulare->Get_EMAILANLAGENAME(),
                                                      FFormulare->Get_EMAILANLAGETYP(), FDrucken->MehrereBelege);
    FDrucken->EMailTextVorlage = FFormulare->Get_EMAILTEXT();
    FDrucken->MAPIDialog = cbxMAPIDialog->isChecked();
    return true;
}

// Runs the current form once. art tells the job where to go: 4 is the preview, 3 a printer, 5
// e-mail and 6 a file. A preview ignores the chosen output and leaves the printer file untouched.
void TfrmDrucken::Print(bool vorschau)
{
    if (!HasForm() || !FDrucken)
        return;
    quint8 art = 4;
    QString printer;
    if (!vorschau) {
        art = 3;
        // Stays empty for the form's own printer, which is already named in the stored printer
        // file.
        if (rbtStandarddrucker->isChecked())
            printer = DruckenPrinterName(comStandarddrucker->currentText());
        if (rbtEMail->isChecked()) {
            if (!PrepareEMail())
                return;
            art = 5;
        }
        if (rbtDatei->isChecked())
            art = 6;
    }
    bool zahl = false;
    // The label holds the number of copies, either from the row or from Alt plus a digit. "3"
    // prints three; "0" or a text that is no number prints one.
    const int ausdrucke = lblAnzAusdrucke->text().toInt(&zahl);
    FDrucken->Ausdrucke = zahl && ausdrucke > 0 ? ausdrucke : 1;
    FDrucken->MitOptionen = cbxMitOptionen->isChecked();

    TDruckformularTempFiles files(*FFormulare);
    if (files.IsEmpty())
        return;
    TLLComponent *ll = LLComponent();
    files.WriteForm(*FFormulare);
    // Must precede the call that puts the standard printer into the file, because writing the
    // stored settings afterwards would undo it.
    files.WritePrinter(OpenBenutzerDrucker(*FDrucker, FFormulare->Get_LFDNR(), BenutzerLfdnr()) ? FDrucker : nullptr);
    // The standard printer goes into this job's printer file only, with the
    // printer's own defaults in place of what this user chose for the form's
    // printer; a printer the system cannot open keeps the file's settings.
    if (!printer.isEmpty()) {
        TLLPrinterSettings device;
        const bool defaults = LLEngineHooks().Printers->DefaultDeviceSettings(printer, device);
        ll->ZNSetPrinterInPrinterFile(FDrucken->GetLLDruckTyp(), files.BaseName(), -1, printer,
                                      defaults ? &device : nullptr);
    }
    // The job is completed right before it runs, since the same object serves several prints and
    // the designer, which set their own file name and title.
    FDrucken->AusgabeArt = art;
    FDrucken->Formularname = files.BaseName();
    FDrucken->Titel = FFormulare->Get_BEZEICHNUNG();
    FDrucken->LLComponent = ll;
    FDrucken->Print();
}

// Prints the current form and then the one linked to it. A link of the second form is not
// followed, so two forms that name each other do not run in a circle.
void TfrmDrucken::Drucken()
{
    if (!HasForm() || !btnDrucken->isEnabled())
        return;
    Print(false);
    if (const int link = FFormulare->Get_FORMULARLINK(); link != 0) {
        const int erstes = FFormulare->Get_LFDNR();
        // FindLfdnr moves the shared current row. The guard brings the first form back even if the
        // second print throws, so the grid and the controls stay with the user's choice.
        const auto back = qScopeGuard([this, erstes] { FFormulare->FindLfdnr(erstes); });
        // A linked form outside the opened rows is not found and is skipped.
        if (FFormulare->FindLfdnr(link))
            Print(false);
    }
    if (cbxDruckenAutoClose->isChecked())
        close();
}

// Handles the shortcuts of the form list and returns true when the key was used. Alt+3 puts 3 into
// the copies label for the coming print without storing it in the row.
bool TfrmDrucken::DruckenKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!HasForm())
        return false;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (modifiers == Qt::AltModifier && digit) {
        lblAnzAusdrucke->setText(QString::number(key - Qt::Key_0));
        return true;
    }
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (modifiers != Qt::NoModifier || !(digit || letter))
        return false;
    // The Qt codes for A to Z and 0 to 9 equal their characters, so key A searches for the sort
    // key "A" and prints that form at once. With no match the key still counts as used.
    if (FFormulare->FindSortierung(QString(QChar(key))))
        Drucken();
    return true;
}

void TfrmDrucken::keyPressEvent(QKeyEvent *event)
{
    // In an input field letters and digits have to reach the text, or typing an address would
    // start a print.
    if (!DruckenInEditField(focusWidget()) && DruckenKey(event->key(), event->modifiers()))
        return;
    TfrmZNBaseMDI::keyPressEvent(event);
}

// Inserts a form with its defaults and opens its properties. It is posted before the dialog
// appears, so cancelling there leaves the new form in the list.
void TfrmDrucken::NeuesFormular()
{
    if (!FormPasswordOK(kDruckenRightNeu))
        return;
    FFormulare->Insert();
    FFormulare->Set_MODUL(FModul);
    FFormulare->Set_TYP(FDruckTyp);
    FFormulare->Set_READONLY(false);
    FFormulare->Set_AUSDRUCKE(1);
    FFormulare->Set_EMAILTO(FDrucken ? FDrucken->EMailToVoreinstellung : QString());
    FFormulare->Post();
    // Needs the LFDNR of the row just posted as its key, hence after Post.
    StoreBenutzerDrucker(*FDrucker, FFormulare->Get_LFDNR(), BenutzerLfdnr(), QByteArray(), QString());
    Bearbeiten(*FFormulare);
    DoPrintData();
}

void TfrmDrucken::FormularAendern()
{
    if (!HasForm() || !FormPasswordOK(kDruckenRightAendern))
        return;
    Bearbeiten(*FFormulare);
    // The row may have changed in the dialog, so count, printer and e-mail fields are shown
    // afresh.
    DoPrintData();
}

void TfrmDrucken::FormularKopieren()
{
    if (!HasForm())
        return;
    // Passes a function that supplies the editor, so the choice between replacement and standard
    // dialog is made when the copy asks for it. A result of 0 means that there is no copy to show.
    const qint64 lfdnr = DruckformularKopieren(*FFormulare, [this]() -> TDruckformularEditor {
        if (BearbeitenDialog())
            return [this](TCustomDruckformular &kopie) {
                BearbeitenDialog()(kopie, *FDrucker, FDrucken.get(), LLComponent());
            };
        return DruckformularEigenschaften(*FDrucker, FDrucken.get(), LLComponent());
    });
    if (!lfdnr)
        return;
    OpenFormulare();
    // Reopening loses the position, so the copy is selected by its number.
    FFormulare->FindLfdnr(lfdnr);
}

void TfrmDrucken::FormularLoeschen()
{
    if (HasForm())
        DruckformularLoeschen(this, *FFormulare);
    DoPrintData();
}

// Lets the user choose a printer for this form in the engine's own setup dialog, which works on
// the temporary files. Nothing is stored unless it returns 0 and leaves a printer file behind.
void TfrmDrucken::FormulardruckerWaehlen()
{
    if (!HasForm())
        return;
    try {
        TDruckformularTempFiles files(*FFormulare);
        if (files.IsEmpty())
            return;
        TLLComponent *ll = LLComponent();
        files.WriteForm(*FFormulare);
        const qint64 lfdnr = FFormulare->Get_LFDNR();
        files.WritePrinter(OpenBenutzerDrucker(*FDrucker, lfdnr, BenutzerLfdnr()) ? FDrucker : nullptr);
        // Without a print job there is no kind to ask for, and 2 is used.
        const int kind = FDrucken ? FDrucken->GetLLDruckTyp() : 2;
        if (ll->ZNPrinterSetup(kind, files.BaseName()) != 0 || !files.Exists(QStringLiteral("llp")))
            return;
        QString printer;
        ll->ZNGetPrinterFromPrinterFile(kind, files.BaseName(), printer);
        // Stores the file and the printer's name under this user and form; other users keep their
        // own choice.
        StoreBenutzerDrucker(*FDrucker, lfdnr, BenutzerLfdnr(), files.Read(QStringLiteral("llp")), printer);
        comFormulardrucker->setText(printer);
    } catch (const Exception &e) {
        // Reports the error with its class name here, so that it does not leave the click handler.
        MsgError(this, Format(QStringLiteral("Bei der Auswahl des Druckers ist ein Fehler aufgetreten:\n%s.%s"),
                              {ExceptionClassName(e), e.Message()}));
    }
}

// Brings up the print window for a job and takes ownership of it. If no window can be had the
// result is null and the job is destroyed with the parameter.
TfrmDrucken *ShowDrucken(TfrmZNBase *owner, const QString &modul, std::unique_ptr<TCustomDrucken> drucken,
                         bool emailModus)
{
    auto *window = GetMDIForm<TfrmDrucken>(owner);
    if (!window)
        return nullptr;
    window->ShowMe(modul, std::move(drucken), emailModus, false);
    // A caller that closed before handing its print over (a dialog of the
    // period) has the front given back to its own caller once this turn of
    // the event loop ends; the print window comes in front again after it.
    QTimer::singleShot(0, window, [window] {
        // The window is the timer's context object, so the call is dropped if the window is
        // destroyed first. An open modal dialog keeps the front.
        if (window->isVisible() && !QApplication::activeModalWidget())
            window->BringToFront();
    });
    return window;
}

// Builds the job through the given factory, initialises it with the caller's filter, order and
// key, and shows the window in normal mode. Init has to come first, because ShowMe already reads
// the job's recipients.
TfrmDrucken *SimplePrint(TfrmZNBase *owner, const TDruckenClass &druckenClass, const QString &modul,
                         const QString &druckTyp, qint64 key, TZNDBObject *filterSource, const TOrderByData &orderBy)
{
    std::unique_ptr<TCustomBTDrucken> drucken = druckenClass(druckTyp);
    drucken->Init(filterSource, orderBy, key);
    return ShowDrucken(owner, modul, std::move(drucken), false);
}
