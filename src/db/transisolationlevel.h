#pragma once
// The isolation level of a transaction, as the provider sets it and the
// connections of both access layers carry it.

enum class TTransIsolationLevel { xilREADCOMMITTED, xilREPEATABLEREAD, xilDIRTYREAD, xilCUSTOM };
