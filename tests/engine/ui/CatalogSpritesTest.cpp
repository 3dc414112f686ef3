/*
 * Checks how sprite names become pictures, from the atlas text and page in a content backend to
 * the Image that shows them. A request goes through SpriteSource::Resolve to CatalogSprites, which
 * reads from the installed catalogue and answers a callback, either within the call or during a
 * later Poll. The fixture fills a fake backend in memory, hands it to its own catalogue and
 * installs that. The resolver and the sprite cache outlive a test, so the destructor undoes both
 * before the catalogue is destroyed.
 */
#include "UiFixture.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/LocalContentBackend.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Template.h"
#include "engine/testing/FakeContentBackend.h"
#include "engine/ui/CatalogSprites.h"
#include "engine/ui/SpriteSource.h"

namespace engine {
namespace {

class CatalogSpritesTest : public UiFixture {
protected:
    CatalogSpritesTest()
    {
        auto backend = std::make_unique<FakeContentBackend>();
        // Kept to count reads and cause failures after ownership moves to the catalogue below; it
        // is valid for as long as that catalogue lives.
        fake = backend.get();
        // A 4 x 2 page: the left half red, the right half blue.
        const std::uint32_t px[8] = {0xff0000ffu, 0xff0000ffu, 0x0000ffffu, 0x0000ffffu,
                                     0xff0000ffu, 0xff0000ffu, 0x0000ffffu, 0x0000ffffu};
        std::string png = Bitmap::FromPixels(4, 2, px)->EncodePng();
        fake->AddFile("Atlas/Common.png", png);
        // No "page" is named, so the atlas uses the picture with the same base name,
        // Atlas/Common.png. Atlas/Odd below names its page instead.
        fake->AddFile("Atlas/Common.spriteatlasv2",
                      R"({"sprites": [{"name": "red", "x": 0, "y": 0, "w": 2, "h": 2},
                                      {"name": "blue", "x": 2, "y": 0, "w": 2, "h": 2, "border": [1, 0, 0, 0]}]})");
        fake->AddFile("Hero/zhaoyun.png", png);
        fake->AddFile("Atlas/Broken.spriteatlasv2", R"({"page": "Atlas/Missing.png", "sprites": []})");
        fake->AddFile("Atlas/Odd.spriteatlasv2",
                      R"({"page": "Atlas/Common.png", "sprites": [1, null, "x", [], {"name": 5},
                          {"name": "huge", "x": 1e300, "y": -1e300, "w": 1e300, "h": 1e300, "border": [1e300, 0, 0, 0]},
                          {"name": "inverted", "x": 3, "y": 1, "w": -2, "h": -1},
                          {"name": "ok", "x": 0, "y": 0, "w": 2, "h": 2}]})");
        fake->AddFile("Atlas/Garbage.spriteatlasv2", "{\"sprites\": [");
        catalog = std::make_unique<ContentCatalog>(std::move(backend));
        UiSystem::RegisterComponents();
        // Drops sprites remembered from earlier tests, which would otherwise be answered without
        // reading this backend.
        CatalogSprites::Clear();
        CatalogSprites::Install(catalog.get());
    }
    ~CatalogSpritesTest() override
    {
        CatalogSprites::Clear();
        CatalogSprites::Install(nullptr);  // back to the main catalogue: this one is about to go
        SpriteSource::SetResolver(nullptr);
    }
    // Polls until the callback has run, or gives up after maxFrames and fails the test. The
    // separate flag is needed because a null sprite is a real answer, meaning that the name leads
    // to nothing.
    SpritePtr Resolve(const std::string& name, int maxFrames = 10)
    {
        SpritePtr got;
        bool answered = false;
        SpriteSource::Resolve(name, [&](SpritePtr s) {
            got = std::move(s);
            answered = true;
        });
        for (int i = 0; i < maxFrames && !answered; ++i) catalog->Poll();
        EXPECT_TRUE(answered) << name;
        return got;
    }

    FakeContentBackend* fake = nullptr;
    std::unique_ptr<ContentCatalog> catalog;
};

