#pragma once
// The open-item windows in the program: their classes, the service that
// shows an address's open items (ServiceShowOPByAdr, used by the address
// and contact windows) and the remote commands "OpenOPByAdr",
// "OpenOPByAtrBst", "OpenOPAtr" and "OpenOPBst".

class TfrmZNBase;
class TModuleRegistry;

// Nothing for no address or a staff address. A customer's (supplier's)
// open items in the window of its side, filtered on the address's number;
// without any, the message that there are none and no window. True when a
// window shows them.
bool ShowOPByAdr(TfrmZNBase *caller, qint64 adressenLfdnr);

void RegisterOPFenster(TModuleRegistry &registry);
