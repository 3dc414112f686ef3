/*
 * Turns a JSON array of redeem codes into an in-memory table and answers exact lookups in it. Load
 * is all or nothing: the first bad row ends it with a reason in error, and a table comes back only
 * after the last row has passed. Find then scans that table and hands out a pointer into it.
 */
#include "server/CouponTable.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "server/WalletColumns.h"

namespace {

// False for a missing key, a value that is not a string and an empty string alike, so a blank
// title refuses the file just as an absent one does.
bool ReadText(const nlohmann::json& row, const char* key, std::string& out)
{
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty();
}

}  // namespace

std::optional<CouponTable> CouponTable::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "redeem codes missing: " + path;
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test catches.
    nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        error = "redeem codes are not a JSON array: " + path;
        return std::nullopt;
    }
    CouponTable table;
    std::set<std::string> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        const std::string where = path + ": row " + std::to_string(i + 1) + ": ";
        ServerCoupon coupon;
        if (!row.is_object() || !ReadText(row, "code", coupon.code)) {
            error = where + "\"code\" must be a text";
            return std::nullopt;
        }
        if (!seen.insert(coupon.code).second) {
            error = where + "the code " + coupon.code + " is listed twice";
            return std::nullopt;
        }
        if (!ReadText(row, "title", coupon.title) || !ReadText(row, "content", coupon.content)) {
            error = where + "\"title\" and \"content\" must be texts";
            return std::nullopt;
        }
        auto attachments = row.find("attachments");
        if (attachments == row.end() || !attachments->is_array()) {
            error = where + "\"attachments\" must be a list";
            return std::nullopt;
        }
        for (const nlohmann::json& item : *attachments) {
            // The order of the tests matters: indexing a const object by a key it lacks is
            // undefined, so contains must come before each read.
            const bool whole = item.is_object() && item.contains("type") && item["type"].is_number_integer() &&
                               item.contains("num") && item["num"].is_number_integer();
            S2CAttachements attachment;
            if (whole) attachment = {item["type"].get<int64_t>(), item["num"].get<int64_t>()};
            if (!whole || !WalletColumns::Of(attachment.type) || attachment.num <= 0) {
                error = where + "each attachment needs a wallet \"type\" (1, 2, 3, 4, 6) and a \"num\" above 0";
                return std::nullopt;
            }
            coupon.attachments.push_back(attachment);
        }
        table.coupons.push_back(std::move(coupon));
    }
    return table;
}

// The pointer leads into the table's own vector, so it is good only while the table lives. Null
// means that no code is equal.
const ServerCoupon* CouponTable::Find(const std::string& code) const
{
    for (const ServerCoupon& coupon : coupons)
        if (coupon.code == code) return &coupon;
    return nullptr;
}
