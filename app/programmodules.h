#pragma once
// Every subject module of the program, registered in the module registry
// before the main window is made (forms/moduleregistry.h).

void RegisterProgramModules();
