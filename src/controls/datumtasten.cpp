#include "controls/datumtasten.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>

namespace {

class TDatumTasten : public QObject {
public:
    explicit TDatumTasten(QDateTimeEdit *picker) : QObject(picker), FPicker(picker)
    {
        picker->installEventFilter(this);
        if (picker->calendarPopup())
            picker->calendarWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FPicker && event->type() == QEvent::KeyPress)
            return Taste(static_cast<QKeyEvent *>(event));
        if (watched != FPicker && event->type() == QEvent::Show && Leer())
            FPicker->calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
        return false;
    }

private:
    bool Leer() const { return FPicker->dateTime() == FPicker->minimumDateTime(); }

    // True when the key is swallowed.
    bool Taste(QKeyEvent *event)
    {
        const QString text = event->text();
        const bool ziffer = text.size() == 1 && text.front().isDigit();
        const bool trenner = text.size() == 1 && text.front().isPunct();
        if (FPicker->isReadOnly() || (!ziffer && !trenner)) {
            FWeitergerueckt = false;
            return false;
        }
        if (trenner && FWeitergerueckt) {
            FWeitergerueckt = false;
            return true;
        }
        FWeitergerueckt = false;
        if (ziffer && Leer()) {
            FPicker->setDate(QDate::currentDate());
            FPicker->setSelectedSection(FPicker->sectionAt(0));
        }
        if (!ziffer)
            return false;
        // The key is handled here so that a move to the next section can be seen.
        const QDateTimeEdit::Section vorher = FPicker->currentSection();
        FPicker->removeEventFilter(this);
        QKeyEvent kopie(event->type(), event->key(), event->modifiers(), text);
        QCoreApplication::sendEvent(FPicker, &kopie);
        FPicker->installEventFilter(this);
        FWeitergerueckt = FPicker->currentSection() != vorher;
        return true;
    }

    QDateTimeEdit *FPicker;
    bool FWeitergerueckt = false;
};

} // namespace

void DatumTastenWieGewohnt(QDateTimeEdit *picker)
{
    new TDatumTasten(picker);
}
