/*
 * Unpacks the text columns of the hero table into speech lines at Init and picks one at random on
 * request. For UseSkill rows the text group at one position belongs to the companion group at the
 * same position. GetHeroTalkText combines these tables with the live roster, so the answer changes
 * as heroes join, leave or move.
 */
#include "content/heroes/HeroTalkCache.h"

#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "core/codecs/DelimitedText.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

namespace {

// The lines of the text ids joined by "*"; empty parts and ids without a text row are skipped.
std::vector<std::string> LinesOf(std::string_view textIds)
{
    std::vector<std::string> lines;
    for (std::string_view part : DelimitedText::Split(textIds, '*')) {
        if (part.empty()) continue;
        const std::optional<int32_t> id = DelimitedText::ParseInt32(part);
        const Table::TextCfg* text = id ? Table::Find<Table::TbText>(*id) : nullptr;
        if (text) lines.push_back(text->NormalText);
    }
    return lines;
}

// The list must not be empty; both callers test that first. The size serves as the exclusive upper
// bound of the index.
const std::string& PickLine(const std::vector<std::string>& lines)
{
    return lines[static_cast<size_t>(engine::UnseededRandom::Range(0, static_cast<int32_t>(lines.size())))];
}

}  // namespace

void HeroTalkCache::Init()
{
    if (heroCpIdDic) return;
    heroCpIdDic.emplace();
    heroCpIdTalkDic.emplace();
    // Dispose leaves this map filled, and the Death branch appends, so without the clear a rebuild
    // would double the lines.
    heroIdTalkDic.clear();
    for (const Table::HeroCfg& row : Table::Rows<Table::TbHero>()) {
        if (row.HeroTalkType == HeroTalkType::UseSkill) {
            // For example, HeroCpId "3*5;8" with HeroText "101*102;103" gives companions 3 and 5
            // the lines of texts 101 and 102, and companion 8 the line of text 103.
            const std::vector<std::string_view> cpGroups = DelimitedText::Split(row.HeroCpId, ';');
            const std::vector<std::string_view> textGroups = DelimitedText::Split(row.HeroText, ';');
            std::vector<int32_t>& companions = (*heroCpIdDic)[row.Id];
            for (size_t i = 0; i < cpGroups.size(); ++i) {
                if (cpGroups[i].empty()) continue;
                // A row with fewer text groups than companion groups gives those companions no lines.
                const std::vector<std::string> lines =
                    i < textGroups.size() ? LinesOf(textGroups[i]) : std::vector<std::string>{};
                for (std::string_view part : DelimitedText::Split(cpGroups[i], '*')) {
                    if (part.empty()) continue;
                    const std::optional<int32_t> companion = DelimitedText::ParseInt32(part);
                    if (!companion) continue;
                    // A companion named in two groups is listed twice here, while its lines come
                    // from the later group.
                    companions.push_back(*companion);
                    (*heroCpIdTalkDic)[row.Id][*companion] = lines;
                }
            }
        } else if (row.HeroTalkType == HeroTalkType::Death) {
            // Death lines need no companion, so the groups are flattened into one list.
            std::vector<std::string>& own = heroIdTalkDic[row.Id];
            for (std::string_view group : DelimitedText::Split(row.HeroText, ';')) {
                if (group.empty()) continue;
                for (std::string& line : LinesOf(group)) own.push_back(std::move(line));
            }
        }
    }
    RyxDebug::Log("英雄说话初始化完成");
}

void HeroTalkCache::Dispose()
{
    heroCpIdDic.reset();
    heroCpIdTalkDic.reset();
}

std::string HeroTalkCache::GetHeroTalkText(const Table::HeroCfg& heroCfg) const
{
    if (heroCfg.HeroTalkType == HeroTalkType::Death) {
        const auto own = heroIdTalkDic.find(heroCfg.Id);
        // A hero without lines of its own says nothing.
        if (own == heroIdTalkDic.end() || own->second.empty()) return "";
        return PickLine(own->second);
    }
    if (heroCfg.HeroTalkType != HeroTalkType::UseSkill || !heroCpIdDic || !heroCpIdTalkDic) return "";
    const auto companions = heroCpIdDic->find(heroCfg.Id);
    const auto pairs = heroCpIdTalkDic->find(heroCfg.Id);
    if (companions == heroCpIdDic->end() || pairs == heroCpIdTalkDic->end()) return "";
    for (const HeroInfoPtr& owned : HeroCollect::Instance().heroCardList) {
        if (!owned) continue;
        const auto lines = pairs->second.find(owned->tableId);
        if (lines == pairs->second.end()) continue;
        // The leftmost listed companion settles the answer: when it has no lines the hero stays
        // silent and heroes further right are not tried.
        if (lines->second.empty()) return "";
        return PickLine(lines->second);
    }
    return "";
}
