/*
 * Sets a company up for Germany, Austria or Switzerland from fixed tables. OK runs LandSchreiben,
 * which picks the table of the chosen country; Schreiben stores its settings, and SatzSchreiben
 * posts its four tax rates one by one through the shared DefaultStSatz object. There is no
 * transaction around these steps: an exception stops them midway, and actBtnOkExecute then cancels
 * the open row, reports the error and keeps the dialog open.
 */
#include "options/assilandfrm.h"

#include "base/bcd.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "model/btobj_documents.h"
#include "model/modelcontext.h"
#include "options/einstellungenfrm.h"
#include "options/einstseiten.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One tax rate of a country. The percentages are text with a decimal point, so TBcd::Parse gets
// values such as 7.6 exactly, with no detour through a binary fraction.
struct TLandSatz {
    const char *Code;
    const char *Steuer;
    const char *SteuerAlt;
    bool AbJanuar2007; // the valid-from date is set to 1 January 2007, else left alone
};

// The values of one country. Saetze has a fixed size of four, and Schreiben posts every entry, so
// a country with fewer entries would post rates with a null code.
struct TLandWerte {
    const char *Waehrung; // UTF-8
    TLandSatz Saetze[4];
    const char *LandInland;
    const char *LandEUAusland;
    const char *CheckBLZ;
};

// The blank in " 1" and " 2" is part of the code and goes into the search and into new rows as it
// stands.
const TLandWerte kDeutschland = {"€",
                                 {{" 1", "19", "16", true},
                                  {" 2", "7", "6.5", false},
                                  {"11", "19", "16", true},
                                  {"12", "7", "7", false}},
                                 "D",
                                 "A,L,NL,B,FR,F,E,P,I,DK,EE,LV,LT,MT,PL,SK,SL,CZ,HU,CY",
                                 "J"};
const TLandWerte kOesterreich = {"€",
                                 {{" 1", "20", "20", false},
                                  {" 2", "10", "0", false},
                                  {"11", "20", "20", false},
                                  {"12", "10", "0", false}},
                                 "A",
                                 "D,L,NL,B,FR,F,E,P,I,DK,EE,LV,LT,MT,PL,SK,SL,CZ,HU,CY",
                                 "N"};
// The empty list is written as well, so EU countries stored earlier for another choice are
// cleared.
const TLandWerte kSchweiz = {"CHF",
                             {{" 1", "7.6", "7.6", false},
                              {" 2", "2.4", "0", false},
                              {"11", "0", "0", false},
                              {"12", "0", "0", false}},
                             "CH",
                             "",
                             "N"};

// SetStSatz leaves the shared object in edit or insert, so all changes up to Post go to that one
// row. An exception in between leaves it open, and actBtnOkExecute cancels it.
void SatzSchreiben(const TLandSatz &satz)
{
    SetStSatz(QLatin1String(satz.Code));
    TStSatz &stsatz = DefaultStSatz();
    stsatz.Set_STEUER(TBcd::Parse(QLatin1String(satz.Steuer)));
    stsatz.Set_STEUERALT(TBcd::Parse(QLatin1String(satz.SteuerAlt)));
    if (satz.AbJanuar2007)
        stsatz.Set_GUELTIGAB(QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    stsatz.Post();
}

void Schreiben(const TLandWerte &land)
{
    TBTSetup &setup = SysSetup();
    // The currency is read as UTF-8 because the euro sign does not exist in Latin-1; the other
    // values are plain ASCII.
    setup.WriteString(QStringLiteral("Waehrung"), QString::fromUtf8(land.Waehrung));
    // If the second rate fails, the currency and the first rate are already stored and the country
    // settings are not. Another OK starts from the top, finds the first rate by its code and edits
    // it instead of adding it again.
    for (const TLandSatz &satz : land.Saetze)
        SatzSchreiben(satz);
    setup.WriteString(QStringLiteral("LandInland"), QLatin1String(land.LandInland));
    setup.WriteString(QStringLiteral("LandEUAusland"), QLatin1String(land.LandEUAusland));
    setup.WriteString(QStringLiteral("CheckBLZ"), QLatin1String(land.CheckBLZ));
}

} // namespace

