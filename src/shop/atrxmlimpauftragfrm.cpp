/*
 * Window for the orders waiting in the import table: a filterable list, a card with the current
 * order's details and a log. Moving to a row runs PrintData, which fills the edits from the row
 * and parses its XML for the positions, delivery and payment type. The take-over works with the
 * same row object, parser, customer matching and log as the display, so FBusy keeps the display
 * from parsing while a run is going. New log lines reach the log page through ZeigeLog.
 * StartCreate has to build the row object before the pages, and the pages before the saved filter
 * is read.
 */
#include "shop/atrxmlimpauftragfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "controls/formhelpers.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/zeitraumbox.h"
#include "forms/znprogressform.h"
#include "forms/zngridmodel.h"
#include "forms/znformrights.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimportfrm.h"
#include "shop/impauftragkunde.h"
#include "shop/impauftragparser.h"
#include "shop/impauftraguebernahme.h"
#include "shop/xmlbags.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString kFilterKey = QStringLiteral("AtrXMLImpFilter");
const QString kZNFilterKey = QStringLiteral("AtrXMLImpZNFilter");
const QString kCursorKey = QStringLiteral("AtrXMLImpCursor");

struct TImpAuftragSpalte {
    const char *Field;
    const char *Caption;
    int Width;
};

const TImpAuftragSpalte kListenSpalten[] = {
    {"AUFTRAGNR", "Auftragnr.", 80}, {"ATRPOSITIONEN", "Positionen", 60}, {"UEBERNOMMEN", "Übernommen", 60},
    {"DATUM", "vom", 70},            {"KUNNR", "Kd.Nr.", 60},            {"KUNNAME", "Name", 120},
    {"KUNVORNAME", "Vorname", 90},   {"KUNNAME2", "Name 2", 100},         {"KUNSTRASSE", "Straße", 120},
    {"KUNLAND", "L", 25},            {"KUNPLZ", "PLZ", 50},               {"KUNORT", "Ort", 100},
};

const TImpAuftragSpalte kPositionsSpalten[] = {
    {"ARTIKELNR", "Artikelnr", 90}, {"EAN", "EAN", 90},          {"BEZEICHNUNG", "Bezeichnung", 200},
    {"LAGER", "Lager", 70},         {"MENGENEINHEIT", "Einh.", 40}, {"MENGE", "Menge", 60},
    {"EPREIS", "Einzelpreis", 70},  {"GPREIS", "Gesamtpreis", 80}, {"STEUERSATZ", "St.", 30},
};

TGridColumn Spalte(const QString &field, const QString &caption, int width)
{
    TGridColumn column;
    column.Name = QStringLiteral("col") + field;
    column.FieldName = field;
    column.Caption = caption;
    column.Width = width;
    return column;
}

// A view of the columns after a hidden record-number column.
void DesignView(TGridView &view, const char *name, const TImpAuftragSpalte *begin, const TImpAuftragSpalte *end)
{
    view.Name = QLatin1String(name);
    // Spalte names it "colLFDNR", the name both grids hand to InitGrid; renaming the field here
    // means changing it there as well.
    TGridColumn key = Spalte(QStringLiteral("LFDNR"), QStringLiteral("LFDNR"), 40);
    key.Visible = false;
    key.Hidden = true;
    view.Columns.push_back(key);
    for (const TImpAuftragSpalte *s = begin; s != end; ++s)
        view.Columns.push_back(Spalte(QLatin1String(s->Field), QString::fromUtf8(s->Caption), s->Width));
}

