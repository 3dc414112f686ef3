"""Panels, the localised texts, lobby items, avatar heads and achievements."""

# The battle panel lives on layer 1: the tutorial finds its objects under "Canvas/1/UIBattlePanel(Clone)".
PANELS = [  # id, name, chinese name, layer, destroy
    (1, "UIConfirmPanel", "确认框", 4, False), (2, "UIProloguePanel", "序章", 0, True),
    (3, "UIFirstGamePanel", "首次游戏", 3, True), (4, "UIMainPanel", "大厅", 0, False),
    (5, "UIRankPanel", "排行榜", 1, True), (6, "UIBattlePanel", "战斗", 1, False),
    (7, "UIGoodsInfo", "商品信息", 4, True), (8, "UIBuyPlane", "购买", 3, True),
    (9, "IllustrationsPanel", "图鉴", 1, True), (10, "IllHeroInfo", "图鉴英雄信息", 3, True),
    (11, "UIOptions", "战斗设置", 3, True), (12, "BattleInfo", "战局信息", 3, True),
    (13, "UISmallLevelWin", "回合胜利", 3, True), (14, "UILastLevelWin", "最终胜利", 3, True),
    (15, "UIGameDefeatedUI", "战斗失败", 3, True), (16, "UIConfirmBuyHeroPanel", "确认购买英雄", 3, True),
    (17, "CardPileInfo", "牌堆", 3, True), (18, "UIItemTipsPanel", "道具提示", 4, True),
    (19, "UIConfirmBuyItemPanel", "确认购买道具", 3, True), (20, "UIPerfectHitCityPanel", "完美攻城", 3, True),
    (21, "UIChangeHeadPanel", "更换头像", 3, True), (22, "UIChangeNamePanel", "更改名字", 3, True),
    (23, "UIPlayerInfoPanel", "玩家信息", 3, True), (24, "UILoginPanel", "登录", 1, True),
    (25, "UIMainOptionPanel", "设置", 3, True), (26, "UIBossEnterPanel", "首领登场", 3, True),
    (27, "UICampPanel", "阵营选择", 1, True), (28, "UILoadingPanel", "加载", 7, False),
    (29, "UIGuidePanel", "新手引导", 5, False), (30, "UIBookPanel", "攻略", 1, True),
    (31, "UIBookHeroPanel", "攻略英雄", 3, True), (32, "UIBookItemPanel", "攻略道具", 3, True),
    (33, "UIBookHeroTipsPanel", "攻略英雄提示", 4, True), (34, "UIBookItemTipsPanel", "攻略道具提示", 4, True),
    (35, "UIRegisterPanel", "注册", 3, True), (36, "SoldierInfoShow", "士兵信息", 4, True),
    (37, "UIStageInfoPanel", "关卡信息", 3, True), (38, "UINoticePanel", "公告", 3, True),
    (39, "UIIntroductionPanel", "玩法介绍", 3, True), (40, "UISignInPanel", "签到", 3, True),
    (41, "UICItyInfoPanel", "城池列表", 3, True), (42, "UIEmailPanel", "邮件", 1, True),
    (43, "UIEmailDetailPanel", "邮件详情", 3, True), (44, "UIRankDetailPanel", "排行详情", 3, True),
    (45, "UIBookWeaponPanel", "攻略装备", 3, True), (46, "UICoinbarPilePanel", "货币飞行", 7, False),
    (47, "UIRankRewardPreviewPanel", "排行奖励预览", 3, True), (48, "UIAddSoldierCard", "添加士兵", 3, True),
    (49, "UIDiaglogPanel", "对话", 5, True), (50, "UITaskPanel", "每日任务", 3, True),
    (51, "UICommonRewardPanel", "获得奖励", 4, True), (52, "UILuckyDraw", "抽奖", 1, True),
    (53, "UILuckyDrawLock", "抽奖锁定", 3, True), (54, "UILuckyDrawShow", "抽奖展示", 4, True),
    (55, "UINewbiePanel", "新手英雄", 3, True), (56, "UIRankPreviewPanel", "排行预览", 3, True),
    (57, "UIRedeemCode", "兑换码", 3, True), (58, "UIMainMianGuangQuan", "免广券", 3, True),
    (59, "UICreateSeedBattle", "创建种子挑战", 3, True), (60, "UIMySeedBattleInfo", "我的种子挑战", 3, True),
    (61, "UISeedBattleInfo", "种子挑战信息", 3, True), (62, "UISeedBattlePeople", "挑战人数", 4, True),
    (63, "UICreateSeedMode", "种子模式", 3, True), (64, "UIMySeedBattleRecords", "挑战记录", 3, True),
    (65, "UISeedBattleHint", "种子挑战提示", 4, True), (66, "UIAchievementTipsPanel", "成就提示", 7, True),
]


