/*
 * Tests the mail coders against an in-memory message instead of a real one. Decoding runs through
 * DecodeBody: the registries pick a decoder for a line, each decoder reads its part from one
 * shared stream, and the decoder it returns reads on from there until the end flag or the end of
 * the data. Encoding runs through EncodeBytes or straight through Encode, which writes to a
 * stream, a string list or an event. The remaining tests cover the boundary stack, the choice of
 * part type and file name, the message headers derived from the parts, and the parts that encode
 * themselves.
 */
#include "importtool/mail/zdmessagecoder.h"

#include "base/codepage.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The owning message of the coders: just the fields they read and write.
class TTestMessage : public IzdMessage {
public:
    // The fields are public so that a test can set them directly. The setters below write into the
    // same fields, which is how a test reads back what InitializeHeaders decided.
    QString Type;
    QString Charset;
    QString Transfer;
    QString Disposition;
    TzdMessageEncoding Kind = TzdMessageEncoding::MIME;
    bool KeepDots = false;
    // Handed out by reference: decoders change this very stack while they read, and
    // MultipartMessage checks afterwards that it is empty again.
    TzdMimeBoundary Boundaries;
    TzdTextList Texts;
    // Bare counts with no parts behind them. InitializeHeaders is tested by raising them alone.
    int Attachments = 0;
    int Related = 0;

    QString ContentType() const override { return Type; }
    void SetContentType(const QString &value) override { Type = value; }
    QString CharSet() const override { return Charset; }
    void SetCharSet(const QString &value) override { Charset = value; }
    QString ContentTransferEncoding() const override { return Transfer; }
    void SetContentTransferEncoding(const QString &value) override { Transfer = value; }
    QString ContentDisposition() const override { return Disposition; }
    TzdMessageEncoding Encoding() const override { return Kind; }
    bool NoDecodeLeadingDots() const override { return KeepDots; }
    TzdMimeBoundary &MIMEBoundary() override { return Boundaries; }
    const TzdTextList &TextParts() const override { return Texts; }
    int AttachmentCount() const override { return Attachments; }
    int RelatedPartCount() const override { return Related; }

    // Sets just the two header values and leaves the body empty, which is enough for the header
    // tests. The list owns the part.
    void AddTextPart(const QString &type, const QString &transfer)
    {
        auto part = std::make_unique<TzdTextPart>();
        part->SetContentValue(TzdMessagePart::cvContentType, type);
        part->SetContentValue(TzdMessagePart::cvTransfer, transfer);
        Texts.push_back(std::move(part));
    }
};

// A copy of what a decoder held at the end of its part, because DecodeBody replaces the decoder
// before it reads the next one.
struct TDecodedPart {
    int PartType;
    QString Filename;
    QByteArray Bytes;
};

// Walks a body as a message does: lines before a part are offered to the
// decoder registries, each part's decoder reads its header and body and
// hands over to the next.
std::vector<TDecodedPart> DecodeBody(TTestMessage &message, const QByteArray &body)
{
    // The loop and the decoders share this one stream, and its read position is the handover
    // between them. A decoder that read too far would swallow the start of the next part.
    QBuffer source;
    source.setData(body);
    source.open(QIODevice::ReadOnly);
    std::vector<TDecodedPart> parts;
    while (!source.atEnd()) {
        // The line end has to go first, or neither the comparison with "." nor a check for a start
        // line would see the bare text.
        QString line = FromAnsi(source.readLine()).remove(u'\r').remove(u'\n');
        if (line == u'.')
            break;
        // Only two registry entries are asked, UUE before base64. They also start the
        // quoted-printable bodies of the tests below, so the entry that answers does not fix the
        // coding of the part.
        std::unique_ptr<TzdMsgDecoder> decoder = TzdMsgDecoderList::ByName(QStringLiteral("UUE")).CheckForStart(&message, line);
        if (!decoder)
            decoder = TzdMsgDecoderList::ByName(QStringLiteral("base64")).CheckForStart(&message, line);
        bool end = false;
        while (decoder && !end) {
            // Done for each decoder in turn, also for one returned by ReadBody, which would
            // otherwise have no source to read its header from.
            decoder->SourceStream = &source;
            decoder->ReadHeader();
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            // Returns the decoder of the following part, or null when the outer loop has to look
            // for a start line again. In that case end tells whether the whole message is over.
            std::unique_ptr<TzdMsgDecoder> next = decoder->ReadBody(&out, end);
            // Has to come before the handover below, which destroys the decoder that still holds
            // the type and the name.
            parts.push_back({decoder->PartType, decoder->Filename, bytes});
            decoder = std::move(next);
        }
        if (end)
            break;
    }
    return parts;
}

