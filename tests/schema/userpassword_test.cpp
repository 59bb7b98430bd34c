// The stored form of passwords: the salted hash, the earlier scrambled and
// clear forms that still let their users in, and damaged hashes.

#include "base/exceptions.h"
#include "base/zdstr.h"
#include "schema/userpassword.h"

#include <gtest/gtest.h>

// Covers the round trip with the default work factor. The password holds characters outside ASCII,
// and a change of case alone must be refused.
TEST(UserPassword, AHashMatchesItsPasswordOnly)
{
    const QString password = QStringLiteral("Passwört€ 1");
    const QString stored = MakePasswordHash(password);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(PasswordHashIterations)))
        << stored.toStdString();
    // The bound counts for whatever column holds the stored form: a shortened hash would no longer
    // match its password.
    EXPECT_LE(stored.size(), PasswordHashMaxLength);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_FALSE(NeedsRehash(stored));
    EXPECT_TRUE(PasswordMatches(stored, password));
    EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("passwört€ 1")));
    EXPECT_FALSE(PasswordMatches(stored, QString()));
    // Knowing the stored text must not be enough; it is not compared as a clear password.
    EXPECT_FALSE(PasswordMatches(stored, stored));
}

TEST(UserPassword, EveryHashHasASaltOfItsOwn)
{
    const QString first = MakePasswordHash(QStringLiteral("gleich"), 1000);
    const QString second = MakePasswordHash(QStringLiteral("gleich"), 1000);
    // The text begins with a dollar sign, so section 0 is empty, 1 is the scheme, 2 the rounds, 3
    // the salt and 4 the hash.
    EXPECT_NE(first.section(u'$', 3, 3), second.section(u'$', 3, 3));
    EXPECT_NE(first, second);
    EXPECT_TRUE(PasswordMatches(first, QStringLiteral("gleich")));
    EXPECT_TRUE(PasswordMatches(second, QStringLiteral("gleich")));
    // Less work than today's hashes: still valid, to be replaced.
    EXPECT_TRUE(NeedsRehash(first));
}

// A round trip cannot notice a change made alike in hashing and matching, which would lock out all
// stored passwords. This fixed text, made elsewhere, can.
TEST(UserPassword, TheHashIsStandardPbkdf2OfTheUtf8Text)
{
    // Computed independently: PBKDF2-HMAC-SHA256, 1000 rounds, salt "0123456789abcdef".
    const QString stored =
        QStringLiteral("$pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg$fJm8wRl6KlekIAwQECPCWPP4QGSAJedIX71A9viGucA");
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(PasswordMatches(stored, QStringLiteral("Passwört€")));
    EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("Passwort€")));
}

// Each row pairs a stored text with an entered one. The scrambled form must be recognised with key
// 35 and with the default key, and text that is neither scrambled nor a hash is compared as it
// stands.
TEST(UserPassword, TheFormsOfEarlierVersionsStillMatch)
{
    const struct {
        QString Stored;
        const char *Password;
        bool Matches;
    } cases[] = {
        {Encrypt(QStringLiteral("geheim"), 35), "geheim", true},
        {Encrypt(QStringLiteral("geheim"), 35), "Geheim", false},
        {Encrypt(QStringLiteral("geheim")), "geheim", true},
        {Encrypt(QString(), 35), "", true},
        {Encrypt(QString(), 35), "0", false},
        {QStringLiteral("klartext"), "klartext", true},
        {QStringLiteral("klartext"), "Klartext", false},
        {QStringLiteral("12345"), "12345", true},     // digits that are no scrambled form
        {QStringLiteral("99999"), "99999", true},     // digits out of the scrambler's range
        {QString(), "", true},                        // no password set
        {QString(), "x", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PasswordMatches(c.Stored, QString::fromUtf8(c.Password)), c.Matches)
            << c.Stored.toStdString() << " / " << c.Password;
        EXPECT_FALSE(IsPasswordHash(c.Stored));
        // Holds for every row, the empty text included: none of these forms counts as up to date.
        EXPECT_TRUE(NeedsRehash(c.Stored));
    }
}

