// The sales window's header extras: price group, commission basis, the
// customer's remark, delivery address and representative, the kind dates,
// the margin below the positions and the signed toolbar buttons.

#include "documents/auftrag.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "controls/formhelpers.h"
#include "controls/verovecontrols.h"
#include "controls/zdspeedbutton.h"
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
    const char *Feld, *Beschriftung;
};
constexpr std::array<TArtDatum, 4> kArtDaten{{{"ANDATUM", "Angebot"},
                                               {"ABDATUM", "Auftragsbest."},
                                               {"LSDATUM", "Lieferschein"},
                                               {"RGDATUM", "Rechnung"}}};

} // namespace

void TfrmAuftrag::CreateKopfExtras()
{
    auto *kopf = static_cast<QGridLayout *>(panKartei->layout());
    const int zeile = kopf->rowCount();
    kopf->addWidget(new QLabel(QStringLiteral("Preisgruppe")), zeile, 0);
    auto *gruppen = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cbxPreisgruppe[size_t(i)] = new QCheckBox(QString::number(i + 1));
        cbxPreisgruppe[size_t(i)]->setObjectName(QStringLiteral("cbxPreisgruppe%1").arg(i + 1));
        gruppen->addWidget(cbxPreisgruppe[size_t(i)]);
    }
    kopf->addLayout(gruppen, zeile, 1, 1, 2);
    edtLieferadresse = new QLineEdit;
    edtLieferadresse->setObjectName(QStringLiteral("edtLieferadresse"));
    edtLieferadresse->setReadOnly(true);
    // The button picks a delivery address of the customer; its menu also removes it.
    btnLieferadresse = new QToolButton;
    btnLieferadresse->setObjectName(QStringLiteral("btnLieferadresse"));
    btnLieferadresse->setText(QStringLiteral("..."));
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

    auto *mehr = static_cast<QGridLayout *>(tsMehr->layout());
    const int m = mehr->rowCount();
    rbtProvUmsatz = new QRadioButton(QStringLiteral("Umsatz"));
    rbtProvUmsatz->setObjectName(QStringLiteral("rbtProvUmsatz"));
    rbtProvErtrag = new QRadioButton(QStringLiteral("Ertrag"));
    rbtProvErtrag->setObjectName(QStringLiteral("rbtProvErtrag"));
    mehr->addWidget(new QLabel(QStringLiteral("Provision auf")), m, 0);
    auto *provision = new QHBoxLayout;
    provision->addWidget(rbtProvUmsatz);
    provision->addWidget(rbtProvErtrag);
    mehr->addLayout(provision, m, 1);

    auto *summe = static_cast<QGridLayout *>(panSumme->layout());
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

// The kind dates, value date and presentation, the document's remark, and
// the header and footer texts in a splitter whose panel heights are kept.
QWidget *TfrmAuftrag::CreateKopfdatenExtras()
{
    auto *felder = new QWidget;
    auto *grid = new QGridLayout(felder);
    grid->setContentsMargins(0, 0, 0, 0);
    auto memo = [this](const QString &name, const QString &feld) {
        auto *m = new TZNDBMemo;
        m->setObjectName(name);
        m->SetDataSource(dsAuftrag);
        m->SetDataField(feld);
        return m;
    };
    int row = 0;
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
    grid->setRowStretch(row - 1, 1);
    panFusstext = BelegTextPanel(QStringLiteral("panFusstext"), QStringLiteral("Fusstext"), memFusstext);
    panKopftext = BelegTextPanel(QStringLiteral("panKopftext"), QStringLiteral("Kopftext"), memKopftext);
    splKopfdaten = BelegSplitter(QStringLiteral("splKopfdaten"), {felder, panKopftext, panFusstext});
    FHoehenKopfdaten = new TSplitterHoehen(splKopfdaten, 0);
    return splKopfdaten;
}

