/*
 * Draws small scenes with the SDL views and checks the pixels that come out, then puts the mixer
 * through its calls on a working and a missing audio driver. The Pixels tests share one buffer:
 * the view draws into it on present, and at() reads it back. The last view test draws one scene
 * twice, into memory and into a window, and compares the bytes. Quads are placed with y counted
 * upwards, while the buffer's rows run from the top.
 */
#include "engine/AssetError.h"
#include "engine/sdl/MemoryView.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/WindowView.h"
#include "support/Testing.h"

#include <SDL_image.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::sdl {
namespace {

using namespace support;

constexpr int side = 100;
constexpr Color red{255, 0, 0};

class Pixels : public testing::Test {
protected:
    Color at(int x, int y) const {
        // Four bytes to a pixel, so (15, 25) starts at byte (25 * 100 + 15) * 4 = 10060. Nothing
        // checks the range: x and y must be from 0 to 99.
        const auto* pixel = &bytes[static_cast<std::size_t>(y * side + x) * 4];
        return {std::uint8_t(pixel[0]), std::uint8_t(pixel[1]), std::uint8_t(pixel[2])};
    }

    /// Red on the left and white on the right.
    std::shared_ptr<Image> flag() {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 0, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect leftHalf{0, 0, 20, 40};
        SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFF);
        // Must follow the white fill, which covers the whole surface. The colours are written
        // alpha first, so 0xFFFF0000 is opaque red.
        SDL_FillRect(surface.get(), &leftHalf, 0xFFFF0000);
        IMG_SavePNG(surface.get(), (folder.path / "flag").c_str());
        return view.loadPicture(folder.path / "flag");
    }

    TempFolder folder;
    std::vector<std::byte> bytes = std::vector<std::byte>(std::size_t{side} * side * 4);
    MemoryView view{bytes, side, side};
    std::filesystem::path assets = TOVARO_ASSET_DIR;
};

TEST_F(Pixels, QuadsArePlacedTurnedMirroredTintedAndBlended) {
    const auto image = flag();
    // The first quad covers columns 5 to 45 and, as y counts upwards, rows 5 to 45: red up to
    // column 25 and white after it. The fourth covers 69 to 81 both ways; its green tint turns red
    // to black and white to green.
    view.present({{.image = image, .centre = {25, 75}, .size = {40, 40}},
                  {.image = image, .centre = {75, 75}, .size = {40, 40}, .mirrored = true},
                  {.image = image, .centre = {25, 25}, .size = {40, 40}, .degrees = 90},
                  {.image = image, .centre = {75, 25}, .size = {12, 12}, .tint = {0, 255, 0}, .opacity = 128}});
    EXPECT_EQ(at(15, 25), red);
    EXPECT_EQ(at(35, 25), white);
    EXPECT_EQ(at(85, 25), red);
    EXPECT_EQ(at(25, 65), red) << "a clockwise turn brings the left side to the top";
    EXPECT_EQ(at(25, 85), white);
    EXPECT_EQ(at(71, 75), black);
    EXPECT_NEAR(at(79, 75).green, 128, 2);
}

TEST_F(Pixels, APictureFirstSeenSmallIsSharpWhenItGrows) {
    const auto image = flag();
    view.present({{.image = image, .centre = {50, 50}, .size = {4, 4}}});
    // The quad now covers columns 30 to 70, so the colours meet between 49 and 50. Pure colours
    // there need the full picture: one shrunk to 4 by 4 and stretched again would blend them.
    view.present({{.image = image, .centre = {50, 50}, .size = {40, 40}}});
    EXPECT_EQ(at(49, 50), red);
    EXPECT_EQ(at(50, 50), white);
}

TEST_F(Pixels, ScaledPicturesHaveNoDarkFringe) {
    const Quad paper{.image = nullptr, .centre = {50, 50}, .size = {side, side}};
    const auto whiteLine = view.loadPicture(assets / "Line_SP.png");
    // White on white: a darker pixel would show that scaling had mixed in the colour of
    // transparent pixels. The line runs from y -65 to 105 and so crosses every row.
    view.present({paper, {.image = whiteLine, .centre = {50, 20}, .size = {20, 170}}});
    for (int y = 0; y < side; ++y) {
        ASSERT_GT(at(50, y).red, 250) << y;
    }
}

TEST_F(Pixels, TextIsDrawnAndAnyTypedNameIsHarmless) {
    const Font font{assets / "arial.ttf", 80};
    const auto bar = view.renderText(font, "I");
    view.present({{.image = bar.image, .centre = {50, 50}, .size = bar.size, .tint = red}});
    EXPECT_EQ(at(50, 50), red);
    EXPECT_EQ(at(30, 50), black);
    // Blank, zero-width, combining and emoji characters can leave the font with nothing to draw,
    // and that must not throw.
    for (const char* odd : {" ", "\u200D", "\uFEFF", "\u0301", "😀"}) {
        EXPECT_NO_THROW(view.renderText(font, odd)) << odd;
    }
}

