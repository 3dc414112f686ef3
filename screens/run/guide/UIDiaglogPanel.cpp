#include "screens/run/guide/UIDiaglogPanel.h"

#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "screens/run/common/RunWidgets.h"

using RunWidgets::SetActive;

namespace {

constexpr float BubbleOverlap = 80.f;
constexpr const char* OverlayPath = "Canvas/5/UIGuidePanel(Clone)";

// The bubble beside its speaker: its left part over the speaker's centre. A speaker that is gone
// leaves the bubble where the template put it.
void PlaceBubble(const engine::Handle<engine::SceneObject>& root, const engine::Handle<engine::SceneObject>& bubble,
                 const engine::Args& args, int index)
{
    engine::SceneObject* space = root.Get();
    engine::SceneObject* rect = bubble.Get();
    using Speaker = engine::Handle<engine::SceneObject>;
    const Speaker speaker =
        args.Is<Speaker>(static_cast<size_t>(index)) ? args.Get<Speaker>(static_cast<size_t>(index)) : Speaker();
    if (!space || !rect || !speaker) return;
    const engine::Vector2 at = EngineUtils::Screen2UIPos(*space, engine::WorldPosition(*speaker.Get()));
    rect->Rect().SetAnchoredPosition({at.x + engine::RectSize(*rect).x / 2 - BubbleOverlap, at.y});
}

}  // namespace

void UIDiaglogPanel::Deserialize(const engine::Properties& p)
{
    p.Read("nextBtn", nextBtn);
    p.Read("rootRt", rootRt);
    p.Read("heroRt", heroRt);
    p.Read("bossRt", bossRt);
    p.Read("heroDialog", heroDialog);
    p.Read("bossDialog", bossDialog);
}

void UIDiaglogPanel::Show(const engine::Args& args)
{
    // Opened with the tutorial step before it still on screen: that step is read first, so the
    // dialog's last line can ask for the group after it.
    if (engine::SceneObject* overlay = engine::FindObject(OverlayPath);
        overlay && overlay->Parent() == Object().Parent())
        Object().SetSiblingIndex(overlay->GetSiblingIndex());
    SetActive(nextBtn, true);
    if (engine::Button* b = nextBtn.Get()) nextListener = b->onClick.AddListener(this, [this] { OnNext(); });
    idx = 0;
    PlaceBubble(rootRt, heroRt, args, 0);
    PlaceBubble(rootRt, bossRt, args, 1);
    SetActive(heroRt, false);
    SetActive(bossRt, false);
    OnNext();
}

void UIDiaglogPanel::Hide()
{
    if (engine::Button* b = nextBtn.Get()) b->onClick.RemoveListener(nextListener);
    nextListener = 0;
}

void UIDiaglogPanel::OnNext()
{
    if (idx < static_cast<int>(dialogs.size())) {
        const bool hero = idx % 2 == 0;
        RunWidgets::SetText(hero ? heroDialog : bossDialog, dialogs[static_cast<size_t>(idx)]);
        SetActive(heroRt, hero);
        SetActive(bossRt, !hero);
    } else {
        CloseUI(true);
        OnClose();
    }
    ++idx;
}

void UIDiaglogPanel::OnClose()
{
    EventMgr::Instance().PushEvent(EventEnum::OnStartGuide, engine::Args::Of(GuideGroup));
}
