#pragma once
// The settings of every test that starts no server: the committed key, version and resend times with
// every server on port 0 of loopback, where nothing can listen, so a call that should stay inside the
// test fails at once whatever else runs on the machine. A test that starts a server loads that server's
// settings, or names them to its child in $KINGDOMS_SETTINGS; a child that should reach no server is
// given this file there.
#include <string>

namespace TestSettings {

inline std::string Path()
{
    return KINGDOMS_TEST_DATA "/settings.json";
}

// Loads the file now and again before each test of the program; false when it does not load.
bool LoadBeforeEveryTest();

}  // namespace TestSettings
