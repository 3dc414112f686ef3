#pragma once
// Texts the run popups build from an item.
#include <string>

class ShopItem;

namespace ItemTexts {

// The format with every "{0}" replaced by the value.
std::string FormatArg(std::string format, const std::string& value);
// The hero's description with its skill text in place of "{0}", followed by its weapon's description.
std::string HeroDescription(const ShopItem& hero);

}  // namespace ItemTexts
