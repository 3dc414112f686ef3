#pragma once
// The player's mail as the server last told it: the received mails (type 0) and the sent ones
// (type 1), each refilled by a list answer, and the mail operations of the mail screens. Each
// operation posts its request and, on the answer, updates the maps and the wallet and pushes
// RefreshMail [type, id] or RefreshMailAll [type, ids], then RefreshMailRedPoint. A call that is lost
// or refused changes nothing and pushes nothing.
//
// - The maps keep the order of the list answer; an answer that names an id twice keeps one entry, in
//   the first place, with the later content.
// - A deleted mail stays in its map, marked -1 (status for a received one, senderStatus for a sent
//   one), until the mail panel removes it.
// - A claim answer adds what the server granted, nothing else; a second answer for the same mail
//   (a double tap) adds only what that answer carries, which the server keeps empty.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "protocol/MailLimits.h"
#include "protocol/records/MailRecords.h"

class EmailManager : public Singleton<EmailManager> {
public:
    static constexpr int MaxKeepDays = static_cast<int>(MailLimits::MaxKeepDays);
    static constexpr int Received = 0;
    static constexpr int Sent = 1;

    // Mails by id in the order they came.
    class MailMap {
    public:
        void Put(const S2CEmailItem& item);
        const S2CEmailItem* Find(int mailId) const;
        S2CEmailItem* Find(int mailId);
        bool Remove(int mailId);
        void Clear() { items.clear(); }
        int Count() const { return static_cast<int>(items.size()); }
        bool Empty() const { return items.empty(); }
        const std::vector<S2CEmailItem>& Items() const { return items; }

    private:
        std::vector<S2CEmailItem> items;
    };

    void Init() override;
    void Dispose() override;
    // Empties both maps (each entry into the lobby, before the received list is asked for again).
    void Clear();

    const MailMap& EmailReceiveDic() const { return receiveDic; }
    const MailMap& EmailSendDic() const { return sendDic; }

    void GetMailList(int type, std::function<void()> action = nullptr);
    // What a list answer does: replaces the map of its type with the answer's entries.
    void ApplyList(int type, const S2CEmail& answer);
    // Opens the detail panel with [type, detail] when the answer names a mail of the maps.
    void GetMailDetail(int mailId);
    void GetMailRewards(int mailId);
    void DeleteMail(int type, int mailId);
    void OneKeyGetRewards();
    void OneKeyDeleteMails(int type);

    bool HasRedPoint() const;
    // The entry of the received map for type 0, of the sent map for any other type; none when absent.
    const S2CEmailItem* Item(int type, int mailId) const;
    // The remaining lifetime of a mail made at createdSeconds: "剩余{0}天", "剩余{0}小时" or
    // "不足1小时"; the empty text for a time that no mail can have (before 1970 or past the year 9999).
    static std::string GetRemainTimeFormat(int64_t createdSeconds);
    // Whether seconds since 1970 read as a date (1970 to the year 9999).
    static bool IsReadableTime(int64_t seconds);
    void RemoveReceiveDic(int mailId);
    void RemoveSendDic(int mailId);
    // 0 in the received map, else 1 in the sent map, else -1.
    int GetTypeByEmailId(int mailId) const;

    // What the one-key operations would send now, in map order.
    std::vector<int> ClaimableIds() const;
    std::vector<int> FinishedIds(int type) const;

private:
    MailMap* MapOf(int type);
    void ApplyClaim(const std::vector<int>& mailIds, const S2CEmailGetRewards& answer);

    MailMap receiveDic;
    MailMap sendDic;
};
