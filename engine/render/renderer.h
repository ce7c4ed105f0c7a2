#pragma once
// Draws a Frame with OpenGL into the current context: lit, shadowed meshes, sprites,
// particle effects, then the interface on top.
#include "engine/render/bitmap.h"
#include "engine/render/frame.h"
#include "engine/render/text_cache.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bt::render {

class TextRaster;
struct ShadowView;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs the window's context to be current, with its functions loaded (gl::load), now
    // and when the renderer is destroyed (destroy it before the window). False and a
    // sentence for the log in message when the driver lacks something the renderer needs.
    bool init(std::string& message);

    // Draws the frame into the window's drawable of width x height pixels; nothing
    // before init() has succeeded.
    void draw(const Frame& frame, int width, int height);

    // What could not be drawn since the last call (a program the driver would not build
    // when it was first needed, antialiasing it would not give), as a sentence for the
    // log; empty when all is well.
    std::string takeProblems();

    // Draws the 3D scene with that many samples per pixel from the next frame on (at
    // most what the driver gives), resolved onto the screen before the flash and the
    // interface go on top; 0 or 1 draws straight to the screen. Where the driver cannot
    // antialias, that is told once through takeProblems() and frames go straight on.
    void useSamples(int samples) { samples_ = samples > 1 ? samples : 0; }
    int samples() const { return samples_; }

    // Blocks until the graphics card has finished everything drawn so far (for timing).
    void finish();

    // Copies the picture to the graphics card; 0 for an empty picture. The id stays
    // valid until released and is never handed out again.
    TextureId upload(const Bitmap& picture);
    // Unknown ids and 0 are ignored. Drawing with a released id draws nothing.
    void release(TextureId texture);

    // Where Text elements get their pictures; kept, not owned. Without one (or with a
    // closed one) Text elements are skipped.
    void setTextRaster(const TextRaster* raster);

    static constexpr int shadowMapSize = 512;

private:
    struct Gpu;
    void drawShadowMap(const Frame& frame, const ShadowView& shadow);
    void drawMeshes(const Frame& frame, const glm::mat4& viewProjection, const ShadowView& shadow);
    void drawSky(const Frame& frame, const glm::mat4& viewProjection);
    void drawSprites(const Frame& frame, const glm::mat4& viewProjection);
    void drawEffects(const Frame& frame, const glm::mat4& viewProjection);
    void drawSurfaceTexts(const Frame& frame, const glm::mat4& viewProjection);
    void drawFlash(const Frame& frame, int width, int height);
    void drawUi(const Frame& frame, int width, int height);
    struct Texture {
        unsigned name = 0;          // the OpenGL texture; 0 for none
        glm::vec2 extent{1.f};      // the part of it the picture covers
    };
    void drawImage(const Texture& texture, const glm::mat4& transform, const glm::vec4& tint);
    const TextCache::Entry* textPicture(const UiDraw& text);
    Texture glTexture(TextureId texture) const;

    struct ShadowCasters {
        glm::mat4 viewProjection{0.f};
        std::vector<std::pair<Mesh, glm::mat4>> models;
        bool operator==(const ShadowCasters&) const = default;
    };

    std::unique_ptr<Gpu> gpu_;
    ShadowCasters shadowCasters_;  // what the shadow map now holds
    bool shadowRedrawn_ = false;   // the shadow map was drawn in the last frame
    bool drawnBefore_ = false;
    int samples_ = 0;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextTexture_ = 1;
    TextCache textCache_;
    const TextRaster* textRaster_ = nullptr;
};

}  // namespace bt::render
