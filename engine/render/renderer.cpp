#include "engine/render/renderer.h"

#include "engine/render/effects.h"
#include "engine/render/gl.h"
#include "engine/render/meshes.h"
#include "engine/render/multisample_target.h"
#include "engine/render/outline.h"
#include "engine/render/shader_program.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_fit.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_raster.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace bt::render {

namespace {

constexpr std::array allMeshes{Mesh::Box, Mesh::Cylinder, Mesh::Plane, Mesh::Sphere};

struct MeshBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
};

struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 colour;
};

// Adds a sentence to the problems the renderer has still to tell.
void tell(std::string& problems, const std::string& sentence) {
    problems += (problems.empty() ? "" : "; ") + sentence;
}

void* offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

MeshBuffers uploadMesh(const MeshData& data) {
    MeshBuffers b;
    gl::GenVertexArrays(1, &b.vao);
    gl::BindVertexArray(b.vao);
    gl::GenBuffers(1, &b.vbo);
    gl::BindBuffer(GL_ARRAY_BUFFER, b.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &b.ibo);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(shaders::position);
    gl::VertexAttribPointer(shaders::position, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            offset(offsetof(MeshVertex, position)));
    gl::EnableVertexAttribArray(shaders::normal);
    gl::VertexAttribPointer(shaders::normal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            offset(offsetof(MeshVertex, normal)));
    b.count = static_cast<GLsizei>(data.indices.size());
    gl::BindVertexArray(0);
    return b;
}

void deleteMesh(MeshBuffers& b) {
    gl::DeleteVertexArrays(1, &b.vao);
    gl::DeleteBuffers(1, &b.vbo);
    gl::DeleteBuffers(1, &b.ibo);
}

// The screen as a grid of cells about 40 pixels across at 1280x720: the sky's colour is
// worked out at the grid's corners, and its gentle gradient is drawn the same from them.
constexpr int skyColumns = 32, skyRows = 18;

MeshBuffers uploadSkyGrid() {
    std::vector<glm::vec2> corners;
    for (int y = 0; y <= skyRows; ++y) {
        for (int x = 0; x <= skyColumns; ++x)
            corners.emplace_back(static_cast<float>(x) / skyColumns, static_cast<float>(y) / skyRows);
    }
    std::vector<std::uint16_t> indices;
    for (int y = 0; y < skyRows; ++y) {
        for (int x = 0; x < skyColumns; ++x) {
            const auto at = [&](int dx, int dy) { return static_cast<std::uint16_t>((y + dy) * (skyColumns + 1) + x + dx); };
            for (std::uint16_t i : {at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)}) indices.push_back(i);
        }
    }
    MeshBuffers b;
    gl::GenVertexArrays(1, &b.vao);
    gl::BindVertexArray(b.vao);
    gl::GenBuffers(1, &b.vbo);
    gl::BindBuffer(GL_ARRAY_BUFFER, b.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
                   GL_STATIC_DRAW);
    gl::GenBuffers(1, &b.ibo);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                   indices.data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(shaders::position);
    gl::VertexAttribPointer(shaders::position, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    b.count = static_cast<GLsizei>(indices.size());
    gl::BindVertexArray(0);
    return b;
}

// The next smaller mip level of a picture with power-of-two sides: each texel the mean
// of the 2x2 (or 2x1 once a side is down to one) it covers, which is right for
// premultiplied colour.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    const int sx = width > 1 ? 2 : 1, sy = height > 1 ? 2 : 1;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (std::size_t c = 0; c < 4; ++c) {
                unsigned sum = 0;
                for (int dy = 0; dy < sy; ++dy) {
                    for (int dx = 0; dx < sx; ++dx) {
                        const auto at = static_cast<std::size_t>((y * sy + dy) * width + x * sx + dx);
                        sum += rgba[at * 4 + c];
                    }
                }
                const unsigned n = static_cast<unsigned>(sx * sy);
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + c] =
                    static_cast<std::uint8_t>((sum + n / 2) / n);
            }
        }
    }
    return out;
}

