/*
 * Checks the helpers that build SQL text and the error type that carries a server's codes. The
 * text tests compare joined names, values and quoted literals. The error constants are then
 * compared with those of ibase.h, and the classification test builds its errors by hand from the
 * same constants, so it needs no server. Each of those errors goes through four predicates, so a
 * table row says both what an error counts as and what it must not count as.
 */
#include "base/dberror.h"
#include "base/formatsettings.h"
#include "base/zndb.h"

#include <ibase.h>
#include <gtest/gtest.h>

TEST(DatabaseTextHelpers, JoinNamesAndValues)
{
    EXPECT_EQ(dbeq("LFDNR", ":LFDNR"), "LFDNR=:LFDNR");
    // This value lies outside the 32-bit range, so narrowing it to int on the way would change the
    // text.
    EXPECT_EQ(dbeq("LFDNR", qint64(-12345678901)), "LFDNR=-12345678901");
    // The setting outlasts this statement, so it is reset after the check. EXPECT_EQ goes on after
    // a failed comparison, which keeps the reset reachable.
    FormatSettings().DecimalSeparator = u','; // the locale never reaches SQL text
    EXPECT_EQ(dbeq("PREIS", TBcd::Parse("-1234.50")), "PREIS=-1234.5");
    ResetFormatSettings();
    EXPECT_EQ(dbpeq("NAME", "P1"), "NAME=:P1");
    // An empty parameter name falls back to the field name, just as leaving it out does.
    EXPECT_EQ(dbpeq("NAME", ""), "NAME=:NAME");
    EXPECT_EQ(dbpeq("NAME"), "NAME=:NAME");
    EXPECT_EQ(dbTbFld("ADRESSEN", "LFDNR"), "ADRESSEN.LFDNR");
    EXPECT_EQ(dbkomma({"a", "b", "c"}), "a,b,c");
    EXPECT_EQ(dbkomma({"a"}), "a");
    EXPECT_EQ(dbkomma({}), "");
    EXPECT_EQ(GetBDEVersion(), 0);
}

TEST(DatabaseTextHelpers, StringLiteralsKeepTheirContent)
{
    EXPECT_EQ(dbstr("O'Neill"), "'O''Neill'");
    EXPECT_EQ(dbstr(""), "''");
    EXPECT_EQ(dbstr("x' or '1'='1"), "'x'' or ''1''=''1'");
    // Two quotes are doubled to four, and the enclosing pair makes six.
    EXPECT_EQ(dbstr("''"), "''''''");
}

TEST(DatabaseErrors, CodesAreFirebirdsOwn)
{
    EXPECT_EQ(iscDeadlock, isc_deadlock);
    EXPECT_EQ(iscLockConflict, isc_lock_conflict);
    EXPECT_EQ(iscNotValid, isc_not_valid);
    EXPECT_EQ(iscNoDup, isc_no_dup);
    EXPECT_EQ(iscUpdateConflict, isc_update_conflict);
    EXPECT_EQ(iscForeignKey, isc_foreign_key);
    EXPECT_EQ(iscLockTimeout, isc_lock_timeout);
    EXPECT_EQ(iscCheckConstraint, isc_check_constraint);
    EXPECT_EQ(iscUniqueKeyViolation, isc_unique_key_violation);
}

TEST(DatabaseErrors, ClassifiedByCodeAndConstraintName)
{
    // The next four errors are all duplicates with SQL code -803. The ending of the constraint
    // name tells them apart: _PK is a primary key and _UK a unique key in either letter case,
    // while INTEG_12 is neither.
    const EDatabaseError pk("violation", iscUniqueKeyViolation, -803, {iscUniqueKeyViolation}, "ADRESSEN_PK");
    const EDatabaseError uk("violation", iscUniqueKeyViolation, -803, {iscUniqueKeyViolation}, "artean_ean_uk");
    const EDatabaseError ukIndex("duplicate", iscNoDup, -803, {iscNoDup}, "ARTIKEL_UK");
    const EDatabaseError otherUnique("violation", iscUniqueKeyViolation, -803, {iscUniqueKeyViolation}, "INTEG_12");
    const EDatabaseError fk("violation", iscForeignKey, -530, {iscForeignKey}, "ARTIKEL_LAGERLFDNR_FK");
    const EDatabaseError lock("lock", iscLockConflict, -901, {iscLockConflict, 335544878});
    const EDatabaseError update("deadlock", iscDeadlock, -913, {iscDeadlock, iscUpdateConflict});
    const EDatabaseError timeout("lock", iscLockTimeout, -901, {iscLockTimeout});
    // Message texts mention key names too: they must not decide.
    const EDatabaseError check("CHECK on ADRESSEN_PK_LOCK_UK", iscCheckConstraint, -297, {iscCheckConstraint},
                               "ADRESSEN_CHK");
    // The name alone is not enough either: it ends in _PK, but the code is no unique violation, so
    // all four predicates must say no.
    const EDatabaseError pkNamedInOtherError("ADRESSEN_PK", iscNotValid, -625, {iscNotValid}, "ADRESSEN_PK");
    const Exception plain("violation of PRIMARY KEY constraint \"ADRESSEN_PK\": lock conflict _UK _FK");
    const std::runtime_error foreign("ADRESSEN_PK");

    // The reference keeps the dynamic type of each error, which a copy into std::exception would
    // cut off. The errors must therefore outlive the table.
    struct Case { const char *name; const std::exception &e; bool pk, uk, fk, lock; };
    const Case cases[] = {
        {"pk", pk, true, false, false, false},
        {"uk", uk, false, true, false, false},
        {"uk index", ukIndex, false, true, false, false},
        {"unnamed unique", otherUnique, false, false, false, false},
        {"fk", fk, false, false, true, false},
        {"lock", lock, false, false, false, true},
        {"update conflict", update, false, false, false, true},
        {"lock time-out", timeout, false, false, false, true},
        {"check", check, false, false, false, false},
        {"not valid", pkNamedInOtherError, false, false, false, false},
        {"plain exception", plain, false, false, false, false},
        {"std exception", foreign, false, false, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsPrimaryKeyException(c.e), c.pk) << c.name;
        EXPECT_EQ(IsUniqueException(c.e), c.uk) << c.name;
        EXPECT_EQ(IsForeignKeyException(c.e), c.fk) << c.name;
        EXPECT_EQ(IsLockException(c.e), c.lock) << c.name;
    }
}

TEST(DatabaseErrors, CarriesTheServersData)
{
    try {
        throw EDatabaseError("Fehler", iscForeignKey, -530, {iscForeignKey, 335544382}, "X_FK");
    } catch (const Exception &e) {
        const auto *db = dynamic_cast<const EDatabaseError *>(&e);
        // Stops the test here on a null pointer, as the lines below dereference it.
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->Message(), "Fehler");
        EXPECT_EQ(db->IscCode(), iscForeignKey);
        EXPECT_EQ(db->SqlCode(), -530);
        EXPECT_EQ(db->GdsCodes(), (QList<qint64>{iscForeignKey, 335544382}));
        EXPECT_EQ(db->ConstraintName(), "X_FK");
    }
}
