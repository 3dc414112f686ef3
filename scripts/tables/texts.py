"""The text table: the lines of bosses (1 to 9) and heroes (51 to 69) come from their families; the defeat
taunts and the seed challenge hint are kept here."""
import bosses
import heroes
from settings import DEFEAT_TALK

SEED_HINT = 44
TEXTS = {
    DEFEAT_TALK[0]: "胜败乃兵家常事，大侠请重新来过。", 32: "今日之败，来日必报！", 33: "留得青山在，不怕没柴烧。",
    34: "知己知彼，方能百战不殆。", 35: "卧薪尝胆，卷土重来。",
    SEED_HINT: "种子挑战：以其他玩家一局的随机种子、难度与阵营再战一局，与其一较高下。\n"
    "1. 发起者从已完成的对局中选择一局并押注岚星符，挑战赛持续3天，最多10人挑战。\n"
    "2. 挑战者支付钻石参与，须在1天内挑战完毕，否则视为失败。\n"
    "3. 州郡进度超过发起者，或进度相同且最高伤害更高，即挑战成功：退还钻石并赢得金条奖励；"
    "挑战失败，钻石归发起者。",
}


def texts():
    merged = {}
    for part in (bosses.TEXTS, heroes.TEXTS, TEXTS):
        assert not set(part) & set(merged)
        merged.update(part)
    return [{"id": i, "normal_text": t} for i, t in sorted(merged.items())]
