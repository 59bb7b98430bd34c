// The sales window's header extras: price group, commission basis, the
// customer's remark, delivery address and representative, the kind dates,
// the margin below the positions and the signed toolbar buttons.

#include "documents/auftrag.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "controls/formhelpers.h"
#include "controls/verovecontrols.h"
#include "controls/zddbctrls.h"
#include "controls/zdspeedbutton.h"
#include "db/prgdata.h"
#include "documents/auftragfilter.h"
#include "documents/atrbstnummer.h"
#include "documents/belegpanels.h"
#include "documents/formularpoolbelege.h"
#include "forms/btmod.h"
#include "forms/moduleregistry.h"
#include "forms/splitterhoehen.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "posting/atrpostree.h"
#include "schema/miscdbmod.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The dates of the kinds that lead to an invoice, in kind order.
struct TArtDatum {
    // Feld is read as Latin-1 and serves as field name and as part of the object name.
    // Beschriftung is read as UTF-8, so a caption may hold umlauts.
    const char *Feld, *Beschriftung;
};
// Entry i belongs to document kind i + 1. PrintKopfExtras relies on this when it hides the date of
// the document's own kind.
constexpr std::array<TArtDatum, 4> kArtDaten{{{"ANDATUM", "Angebot"},
                                               {"ABDATUM", "Auftragsbest."},
                                               {"LSDATUM", "Lieferschein"},
                                               {"RGDATUM", "Rechnung"}}};

} // namespace

