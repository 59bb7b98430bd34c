// The calculator: its arithmetic on exact decimals, and the dialog taking
// the keyboard and refusing to confirm an error.

#include "mainwindow/taschenrechner.h"
#include "mainwindow/taschenrechnerdlg.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString RechnerAnzeige(const TBcd &start, const QString &keys)
{
    TTaschenrechner rechner;
    rechner.SetValue(start);
    for (QChar key : keys)
        rechner.Press(key);
    return rechner.DisplayText();
}

} // namespace

TEST(Taschenrechner, KeySequencesShowTheirExactResults)
{
    struct TCase {
        const char *Keys;
        const char *Shown;
    };
    const TCase cases[] = {
        {"12+3=", "15"},
        {"2+3*4=", "20"},                 // left to right
        {"0,1+0,2=", "0,3"},              // exact, no binary fraction
        {"1/3=", "0,333333333333333333"}, // the decimal's 18 places
        {"1,50", "1,50"},                 // typed zeros stay while typing
        {"1.5*2=", "3"},                  // '.' types the separator too
        {"123\b\b", "1"},
        {"9N-1=", "-10"},
        {"3+-2=", "1"},                   // a second operator replaces the first
        {"7*=", "49"},
        {"5/0=", "Fehler"},
        {"5/0=7+1=", "8"},                // a key after the error starts anew
        {"12+5E4=", "16"},                // CE: only the typed number anew
        {"12+5C", "0"},
        {"99999999999999999999*99999999999999999999=", "Fehler"}, // beyond 38 digits
    };
    for (const TCase &c : cases)
        EXPECT_EQ(RechnerAnzeige(TBcd(), QString::fromLatin1(c.Keys)), QString::fromUtf8(c.Shown)) << c.Keys;
    EXPECT_EQ(RechnerAnzeige(TBcd::Parse(QStringLiteral("12.5")), QStringLiteral("*2=")), QStringLiteral("25"));
    EXPECT_EQ(RechnerAnzeige(TBcd::Parse(QStringLiteral("12.5")), QStringLiteral("3")), QStringLiteral("3"));
}

TEST(Taschenrechner, TheDialogTakesTheKeyboardAndConfirmsOnlyANumber)
{
    TfrmTaschenrechner dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Taschenrechner"));
    dialog.SetValue(TBcd(4));
    dialog.show();
    EXPECT_EQ(dialog.edtAnzeige->text(), QStringLiteral("4"));
    QTest::keyClicks(&dialog, QStringLiteral("*10,5/0"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.edtAnzeige->text(), QStringLiteral("Fehler"));
    EXPECT_TRUE(dialog.isVisible()); // an error is no result to take over

    QTest::keyClicks(&dialog, QStringLiteral("6*7+"));
    QTest::keyClick(&dialog, Qt::Key_Backspace); // nothing typed after the operator
    QTest::keyClick(&dialog, Qt::Key_Return);    // finishes "42+" as 84
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Value(), TBcd(84));
}
