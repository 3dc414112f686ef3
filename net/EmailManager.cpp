/*
 * Holds the player's received and sent mail in two maps and keeps them in step with the server.
 * Requests go out through NetManager and do nothing when it has no instance; the maps change when
 * the answer comes, after which events tell the panels and the red point to refresh. The answer
 * handlers capture ids and look the mail up again, because the lists may have been reloaded or
 * cleared in the meantime.
 */
#include "net/EmailManager.h"

#include "core/events/EventMgr.h"
#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/save/PlayerDataManager.h"
#include "net/NetManager.h"
#include "protocol/MailLimits.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// 9999-12-31 23:59:59 UTC: the last second a date of four digits can show.
constexpr int64_t LastReadableSecond = 253402300799;

// The text must contain {0}: without it find gives npos and replace throws std::out_of_range. Just
// the first {0} is filled.
std::string Filled(std::string text, int64_t value)
{
    text.replace(text.find("{0}"), 3, std::to_string(value));
    return text;
}

void PushMail(int type, int mailId)
{
    EventMgr::Instance().PushEvent(EventEnum::RefreshMail, engine::Args::Of(type, mailId));
    EventMgr::Instance().PushEvent(EventEnum::RefreshMailRedPoint, {});
}

// Sends one event for the whole batch, so the list refreshes once and not once per mail.
void PushMails(int type, const std::vector<int>& mailIds)
{
    EventMgr::Instance().PushEvent(EventEnum::RefreshMailAll, engine::Args::Of(type, mailIds));
    EventMgr::Instance().PushEvent(EventEnum::RefreshMailRedPoint, {});
}

// A mail with attachments is done at status 2, which claiming sets; one without is done at status
// 1. A mail marked deleted, at -1, is not finished either way.
bool Finished(const S2CEmailItem& item)
{
    return item.hasAttachments ? item.status == 2 : item.status == 1;
}

}  // namespace

// Keeps one entry per mailId: a known mail is overwritten in its place, so the order of the list
// holds, and a new one goes to the end.
void EmailManager::MailMap::Put(const S2CEmailItem& item)
{
    if (S2CEmailItem* existing = Find(item.mailId))
        *existing = item;
    else
        items.push_back(item);
}

const S2CEmailItem* EmailManager::MailMap::Find(int mailId) const
{
    for (const S2CEmailItem& item : items)
        if (item.mailId == mailId) return &item;
    return nullptr;
}

// Reuses the const search. Casting const away is valid because this overload runs on a map that is
// not const. The pointer must not be kept after the mail is removed or the map cleared.
S2CEmailItem* EmailManager::MailMap::Find(int mailId)
{
    return const_cast<S2CEmailItem*>(static_cast<const MailMap*>(this)->Find(mailId));
}

bool EmailManager::MailMap::Remove(int mailId)
{
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->mailId == mailId) {
            items.erase(it);
            // Returns at once, since erase invalidates the iterator; Put keeps ids unique, so
            // there is no second match to look for.
            return true;
        }
    }
    return false;
}

void EmailManager::Init()
{
    receiveDic.Clear();
    sendDic.Clear();
}

void EmailManager::Dispose()
{
    receiveDic.Clear();
    sendDic.Clear();
}

void EmailManager::Clear()
{
    receiveDic.Clear();
    sendDic.Clear();
}

// Any type other than Received yields the sent map, so callers that must refuse unknown types have
// to check first.
EmailManager::MailMap* EmailManager::MapOf(int type)
{
    return type == Received ? &receiveDic : &sendDic;
}

void EmailManager::GetMailList(int type, std::function<void()> action)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->GetMailList(type, [type, action](const S2CEmail& answer) {
        Instance().ApplyList(type, answer);
        EventMgr::Instance().PushEvent(EventEnum::RefreshMailRedPoint, {});
        // Runs after the map is filled and the red point event pushed, so the action can already
        // read the new list.
        if (action) action();
    });
}

// Clearing first drops mails the server no longer lists, along with local deletion marks. If an id
// comes twice in the answer, the later item wins in the earlier one's place.
void EmailManager::ApplyList(int type, const S2CEmail& answer)
{
    MailMap& map = *MapOf(type);
    map.Clear();
    for (const S2CEmailItem& item : answer.items) map.Put(item);
}

// The received map is searched first, so an id found in both counts as received. If the mail is in
// neither map by the time the answer comes, no panel opens.
void EmailManager::GetMailDetail(int mailId)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->GetMailDetail(mailId, [mailId](const S2CEmailDetail& detail) {
        EmailManager& mail = Instance();
        int type = Received;
        if (S2CEmailItem* received = mail.receiveDic.Find(mailId)) {
            received->status = detail.status;
        } else if (S2CEmailItem* sent = mail.sendDic.Find(mailId)) {
            sent->status = detail.senderStatus;
            type = Sent;
        } else {
            return;
        }
        UIManager::Instance().Show(UIID::UIEmailDetailPanel, engine::Args::Of(type, detail));
        PushMail(type, mailId);
    });
}