// Sides must be powers of two. The mip levels are made here rather than by the driver,
// whose own mipmap generation compiles a blitting shader on first use: a tenth of a
// second of a software rasteriser's start-up.
GLuint makeTexture(int width, int height, std::vector<std::uint8_t> rgba) {
    GLuint t = 0;
    gl::GenTextures(1, &t);
    gl::BindTexture(GL_TEXTURE_2D, t);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        if (width == 1 && height == 1) break;
        rgba = halved(rgba, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return t;
}

bool isDegenerate(const glm::mat4& m) { return std::abs(glm::determinant(glm::mat3(m))) < 1e-12f; }

// A mirroring model matrix turns the triangles' winding around, and so does a mirroring view.
void windFor(const glm::mat4& m, bool viewMirrors = false) {
    gl::FrontFace((glm::determinant(glm::mat3(m)) < 0.f) != viewMirrors ? GL_CW : GL_CCW);
}

// Where the ground thins into the horizon's haze (horizontal distance from the camera):
// the scenes' ground reaches about 28 units beyond the camera on its nearest side.
constexpr float hazeFrom = 15.f;
constexpr float hazeTo = 27.f;

// The pale sky low over the horizon, from the sky's own colour.
glm::vec3 horizonHaze(const Frame& frame) {
    return glm::mix(glm::vec3(frame.clearColour), glm::vec3(0.93f, 0.92f, 0.88f), 0.45f);
}

}  // namespace

// A lit program and where its uniforms are. Plain and wooden surfaces get one each, and
// flat-faced meshes one apart from curved ones: in a software rasteriser a branch costs
// both of its sides, the wide plain ground would pay for the grain it never shows, and a
// flat face needs its light worked out only at its corners.
struct LitProgram {
    ShaderProgram program;
    int model = -1, normalMatrix = -1, viewProjection = -1, lightMatrix = -1, scale = -1, normalOffset = -1;
    int colour = -1, shadows = -1, toLight = -1, fillFrom = -1, camera = -1, shadowMap = -1, haze = -1, hazeRange = -1;
    int grain = -1;

    // defines: lines put before both stages' bodies to pick the variant.
    bool build(const char* name, const std::string& defines, std::string& message) {
        using namespace shaders;
        const std::string vertex = defines + litLight + litVertex;
        const std::string fragment = defines + litLight + litFragment;
        if (!program.build(name, vertex.c_str(), fragment.c_str(), {{"aPosition", position}, {"aNormal", normal}},
                           message))
            return false;
        model = program.uniform("uModel");
        normalMatrix = program.uniform("uNormalMatrix");
        viewProjection = program.uniform("uViewProjection");
        lightMatrix = program.uniform("uLightMatrix");
        scale = program.uniform("uScale");
        normalOffset = program.uniform("uNormalOffset");
        colour = program.uniform("uColour");
        shadows = program.uniform("uShadows");
        toLight = program.uniform("uToLight");
        fillFrom = program.uniform("uFillFrom");
        camera = program.uniform("uCamera");
        shadowMap = program.uniform("uShadowMap");
        haze = program.uniform("uHaze");
        hazeRange = program.uniform("uHazeRange");
        grain = program.uniform("uGrain");
        return true;
    }
};

// A program that most frames, the first among them, do without. It is built on the
// first frame that needs it, or else in one of the frames after the first, so the first
// picture is not kept waiting for the compiler.
struct LaterProgram {
    enum class State { Waiting, Ready, Failed } state = State::Waiting;
    std::function<bool(std::string&)> build;

    // Builds it now if it was still waiting; false if it cannot be used. A failure's
    // message goes to problems, once.
    bool ready(std::string& problems) {
        if (state == State::Waiting) {
            std::string message;
            state = build(message) ? State::Ready : State::Failed;
            if (state == State::Failed) tell(problems, message + "; what needs it is not drawn");
        }
        return state == State::Ready;
    }
};

struct Renderer::Gpu {
    LitProgram plain, wood, flatPlain, flatWood;  // plain and wood: curved meshes, built later
    ShaderProgram sky, depth, image, particle;    // particle: built later
    OutlinePass outline;                          // built later
    MultisampleTarget target;                     // made on the first antialiased frame
    enum Later : std::size_t { curvedPlain, curvedWood, outlines, particles, laterCount };
    std::array<LaterProgram, laterCount> later;
    std::string problems;  // what failed (programs, antialiasing) since the renderer last told
    struct {
        int inverseViewProjection, camera, haze, zenith;
    } skyAt{};
    int depthLightModel = -1;
    int imageTransform = -1, imageSampler = -1, imageTint = -1, imageExtent = -1;
    int particleViewProjection = -1;