void TfrmAuftrag::ConnectKopfExtras()
{
    for (int i = 0; i < 4; ++i)
        connect(cbxPreisgruppe[size_t(i)], &QCheckBox::clicked, this,
                [this, i] { RunReportingErrors([this, i] { cbxPreisgruppeClick(i + 1); }); });
    for (QRadioButton *box : {rbtProvUmsatz, rbtProvErtrag})
        connect(box, &QRadioButton::clicked, this, [this] { RunReportingErrors([this] { rbtProvisionClick(); }); });
    connect(btnVertreter, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { actVertreterExecute(); }); });
    connect(actKeinVertreter, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actKeinVertreterExecute(); }); });
    connect(btnLieferadresse, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { actLieferadresseWaehlenExecute(); }); });
    connect(actLieferadresseWaehlen, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actLieferadresseWaehlenExecute(); }); });
    connect(actKeineLieferadresse, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { actKeineLieferadresseExecute(); }); });
    // "Suche von Detaildaten" (Ctrl+F) picks for the focused header field.
    connect(actTBDetailsuche, &QAction::triggered, this, [this] {
        RunReportingErrors([this] {
            if (edtLieferadresse->hasFocus())
                actLieferadresseWaehlenExecute();
            else if (edtVertreter->hasFocus())
                actVertreterExecute();
        });
    });
    for (QObject *watched : {static_cast<QObject *>(memKunBemerkung), static_cast<QObject *>(panSumme),
                             static_cast<QObject *>(lblErtrag), static_cast<QObject *>(lblErtragWert),
                             static_cast<QObject *>(lblErtragProz)})
        watched->installEventFilter(this);
}

bool TfrmAuftrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == memKunBemerkung && event->type() == QEvent::FocusOut)
        RunReportingErrors([this] { memKunBemerkungExit(); });
    if (event->type() == QEvent::MouseButtonPress) {
        // Taken here: passed on to the panel the click would show the margin again.
        if (watched == lblErtrag || watched == lblErtragWert || watched == lblErtragProz) {
            lblErtragClick();
            return true;
        }
        if (watched == panSumme) {
            panSummeClick(static_cast<QMouseEvent *>(event)->position().toPoint().y());
            return true;
        }
    }
    return TfrmAtrBst::eventFilter(watched, event);
}

void TfrmAuftrag::PrintData()
{
    TfrmAtrBst::PrintData();
    PrintKopfExtras();
}

void TfrmAuftrag::PrintKopfExtras()
{
    const bool hatBeleg = HatBeleg();
    TCustomAtrBst *beleg = AtrBst();
    const bool kunde = hatBeleg && beleg->Get_KUNDENLFDNR() > 0;
    lblKunBemerkung->setText(kunde ? QStringLiteral("Kunden-Bemerkung")
                                   : QStringLiteral("Kunden-Bemerkung (nicht editierbar, da kein Kunde zugewiesen)"));
    memKunBemerkung->setEnabled(kunde);
    memKunBemerkung->setPlainText(kunde ? beleg->FieldByName(QStringLiteral("KADRBEMERKUNG")).AsString() : QString());
    memKunBemerkung->document()->setModified(false);
    const QSignalBlocker b1(rbtProvUmsatz), b2(rbtProvErtrag);
    if (!hatBeleg) {
        edtLieferadresse->clear();
        edtLieferadresse->setToolTip(QString());
        edtVertreter->clear();
        lblVertreter->clear();
        for (int i = 0; i < 4; ++i)
            cbxPreisgruppe[size_t(i)]->setChecked(i == 0);
        return;
    }
    rbtProvUmsatz->setChecked(beleg->Get_PROVISIONSBASIS() == u"U");
    rbtProvErtrag->setChecked(beleg->Get_PROVISIONSBASIS() == u"E");
    edtLieferadresse->setText(beleg->FieldByName(QStringLiteral("LADRNR")).AsString());
    QString hinweis;
    if (beleg->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).AsInteger() != 0) {
        const QString name2 = beleg->FieldByName(QStringLiteral("LADRNAME2")).AsString();
        hinweis = (name2.isEmpty() ? QString() : name2 + QStringLiteral(", "))
                  + (beleg->FieldByName(QStringLiteral("LADRVORNAME")).AsString() + QLatin1Char(' ')
                     + beleg->FieldByName(QStringLiteral("LADRNAME")).AsString())
                        .trimmed()
                  + QStringLiteral(", ") + beleg->FieldByName(QStringLiteral("LADRORT")).AsString();
    }
    edtLieferadresse->setToolTip(hinweis);
    edtVertreter->setText(beleg->FieldByName(QStringLiteral("MADRNR")).AsString());
    const QString gruppe = beleg->Get_PREISGRUPPE().trimmed();
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker b(cbxPreisgruppe[size_t(i)]);
        cbxPreisgruppe[size_t(i)]->setChecked(gruppe == QString::number(i + 1));
    }
    // A kind's own date is its document date: it shows the dates of the other kinds.
    for (std::size_t i = 0; i < kArtDaten.size(); ++i) {
        const bool andereArt = beleg->Get_AUFTRAGART() != int(i) + 1;
        lblArtDatum[i]->setVisible(andereArt);
        dbedtArtDatum[i]->setVisible(andereArt);
    }
    ShowVertreterAdresse();
}

