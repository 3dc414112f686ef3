/*
 * Stores mails and moves wallet amounts into and out of them. A mail is one row with two states,
 * status for its recipient and sender_status for its sender, so each side opens and deletes it
 * without touching the other. Send takes its cost and the attachments from the sender's wallet,
 * OpenCoupon turns a code into a system mail, and both store the mail through CreateMail; only
 * Claim pays attachments into a wallet. The calls that write do so inside one transaction and
 * return before Commit when they refuse.
 */
#include "server/MailRules.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Record.h"
#include "protocol/MailLimits.h"
#include "protocol/TextLength.h"
#include "protocol/records/AssetRecords.h"
#include "protocol/records/MailRecords.h"
#include "server/WalletColumns.h"

namespace {

// The values of type in list and delete requests. Detail answers with the same ones to tell from
// which side the mail was opened.
constexpr int ReceivedType = 0;
constexpr int SentType = 1;
// The ids one claim or delete may name: a full list and then some.
constexpr size_t MaxIdsPerRequest = 2 * MailLimits::ListCapacity;
// A player's mail is titled with the start of its text.
constexpr int TitleLength = 12;
constexpr const char* SystemNick = "系统管理员";

Reply MailMissing()
{
    return Reply::Error(ServerCode::MailMissing, "邮件不存在");
}

std::string IdAnswer(int64_t mailId)
{
    nlohmann::json data;
    data["mailId"] = mailId;
    return data.dump();
}

// A text of 20 plain letters gives its first 12 and an ellipsis; one of 12 or fewer is its own
// title, with no ellipsis.
std::string TitleOf(const std::string& content)
{
    std::string title = TextLength::CutToUtf16Units(content, TitleLength);
    // The byte sizes differ only when something was cut off, so they can be compared although the
    // limit is in UTF-16 units.
    return title.size() < content.size() ? title + "…" : title;
}

// The amounts of one attachment type add up; the types keep the order they first came in.
void Merge(std::vector<S2CAttachements>& into, const S2CAttachements& attachment)
{
    for (S2CAttachements& existing : into) {
        // Amounts 100 of type 1, 5 of type 2 and 50 of type 1 end as 150 of type 1, then 5 of type
        // 2.
        if (existing.type == attachment.type) {
            existing.num += attachment.num;
            return;
        }
    }
    into.push_back(attachment);
}

}  // namespace

// One row of mails in memory. For the recipient, status is 0 unopened, 1 opened, 2 claimed and -1
// deleted. For the sender, senderStatus is 0, 1 or -1 in the same sense and has no claimed state.
struct MailRules::Mail {
    int64_t id = 0, recipient = 0, sender = 0, createdSeconds = 0, status = 0, senderStatus = 0;
    std::string senderNick, title, content;
};

// The database and tables are held by reference and must outlive the rules. The clock gives
// milliseconds; mails are stamped in whole seconds, coupon uses in milliseconds.
MailRules::MailRules(GameDatabase& database, const ServerTables& tables, std::function<int64_t()> nowMillis)
    : db(database), tables(tables), now(std::move(nowMillis))
{}

int64_t MailRules::NowSeconds() const
{
    return now() / 1000;
}

// Queries ask for created_s greater than this, so a mail exactly MaxKeepDays old is already gone.
// Expiry is only this comparison: no row is removed.
int64_t MailRules::OldestLiveSeconds() const
{
    return NowSeconds() - MailLimits::MaxKeepDays * MailLimits::SecondsPerDay;
}

