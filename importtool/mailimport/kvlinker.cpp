/*
 * Keeps the links between records in per-type link tables, such as an e-mail's links to addresses,
 * and writes the contact dates, contact records and group memberships that follow from them. A
 * caller sets the source and target number and type on a linker, then calls an operation, which
 * works on whatever those fields hold at that moment. Source turns the source type into a table
 * and column name in the statement text, while values go in as bindings. Most operations run
 * inside Guard, which turns an exception into E_UNEXPECTED; InsertLink instead reports through its
 * succeeded flag and the text GetLastError returns.
 */
#include "importtool/mailimport/kvlinker.h"

#include "importtool/mailimport/mailsql.h"

#include "base/exceptions.h"
#include "db/znprovider.h"

namespace {

struct TLinkKind {
    int Type;
    const char *Name; // the link table is Name + "ZUORD", the source column Name + "LFDNR"
};

// The type numbers are also written to the ZIELTYP columns and appear as literals 10, 20 and 60
// further down, so a number cannot change here alone. Type 60, for example, gives the table
// EMAILSZUORD with the source column EMAILSLFDNR.
const TLinkKind kLinkKinds[] = {{10, "ADRESSEN"},  {20, "ANSPRECH"},  {30, "AUFGABEN"}, {40, "TERMINE"},
                                {50, "KONTAKTE"},  {60, "EMAILS"},    {70, "DOKUMENTE"}, {80, "TEXTE"},
                                {90, "PROJEKTE"},  {100, "AUFTRAG"},  {110, "ARTIKEL"},  {120, "OFFPOS"},
                                {130, "UMSATZ"}};

// Returns nullptr for a type that is not in the table, 0 included, so callers must test the result
// before building a name from it.
const char *KindName(int type)
{
    for (const TLinkKind &kind : kLinkKinds)
        if (kind.Type == type)
            return kind.Name;
    return nullptr;
}

// Only the tables a contact field is written to; any other name would
// reach the statement's text.
bool ContactTable(const QString &table)
{
    return table == QLatin1String("ADRESSEN") || table == QLatin1String("ANSPRECH");
}

// A column name cannot be bound as a parameter, so it is checked before it goes into the
// statement's text. Accepted are ASCII letters, digits and underscores, starting with a letter:
// "FELD_1" passes, while "1FELD", "_FELD", "A B" and the empty string do not.
bool PlainName(const QString &name)
{
    if (name.isEmpty() || !name.at(0).isLetter())
        return false;
    // isLetterOrNumber also accepts letters outside ASCII, hence the extra test on the code; an
    // umlaut in first place passes the check above and is turned down here.
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

// Trimming serves only the test: "  " becomes an empty QVariant, but " a " is passed on with its
// blanks.
QVariant BlankToNull(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

// Holds one current link as state between calls. The fields are not reset by an operation, so
// values left from an earlier call stay in effect until a setter, Clear or InsertLinks changes
// them.
class TzdKvLinker : public IzdKvLinker {
public:
    explicit TzdKvLinker(TZNDBProvider &provider) : FSql(provider) {}

    int GetQuelleLfdnr() const override { return FQuelleLfdnr; }
    int GetZielLfdnr() const override { return FZielLfdnr; }
    int GetQuellTyp() const override { return FQuellTyp; }
    int GetZielTyp() const override { return FZielTyp; }
    QString GetLinkText() const override { return FLinkText; }
    void SetQuelleLfdnr(int value) override { FQuelleLfdnr = value; }
    void SetZielLfdnr(int value) override { FZielLfdnr = value; }
    void SetQuellTyp(int value) override { FQuellTyp = value; }
    void SetZielTyp(int value) override { FZielTyp = value; }
    void SetLinkText(const QString &value) override { FLinkText = value; }

    // The text comes from InsertLink alone. An operation that fails inside Guard leaves it as it
    // was, so after E_UNEXPECTED it may be empty or belong to an earlier insert.
    TKvStatus GetLastError(QString &text) override
    {
        text = FLastError;
        return S_OK;
    }

    // Leaves FLastError in place, so the last insert's message can still be read afterwards.
    TKvStatus Clear() override
    {
        FQuelleLfdnr = FZielLfdnr = FQuellTyp = FZielTyp = 0;
        FLinkText.clear();
        return S_OK;
    }

    // Counts rows with the same source, target and target type; the link's text plays no part.
    // When the query throws, exists keeps the value the caller gave it.
    TKvStatus LinkExists(bool &exists) override
    {
        return Guard([&] {
            exists = FSql.Value(Source(QStringLiteral("SELECT COUNT(LFDNR)\r\n\tFROM %0\r\nWHERE %1 = :QUELLE AND\r\n"
                                                      "      ZIELLFDNR = :ZIEL AND\r\n      ZIELTYP = :ZIELTYP")),
                                {{"QUELLE", FQuelleLfdnr}, {"ZIEL", FZielLfdnr}, {"ZIELTYP", FZielTyp}})
                         .toInt()
                     > 0;
        });
    }

    // The status is S_OK even when nothing was inserted, so callers must look at succeeded. MASTER
    // becomes 1 for the first link of a source, whatever its target type, and 0 for later ones: a
    // mail linked to an address and then to a project has its master on the address. Existing
    // links are not checked here; LinkExists does that.
    TKvStatus InsertLink(bool &succeeded) override
    {
        FLastError.clear();
        succeeded = false;
        if (FQuelleLfdnr == 0 || FZielLfdnr == 0) {
            FLastError = QStringLiteral("Quelle oder Ziel ist 0");
            return S_OK;
        }
        // Source is called inside the try as well, so an unknown source type ends up as a message
        // in FLastError just like a database error.
        try {
            // MASTER is computed in the statement, before its row goes in.
            FSql.Exec(Source(QStringLiteral("INSERT INTO %0\r\n  (LFDNR, %1, ZIELLFDNR, ZIELTYP, MASTER, TEXT)\r\nVALUES\r\n"
                                            "  (GEN_ID(GEN_LFDNR, 1), :QUELLE, :ZIEL, :ZIELTYP,\r\n"
                                            "   (SELECT IIF(COUNT(*) = 0, 1, 0) FROM %0 WHERE %1 = :QUELLE2), :TEXT)")),
                      {{"QUELLE", FQuelleLfdnr},
                       {"ZIEL", FZielLfdnr},
                       {"ZIELTYP", FZielTyp},
                       {"QUELLE2", FQuelleLfdnr},
                       {"TEXT", BlankToNull(FLinkText)}});
            succeeded = true;
        } catch (const Exception &e) {
            FLastError = e.Message();
        } catch (const std::exception &e) {
            FLastError = QString::fromUtf8(e.what());
        }
        return S_OK;
    }

    // Links the source to each target in turn with the current target type and text, and stops
    // inserting at the first failure. Rows inserted before it are not undone here, and FLastError
    // keeps the failing insert's message. An empty list counts as success.
    TKvStatus InsertLinks(const std::vector<qint64> &targets, bool &succeeded) override
    {
        succeeded = true;
        for (qint64 target : targets) {
            // Only the low 32 bits of a target are used: 0x100000005 becomes 5, and 0x100000000
            // becomes 0, which InsertLink rejects.
            FZielLfdnr = int(quint32(quint64(target) & 0xFFFFFFFFu));
            // After a failure the loop runs on without inserting, so FZielLfdnr still ends on the
            // last target of the list.
            if (!succeeded)
                continue;
            const TKvStatus status = InsertLink(succeeded);
            if (status != S_OK)
                return status;
        }
        return S_OK;
    }

    // Here FZielLfdnr is not a link target but the number of another source record of the same
    // type, which receives a copy of every link of FQuelleLfdnr, with target type, MASTER and
    // text. With source 5 and target 9, the links of 5 are repeated under 9. Links that 9 already
    // has are neither removed nor compared.
    TKvStatus CopyLink() override
    {
        return Guard([&] {
            FSql.Exec(Source(QStringLiteral("INSERT INTO %0\r\n(\r\n  LFDNR,\r\n  %1,\r\n  ZIELLFDNR,\r\n  ZIELTYP,\r\n"
                                            "  MASTER,\r\n  TEXT\r\n)\r\nSELECT Gen_id(GEN_LFDNR,  1),\r\n"
                                            "       CAST(:ZIEL AS INTEGER),\r\n       ZIELLFDNR,\r\n       ZIELTYP,\r\n"
                                            "       MASTER,\r\n       TEXT\r\n\tFROM %0\r\nWHERE %1 = :QUELLE")),
                      {{"QUELLE", FQuelleLfdnr}, {"ZIEL", FZielLfdnr}});
        });
    }

    TKvStatus DeleteLink() override
    {
        return Guard([&] {
            FSql.Exec(Source(QStringLiteral("DELETE FROM %0\r\nWHERE %1 = :QUELLE AND\r\n      ZIELLFDNR = :ZIEL AND\r\n"
                                            "      ZIELTYP = :ZIELTYP")),
                      {{"QUELLE", FQuelleLfdnr}, {"ZIEL", FZielLfdnr}, {"ZIELTYP", FZielTyp}});
        });
    }

    // Removes the source's links to one target type, whatever their target number.
    TKvStatus DeleteAllTypedLinks() override
    {
        return Guard([&] {
            const QString sql = Source(QStringLiteral("DELETE FROM %0\r\nWHERE %1 = :QUELLE AND\r\n      ZIELTYP = :ZIELTYP"));
            FSql.Exec(sql, {{"QUELLE", FQuelleLfdnr}, {"ZIELTYP", FZielTyp}});
            // An e-mail's contact persons belong to its addresses.
            if (FQuellTyp == 60 && FZielTyp == 10)
                FSql.Exec(sql, {{"QUELLE", FQuelleLfdnr}, {"ZIELTYP", 20}});
        });
    }

    TKvStatus DeleteAllLinks() override
    {
        return Guard([&] { FSql.Exec(Source(QStringLiteral("DELETE FROM %0\r\nWHERE %1 = :QUELLE")), {{"QUELLE", FQuelleLfdnr}}); });
    }

    // Uses the zielTyp argument, not FZielTyp; 0 counts the links to targets of all types. On
    // failure count stays untouched.
    TKvStatus GetLinkCount(int zielTyp, int &count) override
    {
        return Guard([&] {
            if (zielTyp != 0)
                count = FSql.Value(Source(QStringLiteral("SELECT COUNT(LFDNR)\r\n\tFROM %0\r\nWHERE %1 = :QUELLE AND\r\n"
                                                         "      ZIELTYP = :ZIELTYP")),
                                   {{"QUELLE", FQuelleLfdnr}, {"ZIELTYP", zielTyp}})
                            .toInt();
            else
                count = FSql.Value(Source(QStringLiteral("SELECT COUNT(LFDNR)\r\n\tFROM %0\r\nWHERE %1 = :QUELLE")),
                                   {{"QUELLE", FQuelleLfdnr}})
                            .toInt();
        });
    }

    // Sets the field on each record the source is linked to with the given target type. Table and
    // zielTyp must belong together, since the link's ZIELLFDNR is compared with that table's
    // LFDNR; the two methods below pass matching pairs. A rejected name throws inside Guard, so
    // the caller gets E_UNEXPECTED and nothing is written.
    TKvStatus UpdateContactField(const QString &tableName, const QString &fieldName, int zielTyp,
                                 const QDateTime &moment) override
    {
        return Guard([&] {
            if (!ContactTable(tableName) || !PlainName(fieldName))
                throw Exception(QStringLiteral("Ungültige Spalte: %1.%2").arg(tableName, fieldName));
            // arg fills the lowest-numbered markers first, so Source must have replaced %0 and %1
            // before it runs; otherwise the table name would land in the wrong place.
            FSql.Exec(Source(QStringLiteral("UPDATE %2 A\r\nSET A.%3 = :MOMENT\r\n"
                                            "WHERE A.LFDNR IN (SELECT Z.ZIELLFDNR\r\n                  FROM %0 Z\r\n"
                                            "                  WHERE Z.%1 = :QUELLE AND\r\n"
                                            "                        Z.ZIELTYP = :ZIELTYP)"))
                          .arg(tableName, fieldName),
                      {{"MOMENT", moment}, {"QUELLE", FQuelleLfdnr}, {"ZIELTYP", zielTyp}});
        });
    }

    TKvStatus UpdateAddressContactField(const QString &fieldName, const QDateTime &moment) override
    {
        return UpdateContactField(QStringLiteral("ADRESSEN"), fieldName, 10, moment);
    }

    TKvStatus UpdateCPContactField(const QString &fieldName, const QDateTime &moment) override
    {
        return UpdateContactField(QStringLiteral("ANSPRECH"), fieldName, 20, moment);
    }

    // Adds a contact record for each address the source is linked to, unless one with the same
    // address, kind, date, employee and direction is there already. For an e-mail source, those
    // contacts are then linked back to the mail.
    TKvStatus NewAddressContact(const QString &anlass, const QString &kontaktart, const QDateTime &datum, int prioritaet,
                                const QString &eingangAusgang, const QString &mitarbeiter) override
    {
        return Guard([&] {
            // The current time is read once and shared by both statements. Reading it again for
            // the second would give a different moment, and the contacts just inserted would not
            // be found.
            const QDateTime when = datum.isValid() ? datum : QDateTime::currentDateTime();
            // These values identify a contact in both statements. D1 and D2 are the same moment
            // because the insert writes DATUM and ANGELEGTAM from one value, just as M1 and M2
            // both stand for the employee.
            const TBindings match = {{"D1", when}, {"M1", mitarbeiter}, {"E1", eingangAusgang}, {"D2", when}, {"M2", mitarbeiter}};
            TBindings values = {{"QUELLE", FQuelleLfdnr},
                                {"PRIO", prioritaet},
                                {"DATUM", when},
                                {"MITARBEITER", mitarbeiter},
                                {"ANLASS", anlass == QLatin1String("\t") ? QVariant() : QVariant(anlass)},
                                {"KONTAKTART", kontaktart.isEmpty() ? QVariant() : QVariant(kontaktart)},
                                {"EA", eingangAusgang}};
            values += match;
            FSql.Exec(Source(QStringLiteral(
                          "INSERT INTO KONTAKTE\r\n  (LFDNR, ADRESSENLFDNR, ART, PRIORITAET, ERLEDIGT, DATUM, MITARBEITER,\r\n"
                          "   ANLASS, KONTAKTART, EINGANGAUSGANG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON)\r\n"
                          "SELECT GEN_ID(GEN_LFDNR, 1), ADRESSEN.LFDNR, ADRESSEN.ART, CAST(:PRIO AS INTEGER), 'N',\r\n"
                          "       CAST(:DATUM AS TIMESTAMP), CAST(:MITARBEITER AS VARCHAR(3)), CAST(:ANLASS AS VARCHAR(40)),\r\n"
                          "       CAST(:KONTAKTART AS VARCHAR(20)), CAST(:EA AS VARCHAR(1)), CAST(:DATUM AS TIMESTAMP),\r\n"
                          "       CAST(:MITARBEITER AS VARCHAR(3)), CAST(:DATUM AS TIMESTAMP), CAST(:MITARBEITER AS VARCHAR(3))\r\n"
                          "FROM ADRESSEN,\r\n     %0\r\nWHERE %0.%1 = :QUELLE AND\r\n      %0.ZIELTYP = 10 AND\r\n"
                          "      ADRESSEN.LFDNR = %0.ZIELLFDNR AND\r\n"
                          "      NOT EXISTS(SELECT KONTAKTE.LFDNR\r\n                 FROM KONTAKTE\r\n"
                          "                 WHERE KONTAKTE.ADRESSENLFDNR = ADRESSEN.LFDNR AND\r\n"
                          "                       KONTAKTE.ART = ADRESSEN.ART AND\r\n"
                          "                       KONTAKTE.DATUM = :D1 AND\r\n"
                          "                       KONTAKTE.MITARBEITER = :M1 AND\r\n"
                          "                       KONTAKTE.EINGANGAUSGANG = :E1 AND\r\n"
                          "                       KONTAKTE.ANGELEGTAM = :D2 AND\r\n"
                          "                       KONTAKTE.ANGELEGTVON = :M2)")),
                      values);
            // Leaves only the lambda; Guard still returns S_OK.
            if (FQuellTyp != 60)
                return;
            // Finds the contacts by their values instead of by generated numbers, so contacts that
            // the first statement skipped as present are linked too. In the new row the contact is
            // the source and the mail the target with type 60; NOT EXISTS keeps a repeated call
            // with the same date from adding a second link.
            FSql.Exec(Source(QStringLiteral(
                          "INSERT INTO KONTAKTEZUORD\r\n  (LFDNR, KONTAKTELFDNR, ZIELLFDNR, ZIELTYP, MASTER)\r\n"
                          "SELECT GEN_ID(GEN_LFDNR,  1), KONTAKTE.LFDNR, %0.%1, 60, 0\r\n"
                          "FROM %0,\r\n     ADRESSEN,\r\n     KONTAKTE\r\nWHERE %0.%1 = :QUELLE AND\r\n"
                          "      %0.ZIELTYP = 10 AND\r\n      ADRESSEN.LFDNR = %0.ZIELLFDNR AND\r\n"
                          "      KONTAKTE.ADRESSENLFDNR = ADRESSEN.LFDNR AND\r\n      KONTAKTE.ART = ADRESSEN.ART AND\r\n"
                          "      KONTAKTE.DATUM = :D1 AND\r\n      KONTAKTE.MITARBEITER = :M1 AND\r\n"
                          "      KONTAKTE.EINGANGAUSGANG = :E1 AND\r\n      KONTAKTE.ANGELEGTAM = :D2 AND\r\n"
                          "      KONTAKTE.ANGELEGTVON = :M2 AND\r\n"
                          "      NOT EXISTS(SELECT KONTAKTEZUORD.LFDNR\r\n                 FROM KONTAKTEZUORD\r\n"
                          "                 WHERE KONTAKTEZUORD.KONTAKTELFDNR = KONTAKTE.LFDNR AND\r\n"
                          "                       KONTAKTEZUORD.ZIELLFDNR = %0.%1 AND\r\n"
                          "                       KONTAKTEZUORD.ZIELTYP = 60)")),
                      TBindings{{"QUELLE", FQuelleLfdnr}} + match);
        });
    }

    // Puts every linked address into each of the given groups, leaving out memberships that exist.
    // Each address has its own transaction: if its second group fails, its first is rolled back
    // too, while other addresses keep theirs. Such a failure is not reported, so S_OK does not
    // prove that all memberships were written.
    TKvStatus NewAddressGrouplinks(const std::vector<qint64> &groups, qint64 benutzerLfdnr) override
    {
        return Guard([&] {
            const QList<QVariant> addresses =
                FSql.Get(Source(QStringLiteral("SELECT ZIELLFDNR\r\n\tFROM %0\r\nWHERE %1 = :QUELLE AND ZIELTYP = 10")))
                    .Column({{"QUELLE", FQuelleLfdnr}});
            // Cut to three characters to fit the VARCHAR(3) in the statement; a number of 0 or
            // less gives an empty text, which BlankToNull turns into an empty QVariant.
            const QString user = benutzerLfdnr > 0 ? QString::number(benutzerLfdnr).left(3) : QString();
            TZNDBProvider &provider = FSql.Provider();
            for (const QVariant &address : addresses) {
                provider.StartTransaction();
                try {
                    // RDB$DATABASE holds exactly one row, so the SELECT yields one row to insert,
                    // or none when the membership exists. A group listed twice is therefore added
                    // once.
                    for (qint64 group : groups)
                        FSql.Get(QStringLiteral(
                                     "INSERT INTO GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR, ZUORDNUNGSDATUM, ANGELEGTAM, ANGELEGTVON)\r\n"
                                     "SELECT GEN_ID(GEN_LFDNR, 1), CAST(:ADRESSE AS INTEGER), CAST(:GRUPPE AS INTEGER),\r\n"
                                     "       CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, CAST(:BENUTZER AS VARCHAR(3))\r\n"
                                     "FROM RDB$DATABASE\r\nWHERE NOT EXISTS(SELECT G.LFDNR FROM GRZUORD G\r\n"
                                     "                 WHERE G.KUNDENLFDNR = :ADRESSE2 AND G.GRUPPELFDNR = :GRUPPE2)"))
                            .Exec({{"ADRESSE", address}, {"GRUPPE", group}, {"BENUTZER", BlankToNull(user)},
                                   {"ADRESSE2", address}, {"GRUPPE2", group}});
                    provider.Commit();
                } catch (const std::exception &) {
                    // This address stays as it was; the next one gets its groups.
                    provider.Rollback();
                }
            }
        });
    }

private:
    // The statement with the link table and source column of the source's type.
    QString Source(const QString &sql) const
    {
        // An unknown type must stop here, because the name functions would return empty strings
        // and leave a statement without a table.
        const char *name = KindName(FQuellTyp);
        if (!name)
            throw Exception(QStringLiteral("Unbekannter Verknüpfungstyp %1").arg(FQuellTyp));
        // Every occurrence is replaced, so a statement may use %0 and %1 repeatedly. Higher
        // markers such as %2 are left for the caller to fill.
        return QString(sql).replace(QLatin1String("%0"), GetLinkTablename(FQuellTyp))
            .replace(QLatin1String("%1"), GetLinkFieldname(FQuellTyp));
    }

    // Drops the exception's text and keeps only the fact of failure. Results that an action
    // assigns after its query are therefore not set when the query throws.
    template <typename Action>
    TKvStatus Guard(Action &&action)
    {
        try {
            action();
            return S_OK;
        } catch (...) {
            return E_UNEXPECTED;
        }
    }

    TStatementCache FSql;
    // 0 means not set: InsertLink refuses a source or target number of 0, and a source type of 0
    // makes Source throw.
    int FQuelleLfdnr = 0, FZielLfdnr = 0, FQuellTyp = 0, FZielTyp = 0;
    QString FLinkText;
    QString FLastError;
};

} // namespace

// Gives an empty string for an unknown type, so callers that build SQL from it need their own
// check, as Source has.
QString GetLinkTablename(int type)
{
    const char *name = KindName(type);
    return name ? QLatin1String(name) + QStringLiteral("ZUORD") : QString();
}

QString GetLinkFieldname(int type)
{
    const char *name = KindName(type);
    return name ? QLatin1String(name) + QStringLiteral("LFDNR") : QString();
}

// Each call creates a separate linker with its own fields and statement cache, so setting a source
// on one does not affect another.
std::shared_ptr<IzdKvLinker> NewKvLinker(TZNDBProvider &provider)
{
    return std::make_shared<TzdKvLinker>(provider);
}
