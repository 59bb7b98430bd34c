/*
 * Builds the controls of a search panel and runs its search. The search kind travels as the combo
 * box's index, which the repeated search and the restoring of a saved list both rely on. The
 * letter strip ends in a hidden tab that means "no letter", so whatever clears the choice selects
 * the last tab.
 */
#include "forms/suchpanel.h"

#include "base/zdmsgbox.h"
#include "base/stringlist.h"
#include "controls/zdspeedbutton.h"
#include "forms/znbasemdifrm.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

// The filter-clear button: its picture and a margin, as high as "Filter".
constexpr int kFilterClearButtonSize = 24;

} // namespace

QComboBox *NeueSuchart()
{
    // Created without a parent: the caller must place it in a layout or delete it. The order of
    // the entries matters, as 0 and 1 are tested and set by number in SucheMitNachfragen.
    auto *art = new QComboBox;
    art->setObjectName(QStringLiteral("comFltArt"));
    for (const char *text : {"Exakt", "Teilweise am Anfang", "Teilweise innerhalb des Feldes", "Teilweise am Ende"})
        art->addItem(QLatin1String(text));
    return art;
}

QTabBar *NeueBuchstabenTabs()
{
    auto *tabs = new QTabBar;
    tabs->setObjectName(QStringLiteral("tcFlt"));
    tabs->setToolTip(QStringLiteral("* = alle Datensätze anzeigen, m= markierte Datensätze anzeigen"));
    tabs->addTab(QString());
    tabs->addTab(QStringLiteral("*"));
    tabs->addTab(QStringLiteral("m"));
    for (char c = 'A'; c <= 'Z'; ++c)
        tabs->addTab(QString(QChar(c)));
    // A tab bar always has a current tab: a hidden one at the end stands for none.
    tabs->setTabVisible(tabs->addTab(QString()), false);
    // The first tab added became current by itself, so the choice is moved to the hidden one.
    KeinBuchstabe(*tabs);
    return tabs;
}

void KeinBuchstabe(QTabBar &tabs)
{
    const QSignalBlocker quiet(&tabs);
    // Relies on the hidden tab staying last; a tab appended after it would be chosen instead.
    tabs.setCurrentIndex(tabs.count() - 1);
}

int BuchstabenTab(const QTabBar &tabs, const QKeyEvent &key)
{
    // The modifiers must match exactly: with Alt held as well the result is -1.
    if (key.modifiers() != (Qt::ControlModifier | Qt::ShiftModifier) || key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return -1;
    // Ctrl+Shift+B gives "B", found at index 4 behind the empty tab, "*", "m" and "A".
    const QString zeichen = QChar(u'A' + (key.key() - Qt::Key_A));
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i).compare(zeichen, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void SucheMitNachfragen(TfrmZNBaseMDI &fenster, QComboBox &suchart)
{
    fenster.FltSuche();
    // FltSuche returns its result through RecordCount, so the count is read anew after each
    // search.
    if (fenster.RecordCount != 0)
        return;
    if (fenster.ZNFilterOn()) {
        if (MsgBox(&fenster,
                   QStringLiteral("Es wurden keine passenden Adressen in den gefilterten Daten gefunden.\r\nMöchten Sie "
                                  "den Filter entfernen und noch einmal über die gesamte Datenmenge suchen?"),
                   MB_YESNO | MB_ICONQUESTION)
            != mrYes)
            return;
        fenster.DeactivateZNFilter();
        fenster.FltSuche();
    }
    // Also reached after the search without the filter, so both questions can appear in one run; a
    // refusal of the first ends it earlier.
    if (fenster.RecordCount == 0 && suchart.currentIndex() == 0
        && MsgBox(&fenster,
                  QStringLiteral("Es wurden keine passenden Adressen gefunden.\r\nSie haben als Suchart \"Exakt\" "
                                 "eingestellt. Soll die Suchart auf\r\n\"Teilweise am Anfang\" umgestellt, und dann "
                                 "nochmal gesucht werden?"),
                  MB_YESNO | MB_ICONQUESTION)
               == mrYes) {
        suchart.setCurrentIndex(1);
        fenster.FltSuche();
    }
}

void SuchartAusListe(QComboBox &suchart, const TStringList &list)
{
    QString text = list.Values(QStringLiteral("Filterart"));
    // The name's presence decides, not its value: an empty "Filterart" still wins over "Art" and
    // gives 0.
    if (list.IndexOfName(QStringLiteral("Filterart")) < 0)
        text = list.Values(QStringLiteral("Art"));
    // Text that is no number becomes 0. With four kinds, "2" selects index 2 and "7" falls back to
    // 0.
    const int art = text.toInt();
    suchart.setCurrentIndex(art >= 0 && art < suchart.count() ? art : 0);
}

QHBoxLayout *SuchKnoepfe(TfrmZNBaseMDI &fenster, QPushButton *suche, QPushButton *&filter)
{
    // Handed back through the reference parameter; any pointer the caller held there is
    // overwritten.
    filter = new QPushButton(QStringLiteral("Filter"));
    filter->setObjectName(QStringLiteral("btnFilter"));
    QObject::connect(filter, &QPushButton::clicked, fenster.actTBFilter, &QAction::trigger);
    // The action's picture from the window's image list, as on the toolbar.
    auto *entfernen = new TzdSpeedButton;
    entfernen->setObjectName(QStringLiteral("btnFilterClear"));
    entfernen->SetAction(fenster.actTBFilterClear);
    entfernen->SetShowText(false);
    entfernen->setFixedSize(kFilterClearButtonSize, filter->sizeHint().height());
    auto *reihe = new QHBoxLayout;
    reihe->addStretch(1);
    reihe->addWidget(filter);
    reihe->addWidget(entfernen);
    reihe->addWidget(suche);
    // The buttons get their parent widget once the caller installs this row in a widget's layout.
    return reihe;
}