// Leaves mail unchanged and returns false when the id is unknown, belongs to someone else, was
// deleted on this side or has expired. Callers can't tell these cases apart; Claim runs a query of
// its own when it must.
bool MailRules::FindMail(int64_t player, int64_t mailId, Side side, Mail& mail)
{
    const char* sql = side == Side::Recipient
                          ? "SELECT id, recipient_id, sender_id, sender_nick, title, content, created_s, status, "
                            "sender_status FROM mails WHERE id = ? AND recipient_id = ? AND status >= 0 AND "
                            "created_s > ?"
                          : "SELECT id, recipient_id, sender_id, sender_nick, title, content, created_s, status, "
                            "sender_status FROM mails WHERE id = ? AND sender_id = ? AND sender_status >= 0 AND "
                            "created_s > ?";
    auto query = db.Prepare(sql);
    query.Bind(1, mailId).Bind(2, player).Bind(3, OldestLiveSeconds());
    if (!query.Step()) return false;
    // Read by position: both SELECTs above list the same columns in the same order, and a change
    // to one has to be made in the other and here.
    mail.id = query.Int(0);
    mail.recipient = query.Int(1);
    mail.sender = query.Int(2);
    mail.senderNick = query.Text(3);
    mail.title = query.Text(4);
    mail.content = query.Text(5);
    mail.createdSeconds = query.Int(6);
    mail.status = query.Int(7);
    mail.senderStatus = query.Int(8);
    return true;
}

// Does not open a transaction itself. Send and OpenCoupon call it inside theirs, so that the mail,
// its attachments and the payment or coupon use are committed together.
int64_t MailRules::CreateMail(int64_t recipient, int64_t sender, const std::string& senderNick,
                              const std::string& title, const std::string& content,
                              const std::vector<S2CAttachements>& attachments)
{
    // Neither status nor sender_status is named here, so a new mail starts with the defaults of
    // those columns.
    db.Prepare(
          "INSERT INTO mails(recipient_id, sender_id, sender_nick, title, content, created_s) VALUES(?, ?, ?, ?, ?, ?)")
        .Bind(1, recipient)
        .Bind(2, sender)
        .Bind(3, senderNick)
        .Bind(4, title)
        .Bind(5, content)
        .Bind(6, NowSeconds())
        .Step();
    // Read before the attachments go in, as those inserts could replace the last id.
    const int64_t id = db.LastInsertId();
    int64_t position = 0;
    for (const S2CAttachements& attachment : attachments) {
        // The position keeps the order of the attachments, which Detail and Claim read back with
        // ORDER BY position.
        db.Prepare("INSERT INTO mail_attachments(mail_id, position, type, num) VALUES(?, ?, ?, ?)")
            .Bind(1, id)
            .Bind(2, position++)
            .Bind(3, attachment.type)
            .Bind(4, attachment.num)
            .Step();
    }
    return id;
}

Reply MailRules::List(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<C2SEmail>(body);
    if (!request || (request->type != ReceivedType && request->type != SentType))
        return Reply::Error(ServerCode::BadRequest, "邮件列表请求无法读取");
    // A num of 0 or less still gives one row, and one above ListCapacity gives ListCapacity.
    const int64_t num = std::clamp<int64_t>(request->num, 1, MailLimits::ListCapacity);
    // A negative offset reads from the first row, while the answer carries back the offset as it
    // was asked.
    const int64_t offset = std::max<int64_t>(0, request->offset);
    // Newest first by id. Each side is filtered by its own state, so a mail its recipient deleted
    // still shows in the sender's list. EXISTS only tells whether there are attachments, without
    // reading them.
    const char* sql = request->type == ReceivedType
                          ? "SELECT id, title, sender_id, sender_nick, created_s, status, sender_status, "
                            "EXISTS(SELECT 1 FROM mail_attachments WHERE mail_id = mails.id) FROM mails "
                            "WHERE recipient_id = ? AND status >= 0 AND created_s > ? ORDER BY id DESC LIMIT ? OFFSET ?"
                          : "SELECT id, title, sender_id, sender_nick, created_s, status, sender_status, "
                            "EXISTS(SELECT 1 FROM mail_attachments WHERE mail_id = mails.id) FROM mails "
                            "WHERE sender_id = ? AND sender_status >= 0 AND created_s > ? ORDER BY id DESC LIMIT ? "
                            "OFFSET ?";
    auto query = db.Prepare(sql);
    query.Bind(1, player).Bind(2, OldestLiveSeconds()).Bind(3, num).Bind(4, offset);
    S2CEmail answer;
    answer.offset = request->offset;
    while (query.Step()) {
        S2CEmailItem item;
        item.mailId = static_cast<int32_t>(query.Int(0));
        item.title = query.Text(1);
        item.sender = static_cast<int32_t>(query.Int(2));
        item.senderNick = query.Text(3);
        item.type = request->type;
        item.gmtCreated = query.Int(4);
        item.status = static_cast<int32_t>(query.Int(5));
        item.senderStatus = static_cast<int32_t>(query.Int(6));
        item.hasAttachments = query.Int(7) != 0;
        answer.items.push_back(std::move(item));
    }
    return Reply{0, "", engine::ToJson(answer)};
}

