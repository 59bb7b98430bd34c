/*
 * Offers a fixed list of table objects with a sort column and passes the opened object to the
 * export wizard. A static table pairs each caption with a function that takes the object, and the
 * items of the first list carry their index into that table, which GetQuery turns back into an
 * object. A change of the data set takes an object just to read its column names and the export
 * takes one anew, so the two steps share nothing but the selections in the two lists.
 */
#include "tools/exportdbfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "forms/exportfrm.h"
#include "model/atrposobj.h"
#include "model/btobj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A drop-down list whose choice Delete or Backspace clears.
class TClearableComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // Without a selection btnExportClick sets no order, so this is the way back to an unsorted
    // export once comQueryChange has preselected a column.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
            setCurrentIndex(-1);
        else
            QComboBox::keyPressEvent(event);
    }
};

struct TDataSetKind {
    const char *Caption; // UTF-8
    std::function<TZNDBObject *()> Take;
};

template <class T>
TZNDBObject *Take()
{
    return T::GetObj();
}

// Sales and purchase positions share one class and differ by a filter, which is set here so that
// it is in place before the export opens the object.
TZNDBObject *PositionsOf(bool sales)
{
    TAtrpos *positions = TAtrpos::GetObj();
    if (sales)
        positions->Set_FltAuftrag(true);
    else
        positions->Set_FltBestellung(true);
    return positions;
}

const std::vector<TDataSetKind> &DataSets()
{
    // A row's position is the number its item carries. Count, captions and the range check follow
    // from this list, so a new set needs just a row here; its place does not affect the display,
    // which StartCreate sorts by caption.
    static const std::vector<TDataSetKind> sets = {
        {"Adressen (Kunden/Mitarbeiter/Lieferanten)", Take<TAdressen>},
        {"Kunden", Take<TKunde>},
        {"Lieferanten", Take<TLieferant>},
        {"Mitarbeiter", Take<TMitarbeiter>},
        {"Artikel", Take<TArtikel>},
        {"Aufträge und Bestellungen", Take<TAtrBst>},
        {"Aufträge", Take<TAuftrag>},
        {"Bestellungen", Take<TBestellung>},
        {"Auftragspositionen", [] { return PositionsOf(true); }},
        {"Bestellpositionen", [] { return PositionsOf(false); }},
        {"Kontakte", Take<TKontakte>},
        {"stsatz", Take<TStSatz>},
        {"Artikelpreise", Take<TArtikelpreise>},
        {"Offene Posten", Take<TOffpos>},
        {"OP Aufträge", Take<TOffposAtr>},
        {"OP Bestellungen", Take<TOffposBst>},
        {"Umsatz", Take<TUmsatz>},
        {"Lager", Take<TLager>},
        {"Artikelbuchungen", Take<TArtbuch>},
        {"Seriennummern", Take<TArtsernr>},
        {"Artikelgruppen", Take<TArtgrup>},
        {"Lieferart", Take<TLieferart>},
        {"Zahlweise", Take<TZahlweise>},
        {"Länder", Take<TLaender>},
        {"Fibu", Take<TFibu>},
        {"Fibuarchiv", Take<TFibuArchiv>},
        {"Mahnparameter", Take<TMahnPara>},
        {"Ansprechpartner", Take<TAnsprech>},
        {"Textbausteine", Take<TTextbaus>},
    };
    return sets;
}

} // namespace

TfrmExportDB::TfrmExportDB(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Export"));
}

TfrmExportDB::~TfrmExportDB() = default;

int TfrmExportDB::DataSetCount()
{
    return int(DataSets().size());
}

QString TfrmExportDB::DataSetCaption(int number)
{
    // at() throws std::out_of_range for a number outside the list; a negative one becomes a huge
    // std::size_t and is caught the same way.
    return QString::fromUtf8(DataSets().at(std::size_t(number)).Caption);
}

void TfrmExportDB::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    auto *grid = new QGridLayout(group);
    comQuery = new QComboBox(group);
    comQuery->setObjectName(QStringLiteral("comQuery"));
    // As wide as its longest data set, whose caption ends in brackets.
    comQuery->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comSort = new TClearableComboBox(group);
    comSort->setObjectName(QStringLiteral("comSort"));
    btnExport = new QPushButton(QStringLiteral("Exportieren"), group);
    grid->addWidget(new QLabel(QStringLiteral("Datenmenge"), group), 0, 0);
    grid->addWidget(comQuery, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sortierung"), group), 1, 0);
    grid->addWidget(comSort, 1, 1);
    grid->addWidget(btnExport, 2, 1, Qt::AlignRight);
    layout->addWidget(group);
    layout->addStretch();

    // Sorted by caption; each item carries its number.
    QList<int> numbers;
    for (int number = 0; number < DataSetCount(); ++number)
        numbers << number;
    std::sort(numbers.begin(), numbers.end(),
              [](int a, int b) { return QString::localeAwareCompare(DataSetCaption(a), DataSetCaption(b)) < 0; });
    for (int number : numbers)
        comQuery->addItem(DataSetCaption(number), number);
    // Selected before the signal is connected, so comQueryChange does not run for the first set
    // and the sort list stays empty. Connecting earlier would make the first export a sorted one.
    comQuery->setCurrentIndex(0);

    connect(comQuery, &QComboBox::currentIndexChanged, this,
            [this] { RunReportingErrors([this] { comQueryChange(); }); });
    connect(btnExport, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { btnExportClick(); }); });
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

TZNDBObject *TfrmExportDB::GetQuery()
{
    if (comQuery->currentIndex() < 0)
        return nullptr;
    const int number = comQuery->currentData().toInt();
    if (number < 0 || number >= DataSetCount()) {
        MsgBox(this, QStringLiteral("Unbekannte Auswahl"), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return DataSets().at(std::size_t(number)).Take();
}

void TfrmExportDB::comQueryChange()
{
    // Emptied first, so that a failing or missing set leaves no columns of the previous one to
    // sort by.
    comSort->clear();
    const TZNObjHandle<TZNDBObject> object(GetQuery());
    if (!object)
        return;
    QStringList names;
    // Only columns of the table can order the select.
    for (const auto &field : object->WorkDataset().Fields())
        if (!field->Calculated())
            names << field->FieldName();
    names.sort();
    comSort->addItems(names);
    // Tried in this order on exact names: a set with both ARTIKELNR and NR gets ARTIKELNR, and NR
    // does not match AUFTRAGNR. Failing these, the alphabetically first column is taken, not the
    // table's first.
    for (const char *name : {"AUFTRAGNR", "ARTIKELNR", "NR"})
        if (Sel(QLatin1String(name)))
            return;
    comSort->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

bool TfrmExportDB::Sel(const QString &name)
{
    const int index = comSort->findText(name);
    if (index < 0)
        return false;
    comSort->setCurrentIndex(index);
    return true;
}

void TfrmExportDB::btnExportClick()
{
    // Back to its pool also when opening or the wizard fails.
    const TZNObjHandle<TZNDBObject> object(GetQuery());
    if (!object)
        return;
    if (comSort->currentIndex() >= 0)
        object->OrderBy({TZNDBObject::OrderByFieldData(comSort->currentText(), false)}, QStringLiteral("ISO8859_1"));
    object->Open();
    // The handle keeps ownership and gives the object back when this method ends, so the wizard
    // may use the pointer only until this call returns.
    ShowExportDialog(object.get(), nullptr, nullptr, QString(), false);
}

void StartExportDB(TfrmZNBase *caller)
{
    GetMDIForm<TfrmExportDB>(caller);
}
