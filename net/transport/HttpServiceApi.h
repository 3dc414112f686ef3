#pragma once
// The URL of each server call: the base address of the chosen environment followed by its path,
// rebuilt at every call so a change of environment takes effect with the next request.
#include <string>

class HttpServiceApi {
public:
    static std::string GetLoginUrl();
    static std::string GetRegistUrl();
    static std::string GetUserInfo();
    static std::string UpdateInfoUrl();
    static std::string LoginOut();
    static std::string GetSeedUrl();
    static std::string GetBhReportUrl();
    static std::string GetRkListUrl();
    static std::string BookHeroList();
    static std::string BuyBookHero();
    static std::string ShopConfigUrl();
    static std::string AssetsExchangeUrl();
    static std::string AssetsAdUrl();
    static std::string TaskCheckinGetUrl();
    static std::string TaskCheckinAddUrl();
    static std::string ResetCheckinStatus();
    static std::string AdInstage();
    static std::string StageInfo();
    static std::string MaxStageInfo();
    static std::string GetMailList();
    static std::string GetMailDetail();
    static std::string GetMailRewards();
    static std::string DeleteMail();
    static std::string SendMail();
    static std::string TaskList();
    static std::string TaskClaimReward();
    static std::string HeroOwn();
    static std::string HeroBuy();
    static std::string CouponOpen();
    static std::string PkList();
    static std::string PkDetail();
    static std::string PkChallenge();
    static std::string StageHistory();
    static std::string PkCreate();
    static std::string PkchlgMylist();
    static std::string GetAchievementlist();
    static std::string AchievementPut();
};
