#pragma once
// The group that asks for an asset; every load names one (tables Table, templates and plain sprites
// UI, atlases Atlas, run pictures mostly Battle).
enum class ModelNameEnum {
    None = 0,
    Table = 1,
    Battle = 2,
    Activity = 3,
    UI = 4,
    Illustrations = 5,
    UIBook = 6,
    Atlas = 7
};
