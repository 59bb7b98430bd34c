#pragma once
// The update check behind "Programm aktualisieren": no window in here.
//
// The program does not replace itself (its packages do that): the check
// fetches a small version file of ours from the company-wide setting
// "WebUpdateURL" and compares its version with the running program's.
// The file is JSON:
//
//   {"Version": "8.0.4.0", "Datum": "2026-12-01", "WasIstNeu": "..."}
//
// Version: four numbers joined by points; Datum: ISO date; WasIstNeu: the
// text shown under "Was ist neu" (may be missing). Nothing is downloaded
// beyond that file and nothing is run.
//
// The login of the update server ("WebUpdateUser", "WebUpdatePassword",
// the latter stored scrambled) and the HTTP proxy ("HTTPProxyHost" ...) are
// settings as well; the login goes only over https.
//
//   const TWebUpdateSettings settings = ReadWebUpdateSettings();
//   const TVersionInfo info = FetchVersionInfo(settings, 30000);   // raises
//   if (IsNewerVersion(info.Version, PrgData().Get_ProgrammDateiVersion())) ...

#include "base/exceptions.h"
#include "base/zdhttpget.h"

#include <QDate>
#include <QString>
#include <QUrl>

TESSARO_EXCEPTION(EVersionInfoError, Exception)

inline const QString kVersionInfoUnreadable = QStringLiteral("Die Versionsinformation konnte nicht gelesen werden.");

struct TVersionInfo {
    QString Version; // four numbers joined by points
    QDate Datum;
    QString WasIstNeu;
};

// The version file's content; raises EVersionInfoError with
// kVersionInfoUnreadable when it is no such file.
TVersionInfo ParseVersionInfo(const QByteArray &data);
// True when `offered` (four-part) is later than `installed`; numbers missing
// at the end count as 0.
bool IsNewerVersion(const QString &offered, const QString &installed);

// How the update reaches the internet ("skInternetConnect"). Kept for the
// settings window; the check itself connects the same in every mode.
enum TUpdateConnect { wucNoConnect, wucConnectPrompt, wucConnectPromptHangup, wucConnectSilent, wucConnectSilentHangup };
// The mode of a setting's value (letter case ignored); an unknown value
// gives wucNoConnect.
TUpdateConnect UpdateConnectOf(const QString &value);

struct TWebUpdateSettings {
    QUrl Url;
    QString User;
    QString Password;
    THttpProxy Proxy;
    TUpdateConnect Connect = wucNoConnect;
    // The authorities to trust in place of the system's (PEM); empty: the system's.
    QByteArray CaCertificates;
};

// From the company-wide settings.
TWebUpdateSettings ReadWebUpdateSettings();
// Fetches and reads the version file: the login only when the address is
// https. Raises EzdSocketError (the transfer) or EVersionInfoError.
TVersionInfo FetchVersionInfo(const TWebUpdateSettings &settings, int timeoutMs);
