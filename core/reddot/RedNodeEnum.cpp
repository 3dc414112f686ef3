/*
 * Gives a red-dot node a readable name, which the counter tree uses in its error logs.
 */
#include "core/reddot/RedNodeEnum.h"

std::string RedNodeEnumName(RedNodeEnum node)
{
    switch (node) {
        case RedNodeEnum::Null:
            return "Null";
        case RedNodeEnum::Main:
            return "Main";
        case RedNodeEnum::Main_Task:
            return "Main_Task";
        case RedNodeEnum::Main_Book:
            return "Main_Book";
        case RedNodeEnum::Main_Book_Hero:
            return "Main_Book_Hero";
        case RedNodeEnum::Main_Sign:
            return "Main_Sign";
        case RedNodeEnum::Main_Mail:
            return "Main_Mail";
        case RedNodeEnum::Main_LuckyDraw:
            return "Main_LuckyDraw";
    }
    // No case matched, so the number itself is the text: a value of 99 gives "99" and the log
    // still identifies it.
    return std::to_string(static_cast<int>(node));
}
