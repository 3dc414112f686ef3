#pragma once
// The two logins of the login screen, which the whole-run harness also uses: the automatic login with
// the saved account of "PlayerId", or, on a device without one (or whose saved record is missing), the
// guest login with the account of "GuestPlayerId", or a new guest identity.
namespace StartUpLogin {

void AutoLogin();
void GuestLogin();

}  // namespace StartUpLogin
