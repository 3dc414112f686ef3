/*
 * Turns one config row into a list of heroes and a pooled card for each. SetData parses the ids,
 * creates the HeroInfo objects and asks the pool for cards; the spawn callback binds each card and
 * records it in ltItems. Clear hands the recorded cards back and drops the heroes. The owner must
 * call Clear between two SetData calls, because SetData does not return earlier cards.
 */
#include "screens/run/camp/UINewbieSelectHeroListItem.h"

#include <charconv>
#include <string_view>

#include "config/ScreenRecords.h"
#include "content/heroes/HeroInfo.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/widgets/UICommonHeroCardItem.h"

namespace {

// "1*37": the ids in order; parts that are no number are left out.
std::vector<int32_t> HeroIds(std::string_view text)
{
    std::vector<int32_t> ids;
    while (!text.empty()) {
        const size_t star = text.find('*');
        const std::string_view part = text.substr(0, star);
        int32_t id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part must parse: "12a", an empty part or a number beyond int32_t is skipped,
        // and the ids after it still count.
        if (error == std::errc{} && end == part.data() + part.size()) ids.push_back(id);
        // The last part has no star. Going on would remove npos + 1, which wraps to 0 characters,
        // and the loop would never end.
        if (star == std::string_view::npos) break;
        text.remove_prefix(star + 1);
    }
    return ids;
}

}  // namespace

void UINewbieSelectHeroListItem::Deserialize(const engine::Properties& p)
{
    p.Read("heroListName", heroListName);
    p.Read("root", root);
    p.Read("selectBtn", selectBtn);
}

void UINewbieSelectHeroListItem::SetData(const Table::NewbieCfg& cfg, TipAction tip)
{
    // Only the address is kept, so the row must outlive this entry's use of it.
    mCfg = &cfg;
    if (engine::Text* name = heroListName.Get()) name->SetText(cfg.Desc);
    heroInfos.clear();
    // Built before the pool is needed, so the set can still be chosen when no cards can be
    // spawned.
    for (int32_t id : HeroIds(cfg.HeroId)) heroInfos.push_back(std::make_shared<HeroInfo>(id));
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    if (!pool) return;
    engine::Handle<UINewbieSelectHeroListItem> self(this);
    for (const std::shared_ptr<HeroInfo>& hero : heroInfos) {
        pool->Spawn<UICommonHeroCardItem>(UICommonHeroCardItem::AssetPath, root.Get(),
                                          [self, hero, tip](UICommonHeroCardItem* card) {
                                              UINewbieSelectHeroListItem* entry = self.Get();
                                              if (!entry) return;
                                              card->SetCard<HeroInfo>(hero, tip);
                                              // Recorded here because Clear can only return the
                                              // cards listed in ltItems.
                                              entry->ltItems.emplace_back(card);
                                          });
    }
}

void UINewbieSelectHeroListItem::Clear()
{
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    for (auto it = ltItems.rbegin(); it != ltItems.rend(); ++it)
        if (UICommonHeroCardItem* card = it->Get(); card && pool) pool->Despawn(card);
    ltItems.clear();
    heroInfos.clear();
}
