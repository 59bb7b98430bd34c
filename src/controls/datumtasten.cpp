#include "controls/datumtasten.h"

#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "base/zdmsgbox.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Qt's own upper end, which no picker of the program means.
const QDate kQtHoechstesDatum(9999, 12, 31);
constexpr int kPlausibleJahreVoraus = 100;

class TDatumTasten : public QObject {
public:
    explicit TDatumTasten(QDateTimeEdit *picker) : QObject(picker), FPicker(picker)
    {
        picker->installEventFilter(this);
        if (QLineEdit *zeile = picker->findChild<QLineEdit *>())
            zeile->installEventFilter(this);
        if (picker->calendarPopup()) {
            FKalender = picker->calendarWidget();
            FKalender->installEventFilter(this);
        }
        if (picker->maximumDate() == kQtHoechstesDatum)
            picker->setMaximumDate(QDate(QDate::currentDate().year() + kPlausibleJahreVoraus, 12, 31));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (FKalender && watched == FKalender) {
            if (event->type() == QEvent::Show && Leer())
                FKalender->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
            return false;
        }
        // Where the caret goes anew, a new date may be typed; a date typed
        // before is taken as it stands.
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress)
            LaufBeenden(false);
        if (event->type() == QEvent::FocusIn)
            FLauf.clear();
        if (watched == FPicker && event->type() == QEvent::KeyPress)
            return Taste(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::ContextMenu && !FPicker->isReadOnly()) {
            Kontextmenue(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        return false;
    }

private:
    bool Leer() const { return FPicker->dateTime() == FPicker->minimumDateTime(); }

    // True when the key is swallowed.
    bool Taste(QKeyEvent *event)
    {
        if (event->matches(QKeySequence::Paste) && !FPicker->isReadOnly()) {
            Einfuegen();
            return true;
        }
        const QString text = event->text();
        const bool ziffer = text.size() == 1 && text.front().isDigit();
        const bool trenner = text.size() == 1 && text.front().isPunct();
        const bool umschalter = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control
                                || event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta;
        if (umschalter)
            return false;
        if (FPicker->isReadOnly() || (!ziffer && !trenner)) {
            // Erasing, moving, selecting, leaving: what is typed next starts
            // anew. A date typed before is taken as it stands, unless it is
            // being erased; leaving with one that is refused stays.
            FWeitergerueckt = false;
            const bool loeschen = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
            if (loeschen) {
                FLauf.clear();
                return false;
            }
            const bool verlassen = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
                                   || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
            return !LaufBeenden(true) && verlassen;
        }
        if (FLauf.isEmpty())
            FVorLauf = FPicker->dateTime();
        FLauf += text;
        const bool verschluckt = TasteAnQt(event, ziffer, trenner);
        LaufUebernehmen();
        return verschluckt;
    }

    // Qt's own section editing, with the separator after a move to the next
    // section swallowed; true when the key is swallowed.
    bool TasteAnQt(QKeyEvent *event, bool ziffer, bool trenner)
    {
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
        QKeyEvent kopie(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(FPicker, &kopie);
        FPicker->installEventFilter(this);
        FWeitergerueckt = FPicker->currentSection() != vorher;
        return true;
    }

    // A whole date typed since the caret last moved ("30.12.2026" after End
    // and Backspace, say) is the date, whatever Qt's sections made of the
    // keys; one that does not exist, or lies outside the picker's range, is
    // refused and the date before it stays. A two-digit year completes the
    // date at once only where the picker shows two digits: elsewhere it may
    // be the start of four, and the date is taken when the typing ends
    // (LaufBeenden), its year within fifty years of today as everywhere.
    void LaufUebernehmen()
    {
        const QRegularExpressionMatch teile = GanzesDatum();
        if (!teile.hasMatch())
            return;
        if (Vierstellig() && teile.capturedLength(4) == 2)
            return;
        Uebernehmen(teile, true);
    }

    // The typing ends (another key, a click, the focus leaves): a whole date
    // with a two-digit year in a four-digit picker is taken now, before Qt
    // would make the year up. False when it was refused; said at once, or,
    // while the focus is on its way elsewhere, once it has arrived.
    bool LaufBeenden(bool sofortSagen)
    {
        const QRegularExpressionMatch teile = GanzesDatum();
        bool genommen = true;
        if (teile.hasMatch() && Vierstellig() && teile.capturedLength(4) == 2 && !FPicker->isReadOnly())
            genommen = Uebernehmen(teile, sofortSagen);
        FLauf.clear();
        return genommen;
    }

    QRegularExpressionMatch GanzesDatum() const
    {
        static const QRegularExpression ganzesDatum(QStringLiteral("^(\\d{1,2})([^\\d])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
        return ganzesDatum.match(FLauf);
    }

    bool Vierstellig() const { return FPicker->displayFormat().contains(QStringLiteral("yyyy")); }

    bool Uebernehmen(const QRegularExpressionMatch &teile, bool sofortSagen)
    {
        TFormatSettings einstellungen = FormatSettings();
        einstellungen.DateSeparator = teile.captured(2).front();
        QDate datum;
        QTime zeit;
        if (!TryStrToDateTime(FLauf, einstellungen, datum, zeit))
            return Ablehnen(QStringLiteral("\"%1\" ist kein gültiges Datum.").arg(FLauf), sofortSagen);
        // A picker's lowest date may stand for "no date" (shown blank).
        const QDate erstes = FPicker->minimumDate().addDays(FPicker->specialValueText().isEmpty() ? 0 : 1);
        if (datum < erstes || datum > FPicker->maximumDate())
            return Ablehnen(QStringLiteral("\"%1\" liegt nicht zwischen %2 und %3.")
                                .arg(FLauf, erstes.toString(QStringLiteral("dd.MM.yyyy")),
                                     FPicker->maximumDate().toString(QStringLiteral("dd.MM.yyyy"))),
                            sofortSagen);
        FPicker->setDateTime(QDateTime(datum, FPicker->time()));
        FPicker->setCurrentSection(FPicker->sectionAt(FPicker->sectionCount() - 1));
        return true;
    }

    // A pasted text is a whole date typed at once: taken, with a two-digit
    // year within fifty years of today, or refused as a typed one.
    void Einfuegen()
    {
        FVorLauf = FPicker->dateTime();
        FLauf = QGuiApplication::clipboard()->text().trimmed();
        const QRegularExpressionMatch teile = GanzesDatum();
        if (!teile.hasMatch())
            Ablehnen(QStringLiteral("\"%1\" ist kein gültiges Datum.").arg(FLauf), true);
        else
            Uebernehmen(teile, true);
        FLauf.clear();
    }

    // The box's own menu, its "Einfügen" reading the date as Ctrl+V does.
    void Kontextmenue(const QPoint &wo)
    {
        QLineEdit *zeile = FPicker->findChild<QLineEdit *>();
        if (!zeile)
            return;
        QMenu *menue = zeile->createStandardContextMenu();
        for (QAction *eintrag : menue->actions())
            if (eintrag->objectName() == QLatin1String("edit-paste")) {
                eintrag->disconnect();
                connect(eintrag, &QAction::triggered, this, [this] { Einfuegen(); });
            }
        menue->setAttribute(Qt::WA_DeleteOnClose);
        menue->popup(wo);
    }

    // Always false: the date was refused.
    bool Ablehnen(const QString &meldung, bool sofortSagen)
    {
        FLauf.clear();
        FPicker->setDateTime(FVorLauf);
        const auto sagen = [picker = QPointer<QDateTimeEdit>(FPicker), meldung] {
            if (!picker)
                return;
            MsgBox(picker->window(), meldung, MB_OK | MB_ICONWARNING);
            picker->setFocus();
            picker->setSelectedSection(picker->sectionAt(0));
        };
        if (sofortSagen)
            sagen();
        else
            QTimer::singleShot(0, FPicker, sagen);
        return false;
    }

    QDateTimeEdit *FPicker;
    QPointer<QCalendarWidget> FKalender;
    bool FWeitergerueckt = false;
    // The keys typed since the caret last moved, and the date before them.
    QString FLauf;
    QDateTime FVorLauf;
};

} // namespace

void DatumTastenWieGewohnt(QDateTimeEdit *picker)
{
    new TDatumTasten(picker);
}
