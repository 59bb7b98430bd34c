#pragma once
// The parts of a mail message (text parts and attachments), the stack of
// multipart boundaries, and the message that owns them, seen through the
// few things its coders ask of it. The import tool carries these classes for
// whole messages; its mail import reads stored headers and addresses only.

#include "importtool/mail/zdheaders.h"

#include "base/stringlist.h"
#include "base/zdexception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

TESSARO_EXCEPTION(EzdCanNotCreateMessagePart, EzdException)

// Part types a decoder finds.
enum TzdMessagePartType { mptNone = 0, mptText = 1, mptAttachment = 2, mptInline = 3, mptEndOfMessage = 4 };

// The boundary of the n-th multipart level, counting from 0.
QString GetMultiPartBoundary(int n);

// Multipart boundaries, the current one first.
class TzdMimeBoundary {
public:
    // The boundary parameter of a content type (quoted or not).
    static QString FetchBoundary(const QString &contentType);
    QString GetBoundary() const { return FBoundaries.isEmpty() ? QString() : FBoundaries.first(); }
    int Count() const { return int(FBoundaries.size()); }
    bool Contains(const QString &boundary) const { return FBoundaries.contains(boundary); }
    // A non-empty text becomes the current boundary.
    void Push(const QString &boundary);
    // A closing line "--boundary--" removes its boundary, an empty line the
    // current one; any other line removes nothing.
    void Pop(const QString &line);

private:
    QStringList FBoundaries;
};

// Where an encoder writes: a stream (the bytes), a string list (one line per
// write), or else the encoder's OnWriteEnc event.
struct TzdEncodeTarget {
    QIODevice *Stream = nullptr;
    TStringList *Lines = nullptr;
};

class TzdMessagePart {
public:
    enum ContentValue { cvContentType = 0, cvTransfer = 1, cvDisposition = 2, cvID = 3, cvLocation = 4 };

    virtual ~TzdMessagePart() = default;
    // The part of no particular kind cannot be made: only its derived ones.
    [[noreturn]] static std::unique_ptr<TzdMessagePart> Create();

    QString GetContentValue(int index) const;
    void SetContentValue(int index, const QString &text);
    QString ContentType() const { return GetContentValue(cvContentType); }
    QString ContentTransfer() const { return GetContentValue(cvTransfer); }
    QString ContentDisposition() const { return GetContentValue(cvDisposition); }
    QString ContentID() const { return GetContentValue(cvID); }
    QString ContentLocation() const { return GetContentValue(cvLocation); }
    TzdHeaders &ContentValues() { return FContentValues; }
    TzdHeaders &ExtraHeaders() { return FExtraHeaders; }

    virtual void Encode(const TzdEncodeTarget &destination) = 0;

protected:
    TzdMessagePart() = default;
    void AssignPart(const TzdMessagePart &part);

private:
    TzdHeaders FContentValues;
    TzdHeaders FExtraHeaders;
};

class TzdEncodeableMessagePart : public TzdMessagePart {
public:
    std::function<void(TzdEncodeableMessagePart &, QIODevice *&)> OnGetMessagePartStream;
};

class TzdTextPart : public TzdEncodeableMessagePart {
public:
    TStringList Body;
    QString Charset;
    // The body as text (UTF-7 or UTF-8 when the charset says so) through
    // the encoder the part's transfer encoding names.
    void Encode(const TzdEncodeTarget &destination) override;
    void SetBody(const TStringList &lines) { Body.Assign(lines); }
};

class TzdAttachInlineBase : public TzdEncodeableMessagePart {
public:
    ~TzdAttachInlineBase() override;
    // The name the encoders write; the content itself is in StoredFile.
    QString FileName;
    QString StoredFile;
    bool FileIsTempFile = false;

    // Content values, further headers and file names; a text part's body is
    // saved to the stored file (a new temporary one when there is none).
    void Assign(const TzdMessagePart &part);
    void Encode(const TzdEncodeTarget &destination) override;
};

class TzdAttachment : public TzdAttachInlineBase {};

using TzdTextList = std::vector<std::unique_ptr<TzdTextPart>>;

enum class TzdMessageEncoding { MIME, UUE };

// What the coders ask of the message that owns them.
class IzdMessage {
public:
    virtual ~IzdMessage() = default;
    virtual QString ContentType() const = 0;
    virtual void SetContentType(const QString &value) = 0;
    virtual QString CharSet() const = 0;
    virtual void SetCharSet(const QString &value) = 0;
    virtual QString ContentTransferEncoding() const = 0;
    virtual void SetContentTransferEncoding(const QString &value) = 0;
    virtual QString ContentDisposition() const = 0;
    virtual TzdMessageEncoding Encoding() const = 0;
    // Switches off the removal of a doubled leading dot.
    virtual bool NoDecodeLeadingDots() const = 0;
    virtual TzdMimeBoundary &MIMEBoundary() = 0;
    virtual const TzdTextList &TextParts() const = 0;
    virtual int AttachmentCount() const = 0;
    virtual int RelatedPartCount() const = 0;
};
