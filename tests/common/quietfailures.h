#pragma once
// Lets a test provoke the answerer's failure without failing itself.

#include "base/zdmsgboxscript.h"

struct TQuietFailures {
    TQuietFailures() : FPrevious(TScriptedAnswerer::SetFailureHandler(nullptr)) {}
    ~TQuietFailures() { TScriptedAnswerer::SetFailureHandler(FPrevious); }
    TScriptedAnswerer::TFailureHandler FPrevious;
};