// Dates in the saved filter: days since 30.12.1899, as the older lists stored them; 0 for none.
QString TageText(const QDateTime &value)
{
    if (!value.isValid())
        return QStringLiteral("0");
    return QString::number(value.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

// Reverses TageText: "45292" is 1 January 2024, and a fraction such as "45292.75" is cut off. Text
// that is no number, or a value below 1, gives an invalid date, which stands for no limit in the
// filter.
QDate TageDatum(const QString &text)
{
    bool ok = false;
    const double tage = text.trimmed().toDouble(&ok);
    if (!ok || tage < 1.0)
        return QDate();
    return QDate(1899, 12, 30).addDays(qint64(std::floor(tage)));
}

// A value the box does not know, for instance from an older or empty filter, selects the first
// entry, which in both filter boxes is "Alle".
void WaehleDaten(QComboBox *box, const QString &wert)
{
    const int index = box->findData(wert);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

enum TPositionsFeld { pfLfdnr, pfArtikelnr, pfEAN, pfBezeichnung, pfText, pfLager, pfEinheit, pfMenge, pfEPreis,
                      pfGPreis, pfSteuersatz };

// The order of the fields is the order in which PositionsZeile delivers its values; both have to
// be changed together.
std::vector<TFieldDef> PositionsFelder()
{
    const auto text = [](const char *name) { return TFieldDef{QLatin1String(name), TFieldType::ftString, 255}; };
    const auto zahl = [](const char *name) { return TFieldDef{QLatin1String(name), TFieldType::ftBCD, 6, 18}; };
    return {TFieldDef{QStringLiteral("LFDNR"), TFieldType::ftInteger}, text("ARTIKELNR"), text("EAN"),
            text("BEZEICHNUNG"), TFieldDef{QStringLiteral("TEXT"), TFieldType::ftMemo}, text("LAGER"),
            text("MENGENEINHEIT"), zahl("MENGE"), zahl("EPREIS"), zahl("GPREIS"), text("STEUERSATZ")};
}

// GPREIS is not read from the XML position like the other figures but calculated by
// ImpAuftragGesamtpreis. The index counts from 0 and serves as the record number of the hidden key
// column.
std::vector<QVariant> PositionsZeile(int index, const TXMLAtrpos &pos)
{
    const auto text = [&pos](const char *name) { return QVariant(pos.GetValue(QLatin1String(name))); };
    const auto zahl = [&pos](const char *name) {
        return QVariant::fromValue(pos.Get_Bcds(QLatin1String(name)));
    };
    return {QVariant(index), text("ARTIKELNR"), text("EAN"), text("BEZEICHNUNG"), text("TEXT"), text("LAGER"),
            text("MENGENEINHEIT"), zahl("MENGE"), zahl("EPREIS"), QVariant::fromValue(ImpAuftragGesamtpreis(pos)),
            text("STEUERSATZ")};
}

} // namespace

// ---- the grids -----------------------------------------------------------------------------------

void TfraGridQG5ImpAuftrag::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    DesignView(view, "grdImpAuftrag", std::begin(kListenSpalten), std::end(kListenSpalten));
    Design.Views = {view};
    // InitGrid gets the view stored in Design, not the local one, which is gone when the method
    // ends.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5ImpAuftragAtrpos::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    DesignView(view, "grdImpAuftragAtrpos", std::begin(kPositionsSpalten), std::end(kPositionsSpalten));
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 2);
}

// ---- the window ----------------------------------------------------------------------------------

TfrmAtrXMLImpAuftrag::TfrmAtrXMLImpAuftrag(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Importierte Aufträge"));
}

TfrmAtrXMLImpAuftrag::~TfrmAtrXMLImpAuftrag() = default;

// Builds the window in the order its parts depend on each other: the list page needs FImpAuftrag,
// SetupZNFilter needs the filter button, and ReadFilter writes into the boxes of the list page.
void TfrmAtrXMLImpAuftrag::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    FImpAuftrag = TImpAuftragNoData::GetObjHandle();
    FImpAuftrag->AutoLock = true;
    FImpAuftrag->AutoRefresh = true;
    FImpAuftrag->AutoTransaction = true;
    FImpAuftrag->OrderBy({&FImpAuftrag->FieldByName(QStringLiteral("LFDNR"))}, true);
    ActiveZNDBObj = FImpAuftrag.get();
    AllowDelete = true;
    FParser = std::make_unique<TImpAuftragParser>();
    // The matching gets the window's own log, so its messages appear among those of the parser and
    // the take-over.
    FAbgleich = std::make_unique<TImpAuftragKunde>(FLog);
    FPositionen.SetFieldDefs(PositionsFelder());

    CreateActions();
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    tsListe = CreateListe();
    tsKartei = CreateKartei();
    tsLog = new QWidget(this);
    memLog = new QPlainTextEdit(tsLog);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    (new QVBoxLayout(tsLog))->addWidget(memLog);
    pgcMain->addTab(tsListe, QStringLiteral("L&iste"));
    pgcMain->addTab(tsKartei, QStringLiteral("&Kartei"));
    pgcMain->addTab(tsLog, QStringLiteral("L&og"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcMain);
    SetupZNFilter(*FImpAuftrag, btnFilter);
    ReadFilter(kFilterKey);
    ReadZNFilter(kZNFilterKey);
    resize(780, 520);
}

