// The help as a user asks for it: F1 in every list window of the side bar
// shows the help once (one help action in the window, no two competing for
// the key), and so does the master-data import wizard; the FAQ pages say
// when nothing can open them.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "common/testsupport.h"
#include "controls/zdhelpcontext.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainfrm.h"
#include "tools/vqimpdlg.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <gtest/gtest.h>

TEST(Hilfe, F1InEveryListWindowAndTheImportWizardShowsTheHelpOnce)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QList<int> hilfe;
    const THelpHandler before = SetHelpHandler([&hilfe](int context) { hilfe << context; });
    const auto restore = qScopeGuard([before] { SetHelpHandler(before); });

    // The side bar's entries that open list windows.
    QStringList fenster;
    for (const TMainEntry &entry : ModuleRegistry().SideBarEntries())
        if (!entry.WindowClass.isEmpty() && ModuleRegistry().FindWindowClass(entry.WindowClass))
            fenster << entry.Caption;
    ASSERT_GE(fenster.size(), 9);
    for (const QString &caption : fenster) {
        SCOPED_TRACE(caption.toStdString());
        user.SideBar(caption);
        user.Wait();
        QWidget *window = user.ActiveWindow();
        ASSERT_NE(window, &user.Main());
        hilfe.clear();
        user.Key(Qt::Key_F1);
        EXPECT_EQ(hilfe.size(), 1);
        window->close();
        user.Wait();
    }

    hilfe.clear();
    user.WhenDialog<TfrmVQImpDlg>([&](TfrmVQImpDlg *) {
        user.Key(Qt::Key_F1);
        user.Click(QStringLiteral("Hilfe"));
        user.Click(QStringLiteral("Abbrechen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(hilfe, (QList<int>{1705, 1705}));
}

namespace {

// A desktop without a browser: its opener ends, after the seconds given,
// with "no method available", as xdg-open does there.
class TOhneBrowser {
public:
    explicit TOhneBrowser(const char *sekunden) : FPath(qgetenv("PATH")), FBin(MakeTestDir())
    {
        WriteScript(FBin->filePath(QStringLiteral("xdg-open")),
                    QByteArray("#!/bin/sh\nsleep ") + sekunden
                        + "\necho 'xdg-open: no method available for opening' >&2\nexit 3\n");
        qputenv("PATH", QFile::encodeName(FBin->path()) + ':' + FPath);
    }
    ~TOhneBrowser() { qputenv("PATH", FPath); }
    TOhneBrowser(const TOhneBrowser &) = delete;
    TOhneBrowser &operator=(const TOhneBrowser &) = delete;

private:
    QByteArray FPath;
    std::unique_ptr<QTemporaryDir> FBin;
};

// Waits for the answers prepared; what was said last is a plain message
// naming the address, not a fault of the program in the error report.
void SagtEsMitDerAdresse(TUserDriver &user, const QString &adresse)
{
    QElapsedTimer uhr;
    uhr.start();
    while (user.Answers().Remaining() > 0 && uhr.elapsed() < 15000)
        user.Wait(100);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_FALSE(user.Answers().Asked().isEmpty());
    const TAskedQuestion &gesagt = user.Answers().Asked().last();
    EXPECT_NE(gesagt.Caption, QStringLiteral("Fehlerreport"));
    EXPECT_TRUE(gesagt.Text.startsWith(QStringLiteral("Die Adresse ") + adresse)) << gesagt.Text.toStdString();
}

} // namespace

// "FAQ-Seiten im Internet" on a desktop without a browser says so in a
// plain message naming the address, not as a fault of the program in the
// error report, also when the opener takes longer to answer than the
// program waits at once: its answer is waited for, then told.
TEST(Hilfe, TheFaqPagesWithoutABrowserSaySoAndNameTheAddress)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    for (const char *wartezeit : {"0", "5"}) {
        SCOPED_TRACE(wartezeit);
        TOhneBrowser ohne(wartezeit);
        user.Answers().Answer(mrOk,
                              QStringLiteral("Die Adresse https://www.brelvik.de/faq konnte nicht geöffnet werden"));
        user.Menu(QStringLiteral("Hilfe > FAQ-Seiten im Internet"));
        SagtEsMitDerAdresse(user, QStringLiteral("https://www.brelvik.de/faq"));
    }
}

// A link of the program's own windows (the web address of "Hilfe > Info...")
// says the same, instead of nothing at all.
TEST(Hilfe, ALinkOfTheAboutWindowWithoutABrowserSaysSo)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TOhneBrowser ohne("0");
    user.Answers().Answer(mrOk, QStringLiteral("Die Adresse https://www.brelvik.de konnte nicht geöffnet werden"));
    user.WhenAnyDialog([&user](QDialog *info) {
        QLabel *link = nullptr;
        for (QLabel *label : info->findChildren<QLabel *>())
            if (label->isVisible() && label->text().contains(QStringLiteral("href=\"https://www.brelvik.de\"")))
                link = label;
        ASSERT_TRUE(link);
        // On the address, at the start of the label.
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(4, link->height() / 2));
        SagtEsMitDerAdresse(user, QStringLiteral("https://www.brelvik.de"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Hilfe > Info..."));
    EXPECT_EQ(user.DialogsExpected(), 0);
}