// Builds the widgets without connecting them; ConnectKopfExtras does that afterwards. The panels
// panKartei, tsKopfdaten, tsMehr and panSumme must already have grid layouts, since the casts to
// QGridLayout are unchecked.
void TfrmAuftrag::CreateKopfExtras()
{
    auto *kopf = static_cast<QGridLayout *>(panKartei->layout());
    // The first free row, read before anything is added. The extras take this row and the two
    // below it.
    const int zeile = kopf->rowCount();
    kopf->addWidget(new QLabel(QStringLiteral("Preisgruppe")), zeile, 0);
    auto *gruppen = new QHBoxLayout;
    // Box i stands for price group i + 1, in its caption, its object name and the value stored
    // later.
    for (int i = 0; i < 4; ++i) {
        cbxPreisgruppe[size_t(i)] = new QCheckBox(QString::number(i + 1));
        cbxPreisgruppe[size_t(i)]->setObjectName(QStringLiteral("cbxPreisgruppe%1").arg(i + 1));
        gruppen->addWidget(cbxPreisgruppe[size_t(i)]);
    }
    kopf->addLayout(gruppen, zeile, 1, 1, 2);
    edtLieferadresse = new QLineEdit;
    edtLieferadresse->setObjectName(QStringLiteral("edtLieferadresse"));
    // Typing is blocked because the field shows a joined value. The address changes through the
    // button, its menu or the detail search.
    edtLieferadresse->setReadOnly(true);
    // The button picks a delivery address of the customer; its menu also removes it.
    btnLieferadresse = new QToolButton;
    btnLieferadresse->setObjectName(QStringLiteral("btnLieferadresse"));
    btnLieferadresse->setText(QStringLiteral("..."));
    // With this mode a click on the button itself emits clicked, while the arrow opens the menu.
    // The two parts can therefore do different things.
    btnLieferadresse->setPopupMode(QToolButton::MenuButtonPopup);
    auto *lieferadressen = new QMenu(btnLieferadresse);
    actLieferadresseWaehlen = lieferadressen->addAction(QStringLiteral("Lieferadresse wählen"));
    actLieferadresseWaehlen->setObjectName(QStringLiteral("actLieferadresseWaehlen"));
    actKeineLieferadresse = lieferadressen->addAction(QStringLiteral("Keine Lieferadresse"));
    actKeineLieferadresse->setObjectName(QStringLiteral("actKeineLieferadresse"));
    btnLieferadresse->setMenu(lieferadressen);
    kopf->addWidget(new QLabel(QStringLiteral("Lieferadresse")), zeile, 3);
    auto *lieferadresse = new QHBoxLayout;
    lieferadresse->addWidget(edtLieferadresse, 1);
    lieferadresse->addWidget(btnLieferadresse);
    kopf->addLayout(lieferadresse, zeile, 4);
    edtVertreter = new QLineEdit;
    edtVertreter->setObjectName(QStringLiteral("edtVertreter"));
    edtVertreter->setReadOnly(true);
    btnVertreter = new QToolButton;
    btnVertreter->setObjectName(QStringLiteral("btnVertreter"));
    btnVertreter->setText(QStringLiteral("..."));
    // A click on the button picks a representative; the menu behind the arrow removes him.
    btnVertreter->setPopupMode(QToolButton::MenuButtonPopup);
    auto *vertreter = new QMenu(btnVertreter);
    actKeinVertreter = vertreter->addAction(QStringLiteral("Keinen Vertreter"));
    actKeinVertreter->setObjectName(QStringLiteral("actKeinVertreter"));
    btnVertreter->setMenu(vertreter);
    lblVertreter = new QLabel;
    lblVertreter->setObjectName(QStringLiteral("lblVertreter"));
    kopf->addWidget(new QLabel(QStringLiteral("Vertreternr.")), zeile + 1, 0);
    kopf->addWidget(edtVertreter, zeile + 1, 1);
    kopf->addWidget(btnVertreter, zeile + 1, 2);
    kopf->addWidget(lblVertreter, zeile + 1, 3, 1, 3);

    // Columns 4 and 5, over eight rows, put the extras to the right of the fields already on the
    // page.
    static_cast<QGridLayout *>(tsKopfdaten->layout())->addWidget(CreateKopfdatenExtras(), 0, 4, 8, 2);
    // The customer's remark below the card's pages.
    panBemerkung = new QWidget;
    panBemerkung->setObjectName(QStringLiteral("panBemerkung"));
    auto *bemerkung = new QVBoxLayout(panBemerkung);
    bemerkung->setContentsMargins(0, 0, 0, 0);
    memKunBemerkung = new QPlainTextEdit;
    memKunBemerkung->setObjectName(QStringLiteral("memKunBemerkung"));
    lblKunBemerkung = Beschriftung(QStringLiteral("Kunden-Bemerkung"), memKunBemerkung);
    lblKunBemerkung->setObjectName(QStringLiteral("lblKunBemerkung"));
    bemerkung->addWidget(lblKunBemerkung);
    bemerkung->addWidget(memKunBemerkung);
    KarteiSplitter(panBemerkung);

    kopf->addWidget(CreateGedrucktAls(), zeile + 2, 0, 1, 6);
    auto *mehr = static_cast<QGridLayout *>(tsMehr->layout());
    // Spanning the present number of rows puts the group beside the existing fields without adding
    // rows, so the next line reads the same rowCount.
    mehr->addWidget(CreateMehrStatus(), 0, 2, mehr->rowCount(), 1, Qt::AlignTop);
    mehr->addWidget(CreateMehrSummen(), 0, 3, mehr->rowCount(), 1, Qt::AlignTop);

    auto *summe = static_cast<QGridLayout *>(panSumme->layout());
    // Taken once, so that the caption, amount and percentage of the margin share a row.
    // panSummeClick depends on that row when it compares the height of a click with the caption.
    const int s = summe->rowCount();
    lblErtrag = new QLabel(QStringLiteral("Ertrag"));
    lblErtrag->setObjectName(QStringLiteral("lblErtrag"));
    lblErtragWert = new QLabel;
    lblErtragWert->setObjectName(QStringLiteral("lblErtragWert"));
    lblErtragProz = new QLabel;
    lblErtragProz->setObjectName(QStringLiteral("lblErtragProz"));
    summe->addWidget(lblErtrag, s, 0);
    summe->addWidget(lblErtragWert, s, 1);
    summe->addWidget(lblErtragProz, s, 2);
    // Hidden by a click, the margin keeps its place: a click there shows it again.
    for (QLabel *label : {lblErtrag, lblErtragWert, lblErtragProz}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
}

// One box per kind says as what the document was printed. The index ties code and field together:
// i = 3 gives the caption "RG", the name "cbxAtrTyp4" and the field ATRTYP4. Reordering
// kAuftragArtKuerzel would put wrong captions on the fields.
QWidget *TfrmAuftrag::CreateGedrucktAls()
{
    panGedrucktAls = new QWidget;
    panGedrucktAls->setObjectName(QStringLiteral("panGedrucktAls"));
    auto *zeile = new QHBoxLayout(panGedrucktAls);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(new QLabel(QStringLiteral("gedruckt als")));
    for (int i = 0; i < 6; ++i) {
        cbxAtrTyp[size_t(i)] = BelegBox(dsAuftrag, kAuftragArtKuerzel[size_t(i)],
                                        QStringLiteral("cbxAtrTyp%1").arg(i + 1), QStringLiteral("ATRTYP%1").arg(i + 1));
        zeile->addWidget(cbxAtrTyp[size_t(i)]);
    }
    zeile->addStretch(1);
    return panGedrucktAls;
}

// Posted, open item, paid, collective invoice, and the bank file and accounting hand-over with date and user.
QWidget *TfrmAuftrag::CreateMehrStatus()
{
    auto *gruppe = new QGroupBox;
    gruppe->setObjectName(QStringLiteral("grpStatus"));
    auto *grid = new QGridLayout(gruppe);
    cbxGebucht = BelegBox(dsAuftrag, QStringLiteral("Artikelmenge und -Umsatz gebucht"), QStringLiteral("cbxGebucht"),
                          QStringLiteral("GEBUCHT"));
    cbxOPAngelegt = BelegBox(dsAuftrag, QStringLiteral("offene Posten wurden angelegt"),
                             QStringLiteral("cbxOPAngelegt"), QStringLiteral("OPANGELEGT"));
    cbxAlsBezahlt = BelegBox(dsAuftrag, QStringLiteral("Auftrag wurde als bezahlt gebucht"),
                             QStringLiteral("cbxAlsBezahlt"), QStringLiteral("ALSBEZAHLTGEBUCHT"));
    cbxSammelrechnung = BelegBox(dsAuftrag, QStringLiteral("Sammelrechnung"), QStringLiteral("cbxSammelrechnung"),
                                 QStringLiteral("SAMMELRECHNUNG"));
    // The row counter is shared with the lambda below, which takes it by reference. The three
    // boxes use rows 0 to 2, the two hand-overs rows 3 and 4, and the collective invoice row 5.
    int row = 0;
    for (TzdDBCheckBox *box : {cbxGebucht, cbxOPAngelegt, cbxAlsBezahlt})
        grid->addWidget(box, row++, 0, 1, 5);
    // The hand-over boxes only show whether a date is set.
    const auto uebergabe = [&](QCheckBox *&box, const QString &caption, const char *name, TZNwwDBEdit *&am,
                               const char *amFeld, TZNwwDBEdit *&von, const char *vonFeld) {
        // box, am and von are references to the member pointers, so these assignments fill the
        // window's own fields for later use in PrintKopfExtras and SetEditSperren.
        box = new QCheckBox(caption);
        box->setObjectName(QLatin1String(name));
        // The box has no data field of its own and cannot be clicked. PrintKopfExtras sets its
        // check mark from the date.
        box->setEnabled(false);
        // The object name comes from the field name, for example "dbedtBNKUEBERGAM".
        am = DBEdit(QStringLiteral("dbedt") + QLatin1String(amFeld), QLatin1String(amFeld));
        von = DBEdit(QStringLiteral("dbedt") + QLatin1String(vonFeld), QLatin1String(vonFeld));
        grid->addWidget(box, row, 0);
        grid->addWidget(Beschriftung(QStringLiteral("am"), am), row, 1);
        grid->addWidget(am, row, 2);
        grid->addWidget(Beschriftung(QStringLiteral("von"), von), row, 3);
        // The counter moves on with the last cell, so the five widgets of one hand-over stay in
        // one row.
        grid->addWidget(von, row++, 4);
    };
    uebergabe(cbxLastschrift, QStringLiteral("Lastschrift angelegt"), "cbxLastschrift", dbedtBnkUebergAm, "BNKUEBERGAM",
              dbedtBnkUebergVon, "BNKUEBERGVON");
    uebergabe(cbxFibu, QStringLiteral("Fibu übergabe"), "cbxFibu", dbedtFibuUebergAm, "FIBUUEBERGAM",
              dbedtFibuUebergVon, "FIBUUEBERGVON");
    grid->addWidget(cbxSammelrechnung, row++, 0, 1, 5);
    return gruppe;
}

// The net sums per tax rate, taxes, discount, weight and the commission with its basis.
QWidget *TfrmAuftrag::CreateMehrSummen()
{
    auto *gruppe = new QGroupBox;
    gruppe->setObjectName(QStringLiteral("grpSummen"));
    auto *grid = new QGridLayout(gruppe);
    int row = 0;
    SummenZeilen(*grid, row, dsAuftrag,
                 {{"ENDBETRAG0NETTO", "Netto steuerfrei", true},
                  {"ENDBETRAG1NETTO", "Nettosumme 1", true},
                  {"ENDBETRAG2NETTO", "Nettosumme 2", true},
                  {"ENDBETRAG3NETTO", "Nettosumme 3", true},
                  {"STEUER1", "Steuer 1", true},
                  {"STEUER2", "Steuer 2", true},
                  {"RABATTGESAMT", "Rabattsumme netto", true},
                  {"GEWICHT", "Gewicht", false}});
    // Built apart from the sums above because the window keeps this edit in a member:
    // SetEditSperren locks it with the other fields.
    dbedtProvisionsbetrag = DBEdit(QStringLiteral("dbedtPROVISIONSBETRAG"), QStringLiteral("PROVISIONSBETRAG"));
    dbedtProvisionsbetrag->setAlignment(Qt::AlignRight);
    grid->addWidget(Beschriftung(QStringLiteral("Provisionsbetrag"), dbedtProvisionsbetrag), row, 0);
    grid->addWidget(dbedtProvisionsbetrag, row, 1);
    grid->addWidget(new QLabel(PrgData().Waehrung), row++, 2);
    cbxProvisionFest =
        BelegBox(dsAuftrag, QStringLiteral("fest"), QStringLiteral("cbxProvisionFest"), QStringLiteral("PROVISIONFEST"));
    cbxProvisionBezahlt = BelegBox(dsAuftrag, QStringLiteral("bezahlt"), QStringLiteral("cbxProvisionBezahlt"),
                                   QStringLiteral("PROVISIONBEZAHLT"));
    auto *provision = new QHBoxLayout;
    provision->addWidget(cbxProvisionFest);
    provision->addWidget(cbxProvisionBezahlt);
    grid->addLayout(provision, row++, 1, 1, 2);
    // The two buttons end up under the same parent, and Qt then lets one of them be checked at a
    // time. They are not bound to a field: PrintKopfExtras sets them and rbtProvisionClick stores
    // the choice.
    rbtProvUmsatz = new QRadioButton(QStringLiteral("Umsatz"));
    rbtProvUmsatz->setObjectName(QStringLiteral("rbtProvUmsatz"));
    rbtProvErtrag = new QRadioButton(QStringLiteral("Ertrag"));
    rbtProvErtrag->setObjectName(QStringLiteral("rbtProvErtrag"));
    grid->addWidget(new QLabel(QStringLiteral("Provision auf")), row, 0);
    auto *basis = new QHBoxLayout;
    basis->addWidget(rbtProvUmsatz);
    basis->addWidget(rbtProvErtrag);
    grid->addLayout(basis, row++, 1, 1, 2);
    return gruppe;
}

// The kind dates, value date and presentation, the document's remark, and
// the header and footer texts in a splitter whose panel heights are kept.
QWidget *TfrmAuftrag::CreateKopfdatenExtras()
{
    auto *felder = new QWidget;
    auto *grid = new QGridLayout(felder);
    grid->setContentsMargins(0, 0, 0, 0);
    auto memo = [this](const QString &name, const QString &feld) {
        // Each memo is bound to the document's data source, so unlike the customer's remark its
        // text is a field of the document.
        auto *m = new TZNDBMemo;
        m->setObjectName(name);
        m->SetDataSource(dsAuftrag);
        m->SetDataField(feld);
        return m;
    };
    int row = 0;
    // Label and edit are both kept under the kind's index, because PrintKopfExtras shows or hides
    // them as a pair. For i = 0 the edit is named "dbedtANDATUM".
    for (std::size_t i = 0; i < kArtDaten.size(); ++i) {
        dbedtArtDatum[i] = DBEdit(QStringLiteral("dbedt%1").arg(QLatin1String(kArtDaten[i].Feld)),
                                QLatin1String(kArtDaten[i].Feld));
        lblArtDatum[i] = Beschriftung(QString::fromUtf8(kArtDaten[i].Beschriftung), dbedtArtDatum[i]);
        grid->addWidget(lblArtDatum[i], row, 0);
        grid->addWidget(dbedtArtDatum[i], row++, 1);
    }
    dbedtValuta = DBEdit(QStringLiteral("dbedtValuta"), QStringLiteral("VALUTA"));
    dbedtVorlageAm = DBEdit(QStringLiteral("dbedtVorlageAm"), QStringLiteral("VORLAGEAM"));
    comVorlageFuer = new TZNwwDBComboBox;
    comVorlageFuer->setObjectName(QStringLiteral("comVorlageFuer"));
    comVorlageFuer->SetDataSource(dsAuftrag);
    comVorlageFuer->SetDataField(QStringLiteral("VORLAGEFUER"));
    memBemerkung = memo(QStringLiteral("memBemerkung"), QStringLiteral("BEMERKUNG"));
    memKopftext = memo(QStringLiteral("memKopftext"), QStringLiteral("KOPFTEXT"));
    memFusstext = memo(QStringLiteral("memFusstext"), QStringLiteral("FUSSTEXT"));
    FeldZeile(*grid, row, QStringLiteral("Valutadatum"), dbedtValuta);
    FeldZeile(*grid, row, QStringLiteral("Vorlage am"), dbedtVorlageAm);
    FeldZeile(*grid, row, QStringLiteral("für Mitarbeiter"), comVorlageFuer);
    FeldZeile(*grid, row, QStringLiteral("Bemerkung"), memBemerkung);
    // After the last FeldZeile call row stands one past the line just filled. Row - 1 is therefore
    // the remark, and that memo takes the spare height.
    grid->setRowStretch(row - 1, 1);
    panFusstext = BelegTextPanel(QStringLiteral("panFusstext"), QStringLiteral("Fusstext"), memFusstext);
    panKopftext = BelegTextPanel(QStringLiteral("panKopftext"), QStringLiteral("Kopftext"), memKopftext);
    // The order of the list is the order on screen: fields, header text, footer text.
    splKopfdaten = BelegSplitter(QStringLiteral("splKopfdaten"), {felder, panKopftext, panFusstext});
    FHoehenKopfdaten = new TSplitterHoehen(splKopfdaten, 0);
    return splKopfdaten;
}

// Must run after CreateKopfExtras, since it uses the widgets made there. The handlers run inside
// RunReportingErrors because Qt does not support exceptions leaving a slot.
void TfrmAuftrag::ConnectKopfExtras()
{
    // clicked is emitted for the user's clicks but not for setChecked, so filling the boxes from
    // the document does not come back as a change. The handler gets the group number, i + 1.
    for (int i = 0; i < 4; ++i)
        connect(cbxPreisgruppe[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { RunReportingErrors([this, i] { cbxPreisgruppeClick(i + 1); }); });
    for (QRadioButton *box : {rbtProvUmsatz, rbtProvErtrag})
        connect(box, &QRadioButton::clicked, this, [this] { RunReportingErrors([this] { rbtProvisionClick(); }); });
    connect(btnVertreter, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { actVertreterExecute(); }); });
    connect(actKeinVertreter, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actKeinVertreterExecute(); }); });
    // The button and the first entry of its menu lead to the same handler.
    connect(btnLieferadresse, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { actLieferadresseWaehlenExecute(); }); });
    connect(actLieferadresseWaehlen, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actLieferadresseWaehlenExecute(); }); });
    connect(actKeineLieferadresse, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actKeineLieferadresseExecute(); }); });
    // These widgets are watched because the window needs their focus and mouse events without
    // subclassing them. The casts give the braced list a single element type.
    for (QObject *watched : {static_cast<QObject *>(memKunBemerkung), static_cast<QObject *>(panSumme),
                             static_cast<QObject *>(lblErtrag), static_cast<QObject *>(lblErtragWert),
                             static_cast<QObject *>(lblErtragProz)})
        watched->installEventFilter(this);
}