void TfrmAuftrag::SetEditSperren()
{
    TfrmAtrBst::SetEditSperren();
    QList<QWidget *> controls{rbtProvUmsatz, rbtProvErtrag, dbedtValuta, dbedtVorlageAm, comVorlageFuer, memKopftext,
                              memFusstext};
    for (TZNwwDBEdit *datum : dbedtArtDatum)
        controls << datum;
    for (QCheckBox *box : cbxPreisgruppe)
        controls << box;
    ReadOnlyToControls(controls, EditSperre(), SperrText());
}

void TfrmAuftrag::DoPrintSumme(const TBcd &nettobetrag)
{
    if (!HatBeleg()) {
        lblErtragWert->clear();
        lblErtragProz->clear();
        return;
    }
    const TBcd ertrag = AtrBst()->Get_BCD_ERTRAG();
    lblErtragWert->setText(MyPrint(ertrag.Round(2), 2, 15));
    lblErtragWert->setStyleSheet(ertrag < TBcd(0) ? QStringLiteral("color: red") : QString());
    const TBcd prozent = nettobetrag.IsZero() ? TBcd(0) : MyRoundGPreis(ertrag / nettobetrag * TBcd(100)).Round(2);
    lblErtragProz->setText(prozent.IsZero() ? QString() : MyPrint(prozent, 2, 0).trimmed() + QStringLiteral("%"));
}

void TfrmAuftrag::lblErtragClick()
{
    for (QLabel *label : {lblErtrag, lblErtragWert, lblErtragProz})
        label->setVisible(false);
}

void TfrmAuftrag::panSummeClick(int y)
{
    const QRect caption = lblErtrag->geometry();
    if (y < caption.top() || y > caption.bottom())
        return;
    const bool zeigen = !lblErtrag->isVisibleTo(panSumme);
    for (QLabel *label : {lblErtrag, lblErtragWert, lblErtragProz})
        label->setVisible(zeigen);
}

void TfrmAuftrag::cbxPreisgruppeClick(int gruppe)
{
    if (inPrintData() || !HatBeleg())
        return;
    if (!CanEdit(false, false)) {
        DoPrintData();
        return;
    }
    if (AtrBstHatPositionen(*APRoot())) {
        ResetFocus(this);
        DoPrintData();
        MsgError(this, QStringLiteral("Wenn Sie bereits Positionen eingegeben haben, können Sie die Preisgruppe nicht "
                                      "mehr ändern."));
        return;
    }
    int hoechste = gruppe;
    for (int i = 0; i < 4; ++i)
        if (cbxPreisgruppe[size_t(i)]->isChecked())
            hoechste = i + 1;
    AtrBst()->Edit();
    AtrBst()->Set_PREISGRUPPE(QString::number(hoechste));
    DoPost();
}

