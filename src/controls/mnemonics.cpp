/*
 * Collects the captions of a window's controls, each with a way to change it, and moves the marks
 * that clash with a menu bar's. GiveWayToMenuLetters gathers the menu letters, then the letters of
 * the controls that keep theirs, and only then rewrites the clashing captions one by one. The set
 * of used letters grows with each mark that is moved, so a later one does not pick the same
 * letter. Letters are compared in lower case.
 */
#include "controls/mnemonics.h"

#include "controls/zdcheckbox.h"
#include "controls/zdgroupbox.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <functional>

namespace {

// The position of the marked letter; -1 when the caption has none ("&&"
// is a written ampersand).
qsizetype MarkAt(const QString &caption)
{
    // Stops before the last character, since an ampersand there marks nothing. In "R&&D &Neu" the
    // pair at 1 and 2 is skipped and the result is 6, the N.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return i + 1;
        ++i;
    }
    return -1;
}

// A null character stands for no mark; it is kept out of the menu letters, so an unmarked caption
// never counts as clashing.
QChar Letter(const QString &caption)
{
    const qsizetype at = MarkAt(caption);
    return at < 0 ? QChar() : caption[at].toLower();
}

// The caption with its mark on the first letter not yet used, else without a mark.
QString GivenWay(const QString &caption, QSet<QChar> &used)
{
    // The caption must hold a mark, or the removal would start at -2. With s and c used,
    // "&Schließen" becomes "Sc&hließen".
    QString plain = caption;
    plain.remove(MarkAt(caption) - 1, 1);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == u'&') {
            ++i; // a written ampersand, "&&"
            continue;
        }
        if (plain[i].isLetterOrNumber() && !used.contains(plain[i].toLower())) {
            used.insert(plain[i].toLower());
            return plain.left(i) + u'&' + plain.mid(i);
        }
    }
    return plain;
}

// A control's caption and how to change it.
struct TMarked {
    QString Caption;
    std::function<void(const QString &)> Set;
};

// The setters hold bare pointers, and for tabs an index, so the list is good only while the
// controls live and the tabs keep their places.
QList<TMarked> MarkedCaptions(QWidget &window)
{
    QList<TMarked> marked;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (auto *speed = qobject_cast<TzdSpeedButton *>(widget); speed && speed->Action()) {
            QAction *action = speed->Action(); // the button shows its action's caption
            marked.append({action->text(), [action](const QString &text) { action->setText(text); }});
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            marked.append({button->text(), [button](const QString &text) { button->setText(text); }});
        } else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()) {
            // Without a buddy a label has no key to compete for, so it is left out.
            marked.append({label->text(), [label](const QString &text) { label->setText(text); }});
        } else if (auto *custom = qobject_cast<TzdCustomLabel *>(widget);
                   custom && custom->ShowAccelChar() && custom->FocusControl()) {
            marked.append({custom->Caption(), [custom](const QString &text) { custom->SetCaption(text); }});
        } else if (auto *check = qobject_cast<TzdCustomCheckBox *>(widget)) {
            marked.append({check->Caption(), [check](const QString &text) { check->SetCaption(text); }});
        } else if (auto *group = qobject_cast<TzdCustomGroupBox *>(widget)) {
            marked.append({group->Caption(), [group](const QString &text) { group->SetCaption(text); }});
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                marked.append({tabs->tabText(i), [tabs, i](const QString &text) { tabs->setTabText(i, text); }});
        }
    }
    return marked;
}

} // namespace

void GiveWayToMenuLetters(QWidget &window, const QMenuBar &menuBar)
{
    QSet<QChar> menuLetters;
    for (const QAction *item : menuBar.actions())
        if (const QChar letter = Letter(item->text()); !letter.isNull())
            menuLetters.insert(letter);
    const QList<TMarked> marked = MarkedCaptions(window);
    QSet<QChar> used = menuLetters;
    // The letters that stay must be known before the first mark moves: with D in the menu bar,
    // "&Drucken" followed by "&Rest" becomes "Dr&ucken", not "D&rucken".
    for (const TMarked &control : marked)
        if (const QChar letter = Letter(control.Caption); !letter.isNull() && !menuLetters.contains(letter))
            used.insert(letter);
    for (const TMarked &control : marked)
        if (menuLetters.contains(Letter(control.Caption)))
            control.Set(GivenWay(control.Caption, used));
}

QString LiteralCaption(const QString &text)
{
    // Takes raw text only: a second call would double the ampersands again, "A && B" to "A &&&&
    // B".
    QString caption = text;
    return caption.replace(u'&', QStringLiteral("&&"));
}
