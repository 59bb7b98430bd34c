/*
 * Shows the choices for printing an order list and passes them on to the print window. StartCreate
 * makes the controls, then SetModul sets module, order and kind boxes, so it needs the controls to
 * exist. On printing, ControlsToWahl copies the controls into FWahl, and FWahl builds the print
 * data from there. The representative can be typed or picked in the staff window, whose choice
 * comes back through RcvAuswahl.
 */
#include "documents/atrlistedruckfrm.h"

#include "base/zdappexception.h"
#include "controls/zddateedit.h"
#include "forms/moduleregistry.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmAtrListeDruck::TfrmAtrListeDruck(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(FWahl.Caption);
}

TfrmAtrListeDruck::~TfrmAtrListeDruck() = default;

void TfrmAtrListeDruck::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    auto *bereich = new QGroupBox(QStringLiteral("Auswahlbereich"));
    auto *grid = new QGridLayout(bereich);
    cbxVertreter = new QCheckBox(QStringLiteral("Vertreter Nr."));
    edtVertreternr = new QLineEdit;
    edtVertreternr->setObjectName(QStringLiteral("edtVertreternr"));
    btnVertreternr = new QToolButton;
    btnVertreternr->setText(QStringLiteral("..."));
    // Without a registered staff window there is nothing to open, so the button is hidden and the
    // number can only be typed.
    btnVertreternr->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmMitarbeiter")));
    cbxZeitraum = new QCheckBox(QStringLiteral("Zeitraum"));
    dtpVon = new TzdDateEdit(QDate::currentDate());
    dtpBis = new TzdDateEdit(QDate::currentDate());
    rbtAlle = new QRadioButton(QStringLiteral("alle Aufträge"));
    rbtMarkierte = new QRadioButton(QStringLiteral("markierte Aufträge"));
    rbtAufgelistete = new QRadioButton(QStringLiteral("aufgelistete Aufträge"));
    rbtAufgelistete->setChecked(true);
    grid->addWidget(cbxVertreter, 0, 0);
    grid->addWidget(edtVertreternr, 0, 1);
    grid->addWidget(btnVertreternr, 0, 2);
    grid->addWidget(cbxZeitraum, 1, 0);
    grid->addWidget(dtpVon, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("bis")), 1, 2);
    grid->addWidget(dtpBis, 1, 3);
    grid->addWidget(rbtAlle, 2, 0);
    grid->addWidget(rbtMarkierte, 2, 1);
    grid->addWidget(rbtAufgelistete, 2, 2, 1, 2);
    auto *arten = new QGroupBox(QStringLiteral("Auftragsarten"));
    auto *artenLayout = new QVBoxLayout(arten);
    // The order must be that of TAtrListeDruckWahl::Arten, because boxes and flags are matched by
    // index alone.
    const char *namen[] = {"Angebote", "Auftragsbestätigungen", "Lieferscheine", "Rechnungen", "Barrechnungen",
                           "Gutschriften"};
    for (std::size_t i = 0; i < cbxArten.size(); ++i) {
        cbxArten[i] = new QCheckBox(QString::fromUtf8(namen[i]));
        cbxArten[i]->setChecked(true);
        artenLayout->addWidget(cbxArten[i]);
    }
    layout->addWidget(bereich);
    layout->addWidget(arten);
    connect(btnVertreternr, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { edtVertreternrCustomDlg(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { actTBDruckenExecute(); }); });
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
}

void TfrmAtrListeDruck::SetModul(const QString &modul, bool provision, const TOrderByData &order)
{
    TAtrArtFlags arten;
    // If the window's object is not a document list, the cast gives null and the kinds keep the
    // defaults of TAtrArtFlags.
    if (auto *liste = dynamic_cast<TCustomAtrBst *>(ActiveZNDBObj))
        arten = liste->FltArten();
    FWahl.SetModul(provision, arten);
    // Replaces only the module name, after the switch has set everything: a different module with
    // provision true still has the commission statement's caption and help.
    if (!modul.isEmpty())
        FWahl.Modul = modul;
    FOrder = order;
    setWindowTitle(FWahl.Caption);
    for (std::size_t i = 0; i < cbxArten.size(); ++i)
        cbxArten[i]->setChecked(FWahl.Arten[i]);
}

// FWahl is not updated while the user works; it holds the controls' state only after this call, so
// it has to run before Drucken.
void TfrmAtrListeDruck::ControlsToWahl()
{
    FWahl.VertreterAn = cbxVertreter->isChecked();
    FWahl.VertreterNr = edtVertreternr->text();
    FWahl.Zeitraum = cbxZeitraum->isChecked();
    FWahl.Von = dtpVon->date();
    FWahl.Bis = dtpBis->date();
    // With neither the marked nor the listed documents checked, the range falls to all.
    FWahl.Bereich = rbtMarkierte->isChecked()      ? TAtrListeDruckWahl::TBereich::Markierte
                    : rbtAufgelistete->isChecked() ? TAtrListeDruckWahl::TBereich::Aufgelistete
                                                   : TAtrListeDruckWahl::TBereich::Alle;
    for (std::size_t i = 0; i < cbxArten.size(); ++i)
        FWahl.Arten[i] = cbxArten[i]->isChecked();
}

void TfrmAtrListeDruck::actTBDruckenExecute()
{
    ControlsToWahl();
    std::unique_ptr<TDruckenAtrListe> drucken = FWahl.Drucken(this, ActiveZNDBObj, FOrder);
    // Null means the representative was not found and the user has been told. The window stays
    // open with the cursor in the number, ready for a correction.
    if (!drucken) {
        edtVertreternr->setFocus();
        return;
    }
    // Ownership of the print data moves to the print window; drucken is empty afterwards.
    ShowDrucken(this, FWahl.Modul, std::move(drucken), false);
}

void TfrmAtrListeDruck::edtVertreternrCustomDlg()
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmMitarbeiter"));
    if (!cls)
        return;
    // Only opens the staff window for choosing and returns; the edit is filled later, when
    // RcvAuswahl is called.
    if (TfrmZNBaseMDI *liste = GetMDIForm(*cls, this, 0, 0, false))
        liste->Auswahl(this);
}

void TfrmAtrListeDruck::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // Objects of other types are ignored here. The number is trimmed because NR may be padded with
    // blanks, and the search pads it again itself. The box beside it is not ticked by this.
    if (dynamic_cast<TCustomMitarbeiter *>(chosen))
        edtVertreternr->setText(chosen->FieldByName(QStringLiteral("NR")).AsString().trimmed());
}

void RegisterAtrListeDruck()
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAtrListeDruck>());
}
