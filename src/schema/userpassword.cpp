#include "schema/userpassword.h"

#include "base/exceptions.h"
#include "base/zdstr.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kPrefix = QStringLiteral("$pbkdf2-sha256$");
constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
static_assert(PasswordSaltBytes % 4 == 0, "the salt is drawn in 32-bit words");

struct TParsedHash {
    int Iterations = 0;
    QByteArray Salt;
    QByteArray Hash;
};

QByteArray DeriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    // UTF-8 keeps every character a user can type; the old forms were limited
    // to Windows-1252.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              PasswordHashBytes);
}

bool DecodeBase64(const QString &text, int expectedBytes, QByteArray &bytes)
{
    const auto result =
        QByteArray::fromBase64Encoding(text.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.size() != expectedBytes)
        return false;
    bytes = result.decoded;
    return true;
}

// Only a complete hash of this kind parses; anything else gives false.
bool ParseHash(const QString &stored, TParsedHash &parsed)
{
    if (!stored.startsWith(kPrefix))
        return false;
    const QStringList parts = stored.mid(kPrefix.size()).split(u'$');
    if (parts.size() != 3)
        return false;
    const QString &iterations = parts[0];
    if (iterations.isEmpty() || iterations.size() > 8)
        return false;
    for (QChar c : iterations)
        if (c < u'0' || c > u'9')
            return false;
    parsed.Iterations = iterations.toInt();
    if (parsed.Iterations < 1 || parsed.Iterations > PasswordHashMaxIterations)
        return false;
    return DecodeBase64(parts[1], PasswordSaltBytes, parsed.Salt)
           && DecodeBase64(parts[2], PasswordHashBytes, parsed.Hash);
}

// Compares without stopping at the first difference, so the time taken
// tells nothing about how much of a guess was right.
bool SameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The password an earlier version stored: the scrambled form read back, or
// the text itself when it is no scrambled form.
bool MatchesEarlierForm(const QString &stored, const QString &password)
{
    if (stored == password)
        return true;
    try {
        const QString unscrambled = Decrypt(stored);
        return unscrambled != stored && unscrambled == password;
    } catch (const Exception &) {
        return false; // digits out of the scrambler's range: a clear text, compared above
    }
}

} // namespace

QString MakePasswordHash(const QString &password)
{
    return MakePasswordHash(password, PasswordHashIterations);
}

QString MakePasswordHash(const QString &password, int iterations)
{
    if (iterations < 1 || iterations > PasswordHashMaxIterations)
        throw ERangeError(
            QStringLiteral("Die Anzahl der Durchläufe für den Passwort-Hash muss zwischen 1 und %1 liegen.")
                .arg(PasswordHashMaxIterations));
    QByteArray salt(PasswordSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), PasswordSaltBytes / 4);
    const QByteArray hash = DeriveKey(password, salt, iterations);
    return kPrefix + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64(kBase64)) + u'$'
           + QString::fromLatin1(hash.toBase64(kBase64));
}

QString StoredPasswordForm(const QString &password)
{
    return password.isEmpty() ? QString() : MakePasswordHash(password);
}

bool IsEmptyPasswordForm(const QString &stored)
{
    if (stored.isEmpty())
        return true;
    if (stored.startsWith(kPrefix))
        return false;
    try {
        // Decrypt gives back a text that is no scrambled form unchanged, so
        // only the scrambled empty text comes out empty.
        return Decrypt(stored).isEmpty();
    } catch (const Exception &) {
        return false;
    }
}

bool IsPasswordHash(const QString &stored)
{
    TParsedHash parsed;
    return ParseHash(stored, parsed);
}

bool PasswordMatches(const QString &stored, const QString &password)
{
    // Whatever starts like a hash is judged as one: a damaged hash must not
    // fall back to the clear-text comparison with its own characters.
    if (stored.startsWith(kPrefix)) {
        TParsedHash parsed;
        return ParseHash(stored, parsed)
               && SameBytes(DeriveKey(password, parsed.Salt, parsed.Iterations), parsed.Hash);
    }
    return MatchesEarlierForm(stored, password);
}

bool NeedsRehash(const QString &stored)
{
    TParsedHash parsed;
    return !ParseHash(stored, parsed) || parsed.Iterations < PasswordHashIterations;
}