void TfrmAtrXMLImpAuftrag::CreateActions()
{
    const auto action = [this](const char *name, const char *caption, void (TfrmAtrXMLImpAuftrag::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        // RunReportingErrors wraps each handler, so that an exception is dealt with there and does
        // not leave the slot and run into Qt's event loop.
        connect(a, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
        return a;
    };
    actUebernehmen = action("actUebernehmen", "&Aufträge übernehmen", &TfrmAtrXMLImpAuftrag::AuftraegeUebernehmen);
    actAlleMarkieren = new QAction(QStringLiteral("alle &markieren"), this);
    actAlleMarkieren->setObjectName(QStringLiteral("actAlleMarkieren"));
    // fraGrid does not exist yet at this point; it is read when the action is triggered, after
    // CreateListe has set it.
    connect(actAlleMarkieren, &QAction::triggered, this, [this] { fraGrid->SelectAll(); });
    actAbrufen = action("actAbrufen", "Neue Aufträge ab&rufen", &TfrmAtrXMLImpAuftrag::NeueAuftraegeAbrufen);
    // "Aktualisieren" (also what a fetch of new orders sends, form message
    // 103) reads the list and its count again, not only its rows.
    for (auto [act, handler] : {std::pair{actTBDelete, &TfrmAtrXMLImpAuftrag::Loeschen},
                                std::pair{actTBGoto, &TfrmAtrXMLImpAuftrag::EintragBearbeiten},
                                std::pair{actTBRefresh, static_cast<void (TfrmAtrXMLImpAuftrag::*)()>(
                                                            &TfrmAtrXMLImpAuftrag::RefreshRows)}}) {
        // Removes all existing connections of the signal, the inherited ones too. Otherwise one
        // click would run the base window's handler as well as the one connected next.
        disconnect(act, &QAction::triggered, nullptr, nullptr);
        connect(act, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    }
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBDelete, actTBGoto});
    CreateToolbarButton(actUebernehmen, true);
    CreateToolbarButton(actAlleMarkieren, true);
    CreateToolbarButton(actAbrufen, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

QWidget *TfrmAtrXMLImpAuftrag::CreateListe()
{
    auto *seite = new QWidget(this);
    cbxStatus = new QComboBox(seite);
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    // SetFilter and the saved filter work with the data of the entries, not with their captions or
    // positions. The entry without restriction has to stay first, because WaehleDaten and
    // FilterLeeren fall back on index 0.
    cbxStatus->addItem(QStringLiteral("Alle"), QStringLiteral("A"));
    cbxStatus->addItem(QStringLiteral("Übernommen"), QStringLiteral("J"));
    cbxStatus->addItem(QStringLiteral("Nicht Übernommen"), QStringLiteral("N"));
    cbxHerkunft = new QComboBox(seite);
    cbxHerkunft->setObjectName(QStringLiteral("cbxHerkunft"));
    cbxHerkunft->addItem(QStringLiteral("Alle"), QString());
    cbxHerkunft->addItem(QStringLiteral("Datei"), QStringLiteral("D"));
    // Slot 3 appears as "Shop 3" and filters for the origin "S3".
    for (int shop = 1; shop <= 5; ++shop)
        cbxHerkunft->addItem(QStringLiteral("Shop %1").arg(shop), QStringLiteral("S%1").arg(shop));
    grpDatum = new TZeitraumBox(seite);
    grpDatum->setTitle(QString());
    // findChild returns the first label of the box, or null if there is none; only the caption and
    // its shortcut depend on it.
    if (auto *vom = grpDatum->findChild<QLabel *>()) {
        vom->setText(QStringLiteral("Datum &vom"));
        vom->setBuddy(grpDatum->dtpVon);
    }
    btnFilter = new QPushButton(QStringLiteral("&Filter"), seite);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    connect(btnFilter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FltEdit(); }); });
    btnSuche = new QPushButton(QStringLiteral("Su&che beginnen"), seite);
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    connect(btnSuche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Suche(); }); });
    btnFilterLeeren = new QPushButton(QStringLiteral("Filter leeren"), seite);
    btnFilterLeeren->setObjectName(QStringLiteral("btnFilterLeeren"));
    connect(btnFilterLeeren, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FilterLeeren(); }); });
    lblAnzahl = new QLabel(seite);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    // The count follows every reading of the list: a refresh after new
    // orders were fetched (form message 103), "Aktualisieren", a delete.
    PageLabel = lblAnzahl;

    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5ImpAuftrag>(seite, FImpAuftrag.get());
    fraGrid->setObjectName(QStringLiteral("fraGridImpAuftrag"));
    fraGrid->GridSettingsPrefix = objectName();
    fraGrid->SetMultiSelect(true);
    fraGrid->OnGridDblClick = [this](QObject *) { pgcMain->setCurrentWidget(tsKartei); };
    ActiveGridFrame = fraGrid;

    auto *filter = new QGridLayout;
    filter->addWidget(Beschriftung(QStringLiteral("Status"), cbxStatus), 0, 0);
    filter->addWidget(cbxStatus, 0, 1);
    filter->addWidget(Beschriftung(QStringLiteral("Herkunft"), cbxHerkunft), 1, 0);
    filter->addWidget(cbxHerkunft, 1, 1);
    filter->addWidget(grpDatum, 0, 2, 2, 1);
    filter->addWidget(btnFilter, 0, 3);
    filter->addWidget(btnFilterLeeren, 1, 3);
    filter->addWidget(btnSuche, 0, 4);
    filter->addWidget(lblAnzahl, 1, 4);
    filter->setColumnStretch(5, 1);
    auto *layout = new QVBoxLayout(seite);
    layout->addLayout(filter);
    layout->addWidget(fraGrid, 1);
    return seite;
}

