#include "scripting/RegisterScripting.h"

#include "scripting/reset/EnableDisableOnStart.h"
#include "scripting/reset/ResetableObject.h"

void RegisterScripting() {
    RegisterComponent<ResetableObject>("ResetableObject");
    RegisterComponent<EnableDisableOnStart>("EnableDisableOnStart");
}
