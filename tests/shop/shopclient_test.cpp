// The shop client's requests and reads: addresses, shop types and the script
// version, the eight requests with the xt:Commerce login in headers, answers
// read into lists, numbers, and every way a request can fail.

#include "shopclienttestsupport.h"

#include "base/formatsettings.h"
#include "common/testsupport.h"
#include "base/zdcoder.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgboxscript.h"
#include "db/vavoraror.h"

#include <QCryptographicHash>
#include <QScopeGuard>

namespace {

// What the diagnosis log got while the action ran.
template <typename F>
QString ShopLogOf(F &&action)
{
    // The order of these locals matters. logDir is declared before the guard, so it is destroyed
    // after it, and the log path is reset while the directory object still exists. The return
    // value is built before either of them goes, so the log is read while it is in place.
    const auto logDir = MakeTestDir();
    SetApplicationLogPath(logDir->path() + QStringLiteral("/Log/"));
    FreeDGS();
    const auto restore = qScopeGuard([] {
        FreeDGS();
        SetApplicationLogPath(QString());
    });
    action();
    QFile file(DGS().LogFileName());
    // A log that cannot be opened comes back as an empty string, in which no secret would be found
    // either. A caller that checks for absent text should therefore also check for text that must
    // be there.
    return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
}

// Four rows for the article test: one with every value usable, one with unreadable or empty values
// and a quantity below the bound, one with a quantity above it, and one with an ID alone. The
// Base64 of the first picture has a line break in the middle, which decoding has to skip.
const QString kArtikelAnswer = QStringLiteral(
    "<ARTIKEL>\n"
    "<ARTIKEL_DATA><ID>17</ID><ARTIKELNR>K-100</ARTIKELNR><BEZEICHNUNG>Becher \"Größe L\" &amp; Söhne</BEZEICHNUNG>"
    "<TEXT>&lt;b&gt;schön&lt;/b&gt;</TEXT><GEWICHT>0.35</GEWICHT><EAN>4001234567890</EAN><PREIS>12.5</PREIS>"
    "<MENGE>7</MENGE><STATUS>1</STATUS><STEUERSATZ>1</STEUERSATZ><HERSTELLER_ID>3</HERSTELLER_ID>"
    "<KATEGORIE>5</KATEGORIE><BILDDATEI>k100.jpg</BILDDATEI><BILD>/9j/4AAQ\nSkZJRg==</BILD></ARTIKEL_DATA>\n"
    "<ARTIKEL_DATA><ID>x</ID><ARTIKELNR>T-7</ARTIKELNR><PREIS></PREIS><STATUS>aktiv</STATUS>"
    "<HERSTELLER_ID/><MENGE>-5000000000</MENGE><BILD></BILD></ARTIKEL_DATA>\n"
    "<ARTIKEL_DATA><ID>19</ID><MENGE>1000000000</MENGE></ARTIKEL_DATA>\n"
    "<ARTIKEL_DATA><ID>20</ID></ARTIKEL_DATA>\n"
    "</ARTIKEL>");

} // namespace

TEST_F(TShopClientTest, RequestAddressesAreTheFolderTheScriptAndTheQuery)
{
    struct Case {
        const char *url, *expected;
    };
    // The folder is given once without and once with a closing slash. Both must lead to exactly
    // one slash before the script name.
    const Case cases[] = {
        {"HTTPS://shop.example/admin", "HTTPS://shop.example/admin/bt_script.php?action=read_version"},
        {"http://shop.example/admin/", "http://shop.example/admin/bt_script.php?action=read_version"},
    };
    for (const Case &c : cases) {
        Shop.Set_URL(QString::fromLatin1(c.url));
        // Both sides go through QUrl, which lowercases the scheme, so the first row compares as
        // "https" on both sides.
        EXPECT_EQ(Shop.RequestUrl(QStringLiteral("action=read_version")).toString(),
                  QUrl(QString::fromLatin1(c.expected)).toString());
    }

    // The same two spellings again, this time judged by the path and query that reach the server.
    for (const QString &url : {Server.Url(QStringLiteral("/shop/admin")), Server.Url(QStringLiteral("/shop/admin/"))}) {
        Shop.Set_URL(url);
        Answer(QStringLiteral("<STATUS/>"));
        ASSERT_TRUE(Shop.ReadVersion()) << Shop.LastError.toStdString();
        EXPECT_EQ(Last().Path, "/shop/admin/bt_script.php");
        EXPECT_EQ(Last().Query, "action=read_version");
    }
}

