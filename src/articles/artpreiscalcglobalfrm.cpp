/*
 * Collects the settings for a price recalculation on two tab pages and turns them into one job
 * object that the article run in the model carries out. Starten picks GlobalAuftrag or
 * SteuerAuftrag by the visible page; each asks for confirmation and stores a calculation function
 * in the job, and Lauf then passes the job on with hooks for progress, questions, marks and log
 * lines. No price is calculated here. FFrageFenster is shared by the question hook, which opens
 * it, and the clean-up in Lauf, which closes it. FFertig, set after a completed run, turns the
 * start button into a close button.
 */
#include "articles/artpreiscalcglobalfrm.h"

#include "articles/artikelfrm.h"
#include "articles/dialogknoepfe.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "db/prgdata.h"
#include "forms/btpoolmod.h"
#include "forms/logfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znprogressform.h"
#include "model/qartikelobj.h"
#include "model/artpreiscalc.h"
#include "model/modelclock.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The order is a contract: GlobalAuftrag casts the index of the checked button straight to
// TArtPreisRundung, so the texts must stay in the order of that enum. CreateOptionen reads one
// entry per element of rbRundung, which is four, so a fifth button needs a fifth text.
const char *const kRundungen[] = {"&keine Rundung", "auf &Zehner", "auf &volle Beträge", "auf volle &10er Beträge"};

// The field is created without a parent. It gets one when PreisCalcZeilen puts it into the grid of
// a group box, and from then on that box deletes it.
QLineEdit *PreisCalcFeld(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// "Änderung in %" and "Änderung absolut um" of one block.
void PreisCalcZeilen(QGridLayout *grid, QLineEdit *prozent, QLineEdit *betrag)
{
    grid->addWidget(Beschriftung(QStringLiteral("Änderung in %"), prozent), 0, 0);
    grid->addWidget(prozent, 0, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Änderung absolut um"), betrag), 1, 0);
    grid->addWidget(betrag, 1, 1);
}

// The value after the tab of a tax combo entry: the key the run compares.
QString PreisCalcSteuerkuerzel(const QComboBox *combo)
{
    // FuelleSteuer writes the key a second time behind a tab, so the visible part can change its
    // format without affecting this. For key A the entry ends in a tab and "A", and section 1
    // returns "A". Text without a tab, or an empty combo, gives an empty string, which
    // SteuerAuftrag refuses.
    return combo->currentText().section(u'\t', 1).trimmed();
}

} // namespace

TfrmArtpreisCalcGlobal::TfrmArtpreisCalcGlobal(QWidget *parent) : TfrmZNBaseMDI(parent) {}

TfrmArtpreisCalcGlobal::~TfrmArtpreisCalcGlobal() = default;

void TfrmArtpreisCalcGlobal::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtpreisCalcGlobal"));
    setWindowTitle(QStringLiteral("Artikelpreiskalkulation"));
    SaveGrid = false;
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    tsGlobal = CreateGlobal();
    tsSteuer = CreateSteuer();
    pgcMain->addTab(tsGlobal, QStringLiteral("Globale Preisänderung"));
    pgcMain->addTab(tsSteuer, QStringLiteral("Netto-Brutto-VK-Anpassung bei Mwst.-Änderung"));
    // Connected only after both pages are added: adding the first tab already emits
    // currentChanged, and SeiteGeaendert would then use grpRundung, which stays null until
    // CreateOptionen has run further down.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { SeiteGeaendert(); });

    const TDialogKnoepfe knoepfe = DialogKnoepfe(*this, QStringLiteral("&Starten"), [this] { Starten(); });
    btnStarten = knoepfe.Ok;
    btnAbbruch = knoepfe.Abbruch;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    layout->addWidget(CreateOptionen());
    layout->addLayout(knoepfe.Zeile);

    // The mark list is opened once for the current user and the article number field, so that it
    // is ready when the Abgelehnt hook of a run writes to it.
    FMark = std::make_unique<TMark>(PrgData().Provider);
    FMark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    FMark->Set_ListField(QStringLiteral("MARTIKELLFDNR"));
    FMark->Open();
}

