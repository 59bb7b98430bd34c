// Picture buttons on a desktop whose style draws its standard pictures
// empty (no icon theme there): each button still shows a picture of the
// program's own or its text, never a blank square. The filter-clear button
// beside "Filter" shows its own picture.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace {

class TStilOhneBilder : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap, const QStyleOption *, const QWidget *) const override { return {}; }
    QPixmap standardPixmap(StandardPixmap, const QStyleOption *, const QWidget *) const override { return {}; }
};

} // namespace

TEST(BildKnoepfe, WithoutTheStylesPicturesEveryButtonShowsAPictureOrItsText)
{
    const QString stil = QApplication::style()->name();
    QApplication::setStyle(new TStilOhneBilder(QStyleFactory::create(stil)));
    const auto zurueck = qScopeGuard([stil] { QApplication::setStyle(QStyleFactory::create(stil)); });
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    for (const char *liste : {"Kunden", "Artikel"}) {
        SCOPED_TRACE(liste);
        user.SideBar(QString::fromUtf8(liste));
        user.Tab(QStringLiteral("Liste"));
        ASSERT_FALSE(ButtonsReading(user.ActiveWindow(), QStringLiteral("Filter entfernen")).isEmpty());
        EXPECT_EQ(BlankButtons(user.ActiveWindow()), QStringList());
    }
}
