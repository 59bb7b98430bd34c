// Every test starts with an empty module registry: whatever a test
// registered (a module, a stand-in window class, a service) is forgotten
// when it ends, so no test depends on another's registrations and none has
// to undo its own.

#include "forms/moduleregistry.h"

#include <gtest/gtest.h>

namespace {

class TModuleRegistryReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { ModuleRegistry().Reset(); }
};

// Linked into the test program as an object file, so this runs before main.
const bool kResetInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TModuleRegistryReset);
    return true;
}();

} // namespace