QWidget *TfrmArtpreisCalcGlobal::CreateGlobal()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsGlobal"));
    auto *layout = new QGridLayout(page);
    auto *ek = new QGroupBox(QStringLiteral("EK-Preis:"), page);
    edtEKProzent = PreisCalcFeld(QStringLiteral("edtEKProzent"));
    edtEKBetrag = PreisCalcFeld(QStringLiteral("edtEKBetrag"));
    PreisCalcZeilen(new QGridLayout(ek), edtEKProzent, edtEKBetrag);
    layout->addWidget(ek, 0, 0);

    auto *plus = new QGroupBox(QStringLiteral("Laut Plus-Faktor neu berechnen"), page);
    auto *plusLayout = new QHBoxLayout(plus);
    for (int n = 0; n < 4; ++n) {
        cbxPlus[size_t(n)] = new QCheckBox(QStringLiteral("VK %1").arg(n + 1), plus);
        cbxPlus[size_t(n)]->setObjectName(QStringLiteral("cbxPlus%1").arg(n + 1));
        connect(cbxPlus[size_t(n)], &QCheckBox::toggled, this, [this] { PlusGeaendert(); });
        plusLayout->addWidget(cbxPlus[size_t(n)]);
    }
    layout->addWidget(plus, 0, 1);

    for (int n = 0; n < 4; ++n) {
        auto *vk = new QGroupBox(QStringLiteral("VK-Preis %1:").arg(n + 1), page);
        grpVK[size_t(n)] = vk;
        edtVKProzent[size_t(n)] = PreisCalcFeld(QStringLiteral("edtVK%1Prozent").arg(n + 1));
        edtVKBetrag[size_t(n)] = PreisCalcFeld(QStringLiteral("edtVK%1Betrag").arg(n + 1));
        auto *grid = new QGridLayout(vk);
        PreisCalcZeilen(grid, edtVKProzent[size_t(n)], edtVKBetrag[size_t(n)]);
        auto *basis = new QComboBox(vk);
        basis->setObjectName(QStringLiteral("comVK%1Basis").arg(n + 1));
        basis->addItem(QStringLiteral("EK"));
        // Each price can build on the purchase price, on a lower sales price or on itself, but not
        // on a higher one. For VK 3 (n = 2) the entries are EK, VK1, VK2, VK3 and the preset index
        // 3 is VK3. The position is the value handed to the calculation (0 for EK, 1 to 4 for VK1
        // to VK4), so nothing may be inserted or sorted here.
        for (int b = 1; b <= n + 1; ++b)
            basis->addItem(QStringLiteral("VK%1").arg(b));
        // The price itself is the base until another is chosen.
        basis->setCurrentIndex(n + 1);
        comVKBasis[size_t(n)] = basis;
        grid->addWidget(Beschriftung(QStringLiteral("basierend auf"), basis), 2, 0);
        grid->addWidget(basis, 2, 1);
        // Row 0 holds the EK and plus-factor boxes, so the sales prices start in row 1, two to a
        // row: VK 1 at (1, 0), VK 2 at (1, 1), VK 3 at (2, 0), VK 4 at (2, 1).
        layout->addWidget(vk, 1 + n / 2, n % 2);
    }
    return page;
}

QWidget *TfrmArtpreisCalcGlobal::CreateSteuer()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsSteuer"));
    auto *layout = new QVBoxLayout(page);
    auto *hinweis = new QLabel(
        QStringLiteral("Bei einer Mwst.-Änderung bitte hier wählen, welcher Preis neu berechnet werden soll:"), page);
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    rbNettoNeu = new QRadioButton(QStringLiteral("Nettopreis neu berechnen, Bruttopreis beibehalten"), page);
    rbBruttoNeu = new QRadioButton(QStringLiteral("Bruttopreis neu berechnen, Nettopreis beibehalten"), page);
    rbNettoNeu->setChecked(true);
    layout->addWidget(rbNettoNeu);
    layout->addWidget(rbBruttoNeu);
    comSteuer = new QComboBox(page);
    comSteuer->setObjectName(QStringLiteral("comSteuer"));
    btnAendern = new QPushButton(QStringLiteral("Ändern"), page);
    btnAendern->setObjectName(QStringLiteral("btnAendern"));
    connect(btnAendern, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { SteuerAendern(); }); });
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(Beschriftung(QStringLiteral("bei allen Artikeln mit folgendem Steuerkürzel:"), comSteuer));
    zeile->addWidget(comSteuer, 1);
    zeile->addWidget(btnAendern);
    layout->addLayout(zeile);
    layout->addStretch();
    return page;
}

