/*
 * Turns a shop action into one HTTP request and its answer into an XML root node. GetData and
 * PostData both clear the last answer and error, take the client from Http, send, and pass the
 * bytes to AnswerRoot; an Exception on the way ends as a null node with LastError set. Answer,
 * parsed document and client are members shared by both, so a returned node is valid only until
 * the next request resets the document. ReadScriptVersion has to run before CheckVersion, or the
 * default version is what the shop is measured against.
 */
#include "shop/baseshop.h"

#include "base/codepage.h"
#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/znbcd.h"
#include "db/vavoraror.h"
#include "shop/xmldocumenttext.h"

#include <QCryptographicHash>

namespace {

// A message box cannot show megabytes; the diagnosis log keeps the whole answer.
constexpr qsizetype kShopAnswerShown = 32000;

// Reads the text between the first marker and the next semicolon: in "$version_major = 2;" the
// marker ends at position 17, the semicolon stands at 18, and "2" is read. Without the marker the
// default applies, but a marker with no semicolon or no number after it gives 0.
int ShopVersionNumber(const QString &scriptText, const QString &marker, int defaultValue)
{
    const qsizetype at = scriptText.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return defaultValue;
    const qsizetype from = at + marker.size();
    const qsizetype end = scriptText.indexOf(u';', from);
    return end < 0 ? 0 : StrToIntDef(scriptText.mid(from, end - from), 0);
}

} // namespace

QString ShopScriptError(const QString &reason)
{
    return Format(QStringLiteral("Bei dem Scriptaufruf ist ein Fehler aufgetreten:\r\n%s\r\n\r\n"
                                 "Bitte rufen Sie ggfs. die Onlinehilfe auf."),
                  {reason});
}

qint64 ShopInteger(const pugi::xml_node &item, const char *element, qint64 defaultValue)
{
    return StrToInt64Def(ShopText(item, element), defaultValue);
}

QString ShopText(const pugi::xml_node &item, const char *element)
{
    // pugixml answers an empty text for a null item or a missing element, so ShopInteger reaches
    // its default without a check of its own.
    return QString::fromUtf8(item.child(element).child_value());
}

TBaseShop::TBaseShop() = default;

TBaseShop::~TBaseShop() = default;

bool TBaseShop::CheckVersion()
{
    if (!ReadVersion())
        return false;
    // Major decides before minor: against a required 2.1 a shop at 3.0 passes and one at 2.0 does
    // not.
    return ShopVersion.Major > ScriptVersionMajor
        || (ShopVersion.Major == ScriptVersionMajor && ShopVersion.Minor >= ScriptVersionMinor);
}

void TBaseShop::Set_URL(const QString &url)
{
    CloseHttp();
    FURL = url;
}

QUrl TBaseShop::RequestUrl(const QString &query) const
{
    QString address = FURL;
    if (!address.endsWith(u'/'))
        address += u'/';
    address += ScriptName;
    if (!query.isEmpty())
        address += u'?' + query;
    return QUrl(address);
}

TzdHttpClient &TBaseShop::Http()
{
    if (!FHttp) {
        FHttp = std::make_unique<TzdHttpClient>();
        FHttp->UserAgent = QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
        FHttp->ContentType = "text/html";
        FHttp->Accept = "text/html, */*";
    }
    // Set again for each request because the client is kept between them: a changed user, password
    // or key takes effect at once. The headers are cleared first, or they would pile up with every
    // call.
    FHttp->User = User;
    FHttp->Password = Password;
    FHttp->CaCertificates = CaCertificates;
    FHttp->Headers.clear();
    if (!ScriptKey.isEmpty())
        FHttp->Headers.append({ShopKeyHeader, ToAnsi(ScriptKey).toPercentEncoding()});
    if (FSendLogin) {
        FHttp->Headers.append({ShopUserHeader, ToAnsi(User).toPercentEncoding()});
        // The digest is taken over the ANSI bytes; an umlaut encoded as UTF-8 would give a
        // different one.
        FHttp->Headers.append(
            {ShopPasswordHeader, QCryptographicHash::hash(ToAnsi(Password), QCryptographicHash::Md5).toHex()});
    }
    return *FHttp;
}

void TBaseShop::CloseHttp()
{
    FHttp.reset();
}

