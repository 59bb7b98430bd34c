/*
 * Lets the user assign serial numbers to a position, release them, create new ones or delete them.
 * ShowDialog creates the form; Init then runs Prepare, the dialog itself and Finish, which writes
 * the counts into the caller's record. FZuordnung holds the data and decides what is allowed,
 * while the form passes it the selected keys and shows the counts afterwards. Prepare picks one of
 * two grids by side and puts it in FActiveGrid, which the commands use without a test, so none of
 * them may run earlier.
 */
#include "documents/atrbstsernrauswahlfrm.h"

#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

// A column that only one side has. Field is both the data field and, with "col" in front, the name
// of the column.
struct TSernrSpalte {
    const char *Field;
    const char *Caption;
    int Width;
};

// Serial number, the side's document, address and dates, store, free
// fields and change stamp.
void SernrAuswahlGrid(TfraGridQG5 &frame, const char *name, std::initializer_list<TSernrSpalte> seite)
{
    TGridView view;
    view.Name = QLatin1String(name);
    // LFDNR becomes colLFDNR, the name that both StartCreate methods hand to InitGrid. A change to
    // the naming here has to be made there too.
    auto spalte = [&view](const char *field, const char *caption, int width) {
        TGridColumn column;
        column.Name = QStringLiteral("col") + QLatin1String(field);
        column.FieldName = QLatin1String(field);
        column.Caption = QString::fromUtf8(caption);
        column.Width = width;
        view.Columns.push_back(column);
    };
    spalte("LFDNR", "LFDNR", 40);
    // The key column stays part of the view because InitGrid is given its name, but it is neither
    // visible nor meant for the user.
    view.Columns.back().Visible = false;
    view.Columns.back().Hidden = true;
    spalte("SERIENNR", "Seriennr.", 120);
    for (const TSernrSpalte &s : seite)
        spalte(s.Field, s.Caption, s.Width);
    spalte("LGRLAGER", "Lager", 80);
    spalte("FREIFELD1", "Freifeld 1", 80);
    spalte("FREIFELD2", "Freifeld 2", 80);
    spalte("GEAENDERTAM", "Geändert am", 80);
    spalte("GEAENDERTVON", "Geändert von", 40);
    // Replaces whatever views were there by exactly one, which is why the callers can use
    // Views[0].
    frame.Design.Views = {view};
}

QList<qint64> SernrAuswahlListe(TzdInt64List &liste)
{
    // An empty selection gives an empty list, which is passed on as it is.
    QList<qint64> keys;
    for (qint64 i = 0; i < liste.GetCount(); ++i)
        keys << liste[i];
    return keys;
}

} // namespace