    std::array<MeshBuffers, allMeshes.size()> meshes{};
    MeshBuffers skyGrid;
    GLuint quadVao = 0, quadVbo = 0;
    GLuint particleVao = 0, particleVbo = 0;
    GLuint white = 0;
    GLuint shadowTexture = 0, shadowFbo = 0;

    ~Gpu() {
        for (MeshBuffers& m : meshes) deleteMesh(m);
        deleteMesh(skyGrid);
        gl::DeleteVertexArrays(1, &quadVao);
        gl::DeleteBuffers(1, &quadVbo);
        gl::DeleteVertexArrays(1, &particleVao);
        gl::DeleteBuffers(1, &particleVbo);
        gl::DeleteTextures(1, &white);
        gl::DeleteTextures(1, &shadowTexture);
        gl::DeleteFramebuffers(1, &shadowFbo);
    }

    bool build(std::string& message) {
        using namespace shaders;
        if (!flatPlain.build("lit", "#define FLAT\n", message) ||
            !flatWood.build("wood", "#define FLAT\n#define WOOD\n", message) ||
            !sky.build("sky", skyVertex, skyFragment, {{"aPosition", position}}, message) ||
            !depth.build("shadow", depthVertex, depthFragment, {{"aPosition", position}}, message) ||
            !image.build("image", imageVertex, imageFragment, {{"aPosition", position}}, message))
            return false;
        later[curvedPlain].build = [this](std::string& m) { return plain.build("curved lit", "", m); };
        later[curvedWood].build = [this](std::string& m) { return wood.build("curved wood", "#define WOOD\n", m); };
        later[outlines].build = [this](std::string& m) { return outline.build(m); };
        later[particles].build = [this](std::string& m) {
            if (!particle.build("particle", particleVertex, particleFragment,
                                {{"aPosition", position}, {"aTexCoord", texCoord}, {"aColour", colour}}, m))
                return false;
            particleViewProjection = particle.uniform("uViewProjection");
            return true;
        };
        skyAt = {sky.uniform("uInverseViewProjection"), sky.uniform("uCamera"), sky.uniform("uHaze"),
                 sky.uniform("uZenith")};
        depthLightModel = depth.uniform("uLightModel");
        imageTransform = image.uniform("uTransform");
        imageSampler = image.uniform("uImage");
        imageTint = image.uniform("uTint");
        imageExtent = image.uniform("uExtent");

        for (std::size_t i = 0; i < allMeshes.size(); ++i) meshes[i] = uploadMesh(buildMesh(allMeshes[i]));
        skyGrid = uploadSkyGrid();

        const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
        gl::GenVertexArrays(1, &quadVao);
        gl::BindVertexArray(quadVao);
        gl::GenBuffers(1, &quadVbo);
        gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo);
        gl::BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        gl::EnableVertexAttribArray(position);
        gl::VertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

