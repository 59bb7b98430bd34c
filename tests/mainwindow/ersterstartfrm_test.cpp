// The first-start window: shown only on the first start, with the page of
// the product that runs and no tabs, closed by "&Schließen".

#include "mainwindow/ersterstartfrm.h"

#include "../controls/gallery.h"
#include "common/testsupport.h"
#include "base/zdfonts.h"
#include "db/prgdata.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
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

TEST(ErsterStart, TheWelcomePagesLinesLeaveRoomForTheirLetters)
{
    FreePrgData();
    PrgData().UseBT85();
    TfrmErsterStart window;
    window.ShowProductPage(1);
    window.show();
    // Umlauts and descenders of the program font reach beyond its small
    // bitmaps' line: each line of text needs the designed height and more.
    const int letters = DesignedLineMetrics(window.redTessaro->font()).Height();
    QList<qreal> tops; // of every line of text, top to bottom
    for (QTextBlock block = window.redTessaro->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            tops << block.layout()->position().y() + block.layout()->lineAt(i).y();
    ASSERT_GT(tops.size(), 10);
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_GT(tops[i] - tops[i - 1], letters) << "line " << i;
    SaveToGallery(window, QStringLiteral("ersterstart_tessaro"));
    FreePrgData();
}
