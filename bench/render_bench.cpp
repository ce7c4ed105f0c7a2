// Frame cost of the tower scene under the software rasteriser, offscreen.
#include "engine/render/antialias.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/backends/sdl/window.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bt::render;
using Clock = std::chrono::steady_clock;

glm::mat4 place(glm::vec3 at, glm::vec3 size, float turnDegrees = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1.f), at);
    m = glm::rotate(m, glm::radians(turnDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

// 54 blocks in 18 floors of three, crossed floor by floor, on a table above the ground,
// which is a wide slab as in the game.
Frame towerFrame(int width) {
    Frame f;
    f.meshes.push_back({Mesh::Box, place({0, -0.5f, 0}, {80, 1, 80}), {0.35f, 0.55f, 0.3f, 1}, false});
    const float top = 1.f;
    f.meshes.push_back({Mesh::Box, place({0, top - 0.1f, 0}, {4, 0.2f, 4}), {0.6f, 0.4f, 0.25f, 1}, true});
    for (float x : {-1.7f, 1.7f}) {
        for (float z : {-1.7f, 1.7f})
            f.meshes.push_back({Mesh::Box, place({x, (top - 0.2f) / 2, z}, {0.2f, top - 0.2f, 0.2f}),
                                {0.5f, 0.33f, 0.2f, 1}, true});
    }
    for (int floor = 0; floor < 18; ++floor) {
        for (int i = 0; i < 3; ++i) {
            const float y = top + 0.3f * (static_cast<float>(floor) + 0.5f);
            const float across = static_cast<float>(i - 1) * 0.6f;
            const bool turned = floor % 2 == 1;
            f.meshes.push_back({Mesh::Box,
                                place(turned ? glm::vec3(across, y, 0) : glm::vec3(0, y, across), {1.83f, 0.3f, 0.6f},
                                      turned ? 90.f : 0.f),
                                {1, 1, 1, 1}, true});
        }
    }
    f.camera.position = {5, 4.5f, -7};
    const glm::vec3 forward = glm::normalize(glm::vec3(0, 3.3f, 0) - f.camera.position);
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    f.camera.rotation = glm::quat_cast(glm::mat3(side, glm::cross(forward, side), forward));
    UiDraw line;
    line.kind = UiDraw::Kind::Text;
    line.x = 10;
    line.w = static_cast<float>(width) - 20;
    line.h = 60;
    line.text = "Sıra Sizde  02:45";
    line.fontPixels = 36;
    f.ui.push_back(line);
    return f;
}

struct Offscreen {
    bt::sdl::Window window;
    TextRaster text;
    Renderer renderer;
};

// Antialiased as the game chooses for this renderer, unless told.
std::unique_ptr<Offscreen> open(benchmark::State& state, int width, int height,
                                Antialias antialias = Antialias::Automatic) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto gl = std::make_unique<Offscreen>();
    std::string message;
    if (!gl->window.create("bench", width, height, message) || !gl->renderer.init(message)) {
        state.SkipWithError(("no OpenGL context: " + message).c_str());
        return nullptr;
    }
    if (gl->text.open(message)) gl->renderer.setTextRaster(&gl->text);
    gl->renderer.useSamples(samplesFor(antialias, gl->window.rendererName()));
    state.counters["samples"] = gl->renderer.samples();
    return gl;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Draws and finishes a frame per iteration, changed by `step` first. Besides the wall
// time it reports the CPU time of the whole process (the rasteriser's threads too),
// which other work on a busy machine disturbs far less.
template <typename Step>
void timeFrames(benchmark::State& state, Offscreen& gl, Frame& frame, int width, int height, Step step) {
    gl.renderer.draw(frame, width, height);
    gl.renderer.finish();
    std::vector<double> ms, cpuMs;
    int n = 0;
    for (auto _ : state) {
        step(frame, n++);
        const auto start = Clock::now();
        const double cpuStart = processCpuSeconds();
        gl.renderer.draw(frame, width, height);
        gl.renderer.finish();
        const std::chrono::duration<double> took = Clock::now() - start;
        cpuMs.push_back((processCpuSeconds() - cpuStart) * 1000);
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
        gl.window.swap();
    }
    state.counters["median_ms"] = median(ms);
    state.counters["cpu_ms"] = median(cpuMs);
}

// moving: one block slides a little every frame, so the shadow map is redrawn each time
// (while everything is still, the renderer keeps it); outlined: that block carries the
// selection outline, as a block the player pushes does.
void towerFrame(benchmark::State& state, bool moving, bool outlined = false,
                Antialias antialias = Antialias::Automatic) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto gl = open(state, width, height, antialias);
    if (!gl) return;
    Frame frame = towerFrame(width);
    timeFrames(state, *gl, frame, width, height, [moving, outlined](Frame& f, int) {
        if (moving) f.meshes[20].model[3].x += 0.001f;
        if (outlined) f.outlined.assign(1, f.meshes[20]);
    });
}

// The bomb going off beside the tower: four blasts at the dynamite sticks, replayed over
// their whole life (fire, smoke, debris), with the blocks moving.
void explosionFrame(benchmark::State& state, Antialias antialias) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto gl = open(state, width, height, antialias);
    if (!gl) return;
    Frame frame = towerFrame(width);
    for (glm::vec3 stick : {glm::vec3(2.9f, 1.4f, -2.2f), glm::vec3(2.4f, 1.4f, -2.7f), glm::vec3(1.9f, 1.4f, -2.2f),
                            glm::vec3(2.4f, 1.4f, -1.7f)})
        frame.effects.push_back({EffectKind::Explosion, stick, 0.f});
    timeFrames(state, *gl, frame, width, height, [](Frame& f, int n) {
        for (EffectDraw& e : f.effects) e.age = static_cast<float>(n % 150) / 60.f;
        for (std::size_t i = 5; i < f.meshes.size(); ++i) f.meshes[i].model[3].x += 0.001f;
    });
}
void BM_ExplosionFrame(benchmark::State& state) { explosionFrame(state, Antialias::Automatic); }
BENCHMARK(BM_ExplosionFrame)->Args({1280, 720})->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TowerFrameStill(benchmark::State& state) { towerFrame(state, false); }
void BM_TowerFrameMoving(benchmark::State& state) { towerFrame(state, true); }
BENCHMARK(BM_TowerFrameStill)->Args({1280, 720})->Args({720, 1280})->Iterations(300)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFrameMoving)->Args({1280, 720})->Args({720, 1280})->Iterations(300)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
void BM_TowerFrameMovingOutlined(benchmark::State& state) { towerFrame(state, true, true); }
BENCHMARK(BM_TowerFrameMovingOutlined)->Args({1280, 720})->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same frames antialiased whatever draws them, as a graphics card would get them.
void BM_ExplosionFrameAntialiased(benchmark::State& state) { explosionFrame(state, Antialias::On); }
void BM_TowerFrameStillAntialiased(benchmark::State& state) { towerFrame(state, false, false, Antialias::On); }
void BM_TowerFrameMovingAntialiased(benchmark::State& state) { towerFrame(state, true, false, Antialias::On); }
void BM_TowerFrameMovingOutlinedAntialiased(benchmark::State& state) { towerFrame(state, true, true, Antialias::On); }
BENCHMARK(BM_ExplosionFrameAntialiased)->Args({1280, 720})->Iterations(300)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFrameStillAntialiased)->Args({1280, 720})->Iterations(300)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFrameMovingAntialiased)->Args({1280, 720})->Iterations(300)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TowerFrameMovingOutlinedAntialiased)->Args({1280, 720})->Iterations(300)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Window, context, shaders, font and the first finished frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto gl = open(state, 1280, 720);
        if (!gl) return;
        gl->renderer.draw(towerFrame(1280), 1280, 720);
        gl->renderer.finish();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
