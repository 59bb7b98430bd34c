/*
 * Shows the serial numbers of one address and chooses filter, target window and printout by the
 * kind of the address and the focused grid column. Opening runs through the base class into
 * ListeOeffnen, which empties the search field and calls Suche; the button and the return key call
 * Suche with the text typed. FSeriennummern is also the active object of the window, so HatZeile
 * has to hold before a command reads its fields.
 */
#include "addresses/adrsernrfrm.h"

#include "addresses/adressengrid.h"
#include "addresses/druckenadressen.h"
#include "forms/znformrights.h"
#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "db/field.h"
#include "forms/artsernrloeschen.h"
#include "forms/moduleregistry.h"
#include "forms/positionsbefehle.h"
#include "forms/zngridbasefra.h"
#include "model/adressen.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmAdrSernr::TfrmAdrSernr(QWidget *parent) : TfrmAdrNebenfenster(parent)
{
    setWindowTitle(QStringLiteral("Seriennummern"));
}

void TfrmAdrSernr::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    setObjectName(QStringLiteral("frmAdrSernr"));
    AllowEdit = AllowDelete = true;
    auto *suchzeile = new QHBoxLayout;
    edtSeriennr = new QLineEdit(this);
    edtSeriennr->setObjectName(QStringLiteral("edtSeriennr"));
    auto *suche = new QPushButton(QStringLiteral("Su&che beginnen"), this);
    suchzeile->addWidget(new QLabel(QStringLiteral("Seriennr."), this));
    suchzeile->addWidget(edtSeriennr);
    suchzeile->addWidget(suche);
    suchzeile->addStretch();
    Inhalt->addLayout(suchzeile);
    connect(suche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Suche(); }); });
    // Return in the field and the button run the same search, both through RunReportingErrors,
    // since Qt does not support exceptions leaving a slot.
    connect(edtSeriennr, &QLineEdit::returnPressed, this, [this] { RunReportingErrors([this] { Suche(); }); });

    FSeriennummern = TArtsernr::GetObj();
    FSeriennummern->AutoLock = FSeriennummern->AutoRefresh = FSeriennummern->AutoTransaction = true;
    TAdressen *adresse = TAdressen::GetObj();
    adresse->EnableSingleDS();
    SetObjekte(adresse, FSeriennummern, TfraGridBase::GetGridFrame<TfraGridQG5AdrSernr>(this, FSeriennummern));
    ActiveGridFrame->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { GeheZu(); }); };

    // Whatever is already connected to the action's triggered signal is removed first, so that one
    // click runs only the handler given here.
    const auto ersetze = [this](QAction *action, void (TfrmAdrSernr::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    ersetze(actTBDelete, &TfrmAdrSernr::Loeschen);
    ersetze(actTBGoto, &TfrmAdrSernr::GeheZu);
    ersetze(actTBSernrPosition, &TfrmAdrSernr::SernrZuPosition);
    ersetze(actTBDrucken, &TfrmAdrSernr::Drucken);
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBChange, actTBDelete, actTBGoto});
    CreateToolbarButton(actTBSernrPosition, true);
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
    // The document's serial-number window once it is part of the program.
    actTBSernrPosition->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrBstSernr")) != nullptr);
    resize(820, 480);
}

void TfrmAdrSernr::StartDestroy()
{
    TfrmAdrNebenfenster::StartDestroy();
    // Only the pointer is dropped here; this method does not release the object itself.
    FSeriennummern = nullptr;
}

void TfrmAdrSernr::OpenMDIForm(qint64 lfdnr)
{
    TfrmAdrNebenfenster::OpenMDIForm(lfdnr);
    if (!HatAdresse()) {
        // The zero timer closes the window from the event loop, after the opening call has
        // returned, and not in the middle of it. With the window as context, the call lapses if
        // the window is destroyed earlier.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    setWindowTitle(IstKunde() ? QStringLiteral("Seriennummern eines Kunden")
                              : QStringLiteral("Seriennummern eines Lieferanten"));
}

bool TfrmAdrSernr::IstKunde() const
{
    // HatAdresse comes first so that the kind is read only from an existing row. Blanks and case
    // do not count: "k " is a customer too.
    return HatAdresse() && Adresse()->Get_ART().trimmed().toUpper() == u"K";
}

void TfrmAdrSernr::ListeOeffnen()
{
    edtSeriennr->clear();
    Suche();
}