// Looks on the recipient's side first, then on the sender's. A transaction is needed although this
// mostly reads, because the first opening also writes the read mark.
Reply MailRules::Detail(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<C2SEmailDetail>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "邮件详情请求无法读取");
    GameDatabase::Transaction transaction(db);
    Mail mail;
    int32_t type = ReceivedType;
    if (FindMail(player, request->mailId, Side::Recipient, mail)) {
        // Only an unopened mail moves to 1. Setting it every time would turn a claimed mail (2)
        // back to opened and let it be claimed again.
        if (mail.status == 0) {
            db.Prepare("UPDATE mails SET status = 1 WHERE id = ?").Bind(1, mail.id).Step();
            mail.status = 1;
        }
    } else if (FindMail(player, request->mailId, Side::Sender, mail)) {
        type = SentType;
        if (mail.senderStatus == 0) {
            db.Prepare("UPDATE mails SET sender_status = 1 WHERE id = ?").Bind(1, mail.id).Step();
            mail.senderStatus = 1;
        }
    } else {
        return MailMissing();
    }
    S2CEmailDetail answer;
    answer.mailId = static_cast<int32_t>(mail.id);
    answer.userId = static_cast<int32_t>(mail.recipient);
    answer.title = mail.title;
    answer.content = mail.content;
    answer.sender = static_cast<int32_t>(mail.sender);
    answer.senderNick = mail.senderNick;
    answer.type = type;
    answer.gmtCreated = mail.createdSeconds;
    answer.status = static_cast<int32_t>(mail.status);
    answer.senderStatus = static_cast<int32_t>(mail.senderStatus);
    auto attachments = db.Prepare("SELECT type, num FROM mail_attachments WHERE mail_id = ? ORDER BY position");
    attachments.Bind(1, mail.id);
    while (attachments.Step()) answer.attachments.push_back({attachments.Int(0), attachments.Int(1)});
    transaction.Commit();
    return Reply{0, "", engine::ToJson(answer)};
}

