#pragma once
// What the finance subject brings into the program through the module
// registry: the banking window and its opening in a mode (ServiceBanking).

void RegisterFinanceModule();
