// Dates typed and pasted into the date boxes of the program, on a company of
// its own first start: every box reads a date as the lists do. A two-digit
// year lies within fifty years of today ("1.3.80" is 01.03.1980, "15.03.27"
// 15.03.2027 in 2026), a day that does not exist ("31.02.26") is refused at
// the box with a message and the box keeps its date; no box changes a typed
// date without a word. First in the windows where a user met it
// ("Umsatzstatistik" with "Freier Zeitraum", "Sammelrechnung erstellen"),
// then in every date box of every registered window.

#include "fensterrundgang.h"
#include "zweistellig.h"

#include "usersupport/screenreading.h"
#include "usersupport/userdriver.h"

#include "controls/zdcheckbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

enum class TWeg { Tippen, Einfuegen };

struct TDatumsFall {
    QString Text;
    TWeg Weg;
    QDate Datum; // null: refused, the box keeps what it showed
};

// "31.02.26", "15.03.27" and "1.3.80" as a user met them in 2026, and the
// same a pasted; the years counted from today.
QList<TDatumsFall> DatumsFaelle()
{
    const int jahr = QDate::currentDate().year();
    const QString naechstes = QStringLiteral("15.03.") + ZweiStellen(jahr + 1);
    const QString frueher = QStringLiteral("1.3.") + ZweiStellen(jahr - 46);
    const QString gibtEsNicht = QStringLiteral("31.02.") + ZweiStellen(jahr);
    return {
        {gibtEsNicht, TWeg::Tippen, QDate()},
        {naechstes, TWeg::Tippen, QDate(jahr + 1, 3, 15)},
        {frueher, TWeg::Tippen, QDate(jahr - 46, 3, 1)},
        {gibtEsNicht, TWeg::Einfuegen, QDate()},
        {frueher, TWeg::Einfuegen, QDate(jahr - 46, 3, 1)},
        {QStringLiteral("16.12.2026"), TWeg::Einfuegen, QDate(2026, 12, 16)},
    };
}

// A click into the box's text, its text selected by keys, the date typed
// key by key or pasted with Ctrl+V, then Tab.
void DatumEingeben(TUserDriver &user, QDateTimeEdit *box, const TDatumsFall &fall)
{
    QLineEdit *zeile = box->findChild<QLineEdit *>();
    QTest::mouseClick(zeile, Qt::LeftButton, {}, zeile->rect().center());
    user.Wait();
    user.Key(Qt::Key_Home);
    user.Key(Qt::Key_End, Qt::ShiftModifier);
    if (fall.Weg == TWeg::Tippen) {
        user.Type(fall.Text);
    } else {
        QGuiApplication::clipboard()->setText(fall.Text);
        user.Key(Qt::Key_V, Qt::ControlModifier);
    }
    user.Key(Qt::Key_Tab);
}

// What the box shows after the case, against what it must show: the date,
// or what it showed before after a message naming what was entered: a
// refusal, or a question about the date read ("zur Inventur vom 15.03.2027
// wechseln?") answered No. Empty when it holds.
QString DatumsFehler(const QString &vorher, const QString &nachher, const QStringList &gesagt, const TDatumsFall &fall)
{
    const QString weg = fall.Weg == TWeg::Tippen ? QStringLiteral("getippt") : QStringLiteral("eingefügt");
    const QString gelesen = fall.Datum.isValid() ? fall.Datum.toString(QStringLiteral("dd.MM.yyyy")) : fall.Text;
    const bool gemeldet = std::any_of(gesagt.begin(), gesagt.end(), [&](const QString &text) {
        return text.contains(fall.Text) || text.contains(gelesen);
    });
    // A box that shows the time as well shows it after the date.
    if (fall.Datum.isValid() && nachher.startsWith(gelesen))
        return QString();
    if (gemeldet && nachher == vorher)
        return QString();
    return QStringLiteral("\"%1\" %2 zeigt \"%3\" (vorher \"%4\")%5")
        .arg(fall.Text, weg, nachher, vorher, gemeldet ? QStringLiteral(" nach einer Meldung") : QStringLiteral(" ohne Meldung"));
}

// The date boxes a user can type into, in reading order.
QList<QDateTimeEdit *> Datumsboxen(QWidget *fenster)
{
    QList<QDateTimeEdit *> boxen;
    for (QDateTimeEdit *box : ShownWidgets<QDateTimeEdit>(fenster))
        if (box->isEnabled() && !box->isReadOnly() && (box->displayedSections() & QDateTimeEdit::DateSections_Mask))
            boxen << box;
    std::sort(boxen.begin(), boxen.end(), [](QDateTimeEdit *a, QDateTimeEdit *b) {
        const QRect ra = ScreenRect(a), rb = ScreenRect(b);
        return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
    });
    return boxen;
}

// The caption of a radio button; empty for any other widget.
QString RadioText(const QWidget *w)
{
    if (const auto *radio = qobject_cast<const QRadioButton *>(w))
        return ReadableCaption(radio->text());
    const auto *box = qobject_cast<const TzdCustomCheckBox *>(w);
    return box && box->CheckType() == ctRadioButton ? ReadableCaption(box->Caption()) : QString();
}

} // namespace

