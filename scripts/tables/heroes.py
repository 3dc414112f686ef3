"""Heroes: one hero per effect handler (a hero's removal and display handlers are its effect's own), the
suggested combinations of the strategy guide, the starting sets of the first run and the star weights of
the hero offers. Ids are table order; the code hard-wires 103 (the hero that copies another when sold, no
longer offered once used) and 74, 82 and 94 (the heroes the tutorial gives)."""
from decrees import DECREES
from hero_effects import EFFECTS
from strategy_cards import STRATEGY_CARDS
from tablelib import offer_rows, registered
from tributes import TRIBUTES

HEROES = [  # effect handler, name, kingdom, star, skill name
    ("FourRate", "张飞", "蜀", 3, "燕人怒吼"),
    ("EliteFourRate", "张郃", "魏", 4, "巧变"),
    ("EliteRateDouble", "孙策", "吴", 5, "激昂"),
    ("OneGold", "糜竺", "蜀", 3, "资国"),
    ("KQRate", "太史慈", "吴", 5, "天义"),
    ("EliteScore30", "凌统", "吴", 3, "旋风"),
    ("ScoreAdd", "马谡", "蜀", 3, "心战"),
    ("RateDouble", "徐盛", "吴", 4, "疑城"),
    ("OutFoldZero", "高顺", "群", 5, "陷阵"),
    ("RandomRate", "甘宁", "吴", 3, "锦帆"),
    ("DoubleMinRate", "徐晃", "魏", 3, "断粮"),
    ("FourRateS", "关平", "蜀", 3, "剑阵"),
    ("FifteenScoreS", "张辽", "魏", 4, "突袭"),
    ("FourRateH", "周仓", "蜀", 3, "扛刀"),
    ("RandomRateH", "貂蝉", "群", 5, "离间"),
    ("FourRateC", "廖化", "蜀", 3, "先锋"),
    ("DunToRate", "鲁肃", "吴", 5, "缔盟"),
    ("EightRateC", "马超", "蜀", 4, "铁骑"),
    ("FourRateD", "马岱", "蜀", 3, "奇袭"),
    ("MoneyMore", "简雍", "蜀", 3, "纵适"),
    ("RateDZ", "关兴", "蜀", 3, "继志"),
    ("RateST", "张苞", "蜀", 3, "承袭"),
    ("RateSiT", "王平", "蜀", 3, "镇守"),
    ("RateSZ", "韩当", "吴", 3, "弓骑"),
    ("FourCardScore", "满宠", "魏", 3, "御敌"),
    ("RateDZDouble", "文丑", "群", 4, "双雄"),
    ("RateSTTriple", "华雄", "群", 5, "耀武"),
    ("RateSiTFour", "颜良", "群", 5, "虎威"),
    ("RateSZTriple", "公孙瓒", "群", 5, "白马义从"),
    ("EliteFoldMoney", "蒋钦", "吴", 3, "尚义"),
    ("ScoreDZ", "程普", "吴", 3, "疠火"),
    ("ScoreST", "乐进", "魏", 3, "骁果"),
    ("ScoreSiT", "于禁", "魏", 3, "毅重"),
    ("ScoreSZ", "丁奉", "吴", 3, "短兵"),
    ("RemoveToRate", "于吉", "群", 5, "蛊惑"),
    ("Score300", "许褚", "魏", 4, "裸衣"),
    ("RateTwenty", "典韦", "魏", 3, "强袭"),
    ("CardCountOne", "徐庶", "蜀", 3, "无言"),
    ("CardOutTwo", "法正", "蜀", 4, "恩怨"),
    ("FoldOne", "荀攸", "魏", 3, "奇策"),
    ("OutFold", "陆抗", "吴", 4, "决堰"),
    ("FourRateEven", "李典", "魏", 3, "恂恂"),
    ("Score30Odd", "曹仁", "魏", 3, "据守"),
    ("EightRatePrime", "陆逊", "吴", 4, "连营"),
    ("RateScoreTwentyFour", "黄忠", "蜀", 3, "烈弓"),
    ("RateScoreTenFour", "严颜", "蜀", 3, "老当益壮"),
    ("ScoreMoney", "黄盖", "吴", 4, "苦肉"),
    ("RateByMoney", "夏侯惇", "魏", 4, "刚烈"),
    ("RateLastThree", "赵云", "蜀", 4, "龙胆"),
    ("RateAdd", "周瑜", "吴", 5, "英姿"),
    ("ZhanLingLevelUp", "马良", "蜀", 4, "应援"),
    ("RateFour", "关羽", "蜀", 6, "武圣"),
    ("RateFifteen", "吕布", "群", 4, "无双"),
    ("RateLastFifteen", "魏延", "蜀", 3, "狂骨"),
    ("ScoreLast", "庞德", "魏", 3, "抬榇"),
    ("ScoreAll", "华佗", "群", 4, "青囊"),
    ("FourGold", "陶谦", "群", 3, "让徐"),
    ("FiveGold", "孙乾", "蜀", 4, "说盟"),
    ("ThreeRateHero", "诸葛亮", "蜀", 5, "观星"),
    ("SellRateHero", "荀彧", "魏", 4, "驱虎"),
    ("DoubleEmptyHero", "庞统", "蜀", 5, "连环"),
    ("DoubleStarRate", "郭嘉", "魏", 5, "遗计"),
    ("ZhengShu", "张昭", "吴", 3, "直谏"),
    ("ShiTou", "郝昭", "魏", 3, "筑城"),
    ("CopySoldier", "左慈", "群", 4, "化身"),
    ("CardTypeTimes", "吕蒙", "吴", 4, "白衣"),
    ("TwoHeros", "刘表", "群", 4, "坐守"),
    ("AddJinNang", "司马徽", "群", 4, "荐贤"),
    ("AddZhenTu", "黄承彦", "群", 4, "石阵"),
    ("SnakeAddScore", "朱然", "吴", 3, "胆守"),
    ("ReduceScore", "袁术", "群", 3, "妄尊"),
    ("FightRateFour", "姜维", "蜀", 4, "挑衅"),
    ("TowPairRate", "朱桓", "吴", 3, "奋勇"),
    ("RateTH", "黄月英", "蜀", 3, "集智"),
    ("ZhenTuToRate", "司马昭", "魏", 5, "昭心"),
    ("EliteToMoney", "董卓", "群", 4, "酒池"),
    ("MoneyToJinNang", "诸葛瑾", "吴", 3, "缓释"),
    ("EarnMoney", "张鲁", "群", 3, "米道"),
    ("RoundToJinNang", "程昱", "魏", 4, "十胜"),
    ("GetBaseScore", "孙坚", "吴", 4, "英魂"),
    ("ZhenTuMoney", "虞翻", "吴", 4, "纵横"),
    ("ScoreTH", "孙尚香", "吴", 3, "结姻"),
    ("JinNangRate", "贾诩", "魏", 4, "完杀"),
    ("UseZhenTuRate", "邓艾", "魏", 5, "屯田"),
    ("UseZhenTuMoney", "顾雍", "吴", 4, "秉壹"),
    ("ReduceSoldier", "刘禅", "蜀", 3, "享乐"),
    ("ReduceRate", "袁绍", "群", 3, "乱击"),
    ("AddSoliderRate", "曹操", "魏", 5, "奸雄"),
    ("RaiseMoney", "刘璋", "群", 3, "闭关"),
    ("RaiseAllMoney", "陈群", "魏", 4, "定品"),
    ("RemoveHeroDouble", "司马懿", "魏", 6, "鬼才"),
    ("RemoveHeroRate", "钟会", "魏", 5, "权计"),
    ("FoldRate", "周泰", "吴", 5, "不屈"),
    ("RateTHDouble", "蔡文姬", "魏", 4, "悲歌"),
    ("ChangeElite", "曹丕", "魏", 5, "行殇"),
    ("FoldToMoney", "步骘", "吴", 3, "宏略"),
    ("SkipPackage", "陈宫", "群", 4, "明策"),
    ("SkipGongPin", "张角", "群", 5, "雷击"),
    ("BossMoney", "吕范", "吴", 4, "督运"),
    ("RepeatTypeRate", "孙权", "吴", 5, "制衡"),
    ("RestSoldier", "曹洪", "魏", 4, "援救"),
    ("AllSoldiers", "刘备", "蜀", 6, "仁德"),
    ("DestroyHero", "庞德公", "群", 6, "隐逸"),
    ("FightFold", "夏侯渊", "魏", 3, "神速"),
    ("FoldXMoney", "阚泽", "吴", 4, "密信"),
    ("DestroyBoliRate", "甄姬", "魏", 5, "洛神"),
    ("DestroyEliteRate", "王异", "魏", 5, "贞烈"),
    ("ReduceFoldRate", "祝融", "群", 5, "烈刃"),
    ("ShiTouScore", "曹真", "魏", 4, "坚壁"),
    ("QiangHuaRate", "诸葛诞", "魏", 4, "功獒"),
    ("GangTieRate", "孟获", "群", 5, "再起"),
    ("SellHeroRate", "张松", "蜀", 5, "献图"),
    ("SoliderMoney", "蒋琬", "蜀", 3, "理财"),
    ("SoliderJinNang", "费祎", "蜀", 4, "廉节"),
    ("FoldLevelUp", "伊籍", "蜀", 4, "机捷"),
    ("JToRate", "小乔", "吴", 5, "天香"),
    ("LuckRate", "管辂", "群", 5, "卜算"),
    ("OddToScore", "文聘", "魏", 3, "镇卫"),
    ("NineToMoney", "大乔", "吴", 4, "国色"),
    ("TowToRate", "潘璋", "吴", 5, "夺刀"),
    ("AllToRate", "沮授", "群", 5, "渐营"),
    ("LeftAgain", "刘晔", "魏", 5, "佐谋"),
    ("RightAgain", "杨修", "魏", 5, "鸡肋"),
    ("HeroRate", "曹植", "魏", 6, "七步"),
    ("LibaoJinNang", "孔融", "群", 3, "礼让"),
    ("TwoAgain", "张宝", "群", 6, "地公"),
    ("EliteAgain", "马腾", "群", 6, "雄异"),
    ("MoneyRate", "糜夫人", "蜀", 5, "存嗣"),
    ("DoubleJinNang", "田丰", "群", 5, "刚谏"),
    ("Lucky", "南华老仙", "群", 5, "天书"),
    ("FuZhi", "许攸", "群", 4, "成略"),
    ("ShenWei", "皇甫嵩", "群", 6, "破黄巾"),
    ("Wei", "卢植", "群", 4, "师表"),
]
PRICE = {3: 4, 4: 6, 5: 8, 6: 10}
TUTORIAL_HEROES = (74, 82, 94)
COPIED_WHEN_SOLD = 103

