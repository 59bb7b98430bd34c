#pragma once
// What the telephony tests share: the fake line system with one device
// "ISDN 1" installed as the program's, and the desktop's addresses recorded
// instead of opened.

#include "base/zdshellapi.h"
#include "tools/tapiconst.h"
#include "tools/tapifakebackend.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QUrl>

inline TFakeTelephony &InstallFakeLine()
{
    auto fake = std::make_unique<TFakeTelephony>();
    fake->Devices = {{QStringLiteral("ISDN 1"), STRINGFORMAT_ASCII}};
    TFakeTelephony &line = *fake;
    SetTelephonyBackend(std::move(fake));
    return line;
}

// Records the addresses given to the desktop and the programs started (file
// name and arguments) while it lives; opens and starts nothing.
class TUrlRecorder {
public:
    TUrlRecorder()
    {
        SetShellLauncher({[this](const QUrl &url) {
                              Urls << url;
                              return true;
                          },
                          [this](const QString &program, const QStringList &arguments, const QString &) {
                              Programs << QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.join(u' ');
                              return true;
                          }});
    }
    ~TUrlRecorder() { SetShellLauncher({}); }
    TUrlRecorder(const TUrlRecorder &) = delete;
    TUrlRecorder &operator=(const TUrlRecorder &) = delete;
    QList<QUrl> Urls;
    QStringList Programs;
};
