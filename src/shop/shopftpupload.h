#pragma once
// The upload of the shop script into the shop's administration folder by
// FTP (libcurl): connect, log in, change to the folder, delete a file of the
// script's name (a refusal is ignored), store the script, disconnect.
//
//   TShopFtpZugang zugang{host, user, password, pfad};
//   ShopFtpProxyAusSetup(SysSetup(), zugang);
//   ShopFtpUpload(zugang, shop.ScriptName, ToAnsi(script));
//
// The host may name its port ("ftp.example.com:2121"). The connection asks
// for TLS (AUTH TLS) and goes on in plain text when the server does not offer
// it. Passive mode follows the setting FTPPassive; else the server connects
// back (active mode). With a proxy host the client logs in at the proxy with
// the proxy's user and password and then sends "OPEN host", "USER user" and
// "PASS password" for the shop's server, the proxy kind that relays the
// session once the target is open. The transfer runs on a worker thread
// while the calling thread keeps handling its events (no user input).

#include "base/exceptions.h"

#include <QByteArray>
#include <QString>

class TSetup;

// The upload failed: no connection, the login or the folder refused, the
// file not stored. The text is German and names the server's answer.
TESSARO_EXCEPTION(EShopFtpError, Exception)

struct TShopFtpZugang {
    QString Host; // "name" or "name:port"
    QString User;
    QString Password;
    QString Pfad;
    bool Passiv = false;
    QString ProxyHost; // empty: no proxy
    int ProxyPort = 0; // 0: 21
    QString ProxyUser;
    QString ProxyPassword;
};

// Passive mode and the proxy from the company's settings (FTPPassive,
// FTPProxyHost, FTPProxyPort - 0 when no number -, FTPProxyUser,
// FTPProxyPassword).
void ShopFtpProxyAusSetup(TSetup &setup, TShopFtpZugang &zugang);

// Stores the bytes as the file in the folder; raises EShopFtpError.
void ShopFtpUpload(const TShopFtpZugang &zugang, const QString &dateiname, const QByteArray &inhalt);