# Heroes whose effect speaks when it fires (UseSkill): a line for each companion owned.
COMPANION_LINES = {
    "ScoreMoney": [("RateAdd", 51), ("RepeatTypeRate", 52)],
    "RateByMoney": [("FightFold", 53), ("AddSoliderRate", 54)],
    "RemoveToRate": [("EliteRateDouble", 55)],
    "FoldRate": [("RepeatTypeRate", 56)],
    "EliteToMoney": [("RateFifteen", 57), ("RandomRateH", 58)],
}
TEXTS = {
    51: "苦肉之计，愿为都督效死！", 52: "老臣愿为主公散尽家财！", 53: "妙才，随我冲阵！",
    54: "孟德，看我拔矢啖睛！", 55: "孙郎，贫道在此等你多时了。", 56: "主公勿忧，泰身被十二创亦不退！",
    57: "吾儿奉先，给我杀！", 58: "美人在侧，金银自来！",
    60: "主公，末将先行一步……", 61: "青山不改，后会有期。", 62: "此去天涯，各自珍重。", 63: "可惜壮志未酬……",
    64: "罢了，罢了！", 65: "来日再为主公效力！", 66: "天命如此，奈何！", 67: "告辞了，诸位保重。",
    68: "我还会回来的！", 69: "大丈夫何惧一别！",
}
DEATH_LINES = list(range(60, 70))