TEST_F(TShopClientTest, HttpsInAnyCaseChecksTheShopsCertificate)
{
    std::unique_ptr<THttpStub> tls = THttpStub::Tls();
    // The upper-case scheme must still lead to a TLS connection. No answer is queued yet because
    // the request has to fail on the certificate before one is needed.
    Shop.Set_URL(tls->Url(QStringLiteral("/admin")).replace(QStringLiteral("https"), QStringLiteral("HTTPS")));
    EXPECT_FALSE(Shop.ReadVersion());
    EXPECT_TRUE(Shop.LastError.startsWith(
        QStringLiteral("Bei dem Scriptaufruf ist ein Fehler aufgetreten:\r\nEzdSocketError.")))
        << Shop.LastError.toStdString();

    // With the test's own authorities set, the same client and address must succeed, which shows
    // that the certificate was the reason for the failure above.
    Shop.CaCertificates = TestCaCertificates();
    tls->Queue({"200 OK", ShopXml(QStringLiteral("<STATUS><STATUS_DATA><SCRIPT_VERSION_MAJOR>1</SCRIPT_VERSION_MAJOR>"
                                                 "<SCRIPT_VERSION_MINOR>12</SCRIPT_VERSION_MINOR></STATUS_DATA></STATUS>"))});
    // This passes because the answer's 1.12 equals the version in the script text the fixture
    // supplies. The success must also clear the error text of the failed call.
    EXPECT_TRUE(Shop.CheckVersion()) << Shop.LastError.toStdString();
    EXPECT_TRUE(Shop.LastError.isEmpty());
}

TEST_F(TShopClientTest, ShopTypesChooseTheScript)
{
    struct Case {
        const char *type;
        bool known, xtc;
        const char *resource, *scriptName;
    };
    // Types match in any case. A known type loads one script resource, and "xtc" alone selects the
    // other script. For an unknown type InitShop returns false and the script name is
    // bt_script.php.
    const Case cases[] = {
        {"xtc", true, true, "SHOP_BTXTSCRIPT", "bt_xtscript.php"},
        {"OC", true, false, "SHOP_BTSCRIPT", "bt_script.php"},
        {"OcBe1", true, false, "SHOP_BTSCRIPT", "bt_script.php"},
        {"XT", false, false, "", "bt_script.php"},
        {"", false, false, "", "bt_script.php"},
    };
    for (const Case &c : cases) {
        // Each row starts from a known "OC" state, so the xtc flag and script name of the row
        // before cannot carry over. That call loads a resource itself, hence the clearing of
        // Loaded after it.
        Shop.InitShop(QStringLiteral("OC"));
        Loaded.clear();
        // A marker that no script contains: if it is still there after InitShop, the script text
        // was left alone, which is right for unknown types only.
        Shop.ScriptText = QStringLiteral("vorher");
        EXPECT_EQ(Shop.InitShop(QString::fromLatin1(c.type)), c.known) << c.type;
        EXPECT_EQ(Shop.IsXTC(), c.xtc) << c.type;
        EXPECT_EQ(Loaded.join(u','), QString::fromLatin1(c.resource)) << c.type;
        EXPECT_EQ(Shop.ScriptName, QString::fromLatin1(c.scriptName)) << c.type;
        EXPECT_EQ(Shop.ScriptText == QStringLiteral("vorher"), !c.known) << c.type;
    }
}

