#pragma once
// The nodes of the lobby's red-dot tree.
#include <string>

enum class RedNodeEnum {
    Null = 0,
    Main = 1,
    Main_Task = 2,
    Main_Book = 3,
    Main_Book_Hero = 4,
    Main_Sign = 5,
    Main_Mail = 6,
    Main_LuckyDraw = 7,
};

// The member name ("Main_Book"); the number as text for a value outside the enum.
std::string RedNodeEnumName(RedNodeEnum node);
