// Tap-timing calibration and the play keys of the settings panel: the
// median tap error over a click track becomes the stored offset, one stray
// tap cannot move it, the taps are counted and a run with too few says so;
// the play keys are rebound only to keys that can be taken, stored only when
// changed, and a refused key says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/play/PlayKeys.h"
#include "game/settings/InputOffset.h"
#include "game/settings/KeyRebind.h"
#include "game/settings/LanguageManager.h"
#include "game/settings/PlayKeyBinding.h"
#include "game/settings/TapCalibration.h"
#include "game/support/HeadlessGame.h"
#include "game/support/NoMissingReferences.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"

namespace {

// A scene with the calibration and the two key rows, after a first launch.
class CalibrationWorld {
public:
    // The old root is saved in the initialiser list, before the body points the resources at the
    // repository's assets, so the destructor can put it back. The scene is registered before the
    // launch and loaded after it; the member pointers stay null until its builder has run.
    CalibrationWorld() : previousRoot(bp::Resources::root()) {
        bp::Resources::setRoot(std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets");
        // Pictures cached under the former root are dropped, so a lookup by the same name reads
        // from the assets folder.
        bp::Resources::clearCache();
        bp::registerPictureDecoders();
        bp::Screen::setSize(1080, 1920);
        bp::Log::startCapture();
        game.engine.scenes().registerScene(
            "Calibration", {{}, [this](bp::Scene&) {
                                bp::Object& panel = bp::Object::create("Panel");
                                calibration = &panel.add<TapCalibration>();
                                calibration->track = &panel.add<bp::AudioSource>();
                                calibration->offsetText = &bp::Object::create("Offset", &panel).add<bp::Text>();
                                calibration->guide = &bp::Object::create("Guide", &panel).add<bp::Image>();
                                bp::Object& scale = bp::Object::create("Scale", &panel);
                                auto& rect = scale.add<bp::RectTransform>();
                                // 300 units for the 300 ms from -150 to +150 make one unit one
                                // millisecond, which is why an error of +150 or beyond ends up at
                                // x 300.
                                rect.sizeDelta = {300, 20};
                                calibration->scale = &rect;
                                for (int i = 0; i < TapCalibration::BEATS; ++i) {
                                    bp::Object& mark = bp::Object::create("Mark", &scale);
                                    mark.add<bp::RectTransform>();
                                    calibration->marks.push_back(&mark.add<bp::Image>());
                                }
                                calibration->beatLight = bp::Object::create("Beat", &panel).ref();
                                notice = &bp::Object::create("KeyNotice", &panel).add<bp::Image>();
                                rebindNote = &bp::Object::create("NoteKey", &panel).add<KeyRebind>();
                                rebindNote->keyText = &rebindNote->object().add<bp::Text>();
                                // Both rows are given this one notice, so a refusal in either of
                                // them appears in the same place.
                                rebindNote->notice = notice;
                                rebindObstacle = &bp::Object::create("ObstacleKey", &panel).add<KeyRebind>();
                                rebindObstacle->obstacleButton = true;
                                rebindObstacle->keyText = &rebindObstacle->object().add<bp::Text>();
                                rebindObstacle->notice = notice;
                            }});
        game.launch({"Title"});
        game.engine.scenes().load("Calibration");
        Step();
        Step();
    }
    // The body runs before the members are destroyed, so the old root is back while the game still
    // exists. Clearing the cache keeps pictures from these assets from being found under that
    // root.
    ~CalibrationWorld() {
        bp::Resources::clearCache();
        bp::Resources::setRoot(previousRoot);
    }

    void Step() { game.engine.frame(HeadlessGame::kFrame); }
    // Taps at the instant the click track reads ms.
    void TapAt(float ms) {
        while (calibration->track->time() * 1000 < ms - 20) Step();
        // The loop stops at the first frame within 20 ms of the goal or past it, and the stamp
        // makes up the difference. For a tap at 1030 ms with the track at 1010 the stamp lies 20
        // ms ahead of now; with the track at 1050 it lies 20 ms back. Frame length therefore does
        // not blur the tap. The track must be playing, since the loop waits for its time to
        // advance.
        const double at = bp::MonotonicClock::now() - (calibration->track->time() - ms / 1000.0);
        bp::Input::injectKey(bp::Key::Space, true, at);
        bp::Input::injectKey(bp::Key::Space, false, at);
        Step();
    }
    // Press and release are queued ahead of a single frame, so a key that goes down and up within
    // it must still count.
    void Press(bp::Key key) {
        bp::Input::injectKey(key, true, bp::MonotonicClock::now());
        bp::Input::injectKey(key, false, bp::MonotonicClock::now());
        Step();
    }
    // With a lead-in of 1 s and 0.5 s a beat, beat 3 falls at (1 + 3 * 0.5) * 1000 = 2500 ms.
    float BeatMs(int beat) const { return (calibration->leadInSeconds + beat * calibration->beatSeconds) * 1000; }
    int MarksShown() const {
        int shown = 0;
        for (const auto& mark : calibration->marks) shown += mark->object().activeSelf();
        return shown;
    }
    // The limit of 600 frames turns a run that never ends into a failed check instead of a hang,
    // so callers still have to look at running or at its results.
    void RunOut() {
        for (int i = 0; i < 600 && calibration->running; ++i) Step();
    }
    std::string Guide() const { return CaptionName(*calibration->guide); }
    // The caption a picture shows, by its name in any language folder ("" for none).
    static std::string CaptionName(const bp::Image& image) {
        return image.sprite ? LanguageManager::CaptionName(*image.sprite) : "";
    }

    std::filesystem::path previousRoot;
    // Declared before the game and so destroyed after it, which keeps it in place while the game
    // shuts down.
    NoMissingReferences references;
    HeadlessGame game;
    TapCalibration* calibration = nullptr;
    KeyRebind* rebindNote = nullptr;
    KeyRebind* rebindObstacle = nullptr;
    bp::Image* notice = nullptr;
};

// Sorted, the two middle errors of the sixteen are both 30, so the median is 30. The mean would be
// 650 / 16, about 40.6, well outside the tolerance of 1, so an average in place of the median
// fails here.
TEST(Calibration, TheMedianOfTapsThirtyMsLateIsTheOffsetDespiteOneStrayTap) {
    CalibrationWorld w;
    // The stray 200 has to stay under half a beat: beyond that, the tap would be nearer to the
    // next beat and count as an early one.
    const float errors[TapCalibration::BEATS] = {22, 38, 30, 26, 34, 200, 29, 31, 27, 33, 30, 25, 35, 28, 32, 30};
    EXPECT_EQ(w.Guide(), "tapAlongHint") << "the panel says what to do before the first run";
    w.calibration->StartCalibration();
    ASSERT_TRUE(w.calibration->running);
    EXPECT_EQ(w.calibration->offsetText->text(), "0 / 16");
    for (int beat = 0; beat < TapCalibration::BEATS; ++beat) {
        w.TapAt(w.BeatMs(beat) + errors[beat]);
        EXPECT_EQ(w.calibration->offsetText->text(), std::to_string(beat + 1) + " / 16") << "the taps are counted";
    }
    EXPECT_EQ(w.MarksShown(), TapCalibration::BEATS) << "every tap shows on the scale";
    w.RunOut();
    EXPECT_FALSE(w.calibration->running);
    ASSERT_TRUE(w.game.store.hasKey(InputOffset::InputOffsetKey));
    EXPECT_NEAR(w.game.store.getFloat(InputOffset::InputOffsetKey), 30, 1);
    EXPECT_EQ(w.calibration->offsetText->text(), "+30 ms");
    EXPECT_EQ(w.Guide(), "tapAlongHint");
    // The stray tap sits at the late end of the ±150 ms scale.
    EXPECT_FLOAT_EQ(w.calibration->marks[5]->object().get<bp::RectTransform>()->anchoredPosition().x, 300);
}

TEST(Calibration, TooFewTapsLeaveTheOffsetAsItWasAndSaySoUntilTheNextRun) {
    CalibrationWorld w;
    w.calibration->StartCalibration();
    // One tap short of the minimum; the second run below taps exactly the minimum, so the limit is
    // tested from both sides.
    for (int beat = 0; beat < TapCalibration::MIN_TAPS - 1; ++beat) w.TapAt(w.BeatMs(beat) - 40);
    w.RunOut();
    // The key must be absent and not merely zero, because a stored 0 would show the same "+0 ms".
    EXPECT_FALSE(w.game.store.hasKey(InputOffset::InputOffsetKey));
    EXPECT_EQ(w.calibration->offsetText->text(), "+0 ms");
    EXPECT_EQ(w.Guide(), "tooFewTaps");
    w.calibration->StartCalibration();
    EXPECT_EQ(w.Guide(), "tapAlongHint");
    for (int beat = 0; beat < TapCalibration::MIN_TAPS; ++beat) w.TapAt(w.BeatMs(beat) - 40);
    w.RunOut();
    EXPECT_NEAR(InputOffset::Current(), -40, 1) << "half the beats are enough";
    EXPECT_EQ(w.Guide(), "tapAlongHint");
}

TEST(Calibration, EarlyTapsGiveANegativeOffsetAndResetGoesBackToNone) {
    CalibrationWorld w;
    w.calibration->StartCalibration();
    // Every second beat gives eight taps out of sixteen. The skipped beats must not count as
    // errors, or the median would move away from -45.
    for (int beat = 0; beat < TapCalibration::BEATS; beat += 2) w.TapAt(w.BeatMs(beat) - 45);
    w.RunOut();
    EXPECT_NEAR(InputOffset::Current(), -45, 1);
    w.calibration->ResetOffset();
    // Only the value read back is checked, so a reset may either remove the key or store zero.
    EXPECT_EQ(InputOffset::Current(), 0.0f);
    EXPECT_EQ(w.calibration->offsetText->text(), "+0 ms");
}

TEST(Calibration, ClosingThePanelMidTrackGivesUpAndTheMusicComesBack) {
    CalibrationWorld w;
    SoundManager& sound = *w.game.engine.find("SoundManager")->get<SoundManager>();
    // Music has to be playing before the run starts, otherwise its silence during the clicks and
    // its return afterwards would prove nothing.
    sound.StartBgm(bp::Resources::load<bp::AudioClip>("BGM/TitleTheme"));
    w.Step();
    w.calibration->StartCalibration();
    EXPECT_FALSE(sound.bgmSpeaker->isPlaying()) << "the clicks are heard alone";
    // Fourteen taps are more than the eight that suffice in the test above, so an empty store at
    // the end shows that closing discards the run and does not finish it early.
    for (int beat = 0; beat < TapCalibration::BEATS - 2; ++beat) w.TapAt(w.BeatMs(beat) + 50);
    // No frame runs between this and the checks, so the deactivation itself has to stop the track
    // and bring back the music.
    w.calibration->object().setActive(false);
    EXPECT_FALSE(w.calibration->running);
    EXPECT_FALSE(w.calibration->track->isPlaying());
    EXPECT_TRUE(sound.bgmSpeaker->isPlaying());
    EXPECT_FALSE(w.game.store.hasKey(InputOffset::InputOffsetKey));
}

TEST(CalibrationMaths, ErrorsAreMeasuredFromTheNearestBeatAndTheMedianIgnoresOutliers) {
    // No scene is needed here: ErrorOf works from the two timings set below, and Median from its
    // argument alone.
    TapCalibration calibration;
    calibration.beatSeconds = 0.5f;
    calibration.leadInSeconds = 1.0f;
    struct Case {
        float tapMs, error;
    };
    // The beats lie at 1000, 1500, 2000 and so on, up to 1000 + 15 * 500 = 8500 for the last. A
    // tap at 1480 is nearest to 1500 and reads -20; 900 comes before the first beat and reads
    // -100; 8600 follows the last and reads 100. 1249 is just short of the halfway point 1250, so
    // it still belongs to the first beat.
    for (const Case& c :
         {Case{1000, 0}, Case{1030, 30}, Case{1480, -20}, Case{900, -100}, Case{8600, 100}, Case{1249, 249}})
        EXPECT_FLOAT_EQ(calibration.ErrorOf(c.tapMs), c.error) << c.tapMs;
    // No taps give zero, so an empty list needs no check by the caller.
    EXPECT_EQ(TapCalibration::Median({}), 0.0f);
    // The values come unsorted: in order they are -300, 5, 7, with 5 in the middle.
    EXPECT_EQ(TapCalibration::Median({5, -300, 7}), 5.0f);
    // With an even count the two middle values are averaged, (20 + 30) / 2 = 25, where the mean of
    // all four would be 240.
    EXPECT_EQ(TapCalibration::Median({10, 20, 30, 900}), 25.0f);
}

// A refused key leaves the row on the key it had, so the button always shows
// the key that plays, and the notice says why; the next press of the row
// takes the notice away.
TEST(Calibration, APlayKeyIsReboundOnlyToAKeyItCanTakeAndARefusedKeySaysWhy) {
    struct Case {
        const char* name;
        bool obstacleRow;
        bp::Key press;
        const char* note;      // stored "KeyNote", "" for absent
        const char* obstacle;  // stored "KeyObstacle"
        const char* keyText;   // the row's button afterwards
        const char* notice;    // the notice's caption, "" for hidden
    };
    // With nothing stored the tap row plays F and the dodge row J, each beside a fixed arrow.
    // Giving up with Escape and choosing the present key both leave the store empty and show no
    // notice; a key that cannot be taken leaves it empty too, but shows one.
    const Case cases[] = {
        {"a letter", false, bp::Key::G, "G", "", "G / ←", ""},
        {"escape gives up", false, bp::Key::Escape, "", "", "F / ←", ""},
        {"the same key writes nothing", false, bp::Key::F, "", "", "F / ←", ""},
        {"the dodge key is taken", false, bp::Key::J, "", "", "F / ←", "keyTakenByDodge"},
        {"the tap key is taken", true, bp::Key::F, "", "", "J / →", "keyTakenByTap"},
        {"an arrow is the game's own", true, bp::Key::Left, "", "", "J / →", "keyCannotBeChosen"},
        {"fullscreen is the game's own", false, bp::Key::F11, "", "", "F / ←", "keyCannotBeChosen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, because a key stored by one would change the defaults the
        // next relies on.
        CalibrationWorld fresh;
        KeyRebind* row = c.obstacleRow ? fresh.rebindObstacle : fresh.rebindNote;
        EXPECT_FALSE(fresh.notice->object().activeSelf());
        row->Listen();
        EXPECT_EQ(row->keyText->text(), "…");
        fresh.Press(c.press);
        EXPECT_EQ(fresh.game.store.getString(PlayKeyBinding::KeyNote), c.note);
        EXPECT_EQ(fresh.game.store.getString(PlayKeyBinding::KeyObstacle), c.obstacle);
        // A refused key ends the waiting as well, which is why the row has to be pressed again
        // further down before it takes Space.
        EXPECT_FALSE(row->waiting);
        EXPECT_EQ(row->keyText->text(), c.keyText);
        // An empty string has its terminator as first character, so this is false exactly for the
        // cases without a notice.
        const bool refused = *c.notice != 0;
        EXPECT_EQ(fresh.notice->object().activeSelf(), refused);
        if (refused) {
            EXPECT_EQ(CalibrationWorld::CaptionName(*fresh.notice), c.notice);
        }
        row->Listen();
        EXPECT_FALSE(fresh.notice->object().activeSelf()) << "trying again takes the notice away";
        fresh.Press(bp::Key::Space);
        EXPECT_EQ(fresh.game.store.getString(c.obstacleRow ? PlayKeyBinding::KeyObstacle : PlayKeyBinding::KeyNote),
                  "Space")
            << "a refused key does not stop the row taking the next one";
    }
}

TEST(Calibration, ReboundKeysPlayTheButtonsAndTheArrowsStillDo) {
    CalibrationWorld w;
    w.rebindNote->Listen();
    w.Press(bp::Key::K);
    EXPECT_EQ(w.rebindNote->keyText->text(), "K / ←");
    // The binding is read back from the store and not from the row, so this also shows that the
    // new key was saved in a form that can be read.
    const PlayKeyBinding keys = PlayKeyBinding::Stored();
    // ButtonOf needs just an event and a binding, so the mapping is checked without running a
    // frame.
    auto button = [&](bp::Key key) {
        bp::InputEvent event;
        event.kind = bp::InputEvent::Kind::KeyDown;
        event.key = key;
        return PlayKeys::ButtonOf(event, keys);
    };
    EXPECT_EQ(button(bp::Key::K), PlayKeys::Button::Note);
    EXPECT_EQ(button(bp::Key::Left), PlayKeys::Button::Note);
    // The new key replaces the old one: F stops playing once K is bound, while the left arrow
    // keeps working beside it.
    EXPECT_EQ(button(bp::Key::F), PlayKeys::Button::None);
    EXPECT_EQ(button(bp::Key::J), PlayKeys::Button::Ojama);
    EXPECT_EQ(button(bp::Key::Right), PlayKeys::Button::Ojama);
    EXPECT_EQ(button(bp::Key::Escape), PlayKeys::Button::Pause);
}

TEST(PlayKeyNames, AreSdlsAndEveryNameReadsBack) {
    EXPECT_EQ(PlayKeyBinding::KeyName(bp::Key::Space), "Space");
    EXPECT_EQ(PlayKeyBinding::KeyName(bp::Key::Enter), "Return");
    EXPECT_EQ(PlayKeyBinding::KeyName(bp::Key::Num4), "4");
    // The round trip also requires distinct names: if two keys shared one, KeyNamed could return
    // only one of them and the other would fail. Stored bindings rely on this, as they are kept by
    // name.
    for (int k = 1; k < static_cast<int>(bp::Key::Count); ++k) {
        const auto key = static_cast<bp::Key>(k);
        EXPECT_EQ(PlayKeyBinding::KeyNamed(PlayKeyBinding::KeyName(key)), key) << k;
    }
    // An unreadable name yields Unknown, so a caller can tell it from a real key.
    EXPECT_EQ(PlayKeyBinding::KeyNamed("NoSuchKey"), bp::Key::Unknown);
}

}  // namespace