// Encodes into a stream alone, with no string list. Latin-1 turns each output byte into one
// character, so the comparison is exact to the byte.
QString EncodeBytes(TzdMsgEncoder &encoder, const QByteArray &bytes)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer target(&out);
    target.open(QIODevice::WriteOnly);
    encoder.Encode(source, {&target, nullptr});
    return QString::fromLatin1(out);
}

} // namespace

// Covers reading a boundary out of a Content-Type and the stack that holds the open ones. The
// parameter name may be in capitals, blanks around "=" are dropped, and a missing closing quote
// still yields the text up to the end.
TEST(ZdMimeBoundary, FetchPushAndPop)
{
    const struct {
        const char *Type;
        const char *Boundary;
    } types[] = {
        {"multipart/mixed; boundary=\"----=_NextPart_0000001_BVC\"", "----=_NextPart_0000001_BVC"},
        {"multipart/mixed; BOUNDARY = simple ", "simple"},
        {"multipart/mixed; boundary=\"offen", "offen"},
        {"text/plain", ""},
    };
    for (const auto &t : types)
        EXPECT_EQ(TzdMimeBoundary::FetchBoundary(QString::fromLatin1(t.Type)), QString::fromLatin1(t.Boundary)) << t.Type;
    // The number in the text is one above the argument: 0 gives 0000001. A negative argument gives
    // an empty string.
    EXPECT_EQ(GetMultiPartBoundary(0), QStringLiteral("----=_NextPart_0000001_BVC"));
    EXPECT_EQ(GetMultiPartBoundary(-1), QString());

    TzdMimeBoundary stack;
    stack.Pop(QString()); // empty stack: nothing to remove
    stack.Push(QStringLiteral("aussen"));
    // An empty boundary leaves no entry, so Count is 2 further down and not 3.
    stack.Push(QString());
    stack.Push(QStringLiteral("innen"));
    EXPECT_EQ(stack.GetBoundary(), QStringLiteral("innen"));
    // Neither line closes a boundary: the first lacks the "--" at the end, the second the one at
    // the start.
    stack.Pop(QStringLiteral("--aussen"));
    stack.Pop(QStringLiteral("Text--"));
    EXPECT_EQ(stack.Count(), 2);
    // A closing line removes the boundary it names even when that is not on top: of "aussen" and
    // "innen" only "innen" stays. An empty string, as below, removes the top one.
    stack.Pop(QStringLiteral("--aussen--"));
    EXPECT_EQ(stack.GetBoundary(), QStringLiteral("innen"));
    stack.Pop(QString());
    EXPECT_EQ(stack.GetBoundary(), QString());
}

