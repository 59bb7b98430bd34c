/*
 * Keeps the parts of a mail and passes their content to the encoder that their transfer encoding
 * names. The content values live as header lines in one list, and the index-based accessors
 * translate an index into the header name. A text part first turns its body into the bytes of its
 * charset, while an attachment gives the encoder the path of its stored file. Open multipart
 * boundaries form a stack with the innermost at the front.
 */
#include "importtool/mail/zdmessage.h"

#include "importtool/mail/zdcodepage.h"
#include "importtool/mail/zdmessagecoder.h"

#include "base/codepage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

const char *const ContentValueNames[] = {"Content-Type", "Content-Transfer-Encoding", "Content-Disposition",
                                         "Content-ID", "Content-Location"};

// The names stand in the order of the ContentValue enumeration, which is used as the index; a
// change to one must be made in the other. Anything outside 0 to 4 throws before the array is
// touched.
QString ContentValueName(int index)
{
    if (index < 0 || index > 4)
        throw ERangeError(QStringLiteral("Ungültiger Index %1").arg(index));
    return QString::fromLatin1(ContentValueNames[index]);
}

// The encoder the part's transfer encoding names; 8-bit for an unknown one,
// so that no content is lost for want of a coder.
std::unique_ptr<TzdMsgEncoder> EncoderFor(const QString &transfer)
{
    const TzdMsgEncoderInfo *info = TzdMsgEncoderList::ByName(transfer);
    // The fallback relies on "8bit" being registered, for the result is used without a further
    // test.
    if (info == nullptr)
        info = TzdMsgEncoderList::ByName(QStringLiteral("8bit"));
    return info->Create();
}

} // namespace

QString GetMultiPartBoundary(int n)
{
    if (n < 0)
        return QString();
    // The number is n + 1, padded to seven digits: level 0 gives "----=_NextPart_0000001_BVC".
    return QStringLiteral("----=_NextPart_%1_BVC").arg(n + 1, 7, 10, QLatin1Char('0'));
}

// ---- boundaries --------------------------------------------------------------------

QString TzdMimeBoundary::FetchBoundary(const QString &contentType)
{
    const qsizetype at = contentType.indexOf(QStringLiteral("boundary"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const qsizetype equals = contentType.indexOf(u'=', at);
    if (equals < 0)
        return QString();
    QString boundary = contentType.mid(equals + 1).trimmed();
    if (boundary.startsWith(u'"')) {
        const qsizetype close = boundary.indexOf(u'"', 1);
        // Without a closing quote the rest of the text is the boundary.
        return close < 0 ? boundary.mid(1) : boundary.mid(1, close - 1);
    }
    return boundary;
}

// Empty texts are kept out, so an empty GetBoundary means that no multipart is open.
void TzdMimeBoundary::Push(const QString &boundary)
{
    if (!boundary.isEmpty())
        FBoundaries.prepend(boundary);
}

void TzdMimeBoundary::Pop(const QString &line)
{
    if (FBoundaries.isEmpty())
        return;
    if (line.isEmpty()) {
        FBoundaries.removeFirst();
        return;
    }
    // Four characters are the least for both pairs of dashes and keep the length passed to mid
    // from going negative: "--a--" gives "a". removeOne takes the first match, which is the
    // innermost one.
    if (line.size() >= 4 && line.startsWith(QStringLiteral("--")) && line.endsWith(QStringLiteral("--")))
        FBoundaries.removeOne(line.mid(2, line.size() - 4));
}

// ---- parts ---------------------------------------------------------------------------

std::unique_ptr<TzdMessagePart> TzdMessagePart::Create()
{
    throw EzdCanNotCreateMessagePart(
        QStringLiteral("TzdMessagePart kann nicht erzeugt werden. Verwenden Sie abgeleitete Klassen. "));
}

QString TzdMessagePart::GetContentValue(int index) const
{
    return FContentValues.GetValue(ContentValueName(index));
}

void TzdMessagePart::SetContentValue(int index, const QString &text)
{
    FContentValues.SetValue(ContentValueName(index), text);
}

void TzdMessagePart::AssignPart(const TzdMessagePart &part)
{
    // Empty values are copied as well, and setting one deletes the header, so a value the source
    // lacks disappears here too.
    for (int i = 0; i <= cvLocation; ++i)
        SetContentValue(i, part.GetContentValue(i));
    FExtraHeaders.Assign(part.FExtraHeaders);
}

void TzdTextPart::Encode(const TzdEncodeTarget &destination)
{
    const QString text = Body.Text();
    QByteArray bytes;
    switch (CharsetToCodepage(Charset)) {
    case CpUtf7:
        bytes = Utf7Encode(text);
        break;
    case CpUtf8:
        bytes = UTF8Encode(text);
        break;
    default:
        bytes = ToAnsi(text);
        break;
    }
    // The buffer works directly on bytes, which must therefore live until Encode returns.
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    EncoderFor(ContentTransfer())->Encode(source, destination);
}

// Only a file marked as temporary is deleted; any other stored file stays on disk.
TzdAttachInlineBase::~TzdAttachInlineBase()
{
    if (FileIsTempFile && !StoredFile.isEmpty())
        QFile::remove(StoredFile);
}

void TzdAttachInlineBase::Assign(const TzdMessagePart &part)
{
    AssignPart(part);
    // Both parts now name the same file. The temporary mark is not copied, so a temporary file
    // still goes with the part that created it and can be read no longer than that part lives.
    if (const auto *attachment = dynamic_cast<const TzdAttachInlineBase *>(&part)) {
        StoredFile = attachment->StoredFile;
        FileName = attachment->FileName;
        return;
    }
    const auto *text = dynamic_cast<const TzdTextPart *>(&part);
    if (text == nullptr || text->Body.IsEmpty())
        return;
    if (StoredFile.isEmpty()) {
        QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/tessaro-mail-XXXXXX"));
        // Otherwise the file would vanish at the end of this block, before the body is saved into
        // it; the destructor takes over the deletion.
        temp.setAutoRemove(false);
        if (!temp.open())
            throw EFCreateError(QStringLiteral("Die Datei %1 kann nicht erstellt werden.").arg(temp.fileTemplate()));
        StoredFile = temp.fileName();
        FileIsTempFile = true;
    }
    text->Body.SaveToFile(StoredFile);
    if (FileName.isEmpty())
        FileName = StoredFile;
}

void TzdAttachInlineBase::Encode(const TzdEncodeTarget &destination)
{
    const std::unique_ptr<TzdMsgEncoder> encoder = EncoderFor(ContentTransfer());
    // The name goes along separately because the content is read from StoredFile, whose path may
    // be a temporary one, while the UUE form writes the name into its "begin" line.
    encoder->Filename = FileName;
    encoder->Encode(StoredFile, TzdMsgEncoder::FromFile, destination);
}
