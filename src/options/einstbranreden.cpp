/*
 * Shows the list of letter salutations with buttons to add, change and delete them and to update
 * all addresses, and places it on the first address page above that page's own settings. The list
 * gets its database object only when the page is first loaded, through LSAdressen1 and Laden; the
 * handlers for single entries use that object unchecked and so rely on it. Their changes go
 * through the object at once, while the check boxes and the clipboard mask wait for the page's
 * save. After a confirmed edit or a deletion the shared salutations are marked for rereading.
 */
#include "options/einstbranreden.h"

#include "base/zdmsgbox.h"
#include "forms/setupcontrols.h"
#include "forms/znbaseeditdlg.h"
#include "forms/znprogressform.h"
#include "options/branredeeditfrm.h"
#include "options/briefanredenlauf.h"
#include "options/einstellungenfrm.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace Options {

namespace {

// Without the globals there is no shared list to mark, so the call is skipped.
void AnredenNeuLesen()
{
    if (BTGlobalsExist())
        BTGBrAnrede().MustReload();
}

} // namespace

// Keeps a reference to the page, which must outlive this widget. The grid has no data source until
// Laden runs.
TEinstBrAnreden::TEinstBrAnreden(TEinstSeite &page, QWidget *parent) : QWidget(parent), FPage(page)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grdBrAnrede = TfraGridBase::GetGridFrame<TfraGridQG5BrAnrede>(this, nullptr);
    grdBrAnrede->setObjectName(QStringLiteral("grdBrAnrede"));
    layout->addWidget(grdBrAnrede);
    auto *knoepfe = new QHBoxLayout;
    btnBrAnredeNeu = page.Knopf(knoepfe, QStringLiteral("Neu"), "btnBrAnredeNeu", [this] { btnBrAnredeNeuClick(); });
    btnBrAnredeChange =
        page.Knopf(knoepfe, QStringLiteral("Ändern"), "btnBrAnredeChange", [this] { btnBrAnredeChangeClick(); });
    btnBrAnredeDelete =
        page.Knopf(knoepfe, QStringLiteral("Löschen"), "btnBrAnredeDelete", [this] { btnBrAnredeDeleteClick(); });
    // The stretch pushes the button for all addresses to the far end, apart from those that act on
    // a single entry.
    knoepfe->addStretch();
    btnAllBrAnrede = page.Knopf(knoepfe, QStringLiteral("Alle Briefanreden &aktualisieren"), "btnAllBrAnrede",
                                [this] { btnAllBrAnredeClick(); });
    layout->addLayout(knoepfe);
}

// The body runs before FBrAnrede is released as a member, and QWidget's destructor deletes the
// child grid later still. Without this call the grid would meanwhile point to an object already
// given back.
TEinstBrAnreden::~TEinstBrAnreden()
{
    // The list lets go before the object goes back to its pool.
    grdBrAnrede->SetDataSource(nullptr);
}

// Later loads return at once, so the object and the grid's link to it last as long as the widget.
void TEinstBrAnreden::Laden()
{
    if (FBrAnrede)
        return;
    FBrAnrede = TBrAnrede::GetObjHandle();
    OpenEinstObjekt(*FBrAnrede);
    FBrAnrede->SetDefaults(true, false);
    grdBrAnrede->SetDataSource(FBrAnrede.get());
}

// The caller has to put the object into insert or edit mode first. If the dialog is not confirmed,
// the shared list is left alone.
void TEinstBrAnreden::Bearbeiten()
{
    if (TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmBrAnredeEdit>(), FBrAnrede.get(), nullptr))
        AnredenNeuLesen();
}

// Needs no check for a current record, unlike changing and deleting, since a new entry can be
// added to an empty list.
void TEinstBrAnreden::btnBrAnredeNeuClick()
{
    FBrAnrede->Insert();
    Bearbeiten();
}

void TEinstBrAnreden::btnBrAnredeChangeClick()
{
    if (!FBrAnrede->ExistsDS())
        return;
    FBrAnrede->Edit();
    Bearbeiten();
}

