/*
 * Keeps one pointer for the whole process; the generator behind it stays its owner's and must
 * outlive its use here.
 */
#include "model/artnrgenerator.h"

#include "schema/dmbtkv.h"

namespace {

TSQLGenerator *&ArtnrChosen()
{
    static TSQLGenerator *generator = nullptr;
    return generator;
}

} // namespace

TSQLGenerator *ArtnrGenerator()
{
    if (ArtnrChosen())
        return ArtnrChosen();
    return dmBTKV ? &dmBTKV->sgenArtnr : nullptr;
}

void SetArtnrGenerator(TSQLGenerator *generator)
{
    ArtnrChosen() = generator;
}
