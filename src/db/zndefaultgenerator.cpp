/*
 * Keeps one process-wide generator pointer in an atomic, null until the setter runs; it never
 * deletes the generator.
 */
#include "db/zndefaultgenerator.h"

#include <atomic>

namespace {

std::atomic<TSQLGenerator *> &Generator()
{
    static std::atomic<TSQLGenerator *> generator{nullptr};
    return generator;
}

} // namespace

TSQLGenerator *DefaultLfdnrGenerator()
{
    return Generator().load();
}

void SetDefaultLfdnrGenerator(TSQLGenerator *generator)
{
    Generator().store(generator);
}