        gl::GenVertexArrays(1, &particleVao);
        gl::BindVertexArray(particleVao);
        gl::GenBuffers(1, &particleVbo);
        gl::BindBuffer(GL_ARRAY_BUFFER, particleVbo);
        gl::EnableVertexAttribArray(position);
        gl::VertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                                offset(offsetof(ParticleVertex, position)));
        gl::EnableVertexAttribArray(texCoord);
        gl::VertexAttribPointer(texCoord, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                                offset(offsetof(ParticleVertex, corner)));
        gl::EnableVertexAttribArray(colour);
        gl::VertexAttribPointer(colour, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                                offset(offsetof(ParticleVertex, colour)));
        gl::BindVertexArray(0);

        // Sampled the same way as every picture, so flat and textured rectangles share
        // one compiled shader variant in a software rasteriser.
        white = makeTexture(2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255));

        gl::GenTextures(1, &shadowTexture);
        gl::BindTexture(GL_TEXTURE_2D, shadowTexture);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                       GL_UNSIGNED_SHORT, nullptr);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        gl::GenFramebuffers(1, &shadowFbo);
        gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        const GLenum none = GL_NONE;
        gl::DrawBuffers(1, &none);
        gl::ReadBuffer(GL_NONE);
        const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            message = "the graphics driver cannot render the shadow map";
            return false;
        }
        return true;
    }

    const MeshBuffers& mesh(Mesh m) const { return meshes[static_cast<std::size_t>(m)]; }
    // Null while a curved mesh's program is not built.
    const LitProgram* lit(const MeshDraw& m) const {
        if (isFlatFaced(m.mesh)) return m.wood ? &flatWood : &flatPlain;
        const LaterProgram& curved = later[m.wood ? curvedWood : curvedPlain];
        if (curved.state != LaterProgram::State::Ready) return nullptr;
        return m.wood ? &wood : &plain;
    }

    // Builds what this frame draws with; after the first frame, also one program that
    // is still waiting, so they are all ready long before a player selects a block.
    void prepare(const Frame& frame, bool firstFrame) {
        const auto curved = [&](bool woodGrain) {
            return std::any_of(frame.meshes.begin(), frame.meshes.end(), [&](const MeshDraw& m) {
                return m.wood == woodGrain && !isFlatFaced(m.mesh) && m.colour.a > 0.f;
            });
        };
        if (curved(false)) later[curvedPlain].ready(problems);
        if (curved(true)) later[curvedWood].ready(problems);
        if (!frame.outlined.empty()) later[outlines].ready(problems);
        if (!frame.effects.empty()) later[particles].ready(problems);
        if (firstFrame) return;
        for (LaterProgram& p : later) {
            if (p.state == LaterProgram::State::Waiting) {
                p.ready(problems);
                break;
            }
        }
    }
};

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (!gpu_) return;
    for (const auto& [id, texture] : textures_) gl::DeleteTextures(1, &texture.name);
}

bool Renderer::init(std::string& message) {
    if (!gl::loaded()) {
        message = "no OpenGL functions: the window made no context";
        return false;
    }
    auto gpu = std::make_unique<Gpu>();
    if (!gpu->build(message)) return false;
    gpu_ = std::move(gpu);
    return true;
}

void Renderer::setTextRaster(const TextRaster* raster) {
    textRaster_ = raster;
    for (TextureId t : textCache_.clear()) release(t);
}

TextureId Renderer::upload(const Bitmap& picture) {
    if (!gpu_ || picture.empty() ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
        return 0;
    // Every texture gets power-of-two sides, so a software rasteriser samples them all
    // with one compiled shader variant instead of one per kind of size. The picture sits
    // in the corner; its last row and column are repeated into the rest, so filtering
    // at its edges reads what clamping would.
    const int w = static_cast<int>(std::bit_ceil(static_cast<unsigned>(picture.width)));
    const int h = static_cast<int>(std::bit_ceil(static_cast<unsigned>(picture.height)));
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        const std::size_t from = static_cast<std::size_t>(std::min(y, picture.height - 1)) * picture.width;
        for (int x = 0; x < w; ++x) {
            // Premultiplied, so filtering never pulls dark fringes in from transparent texels.
            const std::size_t column = static_cast<std::size_t>(std::min(x, picture.width - 1));
            const std::uint8_t* texel = &picture.rgba[(from + column) * 4];
            std::uint8_t* out = &padded[(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)) * 4];
            const unsigned a = texel[3];
            for (std::size_t c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((texel[c] * a + 127) / 255);
            out[3] = texel[3];
        }
    }
    const TextureId id = nextTexture_++;
    textures_[id] = {makeTexture(w, h, std::move(padded)),
                     glm::vec2(static_cast<float>(picture.width) / static_cast<float>(w),
                               static_cast<float>(picture.height) / static_cast<float>(h))};
    return id;
}

void Renderer::release(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    gl::DeleteTextures(1, &it->second.name);
    textures_.erase(it);
}

Renderer::Texture Renderer::glTexture(TextureId texture) const {
    if (texture == 0) return {gpu_->white, glm::vec2(1.f)};
    auto it = textures_.find(texture);
    return it == textures_.end() ? Texture{} : it->second;
}