// The windows where a user met it: "Freier Zeitraum" in "Umsatzstatistik"
// and the period of "Sammelrechnung erstellen".
TEST(DatumsBoxen, TheStatisticsAndTheCollectiveInvoiceTakeTheDateEntered)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QList<TDatumsFall> faelle = DatumsFaelle();
    const auto durch = [&](QWidget *fenster, const char *wo) {
        const QList<QDateTimeEdit *> boxen = Datumsboxen(fenster);
        ASSERT_FALSE(boxen.isEmpty()) << wo;
        for (const TDatumsFall &fall : faelle) {
            SCOPED_TRACE(std::string(wo) + " " + fall.Text.toStdString());
            const QString vorher = boxen.first()->text();
            const qsizetype gefragt = user.Answers().Asked().size();
            if (!fall.Datum.isValid())
                user.Answers().Answer(mrOk, QStringLiteral("\"%1\" ist kein gültiges Datum.").arg(fall.Text));
            DatumEingeben(user, boxen.first(), fall);
            EXPECT_EQ(user.Answers().Remaining(), 0);
            QStringList gesagt;
            for (qsizetype i = gefragt; i < user.Answers().Asked().size(); ++i)
                gesagt << user.Answers().Asked()[i].Text;
            const QString fehler = DatumsFehler(vorher, boxen.first()->text(), gesagt, fall);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        }
    };
    user.WhenAnyDialog([&](QDialog *statistik) {
        user.Click(QStringLiteral("Freier Zeitraum"));
        durch(statistik, "Umsatzstatistik");
        user.Click(QStringLiteral("Beenden"));
    });
    user.Menu(QStringLiteral("Aufträge > Umsatzstatistik > Artikel/Kunden/Gruppen"));
    EXPECT_EQ(user.DialogsExpected(), 0);

    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Sammelrechnung erstellen"));
    durch(user.ActiveWindow(), "Sammelrechnung erstellen");
}

// Every date box of every registered window, each page shown as a user
// shows it (its tabs, the options' page list, a radio button that brings a
// box up), takes the cases as the lists' boxes do. Each box's class and the
// windows named by users must be among them.
TEST(DatumsBoxen, EveryDateBoxOfEveryRegisteredWindowTakesTheDateEntered)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.KeyPauseMs = 0;
    const QList<TDatumsFall> faelle = DatumsFaelle();
    TFensterRundgang rundgang(user);
    TGetippt getippt;
    QSet<QString> mitBoxen;
    QStringList fehler;
    const auto boxenDurch = [&](QWidget *fenster, const QString &seite) {
        for (QDateTimeEdit *box : Datumsboxen(fenster)) {
            if (!getippt.Neu(box))
                continue;
            mitBoxen.insert(QString::fromLatin1(fenster->metaObject()->className()));
            const QPointer<QDateTimeEdit> lebt(box);
            for (const TDatumsFall &fall : faelle) {
                if (!lebt || !ShownOnScreen(box) || box->isReadOnly())
                    break;
                const QString vorher = box->text();
                const qsizetype gefragt = rundgang.Gefragt().size();
                DatumEingeben(user, box, fall);
                if (!lebt)
                    break;
                const QString f =
                    DatumsFehler(vorher, box->text(), rundgang.Gefragt().mid(gefragt), fall);
                if (!f.isEmpty())
                    fehler << seite + u' ' + box->objectName() + QStringLiteral(": ") + f;
            }
        }
    };
    rundgang.Rund([&](QWidget *fenster, const QString &seite) {
        boxenDurch(fenster, seite);
        // A radio button may bring up boxes the page hides ("Freier Zeitraum").
        const QList<QDateTimeEdit *> alle = fenster->findChildren<QDateTimeEdit *>();
        if (std::all_of(alle.begin(), alle.end(), [&](QDateTimeEdit *box) { return getippt.Schon(box); }))
            return;
        QList<QPointer<QWidget>> radios;
        for (QWidget *knopf : ShownChildren(fenster))
            if (!RadioText(knopf).isEmpty())
                radios << knopf;
        for (const QPointer<QWidget> &knopf : radios)
            if (knopf && ShownOnScreen(knopf) && knopf->isEnabled()) {
                const QString text = RadioText(knopf);
                QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
                user.Wait();
                boxenDurch(fenster, seite + QStringLiteral(" (") + text + u')');
            }
    });
    std::printf("%lld Datumsboxen in %lld Fenstern: %s\n", static_cast<long long>(getippt.Anzahl()),
                static_cast<long long>(mitBoxen.size()), qPrintable(QStringList(mitBoxen.begin(), mitBoxen.end()).join(u' ')));
    std::fflush(stdout);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    for (const char *fenster : {"TfrmStatistik", "TfrmAtrSamRG", "TfrmArtInventur", "TfrmArtInventurAddArtikel", "TfrmBanking", "TfrmFibuExport",
                                "TfrmAtrListeDruck", "TfrmOPAtrBstZahlDruck", "TfrmAuftrag", "TfrmKontaktliste"})
        EXPECT_TRUE(mitBoxen.contains(QLatin1String(fenster))) << fenster;
}
