/*
 * Drives the application from the outside, through a scripted player, a recorded host and the
 * files that a launch leaves behind. It covers what belongs to no single quiz: start-up, the
 * background, the entry rules of the screens, the layout in a stretched frame and the bridge to
 * Java. Most checks read state that is kept until asked for, such as host calls and sounds, so
 * earlier entries have to be cleared before the step under test.
 */
#include "app/AppLifecycle.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "support/Testing.h"

namespace tovaro {
namespace {

using namespace support;

TEST(Launch, MakesTheTableOnceAndAlwaysStartsWithMusic) {
    const TempFolder folder;
    {
        // The inner block ends this player before the second one opens the same folder, which
        // makes the second a relaunch on existing data.
        Player child({.folder = folder.path});
        EXPECT_THAT(Database(folder.path).run("select sql from sqlite_master"),
                    ElementsAre("CREATE TABLE math_table(day INTEGER,month INTEGER,year INTEGER,level INTEGER,"
                                "HighScore INTEGER,BestTime INTEGER,Operator INTEGER)"));
        // This row is found again below only if the second launch leaves an existing table and its
        // contents alone.
        Database(folder.path).insert("1, 2, 2026, 3, 4");
        child.tap("SoundON.png");
        // The first run leaves the sound switched off on disk, yet the next launch has to show the
        // button as on and play.
        EXPECT_EQ(contentOf(folder.path / "settings.txt"), "SoundOn false\n");
    }
    Player child({.folder = folder.path});
    EXPECT_THAT(Database(folder.path).games(), ElementsAre("3|4"));
    EXPECT_TRUE(child.sees("SoundON.png"));
    EXPECT_THAT(child.audio->tracksStarted, ElementsAre("backGround.mp3"));
    EXPECT_TRUE(child.audio->isMusicPlaying());
}

TEST(Background, StopsTheClockButNotTheMusic) {
    Player child;
    child.startQuiz(addition);
    application().enteredBackground();
    child.wait(100s);
    EXPECT_TRUE(child.audio->isMusicPlaying());
    application().willEnterForeground();
    // The first step after the return is as long as the stay in the background. The expected 01:29
    // leaves room for neither of them.
    child.wait(100s);
    child.wait(1s);
    EXPECT_TRUE(child.sees("01:29"));
}

TEST(Navigation, EachScreenTreatsCacheBannerMusicAndBackKeyInItsOwnWay) {
    struct Case {
        void (*open)();
        bool emptiesCache;
        Names hostCalls;
        bool checksSound;
        // Null means that the back key must leave the current scene in place; otherwise it names a
        // picture that is seen only after the key has led elsewhere.
        const char* backKeyShows;
    };
    const Names hide{"BannerHide"};
    const Names show{"BannerShow_Footer"};
    const char* const grid = "BT_History.png";
    const std::vector<Case> cases{
        {SceneManager::OnMainMenu, true, hide, true, nullptr},
        {SceneManager::OnChooseBunch, false, {}, true, nullptr},
        {SceneManager::OnChooseBunch_Operation, true, {}, true, nullptr},
        {SceneManager::OnEasyMediamHard, false, {}, false, nullptr},
        {SceneManager::OnEasyMediamHard_SinglePlayer, true, hide, false, nullptr},
        {SceneManager::OnLevel_Screen, true, hide, false, "BT_Play.png"},
        {SceneManager::OnHistory, true, hide, false, grid},
        {SceneManager::OnAddition_Screen_SiglePlayer, true, show, false, grid},
        {SceneManager::OnSubtraction_Screen_SiglePlayer, true, show, false, grid},
        {SceneManager::OnMultiplication_Screen_SiglePlayer, true, show, false, grid},
        {SceneManager::OnDivision_Screen_SiglePlayer, true, show, false, grid},
        {SceneManager::OnAddition_Screen, true, {}, true, nullptr},
        {SceneManager::OnSubtraction_Screen, true, {}, true, nullptr},
        {SceneManager::OnMultiplication, true, {}, true, nullptr},
        {SceneManager::OnDivision, true, {}, true, nullptr},
        {SceneManager::OnRingAlert, false, {}, false, nullptr},
        {SceneManager::OnEvenOdd_Screen, true, {}, false, grid},
        {SceneManager::OnGeometry_Screen, true, show, false, grid},
        {SceneManager::OnNearest_Screen, true, show, false, grid},
        {SceneManager::OnHightestLowest_Screen, true, show, false, grid},
        {SceneManager::OnCompaire_Screen, true, show, false, grid},
        {SceneManager::OnSorted_Screen, true, show, false, grid},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(&screen - cases.data());
        Player child;
        // The same picture is asked for before and after the screen opens. A different image the
        // second time shows that the cache was emptied in between.
        const engine::Texture held = engine::textures().get("Shape_1.png");
        // With the music paused first, music that plays afterwards must have been started again by
        // the opening screen.
        child.audio->pauseMusic();
        // Throws away the calls made during start-up, so that the next reading holds just those of
        // this screen.
        child.hostCalls();
        screen.open();
        child.wait(0s);
        EXPECT_EQ(engine::textures().get("Shape_1.png").image != held.image, screen.emptiesCache);
        EXPECT_EQ(child.hostCalls(), screen.hostCalls);
        EXPECT_EQ(child.audio->isMusicPlaying(), screen.checksSound);

        const engine::Layer* const before = engine::director().scene();
        child.key(engine::Key::Enter);
        // Enter must do nothing on each of these screens, and this check has to come before the
        // back key may replace the scene.
        EXPECT_EQ(engine::director().scene(), before);
        child.key(engine::Key::Back);
        EXPECT_TRUE(screen.backKeyShows ? child.sees(screen.backKeyShows) : engine::director().scene() == before);
        EXPECT_THAT(child.heard(), IsEmpty());
        EXPECT_THAT(child.hostCalls(), testing::Not(Contains("IntertialCall")));
    }
}

TEST(Layout, BarsStretchAndPanelsKeepTheirProportions) {
    Player child({.frame = {1280, 1136}});
    child.startQuiz(addition);
    // The background takes on the full frame, while the panel sits at the middle of the width,
    // 1280 / 2 = 640, and keeps a size of its own.
    EXPECT_EQ(child.find("BG_Playarea.png").size, (engine::Size{1280, 1136}));
    EXPECT_THAT(child.find("BT_back.png"), IsAt(80, 1055));
    EXPECT_THAT(child.find("Dash.png"), IsAt(640, 590));
    EXPECT_EQ(child.find("Dash.png").size, (engine::Size{580, 730}));
    // Fifteen skips use up the questions and bring up the closing alert.
    child.skip(15);
    EXPECT_THAT(child.find("Alertbg.png"), IsAt(320, 677));
}

TEST(HostBridge, GivesUpWhenTheMachineRefusesTheThread) {
    FakeJavaHost host;
    host.refusesThreads = true;
    // Without a thread attached to the Java machine there is no way to call the host, so the
    // request is dropped quietly.
    InterfaceJNI::MoreGame();
    EXPECT_THAT(host.calls, IsEmpty());
}

} // namespace
} // namespace tovaro
