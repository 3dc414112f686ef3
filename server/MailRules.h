#pragma once
// The mail of the local game server: mails between players and from the system, and the redeem codes
// that send system mails. The player is always the token's: a mail id of another player's is answered
// as a mail that does not exist, whatever the call.
//
// - A mail lives MailLimits::MaxKeepDays after it was made; after that no list shows it and it can be
//   neither opened nor claimed.
// - Sending costs MailLimits::SendCostDiamond diamonds on top of what is attached; the sender's wallet
//   must hold all of it. The text is 1 to MailLimits::MaxContentLength UTF-16 units; the sender's name
//   is carried cut to MailLimits::MaxSenderNickLength.
// - A claim grants a mail's attachments once: a claimed mail claimed again grants nothing (a resend
//   of the same request is answered from the stored answer besides).
// - A redeem code gives one system mail per player; a second use is refused.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "server/GameDatabase.h"
#include "server/GameRules.h"
#include "server/ServerTables.h"

namespace ServerCode {
inline constexpr int MailMissing = 20060;
inline constexpr int RecipientMissing = 20061;
inline constexpr int MailToSelf = 20062;
inline constexpr int MailContentInvalid = 20063;
inline constexpr int NotEnoughAttachment = 20064;
inline constexpr int CouponUnknown = 20070;
inline constexpr int CouponUsed = 20071;
}  // namespace ServerCode

class MailRules {
public:
    MailRules(GameDatabase& database, const ServerTables& tables, std::function<int64_t()> nowMillis);

    Reply List(int64_t player, std::string_view body);
    // Opening marks the mail read for the side that opens it.
    Reply Detail(int64_t player, std::string_view body);
    Reply Claim(int64_t player, std::string_view body);
    Reply Delete(int64_t player, std::string_view body);
    Reply Send(int64_t player, std::string_view body);
    Reply OpenCoupon(int64_t player, std::string_view body);

private:
    struct Mail;
    enum class Side { Recipient, Sender };
    // The live mail of that id on the player's side, or none.
    bool FindMail(int64_t player, int64_t mailId, Side side, Mail& mail);
    int64_t NowSeconds() const;
    int64_t OldestLiveSeconds() const;
    int64_t CreateMail(int64_t recipient, int64_t sender, const std::string& senderNick, const std::string& title,
                       const std::string& content, const std::vector<S2CAttachements>& attachments);

    GameDatabase& db;
    const ServerTables& tables;
    std::function<int64_t()> now;
};