// Creates a read-only edit and registers it in FFelder, from which PrintData fills it with the
// row's field of that name. With an empty name it is not registered, and the caller has to name
// and fill it.
QLineEdit *TfrmAtrXMLImpAuftrag::Feld(QWidget *parent, const QString &field)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edt") + field);
    edit->setReadOnly(true);
    if (!field.isEmpty())
        FFelder.emplace_back(edit, field);
    return edit;
}

QWidget *TfrmAtrXMLImpAuftrag::CreateKartei()
{
    auto *seite = new QWidget(this);
    auto *kopf = new QFormLayout;
    const auto zeile = [this, seite, kopf](const char *caption, const char *field) {
        QLineEdit *edit = Feld(seite, QLatin1String(field));
        kopf->addRow(Beschriftung(QString::fromUtf8(caption), edit), edit);
        return edit;
    };
    zeile("Auftragnr.", "AUFTRAGNR");
    zeile("Im Shop", "AUFTRAGID");
    zeile("Herkunft", "HERKUNFT");
    zeile("vom", "DATUM");
    zeile("Übernommen", "UEBERNOMMEN");
    zeile("Beleg", "ATRAUFTRAGNR");
    zeile("Endbetrag", "ENDBETRAG");
    zeile("Bemerkung", "BEMERKUNG");
    zeile("Positionen", "ATRPOSITIONEN");
    // Delivery and payment type are not taken from a field of the row but from the parsed order,
    // so PrintData sets these two edits itself.
    edtLieferart = Feld(seite, QString());
    edtLieferart->setObjectName(QStringLiteral("edtLieferart"));
    kopf->addRow(Beschriftung(QStringLiteral("Lieferart"), edtLieferart), edtLieferart);
    edtZahlweise = Feld(seite, QString());
    edtZahlweise->setObjectName(QStringLiteral("edtZahlweise"));
    kopf->addRow(Beschriftung(QStringLiteral("Zahlweise"), edtZahlweise), edtZahlweise);

    pgcAdressen = new QTabWidget(seite);
    pgcAdressen->setObjectName(QStringLiteral("pgcAdressen"));
    // Only a placeholder for the reference parameter: without a number field CreateAdresse returns
    // before it creates a button.
    QPushButton *ohne = nullptr;
    pgcAdressen->addTab(CreateAdresse("", nullptr, ohne, -1), QStringLiteral("Auftragsadresse"));
    pgcAdressen->addTab(CreateAdresse("KUN", "KADRNR", btnKunZuordnen, 0), QStringLiteral("K&undendaten"));
    pgcAdressen->addTab(CreateAdresse("LFR", "LADRNR", btnLfrZuordnen, 1), QStringLiteral("Liefer&zweitadresse"));

    fraAtrpos = TfraGridBase::GetGridFrame<TfraGridQG5ImpAuftragAtrpos>(seite, nullptr);
    fraAtrpos->setObjectName(QStringLiteral("fraGridImpAuftragAtrpos"));
    fraAtrpos->GridSettingsPrefix = objectName();

    auto *oben = new QHBoxLayout;
    oben->addLayout(kopf, 1);
    oben->addWidget(pgcAdressen, 2);
    auto *layout = new QVBoxLayout(seite);
    layout->addLayout(oben);
    layout->addWidget(fraAtrpos, 1);
    return seite;
}

