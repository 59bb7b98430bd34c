/*
 * Splits a mail's source into decoded parts and writes parts out in a named transfer encoding. A
 * decoder info's CheckForStart looks at a line and makes the decoder for it; ReadHeader then
 * settles the part type, and ReadBody decodes up to the part's end, sometimes returning the
 * decoder of the next part. Decoders that follow one another share the source stream's position
 * and the owner's boundary stack, so for a multipart ReadHeader must run before ReadBody. Encoders
 * come from a registry by name, and their output goes through WriteEnc to a stream, a list or an
 * event.
 */
#include "importtool/mail/zdmessagecoder.h"

#include "importtool/mail/zdcodepage.h"
#include "importtool/mail/zdheadercoder.h"

#include "base/codepage.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QTime>

namespace {

// A local static is built on first use, so the lookup can be set during the start-up of other
// modules. It begins empty, which is why DetermineFilename tests it before the call.
TzdExtensionLookup &ExtensionLookup()
{
    static TzdExtensionLookup lookup;
    return lookup;
}

QString FirstToken(const QString &value)
{
    return value.section(u';', 0, 0).trimmed();
}

// The value of a parameter ("charset=...") of a header value.
QString ParameterOf(const QString &value, const QString &name)
{
    // For "charset", both charset="utf-8" and charset=utf-8; format=flowed give "utf-8". A quoted
    // value ends at the next quote, a bare one at the semicolon.
    const qsizetype at = value.indexOf(name + u'=', 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    QString rest = value.mid(at + name.size() + 1).trimmed();
    if (rest.startsWith(u'"'))
        return rest.mid(1).section(u'"', 0, 0);
    return rest.section(u';', 0, 0).trimmed();
}

void WriteLine(QIODevice &stream, const QByteArray &bytes)
{
    if (stream.write(bytes + "\r\n") != bytes.size() + 2)
        throw EWriteError(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."));
}

// A doubled leading dot is the transport's escape of a single one.
QString WithoutLeadingDot(const QString &line, bool keep)
{
    // "..a" becomes ".a" and ".a" stays as it is. The lone "." that ends a message does not get
    // here, as ReadBody tests for it first.
    return !keep && line.startsWith(QStringLiteral("..")) ? line.mid(1) : line;
}

// Decodes what it can: a broken Base64 line is passed over, not the rest.
void DecodeLenient(TzdDecoder &decoder, const QString &line, QIODevice &destination)
{
    // Only coder errors are swallowed; a failed write to the destination still reaches the caller.
    try {
        decoder.DecodeToStream(line, destination);
    } catch (const EzdCoderError &) {
    }
}

// A file name from a mail names a file, never a folder: "../../x" or
// "C:\\x" in a header must not lead whoever saves the part out of its folder.
QString WithoutFolders(const QString &name)
{
    // lastIndexOf gives -1 when there is no separator, and mid(0) then keeps the whole name.
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString file = name.mid(slash + 1);
    // "C:x.txt" holds no separator, so its drive prefix has to go in a step of its own.
    if (file.size() >= 2 && file[1] == u':')
        file.remove(0, 2);
    return file == QStringLiteral("..") || file == u'.' ? QString() : file;
}

// Tells whether the line is exactly as long as its first character says. In UUE "#" stands for 3
// bytes: 1 + (3 + 2) / 3 * 4 is 5, the length of "#86)C". A count of 0 is refused because such a
// line proves nothing about the alphabet.
bool IsUUELine(const QString &line, std::string_view alphabet)
{
    // Characters above 127 are turned away before the cast to char could fold them onto a letter
    // of the alphabet.
    if (line.isEmpty() || line[0].unicode() > 127)
        return false;
    const auto n = alphabet.find(char(line[0].unicode()));
    if (n == std::string_view::npos || n == 0)
        return false;
    return line.size() == qsizetype(1 + (n + 2) / 3 * 4);
}

// Coder infos by name, the name compared without case.
template <typename TInfo>
class TzdNamedInfos {
public:
    void Register(const QString &name, std::shared_ptr<TInfo> info)
    {
        // A name registered again replaces the earlier entry.
        FInfos[name.trimmed().toLower()] = std::move(info);
    }
    // The pointer stays the registry's property and should not be kept across a new registration
    // of the same name. An unknown name gives null.
    const TInfo *Find(const QString &name) const
    {
        const auto it = FInfos.find(name.trimmed().toLower());
        return it == FInfos.end() ? nullptr : it->second.get();
    }

private:
    std::map<QString, std::shared_ptr<TInfo>> FInfos;
};

// The built-in decoders are entered on first access. Quoted-printable and Base64 share one info
// object, since the MIME decoder picks the coder itself from the transfer encoding.
TzdNamedInfos<TzdMsgDecoderInfo> &DecoderRegistry()
{
    static TzdNamedInfos<TzdMsgDecoderInfo> registry = [] {
        TzdNamedInfos<TzdMsgDecoderInfo> infos;
        const auto mime = std::make_shared<TzdMimeMsgDecoderInfo>();
        infos.Register(QStringLiteral("UUE"), std::make_shared<TzdUUEMsgDecoderInfo>());
        infos.Register(QStringLiteral("quoted-printable"), mime);
        infos.Register(QStringLiteral("base64"), mime);
        return infos;
    }();
    return registry;
}

// Makes a fresh encoder per call, so a file name set on one encoder does not show up in another.
template <typename TEncoder>
class TzdEncoderInfoOf : public TzdMsgEncoderInfo {
public:
    std::unique_ptr<TzdMsgEncoder> Create() const override { return std::make_unique<TEncoder>(); }
};

TzdNamedInfos<TzdMsgEncoderInfo> &EncoderRegistry()
{
    static TzdNamedInfos<TzdMsgEncoderInfo> registry = [] {
        TzdNamedInfos<TzdMsgEncoderInfo> infos;
        // The parts' encoder choice falls back to this entry for unknown transfer encodings, so it
        // must stay registered.
        infos.Register(QStringLiteral("8bit"), std::make_shared<TzdEncoderInfoOf<Tzd8BitMsgEncoder>>());
        infos.Register(QStringLiteral("quoted-printable"), std::make_shared<TzdEncoderInfoOf<TzdQPMsgEncoder>>());
        infos.Register(QStringLiteral("base64"), std::make_shared<TzdEncoderInfoOf<TzdB64MsgEncoder>>());
        infos.Register(QStringLiteral("UUE"), std::make_shared<TzdEncoderInfoOf<TzdUUEMsgEncoder>>());
        return infos;
    }();
    return registry;
}

} // namespace

void SetExtensionLookup(TzdExtensionLookup lookup)
{
    // An empty function switches the lookup off, and made-up names then get no extension from it.
    ExtensionLookup() = std::move(lookup);
}

// ---- decoders ------------------------------------------------------------------------

TzdMsgDecoder::TzdMsgDecoder(IzdMessage *owner) : FOwner(owner)
{
    // Copied once at construction; a later change at the owner does not reach this decoder.
    if (owner != nullptr)
        NoDecodeLeadingDots = owner->NoDecodeLeadingDots();
}

// Returns false only when there is no source or it is at its end; an empty line returns true with
// an empty text, so callers must go by the result and not by the text.
bool TzdMsgDecoder::ReadLn(QString &line)
{
    line.clear();
    if (SourceStream == nullptr || SourceStream->atEnd())
        return false;
    QByteArray bytes = SourceStream->readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    // The bytes are read as Windows-1252 whatever the charset; ReadBody turns them back into bytes
    // before it applies the code page.
    line = FromAnsi(bytes);
    return true;
}

QString TzdMsgDecoder::DetermineFilename(const QString &disposition, const QString &type, bool makeUp) const
{
    QString name;
    // A name in the content type wins over the disposition's filename. The offsets 5 and 9 step
    // over "name=" and "filename=".
    qsizetype at = type.indexOf(QStringLiteral("name"), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        name = type.mid(at + 5);
    } else if ((at = disposition.indexOf(QStringLiteral("filename"), 0, Qt::CaseInsensitive)) >= 0) {
        name = disposition.mid(at + 9);
    } else if (type.startsWith(QStringLiteral("message/"), Qt::CaseInsensitive)) {
        name = QStringLiteral("RFC-Message.eml");
    }
    name = name.trimmed();
    // A quoted name is cut at its closing quote, so it may contain a semicolon; only this form
    // goes through the header decoder.
    if (name.startsWith(u'"'))
        name = DecodeHeader(name.mid(1).section(u'"', 0, 0));
    else
        name = name.section(u';', 0, 0).trimmed();
    // Must follow the decoding, since a separator can be hidden inside an encoded word.
    name = WithoutFolders(name);
    if (!name.isEmpty() || !makeUp)
        return name;
    const int msecs = QTime::currentTime().msecsSinceStartOfDay();
    // Milliseconds since midnight in hexadecimal: 01:00 is 3600000 and gives "036EE80". The last
    // one of the day, 86399999, still fits into seven digits.
    name = QStringLiteral("%1").arg(msecs, 7, 16, QLatin1Char('0')).toUpper();
    if (type.contains(QStringLiteral("/applefile;"), Qt::CaseInsensitive))
        name += QStringLiteral(" (Applefile)");
    if (ExtensionLookup())
        name += ExtensionLookup()(FirstToken(type));
    return name;
}

// Sorts a part by its headers, the first matching rule winning, and sets Filename on the way. A
// Content-ID turns what would be an attachment into an inline part.
int TzdMsgDecoder::CheckAndSetType(const QString &type, const QString &disposition, const QString &contentId)
{
    Filename.clear();
    // A multipart is a container: its content comes in the parts that follow, so it has no type of
    // its own.
    if (type.contains(QStringLiteral("multipart"), Qt::CaseInsensitive))
        return mptNone;
    const QString kind = FirstToken(disposition);
    if (kind.compare(QStringLiteral("inline"), Qt::CaseInsensitive) == 0) {
        if (!FirstToken(type).contains(QStringLiteral("TEXT/"), Qt::CaseInsensitive)) {
            Filename = DetermineFilename(disposition, type, true);
            return contentId.isEmpty() ? mptAttachment : mptInline;
        }
        // Inline text may carry a name but gets none made up; an empty Filename is normal here.
        Filename = DetermineFilename(disposition, type, false);
        return mptText;
    }
    // A name parameter in the content type is enough to make an attachment, even without a
    // disposition.
    if (kind.compare(QStringLiteral("attachment"), Qt::CaseInsensitive) == 0
        || type.contains(QStringLiteral("message/"), Qt::CaseInsensitive)
        || type.contains(QStringLiteral("NAME"), Qt::CaseInsensitive)) {
        Filename = DetermineFilename(disposition, type, true);
        return contentId.isEmpty() ? mptAttachment : mptInline;
    }
    // With neither disposition nor name, the Content-ID alone decides, whatever the content type
    // says.
    if (contentId.isEmpty())
        return mptText;
    Filename = DetermineFilename(disposition, type, true);
    return mptInline;
}

TzdMimeMsgDecoder::TzdMimeMsgDecoder(IzdMessage *owner) : TzdMsgDecoder(owner)
{
    if (owner == nullptr)
        return;
    // The current boundary is taken at construction, so a boundary must be pushed before the
    // decoder of its parts is made.
    FBoundary = owner->MIMEBoundary().GetBoundary();
    // A MIME message says in its content type whether it is a multipart; for a UUE message a known
    // boundary is the sign.
    if (owner->Encoding() == TzdMessageEncoding::MIME)
        FMultipart = owner->ContentType().contains(QStringLiteral("multipart"), Qt::CaseInsensitive);
    else
        FMultipart = !FBoundary.isEmpty();
}

TzdMimeMsgDecoder::TzdMimeMsgDecoder(IzdMessage *owner, const QString &firstLine) : TzdMimeMsgDecoder(owner)
{
    // The line has already been taken from the stream to find this decoder; it is kept so that
    // ReadBody can treat it as the first body line.
    FFirstLine = firstLine;
    FHasFirstLine = true;
    if (owner != nullptr && owner->Encoding() == TzdMessageEncoding::UUE && !FMultipart && !firstLine.isEmpty())
        CheckMultipart(firstLine);
}

// Serves UUE messages whose first line is itself the multipart header. It goes into Headers
// because ReadHeader reads no header lines from the stream for such a message.
void TzdMimeMsgDecoder::CheckMultipart(const QString &text)
{
    if (!text.contains(QStringLiteral("multipart"), Qt::CaseInsensitive))
        return;
    FMultipart = true;
    Headers.Add(text);
    FBoundary = TzdMimeBoundary::FetchBoundary(text);
    FHasFirstLine = false; // a header line, not a body line
}

void TzdMimeMsgDecoder::ReadHeader()
{
    // A simple message has no part headers, so the owner's apply and nothing is read from the
    // stream. The empty Content-ID means that the result cannot be mptInline.
    if (!FMultipart) {
        if (FOwner != nullptr)
            PartType = CheckAndSetType(FOwner->ContentType(), FOwner->ContentDisposition(), QString());
        return;
    }
    if (FOwner == nullptr || FOwner->Encoding() != TzdMessageEncoding::UUE) {
        QString line;
        // The headers end at the first empty line, at the end of the source or at a lone dot,
        // which ends the whole message.
        while (ReadLn(line) && !line.isEmpty()) {
            if (line == u'.') {
                PartType = mptEndOfMessage;
                return;
            }
            Headers.Add(line);
        }
        const QString boundary = TzdMimeBoundary::FetchBoundary(Headers.GetValue(QStringLiteral("Content-Type")));
        // A part that is itself a multipart opens a nested level: its boundary becomes the current
        // one for the owner and for this decoder, while the outer one stays in the stack below it.
        if (!boundary.isEmpty()) {
            if (FOwner != nullptr)
                FOwner->MIMEBoundary().Push(boundary);
            FBoundary = boundary;
        }
    }
    PartType = CheckAndSetType(Headers.GetValue(QStringLiteral("Content-Type")),
                               Headers.GetValue(QStringLiteral("Content-Disposition")),
                               Headers.GetValue(QStringLiteral("Content-ID")));
}

bool TzdMimeMsgDecoder::EndOfMultiPart(const QString &line) const
{
    // The test for an empty boundary matters, as "----" would otherwise match as a closing line.
    if (line.compare(QStringLiteral("--") + FBoundary + QStringLiteral("--"), Qt::CaseInsensitive) == 0
        && !FBoundary.isEmpty())
        return true;
    if (FOwner == nullptr || line.size() < 4 || !line.startsWith(QStringLiteral("--"))
        || !line.endsWith(QStringLiteral("--")))
        return false;
    // Closing lines of outer levels count too, so a nested multipart without its own closing line
    // ends with the one around it.
    return FOwner->MIMEBoundary().Contains(line.mid(2, line.size() - 4));
}

// Decodes lines until something ends the part. A returned decoder continues on the same stream;
// null with messageEnd false means that the part is over but the message is not. The end marks are
// tested before a line is decoded, so they do not get into the content.
std::unique_ptr<TzdMsgDecoder> TzdMimeMsgDecoder::ReadBody(QIODevice *destination, bool &messageEnd)
{
    messageEnd = false;
    QString transfer;
    QString charset;
    if (FMultipart) {
        transfer = Headers.GetValue(QStringLiteral("Content-Transfer-Encoding"));
        charset = ParameterOf(Headers.GetValue(QStringLiteral("Content-Type")), QStringLiteral("charset"));
    } else if (FOwner != nullptr) {
        transfer = FOwner->ContentTransferEncoding();
        charset = FOwner->CharSet();
    }
    CodePage = CharsetToCodepage(charset);
    // Stays null for 7bit, 8bit and unknown encodings; those lines are taken as text and
    // translated by code page.
    std::unique_ptr<TzdDecoder> decoder;
    if (transfer.compare(QStringLiteral("base64"), Qt::CaseInsensitive) == 0)
        decoder = std::make_unique<TzdB64Decoder>();
    else if (transfer.compare(QStringLiteral("quoted-printable"), Qt::CaseInsensitive) == 0)
        decoder = std::make_unique<TzdQPDecoder>();
    const bool base64 = dynamic_cast<TzdB64Decoder *>(decoder.get()) != nullptr;
    const TzdUUEMsgDecoderInfo uueStart;

    QString line;
    while (true) {
        if (FHasFirstLine) {
            line = FFirstLine;
            FHasFirstLine = false;
        } else if (!ReadLn(line)) {
            messageEnd = true; // the source ended without its "."
            return nullptr;
        }
        if (line == u'.') {
            messageEnd = true;
            return nullptr;
        }
        if (FMultipart && !FBoundary.isEmpty()
            && line.compare(QStringLiteral("--") + FBoundary, Qt::CaseInsensitive) == 0) {
            // The boundary line is used up here, so the new decoder finds the next part's headers
            // at the stream's position.
            auto next = std::make_unique<TzdMimeMsgDecoder>(FOwner);
            next->SourceStream = SourceStream;
            return next;
        }
        if (EndOfMultiPart(line)) {
            // Closes the level in the owner's stack, which makes the enclosing boundary current
            // again.
            if (FOwner != nullptr)
                FOwner->MIMEBoundary().Pop(line);
            return nullptr; // what follows is the message's again
        }
        // In a UUE message a "begin" line can turn up in the middle of the text; what came before
        // it is already written.
        if (FOwner != nullptr && FOwner->Encoding() == TzdMessageEncoding::UUE) {
            if (auto uue = uueStart.CheckForStart(FOwner, line)) {
                uue->SourceStream = SourceStream;
                return uue;
            }
        }
        // Without a destination the part is skipped, yet its lines must still be read and tested
        // to find its end.
        if (destination == nullptr)
            continue;
        if (!decoder) {
            const QString text = WithoutLeadingDot(line, NoDecodeLeadingDots);
            WriteLine(*destination, ToAnsi(TranslateString(ToAnsi(text), CodePage)));
        } else if (!base64) {
            // ReadLn has removed the line end, but the quoted-printable decoder knows a soft break
            // by "=\r\n", so it is put back.
            DecodeLenient(*decoder, WithoutLeadingDot(line, NoDecodeLeadingDots) + QStringLiteral("\r\n"),
                          *destination);
        } else if (!line.isEmpty()) {
            DecodeLenient(*decoder, line, *destination);
        }
    }
}

std::unique_ptr<TzdMsgDecoder> TzdUUEMsgDecoder::ReadBody(QIODevice *destination, bool &messageEnd)
{
    messageEnd = false;
    QString line;
    if (!ReadLn(line)) {
        messageEnd = true;
        return nullptr;
    }
    // "M" and "h" start a full line of UUE and XXE; a shorter first line
    // (a file under 45 bytes) is told by its length character.
    std::unique_ptr<TzdDecoder> decoder;
    QChar fill = u'~';
    // The first line picks the coder for the whole block. Blanks become backquotes in a copy made
    // for this test; the decoder later gets the line itself.
    if (line.startsWith(u'M') || IsUUELine(QString(line).replace(u' ', u'`'), UUAlphabet)) {
        decoder = std::make_unique<TzdUUEDecoder>();
    } else if (line.startsWith(u'h') || IsUUELine(line, XXAlphabet)) {
        decoder = std::make_unique<TzdXXEDecoder>();
    } else {
        decoder = std::make_unique<Tzd8bitDecoder>();
        // A null fill character marks the plain case, in which lines are copied with their line
        // ends restored.
        fill = QChar();
        if (destination != nullptr)
            WriteLine(*destination, "Nicht erkanntes UUE-Codierungsschema.\r\n");
    }
    const bool plain = fill.isNull();
    while (true) {
        if (line == u'.') {
            messageEnd = true;
            return nullptr;
        }
        // "end" closes the block but not the message: messageEnd stays false and the caller goes
        // on reading.
        if (line.trimmed().compare(QStringLiteral("end"), Qt::CaseInsensitive) == 0)
            return nullptr;
        // The usual line of length 0 before "end" needs no test of its own, since the decoder
        // writes nothing for it.
        if (destination != nullptr && !line.trimmed().isEmpty() && line != QString(fill))
            decoder->DecodeToStream(plain ? line + QStringLiteral("\r\n") : line, *destination);
        if (!ReadLn(line)) {
            messageEnd = true;
            return nullptr;
        }
    }
}

std::unique_ptr<TzdMsgDecoder> TzdMimeMsgDecoderInfo::CheckForStart(IzdMessage *owner, const QString &line) const
{
    // An empty line must not reach the Pop below, which would take it as the order to remove the
    // current boundary.
    if (owner == nullptr || line.isEmpty() || line == QStringLiteral("--"))
        return nullptr;
    const QString boundary = owner->MIMEBoundary().GetBoundary();
    // The boundary line is not handed on as a first line, because the part's headers come after
    // it.
    if (!boundary.isEmpty() && line.compare(QStringLiteral("--") + boundary, Qt::CaseInsensitive) == 0)
        return std::make_unique<TzdMimeMsgDecoder>(owner);
    const QString type = owner->ContentType();
    const QString transfer = owner->ContentTransferEncoding().trimmed().toLower();
    // With no headers to go by, the line already belongs to the body and is passed along so that
    // it is not lost.
    if (type.isEmpty() && transfer.isEmpty())
        return std::make_unique<TzdMimeMsgDecoder>(owner, line);
    if (!type.contains(QStringLiteral("multipart"), Qt::CaseInsensitive)
        && QStringList{QStringLiteral("7bit"), QStringLiteral("8bit"), QStringLiteral("base64"),
                       QStringLiteral("quoted-printable")}
               .contains(transfer))
        return std::make_unique<TzdMimeMsgDecoder>(owner, line);
    // The line starts nothing but may close a multipart, so this check can change the owner's
    // boundary stack.
    owner->MIMEBoundary().Pop(line);
    return nullptr;
}

std::unique_ptr<TzdMsgDecoder> TzdUUEMsgDecoderInfo::CheckForStart(IzdMessage *owner, const QString &line) const
{
    // "begin 644 name": a mode above 0 in characters 7 to 9, then a blank.
    if (!line.startsWith(QStringLiteral("begin ")) || line.size() < 11 || line[9] != u' ')
        return nullptr;
    bool ok = false;
    const int mode = line.mid(6, 3).toInt(&ok);
    if (!ok || mode <= 0)
        return nullptr;
    auto decoder = std::make_unique<TzdUUEMsgDecoder>(owner);
    // No header follows a "begin" line, so name and type are settled here.
    decoder->Filename = WithoutFolders(line.mid(10));
    decoder->PartType = mptAttachment;
    return decoder;
}

void TzdMsgDecoderList::RegisterDecoder(const QString &name, std::shared_ptr<TzdMsgDecoderInfo> info)
{
    DecoderRegistry().Register(name, std::move(info));
}

// Throws for an unknown name, whereas the encoder list returns null and leaves the fallback to its
// caller.
const TzdMsgDecoderInfo &TzdMsgDecoderList::ByName(const QString &name)
{
    const TzdMsgDecoderInfo *info = DecoderRegistry().Find(name);
    if (info == nullptr)
        throw EzdException(QStringLiteral("Botschafts-Decoder nicht gefunden") + QStringLiteral(": ") + name);
    return *info;
}

// ---- encoders ------------------------------------------------------------------------

void TzdMsgEncoder::Encode(const QString &source, int mode, const TzdEncodeTarget &destination)
{
    // In file mode source is a path, otherwise it is the content itself, encoded from its
    // Windows-1252 bytes. Both ways end in the overload for devices, which the derived encoders
    // implement.
    if (mode == FromFile) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            throw EFOpenError(QStringLiteral("Die Datei %1 kann nicht geöffnet werden.").arg(source));
        Encode(file, destination);
        return;
    }
    QByteArray bytes = ToAnsi(source);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Encode(buffer, destination);
}

// The first target present wins: stream, then list, then event. With none of them the text is
// dropped without an error.
void TzdMsgEncoder::WriteEnc(const TzdEncodeTarget &destination, const QString &text)
{
    if (destination.Stream != nullptr) {
        const QByteArray bytes = ToAnsi(text);
        if (!bytes.isEmpty() && destination.Stream->write(bytes) != bytes.size())
            throw EWriteError(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."));
    } else if (destination.Lines != nullptr) {
        destination.Lines->Add(text);
    } else if (OnWriteEnc) {
        OnWriteEnc(*this, text);
    }
}

void Tzd8BitMsgEncoder::Encode(QIODevice &source, const TzdEncodeTarget &destination)
{
    while (!source.atEnd()) {
        const QByteArray block = source.read(8192);
        // A device may fail to deliver although it is not at its end; leaving the loop keeps it
        // from running forever.
        if (block.isEmpty())
            break;
        WriteEnc(destination, FromAnsi(block));
    }
}

void TzdQPMsgEncoder::Encode(QIODevice &source, const TzdEncodeTarget &destination)
{
    static const TzdQPEncoder encoder;
    // The source is encoded in one go because the treatment of blanks, CR LF pairs and soft breaks
    // depends on neighbouring bytes. The encoder drops the last line end, so one is added.
    WriteEnc(destination, encoder.Encode(source, TzdEncoder::EncodeAll) + QStringLiteral("\r\n"));
}

void TzdB64MsgEncoder::Encode(QIODevice &source, const TzdEncodeTarget &destination)
{
    while (!source.atEnd()) {
        // 57 bytes make 76 characters, the longest line MIME allows. As 57 is a multiple of 3,
        // full blocks need no padding, so it can appear at the end of the data alone.
        const QByteArray block = source.read(57);
        if (block.isEmpty())
            break;
        WriteEnc(destination, B64Encode(block) + QStringLiteral("\r\n"));
    }
}

void TzdUUEMsgEncoderBase::Encode(QIODevice &source, const TzdEncodeTarget &destination)
{
    WriteEnc(destination, QStringLiteral("begin %1 %2\r\n").arg(PermissionCode).arg(Filename));
    while (!source.atEnd()) {
        // 45 bytes give a full line: the length character "M" in UUE and 60 characters of data.
        const QString line = LineEncoder().Encode(source, 45);
        // A lone length character means that nothing was read; the closing line of length 0 is
        // written once, after the loop.
        if (line.size() <= 1)
            break;
        WriteEnc(destination, line + QStringLiteral("\r\n"));
    }
    WriteEnc(destination, FillChar() + QStringLiteral("\r\n"));
    WriteEnc(destination, QStringLiteral("end\r\n"));
}

const TzdUUEBaseEncoder &TzdUUEMsgEncoder::LineEncoder() const
{
    // One shared object will do, as encoding is const and all state lies in the device being read.
    static const TzdUUEEncoder encoder;
    return encoder;
}

QChar TzdUUEMsgEncoder::FillChar() const
{
    return TzdUUEEncoder::FillChar();
}

// Derives the message's own headers from its parts. Attachments outrank related parts, and these
// outrank alternative texts, so the outermost level is named.
void TzdMsgEncoderInfo::InitializeHeaders(IzdMessage &message) const
{
    // The quotes are needed because the boundary contains "=", which a bare parameter value may
    // not hold.
    const QString boundary = u'"' + GetMultiPartBoundary(0) + u'"';
    const int textParts = int(message.TextParts().size());
    if (message.AttachmentCount() > 0) {
        message.SetContentType(QStringLiteral("multipart/mixed; boundary=") + boundary);
    } else if (message.RelatedPartCount() > 0) {
        QString type = QStringLiteral("multipart/related; ");
        // With two or more texts the related parts enclose an alternative group, and the type
        // parameter announces it as the root.
        if (textParts >= 2)
            type += QStringLiteral("type=\"multipart/alternative\"; ");
        message.SetContentType(type + QStringLiteral("boundary=") + boundary);
    } else if (textParts >= 2) {
        message.SetContentType(QStringLiteral("multipart/alternative; boundary=") + boundary);
    } else if (textParts == 0) {
        message.SetContentType(QString());
        message.SetCharSet(QString());
        message.SetContentTransferEncoding(QString());
    } else {
        // A single text part needs no multipart, so the message takes over its type and transfer
        // encoding; the charset is left as it was.
        message.SetContentType(message.TextParts().front()->ContentType());
        message.SetContentTransferEncoding(message.TextParts().front()->ContentTransfer());
    }
}

void TzdMsgEncoderList::RegisterEncoder(const QString &name, std::shared_ptr<TzdMsgEncoderInfo> info)
{
    EncoderRegistry().Register(name, std::move(info));
}

const TzdMsgEncoderInfo *TzdMsgEncoderList::ByName(const QString &name)
{
    // Null for an unknown name, so callers must test the result before they create an encoder from
    // it.
    return EncoderRegistry().Find(name);
}