// Handles leaving the customer's remark and clicks on the margin. What is not taken here goes to
// the base class.
bool TfrmAuftrag::eventFilter(QObject *watched, QEvent *event)
{
    // There is no return here: the editor still has to get its FocusOut, so the event goes on to
    // the base class after the remark has been saved.
    if (watched == memKunBemerkung && event->type() == QEvent::FocusOut)
        RunReportingErrors([this] { memKunBemerkungExit(); });
    if (event->type() == QEvent::MouseButtonPress) {
        // Taken here: passed on to the panel the click would show the margin again.
        if (watched == lblErtrag || watched == lblErtragWert || watched == lblErtragProz) {
            lblErtragClick();
            return true;
        }
        if (watched == panSumme) {
            // The position is relative to panSumme, the same coordinates as the label geometry
            // that panSummeClick compares it with. The press counts as handled even if it misses
            // the margin row.
            panSummeClick(static_cast<QMouseEvent *>(event)->position().toPoint().y());
            return true;
        }
    }
    return TfrmAtrBst::eventFilter(watched, event);
}

// Hooks the extras into the normal redraw, so they follow each change of document together with
// the base fields.
void TfrmAuftrag::PrintData()
{
    TfrmAtrBst::PrintData();
    PrintKopfExtras();
}

// Fills the widgets that are not bound to a data field, and sets which ones are enabled or
// visible.
void TfrmAuftrag::PrintKopfExtras()
{
    const bool hatBeleg = HatBeleg();
    TCustomAtrBst *beleg = AtrBst();
    // beleg may be used only when there is a document. The && makes sure of that here, and the
    // early return below does so for the rest of the method.
    const bool kunde = hatBeleg && beleg->Get_KUNDENLFDNR() > 0;
    lblKunBemerkung->setText(kunde ? QStringLiteral("Kunden-Bemerkung")
                                   : QStringLiteral("Kunden-Bemerkung (nicht editierbar, da kein Kunde zugewiesen)"));
    memKunBemerkung->setEnabled(kunde);
    // The remark comes from the joined customer fields of the document list, not from the address
    // record. That is why memKunBemerkungExit refreshes the joins after writing.
    memKunBemerkung->setPlainText(kunde ? beleg->FieldByName(QStringLiteral("KADRBEMERKUNG")).AsString() : QString());
    // Text filled in by the program must not count as typed: memKunBemerkungExit writes to the
    // customer's address when this flag is set.
    memKunBemerkung->document()->setModified(false);
    // Both blockers last until the method returns, so setting the commission basis raises no
    // signals from the two buttons.
    const QSignalBlocker b1(rbtProvUmsatz), b2(rbtProvErtrag);
    if (!hatBeleg) {
        cbxLastschrift->setChecked(false);
        cbxFibu->setChecked(false);
        edtLieferadresse->clear();
        edtLieferadresse->setToolTip(QString());
        edtVertreter->clear();
        lblVertreter->clear();
        // Without a document the first price group is shown as checked and the others as clear.
        for (int i = 0; i < 4; ++i)
            cbxPreisgruppe[size_t(i)]->setChecked(i == 0);
        return;
    }
    // A valid date means that the hand-over has taken place; the box shows nothing more than that.
    cbxLastschrift->setChecked(beleg->Get_BNKUEBERGAM().isValid());
    cbxFibu->setChecked(beleg->Get_FIBUUEBERGAM().isValid());
    rbtProvUmsatz->setChecked(beleg->Get_PROVISIONSBASIS() == u"U");
    rbtProvErtrag->setChecked(beleg->Get_PROVISIONSBASIS() == u"E");
    edtLieferadresse->setText(beleg->FieldByName(QStringLiteral("LADRNR")).AsString());
    QString hinweis;
    if (beleg->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).AsInteger() != 0) {
        const QString name2 = beleg->FieldByName(QStringLiteral("LADRNAME2")).AsString();
        // Builds, for example, "Lager Nord, Muster, Kiel" from a second name, a surname without
        // first name, and a town. trimmed() applies to first name and surname alone and removes
        // the blank left when one of them is empty. An empty second name drops out with its comma.
        hinweis = (name2.isEmpty() ? QString() : name2 + QStringLiteral(", "))
                  + (beleg->FieldByName(QStringLiteral("LADRVORNAME")).AsString() + QLatin1Char(' ')
                     + beleg->FieldByName(QStringLiteral("LADRNAME")).AsString())
                        .trimmed()
                  + QStringLiteral(", ") + beleg->FieldByName(QStringLiteral("LADRORT")).AsString();
    }
    // Set even when the text is empty, so that the tip of the document shown before does not stay.
    edtLieferadresse->setToolTip(hinweis);
    edtVertreter->setText(beleg->FieldByName(QStringLiteral("MADRNR")).AsString());
    // Trimmed so that padding blanks do not spoil the comparison. "3" checks the third box and
    // clears the others; a value outside 1 to 4 leaves the four boxes clear.
    const QString gruppe = beleg->Get_PREISGRUPPE().trimmed();
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker b(cbxPreisgruppe[size_t(i)]);
        cbxPreisgruppe[size_t(i)]->setChecked(gruppe == QString::number(i + 1));
    }
    // A kind's own date is its document date: it shows the dates of the other kinds.
    for (std::size_t i = 0; i < kArtDaten.size(); ++i) {
        // For a delivery note, kind 3, the entry i = 2 is hidden and the other three dates show.
        // Kinds 5 and 6 have no entry in the table, so they show all four.
        const bool andereArt = beleg->Get_AUFTRAGART() != int(i) + 1;
        lblArtDatum[i]->setVisible(andereArt);
        dbedtArtDatum[i]->setVisible(andereArt);
    }
    ShowVertreterAdresse();
}