// Builds one address page from a common list of fields. The prefix selects the address: "KUN" and
// "PLZ" give the field KUNPLZ, "LFR" gives LFRPLZ, and an empty prefix the order's own PLZ. With
// nrFeld the page also gets the linked number and a button, returned in zuordnen. The kind, 0 for
// the customer and 1 for the delivery address, decides which link AdresseZuordnen changes.
QWidget *TfrmAtrXMLImpAuftrag::CreateAdresse(const char *prefix, const char *nrFeld, QPushButton *&zuordnen, int kind)
{
    auto *seite = new QWidget(this);
    auto *form = new QFormLayout(seite);
    const QString vor = QLatin1String(prefix);
    static const char *const felder[][2] = {{"Nr.", "NR"},         {"Anrede", "ANREDE"}, {"Titel", "TITEL"},
                                            {"Vorname", "VORNAME"}, {"Name", "NAME"},    {"Name 2", "NAME2"},
                                            {"Name 3", "NAME3"},    {"Straße", "STRASSE"}, {"Land", "LAND"},
                                            {"PLZ", "PLZ"},         {"Ort", "ORT"}};
    for (const auto &feld : felder) {
        // The document address has its number as KUNDENNR.
        const QString name = vor.isEmpty() && QLatin1String(feld[1]) == u"NR" ? QStringLiteral("KUNDENNR")
                                                                                 : vor + QLatin1String(feld[1]);
        QLineEdit *edit = Feld(seite, name);
        form->addRow(Beschriftung(QString::fromUtf8(feld[0]), edit), edit);
    }
    if (!nrFeld)
        return seite;
    QLineEdit *nr = Feld(seite, QLatin1String(nrFeld));
    zuordnen = new QPushButton(QStringLiteral("..."), seite);
    zuordnen->setObjectName(kind == 0 ? QStringLiteral("btnKunZuordnen") : QStringLiteral("btnLfrZuordnen"));
    connect(zuordnen, &QPushButton::clicked, this,
            [this, kind] { RunReportingErrors([this, kind] { AdresseZuordnen(kind); }); });
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(nr);
    zeile->addWidget(zuordnen);
    form->addRow(Beschriftung(QStringLiteral("In Kundendaten"), nr), zeile);
    return seite;
}

void TfrmAtrXMLImpAuftrag::AfterCreate()
{
    TfrmZNBaseMDI::AfterCreate();
    fraAtrpos->LoadGridSettings();
}

// Saves the cursor, grid settings and filters while the row object and the controls still exist,
// and only then takes things apart.
void TfrmAtrXMLImpAuftrag::StartDestroy()
{
    if (HatZeile())
        UserSetup().WriteInteger(kCursorKey, int(FImpAuftrag->Get_LFDNR()));
    // The grid lets go of the positions before the window and its dataset are torn down.
    fraAtrpos->Model().SetDataSet(nullptr);
    fraAtrpos->SaveGridSettings();
    WriteFilter(kFilterKey);
    WriteZNFilter(kZNFilterKey);
    TfrmZNBaseMDI::StartDestroy();
    // This is a plain pointer to the object FImpAuftrag holds, so it is cleared before that object
    // is released.
    ActiveZNDBObj = nullptr;
    FAbgleich.reset();
    FImpAuftrag.reset();
}

void TfrmAtrXMLImpAuftrag::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // The matching exists only between StartCreate and StartDestroy; a call outside that time has
    // nothing to set. Inside it, the customer settings are read again on each call, so changed
    // options reach the next take-over.
    if (FAbgleich)
        FAbgleich->Einstellungen = TImpKundenEinstellungen::Lesen();
}

void TfrmAtrXMLImpAuftrag::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    // A number passed by the caller wins over the row remembered when the window was last closed;
    // 0 means that neither is known.
    const qint64 cursor = lfdnr != 0 ? lfdnr : UserSetup().ReadIntegerDef(kCursorKey, 0);
    OpenActiveZNDBObj(true, cursor, 0);
}

void TfrmAtrXMLImpAuftrag::Suche()
{
    // If the pending edit cannot be posted, the list is not read again, so the user keeps the row
    // with the input.
    if (!PostPendingEdit())
        return;
    OpenActiveZNDBObj(true, 0, 0);
}

void TfrmAtrXMLImpAuftrag::FilterLeeren()
{
    cbxStatus->setCurrentIndex(0);
    cbxHerkunft->setCurrentIndex(0);
    // An invalid date means no limit; TageText stores it as "0" and TageDatum reads that back as
    // invalid.
    grpDatum->SetVon(QDate());
    grpDatum->SetBis(QDate());
    DeactivateZNFilter();
}

void TfrmAtrXMLImpAuftrag::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    TImpAuftragNoData &rows = *FImpAuftrag;
    const QString status = cbxStatus->currentData().toString();
    // "J" becomes 1 for orders taken over, "N" becomes 2 for those still open, and anything else 0
    // for no restriction.
    rows.Set_FltUebernommen(status == u"J" ? 1 : status == u"N" ? 2 : 0);
    rows.Set_FltHerkunft(cbxHerkunft->currentData().toString());
    rows.Set_FltDatumVon(grpDatum->Von());
    rows.Set_FltDatumBis(grpDatum->Bis());
}

// The names written here have to match those in ReadFromFilterList, or a saved filter loses that
// part. Storing the entry's data instead of its index keeps old filters valid when entries are
// added to a box.
void TfrmAtrXMLImpAuftrag::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    list.SetValues(QStringLiteral("Status"), cbxStatus->currentData().toString());
    list.SetValues(QStringLiteral("Herkunft"), cbxHerkunft->currentData().toString());
    list.SetValues(QStringLiteral("DatumVon"), TageText(grpDatum->Von()));
    list.SetValues(QStringLiteral("DatumBis"), TageText(grpDatum->Bis()));
}