std::string Renderer::takeProblems() {
    return gpu_ ? std::exchange(gpu_->problems, {}) : std::string();
}

void Renderer::finish() {
    if (gpu_) gl::Finish();
}

void Renderer::draw(const Frame& frame, int width, int height) {
    if (!gpu_ || width <= 0 || height <= 0) return;
    gpu_->prepare(frame, !drawnBefore_);
    drawnBefore_ = true;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const ShadowView shadow = fitShadow(frame, aspect, shadowMapSize);
    if (shadow.any) drawShadowMap(frame, shadow);

    std::string message;
    const bool multisampled = samples_ > 0 && gpu_->target.bind(samples_, width, height, message);
    if (samples_ > 0 && !multisampled) {
        tell(gpu_->problems, message + "; drawing without antialiasing");
        samples_ = 0;
    }
    if (!multisampled) gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, width, height);
    gl::ClearColor(frame.clearColour.r, frame.clearColour.g, frame.clearColour.b, 1.f);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::Disable(GL_BLEND);

    const glm::mat4 viewProjection = cameraProjection(frame.camera, aspect) * cameraView(frame.camera);
    drawMeshes(frame, viewProjection, shadow);
    gl::Enable(GL_BLEND);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    drawSprites(frame, viewProjection);
    drawSurfaceTexts(frame, viewProjection);
    drawEffects(frame, viewProjection);
    if (gpu_->later[Gpu::outlines].state == LaterProgram::State::Ready) {
        gpu_->outline.draw(frame.outlined, viewProjection, frame.camera, height, [this](Mesh m) {
            const MeshBuffers& b = gpu_->mesh(m);
            return OutlinePass::Buffers{b.vao, b.count};
        });
    }
    // The flash fills the screen and the interface is laid out in whole pixels: samples
    // would only blur them and multiply their blending, so they go straight on the screen.
    if (multisampled && !gpu_->target.resolve(message)) {
        tell(gpu_->problems, message + "; drawing without antialiasing");
        samples_ = 0;
        draw(frame, width, height);
        return;
    }
    gl::Disable(GL_DEPTH_TEST);
    drawFlash(frame, width, height);
    drawUi(frame, width, height);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::FrontFace(GL_CCW);
    gl::BindVertexArray(0);
    for (TextureId t : textCache_.endFrame()) release(t);
}