TEST_F(TShopClientTest, TheScriptTextGivesTheVersionTheShopMustRun)
{
    struct Required {
        const char *script;
        int major, minor;
    };
    // The variable names are found in any case, as the second row shows. A missing major counts as
    // 1 and a missing minor as 0, while a value that is no number, or that lacks its closing
    // semicolon, gives 0.
    const Required required[] = {
        {"<?php\n$version_major = 1;\n$version_minor = 12;\n", 1, 12},
        {"<?php\n$Version_Major = 2;\n", 2, 0}, // no "$version_minor = ": 0
        {"<?php\n", 1, 0},
        {"<?php\n$version_major = x;\n$version_minor = 3", 0, 0}, // no number, no ";"
    };
    for (const Required &r : required) {
        // The fixture's ScriptSource returns Script at the moment InitShop asks for it, so the
        // text has to be set before that call.
        Script = QByteArray(r.script);
        ASSERT_TRUE(Shop.InitShop(QStringLiteral("OC")));
        EXPECT_EQ(Shop.ScriptVersionMajor, r.major) << r.script;
        EXPECT_EQ(Shop.ScriptVersionMinor, r.minor) << r.script;
    }

    struct Installed {
        int major, minor;
        bool passes;
    };
    Script = ShopScriptText(1, 12);
    ASSERT_TRUE(Shop.InitShop(QStringLiteral("OC")));
    // The required version is 1.12. The major number decides first: 2.0 passes although its minor
    // is lower, and 0.13 fails although its minor is higher. The minor counts only when the majors
    // are equal, so 1.11 fails.
    for (const Installed &i : {Installed{1, 12, true}, Installed{1, 11, false}, Installed{2, 0, true},
                               Installed{0, 13, false}}) {
        Answer(QStringLiteral("<STATUS><STATUS_DATA><ACTION>read_version</ACTION><CODE>111</CODE>"
                              "<SCRIPT_VERSION_MAJOR>%1</SCRIPT_VERSION_MAJOR><SCRIPT_VERSION_MINOR>%2"
                              "</SCRIPT_VERSION_MINOR></STATUS_DATA></STATUS>")
                   .arg(i.major)
                   .arg(i.minor));
        // The version read from the shop is kept in ShopVersion whether or not it passes.
        EXPECT_EQ(Shop.CheckVersion(), i.passes) << i.major << "." << i.minor;
        EXPECT_EQ(Shop.ShopVersion.Major, i.major);
        EXPECT_EQ(Shop.ShopVersion.Minor, i.minor);
    }
    // A shop that does not answer has no version.
    Server.Queue({"404 Not Found", "weg"});
    EXPECT_FALSE(Shop.CheckVersion());
    EXPECT_EQ(Shop.ShopVersion.Major, 0);
}

