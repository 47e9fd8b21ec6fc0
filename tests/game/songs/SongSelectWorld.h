/*
 * Sets up one complete game for each test and gives the test touches to make and results to read.
 * The public constructors lead to one private constructor, which points the shared clock, screen
 * size and resource folder at this world, then runs Launch for the managers and BuildHome for the
 * views. Tests set the save flags first, call ShowSongs, and only then use the helpers that read
 * the song manager, which is null until that call. Tap and Drag run the frames their touches need.
 * The destructor puts the shared settings back, so two worlds must not be alive at once.
 */
#pragma once
// The song list view built by its layout on a test canvas of the headless
// game, over an assets folder of its own: the real layout data and the star,
// clear mark and cover pictures, a song list the test writes, a few short
// song clips and effects. The launch managers, the home music and a view
// manager stand around it as the home screen has them.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/audio/HomeBgmManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManagerObject.h"
#include "game/home/HomeViewManager.h"
#include "game/scenes/FadeManager.h"
#include "game/scenes/FadeView.h"
#include "game/scenes/SceneNames.h"
#include "game/songs/MusicManager.h"
#include "game/state/CommonManager.h"
#include "layouts/HomeMusicView.h"
#include "layouts/SceneData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/res/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SoundFile.h"
#include "support/TempFolder.h"

namespace songtest {

using Json = nlohmann::json;
using Difficulty = MusicNum::MusicNumber::Difficulty;

// The source folder comes from the build as a macro. Files are only read or copied from here; what
// a test writes goes to its temporary folder.
inline const std::filesystem::path kAssets = std::filesystem::path(BEATPURSE_SOURCE_DIR) / "assets";
// Songs take these in turn by index % 3, so Song4 gets the second one. WriteAssets copies the same
// names, so a name added here needs a .png in the real cover folder.
inline const char* const kCovers[] = {"Cover_ShootingStar", "Cover_MagicalRadical", "Cover_KokodewaWatashigaShuyaku"};
// Clips 3 to 9 are named in the song list and in audio.json but have no sound file, so a test of
// what is playing should choose one of the first three songs.
constexpr int kClips = 3;  // songs 0 to 2 have clip files
// Has to stay above the 9 s at which the climax ends, or the preview range would run past the end
// of the clip.
constexpr double kClipSeconds = 12;

// Ten songs "Song0" to "Song9" with clips "clip0" to "clip9", a climax of
// 2 to 9 s and stars easy 1, normal 2, hard 3.
inline Json TenSongs() {
    Json list = Json::array();
    for (int i = 0; i < 10; ++i)
        list.push_back({{"name", "Song" + std::to_string(i)},
                        {"coverImageName", kCovers[i % 3]},
                        {"difficultyStar", {{"easy", 1}, {"normal", 2}, {"hard", 3}}},
                        {"mp3Name", "clip" + std::to_string(i)},
                        {"startClimaxTime", "2.0"},
                        {"endClimaxTime", "9.0"}});
    // A braced list of pairs that begin with a string becomes a JSON object, so this is an object
    // with the one key "musicList", and tests reach a song by list["musicList"][i].
    return {{"musicList", list}};
}

// The engine is given plain pointers to the systems and the settings store, which are members
// here, so the world cannot be copied and the order of its members matters.
class SongSelectWorld {
public:
    // Tests count time in these frames: step(30) is half a second and step(90) is one and a half.
    static constexpr float kFrame = 1.0f / 60;

    // The song list resource as written, or none at all.
    struct ListText {
        // No value means that no MusicList.json is written, while an empty string still writes an
        // empty file. The two are different cases for the code that loads the list.
        std::optional<std::string> text;
    };

    // The game's own content, song list and clips included.
    struct GameContent {};

    // The assets are written by a function that the private constructor calls later. Members are
    // built only once that constructor begins, so writing the files while its arguments are made
    // would use the temporary folder before it exists.
    explicit SongSelectWorld(const ListText& songList, int width = 1080, int height = 1920)
        : SongSelectWorld(width, height, [&] {
              WriteAssets(songList);
              return assets.path();
          }) {}
    explicit SongSelectWorld(const Json& songList, int width = 1080, int height = 1920)
        : SongSelectWorld(ListText{songList.dump()}, width, height) {}
    SongSelectWorld() : SongSelectWorld(TenSongs()) {}
    // Uses the real assets folder, so WriteAssets does not run and the limits of the small test
    // content, such as three clips, do not apply.
    SongSelectWorld(GameContent, int width, int height) : SongSelectWorld(width, height, [] { return kAssets; }) {}
    ~SongSelectWorld() {
        // Members are destroyed in reverse order, so audio, events and input go before the engine.
        // They are taken out first so that the engine never holds a pointer to a system that is
        // gone.
        engine.removeSystem(audio.get());
        engine.removeSystem(&events);
        engine.removeSystem(&input);
        bp::Resources::setRoot(previousRoot_);
        // Cleared after the root is put back, so that the next user of the resources does not get
        // pictures loaded from this world's folder.
        bp::Resources::clearCache();
        // Goes back to the fixed default size, not to the size found at the start, so a test that
        // chose another size does not affect the next one.
        bp::Screen::setSize(1080, 1920);
        // An empty source removes the clock function set in the constructor.
        bp::MonotonicClock::useSource({});
    }
    SongSelectWorld(const SongSelectWorld&) = delete;
    SongSelectWorld& operator=(const SongSelectWorld&) = delete;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    }

