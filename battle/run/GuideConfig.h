#pragma once
// The tutorial's set-up rows by kind (1 level, 2 fight, 3 shop), which the run builds while the
// tutorial runs, and the flag that says whether it runs. The tutorial lives above the run, so the app
// installs the flag's source; until then the tutorial counts as off.
#include <cstdint>
#include <functional>

#include "config/ScreenRecords.h"

class GuideConfigBase {
public:
    virtual ~GuideConfigBase() = default;
    // None (logged) when the row is missing; Level, Round and Type then stay 0.
    explicit GuideConfigBase(int32_t id);

    bool GetConfig(int32_t level, int32_t round) const { return Level == level && Round == round; }

    int32_t Id = 0;
    const Table::GuidePeizhiCfg* Cfg = nullptr;
    int32_t Level = 0;
    int32_t Round = 0;
    int32_t Type = 0;
};

class GuideConfigLevel final : public GuideConfigBase {
public:
    using GuideConfigBase::GuideConfigBase;
};

class GuideConfigBattle final : public GuideConfigBase {
public:
    using GuideConfigBase::GuideConfigBase;
};

class GuideConfigShop final : public GuideConfigBase {
public:
    using GuideConfigBase::GuideConfigBase;
};

namespace GuideState {
bool Running();
void SetSource(std::function<bool()> source);
}  // namespace GuideState