TEST_F(Pixels, AnUnreadableFileIsNamed) {
    std::ofstream(folder.path / "broken") << "not a picture or a font";
    const auto namesIt = testing::ThrowsMessage<AssetError>(testing::HasSubstr("broken"));
    EXPECT_THAT([&] { view.loadPicture(folder.path / "broken"); }, namesIt);
    EXPECT_THAT([&] { view.measureText({folder.path / "broken", 20}, "x"); }, namesIt);

    // Replaces the text with the first 500 bytes of a real picture. Loading that succeeds; the
    // damage shows when the pixels are needed, in verify() or present().
    std::ofstream(folder.path / "broken") << contentOf(assets / "Shape_1.png").substr(0, 500);
    const auto cutShort = view.loadPicture(folder.path / "broken");
    EXPECT_THAT([&] { cutShort->verify(); }, namesIt);
    EXPECT_THAT([&] { view.present({{.image = cutShort, .centre = {}, .size = {9, 9}}}); }, namesIt);
}

TEST(Views, TheLibrarysPictureIsTheWindows) {
    constexpr int width = 300;
    constexpr int height = 420;
    const auto drawScene = [](View& view) {
        const std::filesystem::path assets = TOVARO_ASSET_DIR;
        const auto icon = view.loadPicture(assets / "L_3.png");
        const Texture text = view.renderText({assets / "arial.ttf", 40}, "12 + 7");
        view.present({
            {.image = view.loadPicture(assets / "BG_Level.png"), .centre = {150, 210}, .size = {width, height}},
            {.image = view.loadPicture(assets / "BG_Alert.png"), .centre = {0, 0}, .size = {400, 500}},
            {.image = view.loadPicture(assets / "Sun_Way1.png"),
             .centre = {40, 380},
             .size = {260, 260},
             .degrees = 17},
            {.image = icon, .centre = {230, 350}, .size = {100, 104}, .mirrored = true},
            {.image = icon, .centre = {70, 220}, .size = {100, 104}, .degrees = 30, .mirrored = true},
            {.image = icon, .centre = {220, 220}, .size = {100, 104}, .tint = {255, 140, 20}, .opacity = 180},
            {.image = icon, .centre = {70, 80}, .size = {100, 104}, .degrees = -90, .opacity = 100},
            {.image = text.image, .centre = {215, 100}, .size = text.size, .degrees = 180, .tint = {30, 60, 250}},
            {.image = nullptr, .centre = {240, 30}, .size = {60, 20}, .tint = red},
        });
    };
    std::vector<std::uint8_t> library(std::size_t{width} * height * 4);
    MemoryView memoryView(std::as_writable_bytes(std::span(library)), width, height);
    drawScene(memoryView);

#ifdef __SANITIZE_ADDRESS__
    // Lives to the end of the test. It starts here, so leaks are still looked for in what the
    // memory view did above.
    const __lsan::ScopedDisabler graphicsDriverLeaks;
#endif
    // This driver draws with OpenGL, as on a desktop, but needs no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    WindowView windowView("Test", {width, height});
    drawScene(windowView);
    SDL_Event shown{};
    // Peeks at the event that creating the window queued, to learn the window's id without taking
    // the event away.
    SDL_PeepEvents(&shown, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    std::vector<std::uint8_t> window(library.size());
    SDL_RenderReadPixels(SDL_GetRenderer(SDL_GetWindowFromID(shown.window.windowID)), nullptr, SDL_PIXELFORMAT_RGBA32,
                         window.data(), width * 4);

    int worst = 0;
    double total = 0;
    for (std::size_t i = 0; i < library.size(); ++i) {
        const int difference = std::abs(library[i] - window[i]);
        worst = std::max(worst, difference);
        total += difference;
    }
    EXPECT_LE(worst, 24) << "of 255, in any channel of any pixel";
    EXPECT_LT(total / static_cast<double>(library.size()), 0.5);
}

TEST(Mixer, PlaysAndPausesMusicAndPassesOverWhatItCannotPlay) {
    // Each call must return without throwing on both drivers. Only resumed music tells them apart,
    // and asking for an absent piece ends the one that was playing.
    for (const auto& [driver, plays] : {std::pair("dummy", true), std::pair("no-such-device", false)}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        Mixer mixer(TOVARO_ASSET_DIR);
        mixer.playEffect("absent");
        mixer.playEffect("correct.mp3");
        mixer.stopEffects();
        mixer.playMusic("backGround.mp3");
        mixer.pauseMusic();
        EXPECT_FALSE(mixer.isMusicPlaying());
        mixer.resumeMusic();
        EXPECT_EQ(mixer.isMusicPlaying(), plays);
        mixer.playMusic("absent");
        EXPECT_FALSE(mixer.isMusicPlaying());
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

} // namespace
} // namespace engine::sdl