    // Switches to the song list; its first showing is the screen's start.
    MusicManager& ShowSongs() {
        views->ChangeView(HomeViewManager::MusicView);
        step(2);
        manager = engine.find("MusicManager")->get<MusicManager>();
        return *manager;
    }

    // The result is dereferenced without a check, so the name must belong to an object that
    // exists.
    bp::Object& Find(const char* name) const { return *engine.find(name); }
    // Needs ShowSongs first. The lookup uses at(), so an unknown song name fails there and adds no
    // empty entry.
    bp::Object& SongButton(const std::string& name) const { return *manager->MusicBtnObjs.at(name); }
    // The parts are known by their place among the button's children, given by the index constants
    // of MusicManager, so those constants and the child order of the song button have to agree.
    bp::Object& Part(const std::string& song, int index) const {
        return *SongButton(song).children()[static_cast<std::size_t>(index)];
    }
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        // The outer loop runs over the children, which gives the order on the screen; the table is
        // only searched for the name of each one. Children that are not in the table are left out.
        for (const auto& child : manager->ScrollContent->children())
            for (const auto& [name, button] : manager->MusicBtnObjs)
                if (button.get() == child.get()) names.push_back(name);
        return names;
    }
    int LitStars(const std::string& song) const {
        int lit = 0;
        // A star is lit when it carries the same sprite as the manager's LightStar; a star with
        // any other sprite counts as dark.
        for (const auto& star : Part(song, MusicManager::DIFFICULTY_IMAGE_NUM).children())
            lit += star->get<bp::Image>()->sprite == manager->LightStar ? 1 : 0;
        return lit;
    }

    // A touch pressed and released on the centre of an object, then a frame.
    void Tap(const bp::Object& object) {
        // The touch goes to a point on the screen, so an object lying over the target takes it.
        // Tests rely on this for the popup and the loading picture. Press and release are both
        // queued before the one frame that handles them.
        const bp::Vec2 centre = object.get<bp::RectTransform>()->screenRect().center();
        bp::Input::injectPointer(centre, true, bp::MonotonicClock::now());
        bp::Input::injectPointer(centre, false, bp::MonotonicClock::now());
        step();
    }
    void TapSong(const std::string& name) { Tap(SongButton(name)); }
    // A touch pressed, moved through the points a frame apart, and released.
    void Drag(std::initializer_list<bp::Vec2> points) {
        for (bp::Vec2 at : points) {
            bp::Input::injectPointer(at, true, bp::MonotonicClock::now());
            step();
        }
        // The release comes at the last point without a further move. The list of points must not
        // be empty, since its last element is read here.
        bp::Input::injectPointer(*(points.end() - 1), false, bp::MonotonicClock::now());
        step();
    }

    std::string Playing() const {
        const auto& player = *sound->bgmSpeaker;
        // Gives the same empty string when the speaker is stopped and when it has no clip, so a
        // test can compare with "" for silence.
        return player.isPlaying() && player.clip() ? player.clip()->name() : "";
    }
    std::vector<std::string> EffectsPlaying() const { return sound->seSpeaker->oneShotsPlaying(); }
    // Both parts are needed: the scene name alone does not tell whether a fade is running, and the
    // flag alone does not tell where it leads.
    bool FadingTo(const char* scene) const { return fade->fadingFlg && fade->sceneName == scene; }

    TempFolder assets;
    TempFolder data;
    // Declared after the data folder it is stored in and before the engine that uses it, so it is
    // built and destroyed in the right order.
    bp::SettingsStore store{data / "settings.db"};
    bp::Engine engine;
    bp::Input input;
    bp::EventSystem events;
    std::unique_ptr<bp::AudioSystem> audio = bp::AudioSystem::createVirtual();

    // These pointers own nothing. They are null until Launch and BuildHome fill them, and manager
    // stays null until ShowSongs.
    CommonManager* cm = nullptr;
    SoundManager* sound = nullptr;
    FadeManager* fade = nullptr;
    HomeBgmManager* home = nullptr;
    HomeViewManager* views = nullptr;
    bp::Object* musicView = nullptr;
    MusicManager* manager = nullptr;

