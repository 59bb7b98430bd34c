/*
 * Sets the shared open-item window up for sales and adds the dunning work to it. StartCreate hands
 * the side's data to Setup, lets the base build the window and then places its own fields and menu
 * in it. A dunning letter is first checked by EinzelMahnungPruefen, whose figures go into the
 * print object. Letter and dunning run both end in WartenAuf, which locks this window until the
 * one opened for them is gone and then reads the list again.
 */
#include "documents/opatrfrm.h"

#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zddbctrls.h"
#include "controls/zdhelpcontext.h"
#include "documents/druckenmahnung.h"
#include "documents/mahnlauffrm.h"
#include "documents/opgrid.h"
#include "documents/opmahnparafrm.h"
#include "forms/zndbedits.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "posting/mahnlauf.h"
#include "posting/opmahnung.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

namespace {

constexpr int kRechtMahnungDrucken = 53255;
constexpr int kRechtMahnvorgaben = 53259;

} // namespace

TfrmOPAtr::TfrmOPAtr(QWidget *parent) : TfrmOPAtrBst(parent)
{
    setWindowTitle(QStringLiteral("Offene Posten"));
}

// Setup comes before the base's StartCreate, because the base builds from the data given there.
// The controls further down come after it, since they need panSeite and dsOffpos.
void TfrmOPAtr::StartCreate()
{
    TSeite seite;
    seite.Verkauf = true;
    seite.Offpos = TOffposAtr::GetObj();
    seite.Grid = TfraGridBase::GetGridFrame<TfraGridQG5OPAtr>(this, nullptr);
    seite.Prefix = QStringLiteral("OPAtr");
    seite.FilterID = 3;
    seite.RechtZahlung = 53261;
    seite.RechtListe = 53256;
    seite.RechtZahlungsliste = 53257;
    seite.RechtSumme = 53260;
    seite.KundenFenster = QStringLiteral("TfrmKunden");
    seite.BelegFenster = QStringLiteral("TfrmAuftrag");
    Setup(seite);
    TfrmOPAtrBst::StartCreate();
    setWindowTitle(QStringLiteral("Offene Posten"));
    NewRightIdent = 53248;
    ChangeRightIdent = 53249;
    DeleteRightIdent = 53250;

    auto *grid = new QGridLayout(panSeite);
    const char *const titel[] = {"&1. Mahnung", "2. Mahnung", "3. Mahnung", "4. Mahnung", "5. Mahnung"};
    // The index counts from 0 and the names from 1: i = 0 gives dbedtMahndatum1 on the column
    // MAHNDATUM1 in grid column 0.
    for (int i = 0; i < 5; ++i) {
        auto *edit = DBEdit(QStringLiteral("dbedtMahndatum%1").arg(i + 1), QStringLiteral("MAHNDATUM%1").arg(i + 1));
        dbedtMahndatum[std::size_t(i)] = edit;
        auto *label = new QLabel(QString::fromUtf8(titel[i]));
        label->setBuddy(edit);
        grid->addWidget(label, 0, i);
        grid->addWidget(edit, 1, i);
        // Qt sends editingFinished on leaving the field even when nothing was typed, so an
        // unmodified field is passed over. The flag is cleared before the rule runs: a message box
        // there takes the focus and would otherwise set the same rule off a second time.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, i] {
            if (!edit->isModified() || !HatPosten())
                return;
            edit->setModified(false);
            RunReportingErrors([this, edit, i] {
                // FeldVerlassen gets just the field's name, so the typed date has to be in the
                // record before the call.
                edit->DataLink().UpdateRecord();
                FeldVerlassen(QStringLiteral("MAHNDATUM%1").arg(i + 1));
            });
        });
    }
    // These columns hold the letters J and N, which the box shows as ticked and unticked.
    auto box = [this](const char *caption, const char *name, const char *feld) {
        auto *c = new TzdDBCheckBox;
        c->SetCaption(QString::fromUtf8(caption));
        c->setObjectName(QLatin1String(name));
        c->SetValueChecked(QStringLiteral("J"));
        c->SetValueUnchecked(QStringLiteral("N"));
        c->SetDataSource(dsOffpos);
        c->SetDataField(QLatin1String(feld));
        return c;
    };
    cbxAuftragssperre = box("Kunden-Auftragssperre", "cbxAuftragssperre", "ADRAUFTRAGSSPERRE");
    cbxMahnsperre = box("Kunden-Mahns&perre", "cbxMahnsperre", "ADRMAHNSPERRE");
    cbxUneinbringlich = box("Uneinbringlich", "cbxUneinbringlich", "UNEINBRINGLICH");
    grid->addWidget(cbxAuftragssperre, 2, 0, 1, 2);
    grid->addWidget(cbxMahnsperre, 2, 2, 1, 2);
    grid->addWidget(cbxUneinbringlich, 2, 4);

    actMahnungDrucken = new QAction(QStringLiteral("Ma&hnung drucken"), this);
    actMahnungEMail = new QAction(QStringLiteral("Mahnung e-maile&n"), this);
    actMahnungLoeschen = new QAction(QStringLiteral("Mahnung &löschen"), this);
    actMahnvorgaben = new QAction(QStringLiteral("Mahn&vorgaben"), this);
    actMahnlauf = new QAction(QStringLiteral("Mahnung alle fälligen OP"), this);
    const std::pair<QAction *, std::function<void()>> aktionen[] = {
        {actMahnungDrucken, [this] { MahnungDrucken(false); }},
        {actMahnungEMail, [this] { MahnungDrucken(true); }},
        {actMahnungLoeschen, [this] { MahnungLoeschen(); }},
        {actMahnvorgaben, [this] { Mahnvorgaben(); }},
        {actMahnlauf, [this] { Mahnlauf(); }},
    };
    QMenu *mahnung = AddMainMenuItem(QStringLiteral("&Mahnung"), 45);
    for (const auto &[action, handler] : aktionen) {
        // The handler is captured by value, because the array it comes from ends with StartCreate
        // while the connection lives on.
        connect(action, &QAction::triggered, this, [handler] { RunReportingErrors(handler); });
        mahnung->addAction(action);
        addAction(action);
    }
}

