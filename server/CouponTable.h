#pragma once
// The redeem codes the server knows, read from its own data file (never shipped with the game's
// content): each code gives one system mail with its title, text and attachments, once per player.
//
//     [{"code": "ZHULU2027A", "title": "...", "content": "...", "attachments": [{"type": 2, "num": 100}]}]
//
// Attachment types are wallet asset ids (1, 2, 3, 4, 6) with amounts above 0.
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/MailRecords.h"

struct ServerCoupon {
    std::string code;
    std::string title;
    std::string content;
    std::vector<S2CAttachements> attachments;
};

class CouponTable {
public:
    // None with the reason (file, row, field) in error when the file is missing or a row is bad.
    static std::optional<CouponTable> Load(const std::string& path, std::string& error);

    // Codes match exactly, case included.
    const ServerCoupon* Find(const std::string& code) const;
    const std::vector<ServerCoupon>& All() const { return coupons; }

private:
    std::vector<ServerCoupon> coupons;
};