TEST(ZdMsgDecoder, CheckAndSetTypeAndFilename)
{
    // One decoder serves all cases, so each call also has to replace the name left by the case
    // before it.
    TTestMessage message;
    TzdMimeMsgDecoder decoder(&message);
    // The lookup is a global hook and is taken out again at the end of the test. It knows
    // image/png alone, which is why just the PNG cases expect a made-up name with an extension.
    SetExtensionLookup([](const QString &type) { return type == QStringLiteral("image/png") ? QStringLiteral(".png") : QString(); });
    // The Id decides between inline and attachment: image/png marked "inline" is an attachment
    // without an Id and inline with "<bild1>". An Id with no disposition is enough too. A
    // multipart type gives mptNone although its disposition says "attachment".
    const struct {
        const char *Type;
        const char *Disposition;
        const char *Id;
        int PartType;
        const char *Filename; // "*" a made-up name
    } cases[] = {
        {"multipart/alternative; boundary=x", "attachment", "", mptNone, ""},
        {"text/plain; charset=utf-8", "", "", mptText, ""},
        {"text/plain", "inline; filename=\"notiz.txt\"", "", mptText, "notiz.txt"},
        {"image/png", "inline", "", mptAttachment, "*.png"},
        {"image/png", "inline", "<bild1>", mptInline, "*.png"},
        {"application/pdf", "attachment; filename=\"Rechnung 4711.pdf\"", "", mptAttachment, "Rechnung 4711.pdf"},
        {"application/pdf; name=angebot.pdf; x=y", "", "", mptAttachment, "angebot.pdf"},
        {"application/octet-stream; name=\"=?iso-8859-1?Q?Preisliste_M=E4rz.txt?=\"", "", "", mptAttachment,
         "Preisliste März.txt"},
        {"message/rfc822", "", "", mptAttachment, "RFC-Message.eml"},
        {"image/png", "", "<bild2>", mptInline, "*.png"},
        {"application/applefile; x=1", "attachment", "", mptAttachment, "* (Applefile)"},
        // a name from the mail never leads out of the folder it is saved in
        {"application/pdf", "attachment; filename=\"../../etc/profile\"", "", mptAttachment, "profile"},
        {"application/pdf; name=\"C:\\Windows\\x.exe\"", "", "", mptAttachment, "x.exe"},
        {"application/pdf; name=C:x.exe", "", "", mptAttachment, "x.exe"},
        {"application/pdf; name=\"..\"", "", "", mptAttachment, "*"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decoder.CheckAndSetType(QString::fromLatin1(c.Type), QString::fromLatin1(c.Disposition),
                                          QString::fromLatin1(c.Id)),
                  c.PartType)
            << c.Type;
        const QString expected = QString::fromUtf8(c.Filename);
        // The rest after "*" is escaped because it holds pattern characters such as "." and "(".
        // For "*.png" a name like "0A1B2C3.png" matches.
        if (expected.startsWith(u'*')) {
            // seven hexadecimal digits of the time of day, then the rest
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{7}") + QRegularExpression::escape(expected.mid(1)) + u'$')
                            .match(decoder.Filename)
                            .hasMatch())
                << decoder.Filename.toStdString();
        } else {
            EXPECT_EQ(decoder.Filename, expected) << c.Type;
        }
    }
    SetExtensionLookup(nullptr);
}

TEST(ZdMsgDecoder, MultipartMessage)
{
    TTestMessage message;
    message.Type = QStringLiteral("multipart/mixed; boundary=\"b1\"");
    // DecodeBody reads no message headers, so the test pushes the outer boundary itself. Without
    // it "--b1" would not be known as a separator.
    message.Boundaries.Push(TzdMimeBoundary::FetchBoundary(message.Type));
    // The same body read by python3's email module gives the same bytes.
    const std::vector<TDecodedPart> parts =
        DecodeBody(message, "Dies ist eine mehrteilige Nachricht.\r\n"
                            "--b1\r\n"
                            "Content-Type: text/plain; charset=\"iso-8859-1\"\r\n"
                            "Content-Transfer-Encoding: quoted-printable\r\n"
                            "\r\n"
                            "Gr=FC=DFe aus M=FCnchen, bitte best=E4tigen =\r\n"
                            "Sie den Empfang.\r\n"
                            "..Punkt am Anfang\r\n"
                            "--b1\r\n"
                            "Content-Type: text/plain; charset=utf-8\r\n"
                            "\r\n"
                            "Gr\xc3\xbc\xc3\x9f" "e\r\n"
                            "--b1\r\n"
                            "Content-Type: application/octet-stream;\r\n"
                            "\tname=\"=?iso-8859-1?Q?Preisliste_M=E4rz.txt?=\"\r\n"
                            "Content-Transfer-Encoding: base64\r\n"
                            "Content-Disposition: attachment\r\n"
                            "\r\n"
                            "R3L832UgYXVz\r\n"
                            "IE38bmNoZW4=\r\n"
                            "--b1--\r\n"
                            "Epilog\r\n"
                            ".\r\n");
    // An assertion that ends the test, since the lines below index into the list. Neither the text
    // before the first boundary nor "Epilog" counts as a part.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].PartType, mptText);
    // The "=" at the line end joins two lines into one, and "..Punkt" loses one dot because
    // KeepDots is false.
    EXPECT_EQ(parts[0].Bytes, QByteArray("Gr\xfc\xdf" "e aus M\xfcnchen, bitte best\xe4tigen Sie den Empfang.\r\n"
                                         ".Punkt am Anfang\r\n"));
    // The UTF-8 text arrives in the ANSI code page: C3 BC becomes FC and C3 9F becomes DF.
    EXPECT_EQ(parts[1].Bytes, QByteArray("Gr\xfc\xdf" "e\r\n"));
    EXPECT_EQ(parts[2].PartType, mptAttachment);
    // The name stands on a folded header line that starts with a tab, and is an encoded word. Both
    // have to be undone.
    EXPECT_EQ(parts[2].Filename, QStringLiteral("Preisliste März.txt"));
    // Decoded line by line and joined without a line end: "R3L8" alone gives the bytes 47 72 FC.
    EXPECT_EQ(parts[2].Bytes, QByteArray("Gr\xfc\xdf" "e aus M\xfcnchen"));
    // The line "--b1--" has taken the boundary off the stack.
    EXPECT_EQ(message.Boundaries.Count(), 0);
}