// Adds the fields built here to the locks of the base class. The fields for delivery address and
// representative are left out: they are read-only, and their handlers ask CanEdit or DoEdit
// themselves.
void TfrmAuftrag::SetEditSperren()
{
    TfrmAtrBst::SetEditSperren();
    QList<QWidget *> controls{rbtProvUmsatz,   rbtProvErtrag,    dbedtValuta,       dbedtVorlageAm,
                              comVorlageFuer,  memKopftext,      memFusstext,       dbedtProvisionsbetrag,
                              cbxProvisionFest, cbxSammelrechnung, cbxGebucht,       cbxOPAngelegt,
                              cbxAlsBezahlt,   dbedtBnkUebergAm, dbedtBnkUebergVon, dbedtFibuUebergAm,
                              dbedtFibuUebergVon};
    for (TZNwwDBEdit *datum : dbedtArtDatum)
        controls << datum;
    for (QCheckBox *box : cbxPreisgruppe)
        controls << box;
    // One lock state and one explanation apply to the whole list, so a new header field that
    // should follow the document's lock has to be added above.
    ReadOnlyToControls(controls, EditSperre(), SperrText());
}

// Shows the document's margin and its share of the net amount passed in. A margin of 25 on a net
// amount of 200 gives 12.5 percent.
void TfrmAuftrag::DoPrintSumme(const TBcd &nettobetrag)
{
    if (!HatBeleg()) {
        lblErtragWert->clear();
        lblErtragProz->clear();
        return;
    }
    const TBcd ertrag = AtrBst()->Get_BCD_ERTRAG();
    lblErtragWert->setText(MyPrint(ertrag.Round(2), 2, 15));
    // The amount is shown rounded, but the colour is decided by the unrounded value. The empty
    // style sheet takes the red away again when the next document has a margin of zero or more.
    lblErtragWert->setStyleSheet(ertrag < TBcd(0) ? QStringLiteral("color: red") : QString());
    // A net amount of zero would mean a division by zero, so the percentage is then set to 0. The
    // next line shows 0 as an empty label.
    const TBcd prozent = nettobetrag.IsZero() ? TBcd(0) : MyRoundGPreis(ertrag / nettobetrag * TBcd(100)).Round(2);
    lblErtragProz->setText(prozent.IsZero() ? QString() : MyPrint(prozent, 2, 0).trimmed() + QStringLiteral("%"));
}

