#pragma once
// The number generators of a company database: one Firebird generator (with
// a stored procedure of the same name) per number range. The data module
// holds one TSQLGenerator per entry; a document-number generator that is
// created in a run starts at its first number.

#include <QString>
#include <vector>

struct TSchemaGenerator {
    QString Component;     // name of the generator component ("sgenAtrRGNr")
    QString Generatorname; // the Firebird generator ("GEN_ATRRGNR")
    int FirstNumber = 0;   // the first number drawn after creation; 0: none set
};

constexpr int DeclaredGeneratorCount = 16;

// The record-number generator that every table object without a generator of its own uses.
inline constexpr const char16_t *LfdnrGeneratorName = u"GEN_LFDNR";

// All 16, record numbers first.
const std::vector<TSchemaGenerator> &SchemaGenerators();

class TSQLGenerator;
class TZNDBProvider;
// Sets the generator up for the declared range on the provider: its name,
// and its first number when the range is created by it.
void ConfigureSchemaGenerator(TSQLGenerator &generator, const TSchemaGenerator &declared, TZNDBProvider *provider);
