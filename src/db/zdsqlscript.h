#pragma once
// The SQL scripts of the program's server objects (procedures, triggers,
// external functions) end with a checksum line "/* 2B4 */": the sum over the
// body of position times character code (StrToOrd, Windows-1252 codes) in
// upper-case hexadecimal. The body is every line before it, each ending with
// CR LF. A script whose text was changed without a new checksum line is not
// run.
//
//   "abc" + CR LF + "/* 2B4 */"   body "abc\r\n": 1*97 + 2*98 + 3*99 + 4*13 + 5*10 = 692 = 0x2B4

#include <QString>

struct TSQLScriptParts {
    QString Body;         // the lines before the checksum line, each with CR LF
    QString ChecksumText; // the last line without "/*", "*/" and blanks
    bool HasChecksumLine = false; // the last line is a comment holding a hexadecimal number
};

// Lines end at CR, LF or CR LF; a line break at the end opens no new line.
TSQLScriptParts SplitSQLScriptChecksum(const QString &text);
// The checksum of a body in upper-case hexadecimal without leading zeros.
QString SQLScriptChecksum(const QString &body);
// The lines of a script with their checksum line (for writing new scripts).
QString AddSQLScriptChecksum(const QString &lines);

// The script "<type>/<name>" of the program's resources (":/SQL/UDF_LOWER"),
// its name matched without regard to case, read as Windows-1252 text.
// Raises EResNotFound when there is none.
QString LoadSQLResource(const QString &name, const QString &type = QStringLiteral("SQL"));
