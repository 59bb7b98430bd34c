#pragma once
// The addresses module: customers, suppliers and staff. What it brings into
// the program goes into the module registry (forms/moduleregistry.h): the
// record navigator's and the document folders' kinds of addresses, the
// export columns of address lists, the address groups as a service, the
// parked states of the three address lists, and their side-bar and menu
// entries (disabled or hidden until their windows are registered).
//
//   RegisterAddressesModule();   // once, before the main window is made

void RegisterAddressesModule();
