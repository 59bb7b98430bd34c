// What a refusal calls a field is what a user reads there, on a company of
// the program's own first start: "5x" typed beside "Provision" on the
// article card is refused as the value of "Provision", not of a label the
// card hides; letters the database cannot hold in the options' memos are
// named by the group and tab a user sees, not by the memo's code name. Then
// every line of every registered window and every options page is typed
// into, and each field a refusal names must be read there under that name.

#include "fensterrundgang.h"
#include "optionenseite.h"

#include "usersupport/screenreading.h"
#include "usersupport/userdriver.h"

#include "articles/artikelfrm.h"
#include "controls/zdcheckbox.h"
#include "controls/zdhintwindow.h"
#include "controls/zdlabel.h"
#include "options/einstellungenfrm.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// What a label, check box or radio button shows; empty for anything else.
QString Beschriftung(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *zdLabel = qobject_cast<const TzdCustomLabel *>(w))
        text = zdLabel->Caption();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w);
             qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        text = button->text();
    else if (const auto *box = qobject_cast<const TzdCustomCheckBox *>(w))
        text = box->Caption();
    text = ReadableCaption(text).trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// A heading over fields that stand side by side is read as the name of the
// first of them, as a line is read from the left (the definition editor
// beside its read-only notes).
bool ErsteDerZeile(QWidget *fenster, QWidget *ueberschrift, QWidget *feld)
{
    const QWidget *darunter = InputBeside(fenster, ueberschrift);
    if (!darunter)
        return false;
    const QRect kopf = ScreenRect(ueberschrift), r = ScreenRect(feld), nachbar = ScreenRect(darunter);
    return r.top() == nachbar.top() && r.top() > kopf.bottom() && r.left() < nachbar.left() &&
           r.left() < kopf.right() && r.right() > kopf.left();
}

// Whether a user reads the name at the field: a label, check box or radio
// button showing it stands before or above the field (the label's buddy,
// else the input nearest to it), or a group box with that title holds it;
// "Name (Reiter)" names in addition the tab the field is on.
bool LiestSich(QWidget *fenster, QWidget *feld, QString name)
{
    for (QWidget *w = feld->parentWidget(); w && w != fenster; w = w->parentWidget())
        if (auto *reiter = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const int seite = reiter->indexOf(w);
            const QString zusatz = seite < 0 ? QString() : QStringLiteral(" (%1)").arg(ReadableCaption(reiter->tabText(seite)));
            if (!zusatz.isEmpty() && name.endsWith(zusatz)) {
                name.chop(zusatz.size());
                break;
            }
        }
    // A tab row above the field: the tab it shows.
    for (QTabBar *reiter : ShownWidgets<QTabBar>(fenster)) {
        const QString zusatz = QStringLiteral(" (%1)").arg(ReadableCaption(reiter->tabText(reiter->currentIndex())));
        if (reiter->parentWidget()->isAncestorOf(feld) && name.endsWith(zusatz)) {
            name.chop(zusatz.size());
            break;
        }
    }
    if (FieldLabelled(fenster, name) == feld)
        return true;
    for (QWidget *w : ShownChildren(fenster)) {
        if (Beschriftung(w) == name && (InputBeside(fenster, w) == feld || ErsteDerZeile(fenster, w, feld)))
            return true;
        if (auto *gruppe = qobject_cast<QGroupBox *>(w); gruppe && ReadableCaption(gruppe->title()) == name &&
                                                          gruppe->isAncestorOf(feld))
            return true;
    }
    return false;
}

// The fields a refusal names ("im Feld "Provision"", "Provision: Ω").
QStringList GenannteFelder(const QString &meldung)
{
    QStringList namen;
    static const QRegularExpression imFeld(QStringLiteral("Feld(?:es)? \"([^\"]+)\""));
    for (auto treffer = imFeld.globalMatch(meldung); treffer.hasNext();)
        namen << treffer.next().captured(1);
    if (meldung.contains(QStringLiteral("kann die Datenbank nicht speichern")))
        for (const QString &zeile : meldung.split(QStringLiteral("\r\n")).mid(2))
            if (const qsizetype bis = zeile.lastIndexOf(QStringLiteral(": ")); bis > 0)
                namen << zeile.left(bis);
    return namen;
}

// A click into the text of the field.
void Hinein(TUserDriver &user, QWidget *feld)
{
    QWidget *ziel = feld;
    if (auto *memo = qobject_cast<QAbstractScrollArea *>(feld))
        ziel = memo->viewport();
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->rect().center());
    user.Wait();
}

// The cursor to the end of the text: End in a line, Ctrl+End in a memo.
void AnsEnde(TUserDriver &user, QWidget *feld)
{
    if (qobject_cast<QLineEdit *>(feld))
        user.Key(Qt::Key_End);
    else
        user.Key(Qt::Key_End, Qt::ControlModifier);
}

