#pragma once
// The generator that hands out the LFDNR values of new rows (the shared
// "GEN_LFDNR"). The shared data module sets it at start-up; table objects of
// the main thread take it, objects of background threads bring their own.

class TSQLGenerator;

TSQLGenerator *DefaultLfdnrGenerator();
void SetDefaultLfdnrGenerator(TSQLGenerator *generator);