TEST_F(TShopClientTest, EightRequestsCarryTheKeyAndTheXtcLoginOnlyInHeaders)
{
    // The password is hashed as single-byte text, so the "é" is the one byte E9. Hashing its UTF-8
    // form would give another digest. The header carries the digest as lower-case hex.
    const QByteArray digest = QCryptographicHash::hash("geh\xE9im&", QCryptographicHash::Md5).toHex();
    for (const char *type : {"OC", "XTC"}) {
        const bool xtc = QByteArray(type) == "XTC";
        ASSERT_TRUE(Shop.InitShop(QString::fromLatin1(type)));
        Shop.User = QStringLiteral("chef@shop.example");
        Shop.Password = QStringLiteral("gehéim&");
        Shop.ScriptKey = QStringLiteral("k3Y-7");
        // The count and the indexes below refer to one shop type, so the requests of the type
        // before must be gone.
        Server.Requests.clear();
        // Answers are used up in the order they are queued: five for the reads, then three for the
        // writes. A call added or moved below needs its answer at the same place here.
        for (int i = 0; i < 5; ++i)
            Answer(QStringLiteral("<LISTE/>"));
        for (int i = 0; i < 3; ++i)
            Answer(QStringLiteral("<STATUS><STATUS_DATA><MESSAGE>OK</MESSAGE><MODE>INSERTED</MODE><ID>4</ID>"
                                  "</STATUS_DATA></STATUS>"));
        TShopArtikel artikel;
        TShopKategorie kategorie;
        TShopHersteller hersteller;
        EXPECT_TRUE(Shop.ReadVersion());
        EXPECT_TRUE(Shop.ReadLanguageList());
        EXPECT_TRUE(Shop.ReadKategorieList());
        EXPECT_TRUE(Shop.ReadHerstellerList());
        // False asks for articles without pictures and adds SkipImages=1 to the query. With true
        // that parameter is left out.
        EXPECT_TRUE(Shop.ReadArtikelList(false));
        // The result comes from the MODE element of the answer, here INSERTED.
        EXPECT_EQ(Shop.WriteArtikel(artikel, semOverwrite), swrInserted);
        EXPECT_TRUE(Shop.WriteNewKategorie(kategorie));
        EXPECT_TRUE(Shop.WriteNewHersteller(hersteller));

        // The expected queries stand in the order of the calls above. Nothing in the test sets a
        // language, so the 2 is the client's own starting value.
        const QByteArray queries[] = {"action=read_version", "action=read_languages",
                                      "action=read_categories&Language_ID=2", "action=read_hersteller",
                                      "action=read_artikel&Language_ID=2&SkipImages=1"};
        const QByteArray actions[] = {"write_artikel", "write_new_categorie", "write_hersteller"};
        // This has to stop the test on a wrong count, because the loop below indexes eight
        // requests.
        ASSERT_EQ(Server.Requests.size(), 8) << type;
        // Requests 0 to 4 are the reads, sent as GET with the action in the query. Requests 5 to 7
        // are the writes, sent as POST with an empty query and the action as a form part, so
        // request 6 is compared with actions[1], "write_new_categorie".
        for (int i = 0; i < 8; ++i) {
            const THttpStubRequest &request = Server.Requests[i];
            EXPECT_EQ(request.Path, xtc ? "/shop/admin/bt_xtscript.php" : "/shop/admin/bt_script.php");
            EXPECT_EQ(request.Method, i < 5 ? "GET" : "POST") << type << i;
            EXPECT_EQ(request.Query, i < 5 ? queries[i] : QByteArray()) << type << i;
            if (i >= 5) {
                // The action must be the first form part, not merely one of them.
                EXPECT_EQ(request.PartNames().first(), "action") << type << i;
                EXPECT_EQ(request.Value("action"), actions[i - 5]) << type << i;
            }
            EXPECT_EQ(request.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
            EXPECT_EQ(request.Header("Accept"), "text/html, */*");
            EXPECT_TRUE(request.Header("Content-Type").startsWith(i < 5 ? "text/html" : "multipart/form-data"));
            EXPECT_EQ(request.Header("X-Shop-Key"), "k3Y-7");
            // The user name is percent-encoded for the header, so "@" arrives as "%40". For "OC"
            // neither login header may carry a value.
            EXPECT_EQ(request.Header("X-Shop-User"), xtc ? "chef%40shop.example" : "") << type << i;
            EXPECT_EQ(request.Header("X-Shop-Password"), xtc ? digest : "") << type << i;
            EXPECT_TRUE(request.Header("Authorization").startsWith("Basic ")); // the admin folder's own guard
            // The login must not show up in the address, which web servers commonly write to their
            // access logs, nor among the form parts.
            EXPECT_FALSE(request.Query.contains("user") || request.Query.contains("password"));
            EXPECT_FALSE(request.PartNames().contains("user") || request.PartNames().contains("password"));
        }
    }
}

TEST_F(TShopClientTest, ListsAreReadFromEveryChildOfTheRoot)
{
    Answer(QStringLiteral("<LANGUAGES><LANGUAGES_DATA><ID>2</ID><NAME>Deutsch</NAME><CODE>de</CODE></LANGUAGES_DATA>"
                          "</LANGUAGES>"));
    ASSERT_TRUE(Shop.ReadLanguageList());
    ASSERT_EQ(Shop.LanguageList.count(), 1);
    EXPECT_EQ(Shop.LanguageList.Get_Items(0)->Code, QStringLiteral("de"));
    EXPECT_EQ(Shop.LanguageList.Get_Items(0)->Name, QStringLiteral("Deutsch"));

    // The second row is named ANDERS on purpose: every child of the root counts as a row, whatever
    // its element name. Its parent "oben" is no number and becomes -1.
    Answer(QStringLiteral("<CATEGORIES><CATEGORIES_DATA><ID>3</ID><PARENT_ID>0</PARENT_ID><NAME>Küche</NAME>"
                          "<BILD>R0lGODlhAQABAA==</BILD></CATEGORIES_DATA>"
                          "<ANDERS><ID>7</ID><PARENT_ID>oben</PARENT_ID><NAME>Tassen</NAME></ANDERS></CATEGORIES>"));
    ASSERT_TRUE(Shop.ReadKategorieList());
    ASSERT_EQ(Shop.KategorieList.count(), 2);
    // The search ignores case for umlauts too. The 0 is the parent ID the row carries.
    EXPECT_EQ(Shop.KategorieList.FindName(QStringLiteral("KÜCHE"), 0), Shop.KategorieList.Get_Items(0));
    // The row has no file name, so the picture type can only come from the decoded bytes.
    EXPECT_EQ(Shop.KategorieList.Get_Items(0)->ImageDataType, int(sitGif));
    // The length is given because the bytes contain zeros. Built from the literal alone, the array
    // would end at the first of them.
    EXPECT_EQ(Shop.KategorieList.Get_Items(0)->ImageData, QByteArray("GIF89a\x01\0\x01\0", 10));
    EXPECT_EQ(Shop.KategorieList.Get_Items(1)->ParentID, -1);
    EXPECT_EQ(Shop.KategorieList.FindId(7), Shop.KategorieList.Get_Items(1));

    Answer(QStringLiteral("<MANUFACTURERS><MANUFACTURERS_DATA><ID>9</ID><NAME>Müller &amp; Co</NAME>"
                          "</MANUFACTURERS_DATA><MANUFACTURERS_DATA><NAME>ohne</NAME></MANUFACTURERS_DATA>"
                          "</MANUFACTURERS>"));
    ASSERT_TRUE(Shop.ReadHerstellerList());
    EXPECT_EQ(Shop.HerstellerList.FindName(QStringLiteral("müller & co")), Shop.HerstellerList.Get_Items(0));
    // A row without an ID element stays in the list and gets -1.
    EXPECT_EQ(Shop.HerstellerList.Get_Items(1)->ID, -1);

    // An empty root is an answer without rows; the list read before is gone.
    Answer(QStringLiteral("<MANUFACTURERS/>"));
    EXPECT_TRUE(Shop.ReadHerstellerList());
    EXPECT_EQ(Shop.HerstellerList.count(), 0);
    EXPECT_TRUE(Shop.LastError.isEmpty());
}

TEST_F(TShopClientTest, ArticlesTakeWhatTheirElementsCarry)
{
    Answer(kArtikelAnswer);
    ASSERT_TRUE(Shop.ReadArtikelList(true)) << Shop.LastError.toStdString();
    EXPECT_EQ(Last().Query, "action=read_artikel&Language_ID=2");
    ASSERT_EQ(Shop.ArtikelList.count(), 4);

    // voll and leer refer to rows held by the list. The second ReadArtikelList below replaces
    // those rows, so neither may be used after it.
    const TShopArtikel &voll = *Shop.ArtikelList.Get_Items(0);
    EXPECT_EQ(voll.ID, 17);
    EXPECT_EQ(voll.Artikelnr, QStringLiteral("K-100"));
    EXPECT_EQ(voll.Bezeichnung, QStringLiteral("Becher \"Größe L\" & Söhne"));
    // The entities are resolved once, so the shop's HTML arrives as real tags.
    EXPECT_EQ(voll.Text, QStringLiteral("<b>schön</b>"));
    EXPECT_EQ(voll.Gewicht, TBcd::Parse(QStringLiteral("0.35")));
    EXPECT_EQ(voll.Preis, TBcd::Parse(QStringLiteral("12.5")));
    EXPECT_EQ(voll.EAN, QStringLiteral("4001234567890"));
    EXPECT_EQ(voll.Menge, 7);
    EXPECT_EQ(voll.Status, 1);
    EXPECT_EQ(voll.Steuersatz, QStringLiteral("1"));
    EXPECT_EQ(voll.HerstellerID, 3);
    EXPECT_EQ(voll.KategorieID, 5);
    EXPECT_EQ(voll.Bilddatei, QStringLiteral("k100.jpg"));
    EXPECT_EQ(voll.ImageData, QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
    EXPECT_EQ(voll.ImageDataType, int(sitJpeg));
    // Carried tells whether the answer had the element at all, which an empty field alone cannot
    // show.
    EXPECT_TRUE(voll.Carried(QStringLiteral("EAN")));
    EXPECT_FALSE(voll.Carried(QStringLiteral("TEXT1")));
    EXPECT_FALSE(voll.Carried(QStringLiteral("Freifeld1")));

    const TShopArtikel &leer = *Shop.ArtikelList.Get_Items(1);
    // The fallback depends on the field: an unreadable ID becomes -1, but an unreadable status or
    // an empty manufacturer becomes 0.
    EXPECT_EQ(leer.ID, -1);
    EXPECT_EQ(leer.Status, 0);
    EXPECT_EQ(leer.HerstellerID, 0);
    // An empty price is read as zero. Text that is no number throws instead, as the decimals test
    // shows.
    EXPECT_EQ(leer.Preis, TBcd());
    EXPECT_TRUE(leer.EAN.isEmpty());
    EXPECT_TRUE(leer.Text1.isEmpty());
    EXPECT_EQ(leer.Menge, -999999999); // held at the bound, the sign kept
    EXPECT_EQ(leer.ImageDataType, int(sitNone));
    // 1000000000 is one above the upper bound and is held at 999999999.
    EXPECT_EQ(Shop.ArtikelList.Get_Items(2)->Menge, 999999999);
    EXPECT_EQ(Shop.ArtikelList.Get_Items(3)->Menge, -1); // no "MENGE"

    // A picture of 5 MB arrives whole.
    const QByteArray big = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(5 * 1024 * 1024, '\x7E');
    // The picture has 5242884 bytes, which makes 6990512 Base64 characters in a single element.
    // Its first four bytes are what marks it as a JPEG.
    Answer(QStringLiteral("<ARTIKEL><ARTIKEL_DATA><ID>1</ID><BILD>%1</BILD></ARTIKEL_DATA></ARTIKEL>").arg(B64Encode(big)));
    ASSERT_TRUE(Shop.ReadArtikelList(true));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both arrays in full.
    EXPECT_TRUE(Shop.ArtikelList.Get_Items(0)->ImageData == big);
    EXPECT_EQ(Shop.ArtikelList.Get_Items(0)->ImageDataType, int(sitJpeg));
}

TEST_F(TShopClientTest, ShopDecimalsConvertUnderTheUsersSettings)
{
    // The format settings are global. The guard resets them even if the test ends early, so later
    // tests do not inherit a changed separator.
    const auto restore = qScopeGuard([] { ResetFormatSettings(); });
    // The shop writes a decimal point whatever the user's separator is, so both directions must
    // give the same results under comma and point.
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        FormatSettings().DecimalSeparator = separator;
        EXPECT_EQ(Shop.ConvertBcd(QStringLiteral("12.5")), TBcd::Parse(QStringLiteral("12.5")));
        EXPECT_EQ(Shop.ConvertBcd(QStringLiteral("-0.000001")), TBcd::Parse(QStringLiteral("-0.000001")));
        EXPECT_EQ(Shop.ConvertBcd(QString()), TBcd());
        EXPECT_EQ(Shop.ReConvertBcd(TBcd::Parse(QStringLiteral("12.5"))), QStringLiteral("12.500000"));
        // Six decimals are written and there is no thousands separator. The 5 in the seventh place
        // rounds away from zero, so .0000005 becomes .000001.
        EXPECT_EQ(Shop.ReConvertBcd(TBcd::Parse(QStringLiteral("-1234567.0000005"))), QStringLiteral("-1234567.000001"));
        // Zero is written as a bare "0", without the six decimals other values get.
        EXPECT_EQ(Shop.ReConvertBcd(TBcd()), QStringLiteral("0"));
    }
    ResetFormatSettings();
    // A number in German notation is refused, not reinterpreted.
    EXPECT_THROW(Shop.ConvertBcd(QStringLiteral("1.234,5")), EStBCDError);

    // A price that is no number ends the read; the articles before it stay.
    Answer(QStringLiteral("<ARTIKEL><A><ID>1</ID><PREIS>2.5</PREIS></A><A><ID>2</ID><PREIS>zwei</PREIS></A>"
                          "<A><ID>3</ID></A></ARTIKEL>"));
    // A bad value leaves the read as an exception, not as a false result, so callers need to
    // handle both. Article 1 is already in the list, article 2 is dropped at its price, and
    // article 3 is not reached.
    EXPECT_THROW(Shop.ReadArtikelList(false), EStBCDError);
    ASSERT_EQ(Shop.ArtikelList.count(), 1);
    EXPECT_EQ(Shop.ArtikelList.Get_Items(0)->ID, 1);
    // So does a picture that is no Base64.
    Answer(QStringLiteral("<ARTIKEL><A><ID>1</ID><BILD>%%%</BILD></A></ARTIKEL>"));
    EXPECT_THROW(Shop.ReadArtikelList(true), EzdCoderError);
    // The list held one article before this read. It is emptied first, and the row with the broken
    // picture is not added.
    EXPECT_EQ(Shop.ArtikelList.count(), 0);
}

TEST_F(TShopClientTest, AnswersThatAreNoDocumentFailWithTheScriptErrorText)
{
    const QString phpError =
        QStringLiteral("<br />\n<b>Fatal error</b>:  Call to undefined function tep_db_query() in "
                       "<b>/var/www/admin/bt_script.php</b> on line <b>42</b><br />\n");
    struct Case {
        QByteArray answer;
        QString lastError;
    };
    // A PHP error page, a plain refusal, an empty body and binary data all arrive with "200 OK".
    // The status alone therefore does not make an answer usable.
    const Case cases[] = {
        {phpError.toLatin1(), ShopScriptError(phpError)},
        {"Anmeldung: Name/Passwort nicht korrekt!", ShopScriptError(QStringLiteral("Anmeldung: Name/Passwort nicht korrekt!"))},
        {"", ShopScriptError(QString())},
        {QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), ShopScriptError(FromAnsi(QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)))},
    };
    for (const Case &c : cases) {
        // Queued directly because Answer() would put an XML declaration in front of the text.
        Server.Queue({"200 OK", c.answer});
        EXPECT_FALSE(Shop.ReadHerstellerList());
        EXPECT_EQ(Shop.LastError, c.lastError);
        // The received text stays readable after a failure, including the zero bytes of the last
        // case.
        EXPECT_EQ(Shop.Get_XMLResult(), FromAnsi(c.answer));
    }
    // A declaration with a document cut short: the reader's reason and the answer.
    Server.Queue({"200 OK", ShopXml(QStringLiteral("<ARTIKEL><ARTIKEL_DATA><ID>1</ID>"))});
    EXPECT_FALSE(Shop.ReadArtikelList(false));
    EXPECT_TRUE(Shop.LastError.startsWith(QStringLiteral(
        "Bei dem Scriptaufruf ist ein Fehler aufgetreten:\r\nEShopXMLError.XML-Fehler in Zeile 2")))
        << Shop.LastError.toStdString();
    EXPECT_EQ(Shop.ArtikelList.count(), 0);
}

