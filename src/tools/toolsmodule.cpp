#include "tools/toolsmodule.h"

#include "shell/proglogin.h"
#include "tools/useradminfrm.h"

void RegisterToolsModule()
{
    SetUserAdminCall([](QWidget *owner) { CallUserAdminWindow(owner); });
}
