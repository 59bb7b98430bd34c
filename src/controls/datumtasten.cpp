#include "controls/datumtasten.h"

#include "base/eingabefehler.h"
#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"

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

#include <algorithm>

namespace {

// Qt's own upper end, which no picker of the program means.
const QDate kQtHoechstesDatum(9999, 12, 31);
constexpr int kPlausibleJahreVoraus = 100;

// A date as a user types it: day and month, then a year of one, two or four
// digits or none at all, joined by one separator ("1.3.", "1.3.8",
// "15.03.27", "15.03.2027").
QRegularExpressionMatch DatumsTeile(const QString &text)
{
    static const QRegularExpression muster(
        QStringLiteral("^(\\d{1,2})([^\\d])(\\d{1,2})(?:\\2(\\d{1,2}|\\d{4})?)?$"));
    return muster.match(text);
}

class TDatumTasten : public QObject {
public:
    explicit TDatumTasten(QDateTimeEdit *picker) : QObject(picker), FPicker(picker)
    {
        picker->installEventFilter(this);
        if (QLineEdit *zeile = Zeile())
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
    QLineEdit *Zeile() const { return FPicker->findChild<QLineEdit *>(); }
    bool Leer() const { return FPicker->dateTime() == FPicker->minimumDateTime(); }
    // A picker that may stay empty shows its lowest date blank.
    bool LeerErlaubt() const { return !FPicker->specialValueText().isEmpty(); }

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
            LaufBeginnen();
        FLauf += text;
        const bool verschluckt = TasteAnQt(event, ziffer, trenner);
        LaufUebernehmen();
        return verschluckt;
    }