void TfrmAuftrag::rbtProvisionClick()
{
    if (inPrintData() || !HatBeleg())
        return;
    const QString basis = rbtProvUmsatz->isChecked() ? QStringLiteral("U") : QStringLiteral("E");
    AtrBst()->Edit();
    AtrBst()->Set_PROVISIONSBASIS(basis);
    DoPost();
    if (AtrBstHatPositionen(*APRoot())
        && MsgBox(this, QStringLiteral("Soll der Provisionsbetrag für die vorhandenen Positionen neu berechnet werden?"),
                  MB_YESNO | MB_ICONQUESTION)
               == mrYes) {
        AtrBst()->Edit();
        for (TAPNode *node = APRoot()->FirstAPChild(); node; node = node->NextAP())
            if (node->HatPreise(false))
                node->GPreisCalc();
        APRoot()->SummenCalc(true);
        DoPost();
    }
    DoPrintData();
}

void TfrmAuftrag::memKunBemerkungExit()
{
    if (!HatBeleg() || AtrBst()->Get_KUNDENLFDNR() <= 0 || !memKunBemerkung->document()->isModified())
        return;
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    if (!adresse->OpenLfdnr(AtrBst()->Get_KUNDENLFDNR()))
        return;
    adresse->Edit();
    adresse->FieldByName(QStringLiteral("BEMERKUNG")).SetAsString(memKunBemerkung->toPlainText());
    adresse->Post();
    memKunBemerkung->document()->setModified(false);
    AtrBst()->RefreshJoins();
}

void TfrmAuftrag::actVertreterExecute()
{
    if (!HatBeleg())
        return;
    DoPost();
    if (!CanEdit(true, false))
        return;
    if (AtrBst()->Get_KUNDENLFDNR() <= 0) {
        MsgError(this, QStringLiteral("Es kann kein Mitarbeiter ausgewählt werden, weil dem Auftrag kein Kunde "
                                      "zugeordnet wurde."));
        return;
    }
    if (const TFormClass *mitarbeiter = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmMitarbeiter")))
        if (TfrmZNBaseMDI *fenster = GetMDIForm(*mitarbeiter, this, 0, AtrBst()->Get_VERTRETERLFDNR(), false))
            fenster->Auswahl(this);
}

void TfrmAuftrag::actKeinVertreterExecute()
{
    // The editor's edit step: its locks refuse a posted or locked document.
    if (!HatBeleg() || !DoEdit())
        return;
    AtrBst()->Set_VERTRETERLFDNR(0);
    AtrBst()->RefreshJoins();
    DoPrintData();
}

// A delivery address of the document's customer, picked in his delivery-address window.
void TfrmAuftrag::actLieferadresseWaehlenExecute()
{
    if (!HatBeleg() || !PostPendingEdit() || !CanEdit(true, false) || AtrBst()->Get_KUNDENLFDNR() <= 0)
        return;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunlief"));
    if (!cls)
        return;
    if (TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, AtrBst()->Get_KUNDENLFDNR(), false))
        fenster->Auswahl(this);
}

void TfrmAuftrag::actKeineLieferadresseExecute()
{
    // The editor's edit step: its locks refuse a posted or locked document.
    if (!HatBeleg() || !DoEdit())
        return;
    AtrBst()->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).Clear();
    AtrBst()->RefreshJoins();
    DoPrintData();
}

void TfrmAuftrag::ShowVertreterAdresse()
{
    const qint64 vertreter = HatBeleg() ? AtrBst()->Get_VERTRETERLFDNR() : 0;
    lblVertreter->setText(vertreter != 0 && lblVertreter->isVisibleTo(this) ? SimpleNameFromAdressenByLfdnr(vertreter)
                                                                             : QString());
}

void TfrmAuftrag::ButtonRefreshTimer()
{
    TfrmAtrBst::ButtonRefreshTimer();
    if (!HatBeleg()) {
        BTSignButton(btnOP, false);
        BTSignButton(btnDokumente, false);
        lblVertreter->clear();
        return;
    }
    ShowVertreterAdresse();
    BTSignButton(btnOP, CountOffposByAuftragLfdnr(AtrBst()->Get_LFDNR()) > 0);
    BTSignButton(btnDokumente, PoolObjekt()->Dokumenter.ExistsDokuments());
}