TEST_F(CatalogSpritesTest, NamesResolveToAtlasSpritesAndPictures)
{
    SpritePtr blue = Resolve("Common/blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->Name(), "blue");
    EXPECT_EQ(blue->PixelRect(), (Rect{2, 0, 2, 2}));
    EXPECT_EQ(blue->Border().left, 1);
    EXPECT_EQ(blue->GetBitmap()->PixelAt(3, 1), 0x0000ffffu);
    // The long form names the atlas file and, after the colon, the sprite; it reaches the same
    // loaded atlas as the short "Common/red".
    SpritePtr red = Resolve("Atlas/Common.spriteatlasv2:red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->GetBitmap(), blue->GetBitmap()) << "one page for the atlas";
    EXPECT_EQ(fake->ReadCount("Atlas/Common.spriteatlasv2"), 1);

    // Loaded once: a later request answers inside the call.
    bool now = false;
    SpriteSource::Resolve("Common/red", [&now](SpritePtr s) { now = s != nullptr; });
    EXPECT_TRUE(now);

    SpritePtr picture = Resolve("Hero/zhaoyun.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), (Vector2{4, 2}));
}

// Atlas files come from content downloads: entries of the wrong kind are skipped, numbers past
// the float range saturate and rects are clipped to the page.
TEST_F(CatalogSpritesTest, MalformedAtlasEntriesAreSkippedOrClipped)
{
    EXPECT_EQ(Resolve("Odd/ok")->PixelRect(), (Rect{0, 0, 2, 2}));
    SpritePtr huge = Resolve("Odd/huge");
    ASSERT_TRUE(huge);
    // An x of 1e300 is moved to the right edge, 4. The height runs from -1e300 up by 1e300 and so
    // ends at 0, which leaves nothing on that side either.
    EXPECT_EQ(huge->PixelRect(), (Rect{4, 0, 0, 0})) << "past the page: nothing left";
    EXPECT_EQ(huge->Border().left, 0) << "a border no wider than the sprite";
    SpritePtr inverted = Resolve("Odd/inverted");
    ASSERT_TRUE(inverted);
    EXPECT_EQ(inverted->Size(), (Vector2{0, 0}));
    EXPECT_EQ(Resolve("Garbage/any"), nullptr);
    bool warned = false;
    for (const Logged& l : logged) warned = warned || l.message.find("Atlas/Odd.spriteatlasv2") != std::string::npos;
    EXPECT_TRUE(warned) << "the skipped entries are named in the log";

    // An image showing such a sprite draws without harm.
    SceneObject* box = Box(layer, "box", {0, 0}, {200, 200});
    box->GetComponent<Image>()->SetSprite(huge);
    // Sliced drawing splits a sprite by its border, so a sprite without area is the hard case for
    // it.
    box->GetComponent<Image>()->SetType(ImageType::Sliced);
    Render();
}

TEST_F(CatalogSpritesTest, MissingNamesAnswerNoneAndImagesKeepTheirPlaceholder)
{
    EXPECT_EQ(Resolve("Common/nothing"), nullptr);
    EXPECT_EQ(Resolve("Hero/nobody.png"), nullptr);
    EXPECT_EQ(Resolve("Broken/any"), nullptr);
    EXPECT_EQ(Resolve("plainname"), nullptr);

    auto parsed = Template::Parse(R"({"name": "Icon", "components": [
        {"type": "Image", "sprite": "Common/red"}]})",
                                  "Icon");
    ASSERT_TRUE(parsed) << parsed.error;
    // The requests above have already loaded this atlas; without the reset the image would get its
    // sprite at once and never be seen loading.
    CatalogSprites::Clear();
    SceneObject* icon = Instantiate(*parsed.value, layer);
    Image* image = icon->GetComponent<Image>();
    EXPECT_TRUE(image->IsLoading()) << "its atlas is on its way";
    EXPECT_FALSE(image->IsPlaceholder()) << "no labelled box while it loads";
    EXPECT_EQ(image->SpriteName(), "Common/red");
    SceneObject* absent = Instantiate(*Template::Parse(R"({"name": "Icon", "components": [
        {"type": "Image", "sprite": "Common/nothing"}]})",
                                                       "Icon")
                                           .value,
                                      layer);
    for (int i = 0; i < 10; ++i) catalog->Poll();
    ASSERT_TRUE(image->GetSprite());
    // While loading, the name is the one asked for; after arrival it is the sprite's own, without
    // the atlas.
    EXPECT_EQ(image->SpriteName(), "red");
    EXPECT_FALSE(image->IsLoading());
    EXPECT_TRUE(absent->GetComponent<Image>()->IsPlaceholder()) << "art that does not exist keeps its labelled box";
}