TEST(ZdMsgDecoder, SinglePartsAndLeadingDots)
{
    for (const bool keep : {false, true}) {
        TTestMessage message;
        message.Type = QStringLiteral("text/plain");
        message.Transfer = QStringLiteral("quoted-printable");
        message.KeepDots = keep;
        // The coding comes from the message itself, as the body has no part header. The text after
        // the lone "." must not be read, hence one part.
        const auto parts = DecodeBody(message, "..eins=3D1\r\nzwei\r\n.\r\nnicht mehr\r\n");
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].Bytes, keep ? QByteArray("..eins=1\r\nzwei\r\n") : QByteArray(".eins=1\r\nzwei\r\n"));
    }

    // A body that ends without its "." ends with the source; a broken Base64
    // line is passed over, the lines around it decode.
    TTestMessage message;
    // The type stays empty here, so a message without a Content-Type is decoded by its transfer
    // coding alone. The last line has no line end and still counts.
    message.Transfer = QStringLiteral("base64");
    const auto parts = DecodeBody(message, "R3L832Ug\r\n!!kaputt!!\r\n\r\nYXVz");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].Bytes, QByteArray("Gr\xfc\xdf" "e aus"));

    TTestMessage multipart;
    multipart.Type = QStringLiteral("multipart/mixed");
    // In a multipart message an ordinary line starts no part. No boundary is pushed, so "--"
    // equals "--" plus the empty boundary and must still not be taken for a separator.
    EXPECT_EQ(TzdMsgDecoderList::ByName(QStringLiteral("quoted-printable")).CheckForStart(&multipart, QStringLiteral("text")), nullptr);
    EXPECT_EQ(TzdMsgDecoderList::ByName(QStringLiteral("base64")).CheckForStart(&multipart, QStringLiteral("--")), nullptr);
}

TEST(ZdUUEMsgDecoder, AttachmentsInAPlainMessage)
{
    TTestMessage message;
    message.Kind = TzdMessageEncoding::UUE;
    // sharutils' uuencode of the file, a short one and a full line of 45 bytes
    const auto parts = DecodeBody(message, "Hallo,\r\n"
                                           "begin 644 de.txt\r\n"
                                           "11W+\\WV4@875S($W\\;F-H96X`\r\n"
                                           "`\r\n"
                                           "end\r\n"
                                           "begin 600 ../x46.bin\r\n"
                                           "M>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX\r\n"
                                           "!>```\r\n"
                                           "`\r\n"
                                           "END \r\n"
                                           "Gruss\r\n"
                                           "begin 644 roh.txt\r\n"
                                           "kein UUE\r\n"
                                           "end\r\n"
                                           ".\r\n");
    // The text before and between the attachments becomes parts of its own: two texts and three
    // "begin" blocks make five.
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0].PartType, mptText);
    EXPECT_EQ(parts[0].Bytes, QByteArray("Hallo,\r\n"));
    EXPECT_EQ(parts[1].PartType, mptAttachment);
    EXPECT_EQ(parts[1].Filename, QStringLiteral("de.txt"));
    // The first character of a line is its length plus 32: "1" is 49, so 17 bytes, exactly this
    // text.
    EXPECT_EQ(parts[1].Bytes, QByteArray("Gr\xfc\xdf" "e aus M\xfcnchen"));
    EXPECT_EQ(parts[2].Filename, QStringLiteral("x46.bin"));
    // "M" stands for 45 bytes and "!" for one, together 46. The block is closed by "END " in
    // capitals with a blank behind it.
    EXPECT_EQ(parts[2].Bytes, QByteArray(46, 'x'));
    EXPECT_EQ(parts[3].Bytes, QByteArray("Gruss\r\n"));
    // A body that is not UUE is not dropped: it is kept as it came, below a notice and an empty
    // line.
    EXPECT_EQ(parts[4].Bytes, QByteArray("Nicht erkanntes UUE-Codierungsschema.\r\n\r\nkein UUE\r\n"));

    // Start lines refused in turn for a mode of 0, a missing name, a mode that is no number, a
    // capital "B" and a letter stuck to the mode.
    for (const char *line : {"begin 0 x", "begin 644", "begin abc x", "Begin 644 x", "begin 644x x"})
        EXPECT_EQ(TzdMsgDecoderList::ByName(QStringLiteral("UUE")).CheckForStart(&message, QString::fromLatin1(line)),
                  nullptr)
            << line;
}

