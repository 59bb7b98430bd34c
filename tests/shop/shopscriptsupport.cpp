/*
 * Builds a small web shop on disk, runs PHP's web server on it and exchanges raw HTTP with it. The
 * constructor writes the PHP files and picture folders, fills a SQLite file beside them and only
 * then starts the server. Exec, Value and AddAdministrator work on that database through a named
 * connection, while Get and Post assemble request text that Request sends and takes apart again.
 * Setup errors are recorded as test failures and do not stop construction, so a stub object exists
 * even when its server does not run.
 */
#include "shopscriptsupport.h"

#include "base/codepage.h"
#include "base/zdstr.h"
#include "common/testsupport.h"
#include "httpsupport/httpstub.h"
#include "shop/shopscriptkey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// The length is given because the bytes contain zeros, at which a plain C string would end.
const QByteArray kStubJpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01", 12);
const QByteArray kStubGif("GIF89a\x01\0\x01\0\0\xFF", 12);

namespace {

// Reads from the Qt resources compiled into the test. The check is EXPECT because ASSERT cannot be
// used in a function that returns a value; a missing fixture therefore fails the test and yields
// empty data.
QByteArray StubFixture(const QString &name)
{
    QFile file(QStringLiteral(":/fixtures/shopstub/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// QFile creates no folders, so the parent path is made first. A failed ASSERT leaves just this
// helper; the caller carries on.
void WriteStubFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// Port 0 lets the system choose. The probe closes on return, which frees the port for PHP but also
// for anyone else, hence the retries in the constructor.
quint16 FreeStubPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// A missing header and one with an empty value both compare equal to an empty array here;
// HasHeader tells them apart.
QByteArray TRawAnswer::Header(const QByteArray &name) const
{
    const QByteArray *value = FindHttpHeader(Headers, name);
    return value ? *value : QByteArray();
}

bool TRawAnswer::HasHeader(const QByteArray &name) const
{
    return FindHttpHeader(Headers, name) != nullptr;
}

TShopStub::TShopStub(bool xtc)
    : Xtc(xtc), Key(NewShopScriptKey()), FDir(MakeTestDir())
{
    const QString root = Root();
    WriteStubFile(root + QStringLiteral("/shopstub.php"), StubFixture(QStringLiteral("shopstub.php")));
    // The placeholder is the number of folders dirname climbs from the including file: 1 from
    // /includes and 2 from /admin/includes both end at the shop's root, where shopstub.php lies.
    const QByteArray startUp = "<?php\nrequire(dirname(__DIR__, %1) . '/shopstub.php');\n";
    if (xtc) {
        WriteStubFile(root + QStringLiteral("/includes/application_top_export.php"), QByteArray(startUp).replace("%1", "1"));
        for (const char *script : {"product_thumbnail_images.php", "product_info_images.php", "product_popup_images.php"})
            WriteStubFile(root + QStringLiteral("/admin/includes/") + QString::fromLatin1(script), StubFixture(QStringLiteral("picturescript.php")));
    } else {
        WriteStubFile(root + QStringLiteral("/admin/includes/application_top.php"), QByteArray(startUp).replace("%1", "2"));
    }
    // Without Xtc both calls name the same /images/ folder; mkpath also succeeds when the folder
    // exists.
    QDir().mkpath(PictureFolder());
    QDir().mkpath(CategoryFolder());

    // The program's own script, keyed as the wizard keys it.
    const QString script = FromAnsi(LoadResourceString(xtc ? QStringLiteral("SHOP_BTXTSCRIPT") : QStringLiteral("SHOP_BTSCRIPT"),
                                                       QStringLiteral("PHP")));
    // The key put into the script is the one Credentials sends, so a test that changes Key
    // afterwards no longer matches the file.
    WriteStubFile(root + QStringLiteral("/admin/") + ScriptName(), ToAnsi(ShopScriptWithKey(script, Key)));

    // The object's address keeps the connection names of stubs living at the same time apart. Exec
    // looks the connection up by this name, so it has to be registered before the schema runs.
    FConnection = QStringLiteral("shopstub%1").arg(quintptr(this));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
    db.setDatabaseName(root + QStringLiteral("/shop.db"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    QString schema = QString::fromLatin1(StubFixture(QStringLiteral("schema.sql")));
    if (xtc)
        schema += QString::fromLatin1(StubFixture(QStringLiteral("schema_xtc.sql")));
    // Each statement is executed by itself, split at every semicolon, so the schema files cannot
    // hold one inside a literal or a trigger. The trim drops the line break left after the last
    // statement, which SkipEmptyParts would keep.
    for (const QString &statement : schema.split(u';', Qt::SkipEmptyParts))
        if (!statement.trimmed().isEmpty())
            Exec(statement);

    // Another test may take the free port first: PHP then ends, and the next port is tried.
    for (int attempt = 0; attempt < 5; ++attempt)
        if (StartServer())
            return;
    ADD_FAILURE() << "PHP's web server does not start";
}

// True means that the port accepts connections and PHP was still running 100 ms later. Each call
// picks a new port.
bool TShopStub::StartServer()
{
    FPort = FreeStubPort();
    FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FServer.setStandardOutputFile(QProcess::nullDevice());
    // Quiet: PHP's own errors reach the test's output, the access log does not.
    // Uploads over 64 KB exceed PHP's limit. Tests rewrite the script between
    // requests: PHP's opcode cache would serve the old one for two seconds.
    FServer.start(QStringLiteral("php"), {QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("upload_max_filesize=64K"),
                                          QStringLiteral("-d"), QStringLiteral("opcache.enable=0"),
                                          QStringLiteral("-d"), QStringLiteral("display_errors=0"),
                                          QStringLiteral("-d"), QStringLiteral("log_errors=1"),
                                          QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(FPort),
                                          QStringLiteral("-t"), Root()});
    if (!FServer.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000 && FServer.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, FPort);
        // A server of another test on the port answers too: PHP would then end at once.
        if (probe.waitForConnected(200))
            return !FServer.waitForFinished(100);
        // A refused connection returns at once, so without this pause the loop would spin until
        // PHP listens.
        QThread::msleep(50);
    }
    // Waiting for the end matters: the next attempt starts the same QProcess again, which must not
    // be running by then.
    FServer.kill();
    FServer.waitForFinished();
    return false;
}

// The server goes first so that it no longer uses the files. The handle used for closing is a
// temporary, gone before removeDatabase, which wants no handle left open. FDir is destroyed after
// this body.
TShopStub::~TShopStub()
{
    FServer.kill();
    FServer.waitForFinished();
    QSqlDatabase::database(FConnection).close();
    QSqlDatabase::removeDatabase(FConnection);
}

// One folder down, so that a file written beside the shop still lands in the test's own folder.
QString TShopStub::Root() const { return FDir->path() + QStringLiteral("/shop"); }
QString TShopStub::AdminUrl() const { return QStringLiteral("http://127.0.0.1:%1/admin").arg(FPort); }
QString TShopStub::ScriptName() const { return Xtc ? QStringLiteral("bt_xtscript.php") : QStringLiteral("bt_script.php"); }
// A log not yet written reads as an empty string, the same as an empty one.
QString TShopStub::PictureLog() const
{
    QFile file(Root() + QStringLiteral("/pictures.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Both folder paths end in a slash, so a file name can be appended directly.
QString TShopStub::PictureFolder() const
{
    return Root() + (Xtc ? QStringLiteral("/images/product_images/original_images/") : QStringLiteral("/images/"));
}

QString TShopStub::CategoryFolder() const
{
    return Root() + (Xtc ? QStringLiteral("/images/categories/") : QStringLiteral("/images/"));
}

void TShopStub::Exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(FConnection));
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

// Gives the first column of the first row, or an invalid variant when there is no row or the query
// failed.
QVariant TShopStub::Value(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(FConnection));
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    return query.next() ? query.value(0) : QVariant();
}

// The password is stored exactly as given, without hashing, so the caller passes the form the
// table should hold.
void TShopStub::AddAdministrator(const QByteArray &email, const QByteArray &password, int status)
{
    QSqlQuery query(QSqlDatabase::database(FConnection));
    query.prepare(QStringLiteral("insert into customers (customers_email_address, customers_status, customers_password) "
                                 "values (?, ?, ?)"));
    query.addBindValue(QString::fromLatin1(email));
    query.addBindValue(status);
    query.addBindValue(QString::fromLatin1(password));
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
}

// The login values are percent-encoded: %40 is @ and %25 is a percent sign, so the decoded
// password begins with two percent signs.
QList<QPair<QByteArray, QByteArray>> TShopStub::Credentials() const
{
    QList<QPair<QByteArray, QByteArray>> headers = {{"X-Shop-Key", Key.toLatin1()}};
    if (Xtc)
        headers += {{"X-Shop-User", "admin%40shop.example"}, {"X-Shop-Password", "%25%25geheim"}};
    return headers;
}

// The query goes out unchanged, so the caller encodes it. HTTP/1.0 keeps the reply free of chunked
// encoding, which Request does not decode.
TRawAnswer TShopStub::Get(const QByteArray &query, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QByteArray head = "GET /admin/" + ScriptName().toLatin1() + (query.isEmpty() ? QByteArray() : "?" + query)
                    + " HTTP/1.0\r\n";
    for (const auto &[name, value] : headers)
        head += name + ": " + value + "\r\n";
    return Request(head, {});
}

TRawAnswer TShopStub::Post(const QList<TRawPart> &parts, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    const QByteArray boundary = "----tessaro-stub-boundary";
    QByteArray body;
    for (const TRawPart &part : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.Name + "\"";
        // Null decides, not empty: a part with an empty but non-null file name is still sent as a
        // file.
        if (!part.FileName.isNull())
            body += "; filename=\"" + part.FileName + "\"\r\nContent-Type: application/octet-stream";
        // The line break after the data belongs to the next boundary, so the data itself arrives
        // without additions.
        body += "\r\n\r\n" + part.Data + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    QByteArray head = "POST /admin/" + ScriptName().toLatin1() + " HTTP/1.0\r\n";
    for (const auto &[name, value] : headers)
        head += name + ": " + value + "\r\n";
    // The length is taken after the closing boundary has been added, since it must cover the whole
    // body.
    head += "Content-Type: multipart/form-data; boundary=" + boundary + "\r\nContent-Length: "
          + QByteArray::number(body.size()) + "\r\n";
    return Request(head, body);
}

// Adds the remaining headers and the blank line, so the head passed in must end with a line break.
// Without a connection the answer stays empty and the test is marked failed.
TRawAnswer TShopStub::Request(const QByteArray &head, const QByteArray &body)
{
    TRawAnswer answer;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, FPort);
    if (!socket.waitForConnected(5000)) {
        ADD_FAILURE() << "no connection";
        return answer;
    }
    socket.write(head + "Host: 127.0.0.1\r\nConnection: close\r\n\r\n" + body);
    QByteArray received;
    // Reads until the server closes the connection or stays silent for ten seconds; the read after
    // the loop fetches what was still buffered at the close.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000))
        received += socket.readAll();
    received += socket.readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = received.left(end).split('\n');
    // "HTTP/1.0 200 OK" becomes "200 OK": everything up to the first blank is cut.
    answer.Status = lines.value(0).trimmed().mid(lines.value(0).indexOf(' ') + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splitting at the first colon keeps later ones, as in a URL, inside the value. Repeated
        // headers stay separate entries, in the order received.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            answer.Headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    answer.Body = end < 0 ? QByteArray() : received.mid(end + 4);
    return answer;
}