// The tabs that hold the field brought to the front, as a user clicks them
// (a refusal shows the tab of the first field it names).
void Vorholen(TUserDriver &user, QWidget *feld)
{
    for (QWidget *w = feld; w && w->parentWidget(); w = w->parentWidget())
        if (auto *reiter = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
            if (const int seite = reiter->indexOf(w); seite >= 0 && seite != reiter->currentIndex()) {
                QTest::mouseClick(reiter->tabBar(), Qt::LeftButton, {}, reiter->tabBar()->tabRect(seite).center());
                user.Wait();
            }
}

// The input a user types into beside the article card's "Provision".
QWidget *FeldNebenProvision(TUserDriver &user)
{
    for (QWidget *w : ShownChildren(user.ActiveWindow()))
        if (Beschriftung(w) == u"Provision")
            return InputBeside(user.ActiveWindow(), w);
    return nullptr;
}

bool TextFeld(QWidget *w)
{
    if (!w->isEnabled())
        return false;
    if (auto *zeile = qobject_cast<QLineEdit *>(w))
        return !zeile->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(zeile->parentWidget()) &&
               !qobject_cast<QComboBox *>(zeile->parentWidget());
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        return !memo->isReadOnly();
    if (auto *memo = qobject_cast<QTextEdit *>(w))
        return !memo->isReadOnly();
    return false;
}

} // namespace

TEST(FeldNamen, TheArticleCardNamesTheCommissionAsItReadsIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9001, '    1002', 'Akku')"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    QWidget *provision = FeldNebenProvision(user);
    ASSERT_TRUE(provision);
    user.Answers().Answer(mrOk, QStringLiteral("\"5x\" im Feld \"Provision\" ist keine gültige Zahl."));
    Hinein(user, provision);
    user.Key(Qt::Key_Home);
    user.Key(Qt::Key_End, Qt::ShiftModifier);
    user.Type(QStringLiteral("5x"));
    user.Key(Qt::Key_Tab);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_FALSE(user.Answers().Asked().isEmpty());
    EXPECT_EQ(user.Answers().Asked().last().Text, u"\"5x\" im Feld \"Provision\" ist keine gültige Zahl.");
}

// "Ω" in the company head's text and in the offer's head line on the page
// "Drucken > Einstellungen": OK names both as the page shows them.
TEST(FeldNamen, TheOptionsNameTheirMemosAsThePageShowsThem)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QString meldung;
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        OptionenSeite(user, QStringLiteral("Drucken > Einstellungen"));
        const QList<QPlainTextEdit *> memos = ShownWidgets<QPlainTextEdit>(dialog);
        ASSERT_GE(memos.size(), 3);
        for (QPlainTextEdit *memo : memos) {
            Hinein(user, memo);
            user.Key(Qt::Key_End, Qt::ControlModifier);
            user.Type(QStringLiteral("Ω"));
        }
        user.Answers().Answer(mrOk, QStringLiteral("kann die Datenbank nicht speichern"));
        user.Click(QStringLiteral("OK"));
        if (!user.Answers().Asked().isEmpty())
            meldung = user.Answers().Asked().last().Text;
        for (QPlainTextEdit *memo : memos) {
            bool gelesen = false;
            for (const QString &name : GenannteFelder(meldung))
                gelesen = gelesen || LiestSich(dialog, memo, name);
            EXPECT_TRUE(gelesen) << memo->objectName().toStdString() << " in:\n" << meldung.toStdString();
        }
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_TRUE(meldung.contains(QStringLiteral("Firmenkopf (Text): Ω"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Kopfzeile (Angebot): Ω"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Fusszeile (Angebot): Ω"))) << meldung.toStdString();
}

// What the options cannot store is refused at OK, not changed: "5x" as the
// backup's interval stays "5x" and is refused at the field (it was made 0,
// the question switched off); an "Ω" in an order import definition is
// refused by name (it was stored as "?").
TEST(FeldNamen, TheOptionsRefuseWhatTheyCannotStore)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QString amFeld, gesagt;
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        OptionenSeite(user, QStringLiteral("Allgemein > Einstellungen 2/2"));
        QWidget *intervall = FieldLabelled(dialog, QStringLiteral("Abfrageintervall (Tage, 0 = keine Abfrage)"));
        ASSERT_TRUE(intervall);
        Hinein(user, intervall);
        user.Key(Qt::Key_Home);
        user.Key(Qt::Key_End, Qt::ShiftModifier);
        user.Type(QStringLiteral("5x"));
        user.Key(Qt::Key_Tab);
        EXPECT_EQ(ShownText(intervall), u"5x");
        user.Click(QStringLiteral("OK"));
        ASSERT_TRUE(dialog->isVisible());
        if (TzdBalloonHint *hint = SharedBalloonHint(); hint && hint->isVisible() && hint->Control() == intervall)
            amFeld = hint->Message();
        Hinein(user, intervall);
        user.Key(Qt::Key_End);
        user.Key(Qt::Key_Backspace);
        OptionenSeite(user, QStringLiteral("Aufträge > Importdefinitionen"));
        QPlainTextEdit *editor = nullptr;
        for (QPlainTextEdit *memo : ShownWidgets<QPlainTextEdit>(dialog))
            if (!memo->isReadOnly())
                editor = memo;
        ASSERT_TRUE(editor);
        Hinein(user, editor);
        user.Type(QStringLiteral("Ω"));
        user.Answers().Answer(mrOk, QStringLiteral("kann die Datenbank nicht speichern"));
        user.Click(QStringLiteral("OK"));
        ASSERT_TRUE(dialog->isVisible());
        if (!user.Answers().Asked().isEmpty())
            gesagt = user.Answers().Asked().last().Text;
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(amFeld, u"Der Wert muss numerisch sein!");
    EXPECT_TRUE(gesagt.contains(QStringLiteral("Importdefinitionen (1): Ω"))) << gesagt.toStdString();
}

