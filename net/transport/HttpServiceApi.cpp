/*
 * Turns each path constant of ApiPaths into a full address by putting the server's base address in
 * front of it. All the getters go through one helper and keep no state, so they can be called in
 * any order. They only build text: nothing is sent here, and a caller passes the result on to
 * whatever makes the call. Renaming a path is done in ApiPaths, while a change to how addresses
 * are joined belongs in the helper.
 */
#include "net/transport/HttpServiceApi.h"

#include "core/helpers/GameUtils.h"
#include "protocol/ApiPaths.h"

namespace {

// The two parts are joined as they are, with no separator added or removed. The paths start with
// "/", so the base has to end without one: a base ending in "/" would give "//api/u/login". The
// view is copied into a std::string first because operator+ does not take a string_view in the
// standards before C++26.
std::string UrlOf(std::string_view path)
{
    return GameUtils::ServerURL() + std::string(path);
}

}  // namespace

std::string HttpServiceApi::GetLoginUrl()
{
    return UrlOf(ApiPaths::Login);
}
std::string HttpServiceApi::GetRegistUrl()
{
    return UrlOf(ApiPaths::Register);
}
std::string HttpServiceApi::GetUserInfo()
{
    return UrlOf(ApiPaths::UserInfo);
}
std::string HttpServiceApi::UpdateInfoUrl()
{
    return UrlOf(ApiPaths::UpdateInfo);
}
// Gives the address only; calling it does not end a session.
std::string HttpServiceApi::LoginOut()
{
    return UrlOf(ApiPaths::LoginOut);
}
std::string HttpServiceApi::GetSeedUrl()
{
    return UrlOf(ApiPaths::Seed);
}
std::string HttpServiceApi::GetBhReportUrl()
{
    return UrlOf(ApiPaths::BhReport);
}
std::string HttpServiceApi::GetRkListUrl()
{
    return UrlOf(ApiPaths::RkList);
}
// Gives the same address as HeroOwn below, so a change to that path constant moves both getters
// together.
std::string HttpServiceApi::BookHeroList()
{
    return UrlOf(ApiPaths::HeroOwn);
}
// Shares its path constant with HeroBuy in the same way.
std::string HttpServiceApi::BuyBookHero()
{
    return UrlOf(ApiPaths::HeroBuy);
}
std::string HttpServiceApi::ShopConfigUrl()
{
    return UrlOf(ApiPaths::ShopConfig);
}
std::string HttpServiceApi::AssetsExchangeUrl()
{
    return UrlOf(ApiPaths::AssetsExchange);
}
std::string HttpServiceApi::AssetsAdUrl()
{
    return UrlOf(ApiPaths::AssetsAd);
}
std::string HttpServiceApi::TaskCheckinGetUrl()
{
    return UrlOf(ApiPaths::TaskCheckinGet);
}
std::string HttpServiceApi::TaskCheckinAddUrl()
{
    return UrlOf(ApiPaths::TaskCheckinAdd);
}
std::string HttpServiceApi::ResetCheckinStatus()
{
    return UrlOf(ApiPaths::ResetCheckin);
}
std::string HttpServiceApi::AdInstage()
{
    return UrlOf(ApiPaths::AdInstage);
}
std::string HttpServiceApi::StageInfo()
{
    return UrlOf(ApiPaths::StageInfo);
}
// Lives under "/api/task", not beside StageInfo's "/api/stat/stage", so a rule keyed on the path
// prefix treats the two differently.
std::string HttpServiceApi::MaxStageInfo()
{
    return UrlOf(ApiPaths::MaxStageInfo);
}
std::string HttpServiceApi::GetMailList()
{
    return UrlOf(ApiPaths::MailList);
}
std::string HttpServiceApi::GetMailDetail()
{
    return UrlOf(ApiPaths::MailDetail);
}
std::string HttpServiceApi::GetMailRewards()
{
    return UrlOf(ApiPaths::MailRewards);
}
std::string HttpServiceApi::DeleteMail()
{
    return UrlOf(ApiPaths::MailDelete);
}
std::string HttpServiceApi::SendMail()
{
    return UrlOf(ApiPaths::MailSend);
}
std::string HttpServiceApi::TaskList()
{
    return UrlOf(ApiPaths::TaskList);
}
std::string HttpServiceApi::TaskClaimReward()
{
    return UrlOf(ApiPaths::TaskClaimReward);
}
std::string HttpServiceApi::HeroOwn()
{
    return UrlOf(ApiPaths::HeroOwn);
}
std::string HttpServiceApi::HeroBuy()
{
    return UrlOf(ApiPaths::HeroBuy);
}
std::string HttpServiceApi::CouponOpen()
{
    return UrlOf(ApiPaths::CouponOpen);
}
std::string HttpServiceApi::PkList()
{
    return UrlOf(ApiPaths::PkList);
}
std::string HttpServiceApi::PkDetail()
{
    return UrlOf(ApiPaths::PkDetail);
}
std::string HttpServiceApi::PkChallenge()
{
    return UrlOf(ApiPaths::PkChallenge);
}
std::string HttpServiceApi::StageHistory()
{
    return UrlOf(ApiPaths::StageHistory);
}
std::string HttpServiceApi::PkCreate()
{
    return UrlOf(ApiPaths::PkCreate);
}
// The prefix is "/api/pkchlg", separate from the "/api/pk/" of the other Pk getters.
std::string HttpServiceApi::PkchlgMylist()
{
    return UrlOf(ApiPaths::PkchlgMylist);
}
std::string HttpServiceApi::GetAchievementlist()
{
    return UrlOf(ApiPaths::AchievementGet);
}
std::string HttpServiceApi::AchievementPut()
{
    return UrlOf(ApiPaths::AchievementPut);
}