// The two registries answer an unknown name differently: the decoder list throws, the encoder list
// returns null, so its callers have to check.
TEST(ZdMsgCoderLists, Names)
{
    try {
        TzdMsgDecoderList::ByName(QStringLiteral("yEnc"));
        // FAIL leaves the test function by returning, so the handler below cannot catch it.
        FAIL();
    } catch (const EzdException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Botschafts-Decoder nicht gefunden: yEnc"));
    }
    EXPECT_EQ(TzdMsgEncoderList::ByName(QStringLiteral("yEnc")), nullptr);
    for (const char *name : {"8bit", "quoted-printable", "base64", "UUE"})
        EXPECT_NE(TzdMsgEncoderList::ByName(QString::fromLatin1(name)), nullptr) << name;
    try {
        TzdMessagePart::Create();
        FAIL();
    } catch (const EzdCanNotCreateMessagePart &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TzdMessagePart kann nicht erzeugt werden. Verwenden Sie abgeleitete Klassen. "));
    }
}

TEST(ZdMsgEncoder, Bodies)
{
    // 57 bytes fill a line of 76 characters. The other 43 make 60 characters, ending in "=="
    // because one byte is left over.
    QByteArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred += char(i);
    TzdB64MsgEncoder base64;
    // python3: base64.encodebytes(bytes(range(100))), lines ended CR LF
    EXPECT_EQ(EncodeBytes(base64, hundred),
              QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\r\n"
                             "OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiYw==\r\n"));

    TzdUUEMsgEncoder uue;
    uue.Filename = QStringLiteral("x46.bin");
    // sharutils' uuencode of the same 46 bytes, with our permission code
    EXPECT_EQ(EncodeBytes(uue, QByteArray(46, 'x')),
              QStringLiteral("begin 660 x46.bin\r\n"
                             "M>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX\r\n"
                             "!>```\r\n"
                             "`\r\n"
                             "end\r\n"));

    TzdQPMsgEncoder qp;
    // The dot comes out as "=2E" and a line end is added. The 8bit coder below changes and adds
    // nothing, even for 9000 bytes without a break.
    EXPECT_EQ(EncodeBytes(qp, "Gr\xfc\xdf" "e."), QStringLiteral("Gr=FC=DFe=2E\r\n"));
    Tzd8BitMsgEncoder eight;
    EXPECT_EQ(EncodeBytes(eight, QByteArray(9000, 'a')), QString(9000, u'a'));

    // To a string list one line per write, else to the event.
    TStringList lines;
    base64.Encode(QStringLiteral("abc"), TzdMsgEncoder::FromText, {nullptr, &lines});
    // The written line brings its own CR LF and the list adds another when it is joined, hence
    // two.
    EXPECT_EQ(lines.Text(), QStringLiteral("YWJj\r\n\r\n"));
    QStringList written;
    // The event is used when neither a stream nor a list is given.
    base64.OnWriteEnc = [&](TzdMsgEncoder &, const QString &text) { written += text; };
    base64.Encode(QStringLiteral("abc"), TzdMsgEncoder::FromText, {});
    EXPECT_EQ(written, QStringList{QStringLiteral("YWJj\r\n")});
    EXPECT_THROW(base64.Encode(QStringLiteral("/nicht/da/datei"), TzdMsgEncoder::FromFile, {}), EFOpenError);
}