// Handles all named mails or none: one id that was never the player's ends the call before Commit,
// even after earlier ids were granted. The answer holds the totals over all mails, added up by
// type.
Reply MailRules::Claim(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<C2SEmailGetRewards>(body);
    if (!request || request->mailIds.empty() || request->mailIds.size() > MaxIdsPerRequest)
        return Reply::Error(ServerCode::BadRequest, "领取请求无法读取");
    GameDatabase::Transaction transaction(db);
    S2CEmailGetRewards answer;
    for (int32_t id : request->mailIds) {
        Mail mail;
        if (!FindMail(player, id, Side::Recipient, mail)) {
            // The player's own mail that expired or was deleted meanwhile grants nothing; any other id is
            // not theirs to name.
            auto own = db.Prepare("SELECT 1 FROM mails WHERE id = ? AND recipient_id = ?");
            own.Bind(1, id).Bind(2, player);
            if (!own.Step()) return MailMissing();
            continue;
        }
        // Also covers an id named twice in one request: the first pass sets status 2, so the
        // second finds it claimed and adds nothing.
        if (mail.status >= 2) continue;
        auto attachments = db.Prepare("SELECT type, num FROM mail_attachments WHERE mail_id = ? ORDER BY position");
        attachments.Bind(1, mail.id);
        // Gathered in full before the first write, so that an empty list can be told apart and the
        // mail left as it is.
        std::vector<S2CAttachements> granted;
        while (attachments.Step()) granted.push_back({attachments.Int(0), attachments.Int(1)});
        // A mail without attachments is skipped without an error and keeps its status, so it never
        // shows as claimed.
        if (granted.empty()) continue;
        // Marking the mail and paying the wallet belong in the same transaction; apart, a failure
        // between them could lose the attachments or grant them twice.
        db.Prepare("UPDATE mails SET status = 2 WHERE id = ?").Bind(1, mail.id).Step();
        for (const S2CAttachements& attachment : granted) {
            WalletColumns::Add(db, player, attachment.type, attachment.num);
            Merge(answer.attachments, attachment);
        }
    }
    transaction.Commit();
    return Reply{0, "", engine::ToJson(answer)};
}

// Hides the mails on one side only, by setting that side's state to -1; the rows and the other
// side's view stay. Attachments not yet claimed can no longer be claimed once the recipient
// deletes the mail.
Reply MailRules::Delete(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<C2SDeleteEmail>(body);
    if (!request || (request->type != ReceivedType && request->type != SentType) || request->mailIds.empty() ||
        request->mailIds.size() > MaxIdsPerRequest)
        return Reply::Error(ServerCode::BadRequest, "删除请求无法读取");
    const bool received = request->type == ReceivedType;
    GameDatabase::Transaction transaction(db);
    for (int32_t id : request->mailIds) {
        // Asks only for ownership, not for state or age, so deleting an expired or already deleted
        // mail succeeds again.
        auto own = db.Prepare(received ? "SELECT 1 FROM mails WHERE id = ? AND recipient_id = ?"
                                       : "SELECT 1 FROM mails WHERE id = ? AND sender_id = ?");
        own.Bind(1, id).Bind(2, player);
        // A single id that is not the player's refuses the whole request, before Commit.
        if (!own.Step()) return MailMissing();
        db.Prepare(received ? "UPDATE mails SET status = -1 WHERE id = ?"
                            : "UPDATE mails SET sender_status = -1 WHERE id = ?")
            .Bind(1, id)
            .Step();
    }
    transaction.Commit();
    return Reply{};
}

