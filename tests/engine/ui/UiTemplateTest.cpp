/*
 * Builds objects from JSON templates and checks that Image and Text take over the properties
 * written there. Make parses the text and instantiates it under the fixture's layer, and the
 * fixture's log hook collects messages for Warnings to count. A clean template must give no
 * warning, and an unknown name must give one and leave the default in place.
 */
#include "UiFixture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiTemplateTest : public UiFixture {
protected:
    // Component types are registered before a test body runs, so that templates can name them.
    UiTemplateTest() { UiSystem::RegisterComponents(); }
    SceneObject* Make(const std::string& json)
    {
        auto parsed = Template::Parse(json, "T");
        EXPECT_TRUE(parsed) << parsed.error;
        // A parse error fails the test here and yields null, so callers assert on the result
        // before using it.
        return parsed ? Instantiate(*parsed.value, layer) : nullptr;
    }
    int Warnings() const
    {
        int n = 0;
        // The comparison adds 1 for a warning and 0 for other messages.
        for (const auto& l : logged) n += l.type == LogType::Warning;
        return n;
    }
};

TEST_F(UiTemplateTest, ImageAndTextReadTheirProperties)
{
    SceneObject* obj = Make(R"({"name": "T", "components": [
        {"type": "Image", "color": "#ff000080", "raycastTarget": false, "imageType": "Filled",
         "fillMethod": "Vertical", "fillOrigin": 1, "fillAmount": 3, "fillClockwise": false, "material": "Grey"}],
      "children": [{"name": "L", "components": [{"type": "Text", "text": "<b>好</b>", "fontSize": 48,
         "alignment": "LowerRight", "wrap": false, "lineSpacing": 1.5, "bold": true, "richText": false}]}]})");
    ASSERT_TRUE(obj);
    Image* image = obj->GetComponent<Image>();
    ASSERT_TRUE(image);
    // The last two hex digits are alpha: 80 is 128, hence 128/255.
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 128.f / 255.f}));
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(image->Type(), ImageType::Filled);
    EXPECT_EQ(image->GetFillMethod(), FillMethod::Vertical);
    EXPECT_EQ(image->FillOrigin(), 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1) << "clamped";
    EXPECT_FALSE(image->FillClockwise());
    EXPECT_EQ(image->Material(), ImageMaterial::Grey);
    Text* text = obj->Find("L")->GetComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "<b>好</b>");
    // With richText off the tags are ordinary characters and stay in the shown text.
    EXPECT_EQ(text->ShownText(), "<b>好</b>");
    EXPECT_FLOAT_EQ(text->FontSize(), 48);
    EXPECT_EQ(text->Alignment(), TextAnchor::LowerRight);
    EXPECT_FALSE(text->Wrap());
    EXPECT_FLOAT_EQ(text->LineSpacing(), 1.5f);
    EXPECT_TRUE(text->Bold());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(UiTemplateTest, UnknownNamesAreLoggedAndDefaultsKept)
{
    SceneObject* obj = Make(R"({"name": "T", "components": [
        {"type": "Image", "imageType": "Tiled", "material": "Glow"},
        {"type": "Text", "alignment": "Centre"}]})");
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->GetComponent<Image>()->Type(), ImageType::Simple);
    EXPECT_EQ(obj->GetComponent<Image>()->Material(), ImageMaterial::Default);
    EXPECT_EQ(obj->GetComponent<Text>()->Alignment(), TextAnchor::UpperLeft);
    // One warning each for Tiled, Glow and Centre.
    EXPECT_EQ(Warnings(), 3);
}

}  // namespace
}  // namespace engine
