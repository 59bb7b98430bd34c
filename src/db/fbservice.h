#pragma once
// TFBService: one attachment to a Firebird server's service manager
// ("server:service_mgr", or the engine of this process without a server),
// with the pieces every service needs: the login, starting an action,
// reading the action's text output line by line and asking information
// items. The services themselves (users, validation, server properties)
// build on it.
//
// Failures become EDatabaseError with a German text that names the server;
// the password never appears in one. A check that found something is no
// failure: the engine's summary of its findings ends the output lines.

#include "base/dberror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TFBService {
public:
    // `server` as in "server:path" ("host" or "host/port"); empty reaches the
    // service manager of this process's own engine.
    TFBService(const QString &server, const QString &user, const QString &password);
    // Detaches.
    virtual ~TFBService();
    TFBService(const TFBService &) = delete;
    TFBService &operator=(const TFBService &) = delete;

    const QString &Server() const { return FServer; }
    // "server:service_mgr", or "service_mgr" without a server.
    QString ServiceName() const;

    // How long the attach waits for the server, in seconds (0: the client
    // library's setting, three minutes by default). Set before Attach.
    void SetConnectTimeout(int seconds) { FConnectTimeout = seconds; }
    void Attach();
    // Never raises.
    void Detach();
    bool Active() const { return FHandle != 0; }

    // The answer to information items asked without an action (attaches
    // when needed); `failure` leads the error text.
    QByteArray Query(const QByteArray &items, const QString &failure);
    // Walks an answer's entries (tag, two-byte length, data) up to its end;
    // `item` gets each one (data null for the one-byte markers "truncated"
    // and "not ready"), false from it ends the walk.
    static void ForEachAnswerItem(const QByteArray &answer,
                                  const std::function<bool(char tag, const char *data, qsizetype length)> &item);

    // Request blocks of an action: tag, two-byte length, bytes; tag and a
    // four-byte number (both little-endian).
    static void AddActionText(QByteArray &request, char tag, const QByteArray &value);
    static void AddActionNumber(QByteArray &request, char tag, qint32 value);
    // "<what> auf dem Firebird-Server <server> fehlgeschlagen".
    QString Failure(const QString &what) const;

protected:
    // The login of the service, for a connection a service opens beside it.
    const QString &User() const { return FUser; }
    const QString &Password() const { return FPassword; }
    // Starts an action (attaches when needed).
    void Start(const QByteArray &request, const QString &failure);
    // The action's text output up to its end, one entry per line; `line`,
    // when given, sees each line as it comes (a long action shows progress).
    QStringList ReadLines(const QString &failure, const std::function<void(const QString &)> &line = {});

private:
    // Keeps a check's findings that the engine handed back as the status;
    // false for a real failure.
    bool TakeFindings(const intptr_t *status);

    QString FServer;
    QString FUser;
    QString FPassword;
    int FConnectTimeout = 0;
    unsigned int FHandle = 0;
    QStringList FFindings;
};

inline constexpr qsizetype kFBServiceAnswerSize = 16384;
