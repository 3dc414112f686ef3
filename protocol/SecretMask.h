#pragma once
// Credentials never reach a log or a stored report: the values of the members "password", "macKey",
// "token" and "openId" (any letter case, also inside JSON that is itself quoted in a string) become
// "***".
#include <string>
#include <string_view>

std::string MaskSecrets(std::string_view text);
