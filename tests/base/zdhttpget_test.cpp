// The HTTP client against a loopback server: request headers and Basic
// authentication, multipart forms byte for byte, status lines in errors,
// answers cut short or followed by a closed connection, cookies, redirects
// and certificate checks.

#include "base/zdexception.h"
#include "base/zdhttpget.h"
#include "httpsupport/httpstub.h"

#include <gtest/gtest.h>

namespace {

// The text of the exception the call raises; fails the test when it raises none.
template <typename Call>
EzdSocketError Failure(Call call)
{
    try {
        call();
    } catch (const EzdSocketError &e) {
        return e;
    }
    // ADD_FAILURE does not leave the function, so an empty error is returned and the caller's own
    // checks on the message still run. Exceptions of another type are not caught here and fail the
    // test through the test framework.
    ADD_FAILURE() << "no EzdSocketError";
    return EzdSocketError(QString());
}

} // namespace

TEST(HttpClient, SendsItsHeadersAndBasicAuthenticationOnlyWithUserOrPassword)
{
    struct Case {
        const char *user, *password;
        QByteArray authorization;
    };
    // The expected values are the Base64 form of user:password. A user alone still gets its colon,
    // so "shop" is encoded as "shop:", and a password alone is encoded as ":geheim".
    const Case cases[] = {
        {"", "", ""},
        {"shop", "", "Basic c2hvcDo="},
        {"", "geheim", "Basic OmdlaGVpbQ=="},
        {"Jörg", "p:w", "Basic SvZyZzpwOnc="}, // Windows-1252 bytes; the colon of the password stays
    };
    for (const Case &c : cases) {
        // Each case gets its own server and client, so Requests[0] belongs to this case and no
        // setting is carried over from the one before.
        THttpStub server;
        server.Queue({"200 OK", "<a/>"});
        TzdHttpClient http;
        http.UserAgent = QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
        http.ContentType = "text/html";
        http.Accept = "text/html, */*";
        http.User = QString::fromUtf8(c.user);
        http.Password = QString::fromUtf8(c.password);
        http.Headers = {{"X-Eins", "1"}};
        EXPECT_EQ(http.Get(QUrl(server.Url(QStringLiteral("/a/b.php?action=x&y=1")))), QByteArray("<a/>"));
        ASSERT_EQ(server.Requests.size(), 1);
        const THttpStubRequest &request = server.Requests[0];
        EXPECT_EQ(request.Method, "GET");
        EXPECT_EQ(request.Path, "/a/b.php");
        EXPECT_EQ(request.Query, "action=x&y=1");
        EXPECT_EQ(request.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
        EXPECT_EQ(request.Header("Content-Type"), "text/html");
        EXPECT_EQ(request.Header("Accept"), "text/html, */*");
        EXPECT_EQ(request.Header("X-Eins"), "1");
        // Presence is checked apart from the value, because a header that is absent and one that
        // is empty both compare equal to an empty text.
        EXPECT_EQ(request.HasHeader("Authorization"), !c.authorization.isEmpty()) << c.user;
        EXPECT_EQ(request.Header("Authorization"), c.authorization) << c.user;
        EXPECT_EQ(http.StatusText(), QStringLiteral("200 OK"));
    }

    TzdHttpClient http;
    // A line break inside a value would start a header line of its own, so the client must refuse
    // it. The expected word in the message tells this refusal from a mere failure to connect to
    // port 1.
    http.Headers = {{"X-Key", "a\r\nX-Evil: 1"}};
    EXPECT_TRUE(Failure([&] { http.Get(QUrl(QStringLiteral("http://127.0.0.1:1/"))); })
                    .Message()
                    .contains(QStringLiteral("Zeilenumbruch")));
}

TEST(HttpClient, PostsAMultipartFormByteForByte)
{
    THttpStub server;
    server.Queue({"200 OK", "ok"});
    TzdHttpClient http;
    // This type must give way to multipart/form-data for the form, because the server needs the
    // boundary named there to split the parts.
    http.ContentType = "text/html";
    // The explicit length keeps the zero bytes, at which a plain C string would end; the twelfth
    // byte is the literal's own terminator. The line break followed by two dashes resembles the
    // start of a boundary, and a parser or writer that treats the data as text would cut or change
    // it here.
    const QByteArray picture = QByteArray("\xFF\xD8\xFF\xE0\r\n--\0\0x", 12) + QByteArray(3000, '\xA5');
    // The literal with \xDF is split before the e because e is a hex digit and would otherwise
    // become part of the escape. Quotes, ampersand and angle brackets must arrive as they are,
    // without any escaping.
    EXPECT_EQ(http.Post(QUrl(server.Url(QStringLiteral("/s.php"))),
                        {{"action", "write"},
                         {"Name", "Gr\xF6\xDF" "e \"L\" & <K>"},
                         {"leer", ""},
                         {"bild", picture, "ArtA 1.jpg", "form-data"}}),
              QByteArray("ok"));
    // value(0) gives an empty request when none arrived, so the checks below fail instead of
    // reading past the end of the list.
    const THttpStubRequest &request = server.Requests.value(0);
    EXPECT_EQ(request.Method, "POST");
    EXPECT_TRUE(request.Query.isEmpty());
    EXPECT_TRUE(request.Header("Content-Type").startsWith("multipart/form-data; boundary="));
    EXPECT_EQ(request.PartNames(), QList<QByteArray>({"action", "Name", "leer", "bild"}));
    EXPECT_EQ(request.Value("Name"), QByteArray("Gr\xF6\xDF" "e \"L\" & <K>"));
    EXPECT_EQ(request.Value("leer"), QByteArray());
    // Must stop the test when the part is missing, since the next lines dereference the pointer.
    ASSERT_NE(request.Part("bild"), nullptr);
    EXPECT_EQ(request.Part("bild")->FileName, "ArtA 1.jpg");
    EXPECT_EQ(request.Part("bild")->ContentType, "form-data");
    EXPECT_EQ(request.Part("bild")->Data, picture);
    EXPECT_TRUE(request.Part("action")->FileName.isEmpty());
    // An Expect header would make the client wait for an interim answer before it sends the body.
    EXPECT_FALSE(request.HasHeader("Expect"));
}

TEST(HttpClient, AnErrorStatusFailsWithItsStatusLineAndNoSecretOfTheAddress)
{
    THttpStub server;
    server.Queue({"404 Not Found", "<html>nicht da</html>"});
    server.Queue({"500 Internal Server Error", "PHP Fatal error"});
    TzdHttpClient http;
    // Secrets sit in two places of this address, the query and the user information. Messages may
    // name only scheme, host, port and path.
    QUrl url(server.Url(QStringLiteral("/admin/bt_script.php?action=read&password=0815")));
    url.setUserName(QStringLiteral("jo"));
    url.setPassword(QStringLiteral("geheim"));
    const EzdSocketError missing = Failure([&] { http.Get(url); });
    EXPECT_EQ(missing.ErrorCode(), 404);
    EXPECT_EQ(missing.Message(),
              QStringLiteral("Der Server antwortet auf %1 mit \"404 Not Found\".")
                  .arg(server.Url(QStringLiteral("/admin/bt_script.php"))));
    EXPECT_EQ(http.StatusText(), QStringLiteral("404 Not Found"));
    // The body stays readable after the exception, so a caller can still show what the server said
    // about the error.
    EXPECT_EQ(http.Body(), QByteArray("<html>nicht da</html>"));

    const EzdSocketError broken = Failure([&] { http.Post(url, {{"a", "1"}}); });
    EXPECT_TRUE(broken.Message().contains(QStringLiteral("\"500 Internal Server Error\"")));
    EXPECT_EQ(http.Body(), QByteArray("PHP Fatal error"));
    for (const QString &message : {missing.Message(), broken.Message()})
        EXPECT_FALSE(message.contains(QStringLiteral("geheim")) || message.contains(QStringLiteral("0815"))
                     || message.contains(QStringLiteral("jo@")));

    // The address is taken before the server closes; after that the same port refuses the
    // connection and there is no status line to report. The message then takes its other form,
    // which must leave out the query as well.
    const QString gone = server.Url(QStringLiteral("/x.php"));
    server.Close();
    const EzdSocketError refused = Failure([&] { http.Get(QUrl(gone + QStringLiteral("?password=0815"))); });
    EXPECT_TRUE(refused.Message().startsWith(gone + QStringLiteral(" konnte nicht geladen werden: ")))
        << refused.Message().toStdString();
    EXPECT_FALSE(refused.Message().contains(QStringLiteral("0815")));
}

TEST(HttpClient, AConnectionClosedAfterTheWholeAnswerIsNoFailureOneCutShortIs)
{
    THttpStub server;
    // The server answers a 5 MB upload before reading it and drops the connection.
    server.Queue({"200 OK", "<?xml version=\"1.0\"?><STATUS/>", {}, THttpStubAnswer::BeforeRequest});
    server.Queue({"200 OK", "<?xml version=\"1.0\"?><STATUS>", {}, THttpStubAnswer::Truncated});
    server.Queue({"200 OK", {}, {}, THttpStubAnswer::Silent});
    TzdHttpClient http;
    const QUrl url(server.Url(QStringLiteral("/s.php")));
    // The upload is so large that the answer arrives while it is still being sent. The write error
    // that follows must not hide an answer that was received in full.
    EXPECT_EQ(http.Post(url, {{"bild", QByteArray(5 * 1024 * 1024, 'x'), "a.jpg", "form-data"}}),
              QByteArray("<?xml version=\"1.0\"?><STATUS/>"));

    EXPECT_TRUE(Failure([&] { http.Get(url); }).Message().contains(QStringLiteral("konnte nicht geladen werden")));
    // The part that arrived before the break is kept in Body, although the call itself failed.
    EXPECT_EQ(http.Body(), QByteArray("<?xml version=\"1.0\"?><STATUS>"));
    // A form that gets no answer fails with a sentence about sending, while Get speaks of loading.
    EXPECT_TRUE(Failure([&] { http.Post(url, {{"a", "1"}}); })
                    .Message()
                    .startsWith(QStringLiteral("Die Daten konnten nicht an %1 gesendet werden: ").arg(url.toString())));
}

TEST(HttpClient, KeepsCookiesForItsOwnLifeOnly)
{
    THttpStub server;
    server.Queue({"200 OK", "1", {"Set-Cookie: sitzung=abc; Path=/"}});
    server.Queue({"200 OK", "2"});
    server.Queue({"200 OK", "3"});
    const QUrl url(server.Url(QStringLiteral("/s.php")));
    {
        // One client makes both requests, so the second carries the cookie set by the first. The
        // client created after this block starts with no cookies, although it asks the same
        // address.
        TzdHttpClient http;
        http.Get(url);
        http.Post(url, {{"a", "1"}});
    }
    TzdHttpClient other;
    other.Get(url);
    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_EQ(server.Requests[1].Header("Cookie"), "sitzung=abc");
    EXPECT_FALSE(server.Requests[2].HasHeader("Cookie"));
}

TEST(HttpClient, FollowsRedirectsWithoutHandingSecretsToAnotherServer)
{
    THttpStub server, other;
    // The chain runs POST /s.php, GET /neu/s.php on the same server, then GET /fremd on the other
    // one. The first Location is relative and is resolved against the address just asked.
    server.Queue({"302 Found", {}, {"Location: /neu/s.php"}});
    server.Queue({"303 See Other", {}, {"Location: " + other.Url(QStringLiteral("/fremd")).toUtf8()}});
    other.Queue({"200 OK", "fremd"});
    TzdHttpClient http;
    http.User = QStringLiteral("u");
    http.Password = QStringLiteral("p");
    http.Headers = {{"X-Shop-Password", "digest"}};
    const QUrl url(server.Url(QStringLiteral("/s.php")));
    EXPECT_EQ(http.Post(url, {{"a", "1"}}), QByteArray("fremd"));
    ASSERT_EQ(server.Requests.size(), 2);
    ASSERT_EQ(other.Requests.size(), 1);
    EXPECT_EQ(server.Requests[1].Path, "/neu/s.php");
    EXPECT_EQ(server.Requests[1].Method, "GET"); // a moved form is asked for with GET
    EXPECT_EQ(server.Requests[1].Header("X-Shop-Password"), "digest");
    EXPECT_TRUE(server.Requests[1].HasHeader("Authorization"));
    // Login and extra headers go along within the first server but are dropped once a redirect
    // leads to another one.
    EXPECT_FALSE(other.Requests[0].HasHeader("X-Shop-Password"));
    EXPECT_FALSE(other.Requests[0].HasHeader("Authorization"));

    // A 307 sends the form again; more than five redirects end it.
    server.Queue({"307 Temporary Redirect", {}, {"Location: /wieder"}});
    server.Queue({"200 OK", "da"});
    EXPECT_EQ(http.Post(url, {{"a", "1"}}), QByteArray("da"));
    EXPECT_EQ(server.Requests.last().Method, "POST");
    EXPECT_EQ(server.Requests.last().Value("a"), QByteArray("1"));
    // The first request takes one answer and the five permitted redirects take the other five. The
    // sixth answer is again a redirect, and that one exceeds the limit.
    for (int i = 0; i < 6; ++i)
        server.Queue({"302 Found", {}, {"Location: /kreis"}});
    EXPECT_TRUE(Failure([&] { http.Get(url); }).Message().contains(QStringLiteral("zu oft")));
}

TEST(HttpClient, ChecksCertificatesAndNeverFallsBackFromHttpsToHttp)
{
    std::unique_ptr<THttpStub> server = THttpStub::Tls();
    ASSERT_TRUE(server->Listening());
    const QUrl url(server->Url(QStringLiteral("/s.php")));
    // This client is given no CA certificates, so it does not accept the test server's
    // certificate. The empty request list below shows that the connection ends before any header
    // is sent.
    TzdHttpClient unknown;
    const EzdSocketError refused = Failure([&] { unknown.Get(url); });
    EXPECT_TRUE(refused.Message().startsWith(url.toString() + QStringLiteral(" konnte nicht geladen werden: ")))
        << refused.Message().toStdString();
    EXPECT_TRUE(server->Requests.isEmpty());

    THttpStub plain;
    // Both answers are queued only after the refused attempt and are used up in order: first a
    // normal page, then a redirect to plain HTTP.
    server->Queue({"200 OK", "sicher"});
    server->Queue({"301 Moved Permanently", {}, {"Location: " + plain.Url(QStringLiteral("/s.php")).toUtf8()}});
    TzdHttpClient trusting;
    // The test authority is set on this client alone; the one above had to fail without it.
    trusting.CaCertificates = TestCaCertificates();
    EXPECT_EQ(trusting.Get(url), QByteArray("sicher"));
    EXPECT_TRUE(Failure([&] { trusting.Get(url); }).Message().contains(QStringLiteral("nicht erlaubte Adresse")));
    // The target is rejected before any request is made to it, so nothing reaches the unencrypted
    // server.
    EXPECT_TRUE(plain.Requests.isEmpty());
}
