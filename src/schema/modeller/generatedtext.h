#pragma once
// Pieces of text that every file of the object modeller starts or divides with.

#include <string>

namespace Modeller {

// The note at the top of every file written: where it comes from, that it is
// written anew, and what adding a column takes.
std::string GeneratedNote();

// "// ---- name ------..." up to column 100.
std::string Banner(const std::string &name);

// One member function, defined in its class: on one line when it fits 120
// columns, else with the body on a line of its own.
std::string InlineFunction(const std::string &indent, const std::string &signature, const std::string &statement);

} // namespace Modeller
