/*
 * Fills a grid with the contact persons of one address and runs the user's commands on the current
 * row. StartCreate takes the person object and builds grid and toolbar on it, AfterCreate adds the
 * mark store, PrintMasterData loads the rows of the current address, and StartDestroy takes it all
 * down in reverse. The edit dialog gets the window's own object, so both work on the same row.
 * Commands check for a row first, and those that hand on a key also save a pending edit. The free
 * functions at the end do the work without knowing the window.
 */
#include "addresses/ansprechfrm.h"

#include "addresses/ansprecheditfrm.h"
#include "addresses/druckenadressen.h"
#include "addresses/kontakteeditfrm.h"
#include "addresses/kontaktefrm.h"
#include "addresses/kontaktfenster.h"
#include "base/sendmail.h"
#include "base/zdappexception.h"
#include "db/prgdata.h"
#include "forms/phonedial.h"
#include "model/ansprechregeln.h"
#include "printwindows/druckenfrm.h"
#include "schema/markobj.h"
#include "shell/btkvcommands.h"

#include <QAction>
#include <QVBoxLayout>

void TfraGridQG5Ansprech::StartCreate()
{
    TfraGridQG5::StartCreate();
    KontaktGrid(*this, "grdAnsprech", true,
                {{"ANREDE", "Anrede", 60},
                 {"TITEL", "Titel", 50},
                 {"VORNAME", "Vorname", 90},
                 {"NAME", "Name", 110},
                 {"ABTEILUNG", "Abteilung", 90},
                 {"POS", "Position", 90},
                 {"TELEFON1", "Telefon", 90},
                 {"TELEFON2", "Handy", 90},
                 {"FAX", "Fax", 90},
                 {"EMAIL", "E-Mail", 120},
                 {"BRIEFANREDE", "Briefanrede", 140},
                 {"GEBURTSTAG", "Geburtstag", 80},
                 {"FREIFELD1", "Freifeld 1", 80},
                 {"SERIENBRIEFLETZTER", "Letzter S-Brief", 80},
                 {"SERIENBRIEFSPERRE", "S-Brief-Sperre", 40},
                 {"SERIENEMAILLETZTE", "Letzte S-E-Mail", 80},
                 {"SERIENEMAILSPERRE", "S-EMail-Sperre", 40}});
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
}

TfrmAnsprech::TfrmAnsprech(QWidget *parent) : TfrmAdresseDetail(parent)
{
    setWindowTitle(QStringLiteral("Ansprechpartner"));
}

TfrmAnsprech::~TfrmAnsprech() = default;

bool TfrmAnsprech::HatAnsprech() const
{
    // The order of the tests matters: the handle is empty before StartCreate and after
    // StartDestroy, and the dataset is asked for a row once it is known to be active.
    return FAnsprech && FAnsprech->Get_Active() && FAnsprech->ExistsDS();
}

void TfrmAnsprech::StartCreate()
{
    TfrmAdresseDetail::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    DeleteQuestion = QStringLiteral("Möchten Sie diesen Ansprechpartner wirklich löschen?");
    // The object comes before the grid, because the grid frame and ActiveZNDBObj keep plain
    // pointers to it while FAnsprech holds the handle.
    FAnsprech = TAnsprech::GetObjHandle();
    EditSchalterAn(*FAnsprech);
    ActiveZNDBObj = FAnsprech.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5Ansprech>(this, FAnsprech.get());
    grid->DBObject = FAnsprech.get();
    layout->addWidget(grid);
    ActiveGridFrame = grid;
    grid->OnGridDblClick = [this](QObject *) { KontaktDoppelklick(*this); };
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBSendMail});
    AddToolbar({3});
    CreateToolbarButtons({actTBTelefon, actTBNeueAufgabe, actTBNeuerTermin, actTBNeuerKontakt, actTBDrucken,
                          actTBClose});
    CreateHelpButton();
    // Ties a toolbar action to a member function and runs it inside RunReportingErrors, so an
    // error raised by a command is handled there and does not leave the Qt slot.
    const auto verbinde = [this](QAction *action, void (TfrmAnsprech::*befehl)()) {
        connect(action, &QAction::triggered, this, [this, befehl] { RunReportingErrors([this, befehl] { (this->*befehl)(); }); });
    };
    verbinde(actTBSendMail, &TfrmAnsprech::EMail);
    verbinde(actTBTelefon, &TfrmAnsprech::Telefon);
    verbinde(actTBNeueAufgabe, &TfrmAnsprech::NeueAufgabe);
    verbinde(actTBNeuerTermin, &TfrmAnsprech::NeuerTermin);
    verbinde(actTBNeuerKontakt, &TfrmAnsprech::NeuerKontakt);
    verbinde(actTBDrucken, &TfrmAnsprech::Drucken);
}

void TfrmAnsprech::AfterCreate()
{
    // Needs the provider of FAnsprech, so this cannot move ahead of StartCreate. The store is
    // opened and given to the grid before the inherited AfterCreate runs.
    FMark = std::make_unique<TMark>(&FAnsprech->ZNDBProvider());
    FMark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    FMark->Set_ListField(QStringLiteral("MANSPRECHLFDNR"));
    FMark->BoundObject = FAnsprech.get();
    FMark->Open();
    ActiveGridFrame->Mark = FMark.get();
    TfrmAdresseDetail::AfterCreate();
}

