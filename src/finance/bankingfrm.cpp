/*
 * Builds the banking window and feeds its choices to the run. The constructor makes one page per
 * mode with MakeSeite and stacks them; Init then fixes FModus, and from there on Seite() leads the
 * other methods to the controls of that page alone. Init sets the file name and LoadPfad the
 * folder, and the start button passes both to TBankingLauf together with the choices Auswahl
 * collects. Init has to run before the window is used, because the constructor leaves the file
 * name, the folder and the payment lists empty.
 */
#include "finance/bankingfrm.h"

#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zddateedit.h"
#include "db/prgfolders.h"
#include "forms/moduleregistry.h"
#include "model/modelclock.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Finance;

namespace {

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The captions of a page; "Aufträge", "Bestellungen" or "Gutschriften" and
// the kind of payment fill the gaps.
struct TSeitenTexte {
    const char *Info;
    const char *Markieren;
    const char *Start;
};

// Indexed by mode, so the rows must keep the order debits (0), supplier transfers (1), credit
// notes (2). The ampersand in a Start text marks the button's shortcut key.
const TSeitenTexte kSeitenTexte[] = {
    {"Für die Rechnungen werden Lastschriften erstellt.", "Aufträge markieren, für die eine Lastschrift erstellt wurde",
     "Lastschriften &erstellen"},
    {"Für die Bestellungen werden Überweisungen erstellt.",
     "Bestellungen markieren, für die eine Überweisung erstellt wurde", "Überweisungen &erstellen"},
    {"Für die Gutschriften werden Überweisungen erstellt.",
     "Gutschriften markieren, für die eine Überweisung erstellt wurde", "Überweisungen &erstellen"},
};

// Joins prefix, page code and name: "chk", "LA" and "Datum" give "chkLADatum". It returns the
// control with its own type, so that creating, naming and storing it fit in one expression.
template <class T>
T *Named(T *control, const TBankingTexte &texte, const char *prefix, const char *name)
{
    control->setObjectName(QLatin1String(prefix) + QLatin1String(texte.Seite) + QLatin1String(name));
    return control;
}

} // namespace

TfrmBanking::TfrmBanking(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Banking"));
    // The stack must exist before the loop, since MakeSeite uses it as the parent of each page.
    pgcMain = new QStackedWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    for (int mode = 0; mode < int(FSeiten.size()); ++mode) {
        FSeiten[mode] = MakeSeite(mode);
        pgcMain->addWidget(FSeiten[mode].Seite);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcMain);
}

// Creates the controls of one page, lays them out and connects the buttons. The widgets belong to
// their Qt parents; the returned struct only holds pointers to them and may be copied freely.
TBankingSeite TfrmBanking::MakeSeite(int mode)
{
    const TBankingTexte &texte = BankingTexte(mode);
    const TSeitenTexte &captions = kSeitenTexte[mode];
    const QString belege = U(texte.Belege);
    TBankingSeite s;
    s.Seite = Named(new QWidget(pgcMain), texte, "ts", "");
    s.lblInfo = Named(new QLabel(U(captions.Info), s.Seite), texte, "lbl", "Info");
    s.chkDatum = Named(new QCheckBox(Format(U("Nur %s berücksichtigen, die ab dem"), {belege}), s.Seite), texte, "chk",
                       "Datum");
    s.dtpDatum = Named(new TzdDateEdit(s.Seite), texte, "dtp", "Datum");
    s.lblLetzte = Named(new QLabel(s.Seite), texte, "lbl", "Letzte");
    s.rbZahlweise = Named(new QRadioButton(Format(U("%s mit Zahlweise"), {belege}), s.Seite), texte, "rb", "Zahlweise");
    // Radio buttons with the same parent exclude each other, so this one and rbMarkiert form a
    // pair, and Auswahl needs to ask only one of them.
    s.rbZahlweise->setChecked(true);
    s.cbZahlweise = Named(new QComboBox(s.Seite), texte, "cb", "Zahlweise");
    // Editable, so a payment method that is not in the list can be typed; Auswahl reads the text
    // and not the index.
    s.cbZahlweise->setEditable(true);
    s.rbMarkiert = Named(new QRadioButton(U("markierte ") + belege, s.Seite), texte, "rb", "Markiert");
    s.chkMarkieren = Named(new QCheckBox(U(captions.Markieren), s.Seite), texte, "chk", "Markieren");
    s.chkGebucht = Named(new QCheckBox(Format(U("nur gebuchte %s berücksichtigen"), {belege}), s.Seite), texte, "chk",
                         "Gebucht");
    s.lblPfad = Named(new QLabel(s.Seite), texte, "lbl", "Pfad");
    s.lblPfad->setWordWrap(true);
    s.chkBanking = Named(new QCheckBox(U("Banking-Programm anschließend aufrufen"), s.Seite), texte, "chk", "Banking");
    s.btnStart = Named(new QPushButton(U(captions.Start), s.Seite), texte, "btn", "Start");
    s.btnEinstellungen = Named(new QPushButton(U("Einstellungen"), s.Seite), texte, "btn", "Einstellungen");

    auto *grid = new QGridLayout(s.Seite);
    grid->addWidget(s.lblInfo, 0, 0, 1, 3);
    grid->addWidget(s.chkDatum, 1, 0);
    grid->addWidget(s.dtpDatum, 1, 1);
    grid->addWidget(s.lblLetzte, 2, 0, 1, 3);
    grid->addWidget(s.rbZahlweise, 3, 0);
    grid->addWidget(s.cbZahlweise, 3, 1);
    grid->addWidget(s.rbMarkiert, 4, 0, 1, 3);
    grid->addWidget(s.chkMarkieren, 5, 0, 1, 3);
    grid->addWidget(s.chkGebucht, 6, 0, 1, 3);
    grid->addWidget(s.lblPfad, 7, 0, 1, 3);
    grid->addWidget(s.chkBanking, 8, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(s.btnStart);
    buttons->addWidget(s.btnEinstellungen);
    grid->addLayout(buttons, 9, 0, 1, 3);
    // The empty row 10 takes up spare height and keeps the controls together at the top.
    grid->setRowStretch(10, 1);
    // Qt does not support exceptions leaving a slot, so the handler runs inside
    // RunReportingErrors. The handlers are shared by the three pages and find theirs through
    // FModus.
    connect(s.btnStart, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { btnLAStartClick(); }); });
    connect(s.btnEinstellungen, &QPushButton::clicked, this,
            [this] { RunReportingErrors([this] { btnLAEinstellungenClick(); }); });
    return s;
}