QWidget *TfrmArtpreisCalcGlobal::CreateOptionen()
{
    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    grpRundung = new QGroupBox(QStringLiteral("Rundung"), panel);
    auto *rundung = new QVBoxLayout(grpRundung);
    for (size_t i = 0; i < rbRundung.size(); ++i) {
        rbRundung[i] = new QRadioButton(QString::fromUtf8(kRundungen[i]), grpRundung);
        rundung->addWidget(rbRundung[i]);
    }
    rbRundung[0]->setChecked(true);
    layout->addWidget(grpRundung);

    auto *abfrage = new QVBoxLayout;
    cbxAbfrage = new QCheckBox(QStringLiteral("Abfrage vor Änderung bei jedem Artikel"), panel);
    cbxMarkieren = new QCheckBox(QStringLiteral("nicht geänderte Artikel markieren"), panel);
    abfrage->addWidget(cbxAbfrage);
    abfrage->addWidget(cbxMarkieren);
    // Radio buttons exclude each other within one parent. The group box as parent keeps this pair
    // independent of the rounding buttons, so one of each group can be checked at the same time.
    auto *anwenden = new QGroupBox(QStringLiteral("Anwenden auf"), panel);
    auto *anwendenLayout = new QVBoxLayout(anwenden);
    rbAlle = new QRadioButton(QStringLiteral("alle Artikel"), anwenden);
    rbGefiltert = new QRadioButton(QStringLiteral("gefilterte Artikel"), anwenden);
    rbGefiltert->setChecked(true);
    anwendenLayout->addWidget(rbAlle);
    anwendenLayout->addWidget(rbGefiltert);
    abfrage->addWidget(anwenden);
    layout->addLayout(abfrage);
    return panel;
}

void TfrmArtpreisCalcGlobal::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    FuelleSteuer();
}

void TfrmArtpreisCalcGlobal::FuelleSteuer()
{
    const QString vorher = comSteuer->currentText();
    comSteuer->clear();
    TBTGStSatz &saetze = BTGStSatz();
    for (int i = 0; i < saetze.count(); ++i) {
        const TBTGStSatzItem *satz = saetze.Get_Items(i);
        const QString kuerzel = satz->STEUERSATZ.trimmed();
        // Tax rates whose trimmed key is not exactly one character long are left out, so they
        // can't be chosen for a run.
        if (kuerzel.size() != 1)
            continue;
        // The rate shown is the one valid at the model's current time. SteuerAuftrag looks the
        // rate up again by key when the run starts, so this text serves only for display.
        comSteuer->addItem(kuerzel + QStringLiteral(" (") + satz->SteuerAt(ModelNow()).Round(2).ToString(2)
                           + QStringLiteral("%)\t") + kuerzel);
    }
    const int index = comSteuer->findText(vorher);
    // An empty list ends at index -1. The current text is then empty too, and SteuerAuftrag stops
    // with its warning.
    comSteuer->setCurrentIndex(index >= 0 ? index : (comSteuer->count() > 0 ? 0 : -1));
}

// One ticked box is enough to disable all four sales price groups, and they come back only when
// the last one is cleared. Disabling does not empty the fields: GlobalAuftrag still reads them and
// passes them on together with the plus-factor flags.
void TfrmArtpreisCalcGlobal::PlusGeaendert()
{
    bool plus = false;
    for (const QCheckBox *box : cbxPlus)
        plus = plus || box->isChecked();
    for (QGroupBox *vk : grpVK)
        vk->setEnabled(!plus);
}

// Rounding belongs to the global page only; the job built by SteuerAuftrag carries no rounding
// setting.
void TfrmArtpreisCalcGlobal::SeiteGeaendert()
{
    grpRundung->setEnabled(pgcMain->currentWidget() == tsGlobal);
}

void TfrmArtpreisCalcGlobal::SteuerAendern()
{
    // The options open on the page of the active window: the tax rates here.
    btnAendern->setFocus();
    ModuleRegistry().CallService(ServiceEinstellungen);
    FuelleSteuer();
}

// ---- the run ---------------------------------------------------------------------------------------

void TfrmArtpreisCalcGlobal::Starten()
{
    // LaufEnde sets this flag and nothing in this class resets it, so one window does one
    // completed run. If a run ends with an exception, the flag stays false and the button can
    // start another.
    if (FFertig) {
        close();
        return;
    }
    TArtPreisLaufAuftrag auftrag;
    // Both builders return false when the user declines or an input is missing. The job is then
    // dropped and no article has been touched.
    const bool bereit = pgcMain->currentWidget() == tsSteuer ? SteuerAuftrag(auftrag) : GlobalAuftrag(auftrag);
    if (bereit)
        Lauf(auftrag);
}

