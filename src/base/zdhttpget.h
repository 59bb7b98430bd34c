#pragma once
// Fetching a file over HTTP or HTTPS through libcurl, optionally through a
// proxy. The transfer runs on a worker thread while the calling thread keeps
// handling its events (painting, and a server of the same program answering),
// without user input.
//
//   const QByteArray data = HttpGet(QUrl("https://host/updates/a.xml"), proxy, 30000);
//
// Only http and https are spoken; a redirect never goes from https to http.
// A failure (no connection, time-out, HTTP status 400 or above) raises
// EzdSocketError with curl's error code and a German text.

#include <QByteArray>
#include <QString>
#include <QUrl>

struct THttpProxy {
    QString Host; // empty: no proxy
    int Port = 0;
    QString User;
    QString Password;
};

QByteArray HttpGet(const QUrl &url, const THttpProxy &proxy, int timeoutMs);
