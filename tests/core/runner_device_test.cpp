// The run over a window from a backend, here a stand-in: the window's input reaches the
// scene, a hidden window stands game time still, closing it ends the run, and a window
// that cannot draw is let go before the first frame and the run plays on headless.
#include "engine/core/runner/runner.h"
#include "platform/behaviour.h"
#include "platform/content.h"
#include "platform/objects.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;
using engine::GameRun;
using engine::InputEvent;

// Kept at file scope because the test has no hold on the behaviour the scene makes. It lasts from
// one test to the next, so a test that compares it clears it first.
std::vector<std::string> seen;

struct Recorder : Behaviour {
    void onPress() override { seen.push_back("press " + objectName(self())); }
};

// Handed to the run as a function. The body of "one" runs when the scene is loaded, and the
// object's name "a" is what the press event later asks for.
void registerScenes() {
    registerScene("one", [] {
        ObjectRef a = createObject("a");
        addMesh(a, Shape::Box, colours::white);
        addBody(a, Body::Static);
        addBehaviour<Recorder>(a);
    });
}

// What the stand-in window was asked, kept past its end.
struct Told {
    bool drawingStarts = true;
    bool hidden = false;
    bool quit = false;
    std::vector<InputEvent> input;
    int shown = 0;
    bool ended = false;
};

class StandInWindow final : public engine::Device {
public:
    // Keeps a reference, so the Told must outlive the window: the destructor still writes to it.
    // The tests declare it before the run for that reason.
    explicit StandInWindow(Told& told) : told_(told) {}
    ~StandInWindow() override { told_.ended = true; }
    engine::Screen& screen() override { return screen_; }
    engine::Speaker* speaker() override { return nullptr; }
    bool startDrawing() override { return told_.drawingStarts; }
    void poll(std::vector<InputEvent>& input, bool& quit) override {
        // Replaces whatever the caller's vector held. A moved-from vector has no promised
        // contents, so the clear is what keeps an event from being handed over twice.
        input = std::move(told_.input);
        told_.input.clear();
        // Told anew at every poll for as long as the test leaves the flag set, unlike the input,
        // which is handed over once.
        quit = told_.quit;
    }
    bool hidden() const override { return told_.hidden; }
    void drawNextFrame() override {}
    bool drewLastFrame() const override { return true; }
    void show() override { ++told_.shown; }
    render::Bitmap readPixels() const override { return {}; }
    bool openLink(const std::string&, std::string&) override { return true; }

private:
    Told& told_;
    engine::NullScreen screen_;
};

std::unique_ptr<GameRun> startRun(Told& told, const std::string& name) {
    engine::Options options;
    options.dt = 1.0 / 60;
    options.dataDir = scratch("runner-" + name).string();
    options.config = std::string(BT_SOURCE_DIR) + "/config/blocktower.conf";
    engine::Backend backend;
    backend.openWindow = [&told](const engine::Options&) { return std::make_unique<StandInWindow>(told); };
    // Starts at a value that is not success, so the 0 expected below can only have been written by
    // the start itself.
    int status = -1;
    auto run = GameRun::start(options, registerScenes, backend, status);
    EXPECT_EQ(status, 0);
    return run;
}

TEST(RunOverAWindow, TheWindowsInputReachesTheSceneAndHidingStandsTimeStill) {
    seen.clear();
    Told told;
    auto run = startRun(told, "input");
    ASSERT_TRUE(run);
    InputEvent press;
    press.type = InputEvent::Type::PressObject;
    press.name = "a";
    told.input.push_back(press);
    EXPECT_EQ(run->frame(), GameRun::Step::Go);
    EXPECT_EQ(seen, std::vector<std::string>{"press a"});
    EXPECT_EQ(told.shown, 1);

    told.hidden = true;
    // Read just before the hidden frame and compared exactly: a step of even one dt, 1/60 s, would
    // fail.
    const double clock = run->clock();
    EXPECT_EQ(run->frame(), GameRun::Step::Idle);
    EXPECT_EQ(run->clock(), clock);
    EXPECT_EQ(told.shown, 1) << "nothing is shown while hidden";
    // Idle is a pause and not an end: once the window is back, the same run goes on.
    told.hidden = false;
    EXPECT_EQ(run->frame(), GameRun::Step::Go);

    told.quit = true;
    EXPECT_EQ(run->frame(), GameRun::Step::Go) << "the frame in which the window closed still runs";
    EXPECT_EQ(run->frame(), GameRun::Step::Over);
    EXPECT_EQ(run->finish(), 0);
    // Finishing the run leaves the window alive; its destructor runs only when the run itself is
    // destroyed.
    EXPECT_FALSE(told.ended);
    run.reset();
    EXPECT_TRUE(told.ended) << "the window closes with the run, after the engine";
}

TEST(RunOverAWindow, AWindowThatCannotDrawIsLetGoAndTheRunPlaysOnHeadless) {
    Told told;
    // Set before the run is started, since the window has already been let go by the time the
    // start returns.
    told.drawingStarts = false;
    auto run = startRun(told, "fallback");
    ASSERT_TRUE(run);
    EXPECT_TRUE(told.ended) << "let go before the first frame";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run->frame(), GameRun::Step::Go);
    EXPECT_EQ(run->frames(), 3);
    EXPECT_EQ(told.shown, 0);
    EXPECT_FALSE(run->drewLastFrame());
}

}  // namespace
}  // namespace bt::testing
