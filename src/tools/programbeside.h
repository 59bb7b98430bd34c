#pragma once
// A program that the installation puts beside this one and that a menu
// entry starts (the import tool, Datanorm): its path in the program folder,
// which a test may replace with one of its own.
//
//   static TProgramBeside tool(QStringLiteral("import-von-rz7"));
//   tool.File();              // "<program folder>/import-von-rz7"
//   tool.Replace(testFile);   // answers the one before; empty: beside the program again

#include <QString>

class TProgramBeside {
public:
    explicit TProgramBeside(const QString &name) : FName(name) {}

    QString File() const;
    QString Replace(const QString &file);

private:
    QString FName;
    QString FReplaced;
};
