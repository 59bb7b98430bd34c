/*
 * Shows the serial numbers of one document and lets the user narrow them by text or position.
 * StartCreate gets the two data objects and builds the controls once; OpenMDIForm then loads the
 * document, takes the side from its kind and picks the matching grid. User input on the filter
 * ends in SernrOeffnen, which closes the list, sets the filter from the controls and opens it
 * again. FAuftrag chooses the filter fields there, so it has to be set before the first query.
 * FFuellt mutes the position box while code changes it.
 */
#include "documents/atrbstsernrfrm.h"

#include "base/zdappexception.h"
#include "db/field.h"
#include "forms/moduleregistry.h"
#include "forms/navigatorpanelfra.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TSernrFensterSpalte {
    const char *Field, *Caption;
    int Width;
};

// The columns of one side: the partner's three in the middle.
void SernrGrid(TfraGridQG5 &frame, const char *name, std::initializer_list<TSernrFensterSpalte> partner)
{
    TGridView view;
    view.Name = QLatin1String(name);
    // Appends a column and returns a pointer into view.Columns. The caller finishes with the
    // pointer before the next call, because another push_back can move the elements.
    const auto spalte = [&view](const char *field, const char *caption, int width) {
        TGridColumn column;
        column.Name = QStringLiteral("col") + QLatin1String(field);
        column.FieldName = QLatin1String(field);
        // Captions hold umlauts such as "Geändert Am" and are read as UTF-8; the field names are
        // plain ASCII.
        column.Caption = QString::fromUtf8(caption);
        column.Width = width;
        view.Columns.push_back(column);
        return &view.Columns.back();
    };
    // The key column is not shown, but InitGrid gets it by its name "colLFDNR", which is the
    // prefix "col" plus the field name. Changing either breaks that link.
    TGridColumn *key = spalte("LFDNR", "LFDNR", 40);
    key->Visible = false;
    key->Hidden = true;
    TGridColumn *nummer = spalte("SERIENNR", "Seriennr.", 120);
    nummer->SortOrder = TGridSortOrder::Ascending;
    nummer->SortIndex = 0;
    for (const TSernrFensterSpalte &s : {TSernrFensterSpalte{"BSTAUFTRAGNR", "Bestellnr.", 70},
                                  TSernrFensterSpalte{"ARTARTIKELNR", "Artikelnr.", 80},
                                  TSernrFensterSpalte{"ARTBEZEICHNUNG", "Bezeichnung", 140}})
        spalte(s.Field, s.Caption, s.Width);
    for (const TSernrFensterSpalte &s : partner)
        spalte(s.Field, s.Caption, s.Width);
    for (const TSernrFensterSpalte &s :
         {TSernrFensterSpalte{"DATUMVERKAUF", "Datum Verkauf", 80},
          TSernrFensterSpalte{"GARANTIEVERKAUF", "Garantie Verkauf", 80},
          TSernrFensterSpalte{"DATUMEINKAUF", "Datum Einkauf", 80},
          TSernrFensterSpalte{"GARANTIEEINKAUF", "Garantie Einkauf", 80},
          TSernrFensterSpalte{"LGRLAGER", "Lager", 80}, TSernrFensterSpalte{"FREIFELD1", "Freifeld 1", 80},
          TSernrFensterSpalte{"FREIFELD2", "Freifeld 2", 80}, TSernrFensterSpalte{"GEAENDERTAM", "Geändert Am", 80},
          TSernrFensterSpalte{"GEAENDERTVON", "Geändert Von", 40}})
        spalte(s.Field, s.Caption, s.Width);
    // Replaces whatever views the frame had, so that Design.Views[0] in both StartCreate methods
    // is this one.
    frame.Design.Views = {view};
}

} // namespace

