#pragma once
// FTP on loopback for the tests of the script upload: a real FTP server
// (pyftpdlib) over a folder with one user, and a proxy of the kind that
// takes its own login and then "OPEN host", relaying the session to that
// host and recording each line of the dialogue.
//
//   TFtpStub ftp(shop.Root());                      // the folder PHP serves
//   zugang.Host = ftp.Host(); zugang.User = TFtpStub::User; ...
//   TFtpOpenProxy proxy;                             // proxy user "pxuser"
//   proxy.Dialog() == {"USER pxuser", "PASS ***", "OPEN 127.0.0.1:...", ...}

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

class TFtpStub {
public:
    static constexpr const char *User = "shopftp";
    static constexpr const char *Password = "ftp-geheim";

    explicit TFtpStub(const QString &folder);
    ~TFtpStub();
    // "127.0.0.1:port"
    QString Host() const;

private:
    QProcess FServer;
    quint16 FPort = 0;
};

class TFtpOpenProxy {
public:
    static constexpr const char *User = "pxuser";
    static constexpr const char *Password = "px-geheim";

    TFtpOpenProxy();
    ~TFtpOpenProxy();
    QString Host() const { return QStringLiteral("127.0.0.1"); }
    quint16 Port() const { return FPort; }
    // The client's lines in order, passwords shown as "PASS ***".
    QStringList Dialog() const;

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QProcess FServer;
    quint16 FPort = 0;
};

// Starts a Python helper that prints its listening port as its first line.
quint16 StartPortPrintingHelper(QProcess &process, const QStringList &arguments);
