#pragma once
// The records of mail: the list, the detail, claims, deletion and sending. Mail type 0 is a received
// mail, 1 a sent one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Record.h"

struct C2SEmail {
    int32_t offset = 0;
    int32_t type = 0;
    int32_t num = 0;
};
KINGDOMS_RECORD(C2SEmail, offset, type, num)

// status: the recipient's state, 0 unread, 1 read, 2 attachments claimed; senderStatus: the sender's.
// The client marks either -1 when that side deleted the mail.
struct S2CEmailItem {
    int32_t mailId = 0;
    std::string title;
    int32_t sender = 0;  // -1: a system mail
    std::string senderNick;
    int32_t type = 0;
    int64_t gmtCreated = 0;  // seconds since 1970 (UTC)
    int32_t status = 0;
    bool hasAttachments = false;
    int32_t senderStatus = 0;

    // With attachments until they are claimed; without them while unread.
    bool ShowRedPoint() const { return hasAttachments ? status < 2 : status <= 0; }
};
KINGDOMS_RECORD(S2CEmailItem, mailId, title, sender, senderNick, type, gmtCreated, status, hasAttachments, senderStatus)

struct S2CEmail {
    int32_t offset = 0;
    std::vector<S2CEmailItem> items;
};
KINGDOMS_RECORD(S2CEmail, offset, items)

struct C2SEmailDetail {
    int32_t mailId = 0;
};
KINGDOMS_RECORD(C2SEmailDetail, mailId)

// One attachment: an asset id (1 gold bars, 2 diamonds, 3 tickets, 4 experience, 6 ad-free vouchers)
// and an amount.
struct S2CAttachements {
    int64_t type = 0;
    int64_t num = 0;

    friend bool operator==(const S2CAttachements&, const S2CAttachements&) = default;
};
KINGDOMS_RECORD(S2CAttachements, type, num)

struct S2CEmailDetail {
    int32_t mailId = 0;
    int32_t userId = 0;  // the recipient
    std::string title;
    std::string content;
    int32_t sender = 0;  // -1: a system mail
    std::string senderNick;
    int32_t type = 0;
    int64_t gmtCreated = 0;
    int32_t status = 0;
    int32_t senderStatus = 0;
    std::vector<S2CAttachements> attachments;
};
KINGDOMS_RECORD(S2CEmailDetail, mailId, userId, title, content, sender, senderNick, type, gmtCreated, status,
                senderStatus, attachments)

struct C2SEmailGetRewards {
    std::vector<int32_t> mailIds;
};
KINGDOMS_RECORD(C2SEmailGetRewards, mailIds)

// What a claim granted, in order.
struct S2CEmailGetRewards {
    std::vector<S2CAttachements> attachments;
};
KINGDOMS_RECORD(S2CEmailGetRewards, attachments)

struct C2SDeleteEmail {
    int32_t type = 0;
    std::vector<int32_t> mailIds;
};
KINGDOMS_RECORD(C2SDeleteEmail, type, mailIds)

// The recipient, the text and the amounts attached (the send fee is the server's).
struct C2SSendEmail {
    int64_t userId = 0;
    std::string content;
    int64_t ingot = 0;
    int64_t diamond = 0;
    int64_t lxFu = 0;
    int64_t adCard = 0;
    friend bool operator==(const C2SSendEmail&, const C2SSendEmail&) = default;
};
KINGDOMS_RECORD(C2SSendEmail, userId, content, ingot, diamond, lxFu, adCard)
