/*
 * Holds the fixed part of each server address and the names of the request headers as compile-time
 * constants. A path carries no host; the client puts the base address in front, and All gathers
 * the paths for code that has to go through them. A new path therefore needs its constant, its
 * entry in All and a larger array size. Raising the size without adding the entry still compiles
 * and leaves an empty path at the end, while an entry too many does not compile.
 */
#pragma once
// The paths and headers of the game-server API, shared by the client and the local server.
#include <array>
#include <string_view>

namespace ApiPaths {

// Each path starts with "/" because the client appends it directly to the base address.
inline constexpr std::string_view Login = "/api/u/login";
inline constexpr std::string_view Register = "/api/u/register";
inline constexpr std::string_view UserInfo = "/api/u/get_info";
inline constexpr std::string_view UpdateInfo = "/api/u/update_info";
inline constexpr std::string_view LoginOut = "/api/u/logout";
inline constexpr std::string_view Seed = "/api/sd/get";
inline constexpr std::string_view BhReport = "/api/bh/report";
inline constexpr std::string_view RkList = "/api/rk/list";
// Two client getters use this constant, and so does the next one, so changing either affects both
// callers.
inline constexpr std::string_view HeroOwn = "/api/hero/own";
inline constexpr std::string_view HeroBuy = "/api/hero/buy";
inline constexpr std::string_view ShopConfig = "/api/sys/getconfig";
inline constexpr std::string_view AssetsExchange = "/api/assets/exchange";
inline constexpr std::string_view AssetsAd = "/api/assets/ad";
inline constexpr std::string_view TaskCheckinGet = "/api/task/checkin/get";
inline constexpr std::string_view TaskCheckinAdd = "/api/task/checkin/add";
// Stands outside "/api/task/checkin/", unlike the two check-in paths above.
inline constexpr std::string_view ResetCheckin = "/api/reset/checkin";
inline constexpr std::string_view AdInstage = "/api/ad/instage";
inline constexpr std::string_view StageInfo = "/api/stat/stage";
// Grouped under "/api/task", although the neighbouring StageInfo is under "/api/stat".
inline constexpr std::string_view MaxStageInfo = "/api/task/newer/status";
inline constexpr std::string_view MailList = "/api/mail/list";
inline constexpr std::string_view MailDetail = "/api/mail/detail";
// Ends in the plural "claim_rewards", while the task path below ends in the singular
// "claim_reward"; the two are easy to mix up.
inline constexpr std::string_view MailRewards = "/api/mail/claim_rewards";
inline constexpr std::string_view MailDelete = "/api/mail/delete";
inline constexpr std::string_view MailSend = "/api/mail/send";
inline constexpr std::string_view TaskList = "/api/task/list";
inline constexpr std::string_view TaskClaimReward = "/api/task/claim_reward";
inline constexpr std::string_view CouponOpen = "/api/coupon/open";
inline constexpr std::string_view PkList = "/api/pk/list";
inline constexpr std::string_view PkDetail = "/api/pk/detail";
inline constexpr std::string_view PkChallenge = "/api/pk/challenge";
// The prefix here is "/api/stage", a third one beside "/api/stat/stage" and
// "/api/task/newer/status".
inline constexpr std::string_view StageHistory = "/api/stage/history";
inline constexpr std::string_view PkCreate = "/api/pk/create";
inline constexpr std::string_view PkchlgMylist = "/api/pkchlg/mylist";
inline constexpr std::string_view AchievementGet = "/api/achm/get";
inline constexpr std::string_view AchievementPut = "/api/achm/put";

// Every path the server answers (the two hero getters of the client share "/api/hero/own" and
// "/api/hero/buy").
inline constexpr std::array<std::string_view, 35> All = {
    Login,          Register,     UserInfo,     UpdateInfo, LoginOut,        Seed,           BhReport,
    RkList,         HeroOwn,      HeroBuy,      ShopConfig, AssetsExchange,  AssetsAd,       TaskCheckinGet,
    TaskCheckinAdd, ResetCheckin, AdInstage,    StageInfo,  MaxStageInfo,    MailList,       MailDetail,
    MailRewards,    MailDelete,   MailSend,     TaskList,   TaskClaimReward, CouponOpen,     PkList,
    PkDetail,       PkChallenge,  StageHistory, PkCreate,   PkchlgMylist,    AchievementGet, AchievementPut};

}  // namespace ApiPaths

namespace ApiHeaders {

// HTTP header names are matched without regard to letter case, but the spelling here is what both
// sides share.
inline constexpr std::string_view Token = "X-T";
inline constexpr std::string_view ApiVersion = "X-API-V";
inline constexpr std::string_view AppVersion = "X-APP-V";
inline constexpr std::string_view Time = "X-TIME";
// The one standard HTTP header in this group; the others are the API's own "X-" names.
inline constexpr std::string_view ContentType = "Content-Type";
// One id per call, the same on every resend of it: the server answers a repeated id with the answer it
// stored, so a resend never charges or grants twice.
inline constexpr std::string_view RequestId = "X-REQ-ID";

}  // namespace ApiHeaders