// Builds the job for the global page. The question comes first, with No as the default button, and
// the fields are read only after a Yes. Steuerkuerzel stays empty, which Lauf later uses to
// recognise a global run.
bool TfrmArtpreisCalcGlobal::GlobalAuftrag(TArtPreisLaufAuftrag &auftrag)
{
    const QString frage = rbAlle->isChecked()
                              ? QStringLiteral("Sollen jetzt wirklich ALLE Artikelpreise neu kalkuliert werden?")
                              : QStringLiteral("Sollen jetzt wirklich alle gefilterten Artikelpreise neu kalkuliert "
                                               "werden?");
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) != mrYes)
        return false;
    TArtPreisGlobal e;
    // The button index becomes the enum value: with the third button, "auf volle Beträge",
    // checked, Rundung is TArtPreisRundung(2).
    for (size_t i = 0; i < rbRundung.size(); ++i)
        if (rbRundung[i]->isChecked())
            e.Rundung = TArtPreisRundung(i);
    e.EKProzent = ArtPreisEingabe(edtEKProzent->text());
    e.EKBetrag = ArtPreisEingabe(edtEKBetrag->text());
    for (size_t n = 0; n < 4; ++n) {
        e.PlusFaktor[n] = cbxPlus[n]->isChecked();
        e.VK[n].Prozent = ArtPreisEingabe(edtVKProzent[n]->text());
        e.VK[n].Betrag = ArtPreisEingabe(edtVKBetrag[n]->text());
        // The raw combo index, as laid out in CreateGlobal: for VK 2 (n = 1), 0 means EK, 1 means
        // VK1 and 2 means VK 2 itself.
        e.VK[n].Basis = comVKBasis[n]->currentIndex();
    }
    // The settings are captured by value because e is a local that is gone before Lauf calls the
    // function. They go through Bereinigt once here, so each article is calculated with the same
    // values.
    auftrag.Rechnen = [e = e.Bereinigt()](TCustomQArtikel &artikel) { ArtPreisGlobalRechnen(artikel, e); };
    return true;
}