void Renderer::drawShadowMap(const Frame& frame, const ShadowView& shadow) {
    // A still tower under a still sun keeps last frame's map.
    const std::vector<bool> casts = shadowCasters(frame);
    ShadowCasters casters{shadow.viewProjection, {}};
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        if (casts[i]) casters.models.emplace_back(frame.meshes[i].mesh, frame.meshes[i].model);
    }
    // While blocks move, the map follows them every other frame: half the cost of the
    // shadow pass, and a shadow a frame late is not seen.
    if (casters == shadowCasters_ || shadowRedrawn_) {
        shadowRedrawn_ = false;
        return;
    }
    shadowRedrawn_ = true;
    shadowCasters_ = std::move(casters);

    gl::BindFramebuffer(GL_FRAMEBUFFER, gpu_->shadowFbo);
    gl::Viewport(0, 0, shadowMapSize, shadowMapSize);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Disable(GL_BLEND);
    // Only the far sides of solids: half the work, and lit faces never shadow themselves.
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_FRONT);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    gl::PolygonOffset(1.5f, 2.f);
    gpu_->depth.use();
    for (const auto& [mesh, model] : shadowCasters_.models) {
        const MeshBuffers& b = gpu_->mesh(mesh);
        const glm::mat4 lightModel = shadow.viewProjection * model;
        windFor(model);
        gl::UniformMatrix4fv(gpu_->depthLightModel, 1, GL_FALSE, glm::value_ptr(lightModel));
        gl::BindVertexArray(b.vao);
        gl::DrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_SHORT, nullptr);
    }
    gl::Disable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::drawMeshes(const Frame& frame, const glm::mat4& viewProjection, const ShadowView& shadow) {
    const bool viewMirrors = glm::determinant(glm::mat3(cameraView(frame.camera))) < 0.f;
    const float len = glm::length(frame.lightDirection);
    const glm::vec3 toLight = len > 1e-6f ? -frame.lightDirection / len : glm::vec3(0, 1, 0);
    // A soft fill from the far side of the sun, a little above the horizon.
    const glm::vec3 fillFrom = glm::normalize(glm::vec3(-toLight.x, 0.35f, -toLight.z));
    const glm::vec3 haze = horizonHaze(frame);
    const glm::vec2 hazeRange(hazeFrom, hazeTo);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, gpu_->shadowTexture);
    for (const LitProgram* p : {&gpu_->plain, &gpu_->wood, &gpu_->flatPlain, &gpu_->flatWood}) {
        if (!p->program.built()) continue;
        p->program.use();
        gl::UniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        gl::UniformMatrix4fv(p->lightMatrix, 1, GL_FALSE, glm::value_ptr(shadow.viewProjection));
        gl::Uniform1i(p->shadows, shadow.any ? 1 : 0);
        gl::Uniform1f(p->normalOffset, shadow.texelSize * 1.5f);
        gl::Uniform3fv(p->haze, 1, glm::value_ptr(haze));
        gl::Uniform2fv(p->hazeRange, 1, glm::value_ptr(hazeRange));
        gl::Uniform3fv(p->toLight, 1, glm::value_ptr(toLight));
        gl::Uniform3fv(p->fillFrom, 1, glm::value_ptr(fillFrom));
        gl::Uniform3fv(p->camera, 1, glm::value_ptr(frame.camera.position));
        gl::Uniform1i(p->shadowMap, 0);
    }

    // Opaque solids nearest first and the wide planes after them, so hidden ground is
    // never shaded; see-through meshes last, farthest first, over everything.
    std::vector<const MeshDraw*> order;
    order.reserve(frame.meshes.size());
    for (const MeshDraw& m : frame.meshes) {
        if (m.colour.a > 0.f && !isDegenerate(m.model)) order.push_back(&m);
    }
    const auto firstClear =
        std::stable_partition(order.begin(), order.end(), [](const MeshDraw* m) { return m->colour.a >= 1.f; });
    const glm::vec3 eye = frame.camera.position;
    const auto distance = [&](const MeshDraw* m) { return glm::distance(glm::vec3(m->model[3]), eye); };
    std::stable_sort(order.begin(), firstClear, [&](const MeshDraw* a, const MeshDraw* b) {
        if (isClosed(a->mesh) != isClosed(b->mesh)) return isClosed(a->mesh);
        return distance(a) < distance(b);
    });
    std::stable_sort(firstClear, order.end(),
                     [&](const MeshDraw* a, const MeshDraw* b) { return distance(a) > distance(b); });

    gl::CullFace(GL_BACK);
    const LitProgram* current = nullptr;
    const auto drawOne = [&](const MeshDraw& m) {
        const LitProgram* lit = gpu_->lit(m);
        if (!lit) return;
        const LitProgram& at = *lit;
        if (&at != current) {
            at.program.use();
            current = &at;
        }
        isClosed(m.mesh) ? gl::Enable(GL_CULL_FACE) : gl::Disable(GL_CULL_FACE);
        windFor(m.model, viewMirrors);
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m.model));
        const glm::vec3 scale(glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                              glm::length(glm::vec3(m.model[2])));
        gl::UniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(m.model));
        gl::UniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        gl::Uniform3fv(at.scale, 1, glm::value_ptr(scale));
        gl::Uniform4fv(at.colour, 1, glm::value_ptr(m.colour));
        if (at.grain >= 0) gl::Uniform1f(at.grain, m.grain);
        const MeshBuffers& b = gpu_->mesh(m.mesh);
        gl::BindVertexArray(b.vao);
        gl::DrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_SHORT, nullptr);
    };
    for (auto it = order.begin(); it != firstClear; ++it) drawOne(**it);
    // The sky fills only what the solids left uncovered, and see-through meshes go over
    // it; a frame with no world in it (only the interface) keeps its flat clear colour.
    if (!order.empty()) drawSky(frame, viewProjection);
    if (firstClear == order.end()) return;
    current = nullptr;
    gl::Enable(GL_BLEND);
    gl::DepthMask(GL_FALSE);
    for (auto it = firstClear; it != order.end(); ++it) drawOne(**it);
}