void TfraGridQG5AtrSernr::StartCreate()
{
    TfraGridQG5::StartCreate();
    SernrGrid(*this, "grdAtrSernr",
              {{"KUNNR", "Kundennr.", 60}, {"KUNVORNAME", "Vorname", 80}, {"KUNNAME", "Name", 100}});
    // The address is that of the frame's own copy of the view, not of the local one in SernrGrid,
    // which is gone by now.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5BstSernr::StartCreate()
{
    TfraGridQG5::StartCreate();
    SernrGrid(*this, "grdBstSernr",
              {{"LIEFERANTNR", "Lieferantennr.", 60}, {"LFRVORNAME", "Vorname", 80}, {"LFRNAME", "Name", 100}});
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmAtrBstSernr::TfrmAtrBstSernr(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Seriennummern"));
}

TfrmAtrBstSernr::~TfrmAtrBstSernr() = default;

void TfrmAtrBstSernr::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    // Both handles are fetched before the controls are built, since the two grid frames below take
    // the serial-number object as an argument.
    FBeleg = TAtrBst::GetObjHandle();
    FArtsernr = TArtsernr::GetObjHandle();
    ActiveZNDBObj = FArtsernr.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fraNavigator = TfraZNBase::GetFrame<TfraNavigatorPanel>(this);
    layout->addWidget(fraNavigator);
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBGoto, actTBClose});
    CreateHelpButton();
    auto *filter = new QHBoxLayout;
    edtSernr = new QLineEdit(this);
    edtSernr->setObjectName(QStringLiteral("edtSernr"));
    auto *suche = new QPushButton(QStringLiteral("Su&che beginnen"), this);
    suche->setObjectName(QStringLiteral("btnSuche"));
    filter->addWidget(new QLabel(QStringLiteral("Seriennr."), this));
    filter->addWidget(edtSernr, 1);
    filter->addWidget(suche);
    layout->addLayout(filter);
    auto *position = new QHBoxLayout;
    cbxPosition = new QCheckBox(QStringLiteral("Nur anzeigen für Position:"), this);
    cbxPosition->setObjectName(QStringLiteral("cbxPosition"));
    comPosition = new QComboBox(this);
    comPosition->setObjectName(QStringLiteral("comPosition"));
    position->addWidget(cbxPosition);
    position->addWidget(comPosition, 1);
    // First, previous, next, last position.
    const struct {
        // Schritt 1 and -1 move relative to the current index; 2 and -2 are marks for the two
        // ends, not distances.
        const char *Name, *Text;
        int Schritt;
    } knoepfe[] = {{"btnPosFirst", "|<", -2}, {"btnPosPrior", "<", -1}, {"btnPosNext", ">", 1}, {"btnPosLast", ">|", 2}};
    for (const auto &k : knoepfe) {
        auto *knopf = new QToolButton(this);
        knopf->setObjectName(QLatin1String(k.Name));
        knopf->setText(QLatin1String(k.Text));
        position->addWidget(knopf);
        // The step is copied into the lambda, because k refers to an array that no longer exists
        // when the button is clicked.
        connect(knopf, &QToolButton::clicked, this, [this, schritt = k.Schritt] {
            const int letzte = comPosition->count() - 1;
            const int ziel = schritt == -2 ? 0 : schritt == 2 ? letzte : comPosition->currentIndex() + schritt;
            // A target outside the list is ignored. With five positions letzte is 4, so "next" on
            // the last one gives 5 and nothing happens; with an empty box letzte is -1 and no
            // target passes.
            if (ziel >= 0 && ziel <= letzte)
                comPosition->setCurrentIndex(ziel);
        });
    }
    layout->addLayout(position);
    pgcSernr = new QStackedWidget(this);
    pgcSernr->setObjectName(QStringLiteral("pgcSernr"));
    tsAuftrag = new QWidget(pgcSernr);
    tsBestellung = new QWidget(pgcSernr);
    grdAtrSernr = TfraGridBase::GetGridFrame<TfraGridQG5AtrSernr>(tsAuftrag, FArtsernr.get());
    grdBstSernr = TfraGridBase::GetGridFrame<TfraGridQG5BstSernr>(tsBestellung, FArtsernr.get());
    (new QVBoxLayout(tsAuftrag))->addWidget(grdAtrSernr);
    (new QVBoxLayout(tsBestellung))->addWidget(grdBstSernr);
    pgcSernr->addWidget(tsAuftrag);
    pgcSernr->addWidget(tsBestellung);
    layout->addWidget(pgcSernr, 1);
    connect(suche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { SernrOeffnen(); }); });
    connect(edtSernr, &QLineEdit::returnPressed, this, [this] { RunReportingErrors([this] { SernrOeffnen(); }); });
    // The signal is clicked, not toggled: ticking the box from code, as FindAtrpos does, starts no
    // query of its own.
    connect(cbxPosition, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { SernrOeffnen(); }); });
    // This signal also comes when code fills the box or moves in it, hence the FFuellt test. While
    // the box is not ticked the position has no effect on the filter, so no query is needed.
    connect(comPosition, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFuellt && cbxPosition->isChecked())
            RunReportingErrors([this] { SernrOeffnen(); });
    });
    // Cuts every existing connection of the action's triggered signal, so that only the handler
    // below answers. It has to stay before the connect, which it would otherwise cut as well.
    disconnect(actTBGoto, &QAction::triggered, nullptr, nullptr);
    connect(actTBGoto, &QAction::triggered, this, [this] {
        RunReportingErrors([this] {
            // Without an active grid or a focused column the field name is empty, and GeheZu then
            // takes its last branch, the article.
            const TField *feld = ActiveGridFrame ? ActiveGridFrame->FocusedField() : nullptr;
            GeheZu(feld ? feld->FieldName() : QString());
        });
    });
}