void EmailManager::GetMailRewards(int mailId)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->GetMailRewards({mailId}, [mailId](const S2CEmailGetRewards& answer) {
        S2CEmailItem* item = Instance().receiveDic.Find(mailId);
        if (!item) return;
        item->status = 2;
        PlayerDataManager::Instance().AddRewards(answer);
        PushMail(Received, mailId);
    });
}

void EmailManager::DeleteMail(int type, int mailId)
{
    NetManager* net = NetManager::Instance();
    if (!net) return;
    net->DeleteMailDetail(type, {mailId}, [type, mailId] {
        // Needed because MapOf would treat an unknown type as sent mail.
        if (type != Received && type != Sent) return;
        S2CEmailItem* item = Instance().MapOf(type)->Find(mailId);
        if (!item) return;
        (type == Received ? item->status : item->senderStatus) = -1;
        // The mail stays in the map, marked with -1 on its own side; RemoveReceiveDic,
        // RemoveSendDic or a reload takes the entry out.
        PushMail(type, mailId);
    });
}

std::vector<int> EmailManager::ClaimableIds() const
{
    std::vector<int> ids;
    for (const S2CEmailItem& item : receiveDic.Items())
        if (item.hasAttachments && item.status <= 1) ids.push_back(item.mailId);
    return ids;
}

// Received mail must pass Finished, while sent mail is taken whole. Another type gives an empty
// list, at which OneKeyDeleteMails stops before sending anything.
std::vector<int> EmailManager::FinishedIds(int type) const
{
    std::vector<int> ids;
    if (type == Received) {
        for (const S2CEmailItem& item : receiveDic.Items())
            if (Finished(item)) ids.push_back(item.mailId);
    } else if (type == Sent) {
        for (const S2CEmailItem& item : sendDic.Items()) ids.push_back(item.mailId);
    }
    return ids;
}

void EmailManager::OneKeyGetRewards()
{
    const std::vector<int> ids = ClaimableIds();
    NetManager* net = NetManager::Instance();
    if (ids.empty() || !net) return;
    net->GetMailRewards(ids, [ids](const S2CEmailGetRewards& answer) { Instance().ApplyClaim(ids, answer); });
}

// Marks the mails that are still in the map, then adds the rewards once, as the answer covers the
// whole batch.
void EmailManager::ApplyClaim(const std::vector<int>& mailIds, const S2CEmailGetRewards& answer)
{
    for (int id : mailIds)
        if (S2CEmailItem* item = receiveDic.Find(id)) item->status = 2;
    PlayerDataManager::Instance().AddRewards(answer);
    PushMails(Received, mailIds);
}

void EmailManager::OneKeyDeleteMails(int type)
{
    const std::vector<int> ids = FinishedIds(type);
    NetManager* net = NetManager::Instance();
    if (ids.empty() || !net) return;
    net->DeleteMailDetail(type, ids, [type, ids] {
        MailMap& map = *Instance().MapOf(type);
        for (int id : ids) {
            if (S2CEmailItem* item = map.Find(id)) (type == Received ? item->status : item->senderStatus) = -1;
        }
        PushMails(type, ids);
    });
}

bool EmailManager::HasRedPoint() const
{
    for (const S2CEmailItem& item : receiveDic.Items())
        if (item.ShowRedPoint()) return true;
    return false;
}

// Returns null when the mail is not in the map of that type.
const S2CEmailItem* EmailManager::Item(int type, int mailId) const
{
    return type == Received ? receiveDic.Find(mailId) : sendDic.Find(mailId);
}

bool EmailManager::IsReadableTime(int64_t seconds)
{
    return seconds >= 0 && seconds <= LastReadableSecond;
}

// Whole units are rounded down: 200000 seconds left gives 200000 / 86400 = 2 days, and 86399 gives
// 23 hours. Anything under 3600, a negative rest included, gives the last text. An unreadable time
// returns an empty string, and that check also bounds the sum below.
std::string EmailManager::GetRemainTimeFormat(int64_t createdSeconds)
{
    if (!IsReadableTime(createdSeconds)) return {};
    // The timestamp is divided by 1000 to match createdSeconds, which counts seconds.
    const int64_t now = EngineUtils::GetTimeStamp() / 1000;
    const int64_t remain = createdSeconds + MaxKeepDays * MailLimits::SecondsPerDay - now;
    if (remain >= 86400) return Filled("剩余{0}天", remain / 86400);
    if (remain >= 3600) return Filled("剩余{0}小时", remain / 3600);
    return "不足1小时";
}

void EmailManager::RemoveReceiveDic(int mailId)
{
    receiveDic.Remove(mailId);
}

void EmailManager::RemoveSendDic(int mailId)
{
    sendDic.Remove(mailId);
}

// Gives -1 for a mail in neither map, so check the result before passing it to MapOf.
int EmailManager::GetTypeByEmailId(int mailId) const
{
    if (receiveDic.Find(mailId)) return Received;
    if (sendDic.Find(mailId)) return Sent;
    return -1;
}