void TfrmOPAtr::PrintData()
{
    TfrmOPAtrBst::PrintData();
    // 30 December 1899 is day zero of the TDateTime calendar, so a date with that value counts as
    // empty although QDateTime calls it valid.
    const auto gesetzt = [](const QDateTime &d) { return d.isValid() && d.date() != QDate(1899, 12, 30); };
    cbxAuftragssperre->setVisible(HatPosten()
                                  && (gesetzt(Offpos()->Get_MAHNDATUM1()) || gesetzt(Offpos()->Get_MAHNDATUM2())));
}

// With no window to wait for, this window stays enabled. Otherwise the destroyed signal both
// unlocks it and reloads the list, so a new way of opening a window here must hand that window
// over or the list keeps its old rows.
void TfrmOPAtr::WartenAuf(QWidget *fenster)
{
    if (!fenster)
        return;
    setEnabled(false);
    connect(fenster, &QObject::destroyed, this, [this] {
        setEnabled(true);
        // The item is looked up when the other window has gone, not when it was opened; 0 means
        // that the list stood on none.
        RunReportingErrors([this] { ListeNeuOeffnen(HatPosten() ? Offpos()->Get_LFDNR() : 0, 0); });
    });
}

// Runs in a fixed order: right, discount question, saving, check, print object, print window. Each
// step can end the command, and a cancelled discount question ends it before anything is saved.
void TfrmOPAtr::MahnungDrucken(bool email)
{
    if (!HatPosten() || !FormPasswordOK(kRechtMahnungDrucken))
        return;
    TCustomOffpos &op = *Offpos();
    if (op.Get_BCD_SKONTOBETRAG() != TBcd()) {
        const int antwort = MsgBoxKeepingData(this,
                                              QStringLiteral("Bei diesem offenen Posten haben Sie Skonto eingetragen.\r\n"
                                                             "Soll der Skontowert vor dem Drucken der Mahnung gelöscht "
                                                             "werden?"),
                                              QStringLiteral("Mahnung drucken"), MB_YESNOCANCEL | MB_ICONQUESTION, mrNo);
        if (antwort == mrCancel)
            return;
        // "Nein" goes on with the discount left in the item; just "Ja" removes it.
        if (antwort == mrYes)
            OpSkontoLoeschen(op, false);
    }
    // The print object is given no more than the item's LFDNR, so changes still open on the card
    // have to be stored before the letter is built.
    DoPost();
    const TEinzelMahnung m = EinzelMahnungPruefen(op, MahnParaLesen(), ModelNow());
    switch (m.Status) {
    case TEinzelMahnungStatus::Ok: break;
    case TEinzelMahnungStatus::NichtFaellig:
        if (MsgBox(this, QStringLiteral("Bei diesem offenen Posten ist noch keine Mahnung fällig!\r\nWünschen Sie Hilfe?"),
                   MB_YESNO | MB_ICONQUESTION)
            == mrYes)
            ShowHelpContext(2440);
        return;
    case TEinzelMahnungStatus::UnterMindestbetrag:
        MsgBox(this, EinzelMahnungMeldung(m.Status), Format(QStringLiteral("%s. Mahnung"), QString::number(m.Stufe)),
               MB_OK | MB_ICONINFORMATION);
        return;
    // Any status without a case of its own stops the letter too and shows its text as a warning,
    // so a new status needs a case here only if it should behave differently.
    default: MsgBox(this, EinzelMahnungMeldung(m.Status), MB_OK | MB_ICONWARNING); return;
    }
    auto drucken = std::make_unique<TDruckenMahnung>(QStringLiteral("L"));
    TOffposMaDetail *detail = drucken->Add(op.Get_LFDNR());
    // Without a detail row nothing is printed, and the unique_ptr frees the print object on
    // return.
    if (!detail)
        return;
    // The letter takes over the level, interest and due date that the check worked out, so both
    // rest on the same figures. They are filled in before Init is called.
    detail->Mahnzinsen = m.Zinsen.Satz;
    detail->Mahnzinstage = m.Zinsen.Tage;
    detail->Mahnzinsbetrag = m.Zinsen.Betrag;
    detail->Mahnstufe = m.Stufe;
    detail->FaelligAm = m.FaelligAm;
    drucken->Init();
    WartenAuf(ShowDrucken(this, QStringLiteral("Mahnung"), std::move(drucken), email));
}

