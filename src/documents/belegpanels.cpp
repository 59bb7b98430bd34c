/*
 * Creates and fills small pieces of the document card. The builders return widgets without a
 * parent, which the caller must place in a layout or splitter so that Qt takes ownership.
 * Functions with a row parameter advance it by reference, so several calls can follow each other
 * on one grid.
 */
#include "documents/belegpanels.h"

#include "controls/formhelpers.h"
#include "controls/zddbctrls.h"
#include "db/prgdata.h"
#include "db/zndbobject.h"
#include "forms/zndbedits.h"
#include "db/znpoolobject.h"
#include "schema/btobj_system.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

// The order of the widgets fixes their index in the splitter, which callers use to store and
// restore heights.
QSplitter *BelegSplitter(const QString &name, std::initializer_list<QWidget *> widgets)
{
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(name);
    for (QWidget *widget : widgets)
        splitter->addWidget(widget);
    return splitter;
}

// The memo's stretch of 1 gives it all height the caption does not need.
QWidget *BelegTextPanel(const QString &name, const QString &caption, QWidget *memo)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Beschriftung(caption, memo));
    column->addWidget(memo, 1);
    return panel;
}

void BenutzerKuerzelFuellen(QComboBox &combo)
{
    // Clearing and refilling would otherwise send change signals, as if the user had picked
    // another entry.
    const QSignalBlocker block(&combo);
    const QString gewaehlt = combo.currentText();
    combo.clear();
    combo.addItem(QString());
    TZNObjHandle<TBenutzer> benutzer = TBenutzer::GetObjHandle();
    benutzer->Open();
    for (benutzer->First(); !benutzer->Eof(); benutzer->Next())
        combo.addItem(benutzer->Get_KUERZEL());
    // In a combo box that is not editable, a text no longer in the list selects nothing, and the
    // empty first entry stays current.
    combo.setCurrentText(gewaehlt);
}

void FeldZeile(QGridLayout &grid, int &row, const QString &caption, QWidget *control)
{
    grid.addWidget(Beschriftung(caption, control), row, 0);
    // The row is counted up here and not at the caption, so both land in the same row.
    grid.addWidget(control, row++, 1);
}

TzdDBCheckBox *BelegBox(TzdDataSource *quelle, const QString &caption, const QString &name, const QString &feld)
{
    auto *box = new TzdDBCheckBox;
    box->SetCaption(caption);
    box->setObjectName(name);
    box->SetDataSource(quelle);
    box->SetDataField(feld);
    return box;
}

void SummenZeilen(QGridLayout &grid, int &row, TzdDataSource *quelle, std::initializer_list<TBelegSumme> summen)
{
    for (const TBelegSumme &summe : summen) {
        auto *wert = new TZNwwDBEdit;
        // The object name comes from the column: "STEUER1" gives "dbedtSTEUER1".
        wert->setObjectName(QStringLiteral("dbedt") + QLatin1String(summe.Feld));
        wert->SetDataSource(quelle);
        wert->SetDataField(QLatin1String(summe.Feld));
        wert->setReadOnly(true);
        wert->setAlignment(Qt::AlignRight);
        grid.addWidget(Beschriftung(QString::fromUtf8(summe.Caption), wert), row, 0);
        grid.addWidget(wert, row, 1);
        if (summe.Waehrung)
            grid.addWidget(new QLabel(PrgData().Waehrung), row, 2);
        ++row;
    }
}

void BetraegeFormatieren(TZNDBObject &objekt, std::initializer_list<const char *> felder)
{
    // Two decimals give the format "0.00".
    const QString format = QStringLiteral("0.") + QString(PrgData().DezStGPreis(), u'0');
    for (const char *feld : felder)
        objekt.FieldByName(QLatin1String(feld)).SetEditFormat(format);
}
