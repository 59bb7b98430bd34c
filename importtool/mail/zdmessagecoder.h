#pragma once
// Message decoders that walk a message body line by line and split it into
// MIME parts or UUE attachments, and encoders that write a part's content as
// 8-bit, quoted-printable, Base64 or UUE text. Both are found by name in
// their registries ("quoted-printable", "base64", "UUE", "8bit").
//
// A decoder reads from its SourceStream (the message's bytes, one line per
// ReadLn) and writes the decoded part to the stream ReadBody is given;
// ReadBody answers the decoder of the next part, if the body holds one. The
// end of the source counts as the end of the message.

#include "importtool/mail/zdheaders.h"
#include "importtool/mail/zdmailcoder.h"
#include "importtool/mail/zdmessage.h"

#include "base/zdexception.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QIODevice;

// The file extension (with its dot) of a content type, for a made-up file
// name. Empty until the tool hands its content-type table over.
using TzdExtensionLookup = std::function<QString(const QString &contentType)>;
void SetExtensionLookup(TzdExtensionLookup lookup);

class TzdMsgDecoder : public QObject {
public:
    explicit TzdMsgDecoder(IzdMessage *owner);

    TzdHeaders Headers;
    int CodePage = 1252;
    QIODevice *SourceStream = nullptr;
    bool NoDecodeLeadingDots = false;
    int PartType = mptNone;
    QString Filename;

    virtual void ReadHeader() {}
    // Decodes the part into destination (none: the lines are passed over).
    virtual std::unique_ptr<TzdMsgDecoder> ReadBody(QIODevice *destination, bool &messageEnd) = 0;
    // The next line without its line end; false at the end of the source.
    virtual bool ReadLn(QString &line);

    // The part type of a content type, disposition and content id; sets
    // Filename, made up where the type calls for a file.
    int CheckAndSetType(const QString &type, const QString &disposition, const QString &contentId);
    QString DetermineFilename(const QString &disposition, const QString &type, bool makeUp) const;

protected:
    IzdMessage *FOwner;
};

class TzdMimeMsgDecoder : public TzdMsgDecoder {
public:
    explicit TzdMimeMsgDecoder(IzdMessage *owner);
    // A single-part body whose first line has been read already.
    TzdMimeMsgDecoder(IzdMessage *owner, const QString &firstLine);

    bool Multipart() const { return FMultipart; }
    QString Boundary() const { return FBoundary; }
    void ReadHeader() override;
    std::unique_ptr<TzdMsgDecoder> ReadBody(QIODevice *destination, bool &messageEnd) override;
    bool EndOfMultiPart(const QString &line) const;

private:
    void CheckMultipart(const QString &text);

    bool FMultipart = false;
    QString FFirstLine;
    bool FHasFirstLine = false;
    QString FBoundary;
};

class TzdUUEMsgDecoder : public TzdMsgDecoder {
public:
    using TzdMsgDecoder::TzdMsgDecoder;
    std::unique_ptr<TzdMsgDecoder> ReadBody(QIODevice *destination, bool &messageEnd) override;
};

class TzdMsgDecoderInfo {
public:
    virtual ~TzdMsgDecoderInfo() = default;
    // The decoder that the line starts, or none.
    virtual std::unique_ptr<TzdMsgDecoder> CheckForStart(IzdMessage *owner, const QString &line) const = 0;
};

class TzdMimeMsgDecoderInfo : public TzdMsgDecoderInfo {
public:
    std::unique_ptr<TzdMsgDecoder> CheckForStart(IzdMessage *owner, const QString &line) const override;
};

class TzdUUEMsgDecoderInfo : public TzdMsgDecoderInfo {
public:
    std::unique_ptr<TzdMsgDecoder> CheckForStart(IzdMessage *owner, const QString &line) const override;
};

// "UUE", "quoted-printable" and "base64", registered when first used.
class TzdMsgDecoderList {
public:
    static void RegisterDecoder(const QString &name, std::shared_ptr<TzdMsgDecoderInfo> info);
    // EzdException "Botschafts-Decoder nicht gefunden: <name>" when unknown.
    static const TzdMsgDecoderInfo &ByName(const QString &name);
};

class TzdMsgEncoder : public QObject {
public:
    QString Filename;
    int PermissionCode = 660;
    std::function<void(TzdMsgEncoder &, const QString &)> OnWriteEnc;

    enum SourceMode { FromText = 0, FromFile = 1 };
    // Mode 0: source is the text (Windows-1252 bytes); mode 1: the name of
    // a file, read shared. EFOpenError when it cannot be opened.
    void Encode(const QString &source, int mode, const TzdEncodeTarget &destination);
    virtual void Encode(QIODevice &source, const TzdEncodeTarget &destination) = 0;
    void WriteEnc(const TzdEncodeTarget &destination, const QString &text);
};

class Tzd8BitMsgEncoder : public TzdMsgEncoder {
public:
    using TzdMsgEncoder::Encode;
    void Encode(QIODevice &source, const TzdEncodeTarget &destination) override;
};

class TzdQPMsgEncoder : public TzdMsgEncoder {
public:
    using TzdMsgEncoder::Encode;
    void Encode(QIODevice &source, const TzdEncodeTarget &destination) override;
};

class TzdB64MsgEncoder : public TzdMsgEncoder {
public:
    using TzdMsgEncoder::Encode;
    void Encode(QIODevice &source, const TzdEncodeTarget &destination) override;
};

class TzdUUEMsgEncoderBase : public TzdMsgEncoder {
public:
    using TzdMsgEncoder::Encode;
    void Encode(QIODevice &source, const TzdEncodeTarget &destination) override;

protected:
    virtual const TzdUUEBaseEncoder &LineEncoder() const = 0;
    virtual QChar FillChar() const = 0;
};

class TzdUUEMsgEncoder : public TzdUUEMsgEncoderBase {
protected:
    const TzdUUEBaseEncoder &LineEncoder() const override;
    QChar FillChar() const override;
};

class TzdMsgEncoderInfo {
public:
    virtual ~TzdMsgEncoderInfo() = default;
    virtual std::unique_ptr<TzdMsgEncoder> Create() const = 0;
    // The message's content type, charset and transfer encoding for its
    // parts: multipart with boundary 0 when it has several.
    virtual void InitializeHeaders(IzdMessage &message) const;
};

// "8bit", "quoted-printable", "base64" and "UUE", registered when first used.
class TzdMsgEncoderList {
public:
    static void RegisterEncoder(const QString &name, std::shared_ptr<TzdMsgEncoderInfo> info);
    // None when the name is not registered.
    static const TzdMsgEncoderInfo *ByName(const QString &name);
};
