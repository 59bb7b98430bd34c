#pragma once
// What the telephony tests share: the fake line system with one device
// "ISDN 1" installed as the program's, and the desktop's addresses recorded
// instead of opened.

#include "base/zdshellapi.h"
#include "tools/tapiconst.h"
#include "tools/tapifakebackend.h"

#include <QList>
#include <QUrl>

inline TFakeTelephony &InstallFakeLine()
{
    auto fake = std::make_unique<TFakeTelephony>();
    fake->Devices = {{QStringLiteral("ISDN 1"), STRINGFORMAT_ASCII}};
    TFakeTelephony &line = *fake;
    SetTelephonyBackend(std::move(fake));
    return line;
}

// Records the addresses given to the desktop while it lives; starts no program.
class TUrlRecorder {
public:
    TUrlRecorder()
    {
        SetShellLauncher({[this](const QUrl &url) {
                              Urls << url;
                              return true;
                          },
                          [](const QString &, const QStringList &, const QString &) { return false; }});
    }
    ~TUrlRecorder() { SetShellLauncher({}); }
    TUrlRecorder(const TUrlRecorder &) = delete;
    TUrlRecorder &operator=(const TUrlRecorder &) = delete;
    QList<QUrl> Urls;
};