void Renderer::drawSky(const Frame& frame, const glm::mat4& viewProjection) {
    const auto& at = gpu_->skyAt;
    gpu_->sky.use();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    gl::UniformMatrix4fv(at.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    gl::Uniform3fv(at.camera, 1, glm::value_ptr(frame.camera.position));
    const glm::vec3 haze = horizonHaze(frame);
    gl::Uniform3fv(at.haze, 1, glm::value_ptr(haze));
    const glm::vec3 zenith(frame.clearColour);
    gl::Uniform3fv(at.zenith, 1, glm::value_ptr(zenith));
    gl::Disable(GL_CULL_FACE);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    gl::BindVertexArray(gpu_->skyGrid.vao);
    gl::DrawElements(GL_TRIANGLES, gpu_->skyGrid.count, GL_UNSIGNED_SHORT, nullptr);
    gl::DepthFunc(GL_LESS);
    gl::DepthMask(GL_TRUE);
}

void Renderer::drawImage(const Texture& texture, const glm::mat4& transform, const glm::vec4& tint) {
    // Textures and tints are premultiplied, so a fully faded picture (the screen fade at
    // rest over the whole screen) would blend every pixel it covers for nothing.
    if (!(tint.a > 0.f)) return;
    gl::UniformMatrix4fv(gpu_->imageTransform, 1, GL_FALSE, glm::value_ptr(transform));
    gl::Uniform4fv(gpu_->imageTint, 1, glm::value_ptr(tint));
    gl::Uniform2fv(gpu_->imageExtent, 1, glm::value_ptr(texture.extent));
    gl::BindTexture(GL_TEXTURE_2D, texture.name);
    gl::DrawArrays(GL_TRIANGLES, 0, 6);
}

void Renderer::drawSprites(const Frame& frame, const glm::mat4& viewProjection) {
    if (frame.sprites.empty()) return;
    std::vector<const SpriteDraw*> order;
    for (const SpriteDraw& s : frame.sprites) order.push_back(&s);
    const glm::vec3 eye = frame.camera.position;
    std::stable_sort(order.begin(), order.end(), [&](const SpriteDraw* a, const SpriteDraw* b) {
        return glm::distance(glm::vec3(a->model[3]), eye) > glm::distance(glm::vec3(b->model[3]), eye);
    });
    gpu_->image.use();
    gl::Uniform1i(gpu_->imageSampler, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(gpu_->quadVao);
    // The quad's 0..1 corners become -0.5..0.5 with the picture's top row at +y, its
    // left edge at +x: seen from the +z side, the camera's right is the sprite's -x.
    const glm::mat4 toUnit = glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(0.5f, 0.5f, 0)), glm::vec3(-1, -1, 1));
    for (const SpriteDraw* s : order) {
        const Texture texture = glTexture(s->texture);
        if (texture.name) drawImage(texture, viewProjection * s->model * toUnit, s->tint);
    }
}

void Renderer::drawSurfaceTexts(const Frame& frame, const glm::mat4& viewProjection) {
    if (frame.surfaceTexts.empty()) return;
    // Rasterised once at a size that stays sharp on a large phone screen, then scaled to
    // its line height in the world.
    constexpr float rasterPixels = 96;
    gpu_->image.use();
    gl::Uniform1i(gpu_->imageSampler, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(gpu_->quadVao);
    const glm::mat4 toUnit = glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(0.5f, 0.5f, 0)), glm::vec3(-1, -1, 1));
    for (const SurfaceTextDraw& s : frame.surfaceTexts) {
        UiDraw line{UiDraw::Kind::Text, 0, 0, 0, 0, glm::vec4(1.f), 0, s.text, rasterPixels, Align::Centre};
        const TextCache::Entry* picture = textPicture(line);
        if (!picture) continue;
        const Texture texture = glTexture(picture->texture);
        const float perPixel = s.lineHeight / rasterPixels;
        const glm::mat4 size = glm::scale(glm::mat4(1.f), glm::vec3(static_cast<float>(picture->width) * perPixel,
                                                                    static_cast<float>(picture->height) * perPixel, 1));
        if (texture.name) drawImage(texture, viewProjection * s.model * size * toUnit, s.colour);
    }
}

