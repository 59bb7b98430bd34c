#include "documents/belegpanels.h"

#include "controls/formhelpers.h"
#include "db/znpoolobject.h"
#include "schema/btobj_system.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

QSplitter *BelegSplitter(const QString &name, std::initializer_list<QWidget *> widgets)
{
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(name);
    for (QWidget *widget : widgets)
        splitter->addWidget(widget);
    return splitter;
}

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
    const QSignalBlocker block(&combo);
    const QString gewaehlt = combo.currentText();
    combo.clear();
    combo.addItem(QString());
    TZNObjHandle<TBenutzer> benutzer = TBenutzer::GetObjHandle();
    benutzer->Open();
    for (benutzer->First(); !benutzer->Eof(); benutzer->Next())
        combo.addItem(benutzer->Get_KUERZEL());
    combo.setCurrentText(gewaehlt);
}

void FeldZeile(QGridLayout &grid, int &row, const QString &caption, QWidget *control)
{
    grid.addWidget(Beschriftung(caption, control), row, 0);
    grid.addWidget(control, row++, 1);
}