void TfrmAtrXMLImpAuftrag::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    WaehleDaten(cbxStatus, list.Values(QStringLiteral("Status")));
    WaehleDaten(cbxHerkunft, list.Values(QStringLiteral("Herkunft")));
    grpDatum->SetVon(TageDatum(list.Values(QStringLiteral("DatumVon"))));
    grpDatum->SetBis(TageDatum(list.Values(QStringLiteral("DatumBis"))));
}

// The pointer is tested first because the row object is missing before StartCreate and after
// StartDestroy. Methods that touch the current row ask this first.
bool TfrmAtrXMLImpAuftrag::HatZeile() const
{
    return FImpAuftrag && FImpAuftrag->Get_Active() && FImpAuftrag->ExistsDS();
}

// ---- showing a row -------------------------------------------------------------------------------

bool TfrmAtrXMLImpAuftrag::ParseXML(bool quiet)
{
    const bool ok = HatZeile() && FParser->ParseXML(*FImpAuftrag, quiet, &FLog);
    ZeigeLog();
    // The matching points to the order inside the parser. After a failure it is set to null, so
    // that it cannot go on working with the order of the row before.
    FAbgleich->Auftrag = ok ? FParser->Auftrag() : nullptr;
    return ok;
}

void TfrmAtrXMLImpAuftrag::Log(const QString &line)
{
    FLog.Add(line);
    ZeigeLog();
}

void TfrmAtrXMLImpAuftrag::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const bool hat = HatZeile();
    for (const auto &[edit, field] : FFelder)
        edit->setText(hat ? FImpAuftrag->FieldByName(field).DisplayText() : QString());
    // During a run the parser and the matching belong to the take-over; parsing here would
    // exchange the order under it. The fields above are still updated, and the positions follow
    // when the run ends and DoPrintData is called.
    if (FBusy > 0)
        return;
    if (hat && ParseXML(true)) {
        edtLieferart->setText(FParser->Auftrag()->GetValue(QStringLiteral("LIEFERART")));
        edtZahlweise->setText(FParser->Auftrag()->GetValue(QStringLiteral("ZAHLWEISE")));
        FillPositionen();
        return;
    }
    edtLieferart->clear();
    edtZahlweise->clear();
    ClosePositionen();
}

// Needs a successful ParseXML just before, as it uses the parser's order without testing it. The
// grid is detached while the rows are exchanged and gets the dataset back only when it is open and
// formatted.
void TfrmAtrXMLImpAuftrag::FillPositionen()
{
    fraAtrpos->Model().SetDataSet(nullptr);
    FPositionen.Close();
    FPositionen.ClearRows();
    const TXMLAuftrag &auftrag = *FParser->Auftrag();
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        FPositionen.AddRow(PositionsZeile(i, auftrag.Atrpos(i)));
    FPositionen.Open();
    // Quantity, unit price and total take the number formats of the program settings, so the grid
    // shows them as configured there.
    const TPrgData &prg = PrgData();
    FPositionen.FieldByName(QStringLiteral("MENGE")).SetDisplayFormat(prg.FormatMenge());
    FPositionen.FieldByName(QStringLiteral("EPREIS")).SetDisplayFormat(prg.FormatPreis());
    FPositionen.FieldByName(QStringLiteral("GPREIS")).SetDisplayFormat(prg.FormatGPreis());
    fraAtrpos->Model().SetDataSet(&FPositionen);
}

void TfrmAtrXMLImpAuftrag::ClosePositionen()
{
    fraAtrpos->Model().SetDataSet(nullptr);
    FPositionen.Close();
    FPositionen.ClearRows();
}

// ---- actions -------------------------------------------------------------------------------------

