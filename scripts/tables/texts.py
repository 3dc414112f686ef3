"""The text table: the lines of bosses (1 to 9) and heroes (51 to 69) come from their families; the defeat
taunts and the seed challenge hint are kept here."""
import bosses
import heroes
from settings import DEFEAT_TALK

SEED_HINT = 44
TEXTS = {
    DEFEAT_TALK[0]: "胜败乃兵家常事，大侠请重新来过。", 32: "今日之败，来日必报！", 33: "留得青山在，不怕没柴烧。",
    34: "知己知彼，方能百战不殆。", 35: "卧薪尝胆，卷土重来。",
    SEED_HINT: "种子挑战：与其他玩家使用同一个随机种子对决，得分高者赢得奖池。",
}


def texts():
    merged = {}
    for part in (bosses.TEXTS, heroes.TEXTS, TEXTS):
        assert not set(part) & set(merged)
        merged.update(part)
    return [{"id": i, "normal_text": t} for i, t in sorted(merged.items())]
