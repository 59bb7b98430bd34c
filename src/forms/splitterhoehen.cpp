#include "forms/splitterhoehen.h"

#include "schema/setupobj.h"

#include <QEvent>
#include <QSplitter>

TSplitterHoehen::TSplitterHoehen(QSplitter *splitter, int stretchIndex)
    : QObject(splitter), FSplitter(splitter), FStretchIndex(stretchIndex)
{
    FSplitter->setChildrenCollapsible(false);
    for (int i = 0; i < FSplitter->count(); ++i)
        FSplitter->setStretchFactor(i, i == stretchIndex ? 1 : 0);
    FSplitter->installEventFilter(this);
    // Dragged by the user: the panels' new heights are kept as well.
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] {
        FGezogen = true;
        RoomForPanels();
    });
}

int TSplitterHoehen::Hoehe(const QString &text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (!ok || wert < 0 || wert > kMaxHoehe)
        return -1;
    return qMax(wert, MinHoehe);
}

void TSplitterHoehen::Load(TSetup &setup, int index, const QString &key)
{
    FPanels.append({index, key, Hoehe(setup.ReadStringDef(key, QString()))});
    if (FSplitter->widget(index))
        FSplitter->widget(index)->setMinimumHeight(MinHoehe);
    FAngewendet = false;
    RoomForPanels();
}

// The splitter never less tall than its panels' heights and the least of
// the stretch widget: in a card that scrolls, the card grows and scrolls
// rather than squeezing a panel below the height stored for it (which would
// then be stored squeezed).
void TSplitterHoehen::RoomForPanels()
{
    int least = FSplitter->handleWidth() * qMax(0, FSplitter->count() - 1);
    for (int i = 0; i < FSplitter->count(); ++i) {
        const QWidget *widget = FSplitter->widget(i);
        if (!widget || widget->isHidden())
            continue;
        const int own = qMax(widget->minimumSizeHint().height(), widget->minimumHeight());
        const int wanted = FGezogen ? widget->height() : Gewuenscht(i);
        least += i == FStretchIndex ? own : qMax(own, wanted);
    }
    if (FSplitter->minimumHeight() != least)
        FSplitter->setMinimumHeight(least);
}

int TSplitterHoehen::Gewuenscht(int index) const
{
    for (const TPanel &panel : FPanels)
        if (panel.Index == index)
            return panel.Hoehe;
    return -1;
}

void TSplitterHoehen::Save(TSetup &setup) const
{
    for (const TPanel &panel : FPanels) {
        const QWidget *widget = FSplitter->widget(panel.Index);
        const int hoehe = FAngewendet && widget && !widget->isHidden() ? widget->height() : panel.Hoehe;
        if (hoehe >= 0)
            setup.WriteInteger(panel.Key, hoehe);
    }
}

bool TSplitterHoehen::eventFilter(QObject *watched, QEvent *event)
{
    // A panel shown, hidden or changed in what it needs.
    if (watched == FSplitter && event->type() == QEvent::LayoutRequest)
        RoomForPanels();
    if (watched == FSplitter && !FAngewendet && (event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
        FSplitter->isVisible() && FSplitter->height() > 0)
        Anwenden();
    return QObject::eventFilter(watched, event);
}

// The panels take their heights, the stretch widget the rest.
void TSplitterHoehen::Anwenden()
{
    FAngewendet = true;
    QList<int> sizes = FSplitter->sizes();
    int gesamt = 0;
    for (int size : sizes)
        gesamt += size;
    int panels = 0;
    for (const TPanel &panel : FPanels) {
        const QWidget *widget = FSplitter->widget(panel.Index);
        if (panel.Hoehe < 0 || !widget || widget->isHidden() || panel.Index >= sizes.size())
            continue;
        sizes[panel.Index] = panel.Hoehe;
    }
    for (int i = 0; i < sizes.size(); ++i)
        if (i != FStretchIndex)
            panels += sizes[i];
    if (FStretchIndex < sizes.size())
        sizes[FStretchIndex] = qMax(gesamt - panels, 0);
    FSplitter->setSizes(sizes);
}
