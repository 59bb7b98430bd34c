// The script upload by FTP against a real FTP server on loopback: the file
// lands in the folder (an older one replaced), in active and passive mode;
// the failures of host, login and folder are raised with a German text; an
// "OPEN" proxy gets its own login, then the target's, then the transfer.

#include "shopftpsupport.h"

#include "common/testsupport.h"
#include "shop/shopftpupload.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The marker keeps a missing file apart from an empty one in a failed comparison.
QByteArray Inhalt(const QString &pfad)
{
    QFile file(pfad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
}

class ScriptUpload : public ::testing::Test {
protected:
    // Dir has to be declared before Ftp, because the server is started on its path; in reverse
    // order the server stops before the folder is removed. Each test gets a fixture and a server
    // of its own.
    ScriptUpload() : Dir(MakeTestDir()), Ftp(Dir->path())
    {
        // The server was given only the root folder, so the subfolder may be made after its start.
        QDir(Dir->path()).mkpath(QStringLiteral("shop/admin"));
        Zugang.Host = Ftp.Host();
        Zugang.User = QLatin1String(TFtpStub::User);
        Zugang.Password = QLatin1String(TFtpStub::Password);
        Zugang.Pfad = QStringLiteral("shop/admin");
    }
    QString Ziel() const { return Dir->path() + QStringLiteral("/shop/admin/bt_script.php"); }

    std::unique_ptr<QTemporaryDir> Dir;
    TFtpStub Ftp;
    TShopFtpZugang Zugang;
};

} // namespace

TEST_F(ScriptUpload, StoresTheScriptInTheFolderReplacingAnOlderOneInBothModes)
{
    for (const bool passiv : {false, true}) {
        QFile alt(Ziel());
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        // The older file is much longer than the script, so an upload that wrote over it without
        // cutting it would leave x bytes at the end.
        alt.write(QByteArray(5000, 'x'));
        alt.close();
        Zugang.Passiv = passiv;
        // The byte E4 shows that the text passes unconverted, and the digit, 0 or 1, makes the
        // second round's script differ from the first's.
        const QByteArray script = "<?php // \xe4 " + QByteArray::number(passiv);
        ShopFtpUpload(Zugang, QStringLiteral("bt_script.php"), script);
        EXPECT_EQ(Inhalt(Ziel()), script) << passiv;
    }
}

TEST_F(ScriptUpload, FailuresOfHostLoginAndFolderRaiseWithTheServersAnswer)
{
    // Listening once yields a port number that was free; after the close nothing answers there and
    // the connection is refused.
    QTcpServer geschlossen;
    geschlossen.listen(QHostAddress::LocalHost, 0);
    const QString toterHost = QStringLiteral("127.0.0.1:%1").arg(geschlossen.serverPort());
    geschlossen.close();
    // Each row spoils one value and keeps the other two right, so the expected text can be put
    // down to that value.
    const struct {
        const char *Fall;
        QString Host, Password, Pfad;
        const char *Text;
    } cases[] = {
        {"host", toterHost, QLatin1String(TFtpStub::Password), QStringLiteral("shop/admin"), "Keine Verbindung zum FTP-Server"},
        {"login", Ftp.Host(), QStringLiteral("falsch"), QStringLiteral("shop/admin"), "Anmeldung am FTP-Server wurde abgelehnt"},
        {"pfad", Ftp.Host(), QLatin1String(TFtpStub::Password), QStringLiteral("gibtsnicht"), "Befehl abgelehnt (Antwort 550)"},
    };
    for (const auto &c : cases) {
        Zugang.Host = c.Host;
        Zugang.Password = c.Password;
        Zugang.Pfad = c.Pfad;
        try {
            ShopFtpUpload(Zugang, QStringLiteral("bt_script.php"), "x");
            // Reached only if the upload returns without an exception; an exception of another
            // type leaves the loop and fails the test.
            ADD_FAILURE() << c.Fall << ": no error";
        } catch (const EShopFtpError &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Text))) << c.Fall << ": " << e.what();
        }
    }
    // Holds for the folder case too, where the login succeeds: the script must not land somewhere
    // else under the expected name.
    EXPECT_FALSE(QFile::exists(Ziel()));
}

TEST_F(ScriptUpload, AnOpenProxyTakesItsLoginThenOpensTheShopsServer)
{
    TFtpOpenProxy proxy;
    Zugang.Passiv = true;
    Zugang.ProxyHost = proxy.Host();
    Zugang.ProxyPort = proxy.Port();
    Zugang.ProxyUser = QLatin1String(TFtpOpenProxy::User);
    Zugang.ProxyPassword = QLatin1String(TFtpOpenProxy::Password);
    ShopFtpUpload(Zugang, QStringLiteral("bt_script.php"), "<?php // proxy");
    EXPECT_EQ(Inhalt(Ziel()), "<?php // proxy");

    QStringList dialog = proxy.Dialog();
    // TLS is asked for first and refused; passive mode's command is libcurl's choice.
    dialog.removeIf([](const QString &line) { return line.startsWith(QLatin1String("AUTH ")); });
    // Both commands become one word, so the comparison below keeps their place in the order
    // without fixing which was sent.
    dialog.replaceInStrings(QRegularExpression(QStringLiteral("^(EPSV|PASV)$")), QStringLiteral("PASSIV"));
    // The proxy's login and PWD come before OPEN, the shop's login after it. DELE goes out
    // although this fresh folder holds no older script, and the server's refusal of it must not
    // stop the upload. Both passwords are masked by the proxy's log.
    EXPECT_EQ(dialog, (QStringList{QStringLiteral("USER pxuser"), QStringLiteral("PASS ***"), QStringLiteral("PWD"),
                                   QStringLiteral("OPEN ") + Ftp.Host(), QStringLiteral("USER shopftp"),
                                   QStringLiteral("PASS ***"), QStringLiteral("CWD shop/admin"),
                                   QStringLiteral("DELE bt_script.php"), QStringLiteral("PASSIV"),
                                   QStringLiteral("TYPE I"), QStringLiteral("STOR bt_script.php"),
                                   QStringLiteral("QUIT")}))
        << dialog.join(u'|').toStdString();

    // A proxy that refuses its login ends the upload.
    Zugang.ProxyPassword = QStringLiteral("falsch");
    // The script of the first upload is still in the folder, so only the exception is checked
    // here.
    EXPECT_THROW(ShopFtpUpload(Zugang, QStringLiteral("bt_script.php"), "x"), EShopFtpError);
}
