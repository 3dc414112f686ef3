#pragma once
// The languages of the text table's columns.
enum class GameLanguage { CN = 0, CN_TW = 1, JP = 2, US = 3 };
