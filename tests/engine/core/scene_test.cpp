// Scenes: finding, templates, surviving objects, background loading.
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "Recorder.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/res/Resources.h"
#include "support/TempFolder.h"

namespace coretest {
namespace {

using bp::Object;

// Checks lookup of objects, cloning of templates, and the loading of scenes with their assets. The
// first group builds objects straight into the empty scene. The SceneLoading tests register scenes
// by name, ask for a load and step the engine until the change has taken place, then look at the
// active scene, the journal, the log or the resource cache. The resource root and the decoders are
// set through static calls, so the tests that change the root set it to "assets" again at their
// end.
class Scenes : public EngineTest {};

// Copies value at the moment of creation, which tells whether a field was set before or after that
// step. The -1 stays if creation never ran.
struct Marker : bp::Behaviour {
    int value = 0;
    int valueAtCreate = -1;
    void onCreate() override { valueAtCreate = value; }
};

TEST_F(Scenes, FindByNameSeesOnlyActiveObjectsAmongLoadedScenes) {
    Object& a = Object::create("target");
    Object& hidden = Object::create("hidden");
    Object::create("inner", &hidden);
    hidden.setActive(false);
    EXPECT_EQ(engine->find("target"), &a);
    EXPECT_EQ(engine->find("hidden"), nullptr);
    EXPECT_EQ(engine->find("inner"), nullptr) << "a child of an inactive object is inactive";
    // Moves the object out of the active scene, so finding it again shows that the lookup covers
    // more than that scene.
    a.dontDestroyOnLoad();
    EXPECT_EQ(engine->find("target"), &a) << "the persistent scene is searched too";
}

TEST_F(Scenes, FindByTypeAndComponentsInASubtree) {
    Object& root = Object::create("root");
    Object& c1 = Object::create("c1", &root);
    Object& c2 = Object::create("c2", &root);
    auto& m1 = c1.add<Marker>();
    auto& m2 = c2.add<Marker>();
    c2.setActive(false);
    // get looks at the object itself and not at its children.
    EXPECT_EQ(root.get<Marker>(), nullptr);
    EXPECT_EQ(engine->findOfType<Marker>(), &m1);
    // Inactive children are left out unless true is passed; the results come in the order the
    // children were made.
    EXPECT_EQ(root.getInChildren<Marker>(), (std::vector<Marker*>{&m1}));
    EXPECT_EQ(root.getInChildren<Marker>(true), (std::vector<Marker*>{&m1, &m2}));
}

TEST_F(Scenes, ATemplateCloneRunsCreationStepsAfterTheRecipeSetItUp) {
    bp::Template note("note", [](Object* parent) -> Object& {
        Object& o = Object::create("Note", parent);
        o.tag = "note";
        // On an ordinary active object add would run onCreate at once and record 0. The template
        // holds creation back until the recipe has returned, so 7 is recorded.
        o.add<Marker>().value = 7;  // a field set after add, as layouts do
        return o;
    });
    Object& parent = Object::create("lane");
    // The parent is handed on to the recipe, while the position is applied to the object it gives
    // back.
    Object& clone = note.instantiate(bp::Vec2{3, 4}, &parent);
    EXPECT_EQ(clone.parent(), &parent);
    EXPECT_EQ(clone.tag, "note");
    EXPECT_EQ(clone.transform.position, (bp::Vec2{3, 4}));
    EXPECT_EQ(clone.get<Marker>()->valueAtCreate, 7);
}

TEST_F(Scenes, ResourceTemplatesAreFoundByPath) {
    bp::Template::registerResource("Common/Dialog/Test",
                                   [](Object* parent) -> Object& { return Object::create("Dialog", parent); });
    auto t = bp::Template::resource("Common/Dialog/Test");
    ASSERT_TRUE(t);
    EXPECT_EQ(t.instantiate().name, "Dialog");
    // Capturing starts just before the failing lookup, which must return an empty template and
    // name the missing path in the log.
    bp::Log::startCapture();
    EXPECT_FALSE(bp::Template::resource("Common/Dialog/Missing"));
    EXPECT_TRUE(bp::Log::contains("Common/Dialog/Missing"));
}

class SceneLoading : public EngineTest {
protected:
    void SetUp() override {
        // A scene is registered with the assets it lists, the function that builds its objects
        // and, where needed, a third function that names further assets. These two list none, so
        // their loads have nothing to decode.
        engine->scenes().registerScene("First", {{}, [this](bp::Scene&) {
                                                     Object::create("keeper").add<Recorder>(j, "keeper");
                                                     Object::create("local").add<Recorder>(j, "local");
                                                 }});
        engine->scenes().registerScene(
            "Second", {{}, [this](bp::Scene&) { Object::create("second").add<Recorder>(j, "second"); }});
    }
};

TEST_F(SceneLoading, ObjectsMarkedToSurviveOutliveTheSceneChange) {
    engine->scenes().load("First");
    step();
    // The mark goes on the living object after its scene is up; "local" gets none and is destroyed
    // with the scene.
    engine->find("keeper")->dontDestroyOnLoad();
    engine->scenes().load("Second");
    step();
    EXPECT_EQ(engine->scenes().active().name(), "Second");
    EXPECT_NE(engine->find("keeper"), nullptr);
    EXPECT_EQ(engine->find("local"), nullptr);
    EXPECT_EQ(count(j, "local:destroy"), 1);
    EXPECT_EQ(count(j, "keeper:destroy"), 0);
    EXPECT_NE(engine->find("second"), nullptr);
}

TEST_F(SceneLoading, ActivationWaitsUntilAllowedAndIsLogged) {
    // With decoding done synchronously the number of frames needed is known, so one step is enough
    // to bring the load to the point where it waits.
    engine->scenes().setSynchronousDecoding(true);
    bp::Log::startCapture();
    auto load = engine->scenes().loadAsync("First");
    ASSERT_TRUE(load);
    // Has to be set before the next step, which could otherwise activate the scene.
    load->allowSceneActivation = false;
    step();
    // Progress rests at 0.9 while activation is held back and reaches 1 only once the scene is
    // active.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    step(5);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine->find("keeper"), nullptr) << "the old scene stays until activation";
    load->allowSceneActivation = true;
    step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine->scenes().active().name(), "First");
    EXPECT_TRUE(bp::Log::contains("scene: First"));
}

TEST_F(SceneLoading, AnUnknownSceneIsAnErrorAndLeavesTheCurrentOne) {
    engine->scenes().load("First");
    step();
    bp::Log::startCapture();
    // An unknown name gives no load object at all, so callers have to check for null before they
    // use the result.
    EXPECT_EQ(engine->scenes().loadAsync("Nowhere"), nullptr);
    step();
    EXPECT_EQ(engine->scenes().active().name(), "First");
    EXPECT_TRUE(bp::Log::contains("Nowhere"));
}

// A decoder that counts what it decodes, on whatever thread the loader uses.
struct Blob {
    std::string text;
};

// Makes the folder the resource root, where a ".blob" file decodes to its first line.
void UseBlobFolder(const std::filesystem::path& root) {
    // Root and decoder belong to the whole process and not to the engine of one test.
    bp::Resources::setRoot(root);
    bp::Resources::registerDecoder<Blob>({".blob"}, [](const std::filesystem::path& f) {
        std::ifstream in(f);
        auto blob = std::make_shared<Blob>();
        std::getline(in, blob->text);
        // Handed out as const, since the cache gives the same decoded object to everyone who loads
        // it.
        return std::shared_ptr<const Blob>(blob);
    });
}

TEST_F(SceneLoading, ListedAssetsAreDecodedInTheBackgroundAndKeptWithTheScene) {
    TempFolder folder;
    const auto& root = folder.path();
    std::filesystem::create_directories(root / "Data");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load begins.
    std::ofstream(root / "Data/a.blob") << "alpha";
    std::ofstream(root / "Data/b.blob") << "beta";
    UseBlobFolder(root);
    // The scene's function captures this string by reference and reads it when the load starts, so
    // it must live at least until then.
    std::string chosen = "Data/b.blob";
    engine->scenes().registerScene("WithAssets",
                                   {{"Data/a.blob"},
                                    [](bp::Scene&) {},
                                    [&chosen] {
                                        return std::vector<std::string>{chosen};  // asked when the load starts
                                    }});
    // Decoding runs in the background and takes an unknown number of frames, so the loop steps
    // until the load reports that it is done.
    auto load = engine->scenes().loadAsync("WithAssets");
    while (!load->isDone()) step();
    // Cached while the scene holds them: loading again returns the same decode.
    auto a1 = bp::Resources::load<Blob>("Data/a");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->text, "alpha");
    // With the files gone, a later load can only be answered from what is already decoded.
    std::filesystem::remove(root / "Data/a.blob");
    std::filesystem::remove(root / "Data/b.blob");
    EXPECT_EQ(bp::Resources::load<Blob>("Data/a"), a1);
    // The test has not touched this asset before, so nothing but the scene can have kept it.
    auto b = bp::Resources::load<Blob>("Data/b");
    ASSERT_TRUE(b) << "the asset chosen at load time was decoded with the scene";
    EXPECT_EQ(b->text, "beta");
    bp::Resources::setRoot("assets");
}