// The base class goes first, then the view is filled in, and InitGrid comes last because it takes
// the finished view by address.
void TfraGridQG5AtrBstSernrAtr::StartCreate()
{
    TfraGridQG5::StartCreate();
    SernrAuswahlGrid(*this, "grdAtrBstSernrAtr",
                     {{"ATRAUFTRAGNR", "Auftragnr.", 80},
                      {"KUNNR", "Kundennr.", 70},
                      {"KUNVORNAME", "Vorname", 80},
                      {"KUNNAME", "Name", 100},
                      {"KUNNAME2", "Name2 (Firma)", 100},
                      {"DATUMVERKAUF", "Datum Verkauf", 80},
                      {"GARANTIEVERKAUF", "Garantie Verkauf", 80}});
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5AtrBstSernrBst::StartCreate()
{
    TfraGridQG5::StartCreate();
    SernrAuswahlGrid(*this, "grdAtrBstSernrBst",
                     {{"BSTAUFTRAGNR", "Bestellungnr.", 80},
                      {"LIEFERANTNR", "Lieferantennr.", 70},
                      {"LFRVORNAME", "Vorname", 80},
                      {"LFRNAME", "Name", 100},
                      {"LFRNAME2", "Name2 (Firma)", 100},
                      {"DATUMEINKAUF", "Datum Einkauf", 80},
                      {"GARANTIEEINKAUF", "Garantie Einkauf", 80}});
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmAtrBstSernrAuswahl::TfrmAtrBstSernrAuswahl(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmAtrBstSernrAuswahl"));
    setWindowTitle(QStringLiteral("Ser.Nr. Auswahl"));
    BuildControls();
    resize(760, 460);
}

TfrmAtrBstSernrAuswahl::~TfrmAtrBstSernrAuswahl() = default;

void TfrmAtrBstSernrAuswahl::BuildControls()
{
    // Each action is also added to the dialog itself. Its shortcut then works in the whole window,
    // even for an action that sits in no menu or bar, such as actAufheben.
    const auto aktion = [this](const char *text, auto slot) {
        auto *action = new QAction(QString::fromUtf8(text), this);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    actZuordnen = aktion("Auftragsposition zuordnen", [this] { Zuordnen(); });
    actAufheben = aktion("Zuordnung aufheben", [this] { Aufheben(); });
    actNew = aktion("Neu", [this] { Neu(); });
    actDelete = aktion("Löschen", [this] { Loeschen(); });
    // The grid is looked up when the action is triggered. It doesn't exist yet while the controls
    // are being built, so its pointer must not be captured here.
    actFirst = aktion("Erster", [this] { FActiveGrid->First(); });
    actPrior = aktion("Vorheriger", [this] { FActiveGrid->Prior(); });
    actNext = aktion("Nächster", [this] { FActiveGrid->Next(); });
    actLast = aktion("Letzter", [this] { FActiveGrid->Last(); });

    auto *kopf = new QGridLayout;
    lblArtikelnr = new QLabel(this);
    lblBezeichnung = new QLabel(this);
    lblNummerTitel = new QLabel(QStringLiteral("Auftragnummer"), this);
    lblNummer = new QLabel(this);
    edtMenge = new QLineEdit(this);
    edtMenge->setObjectName(QStringLiteral("edtArtikelmenge"));
    lblZugeordnet = new QLabel(this);
    lblBenoetigt = new QLabel(this);
    kopf->addWidget(new QLabel(QStringLiteral("Artikel"), this), 0, 0);
    kopf->addWidget(lblArtikelnr, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 1, 0);
    kopf->addWidget(lblBezeichnung, 1, 1);
    kopf->addWidget(lblNummerTitel, 2, 0);
    kopf->addWidget(lblNummer, 2, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Artikelmenge"), this), 0, 2);
    kopf->addWidget(edtMenge, 0, 3);
    kopf->addWidget(new QLabel(QStringLiteral("Seriennummern zugeordnet"), this), 1, 2);
    kopf->addWidget(lblZugeordnet, 1, 3);
    kopf->addWidget(new QLabel(QStringLiteral("Seriennummern benötigt"), this), 2, 2);
    kopf->addWidget(lblBenoetigt, 2, 3);

    lblStatus = new QLabel(this);
    lblStatus->setAlignment(Qt::AlignCenter);
    // A label doesn't paint its background by itself; without this the tool tip colour set below
    // would not show.
    lblStatus->setAutoFillBackground(true);
    QPalette info = lblStatus->palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    lblStatus->setPalette(info);

    pgcSeiten = new QTabWidget(this);
    // The bar is hidden because Prepare adds just one page, the one for the document's side.
    pgcSeiten->tabBar()->hide();

    auto *zuordnen = new QPushButton(QStringLiteral("Zuordnen"), this);
    // Return assigns the selected numbers instead of closing the dialog, so several can be
    // assigned one after another from the keyboard.
    zuordnen->setDefault(true);
    auto *aufheben = new QPushButton(QStringLiteral("Zuordnung aufheben"), this);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    // Escape releases an assignment here. While the action is disabled its shortcut is inactive
    // too, and the key goes on to the dialog.
    actAufheben->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(zuordnen, &QPushButton::clicked, actZuordnen, &QAction::trigger);
    connect(aufheben, &QPushButton::clicked, actAufheben, &QAction::trigger);
    // actBtnOk and actHelp are not created in this method and must already exist when it runs.
    connect(ok, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(hilfe, &QPushButton::clicked, actHelp, &QAction::trigger);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {zuordnen, aufheben})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton *button : {ok, hilfe})
        buttons->addWidget(button);

    // The commands on the numbers themselves: moving in the list, new
    // numbers from the generator, deleting the selected ones.
    auto *leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("tbSeriennummern"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList zeichen{QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    const QList<QAction *> wege{actFirst, actPrior, actNext, actLast};
    for (qsizetype i = 0; i < wege.size(); ++i) {
        // The full word stays as tool tip, while the bar shows the sign. Signs and actions are
        // paired by index, so both lists must keep the same order.
        wege[i]->setToolTip(wege[i]->text());
        wege[i]->setIconText(zeichen[i]);
    }
    leiste->addActions(wege);
    leiste->addSeparator();
    actNew->setToolTip(QStringLiteral("Neue Seriennummern erzeugen"));
    actDelete->setToolTip(QStringLiteral("Ausgewählte Seriennummern löschen"));
    leiste->addActions({actNew, actDelete});

    auto *main = new QVBoxLayout(this);
    main->addWidget(leiste);
    main->addLayout(kopf);
    main->addWidget(lblStatus);
    main->addWidget(pgcSeiten, 1);
    main->addWidget(new QLabel(QStringLiteral("Um mehrere Seriennummern zu markieren Strg-Taste festhalten. Es kann "
                                              "eine Zuordnung per Scanner durchgeführt werden."),
                               this));
    main->addLayout(buttons);
    // Prepare fills the field itself before it sets FVorbereitet, and that first text must not be
    // taken for the user's input. Afterwards each change of the text goes to FZuordnung and the
    // counts are shown anew.
    connect(edtMenge, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!FVorbereitet)
            return;
        FZuordnung.SetMengeText(text);
        UpdateData();
    });
}

// True means that the dialog was shown, not that it was confirmed. False means that the form could
// not be created or prepared, and the caller's record is then unchanged.
bool TfrmAtrBstSernrAuswahl::ShowDialog(TSernrAuswahl &auswahl)
{
    TFormPtr<TfrmAtrBstSernrAuswahl> dialog = CreateBaseForm<TfrmAtrBstSernrAuswahl>();
    return dialog && dialog->Init(auswahl);
}

bool TfrmAtrBstSernrAuswahl::Init(TSernrAuswahl &auswahl)
{
    if (!Prepare(auswahl))
        return false;
    // The result of exec is not looked at: Finish reports the counts however the dialog was
    // closed.
    exec();
    Finish(auswahl);
    return true;
}

// Sets the dialog up for one position. FZuordnung has to accept the call first, since the side,
// the article, the document and the permissions shown below are read from it. If it refuses, no
// grid is created and the dialog is not shown.
bool TfrmAtrBstSernrAuswahl::Prepare(const TSernrAuswahl &auswahl)
{
    lblStatus->clear();
    if (!FZuordnung.Init(auswahl))
        return false;
    // The grid shows the same data object that FZuordnung works on, so the keys selected there fit
    // the commands.
    TArtsernr *serien = &FZuordnung.Seriennummern();
    if (FZuordnung.Verkauf()) {
        fraGridAtr = TfraGridBase::GetGridFrame<TfraGridQG5AtrBstSernrAtr>(pgcSeiten, serien);
        FActiveGrid = fraGridAtr;
        pgcSeiten->addTab(fraGridAtr, QStringLiteral("Auftrag"));
        lblNummerTitel->setText(QStringLiteral("Auftragnummer"));
    } else {
        fraGridBst = TfraGridBase::GetGridFrame<TfraGridQG5AtrBstSernrBst>(pgcSeiten, serien);
        FActiveGrid = fraGridBst;
        pgcSeiten->addTab(fraGridBst, QStringLiteral("Bestellung"));
        lblNummerTitel->setText(QStringLiteral("Bestellungnr"));
    }
    FActiveGrid->SetMultiSelect(true);
    FActiveGrid->LabelFreifeld(QStringLiteral("Artsernr"));
    // The counterpart is SaveGridSettings in StartDestroy.
    FActiveGrid->LoadGridSettings();
    FActiveGrid->OnGridDblClick = [this](QObject *) { Zuordnen(); };
    lblArtikelnr->setText(FZuordnung.Artikel().Get_ARTIKELNR());
    lblBezeichnung->setText(FZuordnung.Artikel().Get_BEZEICHNUNG());
    lblNummer->setText(FZuordnung.Beleg().Get_AUFTRAGNR().trimmed());
    // The commands and the quantity follow separate rules: the field can be read-only while the
    // numbers may still be assigned.
    const bool aendern = FZuordnung.AenderungenErlaubt();
    edtMenge->setReadOnly(!FZuordnung.MengeEditierbar());
    for (QAction *action : {actNew, actDelete, actZuordnen, actAufheben})
        action->setEnabled(aendern);
    edtMenge->setText(QString::number(FZuordnung.Benoetigt()));
    // Set only after the quantity has been filled in, so the handler of the field ignores that
    // text. UpdateData then shows the counts for the first time.
    FVorbereitet = true;
    UpdateData();
    FActiveGrid->GridControl()->setFocus();
    return true;
}

void TfrmAtrBstSernrAuswahl::Finish(TSernrAuswahl &auswahl)
{
    auswahl.Anzahl = FZuordnung.Zugeordnet();
    // The required number keeps its sign here, unlike in the label: for -3 the dialog shows 3, but
    // the caller gets -3 back.
    auswahl.Menge = TBcd(FZuordnung.Benoetigt());
}

void TfrmAtrBstSernrAuswahl::StartDestroy()
{
    // The settings are saved while the grid still exists, before the base class takes the form
    // apart. If Prepare gave up early there is no grid and nothing to save.
    if (FActiveGrid)
        FActiveGrid->SaveGridSettings();
    FActiveGrid = nullptr;
    TfrmZNBaseDialog::StartDestroy();
}

void TfrmAtrBstSernrAuswahl::UpdateData()
{
    // The counting comes first, because the labels read its results.
    FZuordnung.Zaehlen();
    lblZugeordnet->setText(FormatInt(FZuordnung.Zugeordnet()));
    lblBenoetigt->setText(FormatInt(std::abs(FZuordnung.Benoetigt())));
    lblStatus->setText(FZuordnung.Status());
}

QList<qint64> TfrmAtrBstSernrAuswahl::Auswahl()
{
    return SernrAuswahlListe(FActiveGrid->SelectionList());
}

// Common end of assigning and releasing. After the refresh the cursor moves on to the next row and
// into the serial number column, so the same command can be repeated down the list.
void TfrmAtrBstSernrAuswahl::NachAktion()
{
    FActiveGrid->Refresh();
    UpdateData();
    FActiveGrid->Next();
    FActiveGrid->SetFocusedField(FZuordnung.Seriennummern().FindField(QStringLiteral("SERIENNR")));
}

void TfrmAtrBstSernrAuswahl::Zuordnen()
{
    // Disabling the action is not enough, because a double click in the grid calls this method
    // directly.
    if (!FZuordnung.AenderungenErlaubt())
        return;
    FZuordnung.Zuordnen(Auswahl());
    NachAktion();
}

void TfrmAtrBstSernrAuswahl::Aufheben()
{
    if (!FZuordnung.AenderungenErlaubt())
        return;
    FZuordnung.Aufheben(Auswahl());
    NachAktion();
}

// Has new serial numbers generated by a registered service and hands them to FZuordnung. The
// number proposed by NeuVorschlag, the store and the article go along with the request.
void TfrmAtrBstSernrAuswahl::Neu()
{
    if (!FZuordnung.AenderungenErlaubt())
        return;
    const TSernrAuswahl &aufruf = FZuordnung.Aufruf();
    TArtsernrgenAuftrag auftrag;
    auftrag.Anzahl = FZuordnung.NeuVorschlag();
    auftrag.LagerLfdnr = aufruf.LagerLfdnr;
    auftrag.ArtikelLfdnr = aufruf.ArtikelLfdnr;
    // AtrposLfdnr and AdressenLfdnr of the call hold the position and the address for either side.
    // Here they are sorted into the fields for the side: customer and order position for a sale,
    // otherwise supplier and purchase position.
    if (FZuordnung.Verkauf()) {
        auftrag.AtrposLfdnr = aufruf.AtrposLfdnr;
        auftrag.KundenLfdnr = aufruf.AdressenLfdnr;
    } else {
        auftrag.BstposLfdnr = aufruf.AtrposLfdnr;
        auftrag.LieferantenLfdnr = aufruf.AdressenLfdnr;
    }
    const QVariant nummern = ModuleRegistry().CallService(ServiceArtsernrgen, auftrag.ToMap());
    // An invalid result means that the service delivered no numbers; the list and the counts then
    // stay as they are.
    if (!nummern.isValid())
        return;
    FZuordnung.Neu(nummern.toStringList());
    // Unlike NachAktion, creating and deleting don't move the cursor on to the next row.
    FActiveGrid->Refresh();
    UpdateData();
}

void TfrmAtrBstSernrAuswahl::Loeschen()
{
    // Besides the permission there must be at least one row, otherwise the question would be asked
    // about an empty list.
    if (!FZuordnung.AenderungenErlaubt() || !FZuordnung.Seriennummern().ExistsDS())
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Ausgewählte Seriennummern wirklich löschen?"), QStringLiteral("Löschen"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    FZuordnung.Loeschen(Auswahl());
    FActiveGrid->Refresh();
    UpdateData();
}