// A picture that fails is asked for again by the next request, and one nothing shows any more is let
// go of and read again when next wanted.
TEST_F(CatalogSpritesTest, FailedPicturesAreRetriedAndUnusedOnesReleased)
{
    fake->FailRead("Hero/zhaoyun.png", "no network");
    EXPECT_EQ(Resolve("Hero/zhaoyun.png"), nullptr);
    fake->FailRead("Hero/zhaoyun.png", "");
    SpritePtr picture = Resolve("Hero/zhaoyun.png");
    ASSERT_TRUE(picture) << "tried again instead of a placeholder for the session";
    // The failed read counts too: one failure and one success.
    EXPECT_EQ(fake->ReadCount("Hero/zhaoyun.png"), 2);

    // A weak pointer can watch for the release without holding the picture itself. Another shared
    // pointer kept in the test would make the check below fail.
    std::weak_ptr<const Sprite> decoded = picture;
    EXPECT_EQ(Resolve("Hero/zhaoyun.png"), picture) << "shown somewhere: answered from memory";
    EXPECT_EQ(fake->ReadCount("Hero/zhaoyun.png"), 2);
    picture.reset();
    EXPECT_TRUE(decoded.expired()) << "nothing shows it: the decoded picture is freed";
    EXPECT_TRUE(Resolve("Hero/zhaoyun.png"));
    EXPECT_EQ(fake->ReadCount("Hero/zhaoyun.png"), 3);

    // An atlas whose text fails is tried again too.
    fake->FailRead("Atlas/Common.spriteatlasv2", "no network");
    // Nothing in this test has loaded the Common atlas before, so the failure meets a real read.
    EXPECT_EQ(Resolve("Common/red"), nullptr);
    fake->FailRead("Atlas/Common.spriteatlasv2", "");
    EXPECT_TRUE(Resolve("Common/red"));
}

// A sprite still loading when the main catalogue is replaced arrives from the new one, and later
// requests for it are answered.
TEST_F(CatalogSpritesTest, ALoadRunningWhenTheMainCatalogueIsReplacedStillArrives)
{
    auto png = [] {
        const std::uint32_t px[4] = {0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu};
        return Bitmap::FromPixels(2, 2, px)->EncodePng();
    };
    auto first = std::make_unique<FakeContentBackend>();
    first->AddFile("Hero/guanyu.png", png());
    first->SetDelayFrames(3);
    ContentCatalog::SetMain(std::move(first));
    // Switches from the fixture's catalogue to the main one, which is the one replaced below.
    CatalogSprites::Install(nullptr);
    std::vector<SpritePtr> got;
    SpriteSource::Resolve("Hero/guanyu.png", [&](SpritePtr s) { got.push_back(s); });
    // One poll against a delay of 3 frames, so the load is still running when the backend is
    // replaced.
    ContentCatalog::Main().Poll();

    auto second = std::make_unique<FakeContentBackend>();
    second->AddFile("Hero/guanyu.png", png());
    ContentCatalog::SetMain(std::move(second));
    SpriteSource::Resolve("Hero/guanyu.png", [&](SpritePtr s) { got.push_back(s); });
    for (int i = 0; i < 5 && got.size() < 2; ++i) ContentCatalog::Main().Poll();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0] && got[1]);
    bool now = false;
    SpriteSource::Resolve("Hero/guanyu.png", [&](SpritePtr s) { now = s != nullptr; });
    EXPECT_TRUE(now);
    got.clear();
    // The sprites in the cache came from the fake backend, so they are dropped before an ordinary
    // backend takes over for later tests.
    CatalogSprites::Clear();
    ContentCatalog::SetMain(std::make_unique<LocalContentBackend>());
}

}  // namespace
}  // namespace engine