// StoredPasswordForm leaves the empty password unhashed, so that its absence can be seen without
// any computing. IsEmptyPasswordForm then recognises that text and its scrambled forms.
TEST(UserPassword, NoPasswordIsStoredAsTheEmptyTextAndKnownWithoutAHash)
{
    EXPECT_EQ(StoredPasswordForm(QString()), QString());
    const QString stored = StoredPasswordForm(QStringLiteral("geheim"));
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(PasswordMatches(stored, QStringLiteral("geheim")));

    // The hash of an empty password answers false, though PasswordMatches would accept the empty
    // text for it. A false therefore does not prove that a password is needed.
    const struct {
        QString Stored;
        bool Empty;
    } cases[] = {
        {QString(), true},
        {Encrypt(QString(), 35), true},  // the scrambled empty text of earlier versions
        {Encrypt(QString()), true},
        {Encrypt(QStringLiteral("x"), 35), false},
        {QStringLiteral("00000"), false}, // digits that are no scrambled form
        {QStringLiteral("99999"), false}, // digits out of the scrambler's range
        {QStringLiteral("klartext"), false},
        {MakePasswordHash(QString(), 1000), false}, // a hash is never taken apart for this
        {QStringLiteral("$pbkdf2-sha256$"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsEmptyPasswordForm(c.Stored), c.Empty) << c.Stored.toStdString();
}

TEST(UserPassword, ADamagedHashMatchesNothing)
{
    // Made from the empty password, so the look-ups below offer the right password and must be
    // refused because of the damage alone.
    const QString good = MakePasswordHash(QString(), 1000);
    const QString salt = good.section(u'$', 3, 3);
    const QString hash = good.section(u'$', 4, 4);
    // Each text spoils one thing: missing parts, rounds of zero, below zero or too many, a hash
    // cut short, a surplus part, and a character that Base64 does not have.
    const QString damaged[] = {
        QStringLiteral("$pbkdf2-sha256$"),
        QStringLiteral("$pbkdf2-sha256$1000$") + salt,
        QStringLiteral("$pbkdf2-sha256$0$") + salt + u'$' + hash,
        QStringLiteral("$pbkdf2-sha256$-5$") + salt + u'$' + hash,
        QStringLiteral("$pbkdf2-sha256$99999999$") + salt + u'$' + hash, // beyond any sane work factor
        QStringLiteral("$pbkdf2-sha256$1000$") + salt + u'$' + hash.left(20),
        QStringLiteral("$pbkdf2-sha256$1000$") + salt + u'$' + hash + QStringLiteral("$x"),
        QStringLiteral("$pbkdf2-sha256$1000$") + salt + u'$' + QString(hash).replace(0, 1, u'*'),
    };
    for (const QString &stored : damaged) {
        EXPECT_FALSE(IsPasswordHash(stored)) << stored.toStdString();
        EXPECT_FALSE(PasswordMatches(stored, QString())) << stored.toStdString();
        // With the scheme's prefix in front, a text that cannot be read as a hash must not fall
        // back to the comparison as a clear password, which would let it match itself.
        EXPECT_FALSE(PasswordMatches(stored, stored)) << stored.toStdString();
        EXPECT_TRUE(NeedsRehash(stored));
    }
    // The counter-check: the undamaged text does match, so the refusals above are not due to the
    // password.
    EXPECT_TRUE(PasswordMatches(good, QString()));
    // Both ends of the permitted rounds: zero and one above the maximum throw instead of being
    // moved into the range.
    EXPECT_THROW(MakePasswordHash(QStringLiteral("x"), 0), ERangeError);
    EXPECT_THROW(MakePasswordHash(QStringLiteral("x"), PasswordHashMaxIterations + 1), ERangeError);
}