TEST_F(TShopClientTest, AFailedRequestIsLoggedWithoutSecretsAndTheClientStartsAnew)
{
    ASSERT_TRUE(Shop.InitShop(QStringLiteral("XTC")));
    Shop.User = QStringLiteral("chef@shop.example");
    Shop.Password = QStringLiteral("geheim");
    Shop.ScriptKey = QStringLiteral("SchluesselXYZ");
    const QString digest = QString::fromLatin1(QCryptographicHash::hash("geheim", QCryptographicHash::Md5).toHex());
    // The four answers match the four calls in the action below: a success that sets a cookie, a
    // 404, a success, and an answer whose body breaks off.
    Server.Queue({"200 OK", ShopXml(QStringLiteral("<MANUFACTURERS/>")), {"Set-Cookie: s=1"}});
    Server.Queue({"404 Not Found", "<html>Not Found</html>"});
    Server.Queue({"200 OK", ShopXml(QStringLiteral("<MANUFACTURERS/>"))});
    Server.Queue({"200 OK", "kaputt", {}, THttpStubAnswer::Truncated});
    const QString url = Server.Url(QStringLiteral("/shop/admin/bt_xtscript.php"));

    const QString log = ShopLogOf([&] {
        EXPECT_TRUE(Shop.ReadHerstellerList());
        EXPECT_FALSE(Shop.ReadHerstellerList());
        EXPECT_EQ(Shop.LastError,
                  QStringLiteral("Bei dem Scriptaufruf ist ein Fehler aufgetreten:\r\nEzdSocketError.Der Server "
                                 "antwortet auf %1 mit \"404 Not Found\". (<html>Not Found</html>)\r\n\r\n"
                                 "Bitte rufen Sie ggfs. die Onlinehilfe auf.")
                      .arg(url));
        EXPECT_TRUE(Shop.ReadHerstellerList());
        TShopHersteller hersteller;
        hersteller.Name = QStringLiteral("Neu");
        hersteller.ID = 12;
        EXPECT_FALSE(Shop.WriteNewHersteller(hersteller));
        // A failed write must leave the caller's record with the ID it had.
        EXPECT_EQ(hersteller.ID, 12);
        // The text for a failed write differs from that of a failed read: it names the address the
        // data was meant for and ends with what was received.
        EXPECT_TRUE(Shop.LastError.startsWith(QStringLiteral(
            "Bei dem Scriptaufruf ist ein Fehler aufgetreten:\r\nException: EzdSocketError.Die Daten konnten nicht an "
            "%1 gesendet werden: ")
                                                  .arg(url)))
            << Shop.LastError.toStdString();
        // The status was 200 OK and part of the body had arrived, yet a cut-off answer still
        // counts as a failure.
        EXPECT_TRUE(Shop.LastError.endsWith(QStringLiteral(
            "\r\nResult: kaputt\r\nResponsetext: 200 OK\r\n\r\nBitte rufen Sie ggfs. die Onlinehilfe auf.")))
            << Shop.LastError.toStdString();
    });
    ASSERT_EQ(Server.Requests.size(), 4);
    // The client keeps cookies between requests as long as none fails.
    EXPECT_EQ(Server.Requests[1].Header("Cookie"), "s=1");
    EXPECT_FALSE(Server.Requests[2].HasHeader("Cookie")); // a new client after the failure
    EXPECT_TRUE(log.contains(QStringLiteral("<Shopinterface_Getdataerror")));
    // The read's address is logged with its query. That is possible because the key and login
    // travel in headers.
    EXPECT_TRUE(log.contains(QStringLiteral("URL=\"%1?action=read_hersteller\"").arg(url)));
    // The shop's error page is escaped in the log, so its tags cannot break up the log's own
    // elements.
    EXPECT_TRUE(log.contains(QStringLiteral("&lt;html&gt;Not Found&lt;/html&gt;")));
    EXPECT_TRUE(log.contains(QStringLiteral("<Shopinterface_Postdata_Error")));
    EXPECT_TRUE(log.contains(QStringLiteral("kaputt")));
    // The password is looked for both in plain form and as the digest that is sent. LastError here
    // is the text of the failed write, the last call made.
    for (const QString &secret : {digest, QStringLiteral("geheim"), QStringLiteral("SchluesselXYZ"),
                                  QStringLiteral("chef@shop.example")})
        EXPECT_FALSE(log.contains(secret) || Shop.LastError.contains(secret)) << secret.toStdString();
}

TEST_F(TShopClientTest, TheScriptsDiagnosisAnswerIsShown)
{
    // The dialog's reply must be prepared before the read, because the dialog appears while
    // ReadHerstellerList is running.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("<GetAction>read_hersteller</GetAction>"));
    Answer(QStringLiteral("<DEBUG><GetAction>read_hersteller</GetAction><PostAction/></DEBUG>"));
    // A DEBUG root is shown to the user and does not make the read fail.
    EXPECT_TRUE(Shop.ReadHerstellerList());
    // Nothing may be left over: had no dialog appeared, the prepared reply would still be waiting.
    EXPECT_EQ(answers.Remaining(), 0);
}
