/*
 * Converts the declared tables' char texts to Qt strings once and hands out references to the
 * result. The first request converts every declared table into one map; later requests only look
 * up there.
 */
#include "schema/declaredtexts.h"

#include "schema/schemalookup.h"

#include <unordered_map>

QString DeclText(const char *text)
{
    return QString::fromUtf8(text);
}

namespace {

TDeclaredTableTexts TextsOf(const SchemaData::TTableDecl &decl)
{
    // The four empty braces are Columns, Keys, Indices and Dependencies, filled below; the values
    // are positional, so their order must follow the struct's.
    TDeclaredTableTexts texts{DeclText(decl.Name), DeclText(decl.Nickname), DeclText(decl.Remark), {}, {}, {}, {}};
    for (const SchemaData::TColumnDecl &column : decl.Columns)
        texts.Columns.push_back({DeclText(column.Name), DeclText(column.Ver), DeclText(column.Label),
                                 DeclText(column.Remark), DeclText(column.Default), DeclText(column.AfterCreate)});
    for (const SchemaData::TKeyDecl &key : decl.Keys)
        texts.Keys.push_back({DeclText(key.Name), DeclText(key.Desttable), DeclText(key.BeforeCreate),
                              DeclText(key.Remark), SchemaData::SplitNames(key.Fields),
                              SchemaData::SplitNames(key.Destfields)});
    for (const SchemaData::TIndexDecl &index : decl.Indices)
        texts.Indices.push_back({DeclText(index.Name), DeclText(index.Remark), DeclText(index.Expression),
                                 SchemaData::SplitNames(index.Fields)});
    for (const SchemaData::TDependencyDecl &dependency : decl.Dependencies)
        texts.Dependencies << DeclText(dependency.Column) + u'=' + DeclText(dependency.Procedure);
    return texts;
}

using TAllTexts = std::unordered_map<const SchemaData::TTableDecl *, TDeclaredTableTexts>;

TAllTexts AllTexts()
{
    TAllTexts all;
    for (const SchemaData::TTableDecl *table : SchemaData::DeclaredTables())
        all.emplace(table, TextsOf(*table));
    return all;
}

} // namespace

const TDeclaredTableTexts &DeclaredTexts(const SchemaData::TTableDecl &table)
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // The lookup goes by address: a copy of a declaration is not found, and at() throws
    // std::out_of_range.
    static const TAllTexts all = AllTexts();
    return all.at(&table);
}