void TfrmAtrXMLImpAuftrag::Loeschen()
{
    // A DeleteRightIdent of 0 means that no right is asked for. The password comes last, so it is
    // not requested when there is no row or the pending edit could not be posted.
    if (!HatZeile() || !PostPendingEdit() || (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent)))
        return;
    // One selected row counts as none: an empty list stands for the current row, both in the
    // question and in the deletion. A selection of 12, 15 and 14 is worked through as 15, 14, 12.
    std::vector<qint64> gewaehlt = fraGrid->SelectedCount() > 1 ? fraGrid->SelectionList().Items()
                                                                 : std::vector<qint64>{};
    // The row that keeps its batch's document has the batch's smallest
    // number: deleted last, it hands the document on only to a row that stays.
    std::sort(gewaehlt.begin(), gewaehlt.end(), std::greater<>());
    const QString frage =
        gewaehlt.empty()
            ? QStringLiteral("Möchten Sie den Auftrag Nr. %1 wirklich aus der Importtabelle löschen?")
                  .arg(FImpAuftrag->Get_AUFTRAGNR().trimmed())
            : QStringLiteral("Möchten Sie wirklich %1 selektierte Aufträge aus der Importtabelle löschen?")
                  .arg(gewaehlt.size());
    // "No" is the default button and the default answer; everything except an explicit yes leaves
    // the table as it is.
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) != mrYes)
        return;
    if (gewaehlt.empty()) {
        FImpAuftrag->Delete();
        return;
    }
    FImpAuftrag->DisableControls();
    // The guard switches the controls on again even if a deletion throws halfway through the
    // selection.
    const auto enable = qScopeGuard([this] { FImpAuftrag->EnableControls(); });
    // The selection holds numbers, not positions, so each row is looked up again after the
    // previous deletion. One that is no longer found is passed over.
    for (const qint64 lfdnr : gewaehlt)
        if (FImpAuftrag->FindLfdnr(lfdnr))
            FImpAuftrag->Delete();
}

// Opens the order document that belongs to the row. Without a number in AUFTRAGLFDNR there is no
// document to open and nothing happens.
void TfrmAtrXMLImpAuftrag::EintragBearbeiten()
{
    if (!HatZeile() || FImpAuftrag->FieldByName(QStringLiteral("AUFTRAGLFDNR")).IsNull())
        return;
    // The order window is looked up by its class name at run time, so this unit does not depend on
    // it; if it is not registered, the action does nothing.
    if (const TFormClass *auftrag = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag")))
        GetMDIForm(*auftrag, this, 0, FImpAuftrag->Get_AUFTRAGLFDNR(), false);
}

void TfrmAtrXMLImpAuftrag::NeueAuftraegeAbrufen()
{
    if (auto *import = GetMDIForm<TfrmAtrXMLImport>(this))
        import->ActivateInternet();
}

void TfrmAtrXMLImpAuftrag::AdresseZuordnen(int kind)
{
    if (!HatZeile() || !PostPendingEdit())
        return;
    // The choice comes back later through RcvAuswahl, which is told the address but not which
    // button started it, so the kind is remembered here.
    FZuordnen = kind;
    // The customer window opens on the address linked so far, to make checking or changing it
    // easier.
    const qint64 lfdnr = kind == 1 ? FImpAuftrag->Get_LFRLFDNR() : FImpAuftrag->Get_KUNLFDNR();
    if (const TFormClass *kunden = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden")))
        if (TfrmZNBaseMDI *fenster = GetMDIForm(*kunden, this, 0, lfdnr, false))
            fenster->Auswahl(this);
}

// Receives the address picked in the customer window and links it to the current row. The window
// stays usable while the user chooses, so the row and the address are tested again here rather
// than relying on the checks in AdresseZuordnen.
void TfrmAtrXMLImpAuftrag::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    if (!chosen || !chosen->ExistsDS() || !HatZeile())
        return;
    // An object without a field ART is turned away like one of another kind; only "K" is accepted.
    if (const TField *art = chosen->FindField(QStringLiteral("ART")); !art || art->AsString() != u"K") {
        MsgError(this, QStringLiteral("Die gewählte Adresse ist keine Kundenadresse."));
        return;
    }
    const int adresse = int(chosen->Get_LFDNR());
    TImpAuftragNoData &row = *FImpAuftrag;
    // Asks the database instead of the loaded row, since the order may have been deleted there
    // while the address was being chosen. In that case the list is read again, so the vanished row
    // disappears.
    if (SelectValue(row.ZNDBProvider(), QStringLiteral("select count(*) from IMPAUFTRAG where LFDNR=:LFDNR"),
                    {{QStringLiteral("LFDNR"), row.Get_LFDNR()}})
            .toInt()
        == 0) {
        MsgError(this, QStringLiteral("Der Auftrag ist nicht mehr in der Importtabelle vorhanden."));
        Suche();
        return;
    }
    // The change right is asked as for any edit of the row.
    if (!DoEdit())
        return;
    // The kind remembered by AdresseZuordnen picks the field: 1 sets the delivery address, any
    // other value the customer.
    if (FZuordnen == 1)
        row.Set_LFRLFDNR(adresse);
    else
        row.Set_KUNLFDNR(adresse);
    row.RefreshJoins();
    row.Post();
    DoPrintData();
}

// ---- the take-over ------------------------------------------------------------------------------

void TfrmAtrXMLImpAuftrag::ZeigeLog()
{
    for (int i = FLogGezeigt; i < FLog.Count(); ++i)
        memLog->appendPlainText(FLog[i]);
    FLogGezeigt = FLog.Count();
}

// Takes over the current order or the selected ones and writes the course of the run to the log
// page. FBusy shuts out a second start while one is running.
void TfrmAtrXMLImpAuftrag::AuftraegeUebernehmen()
{
    if (FBusy > 0 || !HatZeile() || !PostPendingEdit())
        return;
    ++FBusy;
    // Runs on every way out, also after "No" or an exception. FBusy has to drop before
    // DoPrintData, because PrintData skips the positions while it is above 0. Being declared
    // before uebernahme, the guard acts after that object is gone and the parser is free again.
    const auto ende = qScopeGuard([this] {
        ZeigeLog();
        --FBusy;
        DoPrintData();
    });
    // Counters and log start afresh, so the summary and the page describe this run alone.
    FAbgleich->Zaehler = {};
    FLog.Clear();
    FLogGezeigt = 0;
    memLog->clear();
    pgcMain->setCurrentWidget(tsLog);
    TImpAuftragUebernahme uebernahme(*FImpAuftrag, *FParser, *FAbgleich, FLog);
    // Lets the take-over show its new log lines while it is still working, not just at the end.
    uebernahme.Repaint = [this] { ZeigeLog(); };
    std::vector<qint64> gewaehlt = fraGrid->SelectedCount() > 1 ? fraGrid->SelectionList().Items()
                                                                 : std::vector<qint64>{};
    // The row that keeps its batch's document has the batch's smallest
    // number: deleted last, it hands the document on only to a row that stays.
    std::sort(gewaehlt.begin(), gewaehlt.end(), std::greater<>());
    const QString frage =
        gewaehlt.empty()
            ? QStringLiteral("Möchten Sie jetzt den Auftrag Nr. %1 übernehmen?").arg(FImpAuftrag->Get_AUFTRAGNR().trimmed())
            : QStringLiteral("Möchten Sie jetzt %1 selektierte Aufträge aus der Importtabelle übernehmen?")
                  .arg(gewaehlt.size());
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) != mrYes)
        return;
    if (gewaehlt.empty())
        uebernahme.UebernehmeAuftrag();
    else
        UebernehmeGewaehlte(uebernahme, gewaehlt);
    // Also reached after a cancelled run, so the summary covers the orders finished until then;
    // the guard above brings it onto the page.
    FLog.Add(uebernahme.Zusammenfassung());
}

