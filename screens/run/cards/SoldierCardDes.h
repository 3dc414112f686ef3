#pragma once
// The description bubble of a soldier card: its troop and rank, its chips and a line for each of its
// weapon, enhancement and seal. Template properties: "txtTitle", "txtDes", "txtFlag" (Texts).
#include <string>

#include "battle/cards/Card.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

class SoldierCardDes : public engine::Component {
public:
    engine::Handle<engine::Text> txtTitle, txtDes, txtFlag;

    void Init(const Card& card);
    void Init(const std::string& title, const std::string& des);

    static std::string TroopName(const std::string& cardColor);

protected:
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;

private:
    void FitDescription();
    bool grown = false;
};
