/*
 * Copies a guide row's level, round and type out of the config table, and keeps one replaceable
 * callback that answers whether the tutorial runs.
 */
#include "battle/run/GuideConfig.h"

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/log/RyxDebug.h"

GuideConfigBase::GuideConfigBase(int32_t id) : Id(id), Cfg(Table::Find<Table::TbGuidePeiZhi>(id))
{
    if (!Cfg) {
        RyxDebug::LogError("GuideConfig: guide set-up row " + std::to_string(id) + " is missing");
        return;
    }
    Level = Cfg->Level;
    Round = Cfg->Round;
    Type = Cfg->Type;
}

namespace GuideState {

namespace {
std::function<bool()>& Source()
{
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool Running()
{
    // Calling an empty std::function throws, so an unset source is tested first.
    return Source() && Source()();
}

void SetSource(std::function<bool()> source)
{
    Source() = std::move(source);
}

}  // namespace GuideState