namespace {

// Every line of every registered window a user can type into gets "5x";
// or every field of every options page an "Ω", then OK. Each field a
// refusal names must be read under that name where it stands.
void RefusalRound(bool optionenSeiten)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.KeyPauseMs = 0;
    TFensterRundgang rundgang(user);
    TGetippt getippt;
    QStringList fehler;
    int genannt = 0;
    const auto pruefen = [&](QWidget *fenster, const QString &seite, const QList<QWidget *> &felder,
                             qsizetype seit) {
        for (qsizetype i = seit; i < rundgang.Gefragt().size(); ++i)
            for (const QString &name : GenannteFelder(rundgang.Gefragt()[i])) {
                ++genannt;
                bool gelesen = false;
                for (QWidget *feld : felder)
                    gelesen = gelesen || (feld && LiestSich(fenster, feld, name));
                if (!gelesen)
                    fehler << seite + QStringLiteral(": \"") + name + QStringLiteral("\" liest sich dort nicht");
            }
    };
    // "5x" and Tab in each line; a refused value is emptied again.
    const auto zeilen = [&](QWidget *fenster, const QString &seite) {
        for (QLineEdit *zeile : ShownWidgets<QLineEdit>(fenster)) {
            if (getippt.Schon(zeile) || !TextFeld(zeile) || !ShownOnScreen(zeile))
                continue;
            getippt.Neu(zeile);
            const QPointer<QLineEdit> lebt(zeile);
            const qsizetype seit = rundgang.Gefragt().size();
            Hinein(user, zeile);
            user.Key(Qt::Key_Home);
            user.Key(Qt::Key_End, Qt::ShiftModifier);
            user.Type(QStringLiteral("5x"));
            user.Key(Qt::Key_Tab);
            if (!lebt)
                return;
            pruefen(fenster, seite, {zeile}, seit);
            if (zeile->hasFocus()) {
                user.Key(Qt::Key_Delete);
                user.Key(Qt::Key_Tab);
            }
        }
    };
    // "Ω" at the end of each text of the page, OK, then the texts as they
    // were. A field that does not take the letter (a number's) keeps its text.
    const auto optionen = [&](QWidget *fenster, const QString &seite) {
        QList<QWidget *> felder;
        for (QWidget *w : ShownChildren(fenster))
            if (!getippt.Schon(w) && TextFeld(w)) {
                getippt.Neu(w);
                Hinein(user, w);
                AnsEnde(user, w);
                user.Type(QStringLiteral("Ω"));
                if (ShownText(w).contains(u'Ω'))
                    felder << w;
            }
        if (felder.isEmpty())
            return;
        const QPointer<QWidget> offen(fenster);
        const qsizetype seit = rundgang.Gefragt().size();
        user.Click(QStringLiteral("OK"));
        if (!offen || !fenster->isVisible()) {
            fehler << seite + QStringLiteral(": OK speichert \"Ω\" ohne Meldung");
            return;
        }
        pruefen(fenster, seite, felder, seit);
        for (QWidget *feld : felder) {
            Vorholen(user, feld);
            Hinein(user, feld);
            AnsEnde(user, feld);
            user.Key(Qt::Key_Backspace);
            // Left in, it would be named again on every later page.
            if (ShownText(feld).contains(u'Ω'))
                fehler << seite + QStringLiteral(": \"Ω\" bleibt nach Backspace in \"") + ShownText(feld) + u'"';
        }
    };
    rundgang.Rund([&](QWidget *fenster, const QString &seite) {
        const bool istOptionen = qobject_cast<TfrmEinstellungen *>(fenster);
        if (istOptionen && optionenSeiten)
            optionen(fenster, seite);
        else if (!istOptionen && !optionenSeiten)
            zeilen(fenster, seite);
    });
    std::printf("%lld Felder getippt, %d Namen in Meldungen\n", static_cast<long long>(getippt.Anzahl()), genannt);
    std::fflush(stdout);
    EXPECT_GT(genannt, 0);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

} // namespace

TEST(FeldNamen, EveryRefusalOfEveryRegisteredWindowNamesTheFieldAsShown)
{
    RefusalRound(false);
}

TEST(FeldNamen, EveryRefusalOfEveryOptionsPageNamesTheFieldAsShown)
{
    RefusalRound(true);
}

