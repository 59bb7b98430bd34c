// The program's application: an error escaping an event handler is shown as
// the program shows errors and goes no further; the program and the window
// go on. EAbort ends its action without a word.

#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdapplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

class TWerfendesFeld : public QWidget {
public:
    std::function<void()> Wirft;
    int Tasten = 0;

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        ++Tasten;
        Wirft();
    }
};

} // namespace

TEST(ZdApplication, AnErrorInAnEventHandlerIsShownAndTheProgramGoesOn)
{
    ASSERT_TRUE(dynamic_cast<TzdApplication *>(QCoreApplication::instance()));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("expected length 40, actual 72"));
    TWerfendesFeld feld;
    feld.Wirft = [] { throw ERangeError(QStringLiteral("expected length 40, actual 72")); };
    feld.show();
    QTest::keyClick(&feld, Qt::Key_A);
    EXPECT_EQ(answers.Remaining(), 0);
    // The window still takes keys; an abort is silent.
    feld.Wirft = [] { throw EAbort(QString()); };
    QTest::keyClick(&feld, Qt::Key_B);
    EXPECT_EQ(feld.Tasten, 2);
}
