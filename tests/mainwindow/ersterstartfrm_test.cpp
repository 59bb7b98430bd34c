// The first-start window: shown only on the first start, with the page of
// the product that runs and no tabs, closed by "&Schließen".

#include "mainwindow/ersterstartfrm.h"

#include "common/testsupport.h"
#include "db/prgdata.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ErsterStart, ShownOnlyOnTheFirstStartAndClosedByItsButton)
{
    FreePrgData();
    PrgData().UseBT85();
    int shown = 0;
    const auto closeWhenShown = [&shown] {
        QTimer::singleShot(0, [&shown] {
            auto *window = qobject_cast<TfrmErsterStart *>(QApplication::activeModalWidget());
            if (!window)
                return;
            ++shown;
            EXPECT_EQ(window->windowTitle(), "");
            EXPECT_EQ(window->pcMain->currentWidget(), window->redTessaro);
            EXPECT_TRUE(window->redTessaro->isVisible());
            window->btnSchliessen->click();
        });
    };
    closeWhenShown();
    TimeForErsterStart(false);
    QApplication::processEvents();
    EXPECT_EQ(shown, 0);
    closeWhenShown();
    TimeForErsterStart(true);
    EXPECT_EQ(shown, 1);
    FreePrgData();
}

TEST(ErsterStart, EachProductHasItsPage)
{
    TfrmErsterStart window;
    window.ShowProductPage(2);
    EXPECT_EQ(window.pcMain->currentWidget(), window.redKuvara);
    window.ShowProductPage(3); // no page of its own: the page stays
    EXPECT_EQ(window.pcMain->currentWidget(), window.redKuvara);
    window.ShowProductPage(1);
    EXPECT_EQ(window.pcMain->currentWidget(), window.redTessaro);
    // The FAQ link is the help menu's address.
    EXPECT_TRUE(window.redTessaro->toHtml().contains(QStringLiteral("href=\"https://www.brelvik.de/faq\"")));
}
