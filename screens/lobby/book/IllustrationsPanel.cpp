/*
 * Makes one card per hero and reorders the gallery by changing which hero each card shows, never
 * by moving cards. Init binds the buttons and starts MakeCards, which waits for the card template
 * and then fills magicSkillList alongside the cards. Each sort marks its button through Choose and
 * passes an order to ShowOrder. The country and star sorts rearrange magicSkillList itself, while
 * the default sort reads the table again.
 */
#include "screens/lobby/book/IllustrationsPanel.h"

#include <algorithm>
#include <string>

#include "config/ContentRecords.h"
#include "content/heroes/HeroCollect.h"
#include "core/assets/AaMgr.h"
#include "core/assets/ModelNameEnum.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/lobby/book/BookPicture.h"
#include "screens/run/cards/illHeroCard.h"

namespace {

void PlaySound(const char* path)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->AddSoundEffect(path);
}

// The list holds addresses of table rows, not copies, so those rows must stay in place for as long
// as a list made here is used.
std::vector<const Table::HeroCfg*> TableOrder()
{
    std::vector<const Table::HeroCfg*> rows;
    for (const Table::HeroCfg& row : HeroCollect::Instance().GetHeroList()) rows.push_back(&row);
    return rows;
}

}  // namespace

void IllustrationsPanel::Deserialize(const engine::Properties& p)
{
    p.Read("heroCountTxt", heroCountTxt);
    p.Read("closeBtn", closeBtn);
    p.Read("defaultSortBtn", defaultSortBtn);
    p.Read("countrySortBtn", countrySortBtn);
    p.Read("starSortBtn", starSortBtn);
    p.Read("view", view);
    p.Read("sprites", sprites);
}

void IllustrationsPanel::Init()
{
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(this, [this] { ClosePanel(); });
    engine::SceneObject* list = view.Get();
    // Each level is checked for a child before going down; if one is missing, heroInfoS stays
    // empty, and MakeCards and ShowOrder then do nothing.
    engine::SceneObject* viewport = list && list->ChildCount() > 0 ? list->GetChild(0) : nullptr;
    heroInfoS =
        engine::Handle<engine::SceneObject>(viewport && viewport->ChildCount() > 0 ? viewport->GetChild(0) : nullptr);
    magicSkillList.clear();
    if (engine::Button* b = defaultSortBtn.Get()) b->onClick.AddListener(this, [this] { DefaultSort(); });
    if (engine::Button* b = countrySortBtn.Get()) b->onClick.AddListener(this, [this] { CountrySort(); });
    if (engine::Button* b = starSortBtn.Get()) b->onClick.AddListener(this, [this] { StarSort(); });
    // The same number stands on both sides, so 80 heroes show as "80/80".
    const std::string count = std::to_string(HeroCollect::Instance().GetHeroList().size());
    if (engine::Text* t = heroCountTxt.Get()) t->SetText(count + "/" + count);
    StartRoutine(MakeCards());
}

engine::Routine IllustrationsPanel::MakeCards()
{
    auto load = AaMgr::Instance().LoadGameObjectAsync(ModelNameEnum::Illustrations, CardTemplate);
    auto done = co_await load;
    const TemplatePtr source = done.Result();
    // The parent is looked up after the wait, since it may have gone while the template was
    // loading. There is no further wait below, so all cards are made in one go.
    engine::SceneObject* parent = heroInfoS.Get();
    if (!source || !parent) co_return;
    for (const Table::HeroCfg* row : TableOrder()) {
        engine::SceneObject* card = EngineUtils::InstantiateGameObject(*source, parent);
        if (!card) continue;
        if (auto* tile = card->GetComponent<illHeroCard>()) tile->ChangeHeroInfo(row->Id, false);
        card->SetActive(true);
        // Only heroes whose card was made are added, which keeps the list as long as the row of
        // cards.
        magicSkillList.push_back(row);
    }
}

void IllustrationsPanel::ClosePanel()
{
    CloseUI(true);
}

void IllustrationsPanel::Choose(const engine::Handle<engine::Button>& chosen)
{
    for (const auto* button : {&defaultSortBtn, &countrySortBtn, &starSortBtn}) {
        engine::Button* b = button->Get();
        engine::Image* look = b ? b->Object().GetComponent<engine::Image>() : nullptr;
        // The chosen button gets sprites[0] and the other two sprites[1]; all three are set each
        // time, so the previous choice is cleared.
        const size_t index = button->Get() == chosen.Get() ? 0 : 1;
        if (!look || index >= sprites.size()) continue;
        const std::string name = sprites[index];
        engine::SpriteSource::Resolve(name, [image = engine::Handle<engine::Image>(look), name](engine::SpritePtr s) {
            BookPicture::Show(image.Get(), s, name);
        });
    }
}

void IllustrationsPanel::ShowOrder(const std::vector<const Table::HeroCfg*>& order)
{
    engine::SceneObject* parent = heroInfoS.Get();
    if (!parent) return;
    // Child i takes the hero at order[i], and the shorter of the two ends the loop. Before the
    // cards exist there are no children, so a sort tapped that early changes no card.
    for (int i = 0; i < parent->ChildCount() && i < static_cast<int>(order.size()); ++i)
        if (auto* tile = parent->GetChild(i)->GetComponent<illHeroCard>())
            tile->ChangeHeroInfo(order[static_cast<size_t>(i)]->Id, false);
}

void IllustrationsPanel::DefaultSort()
{
    PlaySound(AudioConst::Button_Open);
    Choose(defaultSortBtn);
    // magicSkillList is left alone here, so a later country or star sort starts from the order of
    // the last such sort.
    ShowOrder(TableOrder());
}

void IllustrationsPanel::CountrySort()
{
    PlaySound(AudioConst::Button_Open);
    Choose(countrySortBtn);
    // A stable sort keeps heroes of one country in the order they already had: sorting by stars
    // first and then by country gives each country's heroes by rising stars.
    std::stable_sort(magicSkillList.begin(), magicSkillList.end(),
                     [](const Table::HeroCfg* a, const Table::HeroCfg* b) { return a->Country < b->Country; });
    ShowOrder(magicSkillList);
}

void IllustrationsPanel::StarSort()
{
    PlaySound(AudioConst::Button_Close);
    Choose(starSortBtn);
    // Fewest stars come first, and heroes with equal stars keep their order from the sort before.
    std::stable_sort(magicSkillList.begin(), magicSkillList.end(),
                     [](const Table::HeroCfg* a, const Table::HeroCfg* b) { return a->Star < b->Star; });
    ShowOrder(magicSkillList);
}