void TEinstBrAnreden::btnBrAnredeDeleteClick()
{
    if (!FBrAnrede->ExistsDS())
        return;
    // The fallback entry is protected in any spelling of its case, "SONST" as well as "sonst", and
    // is refused before the question is asked.
    if (FBrAnrede->Get_ANREDE().compare(QLatin1String("Sonst"), Qt::CaseInsensitive) == 0) {
        MsgBox(this, QStringLiteral("Dieser Vorgabewert kann nicht gelöscht werden."), MB_OK | MB_ICONWARNING);
        return;
    }
    // Any answer but mrYes keeps the entry.
    if (MsgBoxKeepingData(this, QStringLiteral("Wollen Sie die Briefanrede wirklich löschen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    FBrAnrede->Delete();
    AnredenNeuLesen();
}

void TEinstBrAnreden::btnAllBrAnredeClick()
{
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie wirklich die Briefanrede aller Adressen aktualisieren?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // Keeps the user from operating the dialog while the addresses are being updated.
    FPage.Dialog.setEnabled(false);
    // The guard undoes this on each way out, also when the run throws. The dialog is enabled
    // before the progress window goes, so that it can take the focus again.
    const auto ende = qScopeGuard([this] {
        FPage.Dialog.setEnabled(true);
        StopProgressForm();
    });
    // The run reports its number of steps to the first function, which opens the progress window,
    // and gets the result of StepProgressForm back from the second.
    BriefanredenAktualisieren(
        [](int seiten) { StartProgressForm(QStringLiteral("Briefanreden werden aktualisiert"), seiten, 1); },
        [] { return StepProgressForm(); });
}

// ---- "Adressen" / "Einstellungen 1/2" -----------------------------------------------------------

TEinstAdressen1::TEinstAdressen1(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Adressen - Einstellungen 1/2"))
{
    QGridLayout *oben = Gruppe(QString());
    // The group box becomes the Qt parent and deletes the frame with itself. Passing *this is
    // possible here because the TEinstSeite base is already complete, and the frame's constructor
    // uses it to make its buttons.
    fraBrAnreden = new TEinstBrAnreden(*this, oben->parentWidget());
    fraBrAnreden->setObjectName(QStringLiteral("fraBrAnreden"));
    oben->addWidget(fraBrAnreden, 0, 0);
    chkAdrBrAnredeAbfrage =
        Box(oben, QStringLiteral("Abfrage ausführen vor automatischer &Änderung der Briefanrede"));
    QGridLayout *kontakt =
        Gruppe(QStringLiteral("Adressfeld \"Letzter Kontakt\" automatisch aktualisieren ..."));
    chkLetzterKontaktOnChange = Box(kontakt, QStringLiteral("bei Änderung der Adressdaten"));
    chkLetzterKontaktOnPrtEtikett = Box(kontakt, QStringLiteral("beim Drucken von Etiketten"));
    chkLetzterKontaktOnKontakt = Box(kontakt, QStringLiteral("beim Erstellen eines Kontaktes"));
    QGridLayout *maske = Gruppe(QStringLiteral("Adressmaske für Kopieren in die Zwischenablage"));
    memAdrClpbdCopy = new QPlainTextEdit(maske->parentWidget());
    // The bound controls are named by their keys.
    memAdrClpbdCopy->setObjectName(QStringLiteral("AdrClpbdCopy"));
    chkAdrBrAnredeAbfrage->setObjectName(QStringLiteral("AdrBrAnredeAbfrage"));
    chkLetzterKontaktOnChange->setObjectName(QStringLiteral("AdrLetzterKontaktOnChange"));
    chkLetzterKontaktOnPrtEtikett->setObjectName(QStringLiteral("AdrLetzterKontaktOnPrtEtikett"));
    chkLetzterKontaktOnKontakt->setObjectName(QStringLiteral("AdrLetzterKontaktOnKontakt"));
    maske->addWidget(memAdrClpbdCopy, 0, 0);
}

void TEinstAdressen1::LSAdressen1(bool load)
{
    TBTSetup &setup = UserSetup();
    LSB(setup, load, QStringLiteral("AdrBrAnredeAbfrage"), chkAdrBrAnredeAbfrage);
    LSB(setup, load, QStringLiteral("AdrLetzterKontaktOnChange"), chkLetzterKontaktOnChange);
    LSB(setup, load, QStringLiteral("AdrLetzterKontaktOnPrtEtikett"), chkLetzterKontaktOnPrtEtikett);
    LSB(setup, load, QStringLiteral("AdrLetzterKontaktOnKontakt"), chkLetzterKontaktOnKontakt);
    // The mask is kept in UserSetupBin(), not in the store of the check boxes.
    LSS(UserSetupBin(), load, QStringLiteral("AdrClpbdCopy"), *memAdrClpbdCopy);
    // Only loading concerns the list; on save there is nothing left to write for it.
    if (load)
        fraBrAnreden->Laden();
}

TEinstPage MakeEinstAdressen1(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstAdressen1(dialog);
    return MakeEinstPage(page, &TEinstAdressen1::LSAdressen1);
}

} // namespace Options