// The labels keep their space while hidden, so the caption's geometry stays valid and
// panSummeClick can find the row again.
void TfrmAuftrag::lblErtragClick()
{
    for (QLabel *label : {lblErtrag, lblErtragWert, lblErtragProz})
        label->setVisible(false);
}

// Toggles the margin for a click in its row. Presses on visible labels are taken in eventFilter,
// so this method sees clicks beside them, which hide the margin, and clicks on the empty place,
// which show it.
void TfrmAuftrag::panSummeClick(int y)
{
    const QRect caption = lblErtrag->geometry();
    if (y < caption.top() || y > caption.bottom())
        return;
    // isVisibleTo asks whether the label itself was hidden within the panel, apart from whether
    // the window is on screen.
    const bool zeigen = !lblErtrag->isVisibleTo(panSumme);
    for (QLabel *label : {lblErtrag, lblErtragWert, lblErtragProz})
        label->setVisible(zeigen);
}

// Stores the price group after a click. By then the box has already changed its state, so each
// refusal has to redraw the data to bring back the stored group.
void TfrmAuftrag::cbxPreisgruppeClick(int gruppe)
{
    // Nothing may be stored while the data is being shown, or when there is no document to store
    // it in.
    if (inPrintData() || !HatBeleg())
        return;
    if (!CanEdit(false, false)) {
        DoPrintData();
        return;
    }
    // Once the document has positions the group is fixed. The data is redrawn before the message,
    // so the boxes already show the stored group behind it.
    if (AtrBstHatPositionen(*APRoot())) {
        ResetFocus(this);
        DoPrintData();
        MsgError(this, QStringLiteral("Wenn Sie bereits Positionen eingegeben haben, können Sie die Preisgruppe nicht "
                                      "mehr ändern."));
        return;
    }
    // The highest checked box decides. With group 1 stored, a click on 2 leaves boxes 1 and 2
    // checked, and the loop ends with 2. If the click cleared the last checked box, the loop finds
    // none and the clicked group stays.
    int hoechste = gruppe;
    for (int i = 0; i < 4; ++i)
        if (cbxPreisgruppe[size_t(i)]->isChecked())
            hoechste = i + 1;
    // The change is written and posted at once and does not wait for the user to save.
    AtrBst()->Edit();
    AtrBst()->Set_PREISGRUPPE(QString::number(hoechste));
    DoPost();
}