// Hundreds of orders take minutes: the run shows how far it came and stops
// between two orders on "Abbrechen"; what it took over stays and is counted.
// The window takes no input meanwhile (its list is the run's).
void TfrmAtrXMLImpAuftrag::UebernehmeGewaehlte(TImpAuftragUebernahme &uebernahme, const std::vector<qint64> &gewaehlt)
{
    FImpAuftrag->DisableControls();
    setEnabled(false);
    // The progress form goes first, then the window accepts input again and the grid follows the
    // rows once more. As a guard, this also happens on cancelling and on an exception, which would
    // otherwise leave the window disabled.
    const auto enable = qScopeGuard([this] {
        StopProgressForm();
        setEnabled(true);
        FImpAuftrag->EnableControls();
    });
    const int anzahl = int(gewaehlt.size());
    // May return null, so the form is tested before its button or text is used; the run itself
    // does not need it.
    TZNProgressForm *fortschritt = StartProgressForm(QStringLiteral("Aufträge übernehmen"), anzahl, 1);
    if (fortschritt)
        fortschritt->CancelButton()->SetCaption(QStringLiteral("&Abbrechen"));
    int bearbeitet = 0;
    for (const qint64 lfdnr : gewaehlt) {
        if (fortschritt)
            fortschritt->SetText(QStringLiteral("Auftrag %1 von %2").arg(FormatInt(bearbeitet + 1), FormatInt(anzahl)));
        // Asked before an order is begun, so none is left half done. If the user cancels while the
        // third of 10 is running, that one is finished and the log says "Abgebrochen nach 3 von 10
        // Aufträgen".
        if (!StepProgressForm()) {
            FLog.Add(QStringLiteral("Abgebrochen nach %1 von %2 Aufträgen").arg(FormatInt(bearbeitet), FormatInt(anzahl)));
            return;
        }
        // An order that is no longer in the list is passed over but still counts as handled, so
        // the progress reaches the full number.
        if (FImpAuftrag->FindLfdnr(lfdnr))
            uebernahme.UebernehmeAuftrag();
        ++bearbeitet;
    }
}

void TfrmAtrXMLImpAuftrag::closeEvent(QCloseEvent *event)
{
    // The run works on the window's rows: it is stopped first.
    if (FBusy > 0) {
        // Ignoring the event keeps the window open. Once the run has ended and FBusy is back at 0,
        // closing it again goes through to the base class.
        event->ignore();
        TopProgressForm();
        return;
    }
    TfrmZNBaseMDI::closeEvent(event);
}
