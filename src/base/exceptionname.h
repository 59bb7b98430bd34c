#pragma once
// The class name and the text of an exception as messages show them
// ("EzdShellExecError", its German text), for the reports that name both.

#include <QString>
#include <exception>

QString ExceptionClassName(const std::exception &e);
// The message of the program's exceptions, else what() read as UTF-8.
QString ExceptionText(const std::exception &e);
