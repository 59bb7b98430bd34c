/*
 * Reads the store names out of the global store cache for the filter combos and recognises the key
 * presses that start a search.
 */
#include "articles/lagerfilter.h"

#include "schema/btglobalsmod.h"

#include <QComboBox>
#include <QKeyEvent>

QStringList LagerNamen()
{
    QStringList namen;
    if (!BTGlobalsExist())
        return namen;
    TBTGLager &lager = BTGLager();
    for (int i = 0; i < lager.count(); ++i)
        namen << lager.Get_Items(i)->LAGER;
    return namen;
}

void LagerFilterFuellen(QComboBox &combo)
{
    // Read before clear() empties it; in a combo without free text, a store that has vanished
    // falls back to the empty entry.
    const QString text = combo.currentText();
    combo.clear();
    combo.addItem(QString());
    combo.addItems(LagerNamen());
    combo.setCurrentText(text);
}

bool IstSuchtaste(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent &>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