void TfrmOPAtr::MahnungLoeschen()
{
    if (!HatPosten())
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie die letzte Mahnstufe rückgängig machen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // The engine decides whether the level can be taken back. Without a dunning date the command
    // ends here; differing interest rates bring a message, but the card is drawn again afterwards
    // just as after a plain reset.
    switch (MahnungZuruecknehmen(*Offpos(), MahnParaLesen())) {
    case TMahnungZurueck::KeinMahndatum:
        MsgBox(this,
               QStringLiteral("Höchste Mahnstufe kann nicht zurückgesetzt werden, \r\nda noch keine Mahnung gedruckt "
                              "wurde! (Mahndatum leer)"),
               MB_OK | MB_ICONINFORMATION);
        return;
    case TMahnungZurueck::ZinsenAbweichend:
        MsgBox(this, QStringLiteral("Sie haben bei den Mahnstufen unterschiedliche\r\nMahnzinsen eingetragen!"),
               MB_OK | MB_ICONINFORMATION);
        break;
    case TMahnungZurueck::Zurueckgesetzt: break;
    }
    DoPrintData();
}

void TfrmOPAtr::Mahnvorgaben()
{
    if (FormPasswordOK(kRechtMahnvorgaben))
        GetMDIForm<TfrmOPMahnPara>(this);
}

void TfrmOPAtr::Mahnlauf()
{
    // Changes on the card are stored first, because the window is locked while the run is open and
    // its list is read again afterwards.
    DoPost();
    WartenAuf(GetMDIForm<TfrmMahnlauf>(this, 0, 0, true));
}