void Renderer::drawEffects(const Frame& frame, const glm::mat4& viewProjection) {
    if (gpu_->later[Gpu::particles].state != LaterProgram::State::Ready) return;
    std::vector<Particle> particles = effectParticles(frame.effects);
    if (particles.empty()) return;
    const glm::vec3 eye = frame.camera.position;
    std::stable_sort(particles.begin(), particles.end(), [&](const Particle& a, const Particle& b) {
        return glm::distance(a.position, eye) > glm::distance(b.position, eye);
    });
    const glm::vec3 right = frame.camera.rotation * glm::vec3(-1, 0, 0);
    const glm::vec3 up = frame.camera.rotation * glm::vec3(0, 1, 0);
    std::vector<ParticleVertex> vertices;
    vertices.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        const glm::vec4 c(glm::vec3(p.colour) * p.colour.a, p.colour.a * (1.f - p.glow));
        for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, -1),
                                 glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            vertices.push_back({p.position + (right * corner.x + up * corner.y) * p.radius, corner, c});
        }
    }
    gpu_->particle.use();
    gl::UniformMatrix4fv(gpu_->particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::BindVertexArray(gpu_->particleVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, gpu_->particleVbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)),
                   vertices.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

const TextCache::Entry* Renderer::textPicture(const UiDraw& text) {
    if (!textRaster_ || text.text.empty() || !(text.fontPixels > 0.f)) return nullptr;
    if (const TextCache::Entry* hit = textCache_.find(text.text, text.fontPixels, text.align)) return hit;
    // Drawn in white and tinted when shown, so a fading text is rasterised only once.
    const Bitmap picture = textRaster_->render(text.text, text.fontPixels, text.align, glm::vec4(1.f));
    if (picture.empty()) return nullptr;
    textCache_.insert(text.text, text.fontPixels, text.align, {upload(picture), picture.width, picture.height});
    return textCache_.find(text.text, text.fontPixels, text.align);
}

// The blast's flash lies over the scene and under the interface, which stays readable.
void Renderer::drawFlash(const Frame& frame, int width, int height) {
    const float flash = blastFlash(frame.effects);
    if (!(flash > 0.f)) return;
    gpu_->image.use();
    gl::Uniform1i(gpu_->imageSampler, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(gpu_->quadVao);
    const glm::mat4 screen = glm::ortho(0.f, static_cast<float>(width), static_cast<float>(height), 0.f, -1.f, 1.f);
    const Texture white{gpu_->white, glm::vec2(1.f)};
    drawImage(white, glm::scale(screen, glm::vec3(static_cast<float>(width), static_cast<float>(height), 1)),
              glm::vec4(1.f, 0.96f, 0.86f, flash));
}

void Renderer::drawUi(const Frame& frame, int width, int height) {
    if (frame.ui.empty()) return;
    gpu_->image.use();
    gl::Uniform1i(gpu_->imageSampler, 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(gpu_->quadVao);
    const glm::mat4 screen =
        glm::ortho(0.f, static_cast<float>(width), static_cast<float>(height), 0.f, -1.f, 1.f);
    const auto place = [&](float x, float y, float w, float h) {
        return glm::scale(glm::translate(screen, glm::vec3(x, y, 0)), glm::vec3(w, h, 1));
    };
    for (const UiDraw& u : frame.ui) {
        if (u.kind == UiDraw::Kind::Rect) {
            const Texture texture = glTexture(u.texture);
            if (texture.name) drawImage(texture, place(u.x, u.y, u.w, u.h), u.colour);
            continue;
        }
        const TextCache::Entry* picture = textPicture(u);
        if (!picture) continue;
        const Texture texture = glTexture(picture->texture);
        const PixelRect r = placeText(u, picture->width, picture->height);
        if (texture.name) drawImage(texture, place(r.x, r.y, r.w, r.h), u.colour);
    }
}

}  // namespace bt::render
