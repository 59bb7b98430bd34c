// Checking typed passwords against the stored forms, and replacing the forms
// of earlier versions before anybody logs in.

#include "shelltestcompany.h"

#include "base/diagnosissink.h"
#include "base/zdstr.h"
#include "schema/userpassword.h"
#include "shell/passwordcheck.h"
#include "shell/passwordupgrade.h"
#include "shell/usrrightchecker.h"

#include <gtest/gtest.h>

namespace {

// Collects the diagnosis entries while it exists.
struct TDiagnosisCapture {
    // Lines collects entries only between this constructor and the destructor, so a test limits
    // what it counts by the scope of the object.
    TDiagnosisCapture()
    {
        // The sink in place before is returned here and kept for the destructor. The lambda holds
        // this, so the object must not be copied or moved while it is installed.
        FPrevious = SetDiagnosisSink([this](const QString &tag, const QString &text) { Lines << tag + u':' + text; });
    }
    // Restoring comes before Lines is destroyed, so no later entry reaches a dead list. Nested
    // captures must end in the reverse order of their start.
    ~TDiagnosisCapture() { SetDiagnosisSink(FPrevious); }
    QStringList Lines;

private:
    TDiagnosisSink FPrevious;
};

} // namespace

TEST(PasswordCheck, OnlyTheEmptyFormAndHashesAreRead)
{
    // The explicit 1000 is less work than the default, which is why PasswordRehashDue is true for
    // this hash further down and false for one made without a count.
    const QString hash = MakePasswordHash(QStringLiteral("Geheim"), 1000);
    // Four characters short, the text still starts like a hash but can no longer be checked, so
    // even the right password has to fail.
    const QString damaged = hash.left(hash.size() - 4);
    const QString scrambled = Encrypt(QStringLiteral("Geheim"), 35);
    // Logged depends on the stored form, not on the answer: a wrong password against a whole hash
    // is an ordinary miss and leaves no entry.
    const struct {
        QString Stored;
        QString Typed;
        bool Matches;
        bool Logged;
    } cases[] = {
        {QString(), "", true, false},
        {QString(), "x", false, false},
        {Encrypt(QString(), 35), "", true, false}, // the scrambled empty text: no password
        {hash, "Geheim", true, false},
        {hash, "geheim", false, false},
        {hash, "", false, false},
        {damaged, "Geheim", false, true},
        {scrambled, "Geheim", false, true}, // an earlier form is never compared in clear
        {scrambled, scrambled, false, true},
        {QStringLiteral("klartext"), "klartext", false, true},
    };
    for (const auto &c : cases) {
        // A new capture for each row, so the count below covers this row's call alone.
        TDiagnosisCapture log;
        EXPECT_EQ(StoredPasswordMatches(c.Stored, c.Typed, QStringLiteral("Benutzer AB")), c.Matches)
            << c.Stored.toStdString() << " / " << c.Typed.toStdString();
        EXPECT_EQ(log.Lines.size(), c.Logged ? 1 : 0) << c.Stored.toStdString();
        for (const QString &line : log.Lines) {
            EXPECT_TRUE(line.contains(QStringLiteral("Benutzer AB")));
            // Every text contains the empty one, so this would fail for an empty Stored; those
            // rows expect no entry and do not get here.
            EXPECT_FALSE(line.contains(c.Stored)) << "the stored value must not be logged";
            EXPECT_FALSE(line.contains(QStringLiteral("Geheim")));
        }
    }
    EXPECT_TRUE(PasswordRehashDue(hash));
    EXPECT_FALSE(PasswordRehashDue(MakePasswordHash(QStringLiteral("x"))));
    EXPECT_FALSE(PasswordRehashDue(QString()));
    EXPECT_FALSE(PasswordRehashDue(scrambled));
}

TEST(PasswordCheck, EarlierFormsOfACompanyAreReplacedByHashesOnce)
{
    TShellCompany company;
    const qint64 scrambled = company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    const qint64 clear = company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"));
    const qint64 hashed = company.AddUser(QStringLiteral("EF"), QString(), QStringLiteral("Ernst"), 1,
                                          QStringLiteral("bleibt"));
    const qint64 damaged = company.AddUser(QStringLiteral("GH"), QString(), QStringLiteral("Gast"));
    ASSERT_TRUE(InsertRights(1, scrambled));
    // Read before the replacement, to show later that a finished hash is left exactly as it was.
    const QString hash = company.Value(QStringLiteral("select PASSWORT from BENUTZER where LFDNR = %1").arg(hashed))
                             .toString();
    // The update of all rights rows has to precede the one for IDENT 17, or it would overwrite
    // that row's password again.
    company.Exec(QStringLiteral("update BENUTZER set PASSWORT = '%1' where LFDNR = %2;"
                                "update BENUTZER set PASSWORT = 'klartext' where LFDNR = %3;"
                                "update BENUTZER set PASSWORT = '$pbkdf2-sha256$kaputt' where LFDNR = %4;"
                                "update BENRECHT set PASSWORT = '%5' where BENUTZERLFDNR = %2;"
                                "update BENRECHT set PASSWORT = '%6' where BENUTZERLFDNR = %2 and IDENT = 17")
                     .arg(Encrypt(QStringLiteral("Geheim"), 35))
                     .arg(scrambled)
                     .arg(clear)
                     .arg(damaged)
                     .arg(Encrypt(QString(), 35))
                     .arg(Encrypt(QStringLiteral("Recht"), 35)));

    // Two users, the scrambled and the clear one, plus the 217 rights rows of the first. The
    // hashed and the damaged user do not count.
    EXPECT_EQ(ReplaceEarlierPasswordForms(company.Provider()), 2 + 217);
    auto stored = [&company](const QString &where) {
        return company.Value(QStringLiteral("select PASSWORT from ") + where).toString();
    };
    EXPECT_TRUE(PasswordMatches(stored(QStringLiteral("BENUTZER where LFDNR = %1").arg(scrambled)),
                                QStringLiteral("Geheim")));
    EXPECT_TRUE(IsPasswordHash(stored(QStringLiteral("BENUTZER where LFDNR = %1").arg(clear))));
    EXPECT_TRUE(PasswordMatches(stored(QStringLiteral("BENUTZER where LFDNR = %1").arg(clear)),
                                QStringLiteral("klartext")));
    EXPECT_EQ(stored(QStringLiteral("BENUTZER where LFDNR = %1").arg(hashed)), hash);
    // The prefix marks it as a hash, so it is not taken for clear text; hashing it would make the
    // damaged text itself a valid password.
    EXPECT_EQ(stored(QStringLiteral("BENUTZER where LFDNR = %1").arg(damaged)), "$pbkdf2-sha256$kaputt");
    EXPECT_TRUE(PasswordMatches(stored(QStringLiteral("BENRECHT where BENUTZERLFDNR = %1 and IDENT = 17").arg(scrambled)),
                                QStringLiteral("Recht")));
    // Of the 217 rows, 216 held the scrambled empty text and end up without a password instead of
    // with a hash of nothing.
    EXPECT_EQ(company.Count(QStringLiteral("select count(*) from BENRECHT where coalesce(PASSWORT, '') = ''")), 216);
    // A second run must find nothing: hashing a hash again would lock the user out.
    EXPECT_EQ(ReplaceEarlierPasswordForms(company.Provider()), 0);
}