pugi::xml_node TBaseShop::GetData(const QString &query)
{
    FAnswer.clear();
    LastError.clear();
    const QUrl url = RequestUrl(query);
    try {
        FAnswer = Http().Get(url);
        return AnswerRoot();
    } catch (const Exception &e) {
        // When Get throws, FAnswer is never assigned, so the body is fetched from the client,
        // which must happen before CloseHttp. After a parse error FAnswer already holds the answer
        // and is kept.
        if (FHttp && FAnswer.isEmpty())
            FAnswer = FHttp->Body();
        LastError = Format(QStringLiteral("Bei dem Scriptaufruf ist ein Fehler aufgetreten:\r\n%s.%s (%s)\r\n\r\n"
                                          "Bitte rufen Sie ggfs. die Onlinehilfe auf."),
                           {ExceptionClassName(e), e.Message(), AnswerExcerpt()});
        DGS().LogXML(QStringLiteral("Shopinterface_Getdataerror"),
                     XMLLogAttribute(QStringLiteral("URL"), url.adjusted(QUrl::RemoveUserInfo).toString()),
                     XMLLogText(Get_XMLResult()));
        CloseHttp();
        return {};
    }
}

pugi::xml_node TBaseShop::PostData()
{
    FAnswer.clear();
    LastError.clear();
    try {
        FAnswer = Http().Post(RequestUrl(QString()), FPostData);
        return AnswerRoot();
    } catch (const Exception &e) {
        // The status text belongs to the client too and has to be copied before CloseHttp destroys
        // it.
        QString status;
        if (FHttp) {
            status = FHttp->StatusText();
            if (FAnswer.isEmpty())
                FAnswer = FHttp->Body();
        }
        LastError = ShopScriptError(Format(QStringLiteral("Exception: %s.%s\r\nResult: %s\r\nResponsetext: %s"),
                                           {ExceptionClassName(e), e.Message(), AnswerExcerpt(), status}));
        DGS().LogXML(QStringLiteral("Shopinterface_Postdata_Error"), QString(), XMLLogText(Get_XMLResult()));
        CloseHttp();
        return {};
    }
}

pugi::xml_node TBaseShop::AnswerRoot()
{
    FDocument.reset();
    // An answer that is not XML is reported without an exception, so the client stays open and
    // nothing goes to the diagnosis log.
    if (FAnswer.left(5).toLower() != "<?xml") {
        LastError = ShopScriptError(AnswerExcerpt());
        return {};
    }
    // The text is re-encoded, so the parser is told UTF-8 explicitly and does not follow the
    // encoding named in the XML declaration.
    const QByteArray utf8 = XMLDocumentText(FAnswer).toUtf8();
    const pugi::xml_parse_result parsed =
        FDocument.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        int line = 0, column = 0;
        XMLLineAndColumn(utf8, parsed.offset, line, column);
        throw EShopXMLError(QStringLiteral("XML-Fehler in Zeile %1, Spalte %2: %3")
                                .arg(line)
                                .arg(column)
                                .arg(XMLParseErrorText(parsed.status)));
    }
    const pugi::xml_node root = FDocument.document_element();
    if (QByteArray(root.name()) == "DEBUG")
        MsgBox(AnswerExcerpt());
    return root;
}

void TBaseShop::AddPostData(const QString &name, const QString &value)
{
    // Fields collect until ClearPostData; PostData does not empty the form, so a second call would
    // send the same fields again.
    FPostData.append({ToAnsi(name), ToAnsi(value)});
}

void TBaseShop::AddPostFile(const QString &name, const QByteArray &data, const QString &fileName)
{
    FPostData.append({ToAnsi(name), data, ToAnsi(fileName), "form-data"});
}

QString TBaseShop::Get_XMLResult() const
{
    return FAnswer.isEmpty() ? QString() : XMLDocumentText(FAnswer);
}

QString TBaseShop::AnswerExcerpt() const
{
    const QString text = Get_XMLResult();
    return text.size() <= kShopAnswerShown ? text : text.left(kShopAnswerShown) + QStringLiteral(" ...");
}

TBcd TBaseShop::ConvertBcd(const QString &text) const
{
    if (text.isEmpty())
        return TBcd();
    QString local = text;
    const QChar separator = FormatSettings().DecimalSeparator;
    // The parser expects the separator of the format settings: with a comma there, "12.5" becomes
    // "12,5" first. ReConvertBcd goes the opposite way.
    if (separator != u'.')
        local.replace(u'.', separator);
    return TBcd::Parse(local, separator);
}

QString TBaseShop::ReConvertBcd(const TBcd &value) const
{
    return BcdToFieldStr(value).replace(FormatSettings().DecimalSeparator, u'.');
}

void TBaseShop::ReadScriptVersion()
{
    ScriptVersionMajor = ShopVersionNumber(ScriptText, QStringLiteral("$version_major = "), 1);
    ScriptVersionMinor = ShopVersionNumber(ScriptText, QStringLiteral("$version_minor = "), 0);
}
