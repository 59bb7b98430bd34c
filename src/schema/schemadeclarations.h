#pragma once
// The declared structure of a company database: the 95 tables with their
// columns, keys and indices, put on a meta connection, and the rules that
// decide which of them the running product creates and keeps up to date.
//
// Typical use by the data module:
//
//   CreateSchemaTables(connection);              // once, at creation
//   ...
//   ApplyProductRules(connection, product);      // before every check
//   connection.CheckAllTables();

#include <QString>
#include <QStringList>

class TZNMetaConnection;

// Who opens the database: the product, its version and the switches of the
// data module that add tables to the check.
struct TSchemaProduct {
    enum TProduct { Program = 1, MailProduct = 2 };
    int Product = Program;
    int VersionMajor = 8;
    int VersionMinor = 5;
    bool WithImpAuftrag = false;   // imported orders (IMPAUFTRAG)
    bool WithCalendar = false;     // the calendar group outside the mail product
    bool WithSXPProtokoll = false; // the call log (SXPPROTOKOLL) outside the mail product

    // This program from version 9.0 on.
    bool IsProgram90() const;
    // The mail product from version 3.5 on.
    bool IsMail35() const;
};

// When a declared table is created and upgraded.
enum class TTableCreation {
    Always,             // by every product
    ImpAuftragSwitch,   // when WithImpAuftrag is on
    SXPProtokollSwitch, // when WithSXPProtokoll is on, and always in the mail product
    MailProduct,        // by the mail product
    CalendarGroup,      // by the mail product, or when WithCalendar is on
    MailProduct35,      // by the mail product from 3.5
    Program90,          // by this program from 9.0
    Program90OrMail35,  // by this program from 9.0 or the mail product from 3.5
};

constexpr int DeclaredTableCount = 96;

// The declared table names in declaration order.
QStringList SchemaTableNames();
// The creation rule of a declared table (case ignored); Always for an unknown name.
TTableCreation TableCreation(const QString &tableName);
bool TableTakesPart(TTableCreation creation, const TSchemaProduct &product);
// The declared tables that the product creates and keeps up to date, in declaration order.
QStringList TablesOfProduct(const TSchemaProduct &product);

// Adds the 95 declared tables to the connection in declaration order; the
// connection owns them. Call once per connection.
void CreateSchemaTables(TZNMetaConnection &connection);

// Marks the declarations for the product before a check: a table that the
// product does not create is skipped (every other one is taken in); the
// columns that only later versions have are ignored with their keys, and
// from version 9.0 of this program the article number and name columns and
// the article group name are widened.
void ApplyProductRules(TZNMetaConnection &connection, const TSchemaProduct &product);