    // The first key of a run: the date before it, and the sections before
    // the one it is typed into ("18." when the caret stood in the month of
    // "18.12.2026"), which the keys complete to a whole date.
    void LaufBeginnen()
    {
        FVorLauf = FPicker->dateTime();
        FDavor.clear();
        const QLineEdit *zeile = Zeile();
        const bool allesMarkiert = zeile && !zeile->text().isEmpty() && zeile->selectedText() == zeile->text();
        const int ab = Leer() || allesMarkiert ? 0 : qMax(0, FPicker->currentSectionIndex());
        FDatumsLauf = (FPicker->sectionAt(ab) & QDateTimeEdit::DateSections_Mask) != 0;
        for (int i = 0; i < ab; ++i)
            FDavor << FPicker->sectionText(FPicker->sectionAt(i));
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

    // What the run typed reads as a date: the keys themselves when they
    // give day, month and year, else completed by the sections before
    // the caret. Empty when the keys are Qt's to place: digits alone (a
    // section typed over), or keys typed into the time.
    QString Eingabe() const
    {
        const auto trenner = std::find_if(FLauf.begin(), FLauf.end(), [](QChar c) { return !c.isDigit(); });
        if (!FDatumsLauf || trenner == FLauf.end() || FLauf.size() == 1)
            return QString();
        if (FDavor.isEmpty() || !DatumsTeile(FLauf).captured(4).isEmpty())
            return FLauf;
        return FDavor.join(*trenner) + *trenner + FLauf;
    }

    // A whole date typed since the caret last moved ("30.12.2026" after End
    // and Backspace, say) is the date, whatever Qt's sections made of the
    // keys. A year of four digits completes the date at once; one of two
    // does so only where the picker shows two digits: elsewhere it may be
    // the start of four, and the date is taken when the typing ends
    // (LaufBeenden), as is a year of one digit or none.
    void LaufUebernehmen()
    {
        const QString eingabe = Eingabe();
        const QRegularExpressionMatch teile = DatumsTeile(eingabe);
        if (!teile.hasMatch())
            return;
        const qsizetype stellen = teile.capturedLength(4);
        if (stellen == 4 || (stellen == 2 && !Vierstellig()))
            Uebernehmen(eingabe, teile, true);
    }

    // The typing ends (another key, a click, the focus leaves): the date
    // typed is taken whole, or refused whole; a picker that may stay empty
    // and whose text was erased is empty. False when the date was refused;
    // said at once, or, while the focus is on its way elsewhere, once it
    // has arrived.
    bool LaufBeenden(bool sofortSagen)
    {
        const QString eingabe = Eingabe();
        FLauf.clear();
        if (FPicker->isReadOnly())
            return true;
        if (eingabe.isEmpty()) {
            Geleert();
            return true;
        }
        const QRegularExpressionMatch teile = DatumsTeile(eingabe);
        if (!teile.hasMatch())
            return Ablehnen(KeinGueltigesDatum(eingabe, ControlCaption(FPicker)), sofortSagen);
        return Uebernehmen(eingabe, teile, sofortSagen);
    }

    // The text erased to the last digit: empty where the picker may be,
    // else Qt shows the date before again.
    void Geleert()
    {
        const QLineEdit *zeile = Zeile();
        if (!zeile || !LeerErlaubt() || Leer())
            return;
        const QString text = zeile->text();
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            return;
        FPicker->setDateTime(FPicker->minimumDateTime());
    }

    bool Vierstellig() const { return FPicker->displayFormat().contains(QStringLiteral("yyyy")); }

    // Day and month without a year are of this year; a year of one or two
    // digits lies within fifty years of today, as every date typed.
    bool Uebernehmen(const QString &eingabe, const QRegularExpressionMatch &teile, bool sofortSagen)
    {
        TFormatSettings einstellungen = FormatSettings();
        einstellungen.DateSeparator = teile.captured(2).front();
        const QString jahr =
            teile.capturedLength(4) > 0 ? teile.captured(4) : QString::number(QDate::currentDate().year());
        const QString ganz = teile.captured(1) + einstellungen.DateSeparator + teile.captured(3)
                             + einstellungen.DateSeparator + jahr;
        QDate datum;
        QTime zeit;
        const QString feld = ControlCaption(FPicker);
        if (!TryStrToDateTime(ganz, einstellungen, datum, zeit))
            return Ablehnen(KeinGueltigesDatum(eingabe, feld), sofortSagen);
        // A picker's lowest date may stand for "no date" (shown blank).
        const QDate erstes = FPicker->minimumDate().addDays(LeerErlaubt() ? 1 : 0);
        if (datum < erstes || datum > FPicker->maximumDate()) {
            const QString wo = feld.isEmpty() ? QString() : QStringLiteral(" im Feld \"%1\"").arg(feld);
            return Ablehnen(QStringLiteral("\"%1\"%2 liegt nicht zwischen %3 und %4.")
                                .arg(eingabe, wo, erstes.toString(QStringLiteral("dd.MM.yyyy")),
                                     FPicker->maximumDate().toString(QStringLiteral("dd.MM.yyyy"))),
                            sofortSagen);
        }
        // The date alone, kept in the picker's own zone: a date box holds its
        // day as midnight in UTC, and a local midnight put into it would
        // turn into the day before on a desktop east of Greenwich.
        FPicker->setDate(datum);
        FPicker->setCurrentSection(FPicker->sectionAt(FPicker->sectionCount() - 1));
        return true;
    }

    // A pasted text is a whole date typed at once: taken, with a two-digit
    // year within fifty years of today, or refused as a typed one.
    void Einfuegen()
    {
        FVorLauf = FPicker->dateTime();
        const QString eingabe = QGuiApplication::clipboard()->text().trimmed();
        FLauf.clear();
        const QRegularExpressionMatch teile = DatumsTeile(eingabe);
        if (!teile.hasMatch())
            Ablehnen(KeinGueltigesDatum(eingabe, ControlCaption(FPicker)), true);
        else
            Uebernehmen(eingabe, teile, true);
    }

    // The box's own menu, its "Einfügen" reading the date as Ctrl+V does.
    void Kontextmenue(const QPoint &wo)
    {
        QLineEdit *zeile = Zeile();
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
    // The keys typed since the caret last moved, the date before them, and
    // the texts of the date's sections before the one they went into;
    // false when they went into the time.
    QString FLauf;
    QDateTime FVorLauf;
    QStringList FDavor;
    bool FDatumsLauf = true;
};

} // namespace

void DatumTastenWieGewohnt(QDateTimeEdit *picker)
{
    new TDatumTasten(picker);
}