// Attachments come before related parts, and those before several texts. The message is built up
// step by step so that each addition overrides the type found before.
TEST(ZdMsgEncoderInfo, InitializeHeaders)
{
    const TzdMsgEncoderInfo &info = *TzdMsgEncoderList::ByName(QStringLiteral("base64"));
    const QString boundary = QStringLiteral("\"----=_NextPart_0000001_BVC\"");
    TTestMessage message;
    message.AddTextPart(QStringLiteral("text/plain"), QStringLiteral("quoted-printable"));
    info.InitializeHeaders(message);
    EXPECT_EQ(message.Type, QStringLiteral("text/plain"));
    // With a single text the message takes over the type and coding of that part and needs no
    // boundary.
    EXPECT_EQ(message.Transfer, QStringLiteral("quoted-printable"));

    message.AddTextPart(QStringLiteral("text/html"), QStringLiteral("base64"));
    info.InitializeHeaders(message);
    EXPECT_EQ(message.Type, QStringLiteral("multipart/alternative; boundary=") + boundary);
    message.Related = 1;
    info.InitializeHeaders(message);
    EXPECT_EQ(message.Type,
              QStringLiteral("multipart/related; type=\"multipart/alternative\"; boundary=") + boundary);
    message.Attachments = 1;
    info.InitializeHeaders(message);
    EXPECT_EQ(message.Type, QStringLiteral("multipart/mixed; boundary=") + boundary);

    TTestMessage empty;
    // Filled first, so that the check shows the headers of a message without parts being cleared
    // and not merely left empty.
    empty.Type = empty.Charset = empty.Transfer = QStringLiteral("x");
    info.InitializeHeaders(empty);
    EXPECT_TRUE(empty.Type.isEmpty() && empty.Charset.isEmpty() && empty.Transfer.isEmpty());
}

TEST(ZdMessagePart, EncodeTextAndAttachment)
{
    TzdTextPart text;
    text.Charset = QStringLiteral("utf-8");
    text.SetContentValue(TzdMessagePart::cvTransfer, QStringLiteral("base64"));
    text.Body.Add(QStringLiteral("Grüße"));
    QByteArray out;
    QBuffer target(&out);
    target.open(QIODevice::WriteOnly);
    text.Encode({&target, nullptr});
    EXPECT_EQ(out, QByteArray("R3LDvMOfZQ0K\r\n")); // "Grüße\r\n" in UTF-8

    // Declared outside the block so that the file can be looked for after the attachment is
    // destroyed.
    QString tempName;
    {
        TzdAttachment attachment;
        text.SetContentValue(TzdMessagePart::cvContentType, QStringLiteral("text/plain"));
        // An attachment works from a file, so assigning a text part writes the text to a temporary
        // one. Its path is the file name until another is set.
        attachment.Assign(text);
        EXPECT_EQ(attachment.ContentType(), QStringLiteral("text/plain"));
        EXPECT_EQ(attachment.ContentTransfer(), QStringLiteral("base64"));
        ASSERT_TRUE(attachment.FileIsTempFile);
        tempName = attachment.StoredFile;
        EXPECT_EQ(attachment.FileName, tempName);
        attachment.SetContentValue(TzdMessagePart::cvTransfer, QStringLiteral("UUE"));
        // Changes just the name in the "begin" line; the bytes still come from StoredFile.
        attachment.FileName = QStringLiteral("gruss.txt");
        TStringList lines;
        attachment.Encode({nullptr, &lines});
        // The length character "'" means 7 bytes, one for each letter of the text plus CR LF. The
        // umlauts are therefore single bytes, although the text part's charset is utf-8.
        EXPECT_EQ(lines.Text(), QStringLiteral("begin 660 gruss.txt\r\n\r\n'1W+\\WV4-\"@``\r\n\r\n`\r\n\r\nend\r\n\r\n"));
    }
    EXPECT_FALSE(QFile::exists(tempName));
}