TEST_F(SceneLoading, TheNextLoadLetsGoOfListedAssetsThatNothingOfTheSceneTook) {
    TempFolder folder;
    const auto& root = folder.path();
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data/used.blob") << "used";
    std::ofstream(root / "Data/unused.blob") << "unused";
    UseBlobFolder(root);
    engine->scenes().registerScene("Listing", {{"Data/used.blob", "Data/unused.blob"}, [](bp::Scene&) {}});
    engine->scenes().registerScene("Next", {{}, [](bp::Scene&) {}});
    auto load = engine->scenes().loadAsync("Listing");
    while (!load->isDone()) step();
    // This pointer stays alive to the end of the test and is the reason "used" outlasts the
    // scene's own hold.
    const auto used = bp::Resources::load<Blob>("Data/used");  // as an object of the scene would hold it
    ASSERT_TRUE(used);
    std::filesystem::remove(root / "Data/used.blob");
    std::filesystem::remove(root / "Data/unused.blob");
    step(3);
    // The result is dropped at the end of the statement. Keeping it in a variable would hold the
    // asset and make the null check further down fail.
    EXPECT_TRUE(bp::Resources::load<Blob>("Data/unused")) << "kept while the scene is the last loaded";

    bp::Log::setQuiet(true);
    auto next = engine->scenes().loadAsync("Next");
    // No frame is stepped after loadAsync, so the release must happen within that call. The file
    // is deleted, so the asset cannot be decoded again and null is returned.
    EXPECT_EQ(bp::Resources::load<Blob>("Data/unused"), nullptr) << "let go before the next scene decodes";
    EXPECT_EQ(bp::Resources::load<Blob>("Data/used"), used);
    bp::Log::setQuiet(false);
    while (!next->isDone()) step();
    bp::Resources::setRoot("assets");
}

}  // namespace
}  // namespace coretest
