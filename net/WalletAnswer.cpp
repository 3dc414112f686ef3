/*
 * Copies wallet totals from a JSON answer into the in-memory wallet that PlayerDataManager holds.
 * Numbers go through a table pairing each JSON key with a wallet member, so a new numeric total
 * needs just one more row.
 */
#include "net/WalletAnswer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/save/PlayerDataManager.h"

namespace WalletAnswer {

bool Apply(const std::string& data)
{
    const nlohmann::json answer = nlohmann::json::parse(data, nullptr, false);
    GlobalConfigSavaData* wallet = PlayerDataManager::Instance().GlobalConfigSaveData();
    // Both checks come before the first write. The parse call has exceptions turned off, so
    // malformed text yields a discarded value that is no object.
    if (!answer.is_object() || !wallet) return false;
    struct Field {
        const char* key;
        int64_t GlobalConfigSavaData::*member;
    };
    for (const Field& field :
         {Field{"ingot", &GlobalConfigSavaData::CoinBar}, Field{"diamond", &GlobalConfigSavaData::Diamond},
          Field{"lxFu", &GlobalConfigSavaData::LanXingFu}, Field{"adCard", &GlobalConfigSavaData::adCard},
          Field{"adExpiredDays", &GlobalConfigSavaData::adExpiredDays}}) {
        auto it = answer.find(field.key);
        // Negative amounts become 0: -5 is stored as 0. A number written as 12.0 is not an integer
        // to the parser and is skipped.
        if (it != answer.end() && it->is_number_integer())
            wallet->*field.member = std::max<int64_t>(0, it->get<int64_t>());
    }
    if (auto date = answer.find("adExpiredDate"); date != answer.end() && date->is_string())
        wallet->adExpiredDate = date->get<std::string>();
    return true;
}

}  // namespace WalletAnswer
