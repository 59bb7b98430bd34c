#pragma once
// The number range of new article numbers (generator GEN_ARTNR). The shared
// data module's generator serves unless one was set here (a test's own, or a
// background thread's on its own connection).

class TSQLGenerator;

// None when neither was set nor a data module exists.
TSQLGenerator *ArtnrGenerator();
// None restores the data module's generator.
void SetArtnrGenerator(TSQLGenerator *generator);
