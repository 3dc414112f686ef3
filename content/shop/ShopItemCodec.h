#pragma once
// The offer codes of saved runs, shops and packs: a single offer "type,id"; a list of entries joined by
// "," with the fields of each joined by ":": hero 0:id:weaponId:priceRate:heroType, soldier
// 5:id:priceRate:status:waxSeal:weapon, any other type:id:priceRate. A damaged entry is skipped with an
// error line.
#include <string>
#include <string_view>
#include <vector>

#include "content/shop/ShopItem.h"

namespace ClassExtend {

std::string ItemToString(const ShopItemPtr& item);
ShopItemPtr StringToItem(std::string_view text);
std::string ListToString(const std::vector<ShopItemPtr>& items);
std::vector<ShopItemPtr> StringToList(std::string_view text);

}  // namespace ClassExtend
