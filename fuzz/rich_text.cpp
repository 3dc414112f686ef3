// Rich text from players, mail and the content server: tags parse in any state of repair, and
// the runs lay out in a box without harm, broken UTF-8 included.
#include "FuzzSupport.h"
#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    const std::vector<engine::TextRun> runs = engine::RichText::Parse(text);
    (void)engine::RichText::Plain(text);
    if (!engine::Fonts::Available()) return 0;
    engine::TextLayoutSettings settings;
    settings.width = 300;
    settings.height = 200;
    const engine::TextLayoutResult laidOut = engine::LayoutText(runs, settings);
    FUZZ_CHECK(laidOut.lineCount >= 0);
    return 0;
}
