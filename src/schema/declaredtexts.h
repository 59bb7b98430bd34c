#pragma once
// The texts of the declared tables as the meta tables take them. The
// declarations are fixed for the run of the program and each data module
// (each open of a company) builds its tables from them: the texts are
// converted once, the tables share them.

#include "schema/schemadata.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TDeclaredColumnTexts {
    QString Name, Ver, Label, Remark, Default, AfterCreate;
};

struct TDeclaredKeyTexts {
    QString Name, Desttable, BeforeCreate, Remark;
    QStringList Fields, Destfields;
};

struct TDeclaredIndexTexts {
    QString Name, Remark, Expression;
    QStringList Fields;
};

struct TDeclaredTableTexts {
    QString Name, Nickname, Remark;
    std::vector<TDeclaredColumnTexts> Columns; // in the order of the declaration
    std::vector<TDeclaredKeyTexts> Keys;
    std::vector<TDeclaredIndexTexts> Indices;
    QStringList Dependencies; // "COLUMN=PROCEDURE"
};

// The texts of a declared table (one of SchemaData::DeclaredTables()).
const TDeclaredTableTexts &DeclaredTexts(const SchemaData::TTableDecl &table);

// A declared text: an empty one comes out empty, not null.
QString DeclText(const char *text);