// Builds the job for the tax page. The key is checked before the question is asked, since the
// question names it.
bool TfrmArtpreisCalcGlobal::SteuerAuftrag(TArtPreisLaufAuftrag &auftrag)
{
    const QString kuerzel = PreisCalcSteuerkuerzel(comSteuer);
    if (kuerzel.isEmpty()) {
        comSteuer->setFocus();
        MsgBox(this, QStringLiteral("Bitte erst Steuerkürzel wählen."), MB_OK | MB_ICONWARNING);
        return false;
    }
    const QString frage = rbAlle->isChecked()
                              ? QStringLiteral("Sollen jetzt wirklich ALLE Artikelpreise mit Steuerkürzel %s neu "
                                               "kalkuliert werden?")
                              : QStringLiteral("Sollen jetzt wirklich alle gefilterten Artikelpreise mit Steuerkürzel "
                                               "%s neu kalkuliert werden?");
    if (MsgBoxKeepingData(this, Format(frage, {kuerzel}), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return false;
    const TArtPreisSteuer modus = rbNettoNeu->isChecked() ? TArtPreisSteuer::NettoNeu : TArtPreisSteuer::BruttoNeu;
    // The rate is read once and captured by value, so all articles of the run use the same
    // percentage even if the time or the rate table moves on meanwhile.
    const TBcd prozent = BTGStSatz().BcdGetSteuerProz(kuerzel, ModelNow());
    auftrag.Steuerkuerzel = kuerzel;
    auftrag.Rechnen = [modus, prozent](TCustomQArtikel &artikel) { ArtPreisSteuerRechnen(artikel, modus, prozent); };
    return true;
}

// Runs a confirmed job and reports the result. An exception from the run leaves through the scope
// guard, so LaufEnde and the closing message are skipped and FGeaendert stays at 0.
void TfrmArtpreisCalcGlobal::Lauf(TArtPreisLaufAuftrag &auftrag)
{
    FGeaendert = 0;
    // A null FilterVon stands for all articles; otherwise the run gets the master object, whose
    // filter limits it.
    auftrag.FilterVon = rbGefiltert->isChecked() ? MasterZNDBObj : nullptr;
    TArtPreisLaufHooks hooks;
    hooks.Beginn = [](int seiten) { StartProgressForm(QStringLiteral("Artikel werden berechnet"), seiten, 1); };
    hooks.Seite = [] { return StepProgressForm(); };
    // Marking depends on asking: an article can only be declined if it was asked about, so
    // cbxMarkieren has no effect while cbxAbfrage is off.
    if (cbxAbfrage->isChecked()) {
        hooks.Frage = [this](const TCustomQArtikel &artikel) { return Fragen(artikel); };
        if (cbxMarkieren->isChecked())
            hooks.Abgelehnt = [this](qint64 lfdnr) { FMark->SetMark(true, lfdnr); };
    }
    hooks.Fehler = [](const QString &zeile) { MasterLog(zeile); };
    // Keeps the user from changing options or pressing the start button again while the run is
    // working.
    setEnabled(false);
    {
        // Undoes the run's screen state on success and on an exception alike. The question window
        // was disabled by ZeigeArtikel and is enabled again before it is closed; it is held by a
        // QPointer, so the test also covers a window that was destroyed meanwhile. The inner block
        // ends before LaufEnde, so the final message appears over an enabled window.
        const auto aufraeumen = qScopeGuard([this] {
            setEnabled(true);
            StopProgressForm();
            if (FFrageFenster) {
                FFrageFenster->setEnabled(true);
                FFrageFenster->close();
            }
        });
        FGeaendert = ArtPreisCalcLauf(auftrag, hooks);
    }
    LaufEnde();
    // The hint to check the key and the list appears only for a tax run that changed nothing. A
    // global run with 0 changes gets the plain count.
    if (FGeaendert > 0 || auftrag.Steuerkuerzel.isEmpty())
        MsgBox(this, Format(QStringLiteral("Artikelpreiskalkulation beendet.\r\n\r\nEs wurden %s Artikel geändert."),
                            {QString::number(FGeaendert)}),
               MB_OK | MB_ICONINFORMATION);
    else
        MsgBox(this,
               QStringLiteral("Artikelpreiskalkulation beendet.\r\n\r\nEs wurden 0 Artikel geändert.\r\nBitte prüfen "
                              "Sie, ob Sie im Feld \"Artikel mit folgendem Steuersatz\" die korrekte Auswahl getroffen "
                              "haben und ob in der Artikelliste die passenden Artikel aufgelistet sind."),
               MB_OK | MB_ICONINFORMATION);
}

// Called only after the run has returned normally, and also when no price was changed.
void TfrmArtpreisCalcGlobal::LaufEnde()
{
    FFertig = true;
    btnStarten->setText(QStringLiteral("&Schließen"));
    SendFormClassMessage(this, TFormClass::Of<TfrmArtikel>(), 103);
    FreeBTPool();
}

// The run's question hook: shows the article, then asks. Yes and No map to their answers, and any
// other result, such as Cancel, becomes Abbrechen, so an unclear answer never counts as consent.
TArtPreisAntwort TfrmArtpreisCalcGlobal::Fragen(const TCustomQArtikel &artikel)
{
    ZeigeArtikel(artikel.Get_LFDNR());
    const int antwort = MsgBoxKeepingData(this, QStringLiteral("Soll der Preis dieses Artikels neu kalkuliert werden?"),
                                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, mrCancel);
    TopProgressForm();
    if (antwort == mrYes)
        return TArtPreisAntwort::Ja;
    return antwort == mrNo ? TArtPreisAntwort::Nein : TArtPreisAntwort::Abbrechen;
}

// The first question of a run opens an article window, and later ones move that same window to the
// next article. If it was closed in between, the QPointer is null and a new one is opened.
void TfrmArtpreisCalcGlobal::ZeigeArtikel(qint64 lfdnr)
{
    if (FFrageFenster) {
        FFrageFenster->OpenActiveZNDBObj(false, 0, lfdnr);
        FFrageFenster->DoPrintData();
        return;
    }
    FFrageFenster = GetMDIForm<TfrmArtikel>(this, 0, lfdnr, true);
    // Without a window the question is still asked, just with no article on display.
    if (!FFrageFenster)
        return;
    FFrageFenster->pgcMain->setCurrentWidget(FFrageFenster->tsKartei);
    // The window is for looking only: disabled, it can't be used to edit the article while the run
    // waits for the answer. The guard in Lauf lifts this again.
    FFrageFenster->setEnabled(false);
}