void TfrmBanking::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    CreateToolbarButton(actTBClose);
    CreateHelpButton();
}

void TfrmBanking::Init(int mode)
{
    // An unknown mode becomes bmLastschriften. This keeps FModus a valid index, as Seite() reads
    // FSeiten without a check of its own.
    FModus = mode == bmUeberweisungen || mode == bmGutschriften ? mode : int(bmLastschriften);
    const TBankingTexte &texte = BankingTexte(FModus);
    TBTGZahlweise &zahlweisen = BTGZahlweise();
    zahlweisen.AutoReload();
    // The lists of all pages are refilled, not just the visible one; clear() keeps a second Init
    // from adding the entries twice.
    for (TBankingSeite &seite : FSeiten) {
        seite.cbZahlweise->clear();
        for (int i = 0; i < zahlweisen.count(); ++i)
            seite.cbZahlweise->addItem(zahlweisen.Get_Items(i)->ZAHLWEISE);
    }
    pgcMain->setCurrentWidget(Seite().Seite);
    setWindowTitle(U(texte.Caption));
    // Must be set before LoadPfad at the end, which writes the file name into the folder text.
    FDateiname = BankingDateiname(FModus, ModelToday().date());
    const QDateTime letzte = SysSetup().ReadDateTime(QLatin1String(texte.LetztesDatum));
    // NullDateToStr answers "-" when no earlier run is recorded; the field then starts with today,
    // otherwise with the day of the last run.
    Seite().dtpDatum->setDate(NullDateToStr(letzte) == QLatin1String("-") ? ModelToday().date() : letzte.date());
    Seite().lblLetzte->setText(BankingHinweis(FModus, letzte));
    LoadPfad();
}

void TfrmBanking::LoadPfad()
{
    FOrdner = BankingAusgabePfad(FModus);
    // This branch is taken when the setting is empty. FOrdner is replaced for this window only;
    // the setting itself stays as it is, so the notice comes again at the next LoadPfad.
    if (FOrdner.isEmpty()) {
        // The user's documents folder (made when missing), as for a PDF: the
        // program's own folder is no place for the firm's files.
        FOrdner = PrgDokumentePfad();
        QDir().mkpath(FOrdner);
        MsgBox(this,
               Format(U("Ausgabepfad existiert nicht, Dokumentenordner %s wird verwendet.\r\nSie können den Eintrag "
                        "im Menü \"Einstellungen/Programmoptionen\" korrigieren!"),
                      {QDir::toNativeSeparators(FOrdner)}),
               MB_ICONINFORMATION);
    }
    Seite().lblPfad->setText(
        Format(U("Übergabedatei %s wird im Ordner %s erstellt und kann von jedem Banking-Programm eingelesen werden, "
                 "dass den Import von DTA-Dateien unterstützt."),
               {FDateiname, QDir::toNativeSeparators(FOrdner)}));
}

// Takes a snapshot of the visible page. The date is handed over even when its box is not ticked;
// AbDatum tells the run whether to use it.
TBankingAuswahl TfrmBanking::Auswahl() const
{
    const TBankingSeite &s = Seite();
    TBankingAuswahl auswahl;
    auswahl.AbDatum = s.chkDatum->isChecked();
    auswahl.Datum = s.dtpDatum->date();
    auswahl.MitZahlweise = s.rbZahlweise->isChecked();
    auswahl.Zahlweise = s.cbZahlweise->currentText();
    auswahl.MarkierenDanach = s.chkMarkieren->isChecked();
    auswahl.NurGebuchte = s.chkGebucht->isChecked();
    auswahl.BankingProgrammAufrufen = s.chkBanking->isChecked();
    return auswahl;
}

void TfrmBanking::btnLAStartClick()
{
    // FDateiname and FOrdner are the values last shown on the page, so the file goes where the
    // text said.
    FErgebnis = TBankingLauf(FModus).Ausfuehren(Auswahl(), FOrdner, FDateiname, this);
    // After a cancelled or failed run the label keeps the date of the earlier one.
    if (FErgebnis.Erstellt)
        Seite().lblLetzte->setText(BankingHinweis(FModus, ModelToday()));
}

void TfrmBanking::btnLAEinstellungenClick()
{
    if (const TFormClass *options = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmEinstellungen")))
        SimpleShowModal(*options);
    // Read again in any case, since the folder may have been changed in the options.
    LoadPfad();
}
