/*
 * Checks the input rules of the registration, rename and redeem code panels by calling their Check
 * functions directly. Each call returns the message to show the player, or an empty string when
 * the input is accepted. The cases sit on both sides of each limit, and lengths are counted in
 * UTF-16 units, not in bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "screens/account/UIChangeNamePanel.h"
#include "screens/account/UIRedeemCode.h"
#include "screens/account/UIRegisterPanel.h"

namespace {

TEST(AccountChecksTest, RegistrationChecksInOrderAtTheirBoundaries)
{
    engine::Scene scene;
    UIRegisterPanel* panel = engine::SceneObject::Create("Register")->AddComponent<UIRegisterPanel>();
    // The message speaks of 7 Chinese characters, but the limit is 14 units: these 14 pass and a
    // fifteenth is refused.
    const std::string fourteen = "一二三四五六七八九十一二三四";  // 14 UTF-16 units
    struct Case {
        std::string name, email, password, again, toast;
    };
    // Checks run in the order name, email, password, repeated password, and the first failure
    // decides the message. Each row is therefore valid up to the field it tests. Emails may have
    // 126 units but not 127, and the ending is case-sensitive: .com passes while .COM does not.
    // Passwords take 6 to 20 characters.
    const Case cases[] = {
        {"", "a@b.com", "123456", "123456", "请输入名字"},
        {fourteen + "五", "a@b.com", "123456", "123456", "名称最多7个汉字，请重新输入"},
        {fourteen, "a@b.com", "123456", "123456", ""},
        {"赵云", "", "123456", "123456", "请输入邮箱"},
        {"赵云", "zilong@shu.COM", "123456", "123456", "请输入有效邮箱"},
        {"赵云", "zilong@shu.org", "123456", "123456", "请输入有效邮箱"},
        {"赵云", "zi long@shu.com", "123456", "123456", "请输入有效邮箱"},
        {"赵云", "zilong@shu", "123456", "123456", "请输入有效邮箱"},
        {"赵云", "zi.long_01-x@han-shu.yi.cn", "123456", "123456", ""},
        {"赵云", std::string(118, 'z') + "@shu.com", "123456", "123456", ""},                // 126 units
        {"赵云", std::string(119, 'z') + "@shu.com", "123456", "123456", "请输入有效邮箱"},  // 127
        {"赵云", "zilong@shu.net", "", "", "请输入密码"},
        {"赵云", "zilong@shu.net", "12345", "12345", "请输入长度为6-20位的密码"},
        {"赵云", "zilong@shu.net", std::string(21, '1'), std::string(21, '1'), "请输入长度为6-20位的密码"},
        {"赵云", "zilong@shu.net", std::string(20, '1'), std::string(20, '1'), ""},
        {"赵云", "zilong@shu.net", "123456", "", "请输入密码"},
        {"赵云", "zilong@shu.net", "123456", "123457", "两次填写的密码不一致"},
        {"赵云", "zilong@shu.net", "Secret", "secret", "两次填写的密码不一致"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel->Check(c.name, c.email, c.password, c.again), c.toast)
            << c.name << " | " << c.email << " | " << c.password << " | " << c.again;
    // Check also stores both passwords in the panel, even when it refuses them: these come from
    // the last row, which failed as a mismatch.
    EXPECT_EQ(panel->password, "Secret");
    EXPECT_EQ(panel->passwordAgain, "secret");
}

TEST(AccountChecksTest, RenameAndRedeemCodeLimits)
{
    struct Case {
        std::string input, toast;
    };
    // The limit is 7 units whatever the script, so seven Chinese characters and "sevenAB" both
    // pass and eight of either fail. The old name is refused too.
    for (const Case& c :
         {Case{"", "请输入名字"}, Case{"一二三四五六七", ""}, Case{"一二三四五六七八", "名字只能7个字以内"},
          Case{"sevenAB", ""}, Case{"eight888", "名字只能7个字以内"}, Case{"旧名字", "与之前名字一样，请重新输入"}})
        EXPECT_EQ(UIChangeNamePanel::Check(c.input, "旧名字"), c.toast) << c.input;
    // A code needs exactly 10 units: 9 and 11 are refused. Ten Chinese characters pass, so only
    // the length is checked here.
    for (const Case& c : {Case{"", "请输入兑换码"}, Case{"ABCDE1234", "兑换码格式不对"}, Case{"ABCDE12345", ""},
                          Case{"兑换码兑换码兑换码兑", ""}, Case{"ABCDE123456", "兑换码格式不对"}})
        EXPECT_EQ(UIRedeemCode::Check(c.input), c.toast) << c.input;
}

}  // namespace
