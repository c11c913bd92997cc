#pragma once
// The outside services' registration: the console's `ads` and `billing` commands and the
// interfaces these services reach that are still served by stand-ins.
struct ServicesRegistration {
    static void Register();
};