void SetStSatz(const QString &code)
{
    TStSatz &stsatz = DefaultStSatz();
    // A hit also makes the found row current, which is what Edit then opens.
    if (stsatz.FindSteuerSatz(code)) {
        stsatz.Edit();
        return;
    }
    stsatz.Insert();
    stsatz.Set_STEUERSATZ(code);
}

TfrmAssiLand::TfrmAssiLand(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setWindowTitle(QStringLiteral("Land wählen"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie Ihr Land aus."), this));
    auto *hinweis = new QLabel(QStringLiteral("Anschließend werden die Steuersätze, sowie Länderzuordnung für Inland, "
                                              "EU und Ausland automatisch an Ihr Land angepasst."),
                               this);
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    rbDeutschland = new QRadioButton(QStringLiteral("Deutschland"), this);
    rbOesterreich = new QRadioButton(QStringLiteral("Österreich"), this);
    rbSchweiz = new QRadioButton(QStringLiteral("Schweiz"), this);
    for (QRadioButton *land : {rbDeutschland, rbOesterreich, rbSchweiz})
        layout->addWidget(land);
    // One country is chosen from the start, so OK has a choice to write even when the user clicks
    // none.
    rbDeutschland->setChecked(true);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    btnAbbruch->setObjectName(QStringLiteral("btnAbbruch"));
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnAbbruch);
    layout->addLayout(knoepfe);
    // Takes off the slots of this dialog already connected to the OK action. Otherwise one click
    // would run them as well as actBtnOkExecute, whatever the outcome of the writing.
    disconnect(actBtnOk, &QAction::triggered, this, nullptr);
    connect(actBtnOk, &QAction::triggered, this, &TfrmAssiLand::actBtnOkExecute);
    // The buttons trigger the actions instead of calling the handlers, so a click and any other
    // trigger of the action take the same path.
    connect(btnOk, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(btnAbbruch, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
}

bool TfrmAssiLand::Zeigen()
{
    TFormPtr<TfrmAssiLand> dialog = CreateBaseForm<TfrmAssiLand>();
    // A dialog that could not be created counts as not accepted.
    return dialog && dialog->exec() == QDialog::Accepted;
}

void TfrmAssiLand::actBtnOkExecute()
{
    try {
        LandSchreiben();
    } catch (...) {
        // The rate that failed is not left half-edited; the ones before stay written.
        if (DefaultStSatzExists())
            DefaultStSatz().Cancel();
        // Returning here skips the question and the closing, so the user can press OK again.
        ApplicationHandleException(std::current_exception());
        return;
    }
    const QString frage = QStringLiteral("Möchten Sie jetzt Ihre Firmendaten eingeben (Name, Bankverbindung etc.)?");
    // Asked while the dialog is still open, as it is the parent of the message box; the answer is
    // kept until the dialog has been closed.
    const bool firma = MsgBox(this, frage, MB_YESNO | MB_ICONQUESTION) == mrYes;
    ModalOrClose(QDialog::Accepted);
    if (firma)
        TfrmEinstellungen::ShowDialogOn(Options::tsFirma);
}

void TfrmAssiLand::LandSchreiben()
{
    SysSetup().WriteString(QStringLiteral("BezSteuer"), QStringLiteral("MwSt."));
    // Falls back to Germany when neither of the other two is checked.
    Schreiben(rbSchweiz->isChecked() ? kSchweiz : rbOesterreich->isChecked() ? kOesterreich : kDeutschland);
    // Comes after the last post, so the reload sees all four new rates.
    if (BTGlobalsExist())
        BTGStSatz().MustReload();
}
