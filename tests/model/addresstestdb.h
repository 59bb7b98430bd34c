#pragma once
// The address objects on a copy of the database with every table: the
// logged-in user's short code set (new rows and marks carry it), helpers
// that write rows behind the objects' back and read them back.

#include "schemasupport/tableclasstestdb.h"

#include "db/prgdata.h"

#include <gtest/gtest.h>

class AddressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPreviousUser = PrgData().BenutzerKuerzel;
        PrgData().BenutzerKuerzel = QStringLiteral("ADM");
        Data = std::make_unique<TTableClassDatabase>();
    }
    void TearDown() override
    {
        Data.reset();
        PrgData().BenutzerKuerzel = FPreviousUser;
    }

    TSchemaTestDatabase &Db() { return Data->Db; }
    void Exec(const QString &script) { Data->Db.Exec(script); }
    QVariant Value(const QString &sql) { return Data->Db.Value(sql); }
    QStringList Column(const QString &sql) { return Data->Db.Column(sql); }
    // An address row of that kind and number (LFDNR as given); quotes in the
    // texts are doubled, so a test can store any text.
    void AddAdresse(int lfdnr, const QString &art, const QString &nr, const QString &name = QString())
    {
        const auto quoted = [](QString text) { return text.replace(u'\'', QStringLiteral("''")); };
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (%1, '%2', '%3', '%4')")
                 .arg(lfdnr)
                 .arg(quoted(art), quoted(nr), quoted(name)));
    }
    // A group; returns its LFDNR.
    void AddGruppe(int lfdnr, const QString &kurzbez)
    {
        Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ) values (%1, '%2')").arg(lfdnr).arg(kurzbez));
    }
    void Assign(int lfdnr, int adresse, int gruppe)
    {
        Exec(QStringLiteral("insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (%1, %2, %3)")
                 .arg(lfdnr)
                 .arg(adresse)
                 .arg(gruppe));
    }
    // The short names of the address's groups, sorted.
    QStringList GruppenOf(int adresse)
    {
        return Column(QStringLiteral("select G.KURZBEZ from GRZUORD Z join GRUPPEN G on G.LFDNR = Z.GRUPPELFDNR "
                                     "where Z.KUNDENLFDNR = %1 order by G.KURZBEZ")
                          .arg(adresse));
    }

    std::unique_ptr<TTableClassDatabase> Data;

private:
    QString FPreviousUser;
};