void TfrmAdrSernr::Suche()
{
    // The filter is built anew for each search, because the address now shown decides which of the
    // two address filters is set.
    FSeriennummern->Close();
    FSeriennummern->InitFilter();
    // No address: a filter that finds nothing.
    const qint64 adresse = HatAdresse() ? Adresse()->Get_LFDNR() : -1;
    // IstKunde is false without an address, so the second test is needed to send the -1 to the
    // customer filter.
    if (IstKunde() || !HatAdresse())
        FSeriennummern->Set_FltKundenLfdnr(adresse);
    else
        FSeriennummern->Set_FltLieferantenLfdnr(adresse);
    FSeriennummern->Set_FltTeilSeriennr(edtSeriennr->text().trimmed());
    FSeriennummern->Open();
}

bool TfrmAdrSernr::DoEdit()
{
    if (!HatZeile())
        return false;
    const TFormClass *dialog = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtsernrEdit"));
    if (!dialog)
        return false;
    // The dialog gets the list's own object and the record number of the current row. Without a
    // row or a registered dialog class the method returns false before this point.
    GetMDIDialog(*dialog, this, FSeriennummern, FSeriennummern->Get_LFDNR(), nullptr, nullptr, nullptr, 1);
    return true;
}

void TfrmAdrSernr::Loeschen()
{
    // The order matters: without a row no password is asked for, and a DeleteRightIdent of 0 skips
    // the password check altogether.
    if (!HatZeile() || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
        return;
    ArtsernrLoeschen(this, *FSeriennummern);
}

bool TfrmAdrSernr::EinkaufsSpalte() const
{
    // No focused column gives an empty name, which counts as not being the purchase side.
    const TField *feld = ActiveGridFrame->FocusedField();
    const QString spalte = feld ? feld->FieldName() : QString();
    return spalte == u"BSTAUFTRAGNR" || spalte == u"DATUMEINKAUF";
}

void TfrmAdrSernr::GeheZu()
{
    if (!HatZeile())
        return;
    const TField *feld = ActiveGridFrame->FocusedField();
    const QString spalte = feld ? feld->FieldName() : QString();
    const TArtsernr &s = *FSeriennummern;
    // A column without a document falls through to the article. Example: the focus is on
    // DATUMVERKAUF and ATRLFDNR is 0, so both document branches fail and the article opens if
    // ARTIKELLFDNR is above 0; otherwise nothing happens.
    if ((spalte == u"ATRAUFTRAGNR" || spalte == u"DATUMVERKAUF") && s.Get_ATRLFDNR() > 0)
        ZeigeBelegPosition(QStringLiteral("TfrmAuftrag"), this, s.Get_ATRLFDNR(), s.Get_ATRPOSLFDNR());
    else if (EinkaufsSpalte() && s.Get_BSTLFDNR() > 0)
        ZeigeBelegPosition(QStringLiteral("TfrmBestellung"), this, s.Get_BSTLFDNR(), s.Get_BSTPOSLFDNR());
    else if (s.Get_ARTIKELLFDNR() > 0)
        OeffneFenster(QStringLiteral("TfrmArtikel"), this, s.Get_ARTIKELLFDNR());
}

void TfrmAdrSernr::SernrZuPosition()
{
    if (!HatZeile())
        return;
    const TArtsernr &s = *FSeriennummern;
    const bool einkauf = EinkaufsSpalte();
    // Every column except the two purchase ones leads to the sales document. Unlike GeheZu there
    // is no fallback: a key of 0 does nothing.
    const qint64 beleg = einkauf ? s.Get_BSTLFDNR() : s.Get_ATRLFDNR();
    if (beleg > 0)
        ZeigeBelegPosition(QStringLiteral("TfrmAtrBstSernr"), this, beleg,
                           einkauf ? s.Get_BSTPOSLFDNR() : s.Get_ATRPOSLFDNR());
}

void TfrmAdrSernr::Drucken()
{
    if (!HatAdresse())
        return;
    const QString art = Adresse()->Get_ART().trimmed().toUpper();
    std::unique_ptr<TCustomDruckenSernr> drucken;
    if (art == u"K")
        drucken = std::make_unique<TDruckenKunSernr>(QStringLiteral("L"));
    else if (art == u"L")
        drucken = std::make_unique<TDruckenLfrSernr>(QStringLiteral("L"));
    else
        return;
    // ExtInit has to come before ShowDrucken, since std::move hands the print object over and
    // drucken must not be used afterwards. The grid's current order is passed along with the list.
    drucken->ExtInit(Adresse(), FSeriennummern, ActiveGridFrame->OrderByData(), Adresse()->Get_LFDNR());
    ShowDrucken(this, art == u"K" ? QStringLiteral("KunSernr") : QStringLiteral("LfrSernr"), std::move(drucken),
                false);
}