void TfrmAnsprech::StartDestroy()
{
    TfrmAdresseDetail::StartDestroy();
    // The grid holds a plain pointer to the mark store, so it is cleared before the store is
    // freed. The store in turn is bound to FAnsprech and must go before that handle is released.
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = nullptr;
    FMark.reset();
    ActiveZNDBObj = nullptr;
    FKontakte.reset();
    FAnsprech.reset();
}

void TfrmAnsprech::PrintMasterData()
{
    TfrmAdresseDetail::PrintMasterData();
    if (!HatAdresse())
        return;
    // Without an address the method has already returned and the person object is left as it was.
    // Otherwise the filter is started afresh, so that the address number is set on a reset filter
    // before opening.
    FAnsprech->InitFilter();
    FAnsprech->Set_FltAdressenLfdnr(AdressenLfdnr());
    FAnsprech->Open();
}

void TfrmAnsprech::OeffneDialog(quint8 modus)
{
    // The cast holds because the same class is passed as the form class. DoNew passes mode 2 and
    // DoEdit mode 0. The dialog borrows person, address and marks; the window stays their owner.
    auto *dialog = static_cast<TfrmAnsprechEdit *>(GetMDIDialog(TFormClass::Of<TfrmAnsprechEdit>(), this,
                                                                 FAnsprech.get(), 0, ActiveGridFrame, Adresse(),
                                                                 nullptr, modus));
    if (dialog)
        dialog->SetMark(FMark.get());
}

void TfrmAnsprech::DoNew()
{
    if (HatAdresse())
        OeffneDialog(2);
}

bool TfrmAnsprech::DoEdit()
{
    // The inherited DoEdit is asked only when there is a person, and its refusal keeps the dialog
    // closed.
    if (!HatAnsprech() || !TfrmAdresseDetail::DoEdit())
        return false;
    OeffneDialog(0);
    return true;
}

void TfrmAnsprech::Telefon()
{
    if (HatAnsprech())
        AnsprechWaehlen(*FAnsprech, QString());
}

void TfrmAnsprech::EMail()
{
    if (HatAnsprech())
        SendMail(FAnsprech->Get_EMAIL());
}

void TfrmAnsprech::NeueAufgabe()
{
    // PostPendingEdit comes first because AnsprechAnKuvara passes on just the LFDNR; unsaved input
    // would not travel with it. If saving is refused, nothing is sent.
    if (HatAnsprech() && PostPendingEdit())
        AnsprechAnKuvara(*FAnsprech, bcNewTaskByCP);
}

void TfrmAnsprech::NeuerTermin()
{
    if (HatAnsprech() && PostPendingEdit())
        AnsprechAnKuvara(*FAnsprech, bcNewAppmntByCP);
}

void TfrmAnsprech::NeuerKontakt()
{
    if (HatAnsprech() && PostPendingEdit())
        AnsprechNeuerKontakt(*this, *FAnsprech, FKontakte);
}

void TfrmAnsprech::Drucken()
{
    if (!HatAdresse() || !PostPendingEdit())
        return;
    // SimplePrint receives a factory and not a print object; the factory is called with the print
    // type. That type ends in the kind of address, so kind K gives "AnsprechK".
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenAnsprech>(typ);
    };
    SimplePrint(this, klasse, QStringLiteral("Ansprech") + AdressenArt(), QStringLiteral("L"), AdressenLfdnr(), Adresse(),
                ActiveGridFrame->OrderByData());
}

void AnsprechWaehlen(TAnsprech &ansprech, const QString &nummer)
{
    // Any state other than browsing is posted first, so the dialling window shows saved values.
    // This is why Telefon needs no PostPendingEdit of its own.
    if (ansprech.State() != TDataSetState::dsBrowse)
        ansprech.Post();
    const TWahlNummern wahl = WahlNummern(ansprech.Get_TELEFON1(), ansprech.Get_TELEFON2(), nummer);
    const QString info = QStringLiteral("Vorname\t") + ansprech.Get_VORNAME() + QStringLiteral("\nName\t")
                         + ansprech.Get_NAME();
    // The outer trim removes the joining blank when one part is empty: no first name and "Meyer"
    // give " Meyer" and then "Meyer".
    const QString ap = (ansprech.Get_VORNAME().trimmed() + QLatin1Char(' ') + ansprech.Get_NAME().trimmed()).trimmed();
    PhoneDialDlg(QStringLiteral("Ansprechpartner"), wahl.Kandidaten, wahl.Nummer, info, ansprech.Get_EMAIL(),
                 ansprech.Get_ADRESSENLFDNR(), ap);
}

void AnsprechAnKuvara(TAnsprech &ansprech, int befehl)
{
    SendeAnKuvara(befehl, ansprech.Get_LFDNR());
}

void AnsprechNeuerKontakt(TfrmZNBaseMDI &caller, TAnsprech &ansprech, TZNObjHandle<TKontakte> &kontakte)
{
    // The handle is created on the first call and reused later. The dialog gets its plain pointer,
    // so the caller must keep the handle for as long as the dialog uses it.
    if (!kontakte) {
        kontakte = TKontakte::GetObjHandle();
        EditSchalterAn(*kontakte);
    }
    // Opened without rows on each call, since mode 2 starts a new contact and contacts from an
    // earlier call must not be in the set.
    kontakte->OpenEmpty();
    GetMDIDialog(TFormClass::Of<TfrmKontakteEdit>(), &caller, kontakte.get(), 0, nullptr, &ansprech, nullptr, 2);
}