private:
    // Sets the screen and the assets folder (made by root()), then builds.
    template <class Root>
    SongSelectWorld(int width, int height, Root root) {
        // Touches are stamped with this clock. Taking it from the engine's time ties the stamps to
        // the frames a test steps through, so the speed of the machine does not matter.
        bp::MonotonicClock::useSource([] { return bp::Time::unscaledTime(); });
        bp::Screen::setSize(width, height);
        bp::registerPictureDecoders();
        // Kept before the root is replaced, because the destructor has to put it back.
        previousRoot_ = bp::Resources::root();
        bp::Resources::setRoot(root());
        bp::Resources::clearCache();
        engine.setSettings(&store);
        engine.addSystem(&input);
        engine.addSystem(&events);
        engine.addSystem(audio.get());
        // An empty scene under the real name lets a song start its fade without building the play
        // screen.
        engine.scenes().registerScene(SceneNames::Playgame, {{}, [](bp::Scene&) {}});
        bp::Log::startCapture();
        // The managers come first, since the home screen and the song view are built around them.
        Launch();
        BuildHome();
    }

    void WriteAssets(const ListText& songList) {
        namespace fs = std::filesystem;
        for (const char* file : {"data/songselect.json", "data/sprites.json", "data/rates.json", "UI/starLight.png",
                                 "UI/starBlack.png", "UI/clearMark.png", "UI/dim.png"}) {
            fs::create_directories((assets / file).parent_path());
            fs::copy_file(kAssets / file, assets / file);
        }
        fs::create_directories(assets / "Music/Cover");
        for (const char* cover : kCovers)
            fs::copy_file(kAssets / "Music/Cover" / (std::string(cover) + ".png"),
                          assets / "Music/Cover" / (std::string(cover) + ".png"));
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        if (songList.text) std::ofstream(assets / "Music/MusicList.json") << *songList.text;
        Json clips = Json::array();
        // All ten clips are listed here although only the first kClips get a file below, so the
        // list and the audio data agree on the names.
        for (int i = 0; i < 10; ++i) clips.push_back("clip" + std::to_string(i));
        std::ofstream(assets / "data/audio.json") << Json{{"Musics", clips}}.dump();
        fs::create_directories(assets / "BGM");
        for (int i = 0; i < kClips; ++i)
            WriteClip(assets / "BGM" / ("clip" + std::to_string(i) + ".wav"), kClipSeconds);
        fs::create_directories(assets / "SE");
        // At 1.5 s an effect is still sounding when EffectsPlaying is read one frame after the
        // tap.
        for (const char* effect : {"decision", "pushButton", "downPopup"})
            WriteClip(assets / "SE" / (std::string(effect) + ".wav"), 1.5);
    }
    static void WriteClip(const std::filesystem::path& file, double seconds) {
        // Mono at 8000 samples a second keeps the files small: a 12 s clip is 96000 samples, all
        // at the same low level.
        writeSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {8000, 1},
                   std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.1f));
    }

    void Launch() {
        engine.build([&] {
            cm = &bp::Object::create("CommonManager").add<CommonManager>();
            bp::Object& fadeObject = bp::Object::create("FadeManager");
            fade = &fadeObject.add<FadeManager>();
            bp::Object& loading = bp::Object::create("Loading", &fadeObject);
            loading.add<bp::RectTransform>();
            fade->loading = &loading.add<bp::Image>();
            bp::Object& tip = bp::Object::create("Tip", &fadeObject);
            tip.add<bp::RectTransform>();
            fade->tip = &tip.add<bp::Image>();
            fade->tipCaptions = {"loadingTip1"};
        });
        sound = &CreateSoundManagerObject();
        // One frame runs here, so the managers are already going when BuildHome adds the views.
        step();
    }

    void BuildHome() {
        engine.build([&] {
            bp::Object& canvas = layouts::ScreenCanvas(bp::Screen::kReferenceSize);
            bp::Object& music = bp::Object::create("HomeBgmManager");
            home = &music.add<HomeBgmManager>();
            // Made in memory, so it needs no file: 48000 samples x 2 channels x 30 s. The name is
            // what Playing() returns while the home music runs.
            home->homeBgmName = {std::make_shared<const bp::AudioClip>("home_inst", bp::AudioFormat{48000, 2},
                                                                       std::vector<float>(48000 * 2 * 30, 0.1f))};
            music.add<HomeBGM>().HomeBgmManager = home;

            bp::Object& viewObject = bp::Object::create("HomeViewManager", &canvas);
            viewObject.add<bp::RectTransform>().stretch();
            views = &viewObject.add<HomeViewManager>();
            bp::Object& panel = bp::Object::create("FadePanel", &canvas);
            panel.add<bp::RectTransform>().stretch();
            auto& fader = panel.add<FadeView>();
            fader.PanelObj = &panel;
            fader.FadePanel = &panel.add<bp::Image>();
            // The panel stretches over the whole canvas, so it is kept from taking touches meant
            // for the views.
            fader.FadePanel->raycastTarget = false;
            views->FadeView = &fader;
            // These views are plain stretched objects without content; the song tests only look at
            // whether one is active.
            for (auto [field, name] : {std::pair{&HomeViewManager::homeView, "HomeView"},
                                       {&HomeViewManager::clothView, "ClothView"},
                                       {&HomeViewManager::houseView, "HouseView"}}) {
                bp::Object& shopView = bp::Object::create(name, &canvas);
                shopView.add<bp::RectTransform>().stretch();
                views->*field = &shopView;
            }
            views->houseView->setActive(false);
            // Built after the fields of the view manager are filled, and last on the canvas.
            musicView = &layouts::BuildMusicView(canvas, *views);
            views->musicView = musicView;
        });
        step();
    }

    std::filesystem::path previousRoot_;
};

}  // namespace songtest
