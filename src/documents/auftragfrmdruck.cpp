// The sales window's print menu (documents posted and printed, labels, the
// document list and the commission statement), its bank files and the
// order export.

#include "documents/auftrag.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "documents/atrexportfrm.h"
#include "documents/atrlistedruckfrm.h"
#include "documents/druckenbeleg.h"
#include "documents/druckenlisten.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "model/atrbstobj.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QMenu>

namespace {

// These numbers go to FormPasswordOK. Address and article labels share RechtDrucken, while the
// other labels ask RechtSonstiges.
constexpr int RechtDrucken = 49158;
constexpr int RechtListe = 49160;
constexpr int RechtProvision = 49161;
constexpr int RechtSonstiges = 49162;
constexpr int RechtExport = 49167;

// The handler runs inside RunReportingErrors because Qt does not support exceptions leaving a
// slot. With the window as context object the connection ends when the window is destroyed, so the
// captured this pointer is not used after that.
void Verbinde(QAction *action, QObject *context, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, context,
                     [handler = std::move(handler)] { RunReportingErrors(handler); });
}

} // namespace

// Builds the print, bank and export entries. The menu menAktionen and the two toolbar actions must
// exist before this runs, because it adds to the one and connects the others.
void TfrmAuftrag::CreateDruckMenus()
{
    FDruckLauf = std::make_unique<TAuftragDruckLauf>(FEinstA, Einstellungen().Namen);
    // A starting value: Drucke sets the list again before each run.
    FDruckLauf->Liste = AtrBst();
    // The print run opens no window itself. It hands the finished job to this callback, which
    // passes ownership on to ShowDrucken.
    FDruckLauf->Drucken = [this](const QString &modul, std::unique_ptr<TDruckenAuftrag> drucken, bool mail) {
        ShowDrucken(this, modul, std::move(drucken), mail);
    };
    FDruckLauf->Aktualisieren = [this](qint64 lfdnr) { OpenActiveZNDBObj(true, lfdnr, 0); };

    mnuDrucken = AddMainMenuItem(QStringLiteral("&Drucken"), 35);
    // Kinds count from 1 and arrays from 0, hence kind - 1. Kind 4 becomes "actMenDruckeAtrRG" in
    // slot 3, and its handler captures the 4 by value.
    for (int kind = 1; kind <= 6; ++kind) {
        // Named by the settings when they are read.
        QAction *action = mnuDrucken->addAction(QString());
        action->setObjectName(QStringLiteral("actMenDruckeAtr") + kAuftragArtKuerzel[std::size_t(kind - 1)]);
        Verbinde(action, this, [this, kind] { actMenDruckeAtrExecute(kind); });
        actMenDruckeAtr[std::size_t(kind - 1)] = action;
    }
    mnuSelektion = mnuDrucken->addMenu(QStringLiteral("Selektion:"));
    // The submenu's own action is kept so that SetPrintSelektion can write the current choice into
    // the caption.
    FSelektionItem = mnuSelektion->menuAction();
    const QString selektionen[] = {QStringLiteral("aktueller Auftrag"), QStringLiteral("markierte Aufträge"),
                                   QStringLiteral("alle aufgelisteten Aufträge")};
    // Addresses of the member pointers, so the loop can fill the members. The position is the
    // selection number: 0 the current document, 1 the marked ones, 2 all listed ones.
    QAction **aktionen[] = {&actMenDruckeAtrAktuell, &actMenDruckeAtrMarkierte, &actMenDruckeAtrAlle};
    for (int i = 0; i < 3; ++i) {
        *aktionen[i] = mnuSelektion->addAction(selektionen[i]);
        (*aktionen[i])->setCheckable(true);
        Verbinde(*aktionen[i], this, [this, i] { SetPrintSelektion(i); });
    }
    mnuDrucken->addSeparator();
    // The inner lambda copies the member function pointer, so the connection stays valid after
    // this local helper is gone.
    const auto eintrag = [this](const QString &text, const char *name, void (TfrmAuftrag::*handler)()) {
        QAction *action = mnuDrucken->addAction(text);
        action->setObjectName(QLatin1String(name));
        Verbinde(action, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    actMenDruckeListe = eintrag(QStringLiteral("Auftragsliste"), "actMenDruckeListe",
                                &TfrmAuftrag::actMenDruckeListeExecute);
    actMenDruckeProvAbr = eintrag(QStringLiteral("Provisionsabrechnung"), "actMenDruckeProvAbr",
                                  &TfrmAuftrag::actMenDruckeProvAbrExecute);
    actMenDruckeEtikettAdr = eintrag(QStringLiteral("Adressetiketten"), "actMenDruckeEtikettAdr",
                                     &TfrmAuftrag::actMenDruckeEtikettAdrExecute);
    actMenDruckeEtikettArt = eintrag(QStringLiteral("Artikeletiketten"), "actMenDruckeEtikettArt",
                                     &TfrmAuftrag::actMenDruckeEtikettArtExecute);
    actMenDruckeEtikettSonstiges = eintrag(QStringLiteral("sonstige Etiketten"), "actMenDruckeEtikettSonstiges",
                                           &TfrmAuftrag::actMenDruckeEtikettSonstigesExecute);

    menAktionen->addSeparator();
    actMenLastschriften = menAktionen->addAction(QStringLiteral("Lastschriften erstellen"));
    actMenLastschriften->setObjectName(QStringLiteral("actMenLastschriften"));
    Verbinde(actMenLastschriften, this, [this] { actMenLastschriftenExecute(); });
    actMenUeberweisungen = menAktionen->addAction(QStringLiteral("Überweisungen erstellen"));
    actMenUeberweisungen->setObjectName(QStringLiteral("actMenUeberweisungen"));
    Verbinde(actMenUeberweisungen, this, [this] { actMenUeberweisungenExecute(); });

    mnuExtras = AddMainMenuItem(QStringLiteral("E&xtras"), mmExtras);
    mnuExport = mnuExtras->addMenu(QStringLiteral("Datenexport Aufträge"));
    actMenExportAktuell = mnuExport->addAction(QStringLiteral("aktueller Auftrag"));
    actMenExportAktuell->setObjectName(QStringLiteral("actMenExportAktuell"));
    Verbinde(actMenExportAktuell, this, [this] { actMenExportAktuellExecute(); });
    actMenExportListe = mnuExport->addAction(QStringLiteral("aufgelistete Aufträge"));
    actMenExportListe->setObjectName(QStringLiteral("actMenExportListe"));
    Verbinde(actMenExportListe, this, [this] { actMenExportListeExecute(); });

    // The toolbar actions are connected here because their handlers need FDruckLauf, created at
    // the top of this method.
    Verbinde(actTBDrucken, this, [this] { actTBDruckenExecute(); });
    Verbinde(actTBSendMail, this, [this] { actTBSendMailExecute(); });
    // Has to come last: it uses FDruckLauf, the submenu action and the three selection actions
    // made above.
    SetPrintSelektion(0);
}

// Keeps three things in step: the number the print run works with, the caption of the submenu and
// the check marks.
void TfrmAuftrag::SetPrintSelektion(int selektion)
{
    FDruckLauf->PrintSelektion = selektion;
    FSelektionItem->setText(TAuftragDruckLauf::SelektionCaption(selektion));
    QAction *gewaehlt[] = {actMenDruckeAtrAktuell, actMenDruckeAtrMarkierte, actMenDruckeAtrAlle};
    // The three actions are in no action group, and a click toggles the clicked one by itself.
    // Setting each of them again gives exactly one check mark, also when the entry already checked
    // is clicked.
    for (int i = 0; i < 3; ++i)
        gewaehlt[i]->setChecked(i == selektion);
}

// Common entry for document printing. AtrBst() is asked again before each run, so the run does not
// work on the list pointer stored when the menus were built.
void TfrmAuftrag::Drucke(const std::function<void()> &lauf)
{
    FDruckLauf->Liste = AtrBst();
    lauf();
}

// The menu entry fixes the kind, 1 to 6, whereas the toolbar handlers leave that choice to
// DruckeAktuelle.
void TfrmAuftrag::actMenDruckeAtrExecute(int kind)
{
    Drucke([this, kind] { FDruckLauf->DruckePos(kind, false); });
}

void TfrmAuftrag::actTBDruckenExecute()
{
    if (HatBeleg())
        Drucke([this] { FDruckLauf->DruckeAktuelle(false); });
}

// The same run as actTBDruckenExecute; the argument true makes it a mail.
void TfrmAuftrag::actTBSendMailExecute()
{
    if (HatBeleg())
        Drucke([this] { FDruckLauf->DruckeAktuelle(true); });
}

// Serves both the document list and the commission statement; modul and provision tell the dialog
// which one is wanted.
void TfrmAuftrag::ListeDruckDialog(const QString &modul, bool provision)
{
    // The dialog class is looked up by name in the registry. If it is not registered, the menu
    // entry does nothing.
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrListeDruck"));
    if (!cls)
        return;
    // qobject_cast yields null for a null pointer as well as for a window of another class, so the
    // one test below covers both.
    auto *dialog = qobject_cast<TfrmAtrListeDruck *>(
        GetMDIDialog(*cls, this, AtrBst(), 0, nullptr, nullptr, nullptr, 0));
    if (dialog)
        dialog->SetModul(modul, provision, ActiveGridFrame ? ActiveGridFrame->OrderByData() : TOrderByData());
}

// An open edit is posted before the right is asked. If posting fails, the short-circuit skips the
// password question and the dialog.
void TfrmAuftrag::actMenDruckeProvAbrExecute()
{
    if (PostPendingEdit() && FormPasswordOK(RechtProvision))
        ListeDruckDialog(QStringLiteral("AtrLPL"), true);
}

void TfrmAuftrag::actMenDruckeListeExecute()
{
    if (PostPendingEdit() && FormPasswordOK(RechtListe))
        ListeDruckDialog(QStringLiteral("AtrLAL"), false);
}

// Address and other labels: the current document, the marked or all listed
// ones by the print selection, in the grid's order.
void TfrmAuftrag::EtikettDrucken(std::unique_ptr<TCustomBTDrucken> drucken, const QString &modul)
{
    // The cast is unchecked, so callers must pass a class derived from TCustomDruckenBelegEtikett.
    // The raw pointer is borrowed: ExtInit has to be called before drucken is moved into
    // ShowDrucken.
    auto *etikett = static_cast<TCustomDruckenBelegEtikett *>(drucken.get());
    // Without an active grid a default-constructed order is passed. The document number and the
    // selection letter go along together, so the job knows both the current document and the
    // chosen range.
    etikett->ExtInit(AtrBst(), ActiveGridFrame ? ActiveGridFrame->OrderByData() : TOrderByData(),
                     AtrBst()->Get_LFDNR(), TBelegDruckLauf::SelektionsBuchstabe(PrintSelektion()));
    ShowDrucken(this, modul, std::move(drucken), false);
}

void TfrmAuftrag::actMenDruckeEtikettAdrExecute()
{
    // The tests run from left to right: post the open edit, ask the right, then make sure a
    // document is there, because EtikettDrucken reads its number.
    if (!PostPendingEdit() || !FormPasswordOK(RechtDrucken) || !HatBeleg())
        return;
    EtikettDrucken(std::make_unique<TDruckenAtrEtikettAdr>(QStringLiteral("E")), QStringLiteral("AtrEAdr"));
}

void TfrmAuftrag::actMenDruckeEtikettSonstigesExecute()
{
    if (!PostPendingEdit() || !FormPasswordOK(RechtSonstiges) || !HatBeleg())
        return;
    EtikettDrucken(std::make_unique<TDruckenAtrEtikettSonstiges>(QStringLiteral("E")), QStringLiteral("AtrESon"));
}

// Article labels are printed for the current document whatever the selection says, so this handler
// does not use EtikettDrucken.
void TfrmAuftrag::actMenDruckeEtikettArtExecute()
{
    if (!PostPendingEdit() || !FormPasswordOK(RechtDrucken))
        return;
    // Selection 1 fills the gap with "markierten " and gives "alle markierten Aufträge"; selection
    // 2 leaves it empty and gives "alle Aufträge". The blank belongs to the inserted word, so
    // neither text gets a double space. Printing goes on after the message.
    if (PrintSelektion() == 1 || PrintSelektion() == 2)
        MsgBox(this,
               QStringLiteral("Der Artikeletikettendruck ist nur für einen Auftrag möglich, und nicht für alle "
                              "%1Aufträge, wie von Ihnen im Menü <Drucken/Selektion> gewählt wurde. Es werden jetzt "
                              "nur die Artikel des aktuellen Auftrags gedruckt!")
                   .arg(PrintSelektion() == 1 ? QStringLiteral("markierten ") : QString()),
               MB_OK | MB_ICONINFORMATION);
    if (!HatBeleg())
        return;
    auto drucken = std::make_unique<TDruckenAtrEtikettArt>(QStringLiteral("E"));
    // Instead of a list and an order, the job gets just the number of one document.
    drucken->Init(nullptr, TOrderByData(), AtrBst()->Get_LFDNR());
    ShowDrucken(this, QStringLiteral("AtrEArt"), std::move(drucken), false);
}

// The banking service asks the mode's right itself.
void TfrmAuftrag::actMenLastschriftenExecute()
{
    // Mode 0 asks for direct debits; actMenUeberweisungenExecute sends 2 for transfers. The cast
    // makes the QVariant hold a plain QObject pointer, which a receiver can take out without
    // knowing this window class.
    ModuleRegistry().CallService(ServiceBanking,
                                 {{ArgModus, 0}, {ArgCaller, QVariant::fromValue(static_cast<QObject *>(this))}});
}

void TfrmAuftrag::actMenUeberweisungenExecute()
{
    ModuleRegistry().CallService(ServiceBanking,
                                 {{ArgModus, 2}, {ArgCaller, QVariant::fromValue(static_cast<QObject *>(this))}});
}

// A number other than 0 names the one document to export; 0 stands for the listed documents, as
// actMenExportListeExecute passes it. The list and the grid's order are handed over in both cases.
void TfrmAuftrag::ExportOeffnen(qint64 lfdnr)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrExport"));
    if (!cls)
        return;
    if (auto *form = qobject_cast<TfrmAtrExport *>(GetMDIForm(*cls, this, 0, 0, false)))
        form->Init(AtrBst(), ActiveGridFrame ? ActiveGridFrame->OrderByData() : TOrderByData(), lfdnr);
}

void TfrmAuftrag::actMenExportAktuellExecute()
{
    // Posting stands last here, so a refused right leaves an open edit as it is. The export window
    // opens after the edit has been posted.
    if (!HatBeleg() || !FormPasswordOK(RechtExport) || !PostPendingEdit())
        return;
    ExportOeffnen(AtrBst()->Get_LFDNR());
}

void TfrmAuftrag::actMenExportListeExecute()
{
    if (!HatBeleg() || !FormPasswordOK(RechtExport) || !PostPendingEdit())
        return;
    ExportOeffnen(0);
}
