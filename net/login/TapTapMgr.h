#pragma once
// The login platform: initialises its SDK once per process and gets the player's platform account
// (the one signed in on the device, or one from a scoped sign-in), whose key id and MAC key go to the
// game server's login. A cancelled sign-in toasts "取消登录"; errors are logged and the login screen
// stays as it is.
#include <string>
#include <vector>

class TapTapMgr {
public:
    static inline bool isInit = false;
    static inline const std::vector<std::string> Scopes = {"public_profile"};

    static void Init();
    static void TapLogin();
    // Back to a process that never initialised (tests).
    static void ResetForTests();

private:
    static void SignIn();
    static void LoginWith(const std::string& kid, const std::string& macKey);
};