// Checks run from the request alone to those that need the database, and every check comes before
// the first wallet change.
Reply MailRules::Send(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<C2SSendEmail>(body);
    if (!request) return Reply::Error(ServerCode::BadRequest, "发送请求无法读取");
    if (request->userId < 1 || request->userId > std::numeric_limits<int32_t>::max())
        return Reply::Error(ServerCode::RecipientMissing, "收件人不存在");
    if (request->userId == player) return Reply::Error(ServerCode::MailToSelf, "不能发给自己！");
    // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
    // as two.
    const int units = TextLength::Utf16Units(request->content);
    if (units < 1 || units > MailLimits::MaxContentLength)
        return Reply::Error(ServerCode::MailContentInvalid, "请输入50字以内！");
    struct Amount {
        int64_t type;
        int64_t num;
    };
    // Pairs each amount with its wallet type. The order must match held below, as the two arrays
    // are walked by the same index.
    const Amount attached[] = {{1, request->ingot}, {2, request->diamond}, {3, request->lxFu}, {6, request->adCard}};
    // Refused before any sum is made: a negative diamond amount would lower the total the sender
    // is required to hold.
    for (const Amount& amount : attached)
        if (amount.num < 0) return Reply::Error(ServerCode::BadRequest, "附件数量不对");

    GameDatabase::Transaction transaction(db);
    auto recipient = db.Prepare("SELECT 1 FROM players WHERE id = ?");
    recipient.Bind(1, request->userId);
    if (!recipient.Step()) return Reply::Error(ServerCode::RecipientMissing, "收件人不存在");
    auto sender = db.Prepare("SELECT user_name, ingot, diamond, lx_fu, ad_card FROM players WHERE id = ?");
    sender.Bind(1, player);
    if (!sender.Step()) return Reply::Error(ServerCode::TokenInvalid, "登录已失效，请重新登录");
    const std::string nick = TextLength::CutToUtf16Units(sender.Text(0), MailLimits::MaxSenderNickLength);
    // Cost and attached diamonds are checked together. If the cost were 10 and 5 were attached, a
    // sender with 12 would be refused although 12 covers either one alone.
    if (sender.Int(2) < MailLimits::SendCostDiamond + request->diamond)
        return Reply::Error(ServerCode::NotEnoughDiamond, "钻石不足！");
    // The diamonds held are counted after the cost. The check above already ensures they cover the
    // attached ones, so the attachment error below can only come from the other three types.
    const int64_t held[] = {sender.Int(1), sender.Int(2) - MailLimits::SendCostDiamond, sender.Int(3), sender.Int(4)};
    std::vector<S2CAttachements> attachments;
    for (size_t i = 0; i < std::size(attached); ++i) {
        if (attached[i].num > held[i]) return Reply::Error(ServerCode::NotEnoughAttachment, "附件超过持有数量");
        // Amounts of zero make no attachment, so a plain text mail stores none and Claim passes
        // over it.
        if (attached[i].num > 0) attachments.push_back({attached[i].type, attached[i].num});
    }
    // The cost is taken from type 2, the diamonds, and belongs to nobody; the attached amounts
    // leave the wallet now and wait in the mail until its recipient claims them.
    WalletColumns::Add(db, player, 2, -MailLimits::SendCostDiamond);
    for (const S2CAttachements& attachment : attachments)
        WalletColumns::Add(db, player, attachment.type, -attachment.num);
    const int64_t id =
        CreateMail(request->userId, player, nick, TitleOf(request->content), request->content, attachments);
    transaction.Commit();
    return Reply{0, "", IdAnswer(id)};
}

// The code's rewards are not paid here. They arrive as attachments of a system mail, which the
// player then claims like any other and which expires like any other.
Reply MailRules::OpenCoupon(int64_t player, std::string_view body)
{
    auto request = engine::FromJson<RedeemCodeRequest>(body);
    if (!request || request->type != 1) return Reply::Error(ServerCode::BadRequest, "兑换请求无法读取");
    const ServerCoupon* coupon = tables.Coupons().Find(request->code);
    if (!coupon) return Reply::Error(ServerCode::CouponUnknown, "兑换码无效");
    GameDatabase::Transaction transaction(db);
    // Use is kept per code and player, so the same code still works for other players.
    auto used = db.Prepare("SELECT 1 FROM coupon_uses WHERE code = ? AND player_id = ?");
    used.Bind(1, coupon->code).Bind(2, player);
    if (used.Step()) return Reply::Error(ServerCode::CouponUsed, "兑换码已使用");
    // The mail is made first because the row of the coupon's use records its id. Both are in one
    // transaction, so a code is not used up without its mail.
    const int64_t id =
        CreateMail(player, MailLimits::SystemSender, SystemNick, coupon->title, coupon->content, coupon->attachments);
    db.Prepare("INSERT INTO coupon_uses(code, player_id, mail_id, used_ms) VALUES(?, ?, ?, ?)")
        .Bind(1, coupon->code)
        .Bind(2, player)
        .Bind(3, id)
        .Bind(4, now())
        .Step();
    transaction.Commit();
    return Reply{0, "", IdAnswer(id)};
}