// Stores the commission basis and offers to recalculate the positions that already exist.
void TfrmAuftrag::rbtProvisionClick()
{
    if (inPrintData() || !HatBeleg())
        return;
    // One of the two buttons is checked after a click, so asking the first is enough.
    const QString basis = rbtProvUmsatz->isChecked() ? QStringLiteral("U") : QStringLiteral("E");
    AtrBst()->Edit();
    AtrBst()->Set_PROVISIONSBASIS(basis);
    // Posted before the question: answering no keeps the new basis and leaves the amounts of the
    // positions as they are.
    DoPost();
    if (AtrBstHatPositionen(*APRoot())
        && MsgBoxKeepingData(this,
                             QStringLiteral("Soll der Provisionsbetrag für die vorhandenen Positionen neu berechnet "
                                            "werden?"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               == mrYes) {
        // The post above closed the first edit, so the recalculation opens another one and ends it
        // with its own DoPost.
        AtrBst()->Edit();
        // Nodes without prices are skipped. The sums come after the loop because they have to be
        // formed from the recalculated nodes.
        for (TAPNode *node = APRoot()->FirstAPChild(); node; node = node->NextAP())
            if (node->HatPreise(false))
                node->GPreisCalc();
        APRoot()->SummenCalc(true);
        DoPost();
    }
    // Runs for either answer, so the window shows what is stored.
    DoPrintData();
}

// Saves the customer's remark when the memo loses the focus. Without a customer or without a typed
// change nothing is written.
void TfrmAuftrag::memKunBemerkungExit()
{
    if (!HatBeleg() || AtrBst()->Get_KUNDENLFDNR() <= 0 || !memKunBemerkung->document()->isModified())
        return;
    // The remark belongs to the customer, not to the document, so his address record is opened in
    // an object of its own. The document's edit state and its locks play no part in this.
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    // If the record cannot be opened, the text stays marked as modified and the next loss of focus
    // tries again.
    if (!adresse->OpenLfdnr(AtrBst()->Get_KUNDENLFDNR()))
        return;
    adresse->Edit();
    adresse->FieldByName(QStringLiteral("BEMERKUNG")).SetAsString(memKunBemerkung->toPlainText());
    adresse->Post();
    // Cleared after Post, so an exception on the way here leaves the text marked as unsaved.
    memKunBemerkung->document()->setModified(false);
    // Reads the joined customer fields again; otherwise the next PrintKopfExtras would put the old
    // remark back into the memo.
    AtrBst()->RefreshJoins();
}

// Opens the employee window for picking a representative. The document is not changed here:
// Auswahl gets this window as the one that wants the choice.
void TfrmAuftrag::actVertreterExecute()
{
    if (!HatBeleg())
        return;
    // Pending changes are posted before CanEdit is asked and before another window opens on top of
    // this one.
    DoPost();
    if (!CanEdit(true, false))
        return;
    // A representative can be picked only for a document with a customer, so the user is told why
    // nothing opens.
    if (AtrBst()->Get_KUNDENLFDNR() <= 0) {
        MsgError(this, QStringLiteral("Es kann kein Mitarbeiter ausgewählt werden, weil dem Auftrag kein Kunde "
                                      "zugeordnet wurde."));
        return;
    }
    // The employee window is opened with the number of the present representative. If the class is
    // not registered or no window comes back, nothing happens.
    if (const TFormClass *mitarbeiter = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmMitarbeiter")))
        if (TfrmZNBaseMDI *fenster = GetMDIForm(*mitarbeiter, this, 0, AtrBst()->Get_VERTRETERLFDNR(), false))
            fenster->Auswahl(this);
}

void TfrmAuftrag::actKeinVertreterExecute()
{
    // The editor's edit step: its locks refuse a posted or locked document.
    if (!HatBeleg() || !DoEdit())
        return;
    // Zero stands for no representative, and ShowVertreterAdresse tests for it. The change is not
    // posted here, unlike the price group and the commission basis.
    AtrBst()->Set_VERTRETERLFDNR(0);
    // The number shown in edtVertreter is a joined field, so the join has to be refreshed before
    // the redraw.
    AtrBst()->RefreshJoins();
    DoPrintData();
}

// A delivery address of the document's customer, picked in his delivery-address window.
void TfrmAuftrag::actLieferadresseWaehlenExecute()
{
    // The order matters: the edit is posted before CanEdit is asked. A missing customer ends the
    // method without a message, unlike in actVertreterExecute.
    if (!HatBeleg() || !PostPendingEdit() || !CanEdit(true, false) || AtrBst()->Get_KUNDENLFDNR() <= 0)
        return;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunlief"));
    if (!cls)
        return;
    // The window is opened with the customer's number, not with that of the present delivery
    // address.
    if (TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, AtrBst()->Get_KUNDENLFDNR(), false))
        fenster->Auswahl(this);
}

void TfrmAuftrag::actKeineLieferadresseExecute()
{
    // The editor's edit step: its locks refuse a posted or locked document.
    if (!HatBeleg() || !DoEdit())
        return;
    // The field is cleared rather than set to 0 as for the representative. PrintKopfExtras reads
    // it as an integer and leaves out the tool tip when that is 0.
    AtrBst()->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).Clear();
    AtrBst()->RefreshJoins();
    DoPrintData();
}

// Called by PrintKopfExtras and again by ButtonRefreshTimer, so a name left out while the label
// was hidden is filled in later.
void TfrmAuftrag::ShowVertreterAdresse()
{
    const qint64 vertreter = HatBeleg() ? AtrBst()->Get_VERTRETERLFDNR() : 0;
    // The name is looked up only when a number is set and the label is not hidden within the
    // window. Otherwise the label is emptied, which also removes the name of the document shown
    // before.
    lblVertreter->setText(vertreter != 0 && lblVertreter->isVisibleTo(this) ? SimpleNameFromAdressenByLfdnr(vertreter)
                                                                             : QString());
}

// Adds the two read-only fields to the detail search: with the focus in one of them, the same
// selection opens as from its button.
void TfrmAuftrag::actTBDetailsucheExecute()
{
    TfrmAtrBst::actTBDetailsucheExecute();
    if (focusWidget() == edtLieferadresse)
        actLieferadresseWaehlenExecute();
    else if (focusWidget() == edtVertreter)
        actVertreterExecute();
}

// Brings the representative's name and the marks on the two buttons up to date, apart from the
// redraw in PrintData.
void TfrmAuftrag::ButtonRefreshTimer()
{
    TfrmAtrBst::ButtonRefreshTimer();
    if (!HatBeleg()) {
        // Without a document both marks are taken off, so none stays from the document shown
        // before.
        BTSignButton(btnOP, false);
        BTSignButton(btnDokumente, false);
        lblVertreter->clear();
        return;
    }
    ShowVertreterAdresse();
    // The button is marked when at least one open item belongs to the document; the line below
    // does the same for stored documents.
    BTSignButton(btnOP, CountOffposByAuftragLfdnr(AtrBst()->Get_LFDNR()) > 0);
    BTSignButton(btnDokumente, PoolObjekt()->Dokumenter.ExistsDokuments());
}