def described(skill):
    des = EFFECTS[skill][3]
    if skill == "DoubleJinNang":
        bag = [name for did, name, *_ in DECREES if did in (9, 10)]
        return (f"购买时获得政令「{bag[0]}」「{bag[1]}」；每回合开始时复制背包中一件随机物品两份"
                f"（背包为空时获得锦囊「{STRATEGY_CARDS[2][0]}」）")
    if skill == "FuZhi":
        return f"离队时（出售或被消灭）获得贡品「{TRIBUTES[17][1]}」"
    return des


def hero_id(skill):
    return next(i for i, row in enumerate(HEROES, start=1) if row[0] == skill)


def heroes():
    effects = registered("HeroSkills")
    shows = set(registered("HeroShowSkills"))
    assert sorted(skill for skill, *_ in HEROES) == sorted(n for n in effects if not n.startswith("Invalid"))
    assert len({name for _, name, *_ in HEROES}) == len(HEROES)
    assert HEROES[COPIED_WHEN_SOLD - 1][0] == "DestroyHero"
    rows = []
    for i, (skill, name, country, star, skill_name) in enumerate(HEROES, start=1):
        moments, data, copyable, _, bonus = EFFECTS[skill]
        show = "Show" + skill if "Show" + skill in shows else ""
        des = described(skill).replace("{data}", str(data))
        bonus = bonus.replace("{data}", str(data))
        assert ("{0}" in des) <= bool(show) and ("{0}" in bonus) <= bool(show), skill
        if skill in COMPANION_LINES:
            pairs = COMPANION_LINES[skill]
            talk_type = 1
            companions = ";".join(str(hero_id(partner)) for partner, _ in pairs)
            lines = ";".join(str(text) for _, text in pairs)
        else:
            talk_type, companions = 2, ""
            lines = f"{DEATH_LINES[i % 10]}*{DEATH_LINES[(i + 3) % 10]}"
        rows.append({"id": i, "name": name, "data": data, "compatible": copyable, "magic_des": des,
                     "magic_name": f"hero_{i}", "country": country, "skill": skill,
                     "invalid_skill": "Invalid" + skill if "Invalid" + skill in effects else "",
                     "show_skill": show, "buy": PRICE[star], "star": star, "weapon": "",
                     "skill_name": skill_name, "event_type": moments, "caowei_xianshi": bonus,
                     "unlock_price": PRICE[star] * 10, "hero_talk_type": talk_type, "hero_cp_id": companions,
                     "hero_text": lines})
    return rows


