/*
 * Turns an item id and amount into pictures, an amount label and a got mark. The three record
 * overloads of SetData store mReward, the value a tap later sends, and then call the virtual
 * id/value overload, which picks the layout from the item row's Type. Sprites arrive through
 * callbacks that hold handles, so a widget destroyed during a load is skipped. The click listener
 * lives from OnEnable to OnDisable.
 */
#include "ui/widgets/UICommonItem.h"

#include <vector>

#include "config/TableLookup.h"
#include "core/assets/AaMgr.h"
#include "core/events/EventMgr.h"
#include "core/log/RyxDebug.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace {

// Splits at each colon and keeps empty pieces: "a:b" gives "a" and "b", and a text without a colon
// comes back whole. The result has at least one part even for an empty text, so callers may read
// parts[0] unchecked.
std::vector<std::string> Parts(const std::string& pic)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t colon = pic.find(':', start);
        parts.push_back(pic.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

void Show(const engine::Handle<engine::Image>& image, bool on)
{
    if (engine::Image* i = image.Get()) i->Object().SetActive(on);
}

// Loads the atlas sprite into the image; `fit` then sizes it.
void LoadInto(engine::Handle<engine::Image> image, AtlasName atlas, const std::string& name,
              std::function<void(engine::Image&)> fit = nullptr)
{
    AaMgr::Instance().LoadSpriteAtlasAsync(atlas, name, [image, fit](engine::SpritePtr sprite) {
        engine::Image* target = image.Get();
        if (!target) return;
        target->SetSprite(sprite);
        // The fit runs after SetSprite because a native size depends on the sprite just set.
        if (fit) fit(*target);
    });
}

// Maps the amount of item 5 to a position in its picture list: 30 gives 2, 100 gives 5. An amount
// not listed gives 0, the first picture.
int GouWuKaPart(int64_t value)
{
    switch (value) {
        case 20:
            return 1;
        case 30:
            return 2;
        case 40:
            return 3;
        case 50:
            return 4;
        case 100:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

void UICommonItem::Deserialize(const engine::Properties& properties)
{
    properties.Read("icon", icon);
    properties.Read("icon1", icon1);
    properties.Read("icon2", icon2);
    properties.Read("count", count);
    properties.Read("gotObj", gotObj);
    properties.Read("button", button);
}

void UICommonItem::OnEnable()
{
    engine::Button* b = button.Get();
    // A non-zero clickListener means the tap is already registered, so enabling twice does not
    // make one tap fire twice. OnDisable sets it back to 0 to let the next enable register again.
    if (!b || clickListener) return;
    clickListener = b->onClick.AddListener(this, [this] { OnClickItem(); });
}

void UICommonItem::OnDisable()
{
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

void UICommonItem::SetData(const S2CAttachements& attachment, bool got)
{
    mReward = RewardsInfo(attachment.type, attachment.num);
    SetData(attachment.type, attachment.num, got);
}

void UICommonItem::SetData(const RewardsInfo& reward, bool got)
{
    mReward = reward;
    SetData(reward.type, reward.count, got);
}

void UICommonItem::SetData(const LongIdAndLongValue& pair, bool got)
{
    mReward = RewardsInfo(pair.Id, pair.Value);
    SetData(pair.Id, pair.Value, got);
}

void UICommonItem::SetData(int64_t id, int64_t value, bool got)
{
    // Comes before the lookup, so the got mark is right even when the id has no row.
    RefreshStatus(got);
    const Table::ItemCfg* row = Table::Find<Table::TbItem>(static_cast<int32_t>(id));
    if (!row) {
        RyxDebug::LogError("UICommonItem: no item " + std::to_string(id) + " in the item table");
        return;
    }
    const std::vector<std::string> parts = Parts(row->Pic);
    // A two-part item draws its halves in icon1 and icon2 from the Camp atlas and shows no amount.
    if (row->Type == TwoPartType) {
        Show(icon, false);
        Show(icon1, true);
        Show(icon2, true);
        if (engine::Text* amount = count.Get()) amount->Object().SetActive(false);
        LoadInto(icon1, AtlasName::Camp, parts[0]);
        if (parts.size() > 1)
            LoadInto(icon2, AtlasName::Camp, parts[1]);
        else
            RyxDebug::LogError("UICommonItem: item " + std::to_string(row->Id) + " has no second picture in \"" +
                               row->Pic + "\"");
        if (engine::Image* first = icon1.Get()) first->Object().Rect().SetLocalScale({0.56f, 0.56f, 0.56f});
        return;
    }
    // For other types only the got mark has changed by this point.
    if (row->Type != WalletType) return;
    Show(icon, true);
    Show(icon1, false);
    Show(icon2, false);
    engine::Text* amount = count.Get();
    if (row->Id == 5) {
        if (amount) amount->Object().SetActive(false);
        const int part = GouWuKaPart(value);
        // The table decides how many pictures exist: with three parts the valid positions are 0 to
        // 2, so an amount of 40 (position 3) is logged instead of read past the end.
        if (part >= static_cast<int>(parts.size())) {
            RyxDebug::LogError("UICommonItem: item 5 has no picture " + std::to_string(part) + " in \"" + row->Pic +
                               "\"");
            return;
        }
        LoadInto(icon, AtlasName::Common, parts[part], [](engine::Image& image) { image.SetNativeSize(); });
        return;
    }
    if (amount) {
        // Needed on a reused widget, since a two-part item or item 5 shown earlier has hidden the
        // label.
        amount->Object().SetActive(true);
        amount->SetText(std::to_string(value));
    }
    // Item 6 is held at a fixed 119 by 119, while the others take the size of their sprite.
    if (row->Id == 6) {
        LoadInto(icon, AtlasName::Common, row->Pic, [](engine::Image& image) {
            image.Object().Rect().SetSizeDelta({119, 119});
        });
    } else {
        LoadInto(icon, AtlasName::Common, row->Pic, [](engine::Image& image) { image.SetNativeSize(); });
    }
}

void UICommonItem::RefreshStatus(bool got)
{
    if (engine::SceneObject* mark = gotObj.Get()) mark->SetActive(got);
}

void UICommonItem::OnClickItem()
{
    // UICommonRewardPanel::OnClickItem reads these by position and type, the reward at 0 and the
    // object pointer at 1, so both ends must change together.
    EventMgr::Instance().PushEvent(EventEnum::OnClickItem, engine::Args::Of(mReward, &Object()));
}