def panels():
    return [{"id": i, "name": zh, "path": f"{name}/{name}", "layer": str(layer), "destroy": destroy}
            for i, name, zh, layer, destroy in PANELS]


LANGUAGES = [  # id, us, cn, tw, jp
    (1, "OK", "确定", "確定", "OK"), (2, "Cancel", "取消", "取消", "キャンセル"),
    (3, "Back", "返回", "返回", "戻る"), (4, "Start", "开始游戏", "開始遊戲", "ゲーム開始"),
    (5, "Settings", "设置", "設置", "設定"), (6, "Shop", "商店", "商店", "ショップ"),
    (7, "Heroes", "英雄", "英雄", "英雄"), (8, "Mail", "邮件", "郵件", "メール"),
    (9, "Rank", "排行榜", "排行榜", "ランキング"), (10, "Sign in", "签到", "簽到", "ログインボーナス"),
    (11, "Loading...", "正在加载...", "正在加載...", "読み込み中..."), (12, "Claim", "领取", "領取", "受け取る"),
    (13, "Play", "出牌", "出牌", "出す"), (14, "Fold", "弃牌", "棄牌", "捨てる"),
    (15, "Sort by rank", "点数", "點數", "数字順"), (16, "Sort by troop", "兵种", "兵種", "兵種順"),
    (17, "Refresh", "刷新", "刷新", "更新"), (18, "Next round", "下一回合", "下一回合", "次のラウンド"),
    (19, "Skip", "跳过", "跳過", "スキップ"), (20, "Victory", "胜利", "勝利", "勝利"),
]


def items():
    return [
        {"id": 1, "type": 1, "name": "金条", "pic": "icon_jintiao", "description": "用于开启高难度挑战与购买道具"},
        {"id": 2, "type": 1, "name": "钻石", "pic": "icon_zuanshi", "description": "珍贵的货币，可用于种子挑战"},
        {"id": 3, "type": 1, "name": "岚星符", "pic": "icon_lanxingfu", "description": "种子挑战的门票"},
        {"id": 4, "type": 1, "name": "经验", "pic": "icon_exp", "description": "提升等级所需的经验"},
        {"id": 5, "type": 1, "name": "购物卡",
         "pic": "icon_gouwuka_1:icon_gouwuka_2:icon_gouwuka_3:icon_gouwuka_4:icon_gouwuka_5:icon_gouwuka_6",
         "description": "可在商店中兑换商品"},
        {"id": 6, "type": 1, "name": "免广券", "pic": "icon_mianguangquan", "description": "使用后本局免看广告"},
        {"id": 7, "type": 10000, "name": "阵营礼盒", "pic": "camp_box_bottom:camp_box_top",
         "description": "随机获得一个阵营的奖励"},
    ]


def heads():
    names = ["tou_liubei", "tou_guanyu", "tou_zhangfei", "tou_zhaoyun", "tou_caocao", "tou_sunquan",
             "tou_zhugeliang", "tou_zhouyu", "tou_lvbu", "tou_diaochan", "tou_simayi", "tou_sunce"]
    return [{"id": i, "path": p} for i, p in enumerate(names, start=1)]


def achievements():
    rows = [("初战告捷", "完成第一场战斗"), ("攻城略地", "累计攻下10座城池"), ("势如破竹", "一局中攻下24座城池"),
            ("一统天下", "通关第九难度"), ("广纳贤才", "累计招募50名英雄"), ("富甲一方", "一局中持有100金币"),
            ("阵法大师", "将任意牌型提升到10级"), ("百战百胜", "累计获得100场胜利"),
            ("天下无双", "单次出牌得分超过一百万"), ("种子王者", "赢得一次种子挑战")]
    return [{"id": i, "name": n, "des": d, "pic": f"achievement_{i}"} for i, (n, d) in enumerate(rows, start=1)]


def languages():
    return [{"id": i, "us": us, "cn": cn, "tw": tw, "jp": jp} for i, us, cn, tw, jp in LANGUAGES]