def heroes_combinations():
    def ids(*skills):
        return ",".join(str(hero_id(s)) for s in skills)

    return [{"id": 1, "name": "五虎上将", "hero": ids("RateFour", "FourRate", "RateLastThree", "EightRateC",
                                                  "RateScoreTwentyFour")},
            {"id": 2, "name": "黄金阵法", "hero": ids("RateTH", "ScoreTH", "RateTHDouble", "FourRateS")},
            {"id": 3, "name": "魏之谋士", "hero": ids("DoubleStarRate", "SellRateHero", "JinNangRate",
                                                  "RemoveHeroDouble")},
            {"id": 4, "name": "江东豪杰", "hero": ids("RateAdd", "EliteRateDouble", "KQRate", "RandomRate")}]


def newbies():
    def ids(*skills):
        return "*".join(str(hero_id(s)) for s in skills)

    return [{"id": 1, "desc": "猛将之路", "hero_id": ids("FourRate", "RateTwenty"), "jinbi_num": 5},
            {"id": 2, "desc": "富国之道", "hero_id": ids("RandomRate", "ScoreMoney"), "jinbi_num": 5},
            {"id": 3, "desc": "精兵之策", "hero_id": ids("FourRateS", "FifteenScoreS"), "jinbi_num": 5}]


def level_heroes():
    return offer_rows([3, 4, 5, 6], [70, 25, 5, 0], [20, 35, 30, 15])