void TfrmAtrBstSernr::StartDestroy()
{
    for (TfraGridBase *grid : {static_cast<TfraGridBase *>(grdAtrSernr), static_cast<TfraGridBase *>(grdBstSernr)})
        if (grid)
            grid->SaveGridSettings();
    // The navigator is detached from the document before the base class takes the window down.
    fraNavigator->Set_ZNDBObject(nullptr);
    TfrmZNBaseMDI::StartDestroy();
    ActiveZNDBObj = nullptr;
}

void TfrmAtrBstSernr::OpenMDIForm(qint64 lfdnr)
{
    // The close waits for the event loop, so that the call opening the window can return first.
    // The base class's OpenMDIForm is not reached in this case.
    if (!FBeleg->OpenLfdnr(lfdnr)) {
        // The document is gone: the window has nothing to show.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // Kind "A" is a sales order; every other value is handled as a purchase order.
    FAuftrag = FBeleg->Get_ART() == u"A";
    setWindowTitle(FAuftrag ? QStringLiteral("Seriennummern eines Auftrags")
                            : QStringLiteral("Seriennummern einer Bestellung"));
    pgcSernr->setCurrentWidget(FAuftrag ? tsAuftrag : tsBestellung);
    ActiveGridFrame = FAuftrag ? static_cast<TfraGridBase *>(grdAtrSernr) : grdBstSernr;
    ActiveGridFrame->DBObject = FArtsernr.get();
    fraNavigator->Set_ZNDBObject(FBeleg.get());
    // The positions and the emptied search text have to be in place before SernrOeffnen, which
    // reads both. Clearing the edit does not emit returnPressed, so the list is queried once here.
    PositionenLaden();
    edtSernr->clear();
    SernrOeffnen();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

qint64 TfrmAtrBstSernr::BelegLfdnr() const
{
    // Gives 0 as long as no document is loaded; the tests run from the handle to the record, so
    // the key is read only when there is one.
    return FBeleg && FBeleg->Get_Active() && FBeleg->ExistsDS() ? FBeleg->Get_LFDNR() : 0;
}

void TfrmAtrBstSernr::PositionenLaden()
{
    // Adding the first item to an empty box makes it current and emits currentIndexChanged, which
    // would query in the middle of filling. The guard clears the flag on every way out, also when
    // the query throws.
    FFuellt = true;
    const auto fertig = qScopeGuard([this] { FFuellt = false; });
    comPosition->clear();
    TBoundStatement positionen(FBeleg->ZNDBProvider(),
                               QStringLiteral("select LFDNR, ARTIKELNR, BEZEICHNUNG from ATRPOS where "
                                              "AUFTRAGLFDNR=:LFDNR order by POS"));
    // The row's values follow the select list: p[0] is the key, kept as item data for
    // AktuellePosition and FindAtrpos, while p[1] and p[2] form the visible text.
    for (const QList<QVariant> &p : positionen.Rows({{QStringLiteral("LFDNR"), BelegLfdnr()}}))
        comPosition->addItem(p[1].toString().trimmed() + QStringLiteral("  ") + p[2].toString().trimmed(), p[0]);
}

qint64 TfrmAtrBstSernr::AktuellePosition() const
{
    // An empty box has index -1 and gives 0, even when the tick is set.
    return cbxPosition->isChecked() && comPosition->currentIndex() >= 0 ? comPosition->currentData().toLongLong() : 0;
}

void TfrmAtrBstSernr::SernrOeffnen()
{
    TArtsernr &s = *FArtsernr;
    s.Close();
    s.InitFilter();
    s.Set_FltTeilSeriennr(edtSernr->text());
    // Only the two fields of the document's own side are set, so one object can serve sales and
    // purchases.
    if (FAuftrag) {
        s.Set_FltAuftragLfdnr(BelegLfdnr());
        s.Set_FltAtrposLfdnr(AktuellePosition());
    } else {
        s.Set_FltBestellungLfdnr(BelegLfdnr());
        s.Set_FltBstposLfdnr(AktuellePosition());
    }
    s.Open();
}

void TfrmAtrBstSernr::FindAtrpos(qint64 key)
{
    const int index = comPosition->findData(key);
    {
        // Both changes are made muted, because moving the index with the box already ticked would
        // query once here and again below. The block ends the guard before SernrOeffnen runs.
        FFuellt = true;
        const auto fertig = qScopeGuard([this] { FFuellt = false; });
        if (index >= 0)
            comPosition->setCurrentIndex(index);
        cbxPosition->setChecked(true);
    }
    SernrOeffnen();
}

void TfrmAtrBstSernr::GeheZu(const QString &feld)
{
    // The keys below come from the current serial number, so an empty or closed list leads
    // nowhere.
    if (!FArtsernr->Get_Active() || !FArtsernr->ExistsDS())
        return;
    const TArtsernr &s = *FArtsernr;
    const auto oeffne = [this](const QString &klasse, qint64 lfdnr) {
        // The target window is looked up by class name. Nothing opens when the class is not
        // registered or the key is 0, for example when the number has no sales document.
        const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse);
        if (cls && lfdnr != 0)
            GetMDIForm(*cls, this, 0, lfdnr, false);
    };
    if (feld == u"ATRAUFTRAGNR" || feld == u"DATUMVERKAUF")
        oeffne(QStringLiteral("TfrmAuftrag"), s.Get_APOSAUFTRAGLFDNR());
    else if (feld == u"BSTAUFTRAGNR" || feld == u"DATUMEINKAUF")
        oeffne(QStringLiteral("TfrmBestellung"), s.Get_BPOSAUFTRAGLFDNR());
    else if (feld == u"KUNNR" || feld == u"KUNVORNAME" || feld == u"KUNNAME")
        oeffne(QStringLiteral("TfrmKunden"), s.Get_KUNDENLFDNR());
    else if (feld == u"LIEFERANTNR" || feld == u"LFRVORNAME" || feld == u"LFRNAME")
        oeffne(QStringLiteral("TfrmLieferanten"), s.Get_LIEFERANTENLFDNR());
    else
        oeffne(QStringLiteral("TfrmArtikel"), s.Get_ARTIKELLFDNR());
}

void RegisterAtrBstSernr()
{
    // Has to run before the window can be found in the registry by its class name, the way GeheZu
    // finds its own targets.
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAtrBstSernr>());
}
