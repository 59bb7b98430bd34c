/*
 * Reads an exception's class name and text for display.
 */
#include "base/exceptionname.h"

#include "base/exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

QString ExceptionClassName(const std::exception &e)
{
    // Through the reference, typeid yields the class actually thrown, since std::exception is
    // polymorphic.
    const char *mangled = typeid(e).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    // The demangler allocates with malloc; the name is already copied, and free accepts null.
    std::free(demangled);
    return name;
}

QString ExceptionText(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Exception *>(&e))
        return own->Message();
    return QString::fromUtf8(e.what());
}
