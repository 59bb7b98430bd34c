#pragma once
// A shop laid out as the carried script expects it, served by PHP's built-in
// web server on a loopback port: the administration folder with the keyed
// script from the program's own resource, the edition's start-up file, the
// picture folders and a SQLite database with the shop's tables. Picture
// scripts of xt:Commerce only record their call (PictureLog).
//
//   TShopStub shop(true);                       // xt:Commerce
//   ToscScriptShop client; client.Set_URL(shop.AdminUrl());
//   client.ScriptKey = shop.Key;
//   shop.Value("select count(*) from products");

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

class QTemporaryDir;

// One form part of a raw POST: a field, or with a file name a file.
struct TRawPart {
    TRawPart(const QByteArray &name, const QByteArray &data, const QByteArray &fileName = {})
        : Name(name), Data(data), FileName(fileName)
    {
    }
    QByteArray Name;
    QByteArray Data;
    QByteArray FileName; // null: a plain field
};

struct TRawAnswer {
    QByteArray Status; // "200 OK"
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    QByteArray Header(const QByteArray &name) const;
    bool HasHeader(const QByteArray &name) const;
};

class TShopStub {
public:
    explicit TShopStub(bool xtc);
    ~TShopStub();

    // "http://127.0.0.1:port/admin"
    QString AdminUrl() const;
    QString ScriptName() const;
    // The full-size product pictures and the category pictures.
    QString PictureFolder() const;
    QString CategoryFolder() const;
    QString Root() const;
    QString PictureLog() const;

    void Exec(const QString &sql);
    QVariant Value(const QString &sql);
    // The administrator of the xt:Commerce login.
    void AddAdministrator(const QByteArray &email, const QByteArray &password, int status = 0);

    // A GET with the query, or a multipart POST of the parts, with the key
    // header (and xt:Commerce's login headers) given.
    TRawAnswer Get(const QByteArray &query, const QList<QPair<QByteArray, QByteArray>> &headers);
    TRawAnswer Post(const QList<TRawPart> &parts, const QList<QPair<QByteArray, QByteArray>> &headers);
    // The key, and for xt:Commerce the administrator's login, as the client sends them.
    QList<QPair<QByteArray, QByteArray>> Credentials() const;

    bool Xtc;
    QString Key;

private:
    bool StartServer();
    TRawAnswer Request(const QByteArray &head, const QByteArray &body);

    std::unique_ptr<QTemporaryDir> FDir;
    QProcess FServer;
    quint16 FPort = 0;
    QString FConnection;
};

// The first bytes that make a file the picture its extension names.
extern const QByteArray kStubJpeg;
extern const QByteArray kStubGif;
